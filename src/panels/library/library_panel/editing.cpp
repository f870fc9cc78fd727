// Edits of the library panel: sorting, the query text and source, columns,
// groups and the looks of the settings page.
#include "panels/library/library_panel.h"

#include <algorithm>
#include <cmath>

#include "i18n/locales.h"
#include "panel_api/query/shared_query.h"
#include "panels/library/library_panel/panel_shared.h"

namespace zyv::panels::library {

using columns::GroupBy;
using columns::HeaderColumn;
using columns::Headers;
using columns::SortMark;
using columns::SortState;

// The marks on the header columns and table_.sort change together, as the header shows the one and
// the row order follows the other. The sort remembers the column's key, not its index, so it still
// names the right column after one is moved or removed.
void LibraryPanel::sort_column(std::size_t index, SortMark mark) {
    if (index >= table_.columns.size()) return;
    columns::set_column_sort_marks(table_.columns, index, mark);
    if (mark == SortMark::unsorted)
        table_.sort.reset();
    else
        table_.sort = SortState{table_.columns[index].key, mark == SortMark::descending};
    reload(false, false);
    Q_EMIT columns_changed();
    config_changed();
}

// With the global source the text goes to the shared query alone: the panel's own query stays as
// it was and no reload is started here. Otherwise the panel stores the text itself and asks for a
// debounced reload, so that quick typing need not build a view per keystroke.
void LibraryPanel::search_edited(const std::string& text) {
    if (config().query_source == columns::QuerySource::global) {
        if (context_.query) context_.query->set_text(text);
        return;
    }
    if (text == config().query) return;
    edit_config([&](LibraryConfig& c) { c.query = text; });
    reload(true, false);
}

void LibraryPanel::set_query_source(columns::QuerySource source) {
    if (source == config().query_source) return;
    edit_config([&](LibraryConfig& c) { c.query_source = source; });
    // The ids are taken over before the reload, as the rows are to follow the selection that
    // stands now, not just its next change.
    if (source == columns::QuerySource::selection && context_.selection)
        selection_ids_ = context_.selection->ids();
    sync_search_box();
    reload(true, false);
    config_changed();
}

void LibraryPanel::set_column_headers(bool on) {
    if (on == config().column_headers) return;
    edit_config([&](LibraryConfig& c) { c.column_headers = on; });
    Q_EMIT look_changed();
    config_changed();
}

// To be called after any change to table_.columns. The key set is renewed before the signals, so
// whoever answers them sees the new columns, and the sideways offset is clamped afterwards because
// narrower or fewer columns can leave it past the end.
void LibraryPanel::rebuild_columns() {
    shown_columns_.clear();
    for (const auto& c : table_.columns) shown_columns_.insert(c.key);
    model_->columns_changed();
    Q_EMIT columns_changed();
    clamp_scroll_x();
    place_rows();
}

void LibraryPanel::follow_language() {
    table_.label_locale = std::string(i18n::current_locale_code());
    for (auto& c : table_.columns) {
        if (table_.labels.count(c.key)) continue;  // the user's own name stays
        // A key the column catalogue does not know keeps the label it has.
        if (const auto* entry = columns::find_library_column(c.key)) c.label = entry->label;
    }
    // The heads' new words may need other widths.
    if (fit_columns_) fit_default_columns();
    rebuild_columns();
    Q_EMIT look_changed();
}

void LibraryPanel::toggle_library_column(const std::string& key) {
    const auto* entry = columns::find_library_column(key);
    if (!entry) return;
    // From here on the user's choice of columns counts, so their widths stop following the view.
    fit_columns_ = false;
    auto it = std::find_if(table_.columns.begin(), table_.columns.end(),
                           [&](const HeaderColumn& c) { return c.key == key; });
    bool sort_cleared = false;
    if (it != table_.columns.end()) {
        // The last column left is not removed.
        if (table_.columns.size() > 1) {
            table_.columns.erase(it);
            // Without its column the sort would go on ordering the rows with no header to show or
            // change it.
            if (table_.sort && table_.sort->key == key) {
                table_.sort.reset();
                sort_cleared = true;
            }
        }
    } else {
        HeaderColumn c;
        c.key = key;
        auto label = table_.labels.find(key);
        // A name the user gave the column earlier outlives hiding it and comes back here.
        c.label = label != table_.labels.end() ? label->second : entry->label;
        c.width = entry->width;
        c.align_end = entry->right_aligned;
        if (columns::column_sortable(key)) c.mark = SortMark::unsorted;
        table_.columns.push_back(std::move(c));
    }
    // Showing or hiding a column leaves the rows as they are; only a dropped sort needs a new
    // build.
    if (sort_cleared) reload(false, false);
    rebuild_columns();
    similarity_refresh();
    config_changed();
}

void LibraryPanel::reset_library_columns() {
    // An empty list stands for the default columns; the current sort and the user's column names
    // are handed on, so a reset does not drop them.
    table_.columns = columns::header_columns({}, table_.sort, table_.labels);
    fit_columns_ = true;
    fit_default_columns();
    rebuild_columns();
    config_changed();
}

// The name is stored by key even while the column is hidden, and toggle_library_column picks it up
// when the column is shown. Without a label the catalogue's name returns, or an empty one for an
// unknown key.
void LibraryPanel::apply_column_rename(const std::string& key, std::optional<std::string> label) {
    if (label)
        table_.labels[key] = *label;
    else
        table_.labels.erase(key);
    for (auto& c : table_.columns) {
        if (c.key != key) continue;
        if (label) {
            c.label = *label;
        } else {
            const auto* entry = columns::find_library_column(key);
            c.label = entry ? entry->label : std::string();
        }
    }
    rebuild_columns();
    config_changed();
}

void LibraryPanel::set_compact_header(std::vector<columns::HeadPiece> pieces) {
    // The pieces drawn change first: the settings page reads them again as
    // the edit is announced.
    head_.compact = pieces;
    edit_config([&](LibraryConfig& c) { c.header_compact = std::move(pieces); });
    rebuild_heights();
    reload(false, false);
}

void LibraryPanel::set_group_by(GroupBy group) {
    if (group == config().group_by) return;
    edit_config([&](LibraryConfig& c) { c.group_by = group; });
    reload(false, false);
    config_changed();
}

void LibraryPanel::set_headers(Headers headers) {
    if (headers == config().headers) return;
    edit_config([&](LibraryConfig& c) { c.headers = headers; });
    rebuild_heights();
    reload(false, false);
    config_changed();
}

void LibraryPanel::set_search_shown(bool on) {
    if (on == config().search) return;
    edit_config([&](LibraryConfig& c) { c.search = on; });
    Q_EMIT look_changed();
    reload(false, false);
    config_changed();
}

// Acts on the grouping in use alone; the state of the other groupings stays. Collapsing starts
// with no exceptions, so groups opened one by one before are closed too, and expanding drops the
// whole entry.
void LibraryPanel::collapse_all(bool collapse) {
    if (collapse)
        table_.collapsed[config().group_by] = columns::CollapseState{true, {}};
    else
        table_.collapsed.erase(config().group_by);
    reload(false, true);
    config_changed();
}

// Flips the group's name in the exception list, whose meaning depends on `all`: with `all` set it
// names the open groups, otherwise the collapsed ones. With everything collapsed, opening "Rock"
// adds it to `except`, and closing it again takes it out. True means that the state changed; the
// rows still show the old one, since no reload is started here.
bool LibraryPanel::set_group_collapsed(std::uint64_t group_key, bool collapse) {
    if (!projection_current()) return false;
    const auto& groups = table_.view.groups;
    auto g = std::find_if(groups.begin(), groups.end(),
                          [&](const auto& grp) { return grp.key == group_key; });
    if (g == groups.end() || g->collapsed == collapse) return false;
    // Indexed by the value of GroupBy, so the order has to match that enum, and a value that forms
    // groups needs its entry here.
    static constexpr zyv::library::GroupKind kinds[] = {
        zyv::library::GroupKind::Album, zyv::library::GroupKind::AlbumArtist,
        zyv::library::GroupKind::Genre, zyv::library::GroupKind::Year};
    const auto kind = kinds[std::size_t(config().group_by)];
    // The key only finds the group in the installed view; the state is kept by name, read from the
    // group's first row.
    auto name = zyv::library::group_name(kind, *table_.projection, g->first_row);
    auto& state = table_.collapsed[config().group_by];
    zyv::library::toggle_group_name(state.except, name);
    // No exceptions without `all` means that nothing is collapsed, the same as no entry. With
    // `all` set an empty list means everything is collapsed, so that entry has to stay.
    if (!state.all && state.except.empty()) table_.collapsed.erase(config().group_by);
    return true;
}

void LibraryPanel::toggle_group(std::size_t group) {
    if (group >= table_.view.groups.size()) return;
    const auto& g = table_.view.groups[group];
    nav_.set_group_collapsed(g.key, !g.collapsed);
}

bool LibraryPanel::cycle_type_ahead(bool backwards) {
    if (nav_.type_ahead().typed.empty()) return false;
    return nav_.cycle(backwards);
}

void LibraryPanel::set_row_height(float px) {
    if (!std::isfinite(px)) return;
    edit_looks([px](LibraryConfig& c) { c.row_height = px; }, true);
}

// `edit` runs twice, first on a copy to see whether the resolved looks differ, then on the real
// config. It must give the same result both times and must not move from what it captured. An edit
// that resolves to the same looks is not stored at all.
bool LibraryPanel::edit_looks(const std::function<void(LibraryConfig&)>& edit, bool reload_rows) {
    LibraryConfig next = config();
    edit(next);
    if (columns::resolve_looks(next) == looks_) return false;
    edit_config(edit);
    // The looks come before the heights and the signal: QML reads rowHeight from looks_ as soon as
    // look_changed is emitted.
    looks_ = columns::resolve_looks(config());
    rebuild_heights();
    Q_EMIT look_changed();
    // The same rows in other sizes: what was selected stays selected and
    // the row at the top stays at the top.
    if (reload_rows)
        reload(false, true);
    else
        place_rows();
    config_changed();
    return true;
}

void LibraryPanel::set_art_rounding(float px) {
    if (!std::isfinite(px)) return;
    edit_config([&](LibraryConfig& c) { c.art_rounding = px; });
    looks_ = columns::resolve_looks(config());
    // The rows in sight hold the rounding of their tile and art piece.
    place_rows();
    config_changed();
}

// Unlike edit_looks this does not compare first: each call stores the edit, announces it and
// redraws, even when the value stays the same.
void LibraryPanel::edit_settings(const std::function<void(LibraryConfig&)>& edit,
                                 bool rebuild_rows) {
    edit_config(edit);
    looks_ = columns::resolve_looks(config());
    rebuild_heights();
    Q_EMIT look_changed();
    if (rebuild_rows)
        reload(false, false);
    else
        place_rows();
    config_changed();
}

void LibraryPanel::set_header_lines(std::vector<std::vector<columns::HeadPiece>> lines) {
    // As for the compact row: the lines drawn change before the edit is
    // announced.
    LibraryConfig next = config();
    // Copied, not moved: the line count below and the edit itself still need `lines`.
    next.header_lines = lines;
    head_ = columns::effective_head_layout(next);
    // An empty list is shown as three empty lines, whatever layout was worked out for it above.
    if (lines.empty()) head_.lines.assign(3, {});
    // Between one and three lines are in use: 0 given count as 1, 2 stay 2, 5 become 3.
    head_line_count_ = std::uint8_t(std::clamp<std::size_t>(lines.size(), 1, 3));
    edit_config([&](LibraryConfig& c) { c.header_lines = std::move(lines); });
    rebuild_heights();
    reload(false, false);
    config_changed();
}

}  // namespace zyv::panels::library
