/*
 * Wraps a prepared SQLite statement: values are bound, step() moves from row to row, and the
 * column readers look at the current row. Bind and step failures become errors built from the
 * connection, while a column of an unaccepted storage class gives an InvalidColumnType error or,
 * in the lenient readers, an empty value. Readers that return views of a value point into memory
 * SQLite owns, so the bytes must be copied if they are needed after the next step or reset.
 */
#include "library/sqlite/statement.h"

#include <sqlite3.h>

#include <cstring>
#include <utility>

#include "base/utf8.h"
#include "library/sqlite/error.h"
#include "library/sqlite/translate.h"

namespace zyv::library::sqlite {

// Leaves the source with null handles, so its destructor has nothing to finalize and the statement
// is finalized once.
Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    // Without this test a self-move would finalize the handle and then store it again as a
    // dangling pointer.
    if (this != &other) {
        if (stmt_) sqlite3_finalize(stmt_);
        db_ = std::exchange(other.db_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

Statement::~Statement() {
    if (stmt_) sqlite3_finalize(stmt_);
}

namespace {
// Misplaced binds surface here too: SQLite returns SQLITE_RANGE for a parameter number the
// statement does not have, and SQLITE_MISUSE for a bind after a step without a reset.
base::Result<> bound(sqlite3* db, int rc) {
    if (rc == SQLITE_OK) return {};
    return base::fail(error_from(db, rc));
}
}  // namespace

base::Result<> Statement::bind(int index, std::int64_t value) {
    return bound(db_, sqlite3_bind_int64(stmt_, index, value));
}

base::Result<> Statement::bind(int index, double value) {
    return bound(db_, sqlite3_bind_double(stmt_, index, value));
}

// SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns, so the caller's buffer may
// go away before the step.
base::Result<> Statement::bind(int index, std::string_view text) {
    return bound(db_, sqlite3_bind_text64(stmt_, index, text.data(), text.size(),
                                          SQLITE_TRANSIENT, SQLITE_UTF8));
}

// SQLITE_STATIC keeps only the pointer, which reset() drops again when it clears the bindings.
base::Result<> Statement::bind(int index, BorrowedText text) {
    return bound(db_, sqlite3_bind_text64(stmt_, index, text.text.data(), text.text.size(),
                                          SQLITE_STATIC, SQLITE_UTF8));
}

base::Result<> Statement::bind(int index, Blob blob) {
    // SQLite binds a null pointer as NULL, and an empty span may have one.
    if (blob.bytes.empty()) return bound(db_, sqlite3_bind_zeroblob64(stmt_, index, 0));
    return bound(db_, sqlite3_bind_blob64(stmt_, index, blob.bytes.data(), blob.bytes.size(),
                                          SQLITE_TRANSIENT));
}

base::Result<> Statement::bind(int index, std::nullopt_t) {
    return bound(db_, sqlite3_bind_null(stmt_, index));
}

base::Result<bool> Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The error is built before the reset, while the connection still describes the failed step.
    base::Error e = error_from(db_, rc);
    sqlite3_reset(stmt_);
    return base::fail(std::move(e));
}

base::Result<> Statement::run() {
    for (;;) {
        auto r = step();
        if (!r) return base::fail(r.error());
        if (!*r) return {};
    }
}

void Statement::reset() noexcept {
    if (!stmt_) return;
    // sqlite3_reset keeps the bound values, hence the separate clearing: a parameter not bound
    // again then reads as NULL, not as the previous run's value.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::column_count() const noexcept { return sqlite3_column_count(stmt_); }

Storage Statement::storage(int column) const noexcept {
    return static_cast<Storage>(sqlite3_column_type(stmt_, column));
}

base::Error Statement::column_type_error(int column) const {
    const char* name = sqlite3_column_name(stmt_, column);
    return make_error(ErrorKind::InvalidColumnType,
                      std::string("invalid column type at column ") + std::to_string(column) +
                          " (" + (name ? name : "?") + ")");
}

// The class is checked because SQLite would otherwise convert without complaint: a text '12' or a
// real 12.0 fails here instead of giving 12.
base::Result<std::int64_t> Statement::integer(int column) const {
    if (storage(column) != Storage::Integer) return base::fail(column_type_error(column));
    return static_cast<std::int64_t>(sqlite3_column_int64(stmt_, column));
}

base::Result<std::optional<std::int64_t>> Statement::opt_integer(int column) const {
    switch (storage(column)) {
        case Storage::Null: return std::optional<std::int64_t>{};
        case Storage::Integer:
            return std::optional<std::int64_t>(sqlite3_column_int64(stmt_, column));
        default: return base::fail(column_type_error(column));
    }
}

base::Result<std::optional<double>> Statement::opt_real(int column) const {
    switch (storage(column)) {
        case Storage::Null: return std::optional<double>{};
        case Storage::Real:
        case Storage::Integer: return std::optional<double>(sqlite3_column_double(stmt_, column));
        default: return base::fail(column_type_error(column));
    }
}

std::string_view Statement::text(int column) const noexcept {
    // Tested before the value is fetched, since sqlite3_column_text would turn a number into text.
    if (storage(column) != Storage::Text) return {};
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int n = sqlite3_column_bytes(stmt_, column);
    if (!p) return {};
    std::string_view v(p, static_cast<std::size_t>(n));
    return valid_utf8(v) ? v : std::string_view{};
}

base::Result<std::span<const std::uint8_t>> Statement::strict_blob(int column) const {
    if (storage(column) != Storage::Blob) return base::fail(column_type_error(column));
    return blob(column);
}

std::span<const std::uint8_t> Statement::blob(int column) const noexcept {
    const Storage s = storage(column);
    if (s != Storage::Blob && s != Storage::Text) return {};
    const void* p = s == Storage::Blob ? sqlite3_column_blob(stmt_, column)
                                       : static_cast<const void*>(sqlite3_column_text(stmt_, column));
    // The length is asked for after the pointer, because fetching the text may convert the value
    // and change its byte count.
    const int n = sqlite3_column_bytes(stmt_, column);
    if (!p) return {};
    return {static_cast<const std::uint8_t*>(p), static_cast<std::size_t>(n)};
}

std::string_view Statement::column_name(int column) const noexcept {
    const char* name = sqlite3_column_name(stmt_, column);
    return name ? std::string_view(name) : std::string_view{};
}

// The conversion leaves SQLite's answer for the column's type undefined, so storage() and the
// readers that rely on it belong before this call for the same row and column.
std::string Statement::value_text(int column) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int n = sqlite3_column_bytes(stmt_, column);
    return p ? std::string(p, static_cast<std::size_t>(n)) : std::string{};
}

bool valid_utf8(std::string_view bytes) noexcept {
    return base::utf8::is_valid(bytes);
}

}  // namespace zyv::library::sqlite
