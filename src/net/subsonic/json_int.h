#pragma once
// Lenient integers of JSON answers: numbers and numeric texts alike.

#include <cstdint>
#include <string_view>

#include "core/json/json.h"

namespace zyv::net {

/// An integer number as it is (unsigned values past the signed range
/// saturate); another number cut toward zero and saturated (NaN gives 0); a
/// text holding a signed decimal after trimming; 0 for anything else, a
/// missing member included.
std::int64_t json_int(const core::Json& object, std::string_view name);

}  // namespace zyv::net
