#pragma once
// Small helpers shared by the store's query files.

#include <functional>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library::detail {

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

}  // namespace zyv::library::detail

/// Returns the error of a Result expression from the enclosing function.
#define ZYV_TRY(expr)                                           \
    do {                                                        \
        if (auto zyv_try_r = (expr); !zyv_try_r)                \
            return ::zyv::base::fail(zyv_try_r.error());        \
    } while (false)
