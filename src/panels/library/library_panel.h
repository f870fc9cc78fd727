#pragma once
// The library panel (kind "library"): the whole library as a virtualised
// track table that follows the shared query, its own query or another
// panel's selection; builds its rows off the UI thread, tagged with build
// and projection generations; plays what is double-clicked; writes its
// state back as a LibraryConfig. The QML view draws a fixed pool of row
// items placed from `slots`. UI thread.

#include <QAbstractTableModel>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QWindow>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "dock/kinds/kind_panel.h"
#include "panel_api/group_head/group_head.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/query/search_box.h"
#include "panel_api/track_ui/track_drag.h"
#include "panels/library/columns/library_config.h"
#include "panels/library/slot_model.h"
#include "panels/library/table_nav.h"
#include "panels/library/track_table.h"

namespace zyv::panels::library {

using columns::LibraryConfig;

/// The table's rows as a model: one row per entry, one column per header
/// column; data() reads only the cells asked. Swapping in a new view resets
/// it without copying the rows.
class TrackRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { KindRole = Qt::UserRole + 1, LineRole, ValueRole, ColorRole };
    using CellSource = std::function<CellText(std::size_t entry, std::size_t column)>;
    explicit TrackRowsModel(const TrackTable& table, CellSource cells, QObject* parent = nullptr);
    void reset_rows();
    void columns_changed();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const TrackTable& table_;
    CellSource cells_;
};

/// The file path of each track for its cover, matched by id: none for a
/// track the store does not hold or has no path for. UI thread.
std::vector<std::optional<std::string>> cover_paths_of(services::Library* library,
                                                       const std::vector<TrackId>& ids);

/// Where the panel's rows come from besides the context's services; tests
/// replace the background runner.
struct LibraryPanelDeps {
    std::function<void(std::function<void()>)> run_background;  // the framework's pool
    std::chrono::milliseconds debounce{100};
};

class LibraryPanel : public dock::KindPanel<LibraryConfig>, public TableHost {
    Q_OBJECT
    Q_PROPERTY(QVariantList columns READ qml_columns NOTIFY columns_changed)
    Q_PROPERTY(QVariantList slots READ qml_slots NOTIFY slots_changed)
    /// The same items as a list model, one row per pooled item.
    Q_PROPERTY(QObject* slotModel READ slot_model CONSTANT)
    Q_PROPERTY(double contentHeight READ content_height NOTIFY rows_changed)
    Q_PROPERTY(int rowCount READ row_count_qml NOTIFY rows_changed)
    Q_PROPERTY(double scrollOffset READ scroll_offset NOTIFY slots_changed)
    /// Columns wider than the view scroll sideways, header and rows together.
    Q_PROPERTY(double contentWidth READ content_width NOTIFY columns_changed)
    /// The index of the rating column, -1 while it is hidden.
    Q_PROPERTY(int ratingColumn READ rating_column NOTIFY columns_changed)
    /// The index of the favourite column, -1 while it is hidden.
    Q_PROPERTY(int favouriteColumn READ favourite_column NOTIFY columns_changed)
    /// The index of the cover column, -1 while it is hidden.
    Q_PROPERTY(int coverColumn READ cover_column NOTIFY columns_changed)
    Q_PROPERTY(double scrollX READ scroll_x NOTIFY scroll_x_changed)
    Q_PROPERTY(bool showEmptyState READ show_empty_state NOTIFY rows_changed)
    Q_PROPERTY(bool searchShown READ search_shown NOTIFY look_changed)
    /// The header band over the table: the search box or the caption, while
    /// the panel sits alone (sharing a tab group, its tab bar shows them).
    Q_PROPERTY(bool bandShown READ band_shown NOTIFY look_changed)
    Q_PROPERTY(bool columnHeaders READ column_headers NOTIFY look_changed)
    Q_PROPERTY(QString caption READ caption NOTIFY look_changed)
    /// The shared search box's model (SearchBox.qml binds to it).
    Q_PROPERTY(QObject* searchBox READ search_box CONSTANT)
    Q_PROPERTY(bool stripes READ stripes NOTIFY look_changed)
    Q_PROPERTY(bool rowBorders READ row_borders NOTIFY look_changed)
    /// With stripes on, the tinted bands of the empty rows under the last
    /// row ({y, height} in the view's coordinates).
    Q_PROPERTY(QVariantList stripeFill READ stripe_fill_qml NOTIFY slots_changed)
    Q_PROPERTY(double rowHeight READ row_height NOTIFY look_changed)
    /// The text scale the view draws with (the application's font size and
    /// the panel's font scale): row heights follow it.
    Q_PROPERTY(double textScale READ text_scale WRITE set_text_scale NOTIFY rows_changed)
    Q_PROPERTY(int poolSize READ pool_size NOTIFY pool_size_changed)
    Q_PROPERTY(QString badge READ badge NOTIFY look_changed)
    Q_PROPERTY(QString keyContext READ key_context NOTIFY look_changed)
    Q_PROPERTY(bool gliding READ gliding NOTIFY glide_changed)
    /// The catalogue the rating cells write to.
    Q_PROPERTY(QObject* library READ library_object CONSTANT)
public:
    // What its settings window shows of the kind (the settings pages).
    std::vector<panel_api::SettingSection> appearance_sections(
        const panel_kit::SettingsSearch& search) override;
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    LibraryPanel(const dock::PanelKind& kind, panel_api::PanelContext context, LibraryConfig config,
                 LibraryPanelDeps deps = {});
    ~LibraryPanel() override;

