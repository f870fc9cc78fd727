#pragma once
// Internet radio stations: rows of the source 'radio', keyed by stream URL.

#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"
#include "library/track_upsert.h"

namespace zyv::library {

struct StationEntry {
    std::string url, name, genre;
    friend bool operator==(const StationEntry&, const StationEntry&) = default;
};

struct StationFacts {
    std::string genre, codec;
    std::uint32_t bitrate = 0;  // kbit/s
};

struct StationRow {
    std::string path, title, genre, codec;
    std::uint32_t bitrate = 0;
    std::int64_t id = 0;  // the track's row id
};

/// Upserts every station and relinks listens, in one transaction; never
/// removes a station missing from the list.
base::Result<> save_stations(sqlite::Connection& conn, std::span<const StationEntry> stations);
TrackUpsert station_track(const StationEntry& entry);
/// Fills an empty genre or codec or a zero bitrate; true when the row changed.
base::Result<bool> fill_station_facts(sqlite::Connection& conn, std::string_view url,
                                      const StationFacts& facts);
base::Result<std::vector<std::tuple<std::string, std::string, std::string>>> source_track_titles(
    sqlite::Connection& conn);
base::Result<std::vector<StationRow>> station_rows(sqlite::Connection& conn);
/// Deletes the radio track whose path is exactly `url`, in one transaction;
/// nothing else, and no error when there is none.
base::Result<> remove_station(sqlite::Connection& conn, std::string_view url);
/// An entry for a direct HTTP(S) stream only; the URL is kept as given.
std::optional<StationEntry> station_from_url(std::string_view url, std::string_view name);

/// Stations of an M3U, PLS or XSPF text, in file order; never fails.
std::vector<StationEntry> parse_station_list(std::string_view text);
/// N of a PLS key "<prefix>N" (prefix case-blind); none when it is not one.
std::optional<std::uint32_t> pls_key_number(std::string_view key, std::string_view prefix);

}  // namespace zyv::library
