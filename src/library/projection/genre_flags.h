#pragma once
// Genre tests over whole lists of genre texts.

#include <cstdint>
#include <string>
#include <vector>

namespace zyv::library {

/// 1 for each genre tag value that holds no genre (nothing non-blank between
/// separators, by the live genre-splitting setting), else 0.
std::vector<std::uint8_t> genreless_flags(const std::vector<std::string>& values);

}  // namespace zyv::library
