/*
 * Turns the library's bookmark records into groups, one per run of records for the same item, and
 * flattens those into the rows a QML list shows through a QueueRowsModel. reload() rebuilds the
 * whole chain; rows index into the groups, and the selection and anchor index into the rows, so
 * none of them may outlive a rebuild. Presses and keys change the selection, publish its tracks to
 * the shared selection and ask for a redraw. The menus act on that selection, and their callbacks
 * hold copies and guarded pointers because a reload can happen while a menu is open.
 */
#include "panels/bookmarks/bookmarks_panel.h"

#include <algorithm>
#include <chrono>

#include "design/palette.h"
#include "dock/tree/tab_panel.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "panel_api/bookmark_ui/bookmark_marks.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/track_menu.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/options/option_submenu.h"
#include "panel_api/track_ui/track_columns.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "panels/common/list_picks.h"
#include "panels/library/shared/track_list_sections.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::bookmarks {

namespace {

using panel_kit::qt_text;

// Strips spaces, tabs and line breaks from both ends. "  Intro " has its first kept character at 2
// and its last at 6, so 5 characters are returned; text of nothing but whitespace gives an empty
// string.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

bool has_column(const std::vector<std::string>& columns, std::string_view key) {
    return std::find(columns.begin(), columns.end(), key) != columns.end();
}

std::int64_t now_seconds() {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    // A clock set before 1970 would read negative; it counts as 0.
    return std::max<std::int64_t>(0, s);
}

}  // namespace

// Only the last group is compared, so the records of one item must be adjacent to share a group:
// items A, A, B, A give three groups, not two.
std::vector<BookmarkGroup> group_bookmarks(
    const std::vector<zyv::library::BookmarkWithTrack>& records) {
    std::vector<BookmarkGroup> groups;
    for (const auto& r : records) {
        const services::ItemKey item{r.track.path, r.track.source, r.track.sub};
        if (groups.empty() || !services::same_item(groups.back().item, item)) {
            BookmarkGroup g;
            // The group's track data comes from its first record; later records of the same run
            // add only their bookmark.
            g.track = TrackId(r.bookmark.track_id);
            g.item = item;
            g.title = r.track.title;
            g.artist = r.track.artist;
            g.album = r.track.album;
            g.genre = r.track.genre;
            g.duration_ms = r.track.duration_ms;
            g.year = r.track.year;
            g.track_no = r.track.track_no;
            g.rating = r.track.rating;
            groups.push_back(std::move(g));
        }
        groups.back().bookmarks.push_back({r.bookmark.id, r.bookmark.position_ms, r.bookmark.name,
                                           r.bookmark.color, r.bookmark.created});
    }
    return groups;
}

// A group with n bookmarks yields n + 1 rows, the track line first. Groups of 2 and 1 bookmarks
// give (0, none), (0, 0), (0, 1), (1, none), (1, 0). The rows hold indices, so they are valid only
// for the groups they were made from.
std::vector<BookmarkListRow> bookmark_rows(const std::vector<BookmarkGroup>& groups) {
    std::vector<BookmarkListRow> rows;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        rows.push_back({g, std::nullopt});
        for (std::size_t b = 0; b < groups[g].bookmarks.size(); ++b) rows.push_back({g, b});
    }
    return rows;
}

BookmarkLine bookmark_line(const GroupBookmark& bookmark, bool cover_column, std::int64_t now) {
    BookmarkLine line;
    line.lead_width = cover_column ? 38 : 12;
    // Clamped before narrowing: a negative position becomes 0 and one beyond 32 bits becomes the
    // largest value instead of wrapping round to a small one.
    const auto position =
        std::uint32_t(std::clamp<std::int64_t>(bookmark.position_ms, 0, UINT32_MAX));
    line.label = panel_api::bookmark_label(bookmark.name, position);
    // A name of only spaces counts as no name here, so the position is not shown twice, once as
    // label and once beside it.
    if (!trimmed(bookmark.name).empty())
        line.position = i18n::format_clock(double(bookmark.position_ms) / 1000.0);
    // A bookmark stamped later than now, as after the clock was set back, reads as 0 seconds old:
    // created 1010 at now 1000 gives 0, created 940 gives 60.
    line.age = i18n::format_ago(std::max<std::int64_t>(0, now - bookmark.created));
    if (bookmark.color)
        if (auto parsed = design::parse_hex_color(*bookmark.color))
            line.color = design::color_hex(*parsed);
    return line;
}

