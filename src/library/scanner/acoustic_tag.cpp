/*
 * Turns a feature vector into the text of an acoustic tag and back, and recognises the keys and
 * file types that carry such tags. Encoding narrows each float to a binary16 value, stores it low
 * byte first and wraps the bytes in base64 behind a short header. Decoding checks the header field
 * by field before it touches the payload, and gives either the complete vector or nothing. No
 * state is kept between calls.
 */
#include "library/scanner/acoustic_tag.h"
#include "library/tags/text_parse.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/ascii.h"
#include "base/base64.h"
#include "library/sqlite/statement.h"

namespace zyv::library {

namespace {

constexpr std::string_view kPrefix = "ZYV_ACOUSTIC:";


// Keeps empty pieces, a trailing one included: "a;" gives "a" and "". The views point into the
// caller's text, which must outlive them.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto at = s.find(sep);
        parts.push_back(s.substr(0, at));
        if (at == std::string_view::npos) return parts;
        s.remove_prefix(at + 1);
    }
}

}  // namespace

std::uint16_t float_to_half(float value) noexcept {
    const std::uint32_t x = std::bit_cast<std::uint32_t>(value);
    const std::uint16_t sign = static_cast<std::uint16_t>((x >> 16) & 0x8000u);
    const std::uint32_t exp = (x >> 23) & 0xFFu;
    std::uint32_t mant = x & 0x7FFFFFu;
    if (exp == 0xFF) {  // infinity or NaN (quieted, top payload bits kept)
        if (mant == 0) return sign | 0x7C00u;
        return static_cast<std::uint16_t>(sign | 0x7E00u | (mant >> 13));
    }
    // Rebiases the exponent from 127 to 15, so 1.0 has e = 15 and ends up as 0x3C00.
    const int e = static_cast<int>(exp) - 127 + 15;
    if (e >= 31) return sign | 0x7C00u;  // beyond the range: infinity
    if (e <= 0) {
        if (e < -10) return sign;  // below half the smallest subnormal
        // A subnormal half has no implicit leading bit, so the float's hidden bit is made explicit
        // before shifting. With e = -10 the shift is 24: exactly 2^-25 is a tie and goes to the
        // even 0, while anything above it rounds up to 1.
        mant |= 0x800000u;
        const int shift = 14 - e;
        std::uint32_t half = mant >> shift;
        const std::uint32_t rest = mant & ((1u << shift) - 1);
        const std::uint32_t halfway = 1u << (shift - 1);
        if (rest > halfway || (rest == halfway && (half & 1u))) ++half;
        return static_cast<std::uint16_t>(sign | half);
    }
    std::uint32_t half = (static_cast<std::uint32_t>(e) << 10) | (mant >> 13);
    const std::uint32_t rest = mant & 0x1FFFu;
    // The carry may run from the mantissa into the exponent, which is still the right number:
    // 65520 gives 0x7BFF with a tie, and the odd value steps up to 0x7C00.
    if (rest > 0x1000u || (rest == 0x1000u && (half & 1u))) ++half;  // may carry into infinity
    return static_cast<std::uint16_t>(sign | half);
}

float half_to_float(std::uint16_t h) noexcept {
    const std::uint32_t sign = static_cast<std::uint32_t>(h & 0x8000u) << 16;
    const std::uint32_t exp = (h >> 10) & 0x1Fu;
    std::uint32_t mant = h & 0x3FFu;
    std::uint32_t bits = 0;
    if (exp == 0x1F) {
        bits = sign | 0x7F800000u | (mant << 13);
    } else if (exp != 0) {
        bits = sign | ((exp + 112) << 23) | (mant << 13);
    } else if (mant != 0) {
        // Normalises a subnormal by shifting until the implicit bit appears. For h = 1 that takes
        // ten shifts, e falls from 113 to 103, and the result is 2^-24.
        int e = 113;
        while ((mant & 0x400u) == 0) {
            mant <<= 1;
            --e;
        }
        bits = sign | (static_cast<std::uint32_t>(e) << 23) | ((mant & 0x3FFu) << 13);
    } else {
        bits = sign;
    }
    return std::bit_cast<float>(bits);
}

std::string acoustic_tag_key(std::string_view model) {
    return std::string(kPrefix) + std::string(model);
}

std::string encode_acoustic_value(std::span<const float> vector) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(vector.size() * 2);
    for (float v : vector) {
        const std::uint16_t h = float_to_half(v);
        bytes.push_back(static_cast<std::uint8_t>(h & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(h >> 8));
    }
    return "v1;dim=" + std::to_string(vector.size()) + ";f16;" + base::base64_encode(bytes);
}

std::optional<std::vector<float>> decode_acoustic_value(std::string_view text,
                                                        std::size_t expected) {
    const auto parts = split(text, ';');
    if (parts.size() < 2 || parts[0] != "v1") return std::nullopt;
    std::string_view dim = parts[1];
    if (!dim.starts_with("dim=")) return std::nullopt;
    dim.remove_prefix(4);
    if (!dim.empty() && dim.front() == '+') dim.remove_prefix(1);
    if (dim.empty()) return std::nullopt;
    std::uint64_t n = 0;
    for (char c : dim) {
        if (c < '0' || c > '9') return std::nullopt;
        const std::uint64_t d = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, so a long digit string is refused instead of wrapping round to
        // a number that might equal the expected one.
        if (n > (UINT64_MAX - d) / 10) return std::nullopt;
        n = n * 10 + d;
    }
    if (parts.size() != 4 || parts[2] != "f16") return std::nullopt;
    if (n != expected) return std::nullopt;
    auto bytes = base::base64_decode(parts[3]);
    if (!bytes || bytes->size() != 2 * expected) return std::nullopt;
    std::vector<float> out;
    out.reserve(expected);
    for (std::size_t i = 0; i < expected; ++i) {
        const auto h = static_cast<std::uint16_t>((*bytes)[2 * i] | ((*bytes)[2 * i + 1] << 8));
        const float v = half_to_float(h);
        // One infinity or NaN rejects the whole vector; a partly usable one is never returned.
        if (!std::isfinite(v)) return std::nullopt;
        out.push_back(v);
    }
    return out;
}

bool is_acoustic_key(std::string_view key) noexcept {
    // The strict size test refuses the bare prefix, which names no model.
    return key.size() > kPrefix.size() &&
           base::ascii_iequals(key.substr(0, kPrefix.size()), "zyv_acoustic:");
}

bool is_acoustic_embeddable(const std::filesystem::path& path) noexcept {
    const std::string ext = path.extension().native();
    // The extension includes its dot, so "song." yields just "." and is refused here.
    if (ext.size() < 2) return false;
    const std::string_view e = std::string_view(ext).substr(1);
    return sqlite::valid_utf8(e) &&
           (base::ascii_iequals(e, "flac") || base::ascii_iequals(e, "mp3"));
}

}  // namespace zyv::library
