#pragma once
// The rows the synced sheet's view draws, one per line of the sheet with
// rests: the shown text (the rest mark for a wordless line), its opacity,
// whether it is the active line, built in full or a spacer of its measured
// height, and whether a click seeks to it. The panel replaces rows only when
// they change, so a frame that moves nothing touches no row. UI thread.

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace zyv::panels::lyrics {

struct LineRow {
    QString text;
    float opacity = 1.0f;
    float height = 0.0f;  // measured; 0 until laid out
    bool active = false;
    bool built = true;
    bool seekable = false;  // a timed line that is not the active one
    bool operator==(const LineRow&) const = default;
};

class LyricsLines : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { Text = Qt::UserRole + 1, Opacity, Height, Active, Built, Seekable };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<LineRow>& rows() const { return rows_; }
    /// A new sheet: every row replaced.
    void reset(std::vector<LineRow> rows);
    /// The same sheet: only the rows that differ are announced.
    void update(std::vector<LineRow> rows);

private:
    std::vector<LineRow> rows_;
};

}  // namespace zyv::panels::lyrics
