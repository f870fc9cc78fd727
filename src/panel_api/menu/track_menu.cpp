#include "panel_api/menu/track_menu.h"

#include <deque>
#include <unordered_set>

#include "i18n/messages.h"
#include "library/projection/projection.h"
#include "panel_api/menu/plugin_actions.h"
#include "services/plugins/plugin_queries.h"

namespace zyv::panel_api {

namespace {

constexpr std::string_view kPluginPrefix = "plugin:";

bool is_plugin_source(std::string_view source) {
    return source.starts_with(kPluginPrefix);
}

// Below this many ids, one indexed count per id is cheaper than reading
// every track's count.
constexpr std::size_t kGroupedCountFrom = 64;

}  // namespace

SelectionFacts selection_facts(services::Library& library, const TrackIds& ids) {
    SelectionFacts facts;
    facts.local.reserve(ids.size());
    auto p = library.projection();
    const auto& rows = library.row_of();
    // Per source pool entry: 0 other, 1 local, 2 plugin.
    std::vector<std::uint8_t> kind;
    if (p) {
        kind.reserve(p->source_pool.names.size());
        for (const auto& name : p->source_pool.names)
            kind.push_back(name == "local" ? 1 : is_plugin_source(name) ? 2 : 0);
    }
    std::optional<std::string_view> plugin;
    bool mixed = false;
    auto note_source = [&](std::string_view source, bool is_plugin) {
        if (!is_plugin) {
            mixed = true;
            return;
        }
        facts.any_plugin = true;
        if (!plugin)
            plugin = source;
        else if (*plugin != source)
            mixed = true;
    };
    std::deque<std::string> seen_sources;  // keeps texts from the store alive
    for (auto id : ids) {
        if (p) {
            auto it = rows.find(id);
            if (it != rows.end()) {
                const auto row = it->second;
                if (row >= p->source.size()) {
                    facts.local.push_back(id);
                    mixed = true;
                    continue;
                }
                const auto pool = p->source[row];
                if (kind[pool] == 1) facts.local.push_back(id);
                note_source(p->source_pool.names[pool], kind[pool] == 2);
                continue;
            }
        }
        // Not in the loaded library: the store answers, as the catalogue's
        // own filter does.
        if (!library.catalog_filter_ids({id}).empty()) facts.local.push_back(id);
        auto at = library.resolve_queue_items({id});
        if (!at || at->empty()) continue;
        seen_sources.push_back(at->front().source ? *at->front().source : std::string("local"));
        note_source(seen_sources.back(), is_plugin_source(seen_sources.back()));
    }
    if (plugin && !mixed) facts.one_plugin = std::string(*plugin);
    return facts;
}

bool all_favourite(services::Library& library, const TrackIds& ids) {
    if (ids.empty()) return false;
    const auto favourites = library.catalog_favourite_ids();
    if (favourites.empty()) return false;
    const std::unordered_set<services::TrackId> set(favourites.begin(), favourites.end());
    for (auto id : ids)
        if (!set.contains(id)) return false;
    return true;
}

std::int64_t selection_bookmark_count(services::Library& library, const TrackIds& ids) {
    if (ids.size() < kGroupedCountFrom) return library.catalog_bookmark_count(ids);
    const auto counts = library.catalog_bookmark_counts();
    if (counts.empty()) return 0;
    std::int64_t total = 0;
    for (auto id : ids)
        if (auto it = counts.find(id); it != counts.end()) total += it->second;
    return total;
}

std::optional<std::pair<std::string, std::string>> plugin_item_ref(
    const library::TrackLocation& at) {
    if (!at.source || !is_plugin_source(*at.source)) return std::nullopt;
    return std::make_pair(*at.source, at.path);
}

Menu menu_plugin_track_actions(Menu menu, PanelContext, std::shared_ptr<const TrackIds> ids,
                               const std::optional<std::string>& one_plugin, WindowId window) {
    auto queries = services::plugins::plugin_queries();
    if (!queries || !one_plugin) return menu;
    const std::string plugin_id = one_plugin->substr(kPluginPrefix.size());
    for (auto& action : queries->track_actions(plugin_id)) {
        const std::string icon = action.icon.empty() ? "" : "icons/" + action.icon + ".svg";
        menu.action("plugin-action-" + action.id, action.label, icon,
                    [plugin_id, action, ids, window] {
                        launch_plugin_action(plugin_id, action, *ids, window);
                    });
    }
    return menu;
}

Menu menu_kept_track_items(Menu menu, std::shared_ptr<const TrackIds> ids) {
    auto queries = services::plugins::plugin_queries();
    if (!queries) return menu;
    auto kept = queries->kept_tracks(*ids);
    if (!kept || kept->ids.empty()) return menu;
    auto kept_ids = std::make_shared<const TrackIds>(std::move(kept->ids));
    menu.action("source-browser-remove-from-library",
                i18n::tr("source-browser-remove-from-library"), "icons/minus.svg", [kept_ids] {
                    if (auto q = services::plugins::plugin_queries())
                        q->remove_from_library(*kept_ids);
                });
    menu.action("panel-stop-keeping", i18n::tr("panel-stop-keeping", {{"title", kept->title}}), "",
                [kept_ids] {
                    if (auto q = services::plugins::plugin_queries()) q->stop_keeping(*kept_ids);
                });
    return menu;
}

Menu track_context_menu(Menu menu, PanelContext context, TrackIds selection, std::string play_label,
                        TrackMenuExtras extras, WindowId window, PlayAction play) {
    // Entries share one copy of the ids; none of them changes it.
    auto ids = std::make_shared<const TrackIds>(std::move(selection));
    services::Library* library = context.library.data();
    SelectionFacts facts;
    if (library) facts = selection_facts(*library, *ids);
    auto local = std::make_shared<const TrackIds>(std::move(facts.local));

    menu.action("track-menu-play", std::move(play_label), "icons/play.svg", [play] {
        if (play.panel && play.play) play.play();
    });
    menu.action("panel-play-next", i18n::tr("panel-play-next"), "icons/skip-forward.svg",
                [context, ids] { queue_tracks(context, *ids, true); });
    if (extras.after_play_next) menu.add(std::move(*extras.after_play_next));
    menu.action("panel-add-to-queue", i18n::tr("panel-add-to-queue"), "icons/list-music.svg",
                [context, ids] { queue_tracks(context, *ids, false); });

    const bool favourite = library && all_favourite(*library, *ids);
    {
        QPointer<services::Library> handle = context.library;
        const char* id = favourite ? "panel-favourite-remove" : "panel-favourite-add";
        menu.action(id, i18n::tr(id), favourite ? "icons/heart-filled.svg" : "icons/heart.svg",
                    [handle, ids, favourite] {
                        if (handle) handle->catalog_set_favourite(*ids, !favourite);
                    });
    }
    menu = menu_add_to_playlist(std::move(menu), context, ids, window);

    const std::int64_t bookmarks = library ? selection_bookmark_count(*library, *ids) : 0;
    if (bookmarks > 0) {
        QPointer<services::Library> handle = context.library;
        menu.action("panel-remove-bookmarks",
                    i18n::tr("panel-remove-bookmarks", {{"count", double(bookmarks)}}),
                    "icons/bookmark.svg", [handle, ids] {
                        if (handle) handle->catalog_delete_bookmarks_of(*ids);
                    });
    }
    if (!local->empty()) {
        menu.action("panel-edit-tags", i18n::tr("panel-edit-tags"), "icons/pencil.svg",
                    [context, local] { open_tag_editor(context, *local); });
        menu.action("panel-edit-cover", i18n::tr("panel-edit-cover"), "icons/image.svg",
                    [context, local] { open_cover_editor(context, *local); });
        menu.action("panel-rename-files", i18n::tr("panel-rename-files"), "icons/folder.svg",
                    [context, local] { open_rename_dialog(context, *local); });
        if (converter_available())
            menu.action("panel-convert", i18n::tr("panel-convert"), "icons/audio-lines.svg",
                        [context, local] { open_convert_dialog(context, *local); });
    }

    std::optional<std::pair<std::string, std::string>> single;
    if (library && ids->size() == 1) {
        auto found = library->resolve_queue_items(*ids);
        if (found && !found->empty()) single = plugin_item_ref(found->front());
    }
    const bool block = !extras.items.empty() || facts.any_plugin;
    if (block) {
        menu.separator();
        if (single)
            menu = menu_link_items(std::move(menu), single->first.substr(kPluginPrefix.size()),
                                   single->second, window);
        menu = menu_plugin_track_actions(std::move(menu), context, ids, facts.one_plugin, window);
        menu = menu_kept_track_items(std::move(menu), ids);
        for (auto& e : extras.items) menu.add(std::move(e));
        menu.separator();
    }

    std::optional<MenuEntry> go_to = std::move(extras.go_to);
    if (!go_to && single && library) {
        if (auto queries = services::plugins::plugin_queries()) {
            if (auto place = queries->plugin_item_location(library->db_path().string(),
                                                           single->first, single->second)) {
                GoToTargets targets;
                if (place->album)
                    targets.album =
                        GoToTarget{place->album->name, place->album->display, place->album->kind};
                for (const auto& a : place->artists)
                    targets.artists.push_back(GoToTarget{a.name, a.display, a.kind});
                go_to = menu_go_to_item(context, single->first, std::move(targets), window);
            }
        }
    }
    menu = menu_copy_tracks(std::move(menu), context, ids, window);
    if (go_to) menu.add(std::move(*go_to));
    if (!local->empty()) menu = menu_reveal_item(std::move(menu), context, true, local->front());
    return menu;
}

}  // namespace zyv::panel_api
