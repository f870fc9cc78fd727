#pragma once
// A list model over rows its panel rebuilds as a whole (the queue, the
// history, the bookmarks). A rebuild keeps the rows the views already have
// and tells them only of rows added or taken at the end and that every row
// may show something new, so a view keeps its delegates; a model reset
// would make it build every delegate afresh, which holds the UI thread for
// a noticeable time at each track change. UI thread.

#include <QAbstractListModel>

#include <cstddef>

namespace zyv::panel_api {

class ShownRowsModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(shown_);
    }

protected:
    /// The panel's rows were rebuilt and are now `rows`.
    void show_rows(std::size_t rows) {
        if (rows < shown_) {
            beginRemoveRows({}, int(rows), int(shown_) - 1);
            shown_ = rows;
            endRemoveRows();
        } else if (rows > shown_) {
            beginInsertRows({}, int(shown_), int(rows) - 1);
            shown_ = rows;
            endInsertRows();
        }
        redraw_shown();
    }
    /// Rows appended at the end by `add`, which grows the panel's rows by `count`.
    template <class Add>
    void append_rows(std::size_t count, Add&& add) {
        if (count == 0) return;
        beginInsertRows({}, int(shown_), int(shown_ + count) - 1);
        add();
        shown_ += count;
        endInsertRows();
    }
    /// Every shown row may draw differently.
    void redraw_shown() {
        if (shown_ > 0) Q_EMIT dataChanged(index(0), index(int(shown_) - 1));
    }
    std::size_t shown() const { return shown_; }

private:
    std::size_t shown_ = 0;
};

}  // namespace zyv::panel_api
