/*
 * Serves the browser's tree rows or grid tiles to a Qt list view as lines, reading the browser
 * afresh on each data call and storing nothing but a line count. That count is a snapshot:
 * reset_lines takes it from the browser and announces it, and until then rowCount and the bounds
 * check in data go by the old number. The browser's rows can therefore differ from the count for a
 * while, so data also answers for lines that no longer have a row or tile. In the grid one line
 * bundles several tiles, which cell_map builds as maps.
 */
#include "panel_api/preset_browser/preset_rows_model.h"

#include <QVariantMap>

#include <algorithm>

#include "panel_api/preset_browser/preset_browser.h"
#include "panel_kit/text/qt_text.h"

namespace zyv::panel_api::preset_browser {

namespace {

using panel_kit::qt_text;

// The set holds path_key forms, so the raw path is normalised first: "a//b" is found as "a/b".
bool favourite(const PresetBrowser& b, const std::string& path) {
    return b.favourites().contains(path_key(path));
}

bool active(const PresetBrowser& b, const std::string& path) {
    return b.active_preset() && same_path(*b.active_preset(), path);
}

// The position counts tiles over the whole grid, not within a line. It is compared with the
// selection here, while data compares the tree line with it, so the selection's unit follows the
// current view.
QVariantMap cell_map(const PresetBrowser& b, std::size_t position) {
    QVariantMap m;
    const bool selected = b.selection() == position;
    m["position"] = int(position);
    m["selected"] = selected;
    // Every cell has every key, so a tile never reads undefined.
    m["active"] = false;
    m["favorite"] = false;
    m["count"] = 0;
    m["thumb"] = QStringLiteral("none");
    m["url"] = QString();
    m["message"] = QString();
    const GridCell& cell = b.grid_cells()[position];
    if (cell.folder) {
        m["kind"] = QStringLiteral("folder");
        m["name"] = qt_text(cell.name);
        m["path"] = qt_text(cell.path);
        m["count"] = int(cell.count);
        return m;
    }
    const auto& entry = b.index().entries[cell.entry];
    m["kind"] = QStringLiteral("preset");
    m["name"] = qt_text(entry.name);
    m["path"] = qt_text(entry.path);
    m["active"] = active(b, entry.path);
    m["favorite"] = favourite(b, entry.path);
    // A missing thumbnail and an absent source both stay "none". "ready" says that the source has
    // a file, not that the file has been decoded.
    QString thumb = QStringLiteral("none");
    if (auto* source = b.thumbnail_source()) {
        const ThumbnailState state = source->thumbnail_state(entry.path);
        if (state.kind == ThumbnailState::Kind::Ready) {
            thumb = QStringLiteral("ready");
            m["url"] = b.thumbs().thumb_url(QString::fromStdString(state.file.string()));
        } else if (state.kind == ThumbnailState::Kind::Failed) {
            thumb = QStringLiteral("failed");
            m["message"] = qt_text(state.message);
        }
    }
    m["thumb"] = thumb;
    return m;
}

}  // namespace

int PresetRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines_);
}

namespace {

// Every role has a value of its type in either view: a line drawn by the
// other view's element for a moment (the view switch) reads no undefined.
QVariant blank(int role) {
    // Roles below KindRole are Qt's own, such as the display role, and get an invalid variant.
    if (role < PresetRowsModel::KindRole) return {};
    switch (role) {
        case PresetRowsModel::NameRole:
        case PresetRowsModel::PathRole: return QString();
        case PresetRowsModel::DepthRole:
        case PresetRowsModel::CountRole: return 0;
        case PresetRowsModel::CellsRole: return QVariantList();
        default: return false;
    }
}

}  // namespace

QVariant PresetRowsModel::data(const QModelIndex& index, int role) const {
    const auto line = std::size_t(index.row());
    if (!index.isValid() || line >= lines_) return {};
    const PresetBrowser& b = browser_;
    if (b.grid_mode()) {
        if (role == KindRole) return QStringLiteral("line");
        if (role != CellsRole) return blank(role);
        const std::size_t c = std::max<std::size_t>(b.geometry().columns, 1);
        QVariantList cells;
        const std::size_t end = std::min(line * c + c, b.grid_cells().size());
        for (std::size_t p = line * c; p < end; ++p) cells.push_back(cell_map(b, p));
        return cells;
    }
    if (role == CellsRole) return QVariantList();
    // The rows can be fewer than lines_ until the next reset, so such a line gets a kind of its
    // own instead of reading past the end.
    if (role == KindRole && line >= b.tree_rows().size()) return QStringLiteral("gone");
    if (line >= b.tree_rows().size()) return blank(role);
    const TreeRow& row = b.tree_rows()[line];
    const bool selected = b.selection() == line;
    if (row.folder) {
        const TreeRow* folder = &row;
        switch (role) {
            case KindRole: return QStringLiteral("folder");
            case NameRole: return qt_text(folder->name);
            case PathRole: return qt_text(folder->path);
            case DepthRole: return int(folder->depth);
            case CountRole: return int(folder->count);
            case ExpandedRole: return folder->expanded;
            case HasChildrenRole: return folder->has_children;
            case SelectedRole: return selected;
            default: return blank(role);
        }
    }
    const TreeRow& preset = row;
    const auto& entry = b.index().entries[preset.entry];
    switch (role) {
        case KindRole: return QStringLiteral("preset");
        case NameRole: return qt_text(entry.name);
        case PathRole: return qt_text(entry.path);
        case DepthRole: return int(preset.depth);
        case SelectedRole: return selected;
        case ActiveRole: return active(b, entry.path);
        case FavoriteRole: return favourite(b, entry.path);
        default: return blank(role);
    }
}

QHash<int, QByteArray> PresetRowsModel::roleNames() const {
    return {{KindRole, "kind"},
            {NameRole, "name"},
            {PathRole, "path"},
            {DepthRole, "depth"},
            {CountRole, "count"},
            {ExpandedRole, "expanded"},
            {HasChildrenRole, "hasChildren"},
            {ActiveRole, "active"},
            {SelectedRole, "selected"},
            {FavoriteRole, "favorite"},
            {CellsRole, "cells"}};
}

void PresetRowsModel::reset_lines() {
    // Qt requires the row count to change between these two calls, which is why lines_ is assigned
    // nowhere else.
    beginResetModel();
    lines_ = browser_.line_count();
    endResetModel();
}

void PresetRowsModel::refresh_lines() {
    // Without lines the last index would be row -1. The signal below names no roles, so views take
    // every role as changed.
    if (lines_ == 0) return;
    Q_EMIT dataChanged(index(0), index(int(lines_) - 1));
}

}  // namespace zyv::panel_api::preset_browser
