/*
 * Holds the table that ties each panel kind's name to the function making its factory, and builds,
 * recovers and tests the containers of a dock tree. Registration and the list of names both walk
 * that one table, so they agree in content and order. The two functions that return root handles
 * fill in a tab group and a horizontal row even where the tree has none, so adding a panel needs
 * no special case for a sparse layout. The handles share ownership with the tree, so a container
 * reached through them is the one on screen once it is attached.
 */
#include "app/workspace/dock_root.h"

#include <cassert>

#include "dock/panel_registry.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/stack_panel.h"
#include "dock/tree/tab_panel.h"
#include "panels/library/library_kinds.h"
#include "panels/folder_tree/folder_tree_kind.h"
#include "panels/grid/grid_kinds.h"
#include "panels/queue/queue_kinds.h"
#include "panels/transport/transport_kinds.h"
#include "panels/composite/container_kinds.h"
#include "panels/chrome_kinds.h"
#include "panels/small_kinds.h"
#include "panels/source_browser/source_browser_kind.h"
#include "panels/stations/stations_kind.h"
#include "app/workspace/chrome_hooks.h"
#include "panels/status/status_kinds.h"
#include "panels/stats_widget/stats_widget_kinds.h"
#include "panels/health_widget/health_widget_kind.h"
#include "panels/metadata/metadata_kinds.h"
#include "panels/biography/biography_kinds.h"
#include "panels/art/art_kinds.h"
#include "panels/cover/cover_kinds.h"
#include "panels/lyrics/lyrics_kinds.h"
#include "panels/spectrogram/spectrogram_kind.h"
#include "panels/spectrum/spectrum_kind.h"
#include "panels/milkdrop/milkdrop_kind.h"
#include "panels/shader/shader_kind.h"
#include "panels/oscilloscope/oscilloscope_kind.h"
#include "panels/vu/vu_kind.h"
#include "panels/particles/particles_kind.h"
#include "panels/waveform/waveform_kind.h"

