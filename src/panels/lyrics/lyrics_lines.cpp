/*
 * Feeds the sheet's rows to the view under named roles, and swaps them in whole for a new sheet or
 * run by run for the same one.
 */
#include "panels/lyrics/lyrics_lines.h"

namespace zyv::panels::lyrics {

int LyricsLines::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant LyricsLines::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || std::size_t(index.row()) >= rows_.size()) return {};
    const LineRow& r = rows_[std::size_t(index.row())];
    switch (role) {
        case Text: return r.text;
        case Opacity: return r.opacity;
        case Height: return r.height;
        case Active: return r.active;
        case Built: return r.built;
        case Seekable: return r.seekable;
        default: return {};
    }
}

QHash<int, QByteArray> LyricsLines::roleNames() const {
    return {{Text, "lineText"},     {Opacity, "lineOpacity"}, {Height, "lineHeight"},
            {Active, "lineActive"}, {Built, "lineBuilt"},     {Seekable, "lineSeekable"}};
}

void LyricsLines::reset(std::vector<LineRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void LyricsLines::update(std::vector<LineRow> rows) {
    if (rows.size() != rows_.size()) {
        reset(std::move(rows));
        return;
    }
    // Announce runs of changed rows, so a line change is one or two signals.
    std::size_t i = 0;
    while (i < rows.size()) {
        if (rows[i] == rows_[i]) {
            ++i;
            continue;
        }
        // Rows are stored before the signal, since a view may read them back through data() at
        // once. If rows 3, 4 and 7 differ, the runs are 3 to 4 and 7 to 7: two signals.
        std::size_t j = i;
        while (j < rows.size() && !(rows[j] == rows_[j])) {
            rows_[j] = std::move(rows[j]);
            ++j;
        }
        Q_EMIT dataChanged(index(int(i)), index(int(j - 1)));
        i = j;
    }
}

}  // namespace zyv::panels::lyrics
