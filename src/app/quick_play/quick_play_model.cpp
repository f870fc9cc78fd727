/*
 * Presents the prompt's results to the view as list rows. The model stores only a row count;
 * data() has row_record() build the texts anew from the prompt's results and projection for each
 * role that needs them. The prompt must therefore call reset() whenever the number of results
 * changes, and the two change methods when only selection or covers do.
 */
#include "app/quick_play/quick_play_model.h"

#include "app/quick_play/quick_play.h"
#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "i18n/name_join.h"
#include "i18n/time_texts.h"
#include "library/projection/row_view.h"
#include "panel_api/track_ui/track_columns.h"

namespace zyv::quick_play {

std::optional<RowRecord> row_record(const QuickPlay& prompt, std::size_t index) {
    const Results& r = prompt.results();
    const auto p = prompt.projection();
    if (!p || index >= r.total()) return std::nullopt;
    RowRecord out;
    const bool readings = core::show_readings();
    // Compares against out.title, so the title has to be set before this is called.
    auto read_as = [&](std::string_view reading) {
        if (panel_api::shows_reading(out.title, reading, readings))
            out.reading = std::string(reading);
    };
    if (index < r.groups.size()) {
        const GroupHit& hit = r.groups[index];
        out.is_group = true;
        out.cover_row = hit.cover_row;
        const std::string artist(p->album_artist_pool.names.at(hit.album_artist));
        // A hit's names are those of its cover row, and so are their readings.
        const bool has_row = hit.cover_row < p->row_count();
        if (hit.kind == GroupHit::Kind::artist) {
            out.title = artist;
            out.right = i18n::tr("quick-play-tag-artist");
            if (has_row) read_as(library::track_row(*p, hit.cover_row).album_artist_sort);
        } else {
            out.title = std::string(p->album_pool.names.at(hit.album));
            out.subtitle = artist;
            out.right = i18n::tr("quick-play-tag-album");
            if (has_row) read_as(library::track_row(*p, hit.cover_row).album_sort);
        }
        return out;
    }
    // Track positions start after the groups: with 3 groups, index 5 is track 2, counted from 0.
    const RowIndex row = (*r.tracks)[index - r.groups.size()];
    // A row the projection does not have gives a blank record rather than none, so the list keeps
    // its length.
    if (row >= p->row_count()) return out;
    const library::RowView v = library::track_row(*p, row);
    out.cover_row = row;
    out.title = std::string(v.title);
    read_as(v.title_sort);
    out.is_radio = v.source == "radio";
    if (out.is_radio) {
        out.subtitle = i18n::tr("metadata-source-radio");
    } else {
        out.subtitle = i18n::join_names(v.artist, v.album, " - ");
    }
    // A duration of zero or less leaves the right side empty instead of showing 0:00.
    if (v.duration_ms > 0) out.right = i18n::format_clock_ms(v.duration_ms);
    return out;
}

QuickPlayModel::QuickPlayModel(QuickPlay& prompt) : QAbstractListModel(&prompt), prompt_(prompt) {}

int QuickPlayModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

// The selection roles are answered first because they need no record, which spares building one
// for each row when the selection changes.
QVariant QuickPlayModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_) return {};
    const auto at = std::size_t(index.row());
    const Selection& s = prompt_.selection();
    switch (role) {
        case SelectedRole: return s.selected.contains(at);
        // A single selected row gets no highlight; the cursor is marked only among several.
        case HighlightRole: return prompt_.embedded() && s.cursor == at && s.selected.size() > 1;
        default: break;
    }
    const auto record = row_record(prompt_, at);
    if (!record) return {};
    switch (role) {
        case TitleRole: return QString::fromStdString(record->title);
        case ReadingRole: return QString::fromStdString(record->reading);
        case SubtitleRole: return QString::fromStdString(record->subtitle);
        case RightRole: return QString::fromStdString(record->right);
        case GroupRole: return record->is_group;
        case RadioRole: return record->is_radio;
        case CoverRole: {
            if (record->is_radio || !prompt_.show_cover()) return {};
            // Asking for a cover fills the prompt's key cache, which is not const, while data()
            // has to be.
            return const_cast<QuickPlay&>(prompt_).cover_image(record->cover_row);
        }
        default: return {};
    }
}

QHash<int, QByteArray> QuickPlayModel::roleNames() const {
    return {{TitleRole, "title"},         {SubtitleRole, "subtitle"}, {RightRole, "trailing"},
            {GroupRole, "isGroup"},       {RadioRole, "isRadio"},     {SelectedRole, "selected"},
            {HighlightRole, "highlight"}, {ReadingRole, "reading"},   {CoverRole, "cover"}};
}

// The count changes only between the begin and end calls, as Qt requires, so rowCount() and the
// view agree.
void QuickPlayModel::reset() {
    beginResetModel();
    rows_ = int(prompt_.results().total());
    endResetModel();
}

// Without rows the last index would be -1, which is not valid for dataChanged. Naming the roles
// spares the view from reading the texts again.
void QuickPlayModel::selection_changed() {
    if (rows_ > 0) Q_EMIT dataChanged(index(0), index(rows_ - 1), {SelectedRole, HighlightRole});
}

void QuickPlayModel::covers_changed() {
    if (rows_ > 0) Q_EMIT dataChanged(index(0), index(rows_ - 1), {CoverRole});
}

}  // namespace zyv::quick_play
