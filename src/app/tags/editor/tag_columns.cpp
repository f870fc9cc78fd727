/*
 * Keeps the table's column list and the row order that sorting yields. Columns stay in the fixed
 * order given by column_index(), wherever they are switched on. Widths of hidden columns move to
 * the saved widths and are read back when the column returns. Sorting never moves the files: it
 * rebuilds order_, a list of row indexes, and hiding the sorted column puts that list back in file
 * order.
 */
#include "app/tags/editor/tag_editor.h"

#include <QString>

#include <algorithm>
#include <tuple>

#include "base/c_number.h"
#include "i18n/text_util.h"

// The table view's columns: which are shown, their widths and the rows'
// order by one of them.
namespace zyv::tags::editor {

namespace {

// Goes through QString so that letters beyond ASCII are lowered too, which a bytewise conversion
// would miss.
std::string lower(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toLower().toStdString();
}

// Numbers first in numeric order, then other texts by their bytes.
std::tuple<int, double, std::string> numeric_key(const std::string& text) {
    std::string_view t = i18n::text::trim(text);
    if (!t.empty()) {
        // Read as in the C locale: a tag's "2.5" keeps its point under any
        // LC_NUMERIC.
        const base::CNumber n = base::read_c_number(t);
        // The leading 0 puts every number ahead of the other texts, which get 1. The text itself
        // is the last part of the key and decides between equal values.
        if (n.used != 0) return {0, n.value, std::string(t)};
    }
    return {1, 0.0, std::string(t)};
}

}  // namespace

bool TagEditor::column_shown(std::string_view key) const {
    return std::any_of(columns_.begin(), columns_.end(),
                       [&](const TableColumn& c) { return c.key == key; });
}

void TagEditor::toggle_column(const std::string& key) {
    if (!cells_) return;
    const bool optional = is_optional_column(key);
    if (column_shown(key)) {
        // Shown again later, the column comes back at the width it had.
        for (const auto& c : columns_)
            if (c.key == key) remember_column_width(key, c.width);
        // The last column left cannot be hidden; the choice is then not recorded either.
        if (!hide_column(key)) return;
        // Each set holds only departures from the default: optional columns that were switched on,
        // and other columns that were switched off.
        if (optional) {
            shown_.erase(key);
        } else {
            hidden_.insert(key);
        }
        return;
    }
    const bool tag = key.starts_with("tag:");
    const std::string label = tag ? tag_column_label(key.substr(4)) : title_case_label(key);
    if (!show_column(key, label, saved_column_width(key))) return;
    if (optional) {
        shown_.insert(key);
    } else {
        hidden_.erase(key);
    }
}

float TagEditor::saved_column_width(const std::string& key) const {
    // A saved width under 24 pixels is no width a user could have dragged.
    if (key.starts_with("tag:")) {
        auto it = saved_tag_columns_.find(key.substr(4));
        return it != saved_tag_columns_.end() && it->second >= 24 ? it->second : 150.0f;
    }
    // The empty key list means that only standard columns can be found here; tag columns were
    // handled above.
    const auto index = column_index(key, {});
    const auto defaults = default_column_widths();
    if (!index || *index >= defaults.size()) return 150.0f;
    const auto restored = restore_column_widths(saved_columns_);
    if (restored && (*restored)[*index] >= 24) return (*restored)[*index];
    return defaults[*index];
}

void TagEditor::remember_column_width(const std::string& key, float width) {
    if (key.starts_with("tag:")) {
        saved_tag_columns_[key.substr(4)] = width;
        return;
    }
    const auto index = column_index(key, {});
    if (!index || *index >= kStandardColumns) return;
    // Brings the saved list to its full set of widths first, or starts from the defaults when it
    // cannot be restored, so that the index below exists.
    saved_columns_ = restore_column_widths(saved_columns_).value_or(default_column_widths());
    saved_columns_[*index] = width;
}

bool TagEditor::show_column(const std::string& key, std::string label, float width) {
    const auto keys = tag_column_keys();
    const auto index = column_index(key, keys);
    if (!index) return false;
    // Finds the first shown column that belongs at or after the new one. With columns 0, 2 and 5
    // shown, column 3 goes in before 5; when none is found it goes last.
    auto at = std::find_if(columns_.begin(), columns_.end(), [&](const TableColumn& c) {
        const auto i = column_index(c.key, keys);
        return !i || *i >= *index;
    });
    columns_.insert(at, {key, std::move(label), width});
    return true;
}

bool TagEditor::hide_column(const std::string& key) {
    auto it = std::find_if(columns_.begin(), columns_.end(),
                           [&](const TableColumn& c) { return c.key == key; });
    if (it == columns_.end() || columns_.size() == 1) return false;
    columns_.erase(it);
    // Rows must not stay ordered by a column that is no longer visible.
    if (sort_column_ == key) sort_rows(key, 0);
    return true;
}

void TagEditor::set_column_width(std::size_t column, float width) {
    // The floor matches the 24 that saved_column_width() accepts, so a width set here is taken
    // again later.
    if (column < columns_.size()) columns_[column].width = std::max(24.0f, width);
}

// Direction 0 restores file order, 2 sorts descending and any other value ascending.
void TagEditor::sort_rows(const std::string& column, int direction) {
    sort_column_ = direction == 0 ? std::string() : column;
    sort_direction_ = direction;
    const std::size_t n = files_.size();
    order_.resize(cells_ ? cells_->size() : 0);
    // Starts from file order each time, so the result does not depend on an earlier sort.
    for (std::size_t k = 0; k < order_.size(); ++k) order_[k] = k;
    if (direction == 0) return;
    const auto keys = tag_column_keys();
    const auto index = column_index(column, keys);
    if (!index) return;
    // Computed once per row, as the comparisons below read each text many times.
    std::vector<std::string> texts(order_.size());
    for (std::size_t k = 0; k < order_.size() && k < n; ++k) {
        // Index 0 is the file name, the next kFieldCount indexes are the fields, shifted by one,
        // and the tag columns count from kStandardColumns.
        if (*index == 0)
            texts[k] = lower(file_name_text(files_[k].path));
        else if (*index <= kFieldCount)
            texts[k] = lower(cell(k, *index - 1));
        else
            texts[k] = lower(tag_cell_text(k, *index - kStandardColumns));
    }
    // These columns compare by value, so "9" comes before "10"; as text "10" would come first.
    const bool numeric = *index >= 10 && *index <= kFieldCount && *index != 13;
    if (numeric) {
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return numeric_key(texts[a]) < numeric_key(texts[b]);
        });
    } else {
        std::stable_sort(order_.begin(), order_.end(),
                         [&](std::size_t a, std::size_t b) { return texts[a] < texts[b]; });
    }
    // Turns the whole ascending order round, so rows with equal keys also appear in reverse file
    // order, and in numeric columns texts without a number come first.
    if (direction == 2) std::reverse(order_.begin(), order_.end());
}

}  // namespace zyv::tags::editor