// The base class is initialised before context_, so tab_hosts is read from the context before it
// is moved away.
BookmarksPanel::BookmarksPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                               BookmarksConfig config)
    : KindPanel(kind, std::move(config), context.tab_hosts), context_(std::move(context)) {
    // The panel's id marks what publish() puts in the shared selection, and drop_picks() is given
    // the same id on Escape.
    origin_ = panel_id();
    // Must exist before reload() and before any handler below can run, since they use model_
    // without a null test. The panel is its parent and so owns it.
    model_ = new queue::QueueRowsModel(*this, this);
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    using E = services::LibraryEvent;
                    // The lines show no play counts, and a reload clears the selection, so
                    // reloading here would lose the user's picks each time a play was counted.
                    if (e == E::PlayCountBumped || e == E::PlayCountsReloaded) return;
                    reload();
                });
    if (context_.thumbs)
        connect(context_.thumbs.data(), &services::Thumbs::changed, this, [this] {
            // A cover arrived: only the track lines' drawing changes.
            if (!has_column(this->config().columns, "cover")) return;
            // The cover lookup is made again when the cells are read, so no list state has to
            // change and the selection stays.
            model_->redraw_rows();
            redraw();
        });
    if (context_.player) {
        // Fills now_ with the item playing at the start, so the first drawing already has its
        // highlight. The result is not needed because reload() below draws in any case.
        services::bookmarks_observe_player(now_, *context_.player);
        connect(context_.player.data(), &services::Player::changed, this,
                &BookmarksPanel::now_playing_check);
    }
    reload();
    // Positions and ages are written in the language in force.
    panel_kit::on_language_change(this, [this] { reload(); });
    // The readings are kept; only whether the cells show them changes.
    panel_api::follow_readings(this, [this] {
        model_->redraw_rows();
        redraw();
    });
}

QUrl BookmarksPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/BookmarksView.qml"));
}

// The copy shares the kind, context and configuration but loads its own list, so it starts with no
// selection and no anchor.
std::shared_ptr<panel_api::PanelView> BookmarksPanel::duplicate() const {
    return std::make_shared<BookmarksPanel>(kind(), context_, config());
}

// Rebuilds everything derived from the library, in dependency order: groups, then what is looked
// up per track, then rows. Without a library the list becomes empty. Calling it drops the
// selection even when the records turn out the same.
void BookmarksPanel::reload() {
    ++reloads_;
    auto* library = context_.library.data();
    groups_ =
        library ? group_bookmarks(library->catalog_bookmarks()) : std::vector<BookmarkGroup>{};
    favourites_ = library ? library->catalog_playlist_members() : std::set<TrackId>{};
    readings_.clear();
    if (library)
        for (const auto& g : groups_) {
            // Only tracks with at least one non-empty reading are stored; track_cells() leaves the
            // readings at their defaults for the others.
            auto names = library->catalog_sort_names(g.track);
            const auto& [t, a, b] = names;
            if (!t.empty() || !a.empty() || !b.empty()) readings_[g.track] = std::move(names);
        }
    rows_ = bookmark_rows(groups_);
    // These index the old rows and could point past the end of a shorter list. The methods that
    // walk selected_ do not check bounds, so it has to be cleared together with the rebuild.
    selected_.clear();
    anchor_.reset();
    menu_position_.reset();
    // Comes after the rows are in place, because a view answers a model reset by reading the row
    // count and data again.
    model_->reset_rows();
    redraw();
}

void BookmarksPanel::now_playing_check() {
    if (!context_.player) return;
    // The player's changed signal can come without a change that matters here; a false result ends
    // the check before any redraw.
    if (!services::bookmarks_observe_player(now_, *context_.player)) return;
    model_->redraw_rows();
    redraw();
}

