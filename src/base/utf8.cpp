#include "base/utf8.h"

#include <cstring>

// Only ICU's header-only macros (U8_NEXT, U8_APPEND_UNSAFE, U8_IS_TRAIL):
// zyv_base links no ICU library, so zyv-mcp stays free of it.
#include <unicode/utf8.h>

namespace zyv::base::utf8 {
namespace {

const std::uint8_t* bytes_of(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

static_assert(U8_IS_TRAIL(0x80) && U8_IS_TRAIL(0xBF) && !U8_IS_TRAIL(0x7F) && !U8_IS_TRAIL(0xC0));

// A lead byte reaches at most three trail bytes.
constexpr std::size_t kMaxTrail = 3;

}  // namespace

Char decode(std::string_view text, std::size_t at) noexcept {
    // ICU takes int32_t lengths: a longer text is walked in a window that
    // holds any one sequence.
    const std::string_view window = text.substr(at, U8_MAX_LENGTH);
    const auto n = static_cast<std::int32_t>(window.size());
    std::int32_t i = 0;
    UChar32 c = 0;
    U8_NEXT(bytes_of(window), i, n, c);
    if (c < 0) return Char{kReplacement, static_cast<std::size_t>(i), false};
    return Char{static_cast<char32_t>(c), static_cast<std::size_t>(i), true};
}

Char decode_before(std::string_view text, std::size_t end) noexcept {
    // A stretch starts at a byte that is not a trail byte, or is a lone trail
    // byte. The nearest such start within reach either runs exactly to `end`
    // or leaves the last byte as a stretch of its own.
    std::size_t start = end - 1;
    while (start > 0 && end - start <= kMaxTrail && is_trail(text[start])) --start;
    if (!is_trail(text[start])) {
        const Char c = decode(text.substr(0, end), start);
        if (start + c.size == end) return c;
    }
    return decode(text.substr(0, end), end - 1);
}

bool is_valid(std::string_view bytes) noexcept {
    return valid_prefix(bytes) == bytes.size();
}

std::size_t valid_prefix(std::string_view bytes) noexcept {
    std::size_t at = 0;
    while (at < bytes.size()) {
        // Most texts are ASCII: eight bytes at a time while none has its high
        // bit set.
        while (at + 8 <= bytes.size()) {
            std::uint64_t eight;
            std::memcpy(&eight, bytes.data() + at, 8);
            if (eight & 0x8080808080808080u) break;
            at += 8;
        }
        if (at == bytes.size()) break;
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const Char c = decode(bytes, at);
        if (!c.valid) break;
        at += c.size;
    }
    return at;
}

std::optional<std::string> text(std::string_view bytes, Invalid policy) {
    const std::size_t good = valid_prefix(bytes);
    if (good == bytes.size()) return std::string(bytes);
    switch (policy) {
        case Invalid::refuse: return std::nullopt;
        case Invalid::stop: return std::string(bytes.substr(0, good));
        case Invalid::replace: break;
    }
    std::string out;
    out.reserve(bytes.size() + 2);
    out.append(bytes.substr(0, good));
    for (std::size_t at = good; at < bytes.size();) {
        const Char c = decode(bytes, at);
        if (c.valid)
            out.append(bytes.substr(at, c.size));
        else
            append(out, kReplacement);
        at += c.size;
    }
    return out;
}

std::string lossy(std::string_view bytes) {
    return *text(bytes, Invalid::replace);
}

void append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    std::uint8_t buf[U8_MAX_LENGTH];
    std::int32_t n = 0;
    U8_APPEND_UNSAFE(buf, n, static_cast<UChar32>(cp));
    out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
}

std::string encode(char32_t cp) {
    std::string out;
    append(out, cp);
    return out;
}

std::size_t floor_boundary(std::string_view text, std::size_t at) noexcept {
    if (at >= text.size() || !is_trail(text[at])) return at;
    std::size_t start = at;
    while (start > 0 && at - start < kMaxTrail && is_trail(text[start])) --start;
    if (is_trail(text[start])) return at;
    // The trail byte belongs to the sequence before it only when that
    // sequence's stretch reaches it.
    return start + decode(text, start).size > at ? start : at;
}

std::size_t ceil_boundary(std::string_view text, std::size_t at) noexcept {
    const std::size_t start = floor_boundary(text, at);
    return start == at ? at : start + decode(text, start).size;
}

std::size_t count(std::string_view text) noexcept {
    std::size_t n = 0;
    for (std::size_t at = 0; at < text.size(); ++n) {
        if (static_cast<unsigned char>(text[at]) < 0x80)
            ++at;
        else
            at += decode(text, at).size;
    }
    return n;
}

}  // namespace zyv::base::utf8
