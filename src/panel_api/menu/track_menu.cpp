/*
 * Builds the context menu for a selection of tracks and works out the facts that decide which
 * entries it gets. selection_facts sorts the ids into local and plugin tracks, reading the loaded
 * projection first and the store for ids it lacks. track_context_menu then adds the file-editing
 * entries for the local ids, and the plugin block when a plugin track or extra items are present.
 * Lookups over large selections go through compact tables: source_table keeps one between calls in
 * a static cache, while the bookmark count builds its own each time.
 */
#include "panel_api/menu/track_menu.h"

#include <limits>
#include <unordered_set>

#include "i18n/messages.h"
#include "library/projection/projection.h"
#include "panel_api/menu/plugin_actions.h"
#include "panel_api/plugin_library/library_commands.h"
#include "services/plugins/plugin_queries.h"

namespace zyv::panel_api {

using library::Projection;

namespace {

// Its length is also used to cut the prefix off, so "plugin:abc" becomes the plugin id "abc".
constexpr std::string_view kPluginPrefix = "plugin:";

bool is_plugin_source(std::string_view source) {
    return source.starts_with(kPluginPrefix);
}

// Below this many ids, one indexed count per id is cheaper than reading
// every track's count.
constexpr std::size_t kGroupedCountFrom = 64;

}  // namespace

namespace {

// What each id of the projection last asked about is, in one byte per id:
// menus over large selections look every id up, and a table that fits the
// cache is many times quicker than the catalogue's hash map. Rebuilt when
// the projection is replaced or patched (rows appended or marked removed).
constexpr std::uint32_t kAbsent = 0, kLocal = 1, kOther = 2, kFirstPlugin = 3;

// Valid for one state of one projection. The row count and the removed count reveal changes made
// in place, which leave the pointer the same. The weak pointer does not keep an old projection
// alive.
struct SourceTable {
    std::weak_ptr<const Projection> of;
    std::size_t rows = 0;
    std::uint64_t removed = 0;
    std::vector<std::uint8_t> by_id;
    std::vector<std::uint32_t> plugin_pool;  // pool entry of each plugin code
    // False records that this projection does not suit a table, so the next call need not scan it
    // again to find out.
    bool usable = false;
};

// Returns null when the ids are negative, too sparse or come from too many plugins; the caller
// then uses the hash map. The result points into the static cache and holds until a later call
// rebuilds it. Nothing locks the cache, so calls must not overlap.
const SourceTable* source_table(const std::shared_ptr<const Projection>& p) {
    static SourceTable cache;
    if (cache.of.lock() == p && cache.rows == p->ids.size() && cache.removed == p->removed_count)
        return cache.usable ? &cache : nullptr;
    // Stored as unusable before any check, so each early return below leaves a remembered refusal.
    // The flag turns true once the table is complete.
    cache = SourceTable{p, p->ids.size(), p->removed_count, {}, {}, false};
    services::TrackId top = 0;
    for (auto id : p->ids) {
        if (id < 0) return nullptr;
        top = std::max(top, id);
    }
    // Ids far sparser than the rows keep to the hash map.
    if (p->ids.empty() || std::uint64_t(top) > 4 * std::uint64_t(p->ids.size()) + 65536)
        return nullptr;
    // Codes go by pool entry, so each name is compared once and the rows merely copy a byte. Names
    // that are neither local nor a plugin keep kOther.
    std::vector<std::uint8_t> code(p->source_pool.names.size(), std::uint8_t(kOther));
    for (std::size_t i = 0; i < p->source_pool.names.size(); ++i) {
        const auto& name = p->source_pool.names[i];
        if (name == "local") {
            code[i] = std::uint8_t(kLocal);
        } else if (is_plugin_source(name)) {
            // A code must fit in one byte. Plugin codes start at 3, so 253 plugins use up the
            // values to 255 and one more gives up on the table.
            if (cache.plugin_pool.size() + kFirstPlugin > 255) return nullptr;
            code[i] = std::uint8_t(kFirstPlugin + cache.plugin_pool.size());
            cache.plugin_pool.push_back(std::uint32_t(i));
        }
    }
    // One byte for each id from 0 to the highest. With 1000 rows the check above admits a highest
    // id of 69536, which bounds the table at about 68 KB.
    cache.by_id.assign(std::size_t(top) + 1, std::uint8_t(kAbsent));
    for (std::size_t r = 0; r < p->ids.size(); ++r) {
        // Removed rows stay kAbsent, so their ids are looked up in the store like unknown ones.
        // The removed list may be shorter than the rows; rows beyond its end count as present.
        if (r < p->removed.size() && p->removed[r] != 0) continue;
        // A row beyond the end of the source column is a local track; the hash-map path in
        // selection_facts applies the same rule.
        cache.by_id[std::size_t(p->ids[r])] =
            r < p->source.size() ? code[p->source[r]] : std::uint8_t(kLocal);
    }
    cache.usable = true;
    return &cache;
}

}  // namespace

// Collects the local ids in selection order and tells whether plugin tracks are present.
// one_plugin is set only when the selection has plugin tracks, all from the same plugin, and no
// track known to come from elsewhere.
SelectionFacts selection_facts(services::Library& library, const TrackIds& ids) {
    SelectionFacts facts;
    facts.local.reserve(ids.size());
    auto p = library.projection();
    const auto& rows = library.row_of();
    const SourceTable* table = p ? source_table(p) : nullptr;
    std::vector<std::uint32_t> pool_code;  // for the hash-map path
    if (p && !table) {
        for (const auto& name : p->source_pool.names)
            pool_code.push_back(name == "local"          ? kLocal
                                : is_plugin_source(name) ? kFirstPlugin
                                                         : kOther);
    }
    // The code of an id in the projection; kAbsent when it is not there. On
    // the hash-map path every plugin reads as kFirstPlugin + pool entry.
    auto code_of = [&](services::TrackId id) -> std::uint32_t {
        if (table)
            return id >= 0 && std::size_t(id) < table->by_id.size() ? table->by_id[std::size_t(id)]
                                                                    : kAbsent;
        auto it = rows.find(id);
        if (it == rows.end()) return kAbsent;
        if (it->second >= p->source.size()) return kLocal;
        const auto pool = p->source[it->second];
        return pool_code[pool] == kFirstPlugin ? kFirstPlugin + pool : pool_code[pool];
    };
    // Turns a plugin code back into its source name. The two paths number plugins differently: by
    // order of appearance with a table, directly by pool entry without one.
    auto plugin_name = [&](std::uint32_t code) -> const std::string& {
        const std::uint32_t pool =
            table ? table->plugin_pool[code - kFirstPlugin] : code - kFirstPlugin;
        return p->source_pool.names[pool];
    };
    // kAbsent doubles as "no plugin yet", which works because plugin codes start at kFirstPlugin.
    std::uint32_t plugin = kAbsent;            // the one plugin's code seen so far
    std::optional<std::string> stored_plugin;  // a plugin source read from the store
    bool mixed = false;
    for (auto id : ids) {
        const std::uint32_t code = p ? code_of(id) : kAbsent;
        if (code == kLocal) {
            facts.local.push_back(id);
            mixed = true;
            continue;
        }
        if (code == kOther) {
            mixed = true;
            continue;
        }
        // Within one call the codes come from a single path, so comparing numbers is enough: 3, 3
        // stays one plugin, 3, 4 is mixed.
        if (code >= kFirstPlugin) {
            facts.any_plugin = true;
            if (plugin == kAbsent)
                plugin = code;
            else if (plugin != code)
                mixed = true;
            continue;
        }
        // Not in the loaded library: the store answers, as the catalogue's
        // own filter does.
        if (!library.catalog_filter_ids({id}).empty()) facts.local.push_back(id);
        // An id that resolves to nothing has no known source and leaves the plugin facts as they
        // are.
        auto at = library.resolve_queue_items({id});
        if (!at || at->empty()) continue;
        const std::string source = at->front().source ? *at->front().source : std::string("local");
        if (!is_plugin_source(source)) {
            mixed = true;
            continue;
        }
        facts.any_plugin = true;
        if (!stored_plugin)
            stored_plugin = source;
        else if (*stored_plugin != source)
            mixed = true;
    }
    // A plugin seen in the projection is a code and one read from the store is a name, so the two
    // meet here by name. Without this, one track of each could pass for a single plugin.
    if (plugin != kAbsent && stored_plugin && plugin_name(plugin) != *stored_plugin) mixed = true;
    if (facts.any_plugin && !mixed)
        facts.one_plugin = plugin != kAbsent ? plugin_name(plugin) : *stored_plugin;
    return facts;
}

// An empty selection is not favourite, so its menu entry offers to add. The set is built once,
// making the check one lookup per id, and the first miss ends it.
bool all_favourite(services::Library& library, const TrackIds& ids) {
    if (ids.empty()) return false;
    const auto favourites = library.catalog_favourite_ids();
    if (favourites.empty()) return false;
    const std::unordered_set<services::TrackId> set(favourites.begin(), favourites.end());
    for (auto id : ids)
        if (!set.contains(id)) return false;
    return true;
}

// Small selections let the catalogue count. From 64 ids on, the counts of all bookmarked tracks
// are read once and summed here for the selected ones.
std::int64_t selection_bookmark_count(services::Library& library, const TrackIds& ids) {
    if (ids.size() < kGroupedCountFrom) return library.catalog_bookmark_count(ids);
    const auto counts = library.catalog_bookmark_counts();
    if (counts.empty()) return 0;
    std::int64_t total = 0;
    services::TrackId top = 0;
    for (const auto& [id, n] : counts) top = std::max(top, id);
    // A bit per id marks the tracks with bookmarks, so most ids cost one
    // read of a table that stays in the cache; hits look their count up.
    if (std::uint64_t(top) <= 4 * std::uint64_t(ids.size()) + 65536) {
        // Id 130 is bit 2 of word 2. If the highest bookmarked id is too large for the selection,
        // the bit table is not built and the loop at the end searches the map for each id.
        std::vector<std::uint64_t> marked(std::size_t(top) / 64 + 1, 0);
        for (const auto& [id, n] : counts)
            if (id >= 0) marked[std::size_t(id) / 64] |= std::uint64_t(1) << (id % 64);
        for (auto id : ids) {
            // Negative ids and ids past the last word have no bit to read. A set bit means the id
            // is a key of the counts, so the lookup below always finds it.
            if (id < 0 || std::size_t(id) / 64 >= marked.size()) continue;
            if (marked[std::size_t(id) / 64] >> (id % 64) & 1) total += counts.at(id);
        }
        return total;
    }
    for (auto id : ids)
        if (auto it = counts.find(id); it != counts.end()) total += it->second;
    return total;
}

std::optional<std::pair<std::string, std::string>> plugin_item_ref(
    const library::TrackLocation& at) {
    // The source is returned with its "plugin:" prefix. The link entries want the bare id and cut
    // it off, while the location query takes the source whole.
    if (!at.source || !is_plugin_source(*at.source)) return std::nullopt;
    return std::make_pair(*at.source, at.path);
}

// Facts about the selection are read once, while building; clicks act on the captured ids. Without
// a library the facts stay empty, so the entries for bookmarks, files and a looked-up go-to target
// are left out.
Menu track_context_menu(Menu menu, PanelContext context, TrackIds selection, std::string play_label,
                        TrackMenuExtras extras, WindowId window, PlayAction play) {
    // Entries share one copy of the ids; none of them changes it.
    auto ids = std::make_shared<const TrackIds>(std::move(selection));
    services::Library* library = context.library.data();
    SelectionFacts facts;
    if (library) facts = selection_facts(*library, *ids);
    // The local ids are moved out of the facts here; later code must use this list and can still
    // read any_plugin.
    auto local = std::make_shared<const TrackIds>(std::move(facts.local));

    menu.action("track-menu-play", std::move(play_label), "icons/play.svg", [play] {
        if (play.panel && play.play) play.play();
    });
    menu.action("panel-play-next", i18n::tr("panel-play-next"), "icons/skip-forward.svg",
                [context, ids] { queue_tracks(context, *ids, true); });
    if (extras.after_play_next) menu.add(std::move(*extras.after_play_next));
    menu.action("panel-add-to-queue", i18n::tr("panel-add-to-queue"), "icons/list-music.svg",
                [context, ids] { queue_tracks(context, *ids, false); });

    // The state at opening decides the id, label, icon and effect together, so a click does what
    // its label said even if favourites have changed since. A partly favourite selection offers to
    // add.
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

    // Set only for a selection of exactly one track that belongs to a plugin; the link entries and
    // the go-to lookup depend on it.
    std::optional<std::pair<std::string, std::string>> single;
    if (library && ids->size() == 1) {
        auto found = library->resolve_queue_items(*ids);
        if (found && !found->empty()) single = plugin_item_ref(found->front());
    }
    // Extra items open the block even for a purely local selection, and the plugin and library
    // builders are then called as well.
    const bool block = !extras.items.empty() || facts.any_plugin;
    if (block) {
        menu.separator();
        if (single)
            menu = menu_link_items(std::move(menu), single->first.substr(kPluginPrefix.size()),
                                   single->second, window);
        menu = add_track_plugin_actions(std::move(menu), library, *ids, window);
        menu = add_library_items(std::move(menu), *ids, window);
        for (auto& e : extras.items) menu.add(std::move(e));
        menu.separator();
    }

    // A go-to entry from the caller wins, and the plugin is asked only when there is none. A
    // location without album or artists gives no entry, since menu_go_to_item returns nothing for
    // it.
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
    // Reveals a single file, the first local track in selection order, even when plugin tracks
    // come before it.
    if (!local->empty()) menu = menu_reveal_item(std::move(menu), context, true, local->front());
    return menu;
}

}  // namespace zyv::panel_api
