// The source browser's three menus: the panel menu (Jump to Playing, the
// source's actions, the shared entries), the item menu of the rows under a
// right press (play, queue, similar, Add to Playlist, links, the plugin's
// actions, Add to Library, Go to) and the queue menu of a strip entry. Each
// is built afresh when it opens; entries hold what they act on by value and
// a guarded handle to the panel.
#include <QPointer>

#include <algorithm>

#include "base/log.h"
#include "i18n/messages.h"
#include "library/sources/membership_queries.h"
#include "library/store/library_db.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/plugin_actions.h"
#include "panel_api/menu/track_entries.h"
#include "panel_api/menu/track_menu.h"
#include "panel_api/menu/window_entries.h"
#include "panels/common/similar_failed.h"
#include "panels/library/shared/menu_actions.h"
#include "panels/source_browser/source_browser_panel.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/plugins/plugin_operations.h"
#include "services/plugins/plugin_service.h"
#include "services/plugins/radio.h"
#include "services/plugins/service_queries.h"

namespace zyv::panels::source_browser {

namespace {

namespace sp = services::plugins;

// The bare id is what the link entries take, while the plugin actions get the full source key. A
// source without the prefix gives an empty id.
std::string plugin_of(const std::string& source) {
    constexpr std::string_view prefix = "plugin:";
    return source.starts_with(prefix) ? source.substr(prefix.size()) : std::string();
}

// Without a plugin service the default flags are used, so the menus can still be built.
panel_api::ItemFlags flags_of(const std::string& source) {
    auto service = sp::plugin_service();
    return service ? service->plugin_item_flags(source) : panel_api::ItemFlags{};
}

// Closes a group of entries without leaving a separator at the top or two in a row, so it can
// follow blocks that may have added nothing.
void end_block(panel_api::Menu& menu) {
    if (!menu.empty() && menu.entries().back().kind != panel_api::MenuEntry::Kind::Separator)
        menu.separator();
}

}  // namespace

// Starts the source's radio from a node id or from a whole track. The seed was copied when the
// menu opened; the row serves just to find a node's title for the failure message, and that title
// stays empty if the row is no longer a node.
void SourceBrowserPanel::play_similar(std::size_t row, std::variant<std::string, TrackItem> seed) {
    if (!context_.plugins || row >= state_.rows.size()) return;
    std::string key, title;
    sp::RadioSeed radio;
    if (const auto* id = std::get_if<std::string>(&seed)) {
        key = *id;
        if (const auto* n = std::get_if<NodeItem>(&state_.rows[row])) title = n->title;
        radio = *id;
    } else {
        const auto& t = std::get<TrackItem>(seed);
        key = t.key;
        title = t.title;
        radio = t;
    }
    busy_keys_.insert(key);
    redraw_rows();
    QPointer<SourceBrowserPanel> self(this);
    context_.plugins->start_radio(config().source, std::move(radio))
        .then([self, key, title](base::Result<std::monostate> done) {
            if (!self) return;
            // The mark comes off on success and failure alike, or the row would stay busy.
            self->busy_keys_.erase(key);
            if (!done) show_similar_failed(title, done.error().message);
            self->redraw_rows();
        });
}

// Builds the menu in one of three shapes: nodes alone, tracks of which some have no library id,
// and tracks that all have one. A row past the end gets the panel's shared entries and nothing
// else.
panel_api::Menu SourceBrowserPanel::row_menu(std::size_t row, panel_api::WindowId window) {
    panel_api::Menu menu;
    if (row >= state_.rows.size()) return panel_api::panel_menu(*this, std::move(menu), window);
    // The action memory is brought up to date before add_plugin_actions reads it below.
    refresh_action_memory();
    QPointer<SourceBrowserPanel> self(this);
    const std::string source = config().source;
    // The picked rows are split into tracks and nodes. One track is enough to take the track menu,
    // and the nodes picked with it are then left out of its actions.
    const auto picked = picked_rows(row);
    const auto tracks = track_rows(picked);
    std::vector<std::string> nodes;
    for (auto k : picked)
        if (k < state_.rows.size())
            if (const auto* n = std::get_if<NodeItem>(&state_.rows[k])) nodes.push_back(n->id);

    // Play Similar: one node or track row of a source with a radio.
    std::optional<panel_api::MenuEntry> similar;
    if (picked.size() == 1 && context_.plugins && context_.plugins->has_radio(source)) {
        std::optional<std::variant<std::string, TrackItem>> seed;
        if (const auto* n = std::get_if<NodeItem>(&state_.rows[row])) seed = n->id;
        if (const auto* t = std::get_if<TrackItem>(&state_.rows[row])) seed = *t;
        if (seed) {
            // A throwaway menu is used to make a single entry, which can then be put in its place
            // later, whichever shape the menu takes.
            panel_api::Menu one;
            one.action("library-play-similar", i18n::tr("library-play-similar"), "icons/radio.svg",
                       [self, row, s = *seed] {
                           if (self) self->play_similar(row, s);
                       });
            similar = one.entries().front();
        }
    }

    if (tracks.empty()) {
        // Play and queue entries need exactly one node. With several picked, just the plugin's
        // actions and the panel's entries are left.
        if (nodes.size() == 1) {
            const std::string id = nodes.front();
            menu.action("source-browser-play", i18n::tr("source-browser-play"), "icons/play.svg",
                        [self, id] {
                            if (self) self->play_node(id, PlayMode::play);
                        });
            menu.action("panel-play-next", i18n::tr("panel-play-next"), "icons/skip-forward.svg",
                        [self, id] {
                            if (self) self->play_node(id, PlayMode::next);
                        });
            if (similar) menu.add(std::move(*similar));
            menu.action("panel-add-to-queue", i18n::tr("panel-add-to-queue"),
                        "icons/list-music.svg", [self, id] {
                            if (self) self->play_node(id, PlayMode::append);
                        });
        }
        end_block(menu);
        if (picked.size() == 1)
            if (const auto* n = std::get_if<NodeItem>(&state_.rows[row])) {
                menu =
                    panel_api::menu_link_items(std::move(menu), plugin_of(source), n->id, window);
                // Nodes that are not collections cannot be kept, so they get no library entry.
                if (n->collection) {
                    core::SyncedCollection c{
                        n->id, n->title, n->subtitle, std::string(kind_name(n->kind)), n->art, ""};
                    // The state is fixed when the menu is built, so a click does what the label
                    // said even if the kept list has changed meanwhile.
                    const bool kept = std::any_of(kept_.begin(), kept_.end(),
                                                  [&](const auto& k) { return k.id == n->id; });
                    menu.action(kept ? "source-browser-remove-from-library"
                                     : "source-browser-add-to-library",
                                i18n::tr(kept ? "source-browser-remove-from-library"
                                              : "source-browser-add-to-library"),
                                kept ? "icons/minus.svg" : "icons/plus.svg", [self, c, kept] {
                                    if (self) self->set_kept(c, !kept);
                                });
                }
            }
        menu = panel_api::add_plugin_actions(std::move(menu), source, "node", nodes,
                                             flags_of(source), window, action_memory_);
        end_block(menu);
        return panel_api::panel_menu(*this, std::move(menu), window);
    }

    // This counts picked rows, while the label counts tracks. A track picked together with a node
    // reads as a single Play, yet goes through play_rows and not through activate_row.
    const bool one_row = picked.size() == 1;
    const std::string play_label =
        tracks.size() == 1
            ? i18n::tr("source-browser-play")
            : i18n::tr("source-browser-play-count", {{"count", double(tracks.size())}});
    // All or nothing: one track without a library id drops the whole list. Three tracks of which
    // two are known give no ids, and the panel builds its own entries instead of the shared track
    // menu.
    std::optional<panel_api::TrackIds> ids = panel_api::TrackIds{};
    for (const auto& t : tracks) {
        auto it = saved_keys_.find(t.key);
        if (it == saved_keys_.end()) {
            ids.reset();
            break;
        }
        ids->push_back(it->second);
    }

    // Go to: what is left of the track's targets once the node on screen is out.
    std::optional<panel_api::MenuEntry> go_to;
    if (tracks.size() == 1)
        if (auto it = state_.go_to.find(tracks[0].key); it != state_.go_to.end()) {
            const auto& l = state_.location;
            // Stays empty on the root and on search pages. An empty value equals no id, so there
            // every target is offered; on an album's page that album is left out.
            std::optional<std::string> here;
            if (!l.query && !l.path.empty() && !l.path.back().query) here = l.path.back().node_id;
            panel_api::GoToTargets targets;
            if (it->second.album && it->second.album->id != here)
                targets.album =
                    panel_api::GoToTarget{it->second.album->id, it->second.album->title,
                                          sp::go_to_kind_code(*it->second.album, false)};
            for (const auto& a : it->second.artists)
                if (a.id != here)
                    targets.artists.push_back(
                        panel_api::GoToTarget{a.id, a.title, sp::go_to_kind_code(a, true)});
            go_to = panel_api::menu_go_to_item(context_, source, std::move(targets), window);
        }

    // Add to Library: every picked track not already in the library on its own
    // or through a kept collection.
    std::optional<panel_api::MenuEntry> add;
    std::vector<TrackItem> to_save, to_unsave;
    // A track held through a kept collection lands in neither list: it needs no adding and cannot
    // be removed on its own. With five tracks, two saved, one kept and two mere picks, to_save and
    // to_unsave get two each.
    for (const auto& t : tracks) {
        const auto state = saved_state(t.key);
        if (state.empty()) to_save.push_back(t);
        if (state == "saved") to_unsave.push_back(t);
    }
    if (!to_save.empty()) {
        panel_api::Menu one;
        one.action("source-browser-add-to-library", i18n::tr("source-browser-add-to-library"),
                   "icons/plus.svg", [self, to_save] {
                       if (self) self->save_rows(to_save);
                   });
        add = one.entries().front();
    }
    // Copied now, because the panel may have moved to another page by the time an entry is chosen.
    const Location origin = state_.location;
    // A single row behaves as if it were activated, so the tracks around it play as well. Several
    // rows play just the picked tracks, from the first.
    auto play = [self, one_row, row, tracks, origin] {
        if (!self) return;
        if (one_row) {
            self->activate_row(row);
        } else {
            self->play_rows(tracks, 0, origin);
        }
    };

    // Some track has no library id yet, so these entries go through the panel's own methods, which
    // store picks before they play or queue.
    if (!ids) {
        menu.action("source-browser-play", play_label, "icons/play.svg", play);
        menu.action("panel-play-next", i18n::tr("panel-play-next"), "icons/skip-forward.svg",
                    [self, tracks] {
                        if (self) self->enqueue_rows(tracks, true);
                    });
        if (similar) menu.add(std::move(*similar));
        menu.action("panel-add-to-queue", i18n::tr("panel-add-to-queue"), "icons/list-music.svg",
                    [self, tracks] {
                        if (self) self->enqueue_rows(tracks, false);
                    });
        // The tracks become library tracks when a playlist is chosen.
        auto producer =
            std::make_shared<const std::function<void(std::function<void(panel_api::TrackIds)>)>>(
                [self, tracks](std::function<void(panel_api::TrackIds)> done) {
                    // Runs when a playlist is chosen: prepare stores what is needed and refreshes
                    // saved_keys_, and the ids are then read from there in the order of the
                    // tracks.
                    if (!self) return;
                    std::vector<std::string> busy;
                    for (const auto& t : tracks) busy.push_back(t.key);
                    self->prepare(tracks, busy, [self, tracks, done] {
                        if (!self) return;
                        panel_api::TrackIds out;
                        for (const auto& t : tracks)
                            if (auto it = self->saved_keys_.find(t.key);
                                it != self->saved_keys_.end())
                                out.push_back(it->second);
                        // Without a single id the callback is not run, so the playlist is not
                        // asked to take an empty list.
                        if (!out.empty()) done(std::move(out));
                    });
                });
        menu = panel_api::menu_add_to_playlist_source(std::move(menu), context_, producer, window);
        menu.separator();
        if (tracks.size() == 1)
            menu = panel_api::menu_link_items(std::move(menu), plugin_of(source), tracks[0].key,
                                              window);
        std::vector<std::string> keys;
        for (const auto& t : tracks) keys.push_back(t.key);
        menu = panel_api::add_plugin_actions(std::move(menu), source, "track", keys,
                                             flags_of(source), window, action_memory_);
        if (add) menu.add(std::move(*add));
        if (!to_unsave.empty())
            menu.action("source-browser-remove-from-library",
                        i18n::tr("source-browser-remove-from-library"), "icons/minus.svg",
                        [self, to_unsave] {
                            if (self) self->unsave_rows(to_unsave);
                        });
        // Go to gets a block of its own, with end_block making sure of exactly one separator
        // before it.
        if (go_to) {
            end_block(menu);
            menu.add(std::move(*go_to));
        }
    } else {
        // Every track has an id, so the shared track menu does the work. The entries made above
        // are handed over as extras, and play replaces its play action so that the panel's origin
        // and window still apply.
        panel_api::TrackMenuExtras extras;
        if (add) extras.items.push_back(std::move(*add));
        extras.after_play_next = std::move(similar);
        extras.go_to = std::move(go_to);
        menu = panel_api::track_context_menu(std::move(menu), context_, *ids, play_label,
                                             std::move(extras), window, {this, play});
    }
    end_block(menu);
    return panel_api::panel_menu(*this, std::move(menu), window);
}

// A right press on a row outside the selection selects that row alone first; inside the selection
// it leaves it whole, so the menu acts on all the picked rows.
QObject* SourceBrowserPanel::rowMenu(int row) {
    if (row >= 0 && std::size_t(row) < state_.rows.size() && !selection_.count(std::size_t(row)))
        select_row(std::size_t(row), false, false);
    // A negative row means the press hit no row. It is turned into the row count, which row_menu
    // answers with the panel's entries.
    return new panel_api::MenuModel(
        row_menu(row < 0 ? state_.rows.size() : std::size_t(row), panel_api::shown_window(*this)),
        this);
}

// Adds to the menu it is given and returns it unchanged when no source is chosen.
panel_api::Menu SourceBrowserPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId window) {
    if (!has_source()) return menu;
    QPointer<SourceBrowserPanel> self(this);
    const std::string source = config().source;
    const auto& now = now_.now_item;
    // The entry appears just when the playing track is among the loaded rows, because
    // reveal_playing_row searches those and would otherwise do nothing.
    const bool on_page = now && now->source == source &&
                         std::any_of(state_.rows.begin(), state_.rows.end(), [&](const PageRow& r) {
                             const auto* t = std::get_if<TrackItem>(&r);
                             return t && t->key == now->path;
                         });
    if (on_page) {
        menu.action("source-browser-jump-to-playing", i18n::tr("source-browser-jump-to-playing"),
                    "icons/locate-fixed.svg", [self] {
                        if (self) self->reveal_playing_row();
                    });
        menu.separator();
    }
    // Counted after the jump entry and its separator. That is why on_page is tested below: a menu
    // of three entries without the jump needs a separator, one with it already has it.
    const auto before = menu.entries().size();
    // The actions are built in a menu of their own first, so a separator is added just when there
    // is something to follow it.
    panel_api::Menu actions =
        panel_api::add_plugin_actions({}, source, "source", {}, flags_of(source), window);
    if (!actions.empty()) {
        if (before > 0 && !on_page) menu.separator();
        for (auto& e : actions.entries()) menu.add(e);
    }
    return menu;
}

