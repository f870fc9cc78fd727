// The folder tree's panel menu and the menu of a row.
#include <QPointer>

#include "i18n/messages.h"
#include "library/folders/folder_tree.h"
#include "panel_api/menu/panel_section.h"
#include "panel_api/menu/track_menu.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/query/query_options.h"
#include "panels/folder_tree/folder_tree_panel.h"

namespace zyv::panels::folder_tree {

namespace {

// One entry of a choice menu. The tick is worked out by reading the configuration each time it is
// asked for, so it follows changes made elsewhere. Both callbacks hold the panel through a
// QPointer: once the panel is gone the action does nothing and the tick is off. The id doubles as
// the message id of the label.
template <class Value, class Read, class Set>
panel_api::MenuEntry choice_entry(QPointer<FolderTreePanel> self, const char* id, Value value,
                                  Read read, Set set) {
    panel_api::MenuEntry e;
    e.id = id;
    e.label = i18n::tr(id);
    e.action = [self, value, set] {
        if (self) set(*self, value);
    };
    e.checked = [self, value, read] { return self && read(*self) == value; };
    return e;
}

}  // namespace

panel_api::Menu FolderTreePanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    QPointer<FolderTreePanel> self(this);
    menu.action("panel-jump-to-playing", i18n::tr("panel-jump-to-playing"), "icons/disc-3.svg",
                [self] {
                    if (self) self->jump_to_playing();
                });
    // Set once while the menu is built, unlike a checked callback. It applies to the last entry,
    // so it must directly follow the action call that added it.
    menu.entries().back().enabled = playing_track_.has_value();
    panel_api::MenuEntry follow;
    follow.id = "tracking-follow";
    follow.label = i18n::tr("tracking-follow");
    follow.icon = "icons/locate-fixed.svg";
    follow.action = [self] {
        if (self) self->toggle_follow();
    };
    follow.checked = [self] { return self && self->config().follow_playing; };
    menu.add(std::move(follow));
    menu.action("folder-tree-collapse-all", i18n::tr("folder-tree-collapse-all"),
                "icons/minimize-2.svg", [self] {
                    if (self) self->collapse_all();
                });
    // Opened folders and opened files are kept apart; either one gives the action something to
    // close.
    menu.entries().back().enabled = !expanded_.empty() || !expanded_files_.empty();
    // This action holds the query rather than the panel, so it depends only on the query still
    // being there.
    QPointer<panel_api::query::SharedQuery> query = context_.query;
    menu.action("folder-tree-clear-scope", i18n::tr("folder-tree-clear-scope"), "icons/funnel.svg",
                [query] {
                    if (!query) return;
                    // Works on a copy of the current filter and drops only its folder column, so
                    // conditions on other fields survive. Without a filter it starts from an empty
                    // one.
                    library::FilterSet filter;
                    if (query->filter()) filter = *query->filter();
                    library::clear_filter_column(filter, library::FilterField::Folder);
                    query->set_filter(std::move(filter));
                });
    menu.entries().back().enabled = !scope_values().empty();
    menu.separator();

