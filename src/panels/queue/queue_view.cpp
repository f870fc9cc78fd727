// The queue's lines as the view draws them, and what the pointer, the keys
// and drags do on them.
#include "panels/queue/queue_panel.h"

#include <QUrl>

#include <algorithm>

#include "core/panel/panel_look.h"
#include "design/state/design_state.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/scanner/launch_paths.h"
#include "panel_api/group_head/head_values.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/track_menu.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/options/option_submenu.h"
#include "panel_api/query/query_options.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/track_ui/cell_fit.h"
#include "panel_api/track_ui/track_columns.h"
#include "panel_kit/text/qt_text.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::queue {

namespace {

using panel_kit::qt_text;

}  // namespace

// ---- selection

std::optional<std::size_t> QueuePanel::entry_position(std::uint64_t id) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].entry_id == id) return i;
    return std::nullopt;
}

// Turns an entry id into the line that shows it now. An entry that is queued but filtered out by
// the search gives nullopt, so callers must expect a known id with no line.
std::optional<std::size_t> QueuePanel::row_of_entry(std::uint64_t id) const {
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].kind == QueueListRow::Kind::entry && entries_[rows_[r].index].entry_id == id)
            return r;
    return std::nullopt;
}

// Follows the lines from top to bottom, so the ids come in shown order, and a selected entry
// without a line is left out.
std::vector<std::uint64_t> QueuePanel::listed_selected_ids() const {
    std::vector<std::uint64_t> out;
    for (const auto& r : rows_)
        if (r.kind == QueueListRow::Kind::entry && selected_.count(entries_[r.index].entry_id))
            out.push_back(entries_[r.index].entry_id);
    return out;
}

// Reads entries_ rather than rows_, so selected entries hidden by the search still count. A track
// queued twice is sent twice. An empty list is not sent, which is why escape clears the shared
// selection itself.
void QueuePanel::publish_selection() {
    if (!context_.selection) return;
    std::vector<TrackId> ids;
    for (const auto& e : entries_)
        if (e.track && selected_.count(e.entry_id)) ids.push_back(*e.track);
    if (!ids.empty()) context_.selection->selection_set(std::move(ids), origin_, this);
}

// Plain replaces the selection, ctrl flips one line, shift takes a range from the anchor, and
// shift with ctrl adds that range. With the anchor on row 2, shift on row 5 selects the entries of
// rows 2 to 5 and passes over headings between them.
void QueuePanel::select_entry(std::size_t row, Modifiers modifiers) {
    if (row >= rows_.size() || rows_[row].kind != QueueListRow::Kind::entry) return;
    const std::uint64_t clicked = entries_[rows_[row].index].entry_id;
    if (modifiers.shift) {
        // Without an anchor, or with one whose entry has no line now, the range is this line
        // alone.
        std::size_t from = row;
        if (anchor_)
            if (auto r = row_of_entry(*anchor_)) from = *r;
        const std::size_t lo = std::min(from, row), hi = std::max(from, row);
        std::set<std::uint64_t> range;
        for (std::size_t r = lo; r <= hi; ++r)
            if (rows_[r].kind == QueueListRow::Kind::entry)
                range.insert(entries_[rows_[r].index].entry_id);
        if (modifiers.ctrl)
            selected_.insert(range.begin(), range.end());
        else
            selected_ = std::move(range);
        // A set anchor stays put, so the next shift press measures from the same end: 2 to 5, then
        // 2 to 3.
        if (!anchor_) anchor_ = clicked;
    } else if (modifiers.ctrl) {
        if (!selected_.erase(clicked)) selected_.insert(clicked);
        anchor_ = clicked;
    } else {
        selected_ = {clicked};
        anchor_ = clicked;
    }
    ++generation_;
    publish_selection();
    model_->redraw_rows();
    redraw();
}

void QueuePanel::row_pressed(std::size_t row, Modifiers modifiers, int click_count) {
    if (row >= rows_.size() || rows_[row].kind != QueueListRow::Kind::entry) return;
    const std::uint64_t id = entries_[rows_[row].index].entry_id;
    if (click_count >= 2) {
        if (context_.player) context_.player->play_entry_now(id);
        return;
    }
    // A press on a selected line keeps the selection, so it can be dragged.
    if (!modifiers.shift && !modifiers.ctrl && selected_.count(id)) return;
    select_entry(row, modifiers);
}