// Compares by item rather than by track id. An index out of range or no playing item gives false.
bool BookmarksPanel::group_playing(std::size_t group) const {
    return group < groups_.size() && now_.now_item &&
           services::same_item(*now_.now_item, groups_[group].item);
}

void BookmarksPanel::redraw() {
    // The signal also notifies the QML property "empty"; the rows themselves are refreshed
    // separately through model_, which is why callers do both.
    Q_EMIT drawn();
}

// Sends the selected tracks in row order, each once: a track line and two of its bookmarks give
// one id. An empty selection sends nothing, so the shared selection stays as it was.
void BookmarksPanel::publish() {
    if (!context_.selection) return;
    std::vector<TrackId> ids;
    for (std::size_t r : selected_) {
        const TrackId id = groups_[rows_[r].group].track;
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    if (!ids.empty()) context_.selection->selection_set(std::move(ids), origin_, this);
}

// Shift selects the range from the anchor, or adds it with Ctrl held; Ctrl alone toggles one row;
// a plain press selects just that row.
void BookmarksPanel::select(std::size_t row, queue::Modifiers modifiers) {
    if (row >= rows_.size()) return;
    if (modifiers.shift) {
        // The anchor stays put through Shift presses, so ranges pivot on it: with the anchor at 2,
        // Shift on row 5 gives 2 to 5 and then Shift on row 1 gives 1 to 2. Without an anchor the
        // pressed row alone is selected and becomes the anchor.
        const std::size_t from = anchor_.value_or(row);
        std::set<std::size_t> range;
        for (std::size_t r = std::min(from, row); r <= std::max(from, row); ++r) range.insert(r);
        if (modifiers.ctrl)
            selected_.insert(range.begin(), range.end());
        else
            selected_ = std::move(range);
        if (!anchor_) anchor_ = row;
    } else if (modifiers.ctrl) {
        // erase() returns 0 when the row was not selected, and then it is added. The anchor moves
        // to the row even when the press deselected it.
        if (!selected_.erase(row)) selected_.insert(row);
        anchor_ = row;
    } else {
        selected_ = {row};
        anchor_ = row;
    }
    publish();
    model_->redraw_rows();
    redraw();
}

void BookmarksPanel::press(std::size_t row, queue::Modifiers modifiers, int click_count) {
    if (row >= rows_.size()) return;
    // The first click of a double click has already selected the row, so the second only plays and
    // leaves the selection alone, whatever the modifiers.
    if (click_count < 2) {
        select(row, modifiers);
        return;
    }
    if (!context_.player) return;
    const auto& r = rows_[row];
    const auto& g = groups_[r.group];
    // A bookmark's milliseconds become seconds for the player: 90500 starts at 90.5. A track line
    // plays its item from the beginning.
    if (r.bookmark)
        context_.player->play_item_from(g.item,
                                        double(g.bookmarks[*r.bookmark].position_ms) / 1000.0);
    else
        context_.player->play_items({g.item}, 0);
}

// Records where the menu opens and on which row, for row_entries() to read. A press inside the
// selection keeps it, so the menu covers all of it; a press outside replaces it with that row.
void BookmarksPanel::right_press(std::size_t row, QPointF position) {
    if (row >= rows_.size()) return;
    menu_position_ = position;
    menu_row_ = row;
    if (!selected_.count(row)) select(row, {});
}

bool BookmarksPanel::key_down(const std::string& name, bool ctrl) {
    if (name == "a" && ctrl) {
        if (rows_.empty()) return false;
        selected_.clear();
        for (std::size_t r = 0; r < rows_.size(); ++r) selected_.insert(r);
        // A following Shift press then ranges from the top of the list.
        anchor_ = 0;
        publish();
        model_->redraw_rows();
        redraw();
        return true;
    }
    if (name == "escape") {
        // When there was nothing to drop the key is reported as unused, so that it can serve
        // someone else.
        if (!drop_picks(selected_, anchor_, context_, origin_)) return false;
        model_->redraw_rows();
        redraw();
        return true;
    }
    if (name == "delete" || name == "backspace") {
        // The ids are gathered before the first removal, since a removal can lead to reload(),
        // which clears selected_ and replaces the rows this loop walks.
        std::vector<std::int64_t> ids;
        for (std::size_t r : selected_)
            if (rows_[r].bookmark)
                ids.push_back(groups_[rows_[r].group].bookmarks[*rows_[r].bookmark].id);
        // With only track lines selected nothing is removed, yet the key still counts as used.
        if (ids.empty() || !context_.library) return true;
        // Each removal announces itself; the last reload is the one that counts.
        for (auto id : ids) context_.library->catalog_delete_bookmark(id);
        return true;
    }
    return false;
}

// Columns affect drawing only, including the lead width of the bookmark lines, so a redraw is
// enough and the selection survives.
void BookmarksPanel::toggle_column(const std::string& key) {
    edit_config([&](BookmarksConfig& c) {
        panel_api::set_column(c.columns, key, !has_column(c.columns, key));
    });
    model_->redraw_rows();
    redraw();
}

void BookmarksPanel::set_columns(std::vector<std::string> keys) {
    // An unchanged list neither edits the configuration nor redraws.
    if (config().columns == keys) return;
    edit_config([&](BookmarksConfig& c) { c.columns = std::move(keys); });
    model_->redraw_rows();
    redraw();
}

std::vector<panel_api::SettingSection> BookmarksPanel::kind_page(
    std::string_view name, const panel_kit::SettingsSearch& search) {
    if (name != "View") return {};
    // The settings page may still hold the callback after the panel is gone; the guarded pointer
    // then makes it do nothing.
    QPointer<BookmarksPanel> self(this);
    panels::library::TrackListColumns values;
    values.shown = config().columns;
    values.defaults = panel_api::default_track_columns();
    values.set_shown = [self](std::vector<std::string> keys) {
        if (self) self->set_columns(std::move(keys));
    };
    std::vector<panel_api::SettingSection> out;
    // The section can be absent for the given search, which leaves the page empty.
    if (auto s = panels::library::track_list_columns_section(
            panels::library::TrackListCaller::bookmarks, values, search))
        out.push_back(std::move(*s));
    return out;
}

// Asks for a thumbnail only when the cover column is shown and the track has a path, so hidden
// covers cost no lookup.
services::ThumbLookup BookmarksPanel::track_cover(std::size_t group) const {
    if (group >= groups_.size() || !context_.thumbs || !has_column(config().columns, "cover") ||
        groups_[group].item.path.empty())
        return services::ThumbLookup::missing();
    return context_.thumbs->thumbnail(groups_[group].item.path);
}

std::vector<panel_api::CellLook> BookmarksPanel::track_cells(std::size_t group) const {
    std::vector<panel_api::CellLook> out;
    if (group >= groups_.size()) return out;
    const auto& g = groups_[group];
    panel_api::TrackCells cells;
    cells.title = g.title;
    cells.artist = g.artist;
    cells.album = g.album;
    cells.genre = g.genre;
    if (auto it = readings_.find(g.track); it != readings_.end())
        std::tie(cells.title_reading, cells.artist_reading, cells.album_reading) = it->second;
    cells.track = g.track;
    cells.number = g.track_no;
    cells.duration_ms = g.duration_ms;
    cells.year = std::int16_t(g.year);
    cells.rating = g.rating;
    cells.favourite = favourites_.count(g.track) > 0;
    cells.current = group_playing(group);
    // A cover still on its way counts as none; the thumbs' changed signal redraws the rows once it
    // arrives.
    cells.has_cover = track_cover(group).state == services::ThumbLookup::State::Ready;
    // Built once for all panels. It keeps only ids and no translated titles, so a language change
    // does not make it stale.
    static const auto catalogue = [] {
        std::vector<std::string> ids;
        for (const auto& c : panel_api::default_track_columns()) ids.push_back(c.id);
        return ids;
    }();
    // Walking the catalogue rather than the configuration fixes the cell order: saved columns
    // "year", "title" still come out in catalogue order, and a saved id the catalogue does not
    // know is ignored.
    for (const auto& id : catalogue) {
        if (!has_column(config().columns, id)) continue;
        if (auto cell = panel_api::track_cell(id, cells, false, 30))
            out.push_back(std::move(*cell));
    }
    return out;
}

// QML delegates read row_data() by these names, so a role left out here cannot be reached by name.
QHash<int, QByteArray> BookmarksPanel::role_names() const {
    using R = queue::QueueRowsModel::Role;
    return {{R::SelectedRole, "selected"}, {R::CellsRole, "cells"},
            {TrackLineRole, "trackLine"},  {PlayingRole, "playing"},
            {LeadWidthRole, "leadWidth"},  {LabelRole, "label"},
            {PositionRole, "position"},    {AgeRole, "age"},
            {ColorRole, "markColor"}};
}

// The row must be below row_count(); it is not checked here. Selection, line type and playing
// state are answered for both sorts of line, so a playing track highlights its bookmark lines as
// well.
QVariant BookmarksPanel::row_data(std::size_t row, int role) const {
    const auto& r = rows_[row];
    using R = queue::QueueRowsModel::Role;
    if (role == R::SelectedRole) return selected_.count(row) > 0;
    if (role == TrackLineRole) return !r.bookmark.has_value();
    if (role == PlayingRole) return group_playing(r.group);
    if (role == R::CellsRole) {
        if (r.bookmark) return QVariantList();
        const auto& g = groups_[r.group];
        return queue::cell_variants(track_cells(r.group), track_cover(r.group),
                                    {g.track, g.rating, favourites_.count(g.track) > 0});
    }
    // The remaining roles belong to bookmark lines; a track line answers them with an invalid
    // value.
    if (!r.bookmark) return {};
    // Worked out anew for each role that is read, with the current time, so any redraw also brings
    // the age up to date.
    const auto line = bookmark_line(groups_[r.group].bookmarks[*r.bookmark],
                                    has_column(config().columns, "cover"), now_seconds());
    switch (role) {
        case LeadWidthRole: return line.lead_width;
        case LabelRole: return qt_text(line.label);
        case PositionRole: return qt_text(line.position);
        case AgeRole: return qt_text(line.age);
        case ColorRole: return qt_text(line.color);
        default: return {};
    }
}

panel_api::Menu BookmarksPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    // The column callbacks can run after the panel has closed, hence the guarded pointer and the
    // tests inside them.
    QPointer<BookmarksPanel> self(this);
    // A heading over the columns submenu, which is all the kind shows.
    panel_api::MenuEntry heading;
    heading.kind = panel_api::MenuEntry::Kind::Header;
    heading.id = "panel-menu-display";
    heading.label = i18n::tr("panel-menu-display");
    menu.add(std::move(heading));
    menu.add(panel_api::columns_submenu(
        panel_api::default_track_columns(), self.data(),
        [self](const std::string& key) { return self && has_column(self->config().columns, key); },
        [self](const std::string& key) {
            if (self) self->toggle_column(key);
        }));
    menu.separator();
    return menu;
}

