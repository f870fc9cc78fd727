#pragma once
// One SQLite connection with its prepared-statement cache, and the RAII
// transaction used by every store operation that writes several rows.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "library/sqlite/statement.h"

struct sqlite3;

namespace zyv::library::sqlite {

class Connection;

/// A statement borrowed from a connection's cache. Reset and its bindings
/// cleared when the lease ends, so the next user starts clean. Must not
/// outlive the connection.
class CachedStatement {
public:
    CachedStatement(CachedStatement&& other) noexcept;
    CachedStatement& operator=(CachedStatement&&) = delete;
    CachedStatement(const CachedStatement&) = delete;
    ~CachedStatement();

    Statement* operator->() noexcept { return stmt_; }
    Statement& operator*() noexcept { return *stmt_; }

private:
    friend class Connection;
    CachedStatement(Statement* stmt, bool* busy) noexcept : stmt_(stmt), busy_(busy) {}
    Statement* stmt_;
    bool* busy_;
    std::unique_ptr<Statement> owned_;  // used when the cached copy is already leased
};

/// How a connection is opened (the pragmas run in this order after opening).
struct OpenOptions {
    int busy_timeout_ms = 5000;
    bool wal = true;             // journal_mode=WAL, then synchronous=NORMAL
    bool foreign_keys = true;    // PRAGMA foreign_keys=ON
};

/// Owns one sqlite3 handle. Used by one thread at a time (opened without
/// SQLite's internal mutex). Move-only.
class Connection {
public:
    /// Opens read-write, creating the file when missing, URI names accepted.
    /// On any failure the handle is closed and the error returned.
    static base::Result<Connection> open(const std::filesystem::path& path,
                                         const OpenOptions& options = {});

    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    ~Connection();

    /// Runs one or more statements with no parameters (fixed SQL only).
    base::Result<> exec(std::string_view sql);
    /// A new statement owned by the caller.
    base::Result<Statement> prepare(std::string_view sql);
    /// The statement for `sql` from this connection's cache, prepared on first use.
    base::Result<CachedStatement> cached(std::string_view sql);

    /// First column of the first row of a fixed query as a strict integer.
    base::Result<std::int64_t> query_int(std::string_view sql);

    std::int64_t changes() const noexcept;
    /// Rows inserted, changed or deleted through this connection since it
    /// opened (rolled-back changes included: it never goes down).
    std::int64_t total_changes() const noexcept;
    /// A number no other connection opened by this process has had, so a
    /// memo of what one connection saw is never taken for another's.
    std::uint64_t serial() const noexcept;
    std::int64_t last_insert_rowid() const noexcept;
    /// True while an explicit transaction is open.
    bool in_transaction() const noexcept;
    /// The main database's file name, none for an in-memory or temporary one.
    std::optional<std::string> file_name() const;

    sqlite3* raw() const noexcept;

private:
    struct Impl;
    explicit Connection(std::unique_ptr<Impl> impl) noexcept;
    std::unique_ptr<Impl> impl_;
};

/// An open transaction: begun with "BEGIN DEFERRED", rolled back on
/// destruction unless committed. The rollback's own error is ignored.
class Transaction {
public:
    static base::Result<Transaction> begin(Connection& conn);
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction();

    base::Result<> commit();
    void rollback() noexcept;
    Connection& connection() noexcept { return *conn_; }

private:
    explicit Transaction(Connection& conn) noexcept : conn_(&conn) {}
    Connection* conn_;
    bool open_ = true;
};

}  // namespace zyv::library::sqlite
