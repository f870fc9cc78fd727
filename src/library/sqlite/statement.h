#pragma once
// A prepared statement: typed binds (1-based) and typed column reads (0-based).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zyv::library::sqlite {

/// Bytes bound as a BLOB (a string_view binds as TEXT).
struct Blob {
    std::span<const std::uint8_t> bytes;
};

/// Storage class of a column value in the current row.
enum class Storage { Integer = 1, Real = 2, Text = 3, Blob = 4, Null = 5 };

/// Text bound without a copy. The bytes must stay as they are until the
/// statement has been stepped and reset.
struct BorrowedText {
    std::string_view text;
};

/// Owns one sqlite3_stmt. Used by one thread at a time, like its connection.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, sqlite3_stmt* stmt) noexcept : db_(db), stmt_(stmt) {}
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    base::Result<> bind(int index, std::int64_t value);
    base::Result<> bind(int index, double value);
    base::Result<> bind(int index, std::string_view text);
    base::Result<> bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    base::Result<> bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
    base::Result<> bind(int index, BorrowedText text);
    base::Result<> bind(int index, Blob blob);
    base::Result<> bind(int index, std::nullopt_t);
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, std::int64_t>)
    base::Result<> bind(int index, T value) {
        return bind(index, static_cast<std::int64_t>(value));
    }
    base::Result<> bind(int index, float value) { return bind(index, static_cast<double>(value)); }
    template <class T>
    base::Result<> bind(int index, const std::optional<T>& value) {
        if (!value) return bind(index, std::nullopt);
        return bind(index, *value);
    }

    /// Binds the arguments to ?1, ?2, … in order.
    template <class... Args>
    base::Result<> bind_all(const Args&... args) {
        base::Result<> r;
        int i = 0;
        ((r ? (r = bind(++i, args), 0) : 0), ...);
        return r;
    }

    /// Advances: true when a row is ready, false when the statement is done.
    base::Result<bool> step();
    /// Steps until done, ignoring any rows.
    base::Result<> run();
    /// Resets the statement and clears its bindings.
    void reset() noexcept;

    int column_count() const noexcept;
    Storage storage(int column) const noexcept;
    bool is_null(int column) const noexcept { return storage(column) == Storage::Null; }

    /// Strict integer: the value must have integer storage, else the
    /// invalid-column-type error.
    base::Result<std::int64_t> integer(int column) const;
    /// As integer(), with NULL read as none.
    base::Result<std::optional<std::int64_t>> opt_integer(int column) const;
    /// NULL is none, a real is taken, an integer converted; text or blob fail
    /// with the invalid-column-type error.
    base::Result<std::optional<double>> opt_real(int column) const;
    /// Lenient text: TEXT that is valid UTF-8, else the empty text. The view
    /// lives until the next step, reset or destruction.
    std::string_view text(int column) const noexcept;
    /// The raw bytes of a TEXT or BLOB value (empty for other classes).
    std::span<const std::uint8_t> blob(int column) const noexcept;
    /// Strict blob: the value must have BLOB storage, else the
    /// invalid-column-type error.
    base::Result<std::span<const std::uint8_t>> strict_blob(int column) const;

    /// The column's name in the result.
    std::string_view column_name(int column) const noexcept;
    /// Any value converted to text by SQLite's own rules (NULL gives "").
    std::string value_text(int column) const;

    sqlite3_stmt* raw() const noexcept { return stmt_; }
    explicit operator bool() const noexcept { return stmt_ != nullptr; }

private:
    base::Error column_type_error(int column) const;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

/// True when `bytes` are well-formed UTF-8.
bool valid_utf8(std::string_view bytes) noexcept;

}  // namespace zyv::library::sqlite
