// A search keystroke in the playlists panel: 50 playlists holding 100,000
// entries, all kept loaded (with their folded texts) as the panel keeps them
// between reloads, searched
// and cut into lines for each prefix of a typed word. The figure is the
// median keystroke; the reference is one 16 ms frame.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "panels/playlists/playlist_lines.h"

// Builds all the playlists first, then times only build_lines over nine prefixes of "harbour 4" in
// three rounds. The sorted timings give the median, and the ratio divides it by 16 ms, so 8 ms
// prints as 0.5.
int main() {
    namespace pl = zyv::panels::playlists;
    using Clock = std::chrono::steady_clock;
    constexpr int kPlaylists = 50;
    constexpr int kEntries = 100'000;
    const char* words[] = {"river", "morning", "blue",  "echo",   "stone",  "glass", "night",
                           "ember", "harbour", "quiet", "signal", "winter", "orbit"};
    constexpr std::size_t kWords = sizeof words / sizeof *words;
    std::vector<pl::LoadedPlaylist> playlists(kPlaylists);
    std::unordered_set<std::int64_t> expanded;
    for (int p = 0; p < kPlaylists; ++p) {
        auto entries = std::make_shared<std::vector<zyv::library::PlaylistEntry>>();
        for (int i = 0; i < kEntries / kPlaylists; ++i) {
            // Numbers entries across all the playlists: p = 2 and i = 5 give 2 * 2000 + 5 = 4005,
            // so entry ids run from 1 to 100,000 without repeats.
            const int n = p * (kEntries / kPlaylists) + i;
            zyv::library::PlaylistEntry e;
            e.entry_id = n + 1;
            // Wraps at 40,000, so entries 0, 40,000 and 80,000 all name track 1 and tracks recur
            // across playlists.
            e.track_id = n % 40'000 + 1;
            // The two words step at different rates: n = 100 takes words[9] and words[14 % 13],
            // giving "quiet morning 100".
            e.title = std::string(words[n % kWords]) + " " + words[(n / 7) % kWords] + " " +
                      std::to_string(n);
            e.artist = "Artist " + std::to_string(n % 900);
            e.album = std::string("Album ") + words[(n / 13) % kWords];
            e.album_artist = e.artist;
            e.genre = n % 3 ? "Rock" : "Jazz";
            e.codec = "FLAC";
            e.path = "/music/" + e.artist + "/" + e.album + "/" + std::to_string(n) + ".flac";
            e.source = "local";
            e.year = std::uint16_t(1960 + n % 60);
            entries->push_back(std::move(e));
        }
        playlists[p].summary.id = p + 1;
        playlists[p].summary.name = "Playlist " + std::to_string(p);
        // The count and the folded texts are taken before the move below, which leaves the local
        // pointer empty.
        playlists[p].count = std::int64_t(entries->size());
        playlists[p].folded = pl::fold_entries(*entries);
        playlists[p].entries = std::move(entries);
        if (p % 5 == 0) expanded.insert(p + 1);
    }
    const std::string typed = "harbour 4";
    std::vector<double> ms;
    std::size_t lines = 0;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t k = 1; k <= typed.size(); ++k) {
            pl::SearchInputs search;
            // Splitting the query into terms stays outside the timed span.
            search.terms = zyv::library::tokenize_query(typed.substr(0, k));
            const auto t0 = Clock::now();
            auto built = pl::build_lines(playlists, search, expanded, {}, zyv::core::Headers::off);
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            lines = built.lines.size();
        }
    }
    std::sort(ms.begin(), ms.end());
    // 27 samples, so index 13 is the exact middle.
    const double median = ms[ms.size() / 2];
    std::printf(
        "list_panels/playlists-search: %.2f ms ratio %.4f vs target-16 (%d playlists, "
        "%d entries, %zu lines for the whole word)\n",
        median, median / 16.0, kPlaylists, kEntries, lines);
    return 0;
}
