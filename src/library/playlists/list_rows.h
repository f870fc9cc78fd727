#pragma once
// Turning playlist, entry, export, bookmark and collection rows into records.
// Each reader takes a prepared, bound statement and reads every row.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/result.h"
#include "library/listed_track.h"
#include "library/source_name.h"
#include "library/sqlite/connection.h"
#include "library/store/track_queries.h"

namespace zyv::library {

struct PlaylistSummary {
    std::int64_t id = 0;
    std::string name;
    std::int64_t count = 0;
    bool favourite = false;
    bool smart = false;
};

struct PlaylistEntry : ListedTrack {
    std::int64_t entry_id = 0;
    TrackId track_id = 0;
    std::string path, source;
};

struct ExportLine {
    std::string path, title, artist;
    std::int64_t seconds = 0;
};

struct BookmarkTrack {
    std::string path;
    std::uint16_t sub = 0;
    std::string title, artist, album;
    std::uint32_t duration_ms = 0;
    std::string genre;
    std::uint16_t year = 0, track_no = 0;
    std::uint8_t rating = 0;
    std::string source;
};

base::Result<std::vector<PlaylistSummary>> read_playlist_summaries(sqlite::Statement& st);
/// Strict: a number outside its field fails the whole list.
base::Result<std::vector<PlaylistEntry>> read_playlist_entries(sqlite::Statement& st);
base::Result<std::vector<ExportLine>> read_export_lines(sqlite::Statement& st);
/// The track half (columns 6 to 16) of a bookmark row; numbers are clamped.
base::Result<BookmarkTrack> read_bookmark_track(const sqlite::Statement& st);
base::Result<std::vector<TrackLocation>> read_collection_paths(sqlite::Statement& st, const SourceName& source);
/// Entry ids in statement order without those in `moving`; unreadable rows skipped.
std::vector<std::int64_t> remaining_entry_ids(sqlite::Statement& st, const std::unordered_set<std::int64_t>& moving);

}  // namespace zyv::library
