/*
 * Recognises an image's kind from its leading bytes and, for PNG, JPEG, GIF and WebP, judges
 * whether the data was cut. The extension lookup and the completeness check both start from
 * sniff_image_mime, so unrecognised data gives no extension and counts as complete. No pixels are
 * decoded. A separate helper stamps a file with its mtime and size.
 */
#include "library/covers/image_sniff.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace zyv::library {
namespace {

bool starts(std::span<const std::uint8_t> b, std::initializer_list<std::uint8_t> prefix) {
    return b.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), b.begin());
}

bool contains(std::span<const std::uint8_t> window, std::initializer_list<std::uint8_t> needle) {
    return std::search(window.begin(), window.end(), needle.begin(), needle.end()) != window.end();
}

}  // namespace

std::optional<std::string> sniff_image_mime(std::span<const std::uint8_t> b) {
    if (starts(b, {0x89, 0x50, 0x4E, 0x47})) return "image/png";
    if (starts(b, {0xFF, 0xD8, 0xFF})) return "image/jpeg";
    if (starts(b, {'G', 'I', 'F', '8'})) return "image/gif";
    if (starts(b, {'B', 'M'})) return "image/bmp";
    // The size test must come before the memcmp, which reads bytes 8 to 11; starts() vouches only
    // for the first four.
    if (b.size() >= 12 && starts(b, {'R', 'I', 'F', 'F'}) && std::memcmp(b.data() + 8, "WEBP", 4) == 0) {
        return "image/webp";
    }
    return std::nullopt;
}

std::string sniffed_or_declared_mime(const std::optional<std::string>& sniffed, std::string_view declared) {
    return sniffed ? *sniffed : std::string(declared);
}

std::pair<std::int64_t, std::int64_t> image_file_stamp(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {0, 0};
    const std::int64_t mtime = st.st_mtim.tv_sec < 0 ? 0 : static_cast<std::int64_t>(st.st_mtim.tv_sec);
    return {mtime, static_cast<std::int64_t>(st.st_size)};
}

std::optional<std::string> image_file_extension(std::span<const std::uint8_t> bytes) {
    const auto mime = sniff_image_mime(bytes);
    if (!mime) return std::nullopt;
    if (*mime == "image/png") return "png";
    if (*mime == "image/jpeg") return "jpg";
    if (*mime == "image/webp") return "webp";
    return std::nullopt;
}

bool image_is_complete(std::span<const std::uint8_t> b) {
    const auto mime = sniff_image_mime(b);
    if (!mime) return true;
    const std::size_t w = std::min<std::size_t>(b.size(), 32);
    const auto window = b.subspan(b.size() - w);
    if (*mime == "image/png") return contains(window, {0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82});
    if (*mime == "image/jpeg") return contains(window, {0xFF, 0xD9});
    if (*mime == "image/gif") {
        // The reverse search finds the last 0x3B, and all bytes after it must be zero: an end of
        // 3B 00 00 passes, 3B 00 01 fails.
        const auto last = std::find(window.rbegin(), window.rend(), 0x3B);
        if (last == window.rend()) return false;
        return std::all_of(window.rbegin(), last, [](std::uint8_t c) { return c == 0; });
    }
    if (*mime == "image/webp") {
        if (b.size() < 8) return false;
        const std::uint64_t declared = static_cast<std::uint64_t>(b[4]) | (static_cast<std::uint64_t>(b[5]) << 8) |
                                       (static_cast<std::uint64_t>(b[6]) << 16) |
                                       (static_cast<std::uint64_t>(b[7]) << 24);
        // The length field leaves out the first 8 bytes: a declared 100 needs at least 108, and
        // extra trailing bytes are accepted. In 64 bits the + 8 can't wrap.
        return declared + 8 <= b.size();
    }
    return true;  // BMP
}

}  // namespace zyv::library