    // A heading over the three choice menus, each opening its own values.
    panel_api::MenuEntry heading;
    heading.kind = panel_api::MenuEntry::Kind::Header;
    heading.id = "panel-menu-display";
    heading.label = i18n::tr("panel-menu-display");
    menu.add(std::move(heading));
    panel_api::Menu covers;
    // The readers and setters take the panel as a parameter instead of capturing it, which leaves
    // the check for a vanished panel to choice_entry alone.
    const auto read_cover = [](const FolderTreePanel& p) { return p.config().cover; };
    const auto set_cover = [](FolderTreePanel& p, TreeCover v) { p.set_cover(v); };
    covers.add(choice_entry(self, "shader-pick-none", TreeCover::none, read_cover, set_cover));
    covers.add(
        choice_entry(self, "folder-tree-cover-folders", TreeCover::folders, read_cover, set_cover));
    covers.add(
        choice_entry(self, "folder-tree-cover-songs", TreeCover::songs, read_cover, set_cover));
    covers.add(choice_entry(self, "choice-both", TreeCover::both, read_cover, set_cover));
    menu.submenu("folder-tree-cover-art", i18n::tr("folder-tree-cover-art"), "", std::move(covers));
    menu.entries().back().watch = self.data();
    panel_api::Menu folders;
    const auto read_folders = [](const FolderTreePanel& p) { return p.config().folders; };
    const auto set_folders = [](FolderTreePanel& p, NonMatch v) { p.set_nonmatch_folders(v); };
    folders.add(choice_entry(self, "choice-dim", NonMatch::dim, read_folders, set_folders));
    folders.add(choice_entry(self, "choice-hide", NonMatch::hide, read_folders, set_folders));
    menu.submenu("folder-tree-nonmatch-folders", i18n::tr("folder-tree-nonmatch-folders"), "",
                 std::move(folders));
    menu.entries().back().watch = self.data();
    panel_api::Menu songs;
    const auto read_songs = [](const FolderTreePanel& p) { return p.config().songs; };
    const auto set_songs = [](FolderTreePanel& p, NonMatch v) { p.set_nonmatch_songs(v); };
    songs.add(choice_entry(self, "choice-dim", NonMatch::dim, read_songs, set_songs));
    songs.add(choice_entry(self, "choice-hide", NonMatch::hide, read_songs, set_songs));
    menu.submenu("folder-tree-nonmatch-songs", i18n::tr("folder-tree-nonmatch-songs"), "",
                 std::move(songs));
    menu.entries().back().watch = self.data();

    // The binding passes the wanted state but the panel only offers a toggle, hence the
    // comparison: asking for true while the search is already on must not switch it off.
    auto binding = panel_api::query::config_query_binding(self, [](FolderTreePanel& p, bool on) {
        if (p.config().search != on) p.toggle_search_box();
    });
    menu.add(panel_api::query::query_search_submenu(self.data(), std::move(binding)));
    return menu;
}

// What a drag of the given row carries. The result is an empty preview for a row out of range, a
// file row, a folder no longer in the tree, or tracks that yield no items.
panel_api::PlayDragPreview FolderTreePanel::drag_payload(std::size_t row) {
    if (row >= rows_.size()) return {};
    // Both caches hold track lists taken from the rows of one generation, so they are dropped
    // together when the first drag of a new generation arrives.
    if (drag_generation_ != generation_) {
        drag_generation_ = generation_;
        selection_drag_.reset();
        folder_drags_.clear();
    }
    const auto& r = rows_[row];
    // The items are made from the ids before the ids are moved into the payload; the order
    // matters.
    const auto make = [this](const std::string& label, std::vector<TrackId> ids) {
        auto items = items_of(ids);
        if (items.empty()) return panel_api::PlayDragPreview{};
        return panel_api::make_track_drag(label, std::move(items), std::move(ids));
    };
    switch (r.kind) {
        case RowKind::file: return {};
        case RowKind::track:
            // Dragging one of several selected tracks takes the whole selection. With three tracks
            // selected, dragging one of them carries three, while dragging a fourth, unselected
            // one carries just that one.
            if (selected_.size() > 1 && selected_.count(r.track)) {
                // The lists are kept for the selection; the pill names the row dragged.
                if (!selection_drag_) selection_drag_ = make(r.name(), selected_in_row_order());
                // A copy, so the new label does not touch the kept payload. An empty preview keeps
                // its empty label.
                auto drag = *selection_drag_;
                if (!drag.label.empty()) drag.label = r.name();
                return drag;
            }
            return make(r.name(), {r.track});
        case RowKind::folder: {
            if (auto it = folder_drags_.find(r.path()); it != folder_drags_.end())
                return it->second;
            const auto* node = library::find_folder_node(roots_, r.path());
            if (!node) return {};
            auto rows =
                branch_rows(*node, [this](const std::string& p) { return folder_play_list(p); });
            // Caps the payload before ids and items are made: a branch of 2500 tracks drags its
            // first 1000. Playing the folder from the row menu does not pass through this limit.
            if (rows.size() > 1000) rows.resize(1000);
            // An empty result is kept too, so a folder without items is not walked again until the
            // generation changes.
            return folder_drags_[r.path()] = make(r.name(), ids_of(rows));
        }
    }
    return {};
}

