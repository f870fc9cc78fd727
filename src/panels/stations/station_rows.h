#pragma once
// What a stations row shows and how the list's selection turns into
// stations and library ids: plain functions over the listed stations.

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/stations/stations.h"
#include "services/player/player_types.h"

namespace zyv::panels::stations {

using Station = zyv::library::StationRow;  // `path` is the stream URL

/// The selected URLs of the listed stations, in list order.
std::vector<std::string> selected_station_keys(const std::vector<Station>& stations,
                                               const std::set<std::string>& selection);
/// The ids of the keys found in the table, in key order.
std::vector<services::TrackId> station_track_ids(
    const std::vector<std::string>& keys,
    const std::unordered_map<std::string, services::TrackId>& ids);
/// The non-empty parts of a detail line, in their order.
std::vector<std::string> detail_parts(const std::array<std::optional<std::string>, 3>& parts);

/// The title when it is not blank, else the URL.
std::string station_name(const Station& s);
/// Genre, codec and "kbps" text, the non-empty ones joined by ", ".
std::string station_details(const Station& s);
/// "song / station" when the song's time is known, else the station's.
std::string station_clocks(std::optional<double> song_seconds, double station_seconds);
/// "artist - title", the title alone without an artist; none without tags.
std::optional<std::string> song_on_air(
    const std::optional<std::pair<std::string, std::string>>& tags);

/// What the playing station's row says of its song: that the stream is gone
/// once it dropped, else the song on air, else "On air".
std::string station_song_line(const std::optional<std::pair<std::string, std::string>>& tags,
                              bool dropped);

/// The player's key of a station.
services::ItemKey radio_station_identity(const std::string& url);

struct SelectionState {
    std::set<std::string> selection;
    std::optional<std::string> anchor, cursor;
};
/// A click or arrow on row `index`: Ctrl toggles, Shift extends from the anchor.
void select_station(SelectionState& state, const std::vector<Station>& stations, std::size_t index,
                    bool shift, bool ctrl);

}  // namespace zyv::panels::stations
