/*
 * Builds the menu entries that act on tracks, plugin items and go-to targets, and does the work
 * behind their clicks. A builder captures by value what a click needs and leaves the lookup of
 * links, texts and paths to the click. Track lists travel as ids until then: the queueing
 * functions have the library resolve them to locations, and item_keys turns those into what the
 * player accepts. Link and copy clicks end in desktop_ops, with toasts shown in the window passed
 * to the builder.
 */
#include "panel_api/menu/track_entries.h"

#include <algorithm>

#include "base/log.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/panel/panel_config.h"
#include "panel_api/toast/toast.h"
#include "services/plugins/plugin_queries.h"

namespace zyv::panel_api {

namespace {

// A location without a source gets the key source "local". Order and length follow the input, so
// an index into the locations is valid for the keys too, which play_track_list relies on for its
// start.
std::vector<services::ItemKey> item_keys(const std::vector<library::TrackLocation>& at) {
    std::vector<services::ItemKey> out;
    out.reserve(at.size());
    for (const auto& a : at)
        out.push_back(
            services::ItemKey{a.path, a.source ? *a.source : std::string("local"), a.sub});
    return out;
}

// Looks at the low byte of the kind alone, so higher bits do not disturb the choice: 0x102 masks
// to 2 and gets the playlist icon.
const char* go_to_icon(const GoToTarget& t) {
    // The node's kind first (album, playlist, artist, folder); a node without one
    // is a list when it is a collection, else a folder, unless it is the track's artist.
    switch (t.kind & 0xff) {
        case 1: return "icons/disc-3.svg";
        case 2: return "icons/list-music.svg";
        case 3: return "icons/user-round.svg";
        case 4: return "icons/folder.svg";
        default: break;
    }
    // Collection is tested before artist, so a target that is both shows the list icon.
    if (t.is_collection()) return "icons/list-music.svg";
    return t.is_artist() ? "icons/user-round.svg" : "icons/folder.svg";
}

}  // namespace

// The source calls its continuation before it returns and hands over a copy of the ids, so the
// shared list stays the same however often it is asked.
TrackSource fixed_tracks(std::shared_ptr<const TrackIds> ids) {
    return std::make_shared<const std::function<void(std::function<void(TrackIds)>)>>(
        [ids = std::move(ids)](std::function<void(TrackIds)> then) {
            // A null list counts as an empty one; the continuation still runs.
            then(ids ? *ids : TrackIds{});
        });
}

Menu menu_add_to_playlist(Menu menu, PanelContext context, std::shared_ptr<const TrackIds> ids,
                          WindowId window) {
    return menu_add_to_playlist_source(std::move(menu), std::move(context),
                                       fixed_tracks(std::move(ids)), window);
}

// The playlists are read here, while the menu is built, but the source is asked for its tracks
// only after a click. A source that takes long to answer therefore does not hold up the menu.
Menu menu_add_to_playlist_source(Menu menu, PanelContext context, TrackSource source, WindowId) {
    Menu inner;
    inner.action(
        "panel-new-playlist", i18n::tr("panel-new-playlist"), "icons/plus.svg", [context, source] {
            (*source)(
                [context](TrackIds ids) { open_new_playlist_prompt(context, std::move(ids)); });
        });
    std::vector<library::PlaylistSummary> lists;
    if (context.library) lists = context.library->catalog_playlists();
    // The separator waits for the first playlist that gets an entry. Smart playlists are skipped
    // before that, so a catalogue holding nothing else leaves no separator dangling under the
    // new-playlist entry.
    bool first = true;
    for (const auto& list : lists) {
        if (list.smart) continue;
        if (first) inner.separator();
        first = false;
        // The source may answer well after the click, so the library is held in a QPointer and
        // tested again before the ids are added. The playlist id is copied because the summaries
        // are gone once this function returns.
        QPointer<services::Library> library = context.library;
        const std::int64_t id = list.id;
        inner.action("playlist-" + std::to_string(id), list.name, "", [library, source, id] {
            (*source)([library, id](TrackIds ids) {
                if (library) library->catalog_add_to_playlist(id, ids);
            });
        });
    }
    return std::move(menu.submenu("panel-add-to-playlist", i18n::tr("panel-add-to-playlist"),
                                  "icons/list-music.svg", std::move(inner)));
}

// The answer comes through a callback and ends in one of three ways: a failure toast, a toast that
// there is no link, or the link opened or copied. Without a plugin service nothing happens.
void fetch_item_link(std::string plugin_id, std::string item_key, bool open, WindowId window) {
    auto queries = services::plugins::plugin_queries();
    if (!queries) return;
    // The callback takes its own copies of both strings, since the request below moves the
    // originals away and the log lines need them when the answer arrives.
    auto done = [plugin_id, item_key, open, window](services::plugins::LinkAnswer answer) {
        using Kind = services::plugins::LinkAnswer::Kind;
        if (answer.kind == Kind::Error) {
            base::log_warn(kPanelTarget, "{}: link for {}: {}", plugin_id, item_key, answer.text);
            Toast t;
            t.title = i18n::tr("panel-link-failed");
            t.message = i18n::reason_text(answer.text);
            t.kind = Toast::Error;
            show_toast(std::move(t), window);
            return;
        }
        // Both uses of the text come after this test, so an answer that is not a web link reaches
        // neither the browser nor the clipboard.
        if (answer.kind == Kind::NoLink || !is_web_link(answer.text)) {
            base::log_info(kPanelTarget, "{}: {} has no link", plugin_id, item_key);
            Toast t;
            t.message = i18n::tr("panel-link-missing");
            show_toast(std::move(t), window);
            return;
        }
        if (open) {
            desktop_ops().open_url(answer.text);
            return;
        }
        desktop_ops().copy_text(answer.text);
        show_toast(copied_toast(), window);
    };
    queries->request_item_link(std::move(plugin_id), std::move(item_key), std::move(done));
}

// Whether the plugin has links is settled while building; the link itself is requested anew by
// each click. The id is expected without its "plugin:" prefix.
Menu menu_link_items(Menu menu, std::string plugin_id, std::string item_key, WindowId window) {
    auto queries = services::plugins::plugin_queries();
    if (!queries || !queries->plugin_has_links(plugin_id)) return menu;
    menu.action(
        "panel-open-in-browser", i18n::tr("panel-open-in-browser"), "icons/external-link.svg",
        [plugin_id, item_key, window] { fetch_item_link(plugin_id, item_key, true, window); });
    menu.action(
        "panel-copy-link", i18n::tr("panel-copy-link"), "icons/link.svg",
        [plugin_id, item_key, window] { fetch_item_link(plugin_id, item_key, false, window); });
    return menu;
}

std::optional<MenuEntry> menu_go_to_item(PanelContext context, std::string source,
                                         GoToTargets targets, WindowId window) {
    if (!targets.album && targets.artists.empty()) return std::nullopt;
    // Makes one click handler per target. Each handler owns its target and copies of the context
    // and source, because the targets passed in no longer exist when a click runs.
    auto go = [context, source, window](GoToTarget target) {
        return [context, source, window, target = std::move(target)] {
            open_go_to(context, source, target, window);
        };
    };
    Menu inner;
    if (targets.album)
        inner.action("source-browser-go-to-album", i18n::tr("source-browser-go-to-album"),
                     go_to_icon(*targets.album), go(*targets.album));
    if (targets.artists.size() == 1) {
        inner.action("source-browser-go-to-artist", i18n::tr("source-browser-go-to-artist"),
                     go_to_icon(targets.artists[0]), go(targets.artists[0]));
    } else if (targets.artists.size() > 1) {
        // Several artists: an Artist submenu beside the album, one entry each under the
        // artist's own name, so a long credit list does not crowd the album out.
        Menu artists;
        // The index keeps the entry ids distinct even when two credits share a display name: two
        // artists end in "-0" and "-1".
        for (std::size_t i = 0; i < targets.artists.size(); ++i)
            artists.action("source-browser-go-to-artist-" + std::to_string(i),
                           targets.artists[i].display, go_to_icon(targets.artists[i]),
                           go(targets.artists[i]));
        inner.submenu("source-browser-go-to-artist", i18n::tr("source-browser-go-to-artist"),
                      "icons/user-round.svg", std::move(artists));
    }
    // A temporary menu builds the submenu, whose single entry is then moved out. The caller gets a
    // loose entry it can place where it likes.
    Menu holder;
    holder.submenu("source-browser-go-to", i18n::tr("source-browser-go-to"),
                   "icons/arrow-right.svg", std::move(inner));
    return std::move(holder.entries().front());
}

// Keeps the last piece that is a name while walking the slashes: "/music/a/./b.flac/" gives
// "b.flac" and "/music/./" gives "music". A ".." is kept as a piece, so "/music/.." ends on it and
// yields nothing instead of "music".
std::string copy_file_name(std::string_view path) {
    std::string_view last;
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const auto piece =
            path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // Empty pieces (repeated or trailing separators) and "." steps are
        // not names.
        if (!piece.empty() && piece != ".") last = piece;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (last.empty() || last == "..") return {};
    return std::string(last);
}

std::string copy_text(const std::vector<CopyRecord>& records, std::string CopyRecord::*field) {
    std::string out;
    for (const auto& r : records) {
        const std::string& text = r.*field;
        if (text.empty()) continue;
        // Testing the output instead of a position keeps a line feed from leading the text when
        // the first records are empty: "", "A", "", "B" becomes "A", a line feed and "B".
        if (!out.empty()) out.push_back('\n');
        out += text;
    }
    return out;
}

Menu menu_copy_submenu(Menu menu, WindowId window, CopySource source) {
    struct Field {
        const char* id;
        const char* icon;
        std::function<std::string(const CopyRecord&)> take;
    };
    // Each id doubles as the message key of its label. The array ends with this function, so an
    // entry copies the function it needs.
    const Field fields[] = {
        {"panel-copy-title", "icons/file-text.svg", [](const CopyRecord& r) { return r.title; }},
        {"panel-copy-artist", "icons/mic.svg", [](const CopyRecord& r) { return r.artist; }},
        {"panel-copy-album", "icons/disc-3.svg", [](const CopyRecord& r) { return r.album; }},
        {"panel-copy-filename", "icons/file-text.svg",
         [](const CopyRecord& r) { return copy_file_name(r.path); }},
        {"panel-copy-path", "icons/folder.svg", [](const CopyRecord& r) { return r.path; }},
    };
    Menu inner;
    for (const auto& f : fields) {
        inner.action(f.id, i18n::tr(f.id), f.icon, [source, window, take = f.take] {
            std::vector<CopyRecord> picked;
            // The chosen text goes into the path slot whichever field it came from. That lets
            // copy_text join the file name too, which is computed and has no member of its own.
            for (const auto& r : (*source)()) picked.push_back(CopyRecord{take(r), {}, {}, {}});
            const std::string text = copy_text(picked, &CopyRecord::path);
            // With nothing to copy, the clipboard keeps its content and no toast claims otherwise.
            if (text.empty()) return;
            desktop_ops().copy_text(text);
            show_toast(copied_toast(), window);
        });
    }
    return std::move(
        menu.submenu("panel-copy", i18n::tr("panel-copy"), "icons/copy.svg", std::move(inner)));
}

Menu menu_copy_tracks(Menu menu, PanelContext context, std::shared_ptr<const TrackIds> ids,
                      WindowId window) {
    if (!ids || ids->empty()) return menu;
    QPointer<services::Library> library = context.library;
    // The records are read at the click, so they show the catalogue as it is then. A library that
    // is gone or a failed resolution gives no records, and the copy does nothing.
    auto source = std::make_shared<const std::function<std::vector<CopyRecord>()>>([library, ids] {
        std::vector<CopyRecord> out;
        if (!library) return out;
        auto items = library->resolve_queue_items(*ids);
        if (!items) return out;
        for (const auto& at : *items) {
            CopyRecord r{at.path, {}, {}, {}};
            // A location without a catalogue track still yields its path, so path and file name
            // can be copied while title, artist and album stay empty.
            if (auto t = library->catalog_track(at)) {
                r.title = t->title;
                r.artist = t->artist;
                r.album = t->album;
            }
            out.push_back(std::move(r));
        }
        return out;
    });
    return menu_copy_submenu(std::move(menu), window, std::move(source));
}

Menu menu_reveal_item(Menu menu, PanelContext context, bool offer, services::TrackId id) {
    if (!offer) return menu;
    QPointer<services::Library> library = context.library;
    menu.action("panel-reveal-in-browser", i18n::tr("panel-reveal-in-browser"), "icons/folder.svg",
                [library, id] {
                    // The path is looked up at the click, not when the menu opens, so the library
                    // may have gone in between.
                    if (!library) return;
                    auto paths = library->catalog_track_paths({id});
                    if (!paths || paths->empty()) return;
                    desktop_ops().reveal_path(std::filesystem::path(paths->back()));
                });
    return menu;
}

void queue_tracks(PanelContext context, const TrackIds& ids, bool play_next) {
    if (!context.library || !context.player) return;
    auto found = context.library->resolve_queue_items(ids);
    if (!found || found->empty()) return;
    if (play_next)
        context.player->enqueue_next(item_keys(*found));
    else
        context.player->enqueue_end(item_keys(*found));
}

base::Result<> play_track_list(const PanelContext& context, const TrackIds& ids, std::size_t start,
                               std::shared_ptr<services::QueueOrigin> origin) {
    if (!context.library || !context.player) return base::fail("no player");
    auto found = context.library->resolve_queue_items(ids);
    if (!found) return base::fail(found.error());
    // This has to come before the clamp below, where the size less one would wrap around for an
    // empty list. The player and its queue origin stay untouched.
    if (found->empty()) return {};
    // With five resolved tracks a start of 7 becomes 4, the last one.
    context.player->play_items(item_keys(*found), std::min(start, found->size() - 1));
    // Set after the start, which clears what the old queue came from.
    if (origin) context.player->set_queue_origin(std::move(origin));
    return {};
}

}  // namespace zyv::panel_api