panel_api::Menu BookmarksPanel::context_menu(panel_api::WindowId window) {
    // The rows' entries, then the panel section every panel's menu ends
    // with (this kind offers no Duplicate, Pop Out or Close of its own): a
    // panel full of rows leaves little room for a right press beside them.
    auto menu = row_entries(window);
    // The separator is added only under row entries, so with nothing selected the menu does not
    // start with one.
    if (!menu.empty()) menu.separator();
    return panel_api::panel_menu(*this, std::move(menu), window);
}

// The row the menu opened on decides its form: a track line gives the track menu over the selected
// tracks, a bookmark line gives bookmark actions over the selected bookmarks.
panel_api::Menu BookmarksPanel::row_entries(panel_api::WindowId window) {
    panel_api::Menu menu;
    if (selected_.empty()) return menu;
    // A selection is read both ways at once: a track line and two of its bookmarks give two marks
    // and one track.
    std::vector<std::int64_t> marks;
    std::vector<TrackId> tracks;
    for (std::size_t r : selected_) {
        const auto& row = rows_[r];
        const auto& g = groups_[row.group];
        if (row.bookmark) marks.push_back(g.bookmarks[*row.bookmark].id);
        if (std::find(tracks.begin(), tracks.end(), g.track) == tracks.end())
            tracks.push_back(g.track);
    }
    // The menu speaks of the row it opened on, inside the selection.
    const std::size_t first =
        menu_row_ && selected_.count(*menu_row_) ? *menu_row_ : *selected_.begin();
    // A remembered menu row that is no longer selected, for instance after a reload, is passed
    // over for the first selected row, which keeps the index inside rows_.
    const auto& row = rows_[first];
    const auto& g = groups_[row.group];
    QPointer<services::Player> player = context_.player;
    if (row.bookmark) {
        // A bookmark line: play from it (from the start for a position
        // before it), then what the selected bookmarks offer.
        const services::ItemKey item = g.item;
        const double at = std::max(double(g.bookmarks[*row.bookmark].position_ms) / 1000.0, 0.0);
        menu.action("bookmark-menu-play", i18n::tr("bookmark-menu-play"), "icons/play.svg",
                    [player, item, at] {
                        if (player) player->play_item_from(item, at);
                    });
        // marks holds at least the bookmark of this row, so front() exists. One bookmark gets its
        // full menu; several get only what applies to them together, a colour and removal.
        if (marks.size() == 1) {
            zyv::library::TrackLocation location{zyv::library::source_name(g.item.source),
                                                 g.item.path, g.item.sub_track};
            return panel_api::bookmark_menu(std::move(menu), context_, location, marks.front(),
                                            window);
        }
        menu = panel_api::menu_bookmark_color(std::move(menu), context_, marks, window);
        menu.separator();
        QPointer<services::Library> library = context_.library;
        menu.action("bookmark-menu-remove-many",
                    i18n::tr("bookmark-menu-remove-many", {{"count", std::int64_t(marks.size())}}),
                    "icons/trash-2.svg", [library, marks] {
                        if (!library) return;
                        // Works on the ids copied into the action, so the reloads set off by the
                        // removals do not disturb the loop.
                        for (auto id : marks) library->catalog_delete_bookmark(id);
                    });
        return menu;
    }
    // Items follow the order of the selected tracks. A track with only a bookmark line selected is
    // included too, and playback starts with the first item.
    std::vector<services::ItemKey> items;
    for (TrackId t : tracks)
        for (const auto& grp : groups_)
            if (grp.track == t) items.push_back(grp.item);
    panel_api::PlayAction play{this, [player, items] {
                                   if (player) player->play_items(items, 0);
                               }};
    return panel_api::track_context_menu(std::move(menu), context_, tracks,
                                         i18n::tr("library-play"), {}, window, play);
}

void BookmarksPanel::pressRow(int row, bool shift, bool ctrl, int clicks) {
    // A negative index from QML is dropped before the cast, which would turn it into a huge
    // unsigned number.
    if (row >= 0) press(std::size_t(row), {shift, ctrl}, clicks);
}

QObject* BookmarksPanel::panelMenu() {
    // Deletion waits for the event loop, since QML may still be using the old menu during this
    // call.
    if (panel_menu_) panel_menu_->deleteLater();
    panel_menu_ = new panel_api::MenuModel(dock::own_popup_menu(*this), this);
    return panel_menu_;
}

QObject* BookmarksPanel::rowMenu(int row, qreal x, qreal y) {
    if (row < 0) return nullptr;
    // Has to come before context_menu(), which reads the selection and the menu row set here.
    right_press(std::size_t(row), QPointF(x, y));
    // Having a parent keeps the QML engine from taking ownership of the returned object.
    return new panel_api::MenuModel(context_menu(panel_api::shown_window(*this)), this);
}

}  // namespace zyv::panels::bookmarks
