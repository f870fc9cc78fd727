// Reading station lists in M3U, PLS and XSPF form.

#include <algorithm>
#include <charconv>

#include "library/scanner/playlist_text.h"
#include "library/stations/stations.h"
#include "library/text_trim.h"

namespace zyv::library {
namespace {

// Calls `f` with each line trimmed, blank ones included: "a\n\nb" gives "a", "" and "b", while a
// final newline adds no extra empty line. The views point into `text`, so nothing is copied.
template <class F>
void for_each_line(std::string_view text, F&& f) {
    while (!text.empty()) {
        const auto lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (!line.empty() && line.back() == '\r' && lf != std::string_view::npos) line.remove_suffix(1);
        f(trim_unicode(line));
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
}

// Drops whatever station_from_url refuses, such as HLS or nested playlist URLs, so one bad line
// does not stop the rest of the list.
void add(std::vector<StationEntry>& out, std::string_view url, std::string_view name) {
    if (auto entry = station_from_url(url, name)) out.push_back(std::move(*entry));
}

// A title waits for the next URL line; blank lines and other '#' lines in between leave it
// waiting.
std::vector<StationEntry> read_m3u(std::string_view text) {
    std::vector<StationEntry> out;
    std::string_view title;
    for_each_line(text, [&](std::string_view line) {
        if (line.empty()) return;
        if (line.rfind("#EXTINF:", 0) == 0) {
            // Only the first comma separates: "#EXTINF:-1,Blues, Soul" gives the title "Blues,
            // Soul".
            const auto comma = line.find(',');
            title = comma == std::string_view::npos ? std::string_view{} : trim_unicode(line.substr(comma + 1));
            return;
        }
        if (line.front() == '#') return;
        add(out, line, title);
        // Cleared even when add() refused the URL, so the title cannot slip onto the following
        // station.
        title = {};
    });
    return out;
}

// Files and titles are collected first and paired by number afterwards, because Title2 may stand
// before File2 or be absent.
std::vector<StationEntry> read_pls(std::string_view text) {
    std::vector<std::pair<std::uint32_t, std::string_view>> files, titles;
    for_each_line(text, [&](std::string_view line) {
        // Splitting at the first '=' keeps later ones in the value, as in a URL with a query.
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) return;
        const std::string_view key = trim_unicode(line.substr(0, eq));
        const std::string_view value = trim_unicode(line.substr(eq + 1));
        if (value.empty()) return;
        if (const auto n = pls_key_number(key, "file")) files.emplace_back(*n, value);
        else if (const auto t = pls_key_number(key, "title")) titles.emplace_back(*t, value);
    });
    // Numeric order puts File2 before File10; being stable, the sort keeps repeated numbers in
    // text order. For titles, the first with a given number wins.
    std::stable_sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<StationEntry> out;
    for (const auto& [n, url] : files) {
        std::string_view title;
        for (const auto& [tn, tv] : titles) {
            if (tn == n) {
                title = tv;
                break;
            }
        }
        add(out, url, title);
    }
    return out;
}

}  // namespace

// With the prefix "file", "File12" and "File +12" give 12, while "File", "File-1" and "File1a"
// give none.
std::optional<std::uint32_t> pls_key_number(std::string_view key, std::string_view prefix) {
    if (key.size() < prefix.size()) return std::nullopt;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = key[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        char p = prefix[i];
        if (p >= 'A' && p <= 'Z') p = static_cast<char>(p + 32);
        if (c != p) return std::nullopt;
    }
    std::string_view rest = trim_unicode(key.substr(prefix.size()));
    // std::from_chars does not accept a leading '+', so one is removed by hand.
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint32_t n = 0;
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    // Catches numbers too big for 32 bits: 4294967296 gives none rather than wrapping to 0.
    if (ec != std::errc() || ptr != rest.data() + rest.size()) return std::nullopt;
    return n;
}

std::vector<StationEntry> parse_station_list(std::string_view text) {
    // A byte order mark left in front would hide a "#EXTINF:" on the first line, which is matched
    // at position 0.
    text = skip_bom(text);
    switch (playlist_text_kind(text)) {
        case PlaylistTextKind::Pls: return read_pls(text);
        case PlaylistTextKind::Xml: {
            std::vector<StationEntry> out;
            // Only locations are read from XSPF, so these entries have no name and station_track()
            // labels them from the URL.
            for (const std::string& location : xspf_locations(text)) add(out, location, {});
            return out;
        }
        case PlaylistTextKind::M3u: break;
    }
    return read_m3u(text);
}

}  // namespace zyv::library
