/*
 * Turns listed stations into the texts of a row and into selections, keys and library ids, without
 * touching a panel or a player. The stream URL identifies a station throughout: the selection,
 * anchor and cursor hold URLs, not row numbers, so they still fit after the list is read again in
 * another order. A selection becomes URLs in list order first, and those URLs then become ids.
 * select_station is the one function that changes state, and it does so in the SelectionState it
 * is given.
 */
#include "panels/stations/station_rows.h"

#include <algorithm>

#include "i18n/messages.h"
#include "i18n/time_texts.h"

namespace zyv::panels::stations {

namespace {

// An empty text counts as blank too. The unsigned char keeps the bytes of non-ASCII letters
// positive, so they never compare as less than a tab or a space.
bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

std::optional<std::size_t> row_of(const std::vector<Station>& stations, const std::string& url) {
    for (std::size_t i = 0; i < stations.size(); ++i)
        if (stations[i].path == url) return i;
    return std::nullopt;
}

}  // namespace

// Walking the list and not the set gives the order on screen instead of alphabetical order, and
// leaves out selected URLs that are no longer listed.
std::vector<std::string> selected_station_keys(const std::vector<Station>& stations,
                                               const std::set<std::string>& selection) {
    std::vector<std::string> out;
    if (selection.empty()) return out;
    for (const auto& s : stations)
        if (selection.count(s.path)) out.push_back(s.path);
    return out;
}

std::vector<services::TrackId> station_track_ids(
    const std::vector<std::string>& keys,
    const std::unordered_map<std::string, services::TrackId>& ids) {
    std::vector<services::TrackId> out;
    for (const auto& k : keys)
        if (auto it = ids.find(k); it != ids.end()) out.push_back(it->second);
    return out;
}

std::vector<std::string> detail_parts(const std::array<std::optional<std::string>, 3>& parts) {
    std::vector<std::string> out;
    for (const auto& p : parts)
        if (p && !p->empty()) out.push_back(*p);
    return out;
}

std::string station_name(const Station& s) {
    return blank(s.title) ? s.path : s.title;
}

std::string station_details(const Station& s) {
    std::optional<std::string> rate;
    // A rate of zero or less counts as unknown and leaves its part out, so a genre "Jazz" with the
    // codec "MP3" gives "Jazz, MP3" with no trailing comma.
    if (s.bitrate > 0) rate = i18n::tr("directory-bitrate", {{"kbps", std::int64_t(s.bitrate)}});
    std::string out;
    for (const auto& part : detail_parts({s.genre, s.codec, rate})) {
        if (!out.empty()) out += ", ";
        out += part;
    }
    return out;
}

std::string station_clocks(std::optional<double> song_seconds, double station_seconds) {
    // Negative times are shown as zero.
    const std::string station = i18n::format_clock(std::max(0.0, station_seconds));
    if (!song_seconds) return station;
    return i18n::format_clock(std::max(0.0, *song_seconds)) + " / " + station;
}

std::optional<std::string> song_on_air(
    const std::optional<std::pair<std::string, std::string>>& tags) {
    if (!tags) return std::nullopt;
    if (tags->first.empty()) return tags->second;
    return tags->first + " - " + tags->second;
}

std::string station_song_line(const std::optional<std::pair<std::string, std::string>>& tags,
                              bool dropped) {
    // The badge over the seek strip says the same; "On air" would say the
    // opposite of it while the queue still stands on the station.
    if (dropped) return i18n::tr("transport-live-dropped");
    const auto song = song_on_air(tags);
    return song ? *song : i18n::tr("stations-on-air");
}

services::ItemKey radio_station_identity(const std::string& url) {
    return {url, "radio", 0};
}

void select_station(SelectionState& state, const std::vector<Station>& stations, std::size_t index,
                    bool shift, bool ctrl) {
    if (index >= stations.size()) return;
    const std::string& url = stations[index].path;
    if (shift) {
        // Without an anchor, or with one that is no longer listed, the range is the clicked row
        // alone.
        std::size_t start = index;
        if (state.anchor)
            if (auto a = row_of(stations, *state.anchor)) start = *a;
        std::set<std::string> range;
        for (std::size_t i = std::min(start, index); i <= std::max(start, index); ++i)
            range.insert(stations[i].path);
        if (ctrl)
            state.selection.insert(range.begin(), range.end());
        else
            state.selection = std::move(range);
        // An existing anchor stays put, so ranges pivot on it: with the anchor on row 2, Shift on
        // row 5 selects 2 to 5, and Shift on row 1 then selects 1 to 2.
        if (!state.anchor) state.anchor = url;
    } else {
        if (ctrl) {
            // erase returns 0 when the URL was not selected, and that is the case in which it is
            // added.
            if (!state.selection.erase(url)) state.selection.insert(url);
        } else {
            state.selection = {url};
        }
        state.anchor = url;
    }
    state.cursor = url;
}

}  // namespace zyv::panels::stations
