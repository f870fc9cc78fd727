#pragma once
// The tag editor's table as an item model: one row per file in display
// order, one column per shown column; the texts live in the editor, the
// view draws only the cells in sight. UI thread.

#include <QAbstractTableModel>

#include <functional>

namespace zyv::tags::editor {

class TagEditor;

class TagTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        TextRole = Qt::UserRole + 1,
        EditableRole,
        PlaceholderRole,
        KindRole,    // 0 file, 1 field, 2 additional tag
        FileRole,    // the file index of the row
        RatingRole,  // the rating column
        StarsRole,   // a rating cell's 0..100 value, -1 for text that is none
    };
    /// `edited` follows every cell the user changed.
    explicit TagTableModel(const TagEditor* editor, std::function<void()> edited,
                           QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Hands the editor the new text of a cell; the view's delegate calls it.
    Q_INVOKABLE void edit(int row, int column, const QString& text);
    Q_INVOKABLE double columnWidth(int column) const;
    Q_INVOKABLE QString columnKey(int column) const;
    Q_INVOKABLE QString columnLabel(int column) const;

    /// The columns or the row order changed.
    void reset();
    /// Texts changed in place (guess, replace, a match).
    void refresh();
    void set_writer(std::function<void(int row, int column, const std::string&)> write) {
        write_ = std::move(write);
    }

private:
    const TagEditor* editor_;
    std::function<void()> edited_;
    std::function<void(int, int, const std::string&)> write_;
};

}  // namespace zyv::tags::editor
