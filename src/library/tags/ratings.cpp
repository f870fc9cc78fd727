/*
 * Converts the rating conventions found in ID3v2 frames, Vorbis comments and MP4 atoms to one
 * 0..100 scale. In the three container readers a valid FMPS value returns at once, while POPM and
 * RATING values are only remembered as fallbacks until the walk ends. An empty result means no
 * usable rating, which differs from a stored 0.
 */
#include "library/tags/ratings.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/ascii.h"
#include "library/tags/text_parse.h"

namespace zyv::library {

std::optional<std::uint8_t> fmps_rating_value(std::string_view text) {
    const auto v = parse_float(trim_ascii(text));
    // Infinity and NaN are refused before the range test and the conversion to a byte; "0.8" gives
    // 80.
    if (!v || !std::isfinite(*v) || *v < 0 || *v > 1) return std::nullopt;
    return round_clamp_u8(*v * 100.0f);
}

std::uint8_t popm_byte_rating(std::uint8_t byte) noexcept {
    if (byte == 0) return 0;
    if (byte == 1) return 20;
    if (byte <= 64) return 40;
    if (byte <= 128) return 60;
    if (byte <= 196) return 80;
    return 100;
}

// Out-of-range stars are clamped to keep the index inside the table. Each byte maps back through
// popm_byte_rating to the same stars: 4 gives 196, which reads as 80.
std::uint8_t popm_byte_for_stars(int stars) noexcept {
    static constexpr std::uint8_t bytes[] = {1, 64, 128, 196, 255};
    if (stars < 1) stars = 1;
    if (stars > 5) stars = 5;
    return bytes[stars - 1];
}

std::optional<std::uint8_t> id3v2_rating(std::span<const Id3v2FrameView> frames) {
    std::optional<std::uint8_t> popm;
    bool seen_popm = false;
    for (const auto& f : frames) {
        if (f.kind == Id3v2FrameView::UserText &&
            base::ascii_iequals(f.description, "fmps_rating")) {
            if (auto r = fmps_rating_value(f.value)) return r;
        } else if (f.kind == Id3v2FrameView::Popularimeter && !seen_popm) {
            // The first POPM frame settles the fallback even when its byte is 0. The loop goes on
            // because an FMPS frame may still follow.
            seen_popm = true;
            popm = popm_byte_rating(f.rating);
        }
    }
    return popm;
}

std::optional<std::uint8_t> comment_rating(const VorbisComments& comments) {
    std::optional<std::uint8_t> remembered;
    for (const auto& [key, value] : comments) {
        if (base::ascii_iequals(key, "fmps_rating")) {
            if (auto r = fmps_rating_value(value)) return r;
        }
        // A remembered rating stops the parsing of further RATING values, but not the search for
        // FMPS.
        if (remembered) continue;
        if (base::ascii_iequals(key, "rating") ||
            (key.size() >= 7 && istarts_with_ascii(key, "rating:"))) {
            if (auto r = parse_rating_value(value)) remembered = r;
        }
    }
    return remembered;
}

std::optional<std::uint8_t> mp4_rating(std::span<const Mp4Atom> atoms) {
    for (const auto& atom : atoms) {
        if (!atom.ident.freeform || !base::ascii_iequals(atom.ident.name, "fmps_rating")) continue;
        for (const auto& d : atom.data) {
            if (d.type != Mp4Data::Utf8 && d.type != Mp4Data::Utf16) continue;
            if (auto r = fmps_rating_value(d.text)) return r;
        }
    }
    return std::nullopt;
}

std::optional<std::uint8_t> parse_rating_value(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = text.find('|', from);
        pieces.push_back(
            text.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
        if (bar == std::string_view::npos) break;
        from = bar + 1;
    }
    // Exactly three pieces make the star form, so "x|3|y" gives 60. With any other count the whole
    // text is tried as a number.
    if (pieces.size() == 3) {
        const auto n = parse_unsigned(trim_ascii(pieces[1]), 255);
        if (!n || *n < 1 || *n > 5) return std::nullopt;
        return static_cast<std::uint8_t>(20 * *n);
    }
    const auto n = parse_unsigned(trim_ascii(text), 255);
    if (!n) return std::nullopt;
    if (*n == 0) return 0;
    // Small numbers are stars and larger ones are already on the 0..100 scale: "5" gives 100, "6"
    // gives 6, and "150" is capped at 100.
    if (*n <= 5) return static_cast<std::uint8_t>(20 * *n);
    if (*n <= 100) return static_cast<std::uint8_t>(*n);
    return 100;
}

std::optional<std::uint8_t> rating_from_ten_scale(std::string_view text) {
    const auto v = parse_float(trim_ascii(text));
    // The accepted range keeps the product within 0..100; "7.5" gives 75.
    if (!v || !std::isfinite(*v) || *v < 0 || *v > 10) return std::nullopt;
    return round_clamp_u8(*v * 10.0f);
}

}  // namespace zyv::library
