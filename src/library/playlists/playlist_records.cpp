/*
 * Keeps the rows of the playlists table and turns smart definitions into JSON text and back. A
 * smart playlist is a row with kind 1 and a definition; create_smart_playlist and
 * set_playlist_definition write both together through smart_def_to_json, and playlist_definition
 * reads the text through smart_def_from_json. The writer and the reader must agree on the keys
 * query, filter, sort and limit, all of which the reader requires. Creating and changing take the
 * time as now instead of reading a clock.
 */
#include "library/playlists/playlist_records.h"

#include "core/json/json.h"
#include "core/json/json_in.h"
#include "library/projection/filter_set_json.h"
#include "library/projection/view_rows.h"
#include "library/store/query_helpers.h"

namespace zyv::library {

std::string smart_def_to_json(const SmartDef& def) {
    try {
        core::Json j = core::Json::object();
        j["query"] = def.query;
        j["filter"] = filter_set_to_json(def.filter);
        // null: the catalogue's own order; else [column name, descending].
        if (def.sort_direction == no_sort_direction)
            j["sort"] = nullptr;
        else
            j["sort"] = core::Json::array(
                {std::string(sort_column_name(def.sort)), def.sort_direction == 1});
        // An unset limit is written as null, so the key is present either way, as the reader
        // demands.
        j["limit"] = def.limit ? core::Json(*def.limit) : core::Json(nullptr);
        return j.dump();
    } catch (const std::exception&) {
        return {};  // a text that is not UTF-8
    }
}

base::Result<SmartDef> smart_def_from_json(std::string_view text) {
    // The last argument turns exceptions off: bad text comes back as a discarded value, tested on
    // the next line.
    core::Json j = core::Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return base::fail("smart playlist definition is not JSON");
    if (!j.is_object()) return base::fail("smart playlist definition is not an object");
    // Null has a meaning for sort and limit, so a missing key must be told apart from a null one
    // before any lookup.
    for (const char* key : {"query", "filter", "sort", "limit"}) {
        if (!j.contains(key))
            return base::fail(std::string("smart playlist definition lacks ") + key);
    }
    SmartDef def;
    if (!j["query"].is_string()) return base::fail("smart playlist query is not text");
    def.query = j["query"].get<std::string>();
    auto filter = read_filter_set(core::JsonIn(j["filter"]));
    if (!filter) return base::fail(filter.error());
    def.filter = std::move(*filter);
    const core::Json& sort = j["sort"];
    if (sort.is_null()) {
        def.sort_direction = no_sort_direction;
    } else if (sort.is_array()) {
        if (sort.size() != 2 || !sort[0].is_string() || !sort[1].is_boolean())
            return base::fail("smart playlist sort is not a column and a direction");
        auto column = sort_column_by_name(sort[0].get<std::string>());
        if (!column) return base::fail("smart playlist sort names no column");
        def.sort = *column;
        // The pair form knows two directions: true becomes 1, descending, and false becomes 0,
        // ascending.
        def.sort_direction = sort[1].get<bool>() ? 1 : 0;
    } else if (sort.is_string()) {
        // Definitions written before the pair form: a bare column name, with
        // "sort_direction" beside it when not ascending.
        auto column = sort_column_by_name(sort.get<std::string>());
        if (!column) return base::fail("smart playlist sort names no column");
        def.sort = *column;
        if (j.contains("sort_direction")) {
            const core::Json& direction = j["sort_direction"];
            // The unsigned test refuses negative numbers and fractions before the value is read,
            // so the cast to eight bits only sees 0, 1 or 2.
            if (!direction.is_number_unsigned() || direction.get<std::uint64_t>() > 2)
                return base::fail("smart playlist sort direction is not 0, 1 or 2");
            def.sort_direction = static_cast<std::uint8_t>(direction.get<std::uint64_t>());
        }
    } else {
        return base::fail("smart playlist sort is not a column and a direction");
    }
    const core::Json& limit = j["limit"];
    if (!limit.is_null()) {
        // 4294967295 is the largest limit that passes; 4294967296, -1 and 1.5 are refused rather
        // than cut to 32 bits.
        if (!limit.is_number_unsigned() || limit.get<std::uint64_t>() > UINT32_MAX) {
            return base::fail("smart playlist limit is not a count");
        }
        def.limit = static_cast<std::uint32_t>(limit.get<std::uint64_t>());
    }
    return def;
}

base::Result<std::int64_t> create_playlist(sqlite::Connection& conn, std::string_view name,
                                           std::int64_t now) {
    // ?2 is used twice, so a new playlist has equal created and updated times.
    auto st = conn.prepare("INSERT INTO playlists (name, created, updated) VALUES (?1, ?2, ?2)");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind_all(name, now));
    ZYV_TRY(st->run());
    return conn.last_insert_rowid();
}

