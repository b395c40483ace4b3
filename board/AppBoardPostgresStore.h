// The board's games in a PostgreSQL database, which several servers may share.
#pragma once

#include "AppBoardStore.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Each call takes a connection of its own from a pool that grows to the number of threads
// calling at once, so the worker threads never wait for each other's round trips. Every
// query is prepared once per connection. An upload holds a lock on its day's row until it
// commits, so the rank and the count it answers are those of a day no other upload is
// changing, whichever server the other upload came through; the same file sent twice at
// once is kept once by the unique key on its SHA-256.
class AppBoardPostgresStore : public AppBoardStore {
public:
    // Nothing, with libpq's reason, when the database cannot be reached. `url` is a
    // connection URL, postgresql://user:password@host:port/dbname?options.
    static std::unique_ptr<AppBoardPostgresStore> Open(const std::string& url, std::string& reason);
    ~AppBoardPostgresStore() override;

    void Migrate() override;
    AppBoardPlacing Put(const AppBoardGame& game) override;
    std::optional<AppBoardPlacing> Find(std::string_view sha256) override;
    std::vector<AppBoardLine> Day(std::string_view day, int limit) override;
    std::vector<std::string> DaysBefore(std::string_view day, int limit) override;
    std::optional<std::string> Replay(std::int64_t id) override;

private:
    class Connection;
    class Lease;

    explicit AppBoardPostgresStore(std::string url);
    // A connection with the statements prepared; throws AppBoardStoreError when none can be made.
    std::unique_ptr<Connection> Connect() const;
    Lease Take();
    void Give(std::unique_ptr<Connection> connection);

    const std::string url_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
};
