#pragma once
// What the metadata panel knows about one track: its library row with the
// totals a projection scan gives (tracks on the disc, rank, other copies),
// its listens and bookmarks (TrackFacts); and what the file on disk tells
// (FileFacts). The scan compares columns, pool ids and folded texts, never
// building a row record per row. Pure, any thread, except where noted.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "library/listens/listen_stats.h"
#include "library/projection/projection.h"

namespace zyv::panels::metadata {

struct TrackCopy {
    std::string codec;
    std::uint16_t bitrate = 0;
    friend bool operator==(const TrackCopy&, const TrackCopy&) = default;
};

struct TrackFacts {
    zyv::library::TrackId id = 0;
    std::string title, artist, album_artist, album;
    std::string title_sort, artist_sort, album_artist_sort, album_sort;
    std::string genre, codec;
    std::int16_t year = 0, disc = 0, track = 0;
    std::uint32_t duration_ms = 0, sample_rate = 0;
    std::int16_t bitrate = 0;
    std::uint8_t bit_depth = 0, rating = 0;
    std::int64_t added = 0;
    std::uint32_t plays = 0;
    std::optional<float> bpm;
    bool bpm_measured = false;
    std::optional<float> gain_track, gain_album;
    std::uint16_t track_total = 0;
    std::optional<std::uint32_t> rank;
    std::vector<TrackCopy> copies;
    std::vector<std::string> bookmarks;
    struct Listens {
        std::optional<std::int64_t> first, last;
        std::int64_t recent = 0;
    };
    std::optional<Listens> listens;
};

/// The row's facts with the scan's totals; listens and bookmarks are left
/// for the caller. `row` must lie in the projection.
TrackFacts scan_track_facts(const zyv::library::Projection& p, zyv::library::RowIndex row);

/// The first live row holding `id`; none when no row does.
std::optional<zyv::library::RowIndex> live_row_of(const zyv::library::Projection& p,
                                                  zyv::library::TrackId id);

/// A bookmark's label: its name, else its position as M:SS.
std::string bookmark_label(const std::string& name, std::int64_t position_ms);

/// The listens record of a summary: first and last absent when never played.
TrackFacts::Listens listens_of(const zyv::library::TrackListenStats& stats);

enum class CoverKind : std::uint8_t { none, embedded, folder };
enum class LyricsKind : std::uint8_t { none, plain, synced };

struct FileFacts {
    std::uint64_t size = 0;
    CoverKind cover = CoverKind::none;
    std::string cover_file;  // the folder image's name
    std::uint32_t cover_width = 0, cover_height = 0;
    LyricsKind lyrics = LyricsKind::none;
    std::vector<std::pair<std::string, std::string>> similar;  // (artist, title)
};

/// Reads the file's size, cover and lyrics, and with a model id and a track
/// id of 1 or more up to three acoustically similar songs from a connection
/// of its own to `library_db`. Never fails: a part it cannot read stays
/// empty. Blocking; call it off the UI thread.
FileFacts file_facts(const std::filesystem::path& path, zyv::library::TrackId id,
                     const std::optional<std::string>& model,
                     const std::filesystem::path& library_db);

}  // namespace zyv::panels::metadata