    QUrl view_source() const override;
    /// The search box and caption in the tab bar while the panel shares its
    /// tab group (its own band shows them while it sits alone).
    QUrl title_suffix_source() const override;
    void on_added_to(std::weak_ptr<panel_api::TabHost> host) override;
    void on_removed() override;
    core::Json dump() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    /// The menu of a right click on `entry`: the selection first follows the
    /// click, then the track entries, Play Similar, the filter entries and
    /// the panel's own menu.
    panel_api::Menu row_menu(std::size_t entry, panel_api::WindowId window);
    /// The context menu of a column header: rename, reset the name, and the
    /// catalogue's columns to show or hide.
    panel_api::Menu column_header_menu(std::size_t column);
    /// Brings the rename window of the column forward, or replaces the one
    /// of another column by a new one; an unknown key opens nothing.
    void open_column_rename_window(const std::string& key);
    /// The field phrase of a filter entry into the query the panel follows.
    void filter_by(std::string_view field, const std::string& value);

    /// The state as the dock saves it: resolved, finite values only.
    LibraryConfig state() const;

    // ---- reload and refresh
    void reload(bool debounce, bool keep_position);
    void sort_column(std::size_t index, columns::SortMark mark);
    void set_query_source(columns::QuerySource source);
    void search_edited(const std::string& text);
    void player_changed();
    void refresh_view();

    // ---- column and row operations
    void toggle_library_column(const std::string& key);
    void reset_library_columns();
    void apply_column_rename(const std::string& key, std::optional<std::string> label);
    void set_compact_header(std::vector<columns::HeadPiece> pieces);
    void set_group_by(columns::GroupBy group);
    void set_headers(columns::Headers headers);
    void set_search_shown(bool on);
    void collapse_all(bool collapse);
    void toggle_group(std::size_t group);
    bool cycle_type_ahead(bool backwards);
    /// Opens the playing track's collapsed group first (the move waits for
    /// the reload), else moves the cursor to the playing row.
    void jump_to_playing();
    void set_follow_playing(bool on);
    void set_column_headers(bool on);
    /// Whether some and whether all groups of the installed view are
    /// collapsed; none while the view has no groups.
    std::optional<std::pair<bool, bool>> collapse_summary() const { return collapse_summary_; }
    /// Setters of the looks ignore values that are not finite.
    void set_row_height(float px);
    void set_art_rounding(float px);
    /// Any other setting of the settings page: the edit, the looks resolved
    /// again, a redraw, and a reload when the rows depend on it.
    void edit_settings(const std::function<void(LibraryConfig&)>& edit, bool rebuild_rows);
    /// A size of the rows or headers: nothing when the sizes the panel draws
    /// with stay the same; else a redraw in the new sizes, with a reload that
    /// keeps the selection and the top row when `reload_rows`. False when
    /// nothing changed.
    bool edit_looks(const std::function<void(LibraryConfig&)>& edit, bool reload_rows);
    void set_header_lines(std::vector<std::vector<columns::HeadPiece>> lines);
    /// The header pieces drawn, and the expanded lines in use.
    const columns::HeadLayout& head_layout() const { return head_; }
    std::uint8_t head_line_count() const { return head_line_count_; }
    /// How many lines an expanded head block draws: the lines in use that
    /// hold a piece, at least 1.
    std::uint8_t drawn_line_count() const {
        return std::uint8_t(columns::drawn_header_lines(head_.lines).size());
    }
    /// Computes the similar column's scores for the playing track when the
    /// column shows and they are not there yet; clears them while nothing
    /// plays.
    void similarity_refresh();
    /// Scores that arrived for a seed and model.
    void set_similarity(Scores scores, TrackId seed, std::string model);