panel_api::Menu FolderTreePanel::standard_entries(panel_api::Menu menu,
                                                  panel_api::WindowId window) {
    // As the panel's tab shows them: the panel section, then Duplicate,
    // Pop Out and Close while docked, so the rows' menu can close the panel.
    if (auto self = weak_from_this().lock())
        return panel_api::panel_window_entries(std::move(menu), self, window);
    return panel_api::panel_section_entries(std::move(menu), weak_from_this(), window);
}

// The menu of the row noted in context_row_. If no row is noted, or the index lies past the end of
// the rows, only the standard entries appear. The callbacks capture ids and paths by value, so
// they do not depend on rows_ staying unchanged while the menu is open.
panel_api::Menu FolderTreePanel::row_menu(panel_api::WindowId window) {
    panel_api::Menu menu;
    if (!context_row_ || *context_row_ >= rows_.size())
        return standard_entries(std::move(menu), window);
    const TreeRow row = rows_[*context_row_];
    QPointer<FolderTreePanel> self(this);
    const auto play_label = [](std::size_t count) {
        return i18n::tr("folder-tree-play-songs", {{"count", std::int64_t(count)}});
    };
    switch (row.kind) {
        case RowKind::file: {
            const auto ids = row.members();
            panel_api::PlayAction play{this, [self, ids] {
                                           if (self) self->play_tracks(ids);
                                       }};
            menu = panel_api::track_context_menu(std::move(menu), context_, ids,
                                                 play_label(ids.size()), {}, window, play);
            return standard_entries(std::move(menu), window);
        }
        case RowKind::track: {
            // The same rule as in drag_payload: the selection counts only if it has several tracks
            // and includes this row; otherwise the menu is about this track alone.
            auto chosen = selected_in_row_order();
            std::vector<TrackId> ids;
            if (chosen.size() > 1 && selected_.count(row.track))
                ids = std::move(chosen);
            else
                ids = {row.track};
            // Folder and position are needed only for a single track, where playback covers the
            // folder and starts at this song. Several chosen tracks play as exactly that list.
            const std::string folder = row.path();
            const std::size_t position = row.position;
            panel_api::PlayAction play{this, [self, ids, folder, position] {
                                           if (!self) return;
                                           // One song plays its folder from it.
                                           if (ids.size() < 2)
                                               self->play_from_track(folder, position);
                                           else
                                               self->play_tracks(ids);
                                       }};
            menu = panel_api::track_context_menu(std::move(menu), context_, ids,
                                                 play_label(ids.size()), {}, window, play);
            return standard_entries(std::move(menu), window);
        }
        case RowKind::folder: break;
    }
    const std::string path = row.path();
    std::vector<TrackId> ids;
    // The ids serve the track entries of the menu and stay empty if the folder has left the tree.
    // Play captures the path instead, so the folder is resolved when the entry is clicked.
    if (const auto* node = library::find_folder_node(roots_, path))
        ids = ids_of(
            branch_rows(*node, [this](const std::string& p) { return folder_play_list(p); }));
    panel_api::PlayAction play{this, [self, path] {
                                   if (self) self->play_folder(path);
                               }};
    menu = panel_api::track_context_menu(std::move(menu), context_, ids,
                                         i18n::tr("folder-tree-play-folder"), {}, window, play);
    const auto values = scope_values();
    // Clearing is offered only when this folder is the sole scope value. If the scope holds this
    // folder and another one, the entry still reads as scoping to this folder.
    const bool scoped = values.size() == 1 && values.front() == path;
    const char* scope_id = scoped ? "folder-tree-clear-scope" : "folder-tree-scope-to-folder";
    menu.separator();
    menu.action(scope_id, i18n::tr(scope_id), "icons/funnel.svg", [self, path] {
        if (self) self->toggle_folder_scope(path);
    });
    // Picks the label and icon as of now, whereas the action toggles whatever state the branch has
    // when clicked.
    const bool open = expanded_.count(path) > 0;
    menu.action(open ? "folder-tree-collapse-branch" : "folder-tree-expand-branch",
                i18n::tr(open ? "folder-tree-collapse-branch" : "folder-tree-expand-branch"),
                open ? "icons/chevron-right.svg" : "icons/chevron-down.svg", [self, path] {
                    if (self) self->toggle_branch(path);
                });
    return standard_entries(std::move(menu), window);
}

}  // namespace zyv::panels::folder_tree
