#pragma once
// Which plugin-source tracks the library holds, and why: picks (collection
// ''), kept collections and saved items, with each item's go-to target. A
// plugin track's row lives while any of these holds it. Every change runs in
// one transaction and ends by re-attaching playlist entries, listens and
// bookmarks.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"
#include "library/store/track_queries.h"

namespace zyv::library {

/// A plugin-source track as callers hand it in.
struct SourceTrack {
    std::string key;  // the plugin's track key, stored as tracks.path
    std::string title, artist, album_artist, album, genre;
    std::string codec;
    std::string go_to;  // navigation target; empty: none
    std::uint32_t duration_ms = 0;
    std::uint16_t year = 0;
    std::uint16_t disc_no = 0, track_no = 0;
    std::uint16_t bitrate = 0;  // kbit/s
    bool live = false;          // a stream without a fixed length
    friend bool operator==(const SourceTrack&, const SourceTrack&) = default;
};

/// (path, go-to target).
using GoToTarget = std::pair<std::string, std::string>;

/// Fails with a misuse error (code 21) for "local", "radio", "unknown" and
/// "subsonic:" sources, which do not keep their rows by membership.
base::Result<> require_membership_source(std::string_view source);

base::Result<std::vector<TrackLocation>> remember_picks(sqlite::Connection& conn,
                                                        std::string_view source,
                                                        std::span<const SourceTrack> items);
/// Saving again keeps the first saved time.
base::Result<std::vector<TrackLocation>> save_source_tracks(sqlite::Connection& conn,
                                                            std::string_view source,
                                                            std::span<const SourceTrack> items);
/// Returns the track rows removed (items still picked or kept stay).
base::Result<std::uint64_t> unsave_source_tracks(sqlite::Connection& conn, std::string_view source,
                                                 std::span<const std::string> paths);
/// Replaces the collection's items with `items` (the whole collection, in order).
base::Result<std::uint64_t> keep_collection(sqlite::Connection& conn, std::string_view source,
                                            std::string_view collection,
                                            std::span<const SourceTrack> items);
base::Result<std::uint64_t> drop_collection(sqlite::Connection& conn, std::string_view source,
                                            std::string_view collection);
/// Every row of the source in every membership table and `tracks`.
base::Result<std::uint64_t> forget_source(sqlite::Connection& conn, std::string_view source);
/// Removes pick-only items of every source stored before `cutoff` that have
/// no listen since, no bookmark, no favourite entry and are not in `keep`.
base::Result<std::uint64_t> expire_picks(sqlite::Connection& conn, std::int64_t cutoff,
                                         const std::unordered_set<TrackId>& keep);
/// Stores the targets of items that have a track row; empty targets are
/// skipped. Returns the rows inserted or changed.
base::Result<std::uint64_t> set_go_to_targets(sqlite::Connection& conn, std::string_view source,
                                              std::span<const GoToTarget> targets);

/// The pick-only test on a `source_members` row aliased `p`.
extern const char* const kPickOnlySql;

}  // namespace zyv::library