namespace zyv::workspace {

namespace {

// A factory holds nothing of a window: what it needs of one (context,
// window, workspace) it reads from the area it builds in.
using FactoryMaker = dock::PanelFactory (*)();

// The makers take no arguments so that their addresses fit FactoryMaker and can sit in a constexpr
// table. The panel factories that take an argument have it fixed here, which a bare function
// address could not do.
dock::PanelFactory make_playback() {
    return panels::transport_panel_factory();
}
dock::PanelFactory make_seek() {
    return panels::seek_panel_factory();
}
dock::PanelFactory make_library() {
    return panels::library_panel_factory();
}
dock::PanelFactory make_filter() {
    return panels::filter_panel_factory();
}
dock::PanelFactory make_search() {
    return panels::search_panel_factory();
}
dock::PanelFactory make_volume() {
    return panels::volume_panel_factory();
}
dock::PanelFactory make_track_info() {
    return panels::track_info_panel_factory();
}
dock::PanelFactory make_rating() {
    // Rating and favourite are the track info panel narrowed to one piece. They share its factory
    // function, so a change there reaches all three kinds.
    return panels::track_info_panel_factory(panels::transport::track_info::InfoPiece::rating);
}
dock::PanelFactory make_favourite() {
    return panels::track_info_panel_factory(panels::transport::track_info::InfoPiece::favourite);
}
dock::PanelFactory make_queue() {
    return panels::queue_panel_factory();
}
dock::PanelFactory make_bookmarks() {
    return panels::bookmarks_panel_factory();
}

dock::PanelFactory make_output() {
    return panels::output_panel_factory();
}
dock::PanelFactory make_eq_widget() {
    return panels::eq_widget_panel_factory();
}
dock::PanelFactory make_spacer() {
    return panels::spacer_panel_factory();
}
dock::PanelFactory make_drag_anchor() {
    return panels::drag_anchor_panel_factory();
}
dock::PanelFactory make_theme_toggle() {
    return panels::theme_toggle_panel_factory();
}
dock::PanelFactory make_status() {
    return panels::status_panel_factory();
}
dock::PanelFactory make_stats_widget() {
    return panels::stats_widget_panel_factory();
}

dock::PanelFactory make_drawer() {
    return panels::drawer_panel_factory();
}
dock::PanelFactory make_group() {
    return panels::group_panel_factory();
}
// "depth" builds what "overlay" builds.
dock::PanelFactory make_overlay() {
    return panels::overlay_panel_factory();
}
dock::PanelFactory make_slide() {
    return panels::slide_panel_factory();
}
dock::PanelFactory make_controls() {
    return panels::controls_panel_factory();
}
dock::PanelFactory make_menu() {
    return panels::menu_panel_factory();
}
dock::PanelFactory make_window_controls() {
    // The flag is what separates this kind from the mini toggle below: both come from the same
    // factory function, with false here and true there.
    return panels::window_controls_panel_factory(false);
}
dock::PanelFactory make_mini_toggle() {
    return panels::window_controls_panel_factory(true);
}
dock::PanelFactory make_album_grid() {
    return panels::album_grid_panel_factory();
}
dock::PanelFactory make_artist_grid() {
    return panels::artist_grid_panel_factory();
}
dock::PanelFactory make_genre_grid() {
    return panels::genre_grid_panel_factory();
}
dock::PanelFactory make_queue_widget() {
    return panels::queue_widget_panel_factory();
}
dock::PanelFactory make_playlists() {
    return panels::playlists_panel_factory();
}
dock::PanelFactory make_folder_tree() {
    return panels::folder_tree_panel_factory();
}
dock::PanelFactory make_stations() {
    return panels::stations_panel_factory();
}
dock::PanelFactory make_source_browser() {
    return panels::source_browser_panel_factory();
}
dock::PanelFactory make_history() {
    return panels::history_panel_factory();
}
dock::PanelFactory make_health_widget() {
    return panels::health_widget_panel_factory();
}
dock::PanelFactory make_metadata() {
    return panels::metadata_panel_factory();
}
dock::PanelFactory make_biography() {
    return panels::biography_panel_factory();
}
dock::PanelFactory make_art() {
    return panels::art_panel_factory();
}
dock::PanelFactory make_cover() {
    return panels::cover_panel_factory();
}
dock::PanelFactory make_lyrics() {
    return panels::lyrics_panel_factory();
}
dock::PanelFactory make_spectrum() {
    return panels::spectrum_panel_factory();
}
dock::PanelFactory make_waveform() {
    return panels::waveform_panel_factory();
}
dock::PanelFactory make_spectrogram() {
    return panels::spectrogram_panel_factory();
}
dock::PanelFactory make_oscilloscope() {
    return panels::oscilloscope_panel_factory();
}
dock::PanelFactory make_milkdrop() {
    return panels::milkdrop_panel_factory();
}
dock::PanelFactory make_shader() {
    return panels::shader_panel_factory();
}
dock::PanelFactory make_vu() {
    return panels::vu_panel_factory();
}
dock::PanelFactory make_particles() {
    return panels::particles_panel_factory();
}

// One line of the registry. A new kind needs a maker above and a row in the table; registration
// and the list of names then pick it up by themselves.
struct KindRow {
    // Views a string literal, so the names given out stay valid for the whole run.
    std::string_view name;
    // Null while this program has no panel of the kind.
    FactoryMaker make = nullptr;
};

// The registry's names; the order carries no meaning beyond being stable.
// clang-format off
constexpr KindRow kKinds[] = {
    {"library", make_library}, {"filter", make_filter}, {"folder tree", make_folder_tree},     {"seek", make_seek},         {"track info", make_track_info},
    {"cover art", make_cover},    {"metadata", make_metadata},        {"lyrics", make_lyrics},       {"biography", make_biography},
    {"history", make_history},      {"bookmarks", make_bookmarks},       {"stations", make_stations},     {"source browser", make_source_browser},
    {"queue", make_queue},         {"queue widget", make_queue_widget}, {"custom controls", make_controls},
    {"health widget", make_health_widget}, {"rating", make_rating}, {"favourite", make_favourite},       {"playlists", make_playlists},    {"drawer", make_drawer},
    {"group", make_group},         {"overlay", make_overlay},      {"depth", make_overlay},           {"slide", make_slide},        {"album grid", make_album_grid},
    {"artist grid", make_artist_grid},   {"genre grid", make_genre_grid},   {"art view", make_art}, {"search", make_search},       {"playback", make_playback},
    {"volume", make_volume},        {"spectrum", make_spectrum},     {"spectrogram", make_spectrogram},     {"oscilloscope", make_oscilloscope}, {"waveform", make_waveform},
    {"vu meter", make_vu},      {"particles", make_particles}, {"shader", make_shader},          {"milkdrop", make_milkdrop},
    {"window controls", make_window_controls}, {"mini toggle", make_mini_toggle},  {"menu", make_menu},
    {"output", make_output},
    {"eq widget", make_eq_widget},
    {"drag anchor", make_drag_anchor},
    {"spacer", make_spacer},
    {"theme toggle", make_theme_toggle},
    {"status", make_status},
    {"stats widget", make_stats_widget},
};
// clang-format on

std::shared_ptr<dock::TabPanel> as_tab_group(const dock::PanelPtr& view) {
    // Gives null both for a null view and for a view of another type, so one test covers the two.
    return std::dynamic_pointer_cast<dock::TabPanel>(view);
}

}  // namespace

DockRoot empty_dock_root(const std::weak_ptr<dock::DockArea>& area) {
    dock::DockItem group = dock::DockItem::tabs({}, area);
    // Read before `group` is moved into the split below; afterwards the moved-from item must not
    // be asked for its view. The copied shared pointer names the same tab panel the tree holds, so
    // a tab added through the handle appears in the window.
    auto main_tabs = group.as_tabs()->view;
    dock::DockItem root =
        dock::DockItem::split(dock::Axis::vertical, {std::move(group)}, {std::nullopt}, area);
    // Taken for the same reason before `root` is moved into the result.
    auto root_stack = root.as_split()->view;
    return DockRoot{std::move(root),
                    RootHandles{std::move(root_stack), std::move(main_tabs),
                                dock::StackPanel::create(dock::Axis::horizontal, area)}};
}

// Finds the containers again in a tree that came from a saved record. Only direct children of the
// root are looked at: a tab group inside a nested split is never chosen as the main one. For
// children [horizontal A, tabs B, tabs C, horizontal D] the main tabs are B and the row is D.
RootHandles restored_root_handles(const dock::DockItem& root,
                                  const std::weak_ptr<dock::DockArea>& area) {
    const dock::SplitItem* split = root.as_split();
    // The workspace restores only records whose centre is a stack.
    assert(split && "a restored root stack is a Split item");
    RootHandles handles;
    handles.root_stack = split->view;
    // Walks forward and stops at the first match, so later tab groups do not replace it.
    for (const auto& child : split->items) {
        if (const auto* tabs = child.as_tabs()) {
            handles.main_tabs = tabs->view;
            break;
        }
    }
    // Walks backward, so the horizontal split nearest the end wins. The axis is tested as well
    // because a vertical child split cannot serve as the row.
    for (auto it = split->items.rbegin(); it != split->items.rend(); ++it) {
        const auto* inner = it->as_split();
        if (inner && inner->axis == dock::Axis::horizontal) {
            handles.row = inner->view;
            break;
        }
    }
    // The item made here is a temporary that dies with the statement; the copied shared pointer
    // keeps its tab panel alive. Nothing links the new panel into the tree, so whoever first adds
    // a panel to it must attach it too.
    if (!handles.main_tabs) handles.main_tabs = dock::DockItem::tabs({}, area).as_tabs()->view;
    if (!handles.row) handles.row = dock::StackPanel::create(dock::Axis::horizontal, area);
    return handles;
}

// Goes down depth first and stops at the first child that holds something. A split of an empty tab
// group and another split of empty groups is empty, as is a stack without children; a single panel
// anywhere makes the whole tree count as filled.
bool dock_tree_is_empty(const dock::PanelPtr& view) {
    if (auto stack = std::dynamic_pointer_cast<dock::StackPanel>(view)) {
        // A copy: the test must not see the list change under it.
        const std::vector<dock::PanelPtr> children = stack->stack_panel_children();
        for (const auto& child : children)
            if (!dock_tree_is_empty(child)) return false;
        return true;
    }
    // A tab group is judged by its number of panels alone; what those panels contain is not
    // examined.
    if (auto group = as_tab_group(view)) return group->panels().empty();
    // Reached for views that are neither stack nor tab group. A null view counts as empty, so a
    // missing child does not keep a tree from being empty.
    return view == nullptr;
}

// Lists the kinds without a maker too, so a name found here is not proof that a factory was
// registered for it.
const std::vector<std::string_view>& registered_kind_names() {
    // Filled on the first call and kept for the rest of the run, so callers may hold on to the
    // reference.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& row : kKinds) out.push_back(row.name);
        return out;
    }();
    return names;
}

// The registry has to exist before anything is registered in it, so it is ensured first. The
// chrome hooks are set before the factories go in, so the chrome kinds have them by the time a
// panel can be built through the registry.
void register_panel_kinds() {
    dock::ensure_panel_registry();
    install_chrome_hooks();
    // Each maker is called here, once per row, and yields a factory; the panels themselves come
    // later, when the factory is asked. "overlay" and "depth" share a maker, yet each gets a
    // factory from its own call.
    for (const auto& row : kKinds)
        if (row.make) dock::register_panel(row.name, row.make());
}

}  // namespace zyv::workspace
