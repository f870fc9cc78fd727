#pragma once
// Small text parsers shared by the tag readers and writers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zyv::library {

/// ASCII whitespace trimmed from both ends.
std::string_view trim_ascii(std::string_view s) noexcept;
/// `s` begins with `prefix` but for the case of the ASCII letters.
bool istarts_with_ascii(std::string_view s, std::string_view prefix) noexcept;

/// The whole text as a finite-or-not 32-bit float; none when it does not parse whole.
std::optional<float> parse_float(std::string_view s);
/// Digits with at most one leading "+"; none on anything else or above the bound.
std::optional<std::uint64_t> parse_unsigned(std::string_view s, std::uint64_t max);

/// round(v) with halves away from zero, clamped to 0..255.
std::uint8_t round_clamp_u8(float v) noexcept;

/// The optional text in the form the verification messages print:
/// Some("text") with quotes and escapes, or None.
std::string debug_text(const std::optional<std::string>& v);

}  // namespace zyv::library
