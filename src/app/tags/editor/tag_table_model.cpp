/*
 * Presents the editor's files as a Qt table without holding any cell text itself: every read goes
 * to the editor, with the display row mapped to a file index and the column key to a field or tag.
 * The editor pointer is const, so changes leave through the writer callback instead. A cell edit
 * passes from `edit` to `setData`, then to the writer, the views and last the `edited` callback.
 * Changes made elsewhere in the editor reach the views only when `reset` or `refresh` is called.
 */
#include "app/tags/editor/tag_table_model.h"

#include "app/tags/editor/tag_editor.h"
#include "library/tags/ratings.h"
#include "panel_kit/text/qt_text.h"

namespace zyv::tags::editor {

namespace {

using panel_kit::qt_text;

}  // namespace

// The editor is borrowed and must outlive the model; the controller ensures this by declaring
// `editor_` before `table_`.
TagTableModel::TagTableModel(const TagEditor* editor, std::function<void()> edited, QObject* parent)
    : QAbstractTableModel(parent), editor_(editor), edited_(std::move(edited)) {}

int TagTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a cell, and cells of a flat table have no children. Until the editor
    // has built its table both counts are 0.
    if (parent.isValid() || !editor_->table_built()) return 0;
    return static_cast<int>(editor_->row_order().size());
}

int TagTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !editor_->table_built()) return 0;
    return static_cast<int>(editor_->columns().size());
}

QVariant TagTableModel::data(const QModelIndex& index, int role) const {
    const auto row = static_cast<std::size_t>(index.row());
    const auto col = static_cast<std::size_t>(index.column());
    // A row or column of -1 turns into a huge unsigned number and fails the range check, as does
    // an index left over from a larger table.
    if (!index.isValid() || row >= editor_->row_order().size() || col >= editor_->columns().size())
        return {};
    const std::size_t file = editor_->row_order()[row];
    const auto keys = editor_->tag_column_keys();
    const auto at = column_index(editor_->columns()[col].key, keys);
    if (!at) return {};
    // The "rating" key resolves to column 14, hence kind 1 and field 14 - 1 = 13, which is
    // `kRatingField`. Additional tags start at 15 and subtract `kStandardColumns` instead.
    const int kind = *at == 0 ? 0 : *at <= kFieldCount ? 1 : 2;
    switch (role) {
        case Qt::DisplayRole:
        case TextRole:
            if (kind == 0)
                return file < editor_->files().size()
                           ? qt_text(file_name_text(editor_->files()[file].path))
                           : QString();
            if (kind == 1) return qt_text(editor_->cell(file, *at - 1));
            return qt_text(editor_->tag_cell_text(file, *at - kStandardColumns));
        case EditableRole:
            // Locks the whole table during a save; `setData` asks this same role, so edits are
            // refused as well as hidden.
            if (editor_->saving()) return false;
            if (kind == 1) return true;
            if (kind == 2) return editor_->tag_cell(file, *at - kStandardColumns).has_value();
            return false;
        case PlaceholderRole:
            return kind == 1 && *at - 1 == kRatingField ? QStringLiteral("0-10") : QString();
        case KindRole: return kind;
        case FileRole: return static_cast<int>(file);
        case RatingRole: return kind == 1 && *at - 1 == kRatingField;
        case StarsRole: {
            // "11" or "abc" is no rating: the cell shows its text, not stars.
            // An empty cell is a file not rated yet: empty stars to click.
            if (kind != 1 || *at - 1 != kRatingField) return -1;
            const std::string& text = editor_->cell(file, kRatingField);
            if (text.find_first_not_of(" \t") == std::string::npos) return 0;
            const auto value = library::rating_from_ten_scale(text);
            return value ? static_cast<int>(*value) : -1;
        }
        default: return {};
    }
}

bool TagTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole && role != TextRole) return false;
    // Asking EditableRole also covers stale positions and the file column, since an empty QVariant
    // converts to false.
    if (!index.isValid() || !data(index, EditableRole).toBool()) return false;
    // Unchanged text counts as success but calls neither the writer nor `edited_`, so committing a
    // cell untouched is no edit.
    if (data(index, TextRole).toString() == value.toString()) return true;
    // The writer must run before dataChanged: views answer the signal by calling `data`, which
    // reads the editor. StarsRole is announced too because it is derived from the text.
    if (write_) write_(index.row(), index.column(), value.toString().toStdString());
    Q_EMIT dataChanged(index, index, {TextRole, Qt::DisplayRole, StarsRole});
    if (edited_) edited_();
    return true;
}

void TagTableModel::edit(int row, int column, const QString& text) {
    // For a position outside the table `index` returns an invalid index, which `setData` rejects,
    // so the call does nothing.
    setData(this->index(row, column), text, Qt::EditRole);
}

QVariant TagTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return columnLabel(section);
}

QHash<int, QByteArray> TagTableModel::roleNames() const {
    // These are the names QML delegates bind to: "rating" only says whether the cell is in the
    // rating column, "ratingValue" carries the number.
    return {{TextRole, "text"},        {EditableRole, "editable"}, {PlaceholderRole, "placeholder"},
            {KindRole, "kind"},        {FileRole, "file"},         {RatingRole, "rating"},
            {StarsRole, "ratingValue"}};
}

double TagTableModel::columnWidth(int column) const {
    const auto& cols = editor_->columns();
    return column >= 0 && static_cast<std::size_t>(column) < cols.size()
               ? cols[static_cast<std::size_t>(column)].width
               : 0.0;
}

QString TagTableModel::columnKey(int column) const {
    const auto& cols = editor_->columns();
    return column >= 0 && static_cast<std::size_t>(column) < cols.size()
               ? qt_text(cols[static_cast<std::size_t>(column)].key)
               : QString();
}

QString TagTableModel::columnLabel(int column) const {
    const auto& cols = editor_->columns();
    return column >= 0 && static_cast<std::size_t>(column) < cols.size()
               ? qt_text(cols[static_cast<std::size_t>(column)].label)
               : QString();
}

void TagTableModel::reset() {
    // Nothing happens between the two calls because the editor has already changed; the pair makes
    // views discard their indexes and ask for counts and cells again.
    beginResetModel();
    endResetModel();
}

void TagTableModel::refresh() {
    // An empty table has no last cell to name. Row and column counts must be unchanged since the
    // last reset, as dataChanged announces new contents only.
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                           {TextRole, Qt::DisplayRole, EditableRole, StarsRole});
}

}  // namespace zyv::tags::editor
