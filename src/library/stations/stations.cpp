/*
 * Keeps radio stations as rows of the `tracks` table under the source 'radio', with the stream URL
 * as path. Entries start in station_from_url(), become track rows in station_track() and are
 * written by save_stations(); fill_station_facts() later completes fields that are still empty.
 * The queries here name the source, so tracks of other sources are left alone even when a path is
 * the same.
 */
#include "library/stations/stations.h"

#include "library/listens/relink.h"
#include "library/projection/playable_label.h"
#include "library/sqlite/error.h"
#include "library/stations/stream_url.h"
#include "library/store/query_helpers.h"
#include "library/store/source_tracks.h"
#include "library/text_trim.h"

namespace zyv::library {

using detail::each_row;

// The URL serves both as the row's key and as the address to play. A name that is blank after
// trimming is replaced by a label made from the URL.
TrackUpsert station_track(const StationEntry& entry) {
    TrackUpsert t;
    t.path = entry.url;
    t.remote_url = entry.url;
    t.title = std::string(trim_unicode(entry.name));
    if (t.title.empty()) t.title = stream_label(entry.url);
    t.genre = entry.genre;
    t.remote_live = true;
    return t;
}

base::Result<> save_stations(sqlite::Connection& conn, std::span<const StationEntry> stations) {
    std::vector<TrackUpsert> rows;
    rows.reserve(stations.size());
    // The rows are built before the transaction begins, which keeps the time it stays open short.
    for (const StationEntry& s : stations) rows.push_back(station_track(s));
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    ZYV_TRY(upsert_source_tracks(conn, "radio", rows));
    ZYV_TRY(relink_listens(conn));
    return tx->commit();
}

// Only gaps are filled: for a row with genre 'Jazz' and bitrate 0, facts of 'Rock' and 128 leave
// the genre, set the bitrate to 128 and return true. The WHERE clause repeats the CASE conditions
// because SQLite counts a matched row as changed even when its values stay the same; without it
// the result would be true for every known station.
base::Result<bool> fill_station_facts(sqlite::Connection& conn, std::string_view url,
                                      const StationFacts& facts) {
    auto st = conn.prepare(
        "UPDATE tracks SET genre = CASE WHEN genre = '' THEN ?2 ELSE genre END, "
        "codec = CASE WHEN codec = '' THEN ?3 ELSE codec END, "
        "bitrate = CASE WHEN bitrate = 0 THEN ?4 ELSE bitrate END "
        "WHERE source = 'radio' AND path = ?1 AND ((genre = '' AND ?2 <> '') OR "
        "(codec = '' AND ?3 <> '') OR (bitrate = 0 AND ?4 <> 0))");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind_all(url, facts.genre, facts.codec, facts.bitrate));
    ZYV_TRY(st->run());
    return conn.changes() > 0;
}

base::Result<std::vector<std::tuple<std::string, std::string, std::string>>> source_track_titles(
    sqlite::Connection& conn) {
    auto st = conn.prepare(
        "SELECT path, title, genre FROM tracks WHERE source = 'radio' ORDER BY title, path");
    if (!st) return base::fail(st.error());
    std::vector<std::tuple<std::string, std::string, std::string>> out;
    ZYV_TRY(each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
        // The views end with the next step, so each text is copied into the list.
        out.emplace_back(std::string(s.text(0)), std::string(s.text(1)), std::string(s.text(2)));
        return {};
    }));
    return out;
}

base::Result<std::vector<StationRow>> station_rows(sqlite::Connection& conn) {
    auto st = conn.prepare(
        "SELECT path, title, genre, codec, bitrate, id FROM tracks WHERE source = 'radio' "
        "ORDER BY title, path");
    if (!st) return base::fail(st.error());
    std::vector<StationRow> out;
    ZYV_TRY(each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
        auto bitrate = s.integer(4);
        if (!bitrate) return base::fail(bitrate.error());
        // 4294967295 is the largest 32-bit value; without the check the cast below would turn
        // 4294967296 into 0. One bad row fails the whole read.
        if (*bitrate < 0 || *bitrate > 4294967295LL) {
            return base::fail(sqlite::make_error(sqlite::ErrorKind::OutOfRange,
                                                 "station bitrate out of range: " + std::to_string(*bitrate)));
        }
        auto id = s.integer(5);
        if (!id) return base::fail(id.error());
        out.push_back({std::string(s.text(0)), std::string(s.text(1)), std::string(s.text(2)),
                       std::string(s.text(3)), static_cast<std::uint32_t>(*bitrate), *id});
        return {};
    }));
    return out;
}

base::Result<> remove_station(sqlite::Connection& conn, std::string_view url) {
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    auto st = conn.prepare("DELETE FROM tracks WHERE source = 'radio' AND path = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind_all(url));
    ZYV_TRY(st->run());
    return tx->commit();
}

// The genre stays empty, since neither a URL nor a list line supplies one here;
// fill_station_facts() can add it once the row is saved.
std::optional<StationEntry> station_from_url(std::string_view url, std::string_view name) {
    if (classify_stream_url(url) != StreamUrlKind::Direct) return std::nullopt;
    return StationEntry{std::string(url), std::string(trim_unicode(name)), {}};
}

}  // namespace zyv::library
