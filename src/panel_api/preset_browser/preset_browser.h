#pragma once
// The MilkDrop preset browser: a filter field, a favourites-only and a nested
// switch, a folder tree or a thumbnail grid, keyboard selection and a reveal
// of the preset showing now. Its host (the preset picker window) builds it,
// hands it the preset paths, the active preset and the thumbnail source, and
// listens to `picked` and `viewChanged`. Every operation re-renders at once:
// the rows and cells are rebuilt only when an input of them changed, and the
// view (PresetBrowser.qml) draws the visible lines of `rows`. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panel_api/preset_browser/grid_geometry.h"
#include "panel_api/preset_browser/preset_index.h"
#include "panel_api/preset_browser/preset_rows_model.h"
#include "panel_api/preset_browser/thumb_cache.h"
#include "panel_api/preset_browser/thumbnail_source.h"

namespace zyv::panel_api::preset_browser {

/// The item last clicked with the right button.
struct RowTarget {
    bool folder = false;
    std::string path;
    bool operator==(const RowTarget&) const = default;
};

class PresetBrowser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by its host")
    Q_PROPERTY(bool gridMode READ grid_mode NOTIFY viewStateChanged)
    Q_PROPERTY(bool nested READ nested NOTIFY viewStateChanged)
    Q_PROPERTY(bool favoritesOnly READ favorites_only NOTIFY viewStateChanged)
    Q_PROPERTY(bool hasActive READ has_active NOTIFY viewStateChanged)
    Q_PROPERTY(bool showCrumbs READ show_crumbs NOTIFY rowsRebuilt)
    Q_PROPERTY(QVariantList crumbs READ crumbs NOTIFY rowsRebuilt)
    Q_PROPERTY(QString countText READ count_text NOTIFY rowsRebuilt)
    Q_PROPERTY(int columns READ columns NOTIFY geometryChanged)
    Q_PROPERTY(int tileWidth READ tile_width NOTIFY geometryChanged)
    Q_PROPERTY(int tileHeight READ tile_height NOTIFY geometryChanged)
    Q_PROPERTY(int thumbHeight READ thumb_height NOTIFY geometryChanged)
    Q_PROPERTY(int lineHeight READ line_height NOTIFY geometryChanged)
    Q_PROPERTY(qreal fixedHeight READ fixed_height CONSTANT)
    Q_PROPERTY(QObject* rows READ rows_object CONSTANT)

public:
    static constexpr int kTreeRowHeight = 26;
    static constexpr int kPollMs = 300;

    /// `fixed_height`: the list's height in px; none lets it fill the space.
    explicit PresetBrowser(std::optional<float> fixed_height = std::nullopt,
                           QObject* parent = nullptr);
    ~PresetBrowser() override;

    // The host's calls.
    void set_presets(std::vector<std::string> paths);
    void set_active_preset(std::optional<std::string> path);
    void set_favorites_only(bool on);
    void set_nested(bool on);
    void set_thumbnail_service(std::shared_ptr<PresetThumbnailSource> source);
    /// The preset a row stands for, as the library holds it: rows carry paths
    /// as text, which has no room for bytes that are not UTF-8, so this is
    /// the first preset, in library order, whose path reads as the row.
    std::string preset_path(const QString& row) const;
    /// Renders again; a rebuild follows only when an input moved (the
    /// MilkDrop revision after a star given elsewhere).
    void refresh() { render(); }

    // The view's and the rows' calls.
    void open_folder(std::optional<std::string> path);
    void toggle_folder(const std::string& path);
    void move_selection(int delta);
    void activate_selection();
    void set_grid_view(bool grid);
    void request_reveal();
    /// Position of the active preset in the list in use, when shown.
    std::optional<std::size_t> active_item_index() const;

    Q_INVOKABLE void setFilterText(const QString& text);
    Q_INVOKABLE void setMeasuredWidth(qreal width);
    Q_INVOKABLE void setVisibleLines(int first, int end);
    Q_INVOKABLE void chooseGrid(bool grid) { set_grid_view(grid); }
    Q_INVOKABLE void locate() { request_reveal(); }
    Q_INVOKABLE void setFavoritesOnly(bool on) { set_favorites_only(on); }
    Q_INVOKABLE void setNested(bool on) { set_nested(on); }
    Q_INVOKABLE void moveSelection(int delta) { move_selection(delta); }
    Q_INVOKABLE void activateSelection() { activate_selection(); }
    /// A crumb: its folder path, or the top level when `top`.
    Q_INVOKABLE void openCrumb(const QString& path, bool top);
    Q_INVOKABLE void openFolder(const QString& path) { open_folder(path.toStdString()); }
    Q_INVOKABLE void toggleFolder(const QString& path) { toggle_folder(path.toStdString()); }
    Q_INVOKABLE void pickPreset(const QString& path) { Q_EMIT picked(path); }
    Q_INVOKABLE void toggleStar(const QString& path);
    Q_INVOKABLE void setContextTarget(bool folder, const QString& path);

