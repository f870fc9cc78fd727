/*
 * Turns bytes into padded base64 and back through one alphabet: encoding indexes it directly,
 * decoding uses an inverse table built from it at compile time. Both directions pack a group into
 * the low 24 bits of an integer, as three bytes or four 6-bit symbols. Decoding stops at the first
 * fault with an error, never partial output.
 */
#include "base/base64.h"

#include <array>

namespace zyv::base {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> make_table() {
    std::array<std::int8_t, 256> t{};
    // -1 marks bytes outside the alphabet, '=' among them; 0 would not do, being the value of 'A'.
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<std::uint8_t>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return t;
}
constexpr auto kTable = make_table();

}  // namespace

std::string base64_encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        out.push_back(kAlphabet[n >> 18 & 63]);
        out.push_back(kAlphabet[n >> 12 & 63]);
        out.push_back(kAlphabet[n >> 6 & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        std::uint32_t n = bytes[i] << 16;
        out.push_back(kAlphabet[n >> 18 & 63]);
        out.push_back(kAlphabet[n >> 12 & 63]);
        out += "==";
    } else if (rest == 2) {
        std::uint32_t n = bytes[i] << 16 | bytes[i + 1] << 8;
        out.push_back(kAlphabet[n >> 18 & 63]);
        out.push_back(kAlphabet[n >> 12 & 63]);
        out.push_back(kAlphabet[n >> 6 & 63]);
        out.push_back('=');
    }
    return out;
}

std::string base64_encode(std::string_view bytes) { return base64_encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())); }

Result<std::vector<std::uint8_t>> base64_decode(std::string_view text) {
    if (text.size() % 4 != 0) return fail("invalid base64: length is not a multiple of 4");
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int pad = 0;
        // Padding counts only in the last group; an '=' elsewhere meets the table's -1 and fails.
        if (last) {
            if (text[i + 3] == '=') ++pad;
            if (text[i + 2] == '=') {
                if (pad == 0) return fail("invalid base64: misplaced padding");
                ++pad;
            }
        }
        std::uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding shifts in zeros, so the real bytes sit where a full group has them.
            if (k >= 4 - pad) {
                n <<= 6;
                continue;
            }
            std::int8_t v = kTable[static_cast<std::uint8_t>(c)];
            if (v < 0) return fail(c == '=' ? "invalid base64: misplaced padding" : "invalid base64: bad character");
            n = n << 6 | static_cast<std::uint32_t>(v);
        }
        // Bits below the last real byte must be zero, so each byte string has one accepted
        // spelling: "TQ==" gives n = 0x4D0000 and passes, "TR==" gives 0x4D1000 and fails.
        if ((pad == 1 && (n & 0xff) != 0) || (pad == 2 && (n & 0xffff) != 0))
            return fail("invalid base64: non-zero trailing bits");
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

}  // namespace zyv::base
