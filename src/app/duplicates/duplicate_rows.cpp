/*
 * Feeds a list view from a vector of maps and decides between a full reset and item-by-item
 * updates. show() compares the incoming maps with the held ones by place: if length and places
 * agree, the maps that differ are replaced and announced, otherwise the whole vector is swapped in
 * a reset. data() and roleNames() both number their roles from kRoles, so its order is the
 * contract between them.
 */
#include "app/duplicates/duplicate_rows.h"

#include <array>

namespace zyv::duplicates {

namespace {

// Every fact a row can carry, in role order from Qt::UserRole + 1.
constexpr std::array<const char*, 18> kRoles = {
    "header", "group",      "copy",    "title",     "artist",          "sameAlbum",
    "copies", "durationMs", "sub",     "copyCount", "differentAlbums", "name",
    "folder", "codec",      "bitrate", "detail",    "checked",         "thumb"};

// A row's place: its group and, for a copy row, its copy.
bool same_place(const QVariantMap& a, const QVariantMap& b) {
    // A header's map has no "copy" key, so both lookups give invalid variants, which compare
    // equal.
    return a.value("header") == b.value("header") && a.value("group") == b.value("group") &&
           a.value("copy") == b.value("copy");
}

}  // namespace

void DuplicateRows::show(const QVariantList& rows) {
    std::vector<QVariantMap> next;
    next.reserve(std::size_t(rows.size()));
    for (const QVariant& row : rows) next.push_back(row.toMap());
    bool same = next.size() == rows_.size();
    for (std::size_t i = 0; same && i < next.size(); ++i) same = same_place(next[i], rows_[i]);
    if (!same) {
        beginResetModel();
        rows_ = std::move(next);
        endResetModel();
        return;
    }
    for (std::size_t i = 0; i < next.size(); ++i) {
        // An equal map sends no signal, so the view leaves that item alone.
        if (next[i] == rows_[i]) continue;
        rows_[i] = std::move(next[i]);
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at);
    }
}

int DuplicateRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant DuplicateRows::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Qt::UserRole + 1 gives 0, the "header" key; built-in roles such as Qt::DisplayRole come out
    // negative and get an empty variant.
    const int at = role - Qt::UserRole - 1;
    if (at < 0 || at >= int(kRoles.size())) return {};
    return rows_[std::size_t(index.row())].value(QString::fromLatin1(kRoles[std::size_t(at)]));
}

QHash<int, QByteArray> DuplicateRows::roleNames() const {
    QHash<int, QByteArray> names;
    for (std::size_t i = 0; i < kRoles.size(); ++i)
        names.insert(Qt::UserRole + 1 + int(i), QByteArray(kRoles[i]));
    return names;
}

}  // namespace zyv::duplicates
