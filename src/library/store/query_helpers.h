#pragma once
// Small helpers shared by the store's query files.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library::detail {

/// What a row of `tracks` meets to be a library track, as the library views
/// count them: a kept station and the row of a listen to an unknown song are
/// rows but no tracks. Every count of tracks a user reads selects with it.
inline constexpr std::string_view kLibraryTrackRows = "source NOT IN ('radio', 'unknown')";

/// Steps a bound statement and hands every row to `row`, which may fail.
inline base::Result<> each_row(sqlite::Statement& st,
                               const std::function<base::Result<>(sqlite::Statement&)>& row) {
    for (;;) {
        auto more = st.step();
        if (!more) return base::fail(more.error());
        if (!*more) return {};
        if (auto r = row(st); !r) return r;
    }
}

/// Appends column 0 of every row as an integer (ids, mostly).
template <class Int>
base::Result<> append_integers(sqlite::Statement& st, std::vector<Int>& out) {
    return each_row(st, [&](sqlite::Statement& s) -> base::Result<> {
        auto v = s.integer(0);
        if (!v) return base::fail(v.error());
        out.push_back(static_cast<Int>(*v));
        return {};
    });
}

/// Every row's id and two texts (columns 0, 1 and 2), as the matchers'
/// artist and title indexes read them.
inline base::Result<std::vector<std::tuple<std::int64_t, std::string, std::string>>> id_text_pairs(
    sqlite::Statement& st) {
    std::vector<std::tuple<std::int64_t, std::string, std::string>> out;
    auto read = each_row(st, [&](sqlite::Statement& s) -> base::Result<> {
        auto id = s.integer(0);
        if (!id) return base::fail(id.error());
        out.emplace_back(*id, std::string(s.text(1)), std::string(s.text(2)));
        return {};
    });
    if (!read) return base::fail(read.error());
    return out;
}

/// Runs `sql`, a count of the rows of one id (bound as ?1), once for each
/// id, and hands each count to `each`.
inline base::Result<> count_each(sqlite::Connection& conn, std::string_view sql,
                                 std::span<const std::int64_t> ids,
                                 const std::function<void(std::int64_t id, std::int64_t n)>& each) {
    auto st = conn.cached(sql);
    if (!st) return base::fail(st.error());
    for (std::int64_t id : ids) {
        (*st)->reset();
        if (auto bound = (*st)->bind(1, id); !bound) return base::fail(bound.error());
        auto row = (*st)->step();
        if (!row) return base::fail(row.error());
        auto n = (*st)->integer(0);
        if (!n) return base::fail(n.error());
        each(id, *n);
    }
    return {};
}

}  // namespace zyv::library::detail

/// Returns the error of a Result expression from the enclosing function.
#define ZYV_TRY(expr)                                           \
    do {                                                        \
        if (auto zyv_try_r = (expr); !zyv_try_r)                \
            return ::zyv::base::fail(zyv_try_r.error());        \
    } while (false)