// Finishes what row_pressed put off: a press on one of several selected lines keeps them all for a
// drag, and the click that follows narrows the selection. With A, B and C selected, a plain click
// on B leaves B.
void QueuePanel::row_clicked(std::size_t row, Modifiers modifiers, int click_count, bool keyboard) {
    if (row >= rows_.size() || rows_[row].kind != QueueListRow::Kind::entry) return;
    const std::uint64_t id = entries_[rows_[row].index].entry_id;
    if (selected_.size() < 2 || !selected_.count(id)) return;
    // A ctrl or shift press has already changed the selection, and a double click has started
    // playback, so those clicks change nothing more. The keyboard skips this test.
    if (!keyboard && (click_count != 1 || modifiers.shift || modifiers.ctrl)) return;
    select_entry(row, {});
}

// On a selected line the menu keeps the whole selection; on another line it selects that one
// first. On a heading it returns before menu_entry_ is set.
void QueuePanel::row_menu_pressed(std::size_t row) {
    if (row >= rows_.size() || rows_[row].kind != QueueListRow::Kind::entry) return;
    const std::uint64_t id = entries_[rows_[row].index].entry_id;
    menu_entry_ = id;
    if (!selected_.count(id)) select_entry(row, {});
}

// Returns true when the key is used up. Escape with nothing selected returns false, which leaves
// the key to others, such as the pop-out window that closes on Escape.
bool QueuePanel::handle_key(const std::string& name, bool ctrl) {
    if (name == "escape") {
        if (selected_.empty()) return false;
        selected_.clear();
        anchor_.reset();
        ++generation_;
        if (context_.selection) context_.selection->selection_set({}, origin_);
        model_->redraw_rows();
        redraw();
        return true;
    }
    if (name == "delete" || name == "backspace") {
        // Only selected entries with a line are passed on, so the key does not remove ones the
        // search hides.
        remove_entries(listed_selected_ids());
        return true;
    }
    if (name == "a" && ctrl) {
        // Takes the listed entries alone and replaces the old selection, so hidden entries drop
        // out of it.
        std::vector<std::uint64_t> all;
        for (const auto& r : rows_)
            if (r.kind == QueueListRow::Kind::entry) all.push_back(entries_[r.index].entry_id);
        if (all.empty()) return true;
        anchor_ = all.front();
        selected_ = std::set<std::uint64_t>(all.begin(), all.end());
        ++generation_;
        publish_selection();
        model_->redraw_rows();
        redraw();
        return true;
    }
    return false;
}

// ---- drags and drops

std::pair<std::vector<std::uint64_t>, std::string> QueuePanel::drag_payload(std::size_t row) {
    if (row >= rows_.size() || rows_[row].kind != QueueListRow::Kind::entry) return {};
    const auto& e = entries_[rows_[row].index];
    // A line of a multiple selection takes the listed selection along in shown order; another line
    // goes alone. The title is the dragged line's either way.
    if (selected_.count(e.entry_id) && selected_.size() >= 2)
        return {listed_selected_ids(), e.title};
    return {{e.entry_id}, e.title};
}

std::string QueuePanel::drag_preview_text(const std::string& title, std::size_t further) {
    if (further == 0) return title;
    return panel_api::drag_pill_text(title, further);
}

void QueuePanel::drop_tracks(std::vector<services::ItemKey> items) {
    if (items.empty() || !context_.player) return;
    context_.player->enqueue_end(std::move(items));
}

void QueuePanel::drop_tracks(const panel_api::PlayDragPreview& drag) {
    if (drag.items) drop_tracks(*drag.items);
}

void QueuePanel::drop_paths(const std::vector<std::filesystem::path>& paths) {
    std::vector<services::ItemKey> items;
    for (const auto& p : paths)
        for (auto& file : zyv::library::expand_launch_path(p))
            items.push_back({file.string(), "local", 0});
    drop_tracks(std::move(items));
}

void QueuePanel::search_text_changed(const std::string& text) {
    // A global search lives in the shared query, so the text goes there and the lines are not
    // rebuilt here. A local one is kept in the panel's config, and the lines are rebuilt at once.
    if (config().query_source == QuerySource::global) {
        if (context_.query) context_.query->set_text(text);
    } else {
        edit_config([&](QueueConfig& c) { c.query = text; });
        resolve_query();
        rebuild_rows();
        redraw();
    }
    tell_owner();
}

// ---- drawing

std::string QueuePanel::source_icon(EntrySource kind) {
    switch (kind) {
        case EntrySource::subsonic: return "icons/database.svg";
        case EntrySource::radio: return "icons/radio.svg";
        case EntrySource::plugin: return "icons/plug.svg";
        default: return "";
    }
}