// Builds the menu for one entry of the strip, identified by its queue id. The same track queued
// twice has two ids, so the right one is played or removed.
panel_api::Menu SourceBrowserPanel::queue_menu(std::uint64_t entry, panel_api::WindowId window) {
    panel_api::Menu menu;
    std::optional<services::ItemKey> item;
    // The playing entry is not looked for in Up Next but compared with the player's current key.
    if (now_.now_item && context_.player && context_.player->now_playing_entry_key() == entry)
        item = now_.now_item;
    for (const auto& [id, key] : now_.up_next)
        if (id == entry) item = key;
    // The entry may have left the queue before the menu opened; the panel's shared entries are
    // then all that is offered.
    if (!item || !context_.player) return panel_api::panel_menu(*this, std::move(menu), window);
    QPointer<services::Player> player = context_.player;
    // Jumping to an entry may leave the player paused, so it is set going when it is not already
    // playing. The guarded handle covers a player that went away while the menu was open.
    auto play_now = [player, entry] {
        if (!player) return;
        player->play_entry_now(entry);
        if (!player->is_playing()) player->toggle_pause();
    };
    menu.action("library-play", i18n::tr("library-play"), "icons/play.svg", play_now);
    menu.add(library::remove_queued_menu_entry(player, entry));
    std::optional<panel_api::MenuEntry> similar;
    const std::string source = config().source;
    // The radio belongs to the panel's source, so entries queued from other sources get no Play
    // Similar.
    if (item->source == source && context_.plugins && context_.plugins->has_radio(source)) {
        // The stored details of the entry's track seed the radio; a library
        // that cannot be read or lacks the row offers nothing.
        if (auto conn = zyv::library::open_library_connection(deps_.library_db()))
            if (auto t = zyv::library::plugin_track_details(*conn, source, item->path); t && *t) {
                QPointer<SourceBrowserPanel> self(this);
                panel_api::Menu one;
                one.action("library-play-similar", i18n::tr("library-play-similar"),
                           "icons/radio.svg", [self, track = **t] {
                               // The plugin service is checked again at the click, as it was last
                               // seen when the menu was built.
                               if (!self || !self->context_.plugins) return;
                               const std::string key = track.key, title = track.title;
                               self->busy_keys_.insert(key);
                               self->context_.plugins->start_radio(self->config().source, track)
                                   .then([self, key, title](base::Result<std::monostate> done) {
                                       if (!self) return;
                                       self->busy_keys_.erase(key);
                                       if (!done) show_similar_failed(title, done.error().message);
                                       self->redraw_rows();
                                   });
                           });
                similar = one.entries().front();
            }
    }
    // Decides between the shared track menu, for a track the library knows, and the short menu
    // made so far.
    std::optional<services::TrackId> id;
    if (context_.library)
        id = context_.library->lookup_entry_facts(
            {zyv::library::source_name(item->source), item->path, item->sub_track});
    if (id) {
        menu.separator();
        panel_api::TrackMenuExtras extras;
        // The similar entry is moved into the extras here or added directly below, so it shows
        // once at most.
        extras.after_play_next = std::move(similar);
        // The shared menu's play action is replaced by play_now, which plays this queue entry
        // instead of starting the track anew.
        menu = panel_api::track_context_menu(std::move(menu), context_, {*id},
                                             i18n::tr("queue-play-now"), std::move(extras), window,
                                             {this, play_now});
    } else if (similar) {
        menu.add(std::move(*similar));
    }
    end_block(menu);
    return panel_api::panel_menu(*this, std::move(menu), window);
}

// entry_map writes an empty string for an item without an id. That does not parse as a number and
// is looked up as entry 0.
QObject* SourceBrowserPanel::queueMenu(const QString& entry) {
    bool ok = false;
    const auto id = entry.toULongLong(&ok);
    return new panel_api::MenuModel(queue_menu(ok ? id : 0, panel_api::shown_window(*this)), this);
}

}  // namespace zyv::panels::source_browser
