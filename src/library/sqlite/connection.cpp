#include "library/sqlite/connection.h"

#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "library/sqlite/error.h"
#include "library/sqlite/translate.h"

namespace zyv::library::sqlite {

// Call this right after the failure, since a later call on the same handle can replace the message
// that sqlite3_errmsg returns.
base::Error error_from(sqlite3* db, int rc) {
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xFF is 5, SQLITE_BUSY. The full code is still stored in the error.
    const int primary = rc & 0xFF;
    ErrorKind kind = ErrorKind::Sqlite;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) kind = ErrorKind::Busy;
    else if (primary == SQLITE_CONSTRAINT) kind = ErrorKind::Constraint;
    else if (primary == SQLITE_MISUSE) kind = ErrorKind::Misuse;
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return make_error(kind, std::move(message), rc);
}

namespace {

// SQLite counts every allocation under one process-wide lock by default;
// nothing here reads those counts, and with a connection per loader thread
// the lock serialises their schema reads. Set once, before SQLite starts.
void configure_library() {
    static std::once_flag once;
    std::call_once(once, [] { (void)sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace

struct Connection::Impl {
    sqlite3* db = nullptr;
    // The number belongs to Impl, so moving a Connection carries it along. Relaxed order is enough
    // because only uniqueness matters.
    std::uint64_t serial = [] {
        static std::atomic<std::uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }();
    struct Entry {
        Statement stmt;
        // True while a lease on this statement is alive.
        bool busy = false;
    };
    // Leases keep raw pointers into an Entry, so entries must stay at a fixed address as the map
    // grows.
    std::unordered_map<std::string, std::unique_ptr<Entry>> cache;

    ~Impl() {
        cache.clear();  // statements first: close refuses a handle with live statements
        if (db) sqlite3_close(db);
    }
};

// Nulling the source's pointers keeps its destructor from resetting the statement or freeing the
// cache entry while the new lease still uses them.
CachedStatement::CachedStatement(CachedStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)),
      busy_(std::exchange(other.busy_, nullptr)),
      owned_(std::move(other.owned_)) {}

CachedStatement::~CachedStatement() {
    // This runs before owned_ is destroyed, so stmt_ is still valid for a private copy too. The
    // flag is cleared last, once the statement is ready for its next user.
    if (stmt_) stmt_->reset();
    if (busy_) *busy_ = false;
}

Connection::Connection(std::unique_ptr<Impl> impl) noexcept : impl_(std::move(impl)) {}
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
Connection::~Connection() = default;

base::Result<Connection> Connection::open(const std::filesystem::path& path,
                                          const OpenOptions& options) {
    configure_library();
    auto impl = std::make_unique<Impl>();
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &impl->db, flags, nullptr);
    if (rc != SQLITE_OK) {
        base::Error e = error_from(impl->db, rc);
        return base::fail(std::move(e));  // Impl closes the handle
    }
    sqlite3_extended_result_codes(impl->db, 1);
    sqlite3_busy_timeout(impl->db, options.busy_timeout_ms);
    Connection conn(std::move(impl));
    if (options.wal) {
        // Each pragma's returned row is ignored; only a failure counts.
        if (auto r = conn.exec("PRAGMA journal_mode=WAL"); !r) return base::fail(r.error());
        if (auto r = conn.exec("PRAGMA synchronous=NORMAL"); !r) return base::fail(r.error());
    }
    // SQLite keeps this setting per connection and not in the file, so it has to be applied at
    // each open.
    if (options.foreign_keys) {
        if (auto r = conn.exec("PRAGMA foreign_keys=ON"); !r) return base::fail(r.error());
    }
    return conn;
}

base::Result<> Connection::exec(std::string_view sql) {
    // sqlite3_exec needs a terminated string.
    const std::string text(sql);
    char* message = nullptr;
    const int rc = sqlite3_exec(impl_->db, text.c_str(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return {};
    base::Error e = error_from(impl_->db, rc);
    if (message) {
        // The text from sqlite3_exec is SQLite's own allocation: it is copied here, then released
        // with sqlite3_free.
        e.message = message;
        sqlite3_free(message);
    }
    return base::fail(std::move(e));
}

base::Result<Statement> Connection::prepare(std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    // The length is passed along, so the SQL need not end in a null byte.
    const int rc = sqlite3_prepare_v3(impl_->db, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) return base::fail(error_from(impl_->db, rc));
    // SQLite reports success with a null statement for text that is empty or only a comment.
    if (!stmt) return base::fail(make_error(ErrorKind::Misuse, "empty statement"));
    return Statement(impl_->db, stmt);
}

// The key is the exact text, so a difference in spacing alone makes a second entry. An entry is
// added only after prepare succeeds, which means bad SQL leaves nothing behind, and entries stay
// until the connection closes.
base::Result<CachedStatement> Connection::cached(std::string_view sql) {
    auto it = impl_->cache.find(std::string(sql));
    if (it == impl_->cache.end()) {
        auto stmt = prepare(sql);
        if (!stmt) return base::fail(stmt.error());
        auto entry = std::make_unique<Impl::Entry>();
        entry->stmt = std::move(*stmt);
        it = impl_->cache.emplace(std::string(sql), std::move(entry)).first;
    }
    Impl::Entry& entry = *it->second;
    if (entry.busy) {
        // Re-entrant use of one text: give the second user its own copy.
        auto stmt = prepare(sql);
        if (!stmt) return base::fail(stmt.error());
        auto owned = std::make_unique<Statement>(std::move(*stmt));
        // The null busy pointer matters: the flag belongs to the first lease, and clearing it when
        // this one ends would free a statement still in use.
        CachedStatement lease(owned.get(), nullptr);
        lease.owned_ = std::move(owned);
        return lease;
    }
    entry.busy = true;
    return CachedStatement(&entry.stmt, &entry.busy);
}

base::Result<std::int64_t> Connection::query_int(std::string_view sql) {
    auto stmt = prepare(sql);
    if (!stmt) return base::fail(stmt.error());
    auto row = stmt->step();
    if (!row) return base::fail(row.error());
    if (!*row) return base::fail(make_error(ErrorKind::Sqlite, "query returned no rows"));
    return stmt->integer(0);
}

std::int64_t Connection::changes() const noexcept { return sqlite3_changes64(impl_->db); }

std::int64_t Connection::total_changes() const noexcept {
    return sqlite3_total_changes64(impl_->db);
}

std::uint64_t Connection::serial() const noexcept { return impl_->serial; }

std::int64_t Connection::last_insert_rowid() const noexcept {
    return sqlite3_last_insert_rowid(impl_->db);
}

// Autocommit is off, and reads as 0, between BEGIN and the end of the transaction.
bool Connection::in_transaction() const noexcept { return sqlite3_get_autocommit(impl_->db) == 0; }

std::optional<std::string> Connection::file_name() const {
    const char* name = sqlite3_db_filename(impl_->db, "main");
    if (!name || !*name) return std::nullopt;
    return std::string(name);
}

sqlite3* Connection::raw() const noexcept { return impl_->db; }

// A deferred BEGIN takes no lock yet, so a Busy error can first appear at a later read or write.
// SQLite has no nested BEGIN, so this fails when a transaction is already open on the connection.
base::Result<Transaction> Transaction::begin(Connection& conn) {
    if (auto r = conn.exec("BEGIN DEFERRED"); !r) return base::fail(r.error());
    return Transaction(conn);
}

// The source is marked as ended, so its destructor does not roll back what the new object now
// owns.
Transaction::Transaction(Transaction&& other) noexcept
    : conn_(other.conn_), open_(std::exchange(other.open_, false)) {}

Transaction::~Transaction() { rollback(); }

base::Result<> Transaction::commit() {
    if (!open_) return base::fail(make_error(ErrorKind::Misuse, "transaction already ended"));
    auto r = conn_->exec("COMMIT");
    if (!r) {
        // A COMMIT that fails, for example as busy, can leave the transaction open. The caller
        // still gets the COMMIT error, because r was filled before the rollback.
        rollback();
        return r;
    }
    open_ = false;
    return {};
}

void Transaction::rollback() noexcept {
    if (!open_) return;
    open_ = false;
    // SQLite ends the transaction by itself after some errors, such as a full disk, and a ROLLBACK
    // would then fail.
    if (conn_->in_transaction()) (void)conn_->exec("ROLLBACK");
}

}  // namespace zyv::library::sqlite
