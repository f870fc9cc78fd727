/*
 * Reads playlist files into location strings and writes entries back out as M3U, PLS or XSPF.
 * Reading picks the format from the content, takes the locations out with that format's parser,
 * and passes them through local_location so that local file URLs become plain paths. Writing sends
 * the line-based formats through line_safe_entries first, while XSPF relies on URL and XML
 * escaping instead. A "#" and number at the end of a location marks a sub-track, and both
 * directions keep it.
 */
#include "library/scanner/playlist_files.h"

#include <algorithm>
#include <cstdint>

#include "base/ascii.h"
#include "library/scanner/playlist_text.h"
#include "library/stations/stations.h"
#include "library/store/track_queries.h"
#include "library/text_trim.h"

namespace zyv::library {

namespace {

using base::lower_ascii;

// Calls fn once per line, without its LF or CRLF. A last line without a line feed is still passed
// on, and text ending in a line feed yields one more empty line, so callers must cope with empty
// lines.
template <class Fn>
void each_line(std::string_view text, Fn&& fn) {
    while (true) {
        const auto lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        fn(line);
        if (lf == std::string_view::npos) return;
        text.remove_prefix(lf + 1);
    }
}

// Returns -1 for a character that is not a hex digit, which percent_decode uses to leave malformed
// escapes alone.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string percent_decode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // An escape needs two hex digits after the '%'; otherwise the '%' is kept as written, so
        // "100%" and "%zz" come through unchanged.
        if (s[i] == '%' && i + 2 < s.size() && hex_value(s[i + 1]) >= 0 &&
            hex_value(s[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex_value(s[i + 1]) * 16 + hex_value(s[i + 2])));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// A local `file` URL (no host, or localhost) as its path; none for any other
// location.
std::optional<std::string> local_file_url(std::string_view location) {
    const auto colon = location.find(':');
    if (colon == std::string_view::npos || lower_ascii(location.substr(0, colon)) != "file")
        return std::nullopt;
    std::string_view rest = location.substr(colon + 1);
    std::string_view fragment;
    // The fragment is cut off before the query, so a '?' inside the fragment stays there. Both
    // cuts come before decoding, so an escaped %23 or %3F remains part of the path.
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        fragment = rest.substr(hash + 1);
        rest = rest.substr(0, hash);
    }
    if (const auto q = rest.find('?'); q != std::string_view::npos) rest = rest.substr(0, q);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const auto slash = rest.find('/');
        const std::string host = lower_ascii(rest.substr(0, slash));
        if (!host.empty() && host != "localhost") return std::nullopt;
        rest = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
    }
    std::string path = percent_decode(rest);
    if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
    path = path_text(std::filesystem::path(path));
    // The fragment goes back on after the path is normalized, so a sub-track number survives as a
    // suffix that split_sub_track_suffix can read.
    if (!fragment.empty()) {
        path.push_back('#');
        path += percent_decode(fragment);
    }
    return path;
}

// The location as the rest of the program names it: a local `file` URL as
// its path (other programs write those in every format), anything else as
// written.
std::string local_location(std::string_view location) {
    if (auto local = local_file_url(location)) return std::move(*local);
    return std::string(location);
}

std::vector<std::string> read_m3u(std::string_view text) {
    std::vector<std::string> out;
    each_line(text, [&](std::string_view line) {
        // Trimming comes first, so an indented '#' line is also skipped as a comment or directive.
        line = trim_unicode(line);
        if (!line.empty() && line.front() != '#') out.push_back(local_location(line));
    });
    return out;
}

std::vector<std::string> read_pls(std::string_view text) {
    std::vector<std::pair<std::uint32_t, std::string>> kept;
    each_line(text, [&](std::string_view line) {
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) return;
        const std::string_view key = trim_unicode(line.substr(0, eq));
        const std::string_view value = trim_unicode(line.substr(eq + 1));
        // "file" alone is four characters, so a shorter key cannot be a file key; an entry without
        // a value is dropped.
        if (key.size() < 4 || value.empty()) return;
        if (auto n = pls_key_number(key, "file")) kept.emplace_back(*n, local_location(value));
    });
    // PLS order comes from the key numbers, not from the line order: numbers 10, 2, 1 come out as
    // 1, 2, 10. The stable sort keeps file order for entries with the same number.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    out.reserve(kept.size());
    for (auto& k : kept) out.push_back(std::move(k.second));
    return out;
}

std::string display_title(const PlaylistFileEntry& e) {
    return e.artist.empty() ? e.title : e.artist + " - " + e.title;
}

std::string seconds_text(std::int64_t duration) {
    // Unknown lengths (0 or less) are written as -1, while 215 stays 215.
    return std::to_string(duration < 1 ? -1 : duration);
}

// Quotes are left as they are, because the result is used only as element text and not inside an
// attribute. Input is escaped in one pass, so the '&' of an added entity is not escaped again.
std::string xml_escape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out.push_back(c);
    }
    return out;
}