std::vector<panel_api::CellLook> QueuePanel::entry_cells(const QueueRowEntry& e,
                                                         bool current) const {
    std::vector<panel_api::CellLook> out;
    panel_api::TrackCells cells;
    cells.title = e.title;
    cells.artist = e.artist;
    cells.album = e.album;
    cells.genre = e.genre;
    cells.title_reading = e.title_reading;
    cells.artist_reading = e.artist_reading;
    cells.album_reading = e.album_reading;
    cells.track = e.track.value_or(0);
    cells.number = e.number;
    // The queue's length is the highest number to fit: in a queue of 120, the source icon of entry
    // 7 is made as wide as the number 120 needs.
    cells.widest_number = std::uint32_t(entries_.size());
    cells.duration_ms = e.duration_ms;
    cells.plays = e.plays;
    cells.year = std::int16_t(e.year);
    cells.rating = e.rating;
    cells.favourite = e.track && favourites_.count(*e.track);
    cells.current = current;
    static const auto catalogue = [] {
        std::vector<std::string> ids;
        for (const auto& c : panel_api::queue_track_columns()) ids.push_back(c.id);
        return ids;
    }();
    const auto& columns = config().columns;
    // Goes through the catalogue and not the config, so cells come out in catalogue order whatever
    // order the columns were saved in, and a saved id the catalogue lacks is passed over.
    for (const auto& id : catalogue) {
        if (std::find(columns.begin(), columns.end(), id) == columns.end()) continue;
        if ((id == "rating" || id == "favourite") && !e.track) continue;
        // An entry whose source has an icon shows it in place of its number; the others fall
        // through to the normal number cell.
        if (id == "number") {
            const std::string icon = source_icon(e.source_kind);
            if (!icon.empty()) {
                panel_api::CellLook look;
                look.kind = panel_api::CellLook::Kind::Number;
                look.id = "source-icon";
                look.text = icon;
                // As wide as the numbers of the lines around it.
                look.width =
                    panel_api::number_cell_width(std::max(cells.number, cells.widest_number));
                look.scaled = true;
                out.push_back(std::move(look));
                continue;
            }
        }
        if (auto cell = panel_api::track_cell(id, cells, false, 30))
            out.push_back(std::move(*cell));
    }
    return out;
}

QVariant QueuePanel::row_data(std::size_t row, int role) const {
    // The index is not checked, so row must lie within rows_. What r.index means depends on the
    // kind: a position in entries_ for an entry line, in runs_ for a heading or its details.
    const auto& r = rows_[row];
    using R = QueueRowsModel::Role;
    using K = QueueListRow::Kind;
    switch (role) {
        case R::KindRole: return int(r.kind);
        case R::SelectedRole:
            return r.kind == K::entry && selected_.count(entries_[r.index].entry_id) > 0;
        case R::EntryIdRole:
            return r.kind == K::entry ? QVariant(qulonglong(entries_[r.index].entry_id))
                                      : QVariant();
        case R::TitleRole: return r.kind == K::entry ? qt_text(entries_[r.index].title) : QString();
        case R::CellsRole:
            return r.kind == K::entry ? cell_variants(entry_cells(entries_[r.index]),
                                                      entry_cover(entries_[r.index]),
                                                      line_marks(entries_[r.index]))
                                      : QVariantList();
        case R::HeadRowRole: return run_row_value(row);
        case R::CoverRole: {
            // The details line shows the cover of its run's first entry.
            if (r.kind != K::heading_details || r.index >= runs_.size()) return {};
            // A run's first is a position in kept_, and kept_ holds positions in entries_. If the
            // run starts at 3 and kept_[3] is 7, the cover is that of entries_[7].
            const auto cover = cover_of(entries_[kept_[runs_[r.index].first]].path);
            if (cover.state == services::ThumbLookup::State::Ready && cover.picture)
                return cover.picture->image;
            return {};
        }
        default: return {};
    }
}

services::ThumbLookup QueuePanel::cover_of(const std::string& path) const {
    if (path.empty() || !context_.thumbs) return services::ThumbLookup::missing();
    return context_.thumbs->thumbnail(path);
}

// Builds the value for a heading or details line. run_summary is called for its effect on
// summaries_, not its result, and must come before summaries_[run] is dereferenced.
QVariantMap QueuePanel::run_row_value(std::size_t row) const {
    if (row >= rows_.size() || rows_[row].kind == QueueListRow::Kind::entry) return {};
    const std::size_t run = rows_[row].index;
    if (run >= runs_.size()) return {};
    (void)run_summary(run);
    // The summary keeps the art path it looks up, so it is the run's own.
    auto& summary = *summaries_[run];
    // The cast goes by number, so the values of the config's header setting and of HeaderMode must
    // stay in step.
    const auto mode = panel_api::HeaderMode(std::uint8_t(config().headers));
    // At the panel's text scale, as the lines around them are.
    const float scale =
        design::text_scale() * core::panel_font_scale(config().chrome.theme).value_or(1.0f);
    return panel_api::album_row_value(
        panel_api::default_run_row(row, summary, rows_[row].kind == QueueListRow::Kind::heading,
                                   mode, scale, context_.library.data(), context_.thumbs.data()));
}