    // ---- state read by tests and the view
    const TrackTable& table() const { return table_; }
    TableNav& nav() { return nav_; }
    TrackRowsModel* model() { return model_; }
    const columns::ResolvedLooks& looks() const { return looks_; }
    const std::set<std::string>& shown_columns() const { return shown_columns_; }
    std::uint64_t builds_started() const { return builds_started_; }
    std::uint64_t similarity_fetches() const { return similarity_fetches_; }
    /// The text and colour of one cell of the installed view; empty for a
    /// stale projection or an entry that is not a track.
    CellText cell(std::size_t entry, std::size_t column) const;
    /// The same with the inputs read once for a page of cells.
    CellText cell(std::size_t entry, std::size_t column, CellInputs inputs) const;
    CellInputs cell_inputs() const;
    /// What a drag from `entry` carries: the selection when the entry is one
    /// of several selected, else the entry's own track, labelled with the
    /// entry's title. Empty lists while the projection is stale or when no
    /// track has a playable item (then nothing is dragged). The selection's
    /// lists are worked out once per selection and shared.
    panel_api::PlayDragPreview drag_payload(std::size_t entry) const;
    std::vector<services::ItemKey> drag_items(std::size_t entry) const;

    // ---- QML
    QVariantList qml_columns() const;
    QVariantList qml_slots() const { return slot_model_->merged(); }
    QObject* slot_model() const { return slot_model_; }
    double content_height() const;
    int row_count_qml() const { return int(table_.entries().size()); }
    double scroll_offset() const { return offset_; }
    /// The columns' widths together, px.
    double content_width() const;
    double scroll_x() const { return scroll_x_; }
    int rating_column() const;
    int favourite_column() const;
    int cover_column() const;
    bool show_empty_state() const;
    bool search_shown() const { return config().search; }
    /// No host, or a host of fewer than two entries.
    bool sits_alone() const;
    bool band_shown() const;
    bool column_headers() const { return config().column_headers; }
    bool stripes() const { return config().stripes; }
    bool row_borders() const { return config().row_borders; }
    QVariantList stripe_fill_qml() const;
    double row_height() const { return looks_.row_height; }
    double text_scale() const;
    void set_text_scale(double scale);
    QString caption() const;
    QString search_text() const;
    panel_api::query::SearchBox* search_box() { return &search_box_; }
    int pool_size() const { return int(pool_.slots()); }
    QString badge() const;
    QString key_context() const;
    Q_INVOKABLE bool cycleTypeAhead(bool backwards) { return cycle_type_ahead(backwards); }
    bool gliding() const { return glide_target_.has_value(); }
    QObject* library_object() const { return context_.library.data(); }
    /// Starts a glide that brings `row` to the middle of the view.
    void glide_to(std::size_t row);
    /// One frame of the glide, `dt` seconds after the last one.
    Q_INVOKABLE void glideFrame(double dt);

