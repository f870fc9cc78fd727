#pragma once
// The one way every answer record is decoded: convert the result value under
// the strict wire rules ("malformed result: {}"), then run its check.

#include <fmt/format.h>

#include "base/result.h"
#include "plugins/wire/strict_record.h"

/// Returns the error of a Result<> expression from the enclosing function.
#define ZYV_PLUGINS_TRY(expr)                             \
    do {                                                  \
        auto zyv_ok_ = (expr);                            \
        if (!zyv_ok_) return base::fail(zyv_ok_.error()); \
    } while (false)

namespace zyv::plugins {

template <class R, class Check>
base::Result<R> decode_answer(const core::Json& result, Check check) {
    auto record = read_strict_record<R>(core::JsonIn(result, core::Dialect::Wire));
    if (!record) return base::fail(fmt::format("malformed result: {}", record.error().message));
    auto ok = check(*record);
    if (!ok) return base::fail(ok.error());
    return std::move(*record);
}

}  // namespace zyv::plugins
