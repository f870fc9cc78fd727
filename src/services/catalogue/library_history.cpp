// Playlists, favourites, bookmarks and the listening history, answered on the
// UI thread from the catalogue's own store connection. A failing store call
// gives the empty answer and no event; it is logged so it leaves a trace.

#include "base/log.h"
#include "core/store/live_settings.h"
#include "library/bookmarks/bookmark_keys.h"
#include "library/listens/relink.h"
#include "library/playlists/favourites.h"
#include "library/playlists/playlist_entries.h"
#include "library/scanner/view_operations.h"
#include "library/store/maintenance.h"
#include "services/catalogue/library_internal.h"

namespace zyv::services {
namespace {

/// Unwraps a store answer; a failure is logged and gives none.
template <class T>
std::optional<T> checked(std::string_view what, base::Result<T> r) {
    // `r` is this function's own copy of the result, so the value can be moved out and a long list
    // is not copied again.
    if (r) return std::move(*r);
    base::log_warn(kCatalogTarget, "library: {}: {}", what, r.error().message);
    return std::nullopt;
}
// Plain overload for store calls that yield no value. It answers with a bool, so a caller can put
// the call straight into the condition that guards its event. Calls that do yield a value get an
// optional, which is true on success even when the value inside is empty, zero or false.
bool checked(std::string_view what, base::Result<> r) {
    if (r) return true;
    base::log_warn(kCatalogTarget, "library: {}: {}", what, r.error().message);
    return false;
}

// Turns none into a value-initialised T: an empty list or map, 0 for a count, false for a flag, a
// pair of zeros. After this step a caller can no longer tell a failed read from a true empty or
// zero answer, so methods that must keep the two apart use the optional directly.
template <class T>
T or_empty(std::optional<T> v) {
    return v ? std::move(*v) : T{};
}

/// The track key a bookmark keeps: the path, "#sub" for a sub-track, and
/// "source|" in front for anything not local.
std::string track_key_text(const library::TrackLocation& at) {
    std::string key = at.path;
    // The order of the steps fixes the layout: the sub-track goes behind the path first, then the
    // source goes in front of both. Path "/m/a.flac" with sub 2 and no source gives "/m/a.flac#2";
    // with source "x" it gives "x|/m/a.flac#2". Sub 0 adds no suffix.
    if (at.sub != 0) key += "#" + std::to_string(at.sub);
    // A location without a source and one that says "local" must give the same key, so the missing
    // source is filled in before the comparison.
    const std::string source = at.source ? *at.source : "local";
    if (source != "local") key = source + "|" + key;
    return key;
}

}  // namespace

// ---- listening lists --------------------------------------------------------

std::vector<library::HistoryRow> Library::catalog_top_played(std::int64_t from, std::int64_t to,
                                                             std::int64_t limit) {
    // The store is absent when opening failed, and dereferencing the empty optional would be
    // undefined. Methods here that reach the store therefore test it first or go through one that
    // does. This path returns quietly, without the log line a failing call leaves.
    if (!store_) return {};
    return or_empty(checked("top played", library::top_tracks_between(*store_, from, to, limit)));
}

std::vector<library::HistoryRow> Library::catalog_never_played(std::uint8_t sort, bool descending,
                                                               std::int64_t limit) {
    // The sort order arrives as a bare number and is cast to the enum below, so the range is
    // checked first: 0 to 7 go through, while 8 or more gives an empty list and no query.
    if (!store_ || sort > 7) return {};
    return or_empty(checked(
        "never played", library::never_played(*store_, static_cast<library::NeverPlayedSort>(sort),
                                              descending, limit)));
}

// ---- playlists --------------------------------------------------------------

std::vector<library::PlaylistSummary> Library::catalog_playlists() {
    if (!store_) return {};
    return or_empty(checked("playlists", library::list_playlists(*store_)));
}

std::vector<library::PlaylistEntry> Library::catalog_playlist_entries(std::int64_t playlist) {
    if (!store_) return {};
    return or_empty(checked("playlist entries", library::playlist_entries(*store_, playlist)));
}

std::optional<Library::ViewSpec> Library::catalog_playlist_definition(std::int64_t playlist) {
    if (!store_) return std::nullopt;
    auto def = checked("playlist definition", library::playlist_definition(*store_, playlist));
    // Two optionals are flattened here. The outer one is empty when the read failed, the inner one
    // when the playlist has no definition; callers see none in both cases.
    return def ? std::move(*def) : std::nullopt;
}

std::vector<TrackId> Library::catalog_playlist_track_ids(std::int64_t playlist) {
    if (!store_) return {};
    // A playlist with a definition is evaluated against the projection in memory, so it gives
    // nothing until a projection is installed. One without a definition is read from its stored
    // entries. A failed definition read also comes back as none and so falls through to the stored
    // entries.
    if (auto def = catalog_playlist_definition(playlist)) return catalog_view_track_ids(*def);
    return or_empty(checked("playlist tracks", library::playlist_track_ids(*store_, playlist)));
}

std::pair<bool, std::int64_t> Library::catalog_create_playlist(std::string_view name) {
    if (!store_) return {false, 0};
    auto id = checked("create playlist", library::create_playlist(*store_, name, now_seconds()));
    // The flag in the pair tells success; the 0 beside a false flag is only a filler and must not
    // be used as a playlist id.
    if (!id) return {false, 0};
    emit_library(LibraryEvent::PlaylistsChanged);
    return {true, *id};
}

std::pair<bool, std::int64_t> Library::catalog_create_smart_playlist(std::string_view name,
                                                                     const ViewSpec& spec) {
    if (!store_) return {false, 0};
    auto id = checked("create smart playlist",
                      library::create_smart_playlist(*store_, name, spec, now_seconds()));
    if (!id) return {false, 0};
    // Sent after the store call has succeeded, so an observer that reads the playlists again in
    // response finds the new one.
    emit_library(LibraryEvent::PlaylistsChanged);
    return {true, *id};
}

void Library::catalog_update_smart_playlist(std::int64_t playlist, const ViewSpec& spec) {
    if (!store_) return;
    if (checked("update smart playlist",
                library::set_playlist_definition(*store_, playlist, spec, now_seconds())))
        emit_library(LibraryEvent::PlaylistsChanged);
}

std::pair<bool, std::int64_t> Library::catalog_import_playlist(
    std::string_view name, const std::filesystem::path& base,
    const std::vector<std::string>& entries) {
    if (!store_) return {false, 0};
    std::vector<TrackId> ids;
    // Entries are resolved before anything is written. Those that match no track are dropped
    // without a message, while the order and any repeats of the others are kept: five entries of
    // which two are unknown leave three ids.
    for (const auto& e : entries)
        if (auto id = resolve_entry_text(e, base)) ids.push_back(*id);
    // The playlist is created even when no entry was resolved, so such an import succeeds with an
    // empty playlist.
    auto created =
        checked("import playlist", library::create_playlist(*store_, name, now_seconds()));
    if (!created) return {false, 0};
    if (!ids.empty() && !checked("import playlist",
                                 library::add_to_playlist(*store_, *created, ids, now_seconds())))
        return {false, 0};
    emit_library(LibraryEvent::PlaylistsChanged);
    return {true, *created};
}

void Library::catalog_rename_playlist(std::int64_t playlist, std::string_view name) {
    if (!store_) return;
    if (checked("rename playlist",
                library::rename_playlist(*store_, playlist, name, now_seconds())))
        emit_library(LibraryEvent::PlaylistsChanged);
}

void Library::catalog_delete_playlist(std::int64_t playlist) {
    if (!store_) return;
    if (checked("delete playlist", library::delete_playlist(*store_, playlist)))
        emit_library(LibraryEvent::PlaylistsChanged);
}

void Library::catalog_add_to_playlist(std::int64_t playlist, const std::vector<TrackId>& ids) {
    if (!store_) return;
    // The condition tests whether the call succeeded, not whether it added anything: the optional
    // holds the list of new entry ids and is true even if that list is empty. The insert method
    // below does look at the list.
    if (checked("add to playlist", library::add_to_playlist(*store_, playlist, ids, now_seconds())))
        emit_library(LibraryEvent::PlaylistsChanged);
}

void Library::catalog_insert_into_playlist(std::int64_t playlist, const std::vector<TrackId>& ids,
                                           std::optional<std::int64_t> anchor) {
    if (!store_) return;
    // Inserting takes two steps: the tracks are added first, then the new entries are moved to the
    // anchor. `added` holds the ids of the playlist entries, not of the tracks, and those are what
    // the move works on.
    auto added = checked("insert into playlist",
                         library::add_to_playlist(*store_, playlist, ids, now_seconds()));
    // With nothing added there is nothing to move and nothing for observers to read again.
    if (!added || added->empty()) return;
    // Without an anchor the entries stay where adding put them. The result of the move is not
    // tested, because the tracks are in the playlist by now and the event below is due even if the
    // move failed; a failure is still logged.
    if (anchor)
        checked("insert into playlist",
                library::move_playlist_entries(*store_, playlist, *added, anchor, now_seconds()));
    emit_library(LibraryEvent::PlaylistsChanged);
}

void Library::catalog_move_playlist_entries(std::int64_t playlist,
                                            const std::vector<std::int64_t>& entries,
                                            std::optional<std::int64_t> anchor) {
    if (!store_) return;
    // `entries` are playlist entry ids, the same kind that adding tracks returns, so track ids
    // must not be passed here.
    if (checked("move playlist entries",
                library::move_playlist_entries(*store_, playlist, entries, anchor, now_seconds())))
        emit_library(LibraryEvent::PlaylistsChanged);
}

void Library::catalog_remove_playlist_entries(const std::vector<std::int64_t>& entries) {
    if (!store_) return;
    if (checked("remove playlist entries",
                library::remove_playlist_entries(*store_, entries, now_seconds())))
        emit_library(LibraryEvent::PlaylistsChanged);
}

bool Library::catalog_is_favourite(TrackId id) {
    if (!store_) return false;
    // A failed read answers false, the same as a track that is not a favourite.
    return or_empty(checked("favourite", library::is_favourite(*store_, id)));
}

std::vector<TrackId> Library::catalog_favourite_ids() {
    if (!store_) return {};
    return or_empty(checked("favourites", library::favourite_track_ids(*store_)));
}

std::set<TrackId> Library::catalog_playlist_members() {
    // The store check and the failure handling sit in the called method; an empty answer from it
    // simply becomes an empty set.
    const auto ids = catalog_favourite_ids();
    return std::set<TrackId>(ids.begin(), ids.end());
}

std::vector<std::pair<std::string, std::string>> Library::catalog_artist_titles(
    const std::vector<TrackId>& ids) {
    if (!store_ || ids.empty()) return {};
    return or_empty(checked("artists and titles", library::track_artists_titles(*store_, ids)));
}

void Library::catalog_set_favourite(const std::vector<TrackId>& ids, bool on) {
    if (!store_) return;
    bool any = false;
    // Each track is its own store call, and one failure does not stop the rest. `|=` always
    // evaluates its right side, whereas `any || checked(...)` would skip every track after the
    // first success. With three ids of which the second fails, the other two are set and one event
    // follows; an empty list sends none.
    for (auto id : ids)
        any |= checked("set favourite", library::set_favourite(*store_, id, on, now_seconds()));
    if (any) emit_library(LibraryEvent::PlaylistsChanged);
}

std::vector<RowIndex> Library::catalog_view_rows(const ViewSpec& spec) const {
    // Answered from the projection and the current order alone, so it works without a store
    // connection. The row numbers index the projection held at the time of the call and should be
    // read against that one.
    if (!projection_) return {};
    return library::view_spec_rows(spec, *projection_, order_);
}

std::vector<TrackId> Library::catalog_view_track_ids(const ViewSpec& spec) const {
    // The same evaluation as the row version, but giving track ids. Playlists with a definition
    // get their tracks through here.
    if (!projection_) return {};
    return library::view_spec_entries(spec, *projection_, order_);
}

// ---- bookmarks --------------------------------------------------------------

std::vector<library::BookmarkWithTrack> Library::catalog_bookmarks() {
    if (!store_) return {};
    return or_empty(checked("bookmarks", library::all_bookmarks(*store_)));
}

std::vector<library::Bookmark> Library::catalog_bookmarks_of(const library::TrackLocation& at) {
    if (!store_) return {};
    // Bookmarks are looked up by track id, so the location is resolved first; one that matches no
    // track gives an empty list.
    auto id = lookup_entry_facts(at);
    if (!id) return {};
    return or_empty(checked("bookmarks of a track", library::bookmarks_for_track(*store_, *id)));
}

std::optional<library::Bookmark> Library::catalog_bookmark(std::int64_t id) {
    if (!store_) return std::nullopt;
    auto b = checked("bookmark", library::bookmark(*store_, id));
    // An unknown id and a failed read both end as none, through the same flattening as for
    // playlist definitions.
    return b ? std::move(*b) : std::nullopt;
}

std::int64_t Library::catalog_bookmark_count(const std::vector<TrackId>& ids) {
    if (!store_) return 0;
    return or_empty(checked("bookmark count", library::bookmark_count(*store_, ids)));
}

std::unordered_map<TrackId, std::int64_t> Library::catalog_bookmark_counts() {
    if (!store_) return {};
    return or_empty(checked("bookmark counts", library::bookmark_counts(*store_)));
}

std::pair<bool, std::int64_t> Library::catalog_add_bookmark(const library::TrackLocation& at,
                                                            std::uint32_t position_ms,
                                                            std::string_view name,
                                                            std::optional<std::string> colour) {
    if (!store_) return {false, 0};
    // The bookmark is stored with both the track id and the key text built from the location, so a
    // location that resolves to no track is refused before anything is written.
    auto track = lookup_entry_facts(at);
    if (!track) return {false, 0};
    // `c` only views the text held by `colour`. That parameter lives until the method returns, so
    // the view stays valid during the store call. No colour is passed on as none, not as an empty
    // text.
    std::optional<std::string_view> c;
    if (colour) c = *colour;
    auto id = checked("add bookmark", library::add_bookmark(*store_, *track, track_key_text(at),
                                                            position_ms, name, c));
    if (!id) return {false, 0};
    emit_library(LibraryEvent::BookmarksChanged);
    return {true, *id};
}

void Library::catalog_move_bookmark(std::int64_t id, std::uint32_t position_ms) {
    if (!store_) return;
    if (checked("move bookmark", library::move_bookmark(*store_, id, position_ms)))
        emit_library(LibraryEvent::BookmarksChanged);
}

void Library::catalog_rename_bookmark(std::int64_t id, std::string_view name) {
    if (!store_) return;
    if (checked("rename bookmark", library::rename_bookmark(*store_, id, name)))
        emit_library(LibraryEvent::BookmarksChanged);
}

void Library::catalog_set_bookmark_color(std::int64_t id, std::optional<std::string> colour) {
    if (!store_) return;
    std::optional<std::string_view> c;
    if (colour) c = *colour;
    if (checked("bookmark colour", library::set_bookmark_color(*store_, id, c)))
        emit_library(LibraryEvent::BookmarksChanged);
}

void Library::catalog_delete_bookmark(std::int64_t id) {
    if (!store_) return;
    if (checked("delete bookmark", library::delete_bookmark(*store_, id)))
        emit_library(LibraryEvent::BookmarksChanged);
}

void Library::catalog_delete_bookmarks_of(const std::vector<TrackId>& ids) {
    if (!store_) return;
    auto n = checked("delete bookmarks", library::delete_bookmarks_of_tracks(*store_, ids));
    // The call returns how many bookmarks went. Tracks that had none give 0, and then observers
    // are not told, since nothing changed.
    if (n && *n > 0) emit_library(LibraryEvent::BookmarksChanged);
}

// ---- listens ----------------------------------------------------------------

std::unordered_map<TrackId, std::int64_t> Library::catalog_last_played() {
    if (!store_) return {};
    return or_empty(checked("last played", library::last_played(*store_)));
}

std::optional<std::int64_t> Library::catalog_first_listen() {
    if (!store_) return std::nullopt;
    auto first = checked("first listen", library::first_listen_at(*store_));
    // None means either that there is no listen yet or that the read failed; the two are not kept
    // apart here.
    return first ? *first : std::nullopt;
}

std::int64_t Library::catalog_listens_since(std::int64_t from) {
    // An open end is expressed as the largest 64-bit time, so both counts share one query and one
    // store check.
    return catalog_listens_in(from, std::numeric_limits<std::int64_t>::max());
}

std::int64_t Library::catalog_listens_in(std::int64_t from, std::int64_t to) {
    if (!store_) return 0;
    return or_empty(checked("listens", library::listens_between(*store_, from, to)));
}

std::pair<std::int64_t, std::int64_t> Library::catalog_listen_totals() {
    if (!store_) return {0, 0};
    return or_empty(checked("listen totals", library::listen_totals(*store_)));
}

std::optional<library::TrackListenStats> Library::catalog_track_listens(TrackId id,
                                                                        std::int64_t since) {
    if (!store_) return std::nullopt;
    auto stats = checked("track listens", library::track_listen_stats(*store_, id, since));
    // Here the two layers are kept apart: only a failed read returns none, while a successful read
    // without a record becomes a zeroed summary on the next line.
    if (!stats) return std::nullopt;
    return stats->value_or(library::TrackListenStats{});
}

std::vector<library::TopListRow> Library::catalog_top_names(std::uint8_t kind, std::int64_t from,
                                                            std::int64_t to, std::uint64_t limit) {
    // The list kind is a bare number cast to an enum below; only 0, 1 and 2 are let through, and
    // anything higher gives an empty list.
    if (!store_ || kind > 2) return {};
    return or_empty(
        checked("top names", library::top_list(*store_, static_cast<library::TopListKind>(kind),
                                               from, to, limit, core::fold_case())));
}

void Library::catalog_files_moved(const RenameList& moves) {
    // Without this, an empty list would still start a refresh job with no paths.
    if (moves.empty()) return;
    if (store_) {
        bool renamed = true;
        for (const auto& [from, to] : moves) {
            // The first failing rename ends the loop and skips the relinking below. Failures in
            // this method go into the notice, where views can show them, instead of only to the
            // log.
            if (auto r = library::rename_track_paths(*store_, from, to); !r) {
                notice_ = "library: " + r.error().message;
                notify();
                renamed = false;
                break;
            }
        }
        // Relinking waits until every path has been rewritten, so that playlists, listens and
        // bookmarks are matched against the final paths.
        if (renamed) {
            // Starts out as success. Each relink step runs only while it still is, so the first
            // error stops the chain and is the one shown. Only the error is carried over from a
            // step; any value it returns is not used.
            base::Result<> relinked{};
            if (auto r = library::relink_playlist_tracks(*store_); !r)
                relinked = base::fail(r.error());
            if (relinked)
                if (auto r = library::relink_listens(*store_); !r) relinked = base::fail(r.error());
            if (relinked)
                if (auto r = library::relink_bookmarks(*store_); !r)
                    relinked = base::fail(r.error());
            if (!relinked) {
                notice_ = "library: " + relinked.error().message;
                notify();
            }
        }
    }
    // Reached in every case, also without a store or after a failed rename or relink. Only the new
    // paths are collected, because those are where the files are now.
    PathList fresh;
    for (const auto& m : moves) fresh.push_back(m.second);
    // Started last, so the path rewrites and relinks on this connection are done before the job is
    // handed the files.
    catalog_start_job(RefreshJob{std::move(fresh)});
}

}  // namespace zyv::services
