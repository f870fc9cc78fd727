#include "library/playlists/favourites.h"

#include "library/store/query_helpers.h"

namespace zyv::library {

base::Result<> dedupe_favourites(sqlite::Connection& conn, std::int64_t now) {
    auto find = conn.prepare("SELECT id FROM playlists WHERE favourite = 1 ORDER BY id LIMIT 1");
    if (!find) return base::fail(find.error());
    auto row = find->step();
    if (!row) return base::fail(row.error());
    if (!*row) return {};
    auto id = find->integer(0);
    if (!id) return base::fail(id.error());
    auto del = conn.prepare(
        "DELETE FROM playlist_tracks WHERE playlist_id = ?1 AND id NOT IN "
        "(SELECT MIN(id) FROM playlist_tracks WHERE playlist_id = ?1 GROUP BY track_id)");
    if (!del) return base::fail(del.error());
    ZYV_TRY(del->bind(1, *id));
    ZYV_TRY(del->run());
    if (conn.changes() == 0) return {};
    auto touch = conn.prepare("UPDATE playlists SET updated = ?2 WHERE id = ?1");
    if (!touch) return base::fail(touch.error());
    ZYV_TRY(touch->bind_all(*id, now));
    return touch->run();
}

}  // namespace zyv::library
