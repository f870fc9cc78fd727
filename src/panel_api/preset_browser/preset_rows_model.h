#pragma once
// The lines of the preset browser's list as a model: one tree row each in
// the tree view, one line of tiles each in the grid view (its tiles in the
// `cells` role). Built and owned by the browser; data is read from the
// browser's rows and cells when a line is drawn, so only visible lines ask
// the thumbnail source. UI thread.

#include <QAbstractListModel>

#include <cstddef>

namespace zyv::panel_api::preset_browser {

class PresetBrowser;

class PresetRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        KindRole = Qt::UserRole + 1,  // "folder", "preset" (tree) or "line" (grid)
        NameRole,
        PathRole,
        DepthRole,
        CountRole,
        ExpandedRole,
        HasChildrenRole,
        ActiveRole,
        SelectedRole,
        FavoriteRole,
        CellsRole,  // grid: [{kind, name, path, count, position, selected, active,
                    //         favorite, thumb ("none", "ready", "failed"), url, message}]
    };

    explicit PresetRowsModel(const PresetBrowser& browser) : browser_(browser) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The lines changed wholly (a rebuild, another view or column count).
    void reset_lines();
    /// Only what lines show changed (selection, stars, thumbnails).
    void refresh_lines();

private:
    const PresetBrowser& browser_;
    std::size_t lines_ = 0;
};

}  // namespace zyv::panel_api::preset_browser