    Q_INVOKABLE void setViewport(double offset, double height);
    Q_INVOKABLE void scrollBy(double delta);
    /// The width the columns are shown in; the sideways offset stays
    /// within 0..contentWidth - width.
    Q_INVOKABLE void setViewportWidth(double width);
    Q_INVOKABLE void scrollXBy(double delta);
    /// A press on a row: a plain one on a row of a selection of several
    /// keeps it for a drag; `clickRow` (its release without a drag) then
    /// selects the row alone.
    Q_INVOKABLE void pressRow(int entry, bool control, bool shift);
    Q_INVOKABLE void clickRow(int entry);
    Q_INVOKABLE void activateRow(int entry);
    Q_INVOKABLE bool keyDown(const QString& key, const QString& text, bool shift, bool control);
    /// The table lost the keyboard focus: its type-ahead phrase is emptied.
    Q_INVOKABLE void focusLost() { panel_kit::nav_focus_lost(nav_); }
    /// A mouse button went down anywhere over the panel, before its items
    /// took it: the type-ahead phrase is emptied too.
    Q_INVOKABLE void pressedOver() { panel_kit::nav_focus_lost(nav_); }
    Q_INVOKABLE void sortBy(int column);
    Q_INVOKABLE void setColumnWidth(int column, double width);
    Q_INVOKABLE void moveColumn(int from, int to);
    /// Whether a header dragged sideways moves its column: always without
    /// click-to-sort, only with Alt held with it (a plain click sorts then).
    Q_INVOKABLE bool headerDragMoves(bool alt) const { return !config().sort_on_click || alt; }
    /// The column under `x` of the header's content (the sideways scroll
    /// included): the first before the start, the last past the end; -1
    /// without columns. A dragged header lands on that column's place.
    Q_INVOKABLE int columnAt(double x) const;
    Q_INVOKABLE void toggleGroup(int entry);
    Q_INVOKABLE QString dragText(int entry) const;
    /// The MIME entry of a drag from `entry`; empty when nothing is dragged.
    Q_INVOKABLE QVariantMap dragData(int entry) const;
    /// The row menu as a model for the popup (owned by the panel); for -1,
    /// a place where no row stands, the panel's menu alone.
    Q_INVOKABLE QObject* rowMenu(int entry);
    /// The row whose menu Shift+F10 and the Menu key open, as a right press
    /// on it does: the cursor's; -1 without one (the panel's menu then).
    Q_INVOKABLE int keyMenuRow() const { return nav_.cursor() ? int(*nav_.cursor()) : -1; }
    Q_INVOKABLE QObject* headerMenu(int column);
    /// The folder chosen from the empty state: the catalogue scans it.
    Q_INVOKABLE void openFolder(const QUrl& folder);

    // ---- TableHost
    void scroll_to_row(std::size_t row) override;
    bool set_group_collapsed(std::uint64_t group_key, bool collapse) override;
    void rerun_query() override { reload(false, true); }
    void config_changed() override;
    void set_level_keys(const std::vector<std::vector<std::uint8_t>>&) override {}
    void publish_selection(const std::vector<TrackId>& ids) override;
    bool projection_current() const override;
    bool shuffle() const override;
    void set_shuffle(bool on) override;
    base::Result<> play(const std::vector<TrackId>& ids, std::size_t start,
                        std::vector<TrackId> view) override;
    void refresh() override {
        Q_EMIT look_changed();
        place_rows();
    }
    void start_lapse_refresh() override;

Q_SIGNALS:
    void columns_changed();
    void slots_changed();
    /// The row pool grew to show more rows at once.
    void pool_size_changed();
    void rows_changed();
    void look_changed();
    /// A view landed (tests wait for it).
    void view_installed();
    void glide_changed();
    void scroll_x_changed();

private:
    void install(std::uint64_t build, std::uint64_t generation,
                 std::shared_ptr<const zyv::library::Projection> projection, LibraryView view,
                 bool keep_position);
    std::optional<ViewRequest> build_request() const;
    void start_build(ViewRequest request, std::uint64_t build, bool keep_position);
    /// The pieces of a group's header line `drawn` (counted over the lines
    /// drawn, the empty ones left out), as the group head rule gives them;
    /// none without a current projection or past the layout's lines.
    panel_api::HeadRow header_line(const zyv::library::ViewGroup& g, std::uint8_t drawn) const;
    void scroll_row_to_top(std::size_t row);
    /// The index of the shown column `key`; -1 when it is not shown.
    int column_of(std::string_view key) const;
    /// Whether an expanded header block draws the group's art tile.
    bool head_tile_shown() const;
    /// Where a header line's content starts from the left: after the fold
    /// box's room when the block has no tile.
    double head_content_left() const;
    /// The tile of a header line: {size, top, inset, right, radius, images,
    /// and for a genre card, grey, tint, tintAlpha, first, second, angle,
    /// name, pattern}; none while the tile is not shown.
    QVariant head_tile_value(std::size_t group, std::uint8_t line) const;
    /// The files a group's tile takes its covers from, looked up once per
    /// group and view.
    const std::vector<std::string>& group_cover_paths(std::size_t group) const;
    /// A group's art: the artist's portrait when grouped by artist and there
    /// is one, else the cover of its first cover source; null for none.
    QImage group_art(std::size_t group) const;
    void scroll_row_to_centre(std::size_t row);
    void rebuild_columns();
    /// The column names and row texts again in the language in force.
    void follow_language();
    void rebuild_heights();
    void place_rows();
    /// Keeps the sideways offset within the columns after a change; a
    /// change from `before` (else the offset as it is) is announced.
    void clamp_scroll_x(std::optional<double> before = std::nullopt);
    void library_event();
    /// A rating, play count or favourite changed in the catalogue.
    void catalogue_notice(services::LibraryEvent e);
    void shared_query_changed();
    /// The query text the box shows changed other than by typing in it: the
    /// box takes it again.
    void sync_search_box();
    void selection_changed();
    void follow_step();
    std::string view_query_text() const;
    std::shared_ptr<const zyv::library::FilterSet> view_filter() const;
    std::optional<columns::SortState> sort_state() const { return table_.sort; }

