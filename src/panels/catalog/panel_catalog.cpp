/*
 * Holds the fixed catalogue of panel kinds the menus offer, as constant arrays of items gathered
 * into eight ordered groups. Lookups by kind scan the full table, while the menu list is filtered
 * by two switches, one for experimental kinds and one for plugins. Everything handed out points
 * into static storage, so callers can keep the pointers and must not free them. Two groups are
 * found by their position, so the order of the groups, the index constants and the checked total
 * have to change together.
 */
#include "panels/catalog/panel_catalog.h"

#include <array>

#include "panels/transport/transport_kinds.h"
#include "panels/composite/container_kinds.h"
#include "panels/library/library_kinds.h"
#include "panels/chrome_kinds.h"
#include "panels/folder_tree/folder_tree_kind.h"
#include "panels/grid/grid_kinds.h"
#include "panels/queue/queue_kinds.h"
#include "panels/small_kinds.h"
#include "panels/source_browser/source_browser_kind.h"
#include "panels/stations/stations_kind.h"
#include "panels/status/status_kinds.h"
#include "panels/stats_widget/stats_widget_kinds.h"
#include "panels/health_widget/health_widget_kind.h"
#include "panels/biography/biography_kinds.h"
#include "panels/art/art_kinds.h"
#include "panels/cover/cover_kinds.h"
#include "panels/lyrics/lyrics_kinds.h"
#include "panels/metadata/metadata_kinds.h"
#include "panels/spectrogram/spectrogram_kind.h"
#include "panels/spectrum/spectrum_kind.h"
#include "panels/milkdrop/milkdrop_kind.h"
#include "panels/shader/shader_kind.h"
#include "panels/oscilloscope/oscilloscope_kind.h"
#include "panels/vu/vu_kind.h"
#include "panels/particles/particles_kind.h"
#include "panels/waveform/waveform_kind.h"

