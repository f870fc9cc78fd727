/*
 * Flattens the loaded playlists into rows that refer back to them by index, and turns a row back
 * into a place to drop. build_lines tests entries through passes while a search narrows the list,
 * then cuts the survivors into album runs when headers are on. drop_target reads the same rows, so
 * it must be given the playlists they were built from. Nothing here keeps state between calls.
 */
#include "panels/playlists/playlist_lines.h"

#include <algorithm>

#include "base/hash.h"
#include "library/projection/search.h"

namespace zyv::panels::playlists {

namespace {

// Eight bytes whatever the value, lowest first, so two joined ids cannot run into each other: 258
// gives 02 01 and six zeros. The cast to unsigned makes the shifts plain bit moves for negative
// ids too.
std::string le_bytes(std::int64_t v) {
    std::string out(8, '\0');
    auto u = static_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) out[i] = static_cast<char>((u >> (8 * i)) & 0xff);
    return out;
}

zyv::library::EntryFields fields_of(const zyv::library::PlaylistEntry& e) {
    return {.title = e.title,
            .artist = e.artist,
            .album_artist = e.album_artist,
            .album = e.album,
            .genre = e.genre,
            .codec = e.codec,
            .source = e.source,
            .path = e.path,
            .year = e.year,
            .track_id = e.track_id};
}

// Folded texts spare folding the entry again; null picks the overload that works without them. The
// terms and the filter must both accept the entry.
bool passes(const zyv::library::PlaylistEntry& e, const zyv::library::FoldedEntry* folded,
            const SearchInputs& search) {
    const auto fields = fields_of(e);
    const bool terms = folded ? zyv::library::entry_matches_query(search.terms, fields, *folded)
                              : zyv::library::entry_matches_query(search.terms, fields);
    return terms && zyv::library::entry_matches_filter(search.filter, fields, search.fold_case);
}

// Filled by position: the first texts are album, album artist, artist, and swapping two of them
// would still compile.
panel_api::GroupTrackFacts run_facts(const zyv::library::PlaylistEntry& e) {
    return {e.album,       e.album_artist, e.artist,
            e.genre,       e.codec,        e.track_id,
            e.sample_rate, e.duration_ms,  static_cast<std::int16_t>(e.year),
            e.bitrate,     e.bit_depth};
}

}  // namespace

std::shared_ptr<const std::vector<zyv::library::FoldedEntry>> fold_entries(
    const std::vector<zyv::library::PlaylistEntry>& entries) {
    auto out = std::make_shared<std::vector<zyv::library::FoldedEntry>>();
    out->reserve(entries.size());
    for (const auto& e : entries) out->push_back(zyv::library::fold_entry(fields_of(e)));
    return out;
}

std::int64_t smart_entry_key(std::int64_t playlist, TrackId track) {
    // The shift clears the top bit and the or sets the lowest, so the value lies between 1 and the
    // largest int64 and can be negated without overflow. A hash of 8 becomes 4, then 5, and the
    // key is -5; hashes 9 to 11 end at -5 as well.
    const std::uint64_t h = base::fnv1a64(le_bytes(playlist) + le_bytes(track));
    return -static_cast<std::int64_t>((h >> 1) | 1);
}

