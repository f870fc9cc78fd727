/*
 * Turns the filter of a shared query into a flat list of chips for QML. A change of the query or
 * of the interface language runs rebuild(), which makes the whole list afresh from the filter and
 * swaps it in under a model reset. Clicks go the other way: remove() and clear() change the query,
 * and the list follows through its changed signal.
 */
#include "panel_api/query/filter_chips.h"

#include <algorithm>

#include "i18n/messages.h"
#include "library/projection/source_labels.h"
#include "panel_kit/i18n/i18n.h"

namespace zyv::panel_api::query {

const char* filter_field_message(library::FilterField field) {
    switch (field) {
        case library::FilterField::Artist: return "filter-field-artist";
        case library::FilterField::AlbumArtist: return "filter-field-album-artist";
        case library::FilterField::Album: return "filter-field-album";
        case library::FilterField::Genre: return "filter-field-genre";
        case library::FilterField::Year: return "filter-field-year";
        case library::FilterField::Folder: return "filter-field-folder";
        case library::FilterField::Source: return "filter-field-source";
        case library::FilterField::Comment: return "filter-field-comment";
    }
    return "filter-field-artist";
}

std::string chip_value_text(library::FilterField field, const std::string& value) {
    // Tested before the empty check, so a source value, even an empty one, is named by
    // intern_name. The year rule is tied to its field: year "0" shows as unknown, while an album
    // titled "0" keeps its name.
    if (field == library::FilterField::Source) return library::intern_name(value);
    if (value.empty() || (field == library::FilterField::Year && value == "0"))
        return i18n::tr("filter-unknown");
    return value;
}

std::optional<std::vector<FilterChip>> filter_chips(const library::FilterSet& filter) {
    if (library::filter_fields_empty(filter)) return std::nullopt;
    std::vector<FilterChip> chips;
    for (const auto& group : filter.fields) {
        const std::string name = i18n::tr(filter_field_message(group.field));
        for (const auto& value : group.values) {
            FilterChip chip;
            // Taken before the push and not restarted per group: two artists and one genre get 0,
            // 1 and 2, equal to the chips' rows.
            chip.index = chips.size();
            chip.field = group.field;
            chip.value = value;
            chip.label = name + ": " + chip_value_text(group.field, value);
            // A chip is one line: a tab or a line break in a tag stands as a space.
            std::replace_if(
                chip.label.begin(), chip.label.end(),
                [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
            chips.push_back(std::move(chip));
        }
    }
    return chips;
}

FilterChipsModel::FilterChipsModel(QObject* parent) : QAbstractListModel(parent) {
    // A chip's text holds the field's name in the language it was made in.
    panel_kit::on_language_change(this, [this] { rebuild(); });
}

void FilterChipsModel::set_query(SharedQuery* query) {
    if (query == query_) return;
    if (query_) disconnect(query_, nullptr, this, nullptr);
    query_ = query;
    if (query_) connect(query_, &SharedQuery::changed, this, &FilterChipsModel::rebuild);
    rebuild();
    Q_EMIT query_changed();
}

void FilterChipsModel::rebuild() {
    std::optional<std::vector<FilterChip>> chips;
    if (query_) chips = filter_chips(*query_->filter());
    beginResetModel();
    chips_ = chips ? std::move(*chips) : std::vector<FilterChip>{};
    endResetModel();
    // The move above empties the vector inside the optional, not the optional itself, so
    // has_value() still tells whether there is a row to show.
    const bool shown = chips.has_value();
    // Signalled after the reset, so a listener already finds the new chips.
    if (shown != shown_) {
        shown_ = shown;
        Q_EMIT shown_changed();
    }
}

void FilterChipsModel::remove(int row) {
    if (!query_ || row < 0 || row >= int(chips_.size())) return;
    // A copy: the toggle rebuilds the list this chip lives in.
    const FilterChip chip = chips_[std::size_t(row)];
    // The raw value goes back, not the label, which is translated and has its line breaks replaced
    // and so could not be matched with the filter's value.
    query_->toggle_filter_value(chip.field, chip.value);
}

void FilterChipsModel::clear() {
    if (query_) query_->clear_filter();
}

int FilterChipsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(chips_.size());
}

QVariant FilterChipsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(chips_.size())) return {};
    const FilterChip& chip = chips_[std::size_t(index.row())];
    switch (role) {
        case LabelRole: return QString::fromStdString(chip.label);
        case ChipIdRole: return QStringLiteral("filter-chip-%1").arg(chip.index);
        default: return {};
    }
}

QHash<int, QByteArray> FilterChipsModel::roleNames() const {
    return {{LabelRole, "label"}, {ChipIdRole, "chipId"}};
}

}  // namespace zyv::panel_api::query