    bool grid_mode() const { return grid_; }
    bool nested() const { return nested_; }
    bool favorites_only() const { return favorites_only_; }
    bool has_active() const { return active_.has_value(); }
    bool show_crumbs() const { return grid_ && nested_ && query_.empty(); }
    QVariantList crumbs() const;
    QString count_text() const;
    int columns() const { return int(geometry_.columns); }
    int tile_width() const { return int(geometry_.tile_width); }
    int tile_height() const { return int(geometry_.row_height); }
    int thumb_height() const { return int(geometry_.thumb_height); }
    /// A grid line is one tile high: the tiles of two lines meet.
    int line_height() const { return grid_ ? tile_height() : kTreeRowHeight; }
    qreal fixed_height() const { return fixed_height_ ? qreal(*fixed_height_) : -1; }
    QObject* rows_object() { return &rows_; }

    // Read by the rows model and by tests.
    const PresetIndex& index() const { return index_; }
    const std::vector<TreeRow>& tree_rows() const { return tree_rows_; }
    const std::vector<GridCell>& grid_cells() const { return grid_cells_; }
    std::optional<std::size_t> selection() const { return selection_; }
    const std::optional<std::string>& shown_folder() const { return open_folder_; }
    const std::optional<std::string>& active_preset() const { return active_; }
    const PathSet& expanded() const { return expanded_; }
    const PathSet& favourites() const { return favourites_; }
    bool reveal_requested() const { return reveal_; }
    std::uint64_t presets_generation() const { return presets_generation_; }
    std::uint64_t expansion_generation() const { return expansion_generation_; }
    std::uint64_t renders() const { return renders_; }
    std::uint64_t rebuilds() const { return rebuilds_; }
    std::uint32_t total_matches() const { return total_matches_; }
    const GridGeometry& geometry() const { return geometry_; }
    const std::optional<RowTarget>& context_target() const { return context_target_; }
    PresetThumbnailSource* thumbnail_source() const { return source_.get(); }
    ThumbCache& thumbs() const { return *thumbs_; }
    /// Lines of the list in use (tree rows, or grid lines of `columns`).
    std::size_t line_count() const;
    /// One poll of the thumbnail source's revision (the timer's step).
    void poll_thumbnails();

Q_SIGNALS:
    void picked(const QString& path);
    /// Either switch changed; both current values, for the host to store.
    void viewChanged(bool favoritesOnly, bool nested);
    /// Bring `line` into view: 0 = just into view, 1 = to the middle when
    /// not fully shown, 2 = to the top.
    void scrollRequest(int line, int how);
    void viewStateChanged();
    void rowsRebuilt();
    void geometryChanged();

private:
    struct ViewKey {
        std::string query;
        std::optional<std::string> open_folder;
        std::uint64_t expansion = 0;
        std::uint64_t settings = 0;
        std::uint64_t presets = 0;
        bool favorites_only = false;
        bool nested = false;
        bool grid = false;
        bool operator==(const ViewKey&) const = default;
    };

    void render();
    void rebuild();
    /// A view has measured the list and reported the lines it shows.
    bool view_ready() const { return measured_width_ && visible_end_ > visible_first_; }
    void scroll_to_located();
    bool perform_reveal();
    void send_wishes();
    std::size_t items() const { return grid_ ? grid_cells_.size() : tree_rows_.size(); }
    std::optional<std::string> item_preset(std::size_t position) const;

    std::optional<float> fixed_height_;
    std::vector<std::string> paths_;
    PresetIndex index_;
    std::vector<TreeRow> tree_rows_;
    std::vector<GridCell> grid_cells_;
    std::uint32_t total_matches_ = 0;
    std::optional<ViewKey> key_;

    bool grid_ = true;
    bool nested_ = true;
    bool favorites_only_ = false;
    bool top_expanded_ = false;
    bool reveal_ = false;
    bool active_seen_ = false;

    std::optional<std::size_t> selection_;
    std::optional<RowTarget> context_target_;
    std::optional<std::string> open_folder_;
    PathSet expanded_;
    std::optional<std::string> active_;

    QString filter_text_;
    std::string query_;
    PathSet favourites_;
    std::uint64_t presets_generation_ = 0;
    std::uint64_t expansion_generation_ = 0;

    std::optional<float> measured_width_;
    GridGeometry geometry_;
    std::size_t shown_lines_ = 0;
    int visible_first_ = 0;
    int visible_end_ = 0;
    // A located item whose scroll waits for a view to lay the list out.
    std::optional<std::size_t> located_;

    ThumbCache* thumbs_;
    std::shared_ptr<PresetThumbnailSource> source_;
    std::uint64_t thumb_revision_ = 0;
    QTimer poll_;

    PresetRowsModel rows_;
    std::uint64_t renders_ = 0;
    std::uint64_t rebuilds_ = 0;
    bool rendering_ = false;
    // While the lines are reset the list reports its lines from inside the
    // reset; a scroll asked then is undone when the reset ends.
    bool resetting_lines_ = false;
    bool render_again_ = false;
};

}  // namespace zyv::panel_api::preset_browser
