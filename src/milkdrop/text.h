#pragma once
// Small text helpers of the MilkDrop host: UTF-8 checks and lossy conversion
// of what C libraries hand back. No Qt here, so the host program links only
// this module and the base one.

#include <string>
#include <string_view>

namespace zyv::milkdrop {

bool valid_utf8(std::string_view bytes) noexcept;

/// `bytes` with every invalid sequence replaced by U+FFFD.
std::string utf8_lossy(std::string_view bytes);

/// A C string as text (lossy), `fallback` when it is null.
std::string c_text(const char* s, std::string_view fallback = {});

}  // namespace zyv::milkdrop