LineMarks QueuePanel::line_marks(const QueueRowEntry& e) const {
    return {e.track.value_or(0), e.rating, e.track && favourites_.count(*e.track) > 0};
}

services::ThumbLookup QueuePanel::entry_cover(const QueueRowEntry& e) const {
    // With the cover column off no thumbnail is asked for, which spares a lookup per line.
    if (!cover_column()) return services::ThumbLookup::missing();
    return cover_of(e.path);
}

QVariantList QueuePanel::playing_cells() const {
    if (!now_playing_) return {};
    auto cells = entry_cells(*now_playing_, true);
    for (auto& c : cells) {
        // The playing line marks itself with the play icon in the number cell.
        if (c.id == "number" || c.id == "source-icon") {
            // The cell takes the id entry_cells uses for icons, because its text is now an icon's
            // path. With the number column off there is no such cell, and so no play icon.
            c.id = "source-icon";
            c.text = "icons/play.svg";
            c.color = "accent";
        }
    }
    return cell_variants(cells, entry_cover(*now_playing_), line_marks(*now_playing_));
}

QString QueuePanel::message() const {
    if (!rows_.empty()) return {};
    return qt_text(i18n::tr(entries_.empty() ? "queue-empty" : "picker-no-matches"));
}

// Reads the text from where search_text_changed puts it. In global mode without a shared query it
// falls back to the panel's own text.
QString QueuePanel::search_text() const {
    if (config().query_source == QuerySource::global && context_.query)
        return qt_text(context_.query->text());
    return qt_text(config().query);
}

bool QueuePanel::cover_column() const {
    const auto& cols = config().columns;
    return std::find(cols.begin(), cols.end(), "cover") != cols.end();
}

// ---- QML

void QueuePanel::pressRow(int row, bool shift, bool ctrl, int clicks) {
    if (row >= 0) row_pressed(std::size_t(row), {shift, ctrl}, clicks);
}

void QueuePanel::clickRow(int row, bool shift, bool ctrl, int clicks) {
    if (row >= 0) row_clicked(std::size_t(row), {shift, ctrl}, clicks, false);
}

QObject* QueuePanel::rowMenu(int row) {
    // Off an entry line only the panel's own entries are offered.
    menu_entry_.reset();
    if (row >= 0) row_menu_pressed(std::size_t(row));
    return new panel_api::MenuModel(queue_row_menu(panel_api::shown_window(*this)), this);
}

// Looks for the anchor's line. The result is -1 without an anchor, when a ctrl press deselected
// it, or when the search hides it.
int QueuePanel::keyMenuRow() const {
    if (!anchor_ || !selected_.count(*anchor_)) return -1;
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].kind == QueueListRow::Kind::entry &&
            entries_[rows_[r].index].entry_id == *anchor_)
            return int(r);
    return -1;
}

QVariantList QueuePanel::dragIds(int row) {
    QVariantList out;
    if (row < 0) return out;
    // Sent as qulonglong, the form dropEntries reads back with toULongLong, so ids keep all 64
    // bits.
    for (auto id : drag_payload(std::size_t(row)).first) out.push_back(qulonglong(id));
    return out;
}

QString QueuePanel::dragText(int row) {
    if (row < 0) return {};
    auto [ids, title] = drag_payload(std::size_t(row));
    // Without this check, size() - 1 on an empty list would wrap to a huge count. Three dragged
    // entries give the title and 2 further.
    if (ids.empty()) return {};
    return qt_text(drag_preview_text(title, ids.size() - 1));
}

void QueuePanel::dropEntries(const QVariantList& ids, int row) {
    std::vector<std::uint64_t> list;
    for (const auto& v : ids) list.push_back(v.toULongLong());
    // A negative row is raised to 0 before the cast, which would otherwise turn -1 into a huge
    // position.
    move_entries(list, std::size_t(std::max(row, 0)));
}

void QueuePanel::dropTrackData(const QString& text) {
    if (auto drag = panel_api::decode_track_drag(text.toStdString())) drop_tracks(*drag);
}

void QueuePanel::dropUrls(const QList<QUrl>& urls) {
    std::vector<std::filesystem::path> paths;
    for (const auto& u : urls)
        if (u.isLocalFile()) paths.emplace_back(u.toLocalFile().toStdString());
    drop_paths(paths);
}

}  // namespace zyv::panels::queue