BuiltLines build_lines(const std::vector<LoadedPlaylist>& playlists, const SearchInputs& search,
                       const std::unordered_set<std::int64_t>& expanded,
                       const std::unordered_set<std::int64_t>& reversed, core::Headers headers) {
    BuiltLines out;
    const bool narrowed = search.narrowed();
    std::vector<std::uint32_t> matched;
    for (std::uint32_t p = 0; p < playlists.size(); ++p) {
        const LoadedPlaylist& pl = playlists[p];
        const bool open = narrowed || expanded.contains(pl.summary.id);
        const bool rev = reversed.contains(pl.summary.id);
        matched.clear();
        if (open && pl.entries) {
            const auto& entries = *pl.entries;
            // Folded texts pair with entries by index, so a list of another length is ignored as a
            // whole; indexing it could read past its end.
            const auto* folded =
                pl.folded && pl.folded->size() == entries.size() ? pl.folded->data() : nullptr;
            for (std::uint32_t i = 0; i < entries.size(); ++i)
                if (!narrowed || passes(entries[i], folded ? folded + i : nullptr, search))
                    matched.push_back(i);
            // Only the order of the indices turns; each still names the entry's place in the
            // playlist's own order. Runs are cut after this, from the turned list.
            if (rev) std::reverse(matched.begin(), matched.end());
        }
        if (narrowed && matched.empty()) continue;
        out.lines.push_back({LineKind::heading, p, 0, 0, open, rev});
        if (!open) continue;
        const auto& entries = *pl.entries;
        for (std::uint32_t i : matched)
            if (!entries[i].source.empty()) out.sources.insert(entries[i].source);
        if (headers == core::Headers::off) {
            for (std::uint32_t i : matched) out.lines.push_back({LineKind::track, p, i, 0});
            continue;
        }
        // Each pass takes one run, and k jumps to its end. Albums A, A, B, A under one album
        // artist give three runs, as only neighbours are joined.
        for (std::size_t k = 0; k < matched.size();) {
            const auto& first = entries[matched[k]];
            std::size_t end = k + 1;
            while (end < matched.size() && entries[matched[end]].album == first.album &&
                   entries[matched[end]].album_artist == first.album_artist)
                ++end;
            std::vector<panel_api::GroupTrackFacts> facts;
            facts.reserve(end - k);
            for (std::size_t j = k; j < end; ++j) facts.push_back(run_facts(entries[matched[j]]));
            // Taken before the push, so it is the index the new summary gets; the run's heading,
            // detail and track lines all carry it.
            const auto run = static_cast<std::uint32_t>(out.runs.size());
            out.runs.push_back(panel_api::group_summary(facts));
            out.lines.push_back({LineKind::run_heading, p, 0, run});
            if (headers == core::Headers::expanded)
                out.lines.push_back({LineKind::run_detail, p, 0, run});
            for (std::size_t j = k; j < end; ++j)
                out.lines.push_back({LineKind::track, p, matched[j], run});
            k = end;
        }
    }
    return out;
}

std::optional<DropTarget> drop_target(const std::vector<LoadedPlaylist>& playlists,
                                      const std::vector<PlaylistLine>& lines, std::size_t row,
                                      const std::vector<std::int64_t>& passed) {
    // A row past the end gives no target, and neither does a run line, which stands for no single
    // entry.
    if (row >= lines.size()) return std::nullopt;
    const PlaylistLine& line = lines[row];
    const auto id_of = [&](const PlaylistLine& l) { return playlists[l.playlist].summary.id; };
    const auto key_of = [&](const PlaylistLine& l) {
        return (*playlists[l.playlist].entries)[l.entry].entry_id;
    };
    switch (line.kind) {
        case LineKind::run_heading:
        case LineKind::run_detail: return std::nullopt;
        case LineKind::heading: return DropTarget{id_of(line), std::nullopt};
        case LineKind::track: break;
    }
    // Only heading lines are built with the reversed flag, so a track line has to look it up
    // there.
    std::size_t h = row;
    while (lines[h].kind != LineKind::heading) --h;  // every track line has its heading above
    if (!lines[h].reversed) return DropTarget{id_of(line), key_of(line)};
    // Stored a, b, c shows as c, b, a. A drop on b finds c above it and goes before c, giving a,
    // b, X, c, which shows X between c and b. A drop on c meets the heading and goes to the end,
    // which shows first.
    for (std::size_t i = row; i-- > 0;) {
        const PlaylistLine& up = lines[i];
        if (up.kind == LineKind::heading) return DropTarget{id_of(up), std::nullopt};
        if (up.kind != LineKind::track) continue;
        const std::int64_t key = key_of(up);
        // A moving line cannot be its own anchor: with c on the move, a drop on b passes over it
        // and reaches the heading.
        if (std::find(passed.begin(), passed.end(), key) != passed.end()) continue;
        return DropTarget{id_of(up), key};
    }
    return DropTarget{id_of(line), std::nullopt};
}

}  // namespace zyv::panels::playlists