namespace zyv::panels {

namespace {

// The constructor of each kind joins its row when the kind is built; until
// then the row stays null and the menus show the entry disabled.
constexpr Placement P0 = Placement::main_tabs;
constexpr Placement P1 = Placement::row;
// Used by the search panel alone; the other entries go to the main tabs or to a row.
constexpr Placement P2 = Placement::top;

// Each row gives the message key of its label, the kind string, the icon, the constructor and the
// placement. Array order is the order within the group.
constexpr CatalogItem kApplication[] = {
    {"panel-catalog-menu", "menu", "icons/menu.svg", new_menu_panel, P1},
    {"panel-catalog-drag-anchor", "drag anchor", "icons/move.svg", new_drag_anchor_panel, P1},
    {"panel-catalog-spacer", "spacer", "icons/square-dashed.svg", new_spacer_panel, P1},
    {"panel-catalog-window-controls", "window controls", "icons/app-window.svg",
     new_window_controls_panel, P1},
};

constexpr CatalogItem kArrangement[] = {
    {"panel-catalog-drawer", "drawer", "icons/panel-bottom.svg", new_drawer_panel, P0},
    {"panel-title-group", "group", "icons/columns-2.svg", new_group_panel, P0},
    {"panel-catalog-overlay", "overlay", "icons/layers-2.svg", new_overlay_panel, P0},
    {"panel-catalog-slide", "slide", "icons/gallery-horizontal-end.svg", new_slide_panel, P0},
};

// The kind string is what lookups match, and it need not resemble the constructor or the message
// key: "playback" is built by new_transport_panel and "custom controls" by new_controls_panel.
constexpr CatalogItem kControls[] = {
    {"panel-catalog-track-info", "track info", "icons/info.svg", new_track_info_panel, P1},
    {"panel-catalog-status", "status", "icons/hash.svg", new_status_panel, P1},
    {"panel-title-playback", "playback", "icons/play.svg", new_transport_panel, P1},
    {"panel-catalog-seek", "seek", "icons/fast-forward.svg", new_seek_panel, P1},
    {"panel-title-volume", "volume", "icons/volume-2.svg", new_volume_panel, P1},
    {"panel-catalog-custom-controls", "custom controls", "icons/square-dashed.svg",
     new_controls_panel, P1},
};

// The source browser is last, so the record shown without plugins is the
// first 13 entries of the same array.
constexpr CatalogItem kCatalogue[] = {
    {"panel-title-library", "library", "icons/list-music.svg", new_library_panel, P0},
    {"panel-title-search", "search", "icons/search.svg", new_search_panel, P2},
    {"panel-catalog-filter", "filter", "icons/funnel.svg", new_filter_panel, P0},
    {"panel-catalog-folder-tree", "folder tree", "icons/folder.svg", new_folder_tree_panel, P0},
    {"panel-title-album-grid", "album grid", "icons/layout-grid.svg", new_album_grid_panel, P0},
    {"panel-catalog-artist-grid", "artist grid", "icons/user-round.svg", new_artist_grid_panel, P0},
    {"panel-catalog-genre-grid", "genre grid", "icons/tag.svg", new_genre_grid_panel, P0},
    {"panel-catalog-album-carousel", "art view", "icons/gallery-horizontal-end.svg", new_art_panel, P0},
    {"panel-catalog-playlists", "playlists", "icons/list-music.svg", new_playlists_panel, P0},
    {"panel-catalog-queue", "queue", "icons/list-music.svg", new_queue_panel, P0},
    {"panel-catalog-history", "history", "icons/clock.svg", new_history_panel, P0},
    {"panel-catalog-bookmarks", "bookmarks", "icons/bookmark.svg", new_bookmarks_panel, P0},
    {"panel-catalog-stations", "stations", "icons/radio.svg", new_stations_panel, P0},
    {"panel-catalog-source-browser", "source browser", "icons/plug.svg", new_source_browser_panel, P0},
};

constexpr CatalogItem kDetails[] = {
    {"panel-catalog-cover-art", "cover art", "icons/image.svg", new_cover_panel, P0},
    {"panel-catalog-metadata", "metadata", "icons/file-text.svg", new_metadata_panel, P0},
    {"panel-title-lyrics", "lyrics", "icons/mic.svg", new_lyrics_panel, P0},
    {"panel-catalog-biography", "biography", "icons/user-round.svg", new_biography_panel, P0},
    {"panel-title-output", "output", "icons/volume-2.svg", new_output_panel, P0},
};

constexpr CatalogItem kVisualizers[] = {
    {"panel-catalog-spectrum", "spectrum", "icons/audio-lines.svg", new_spectrum_panel, P1},
    {"panel-catalog-spectrogram", "spectrogram", "icons/waves.svg", new_spectrogram_panel, P1},
    {"panel-catalog-oscilloscope", "oscilloscope", "icons/activity.svg", new_oscilloscope_panel,
     P1},
    {"panel-catalog-waveform", "waveform", "icons/audio-waveform.svg", new_waveform_panel, P1},
    {"panel-catalog-vu-meter", "vu meter", "icons/gauge.svg", new_vu_panel, P1},
    {"panel-title-shader", "shader", "icons/blend.svg", new_shader_panel, P1},
    {"panel-title-milkdrop", "milkdrop", "icons/layers-2.svg", new_milkdrop_panel, P1},
};

constexpr CatalogItem kWidgets[] = {
    {"panel-catalog-queue-widget", "queue widget", "icons/list-music.svg", new_queue_widget_panel,
     P1},
    {"panel-catalog-eq-widget", "eq widget", "icons/audio-lines.svg", new_eq_widget_panel, P1},
    {"panel-catalog-health-widget", "health widget", "icons/activity.svg", new_health_widget_panel,
     P1},
    {"panel-catalog-stats-widget", "stats widget", "icons/chart-pie.svg", new_stats_widget_panel,
     P1},
};

// Kept as a group of its own because catalog_menu_groups() hides by group, not by item. Moving a
// row from here to another array makes it show at all times and leaves the total unchanged.
constexpr CatalogItem kExperimental[] = {
    {"panel-catalog-particles", "particles", "icons/star.svg", new_particles_panel, P1},
};

// The order here is the order of the menus. Each entry views its array without copying, so an item
// has the same address however it is reached.
constexpr std::array<CatalogGroup, 8> kGroups = {{
    {kApplication, "panel-catalog-group-application", "icons/app-window.svg"},
    {kArrangement, "panel-catalog-group-arrangement", "icons/layout-dashboard.svg"},
    {kControls, "panel-catalog-group-controls", "icons/sliders-horizontal.svg"},
    {kCatalogue, "panel-catalog-group-catalogue", "icons/disc-3.svg"},
    {kDetails, "panel-catalog-group-details", "icons/info.svg"},
    {kVisualizers, "panel-catalog-group-visualizers", "icons/eye.svg"},
    {kWidgets, "panel-catalog-group-widgets", "icons/layout-grid.svg"},
    {kExperimental, "panel-catalog-group-experimental", "icons/flask-conical.svg"},
}};
// Positions in kGroups, counted from 0. Nothing checks them at compile time, so inserting or
// moving a group before either one means changing the number too; otherwise the wrong group would
// be trimmed or hidden.
constexpr std::size_t kCatalogueIndex = 3;
constexpr std::size_t kExperimentalIndex = 7;

// A view of 14 - 1 = 13 entries that drops whichever row is last, so a new kind has to be added
// above the source browser. Label and icon are taken from the full group and so cannot drift from
// it.
constexpr CatalogGroup kCatalogueWithoutPlugins = {
    std::span<const CatalogItem>(kCatalogue).first(std::size(kCatalogue) - 1),
    kGroups[kCatalogueIndex].label, kGroups[kCatalogueIndex].icon};

// The sum is 4 + 4 + 6 + 14 + 5 + 7 + 4 + 1 = 45. Adding or removing a row stops the build until
// the number is changed with it.
static_assert(std::size(kApplication) + std::size(kArrangement) + std::size(kControls) +
                  std::size(kCatalogue) + std::size(kDetails) + std::size(kVisualizers) +
                  std::size(kWidgets) + std::size(kExperimental) ==
              45);

}  // namespace

// The unfiltered table: the source browser and the experimental group are included whatever the
// settings.
std::span<const CatalogGroup> catalog_group_order() {
    return kGroups;
}

const CatalogGroup& catalog_group_without_plugins() {
    return kCatalogueWithoutPlugins;
}

// Returns the groups in table order. With experimental off and plugins on there are 7, the last
// group being left out; with experimental on and plugins off there are 8, the fourth being the
// 13-entry view. The vector is new on each call, but its pointers refer to the constants above.
std::vector<const CatalogGroup*> catalog_menu_groups(bool experimental, bool plugins_enabled) {
    std::vector<const CatalogGroup*> groups;
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        if (i == kExperimentalIndex && !experimental) continue;
        if (i == kCatalogueIndex && !plugins_enabled)
            groups.push_back(&kCatalogueWithoutPlugins);
        else
            groups.push_back(&kGroups[i]);
    }
    return groups;
}

// Matches the whole kind string exactly, so "album grid" is found and "Album Grid" is not; an
// unknown kind gives null. The menu switches play no part, so a saved panel of a kind hidden from
// the menus can still be looked up.
const CatalogItem* panel_catalog_item(std::string_view kind) {
    for (const auto& group : kGroups)
        for (const auto& item : group.entries)
            if (item.kind == kind) return &item;
    return nullptr;
}

// The group returned is always one from kGroups. For any catalogue kind that is the full group,
// never the view without plugins, so its address differs from the one catalog_menu_groups() lists
// when plugins are off. An unknown kind gives null.
const CatalogGroup* panel_catalog_group(std::string_view kind) {
    for (const auto& group : kGroups)
        for (const auto& item : group.entries)
            if (item.kind == kind) return &group;
    return nullptr;
}

}  // namespace zyv::panels
