#pragma once
// The Unicode properties the reading's final touch needs (ICU, wrapped here).

#include <string>

namespace zyv::romanize::icu {

bool is_lowercase(char32_t c);
/// Full upper-case mapping of one character (may be several characters).
std::string to_upper(char32_t c);

}  // namespace zyv::romanize::icu
