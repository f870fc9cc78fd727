/*
 * Runs the relink steps on one connection without opening a transaction, so undoing earlier steps
 * after a later failure is up to the caller.
 */
#include "library/scanner/reattach.h"

#include "library/bookmarks/bookmark_keys.h"
#include "library/listens/relink.h"
#include "library/playlists/playlist_entries.h"
#include "library/store/query_helpers.h"

namespace zyv::library {

base::Result<> reattach_track_references(sqlite::Connection& conn) {
    ZYV_TRY(relink_playlist_tracks(conn));
    ZYV_TRY(relink_listens(conn));
    ZYV_TRY(relink_bookmarks(conn));
    return {};
}

}  // namespace zyv::library
