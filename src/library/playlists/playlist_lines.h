#pragma once
// The entry lines of an M3U playlist text.

#include <string_view>
#include <vector>

namespace zyv::library {

/// Lines split at "\n" (a "\r\n" ending removed), trimmed, without empty
/// lines and lines starting with "#". Views into `text`.
std::vector<std::string_view> playlist_lines(std::string_view text);

}  // namespace zyv::library