base::Result<std::int64_t> create_smart_playlist(sqlite::Connection& conn, std::string_view name,
                                                 const SmartDef& def, std::int64_t now) {
    auto st = conn.prepare(
        "INSERT INTO playlists (name, created, updated, kind, definition) VALUES (?1, ?2, ?2, ?3, "
        "?4)");
    if (!st) return base::fail(st.error());
    // The 1 is the kind that read_playlist_summaries reports as smart.
    ZYV_TRY(st->bind_all(name, now, 1, smart_def_to_json(def)));
    ZYV_TRY(st->run());
    return conn.last_insert_rowid();
}

// An id without a row updates nothing, which SQLite does not count as an error.
base::Result<> rename_playlist(sqlite::Connection& conn, std::int64_t id, std::string_view name,
                               std::int64_t now) {
    auto st = conn.prepare("UPDATE playlists SET name = ?2, updated = ?3 WHERE id = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind_all(id, name, now));
    return st->run();
}

base::Result<> delete_playlist(sqlite::Connection& conn, std::int64_t id) {
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    // Entries go before their playlist, inside one transaction, so no entry is left pointing at a
    // playlist that is gone.
    for (const char* sql : {"DELETE FROM playlist_tracks WHERE playlist_id = ?1",
                            "DELETE FROM playlists WHERE id = ?1"}) {
        auto st = conn.prepare(sql);
        if (!st) return base::fail(st.error());
        ZYV_TRY(st->bind(1, id));
        ZYV_TRY(st->run());
    }
    return tx->commit();
}

base::Result<std::vector<PlaylistSummary>> list_playlists(sqlite::Connection& conn) {
    // The count takes in each stored entry, also one whose track row is gone. Favourites come
    // first, then the latest updated, with the higher id winning a tie.
    auto st = conn.cached(
        "SELECT p.id, p.name, (SELECT COUNT(*) FROM playlist_tracks m WHERE m.playlist_id = p.id), "
        "p.favourite, p.kind FROM playlists p ORDER BY p.favourite DESC, p.updated DESC, p.id "
        "DESC");
    if (!st) return base::fail(st.error());
    return read_playlist_summaries(**st);
}

base::Result<std::optional<SmartDef>> playlist_definition(sqlite::Connection& conn,
                                                          std::int64_t id) {
    auto st = conn.prepare("SELECT definition FROM playlists WHERE id = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, id));
    auto row = st->step();
    if (!row) return base::fail(row.error());
    // A missing playlist and a null definition give the same answer.
    if (!*row || st->is_null(0)) return std::optional<SmartDef>{};
    auto def = smart_def_from_json(st->text(0));
    // Text that smart_def_from_json refuses is reported as none too, its message dropped; only a
    // failing statement gives the caller an error.
    if (!def) return std::optional<SmartDef>{};
    return std::optional<SmartDef>(std::move(*def));
}

base::Result<> set_playlist_definition(sqlite::Connection& conn, std::int64_t id,
                                       const SmartDef& def, std::int64_t now) {
    // Setting kind along with the definition turns a plain playlist into a smart one; entries it
    // already has stay in playlist_tracks.
    auto st =
        conn.prepare("UPDATE playlists SET definition = ?2, kind = ?3, updated = ?4 WHERE id = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind_all(id, smart_def_to_json(def), 1, now));
    return st->run();
}

}  // namespace zyv::library