    panel_api::PanelContext context_;
    LibraryPanelDeps deps_;
    TrackTable table_;
    // What `columns` gives QML (every cell of every row reads it), kept
    // with the columns and the sort-on-click setting it was made from and
    // made again once they differ: QML's bindings read it again as the
    // change signal is emitted, before any slot connected to it runs.
    mutable std::optional<QVariantList> columns_value_;
    mutable std::vector<columns::HeaderColumn> columns_value_of_;
    mutable bool columns_value_click_sort_ = false;
    TableNav nav_;
    RowPool pool_;
    TrackRowsModel* model_ = nullptr;
    panel_api::query::SearchBox search_box_;
    columns::ResolvedLooks looks_;
    columns::HeadLayout head_;
    // The expanded header lines in use: up to the last that holds a piece
    // when built, then as many as the header editor holds, so a line just
    // added shows empty until a piece goes in.
    std::uint8_t head_line_count_ = 1;
    std::set<std::string> shown_columns_;
    std::vector<TrackId> selection_ids_;
    std::optional<std::size_t> pending_scroll_;
    std::optional<std::size_t> last_followed_;
    bool refollow_ = false;
    bool pending_jump_ = false;
    bool pending_follow_ = false;
    std::optional<std::pair<bool, bool>> collapse_summary_;
    std::optional<services::ItemKey> playing_key_, pending_key_;
    std::optional<std::string> caption_;
    // The tab group's redraws tell when it gained or lost a tab.
    QMetaObject::Connection host_watch_;
    bool alone_ = true;
    void watch_host();
    std::optional<double> text_scale_;
    double offset_ = 0;
    double viewport_ = 0;
    double scroll_x_ = 0;
    double viewport_width_ = 0;
    // The default columns follow the width the view reports, fitted into it,
    // until the user sizes, moves, adds or removes a column (a panel built
    // without saved columns, or reset to them).
    bool fit_columns_ = false;
    void fit_default_columns();
    SlotModel* slot_model_ = nullptr;
    std::uint64_t builds_started_ = 0;
    std::uint64_t similarity_fetches_ = 0;
    std::optional<std::size_t> glide_target_;
    std::uint64_t origin_ = 0;  // this panel's identity as a selection source
    TableClock clock_;
    std::optional<std::pair<std::string, QPointer<QWindow>>> rename_window_;
    QTimer idle_timer_;
    // Playable items by track (absent ones too); they only grow.
    mutable std::unordered_map<TrackId, std::optional<services::ItemKey>> queue_items_;
    struct DragCache {
        std::set<std::size_t> selection;
        std::uint64_t build = 0, projection = 0;
        std::shared_ptr<const std::vector<services::ItemKey>> items;
        std::shared_ptr<const std::vector<TrackId>> ids;
    };
    mutable std::optional<DragCache> drag_cache_;
    mutable std::unordered_map<std::size_t, std::vector<std::string>> group_covers_;
    std::vector<services::ItemKey> items_for(const std::vector<TrackId>& ids) const;
};

}  // namespace zyv::panels::library
