#pragma once
// The quick play results as a list model: one row per result, its record
// (title, subtitle, right-hand text, kind, selection) built only when the
// view asks for that row. Reads its prompt; UI thread.

#include <QAbstractListModel>

#include <optional>
#include <string>

#include "library/projection/projection.h"

namespace zyv::quick_play {

class QuickPlay;

/// What one result row shows.
struct RowRecord {
    std::string title;
    /// The title's reading, shown after it in parentheses; empty when the
    /// readings are off or the title needs none.
    std::string reading;
    std::string subtitle;
    /// "Artist"/"Album" for a group, the duration for a track.
    std::string right;
    bool is_group = false;
    bool is_radio = false;
    /// The projection row whose cover stands for the result.
    library::RowIndex cover_row = 0;
};

/// The record of result `index`; none beyond the results.
std::optional<RowRecord> row_record(const QuickPlay& prompt, std::size_t index);

class QuickPlayModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        SubtitleRole,
        RightRole,
        GroupRole,
        RadioRole,
        SelectedRole,
        HighlightRole,
        ReadingRole,
        CoverRole,
    };

    explicit QuickPlayModel(QuickPlay& prompt);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The results were replaced.
    void reset();
    /// The selection or the cursor moved.
    void selection_changed();
    /// A cover landed in the thumbnail service.
    void covers_changed();

private:
    QuickPlay& prompt_;
    int rows_ = 0;
};

}  // namespace zyv::quick_play