// The file URL of an absolute path: bytes a URL path may not hold are
// percent-escaped ('%' itself included), '/' separates segments.
std::string file_url(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "file://";
    // The byte must be unsigned: 0xC3 then gives the hex digits C and 3, while a negative char
    // would index outside kHex.
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') ||
                           std::string_view("-._~!$&'()*+,;=:@/").find(static_cast<char>(c)) !=
                               std::string_view::npos;
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string xspf_location(std::string_view location) {
    std::string_view path = location;
    std::optional<std::uint16_t> sub;
    if (auto split = split_sub_track_suffix(location)) {
        path = split->first;
        sub = split->second;
    }
    // A relative location has no file URL, and other URLs do not start with '/', so both are
    // returned unchanged, suffix included.
    if (path.empty() || path.front() != '/') return std::string(location);
    std::string url = file_url(path);
    if (sub) url += "#" + std::to_string(*sub);
    return url;
}

bool has_line_break(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// M3U and PLS are line formats: a line break inside a path or title would
// split the entry and corrupt every line after it. Such a path is written as
// a file URL, which the reader decodes back; a title's breaks become spaces.
// A relative path with a break has no URL form and is left out.
std::vector<PlaylistFileEntry> line_safe_entries(std::span<const PlaylistFileEntry> entries) {
    std::vector<PlaylistFileEntry> out;
    out.reserve(entries.size());
    for (const auto& e : entries) {
        // Works on a copy, so the caller's entries keep their original text.
        PlaylistFileEntry safe = e;
        if (has_line_break(safe.path)) {
            if (safe.path.empty() || safe.path.front() != '/') continue;
            safe.path = xspf_location(safe.path);
        }
        for (std::string* text : {&safe.title, &safe.artist})
            std::replace_if(
                text->begin(), text->end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        out.push_back(std::move(safe));
    }
    return out;
}

std::string write_pls(std::span<const PlaylistFileEntry> entries) {
    std::string out = "[playlist]\n";
    std::size_t n = 0;
    for (const auto& e : entries) {
        // Numbers start at 1. Entries left out by line_safe_entries are already gone, so the
        // numbering has no gaps and matches NumberOfEntries.
        const std::string i = std::to_string(++n);
        out += "File" + i + "=" + e.path + "\n";
        out += "Title" + i + "=" + display_title(e) + "\n";
        out += "Length" + i + "=" + seconds_text(e.duration) + "\n";
    }
    out += "NumberOfEntries=" + std::to_string(entries.size()) + "\n";
    out += "Version=2\n";
    return out;
}

std::string write_xspf(std::span<const PlaylistFileEntry> entries) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\">\n"
        "  <trackList>\n";
    for (const auto& e : entries) {
        out += "    <track>\n";
        out += "      <location>" + xml_escape(xspf_location(e.path)) + "</location>\n";
        if (!e.title.empty()) out += "      <title>" + xml_escape(e.title) + "</title>\n";
        if (!e.artist.empty()) out += "      <creator>" + xml_escape(e.artist) + "</creator>\n";
        // XSPF durations are in milliseconds, so 215 seconds is written as 215000; an unknown
        // duration leaves the element out.
        if (e.duration > 0)
            out += "      <duration>" + std::to_string(e.duration * 1000) + "</duration>\n";
        out += "    </track>\n";
    }
    out += "  </trackList>\n</playlist>\n";
    return out;
}

}  // namespace

std::optional<std::pair<std::string_view, std::uint16_t>> split_sub_track_suffix(
    std::string_view location) {
    // Searches from the end, so a '#' inside a file name is kept: "/m/a#b.flac#2" splits into
    // "/m/a#b.flac" and 2. The returned view points into location and must not outlive its text.
    const auto hash = location.rfind('#');
    if (hash == std::string_view::npos) return std::nullopt;
    std::string_view digits = location.substr(hash + 1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    // Leading zeros are allowed, so the length says nothing; the value is
    // capped as it grows instead.
    std::uint32_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        // n is at most 65535 before each step, so the largest result, 655359, fits in 32 bits and
        // the cap below catches it before it can grow further.
        n = n * 10 + static_cast<std::uint32_t>(c - '0');
        if (n > 65535) return std::nullopt;
    }
    if (n < 1 || n > 65535) return std::nullopt;
    return std::pair{location.substr(0, hash), static_cast<std::uint16_t>(n)};
}

std::optional<PlaylistFormat> playlist_format_for_path(const std::filesystem::path& path) {
    // Kept as a string because extension() returns a temporary that a view would outlive. The text
    // includes the dot, so a size below 2 means no extension or just a dot.
    const std::string ext = path.extension().native();
    if (ext.size() < 2) return std::nullopt;
    const std::string e = lower_ascii(std::string_view(ext).substr(1));
    if (e == "m3u" || e == "m3u8") return PlaylistFormat::M3u;
    if (e == "pls") return PlaylistFormat::Pls;
    if (e == "xspf") return PlaylistFormat::Xspf;
    return std::nullopt;
}

bool is_playlist_path(const std::filesystem::path& path) {
    return playlist_format_for_path(path).has_value();
}

PlaylistFormat detect_playlist_format(std::string_view bytes) {
    switch (playlist_text_kind(bytes)) {
        case PlaylistTextKind::Pls: return PlaylistFormat::Pls;
        case PlaylistTextKind::Xml: return PlaylistFormat::Xspf;
        case PlaylistTextKind::M3u: break;
    }
    return PlaylistFormat::M3u;
}

std::vector<std::string> read_playlist(std::string_view bytes) {
    const std::string_view text = skip_bom(bytes);
    // Goes by the content alone, so a PLS file named .m3u is still read as PLS.
    switch (detect_playlist_format(text)) {
        case PlaylistFormat::Pls: return read_pls(text);
        case PlaylistFormat::Xspf: {
            std::vector<std::string> out = xspf_track_locations(text);
            for (auto& loc : out) loc = local_location(loc);
            return out;
        }
        case PlaylistFormat::M3u: break;
    }
    return read_m3u(text);
}

std::string write_playlist(PlaylistFormat format, std::span<const PlaylistFileEntry> entries) {
    // XSPF skips the line clean-up: a line break in an absolute path is percent-escaped, and XML
    // is not read line by line.
    if (format == PlaylistFormat::Xspf) return write_xspf(entries);
    const std::vector<PlaylistFileEntry> lines = line_safe_entries(entries);
    return format == PlaylistFormat::Pls ? write_pls(lines) : write_m3u(lines);
}

}  // namespace zyv::library
