#pragma once
// The folder tree panel (kind "folder tree"): the local library as the tree
// of its folders, with the files of each opened folder under its
// sub-folders, filtered by the shared query, its own search or the
// selection. The rows are rebuilt from the model functions on every change
// of the catalogue, the query or the opened folders; only opened folders
// have their files resolved, one catalogue call per folder. UI thread.

#include <QAbstractListModel>
#include <QPointF>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/track_ui/track_drag.h"
#include "panel_kit/nav/type_ahead.h"
#include "panels/common/facet_claim.h"
#include "panels/folder_tree/folder_tree_config.h"
#include "panels/folder_tree/folder_tree_model.h"
#include "panels/queue/queue_panel.h"
#include "services/player/player_types.h"

namespace zyv::panels::folder_tree {

struct Press {
    bool shift = false, ctrl = false, alt = false;
    int clicks = 1;
};

class FolderTreePanel : public dock::KindPanel<FolderTreeConfig>,
                        private queue::QueueRowsModel::Source {
    Q_OBJECT
    Q_PROPERTY(QObject* rows READ rows_model CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY drawn)
    Q_PROPERTY(QString emptyText READ empty_text NOTIFY drawn)
    Q_PROPERTY(bool searchShown READ search_shown NOTIFY drawn)
    Q_PROPERTY(QString searchText READ search_text NOTIFY drawn)
    Q_PROPERTY(QString typedText READ typed_text NOTIFY drawn)
    Q_PROPERTY(int cursor READ cursor_row NOTIFY drawn)
    Q_PROPERTY(bool stripes READ stripes NOTIFY drawn)
    Q_PROPERTY(QString keyContext READ key_context NOTIFY drawn)
public:
    // What its settings window shows of the kind (the settings pages).
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    FolderTreePanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                    FolderTreeConfig config);
    /// The folder scope it set goes with it: nothing else shows it.
    ~FolderTreePanel() override;
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    core::Json dump() const override;

    // The model's operations.
    void rebuild_tree();
    void refresh_matches();
    void rebuild_rows();
    void toggle_row(std::size_t row);
    void toggle_branch(const std::string& path);
    void collapse_all();
    std::optional<std::size_t> locate_playing();
    void set_query_source(QuerySource source);
    void toggle_search_box();
    void set_search_text(const std::string& text);
    void set_nonmatch_folders(NonMatch value);
    void set_nonmatch_songs(NonMatch value);
    void set_cover(TreeCover value);
    void toggle_follow();
    void toggle_flag(bool FolderTreeConfig::*flag);
    void toggle_folder_scope(const std::string& path);

    // Playing.
    void play_from_track(const std::string& folder, std::size_t position);
    void play_folder(const std::string& path);
    void play_tracks(const std::vector<TrackId>& ids);
    void on_player_changed();
    void jump_to_playing();
    void resume_to_playing();

    // Input.
    void press(std::size_t row, Press how);
    void click(std::size_t row, Press how);
    void right_press(std::size_t row);
    /// Whether the key was used; `text` is what the key types.
    bool key_down(const std::string& name, const std::string& text, bool shift, bool ctrl, bool alt,
                  panel_kit::NavInstant now);
    /// The row menu of the context row.
    panel_api::Menu row_menu(panel_api::WindowId window);
    /// The entries every panel's menu ends with, appended to `menu`.
    panel_api::Menu standard_entries(panel_api::Menu menu, panel_api::WindowId window);
    /// What a drag of the row carries: a song its own track, or the whole
    /// selection when it is one of several selected; a folder its first
    /// 1000 shown tracks; a file nothing. Kept for one rows generation.
    panel_api::PlayDragPreview drag_payload(std::size_t row);

    // Reads.
    const std::vector<TreeRow>& tree_rows() const { return rows_; }
    const std::vector<FolderNode>& roots() const { return roots_; }
    /// The shown tracks directly inside a folder, as playing it takes them.
    std::vector<RowIndex> folder_play_list(const std::string& path) const {
        return matches_.play_list(index_, index_.folder_of(path));
    }
    const std::set<std::string>& expanded() const { return expanded_; }
    const std::set<std::string>& expanded_files() const { return expanded_files_; }
    const std::set<TrackId>& selected() const { return selected_; }
    std::optional<std::size_t> cursor() const { return cursor_; }
    std::optional<std::size_t> context_row() const { return context_row_; }
    std::optional<TrackId> playing_track() const { return playing_track_; }
    std::uint64_t rows_generation() const { return generation_; }
    std::uint64_t entry_calls() const { return entry_calls_; }
    std::optional<std::size_t> glide_target() const { return glide_; }
    std::vector<TrackId> selected_in_row_order() const;
    std::string effective_text() const;
    library::FilterSet effective_filter() const;
    queue::QueueRowsModel* model() { return model_; }

    QObject* rows_model() { return model_; }
    bool empty() const { return rows_.empty(); }
    QString empty_text() const;
    bool search_shown() const { return config().search; }
    QString search_text() const;
    QString typed_text() const;
    bool stripes() const { return config().stripes; }
    /// The tree navigates, so its arrows are not the player's seek keys.
    QString key_context() const {
        return QString::fromStdString(
            panel_kit::panel_nav_key_context(type_ahead_, panel_kit::NavClock::now()));
    }
    int cursor_row() const { return cursor_ ? int(*cursor_) : -1; }

    Q_INVOKABLE void pressRow(int row, bool shift, bool ctrl, bool alt, int clicks);
    Q_INVOKABLE void clickRow(int row, bool shift, bool ctrl, bool alt, int clicks);
    Q_INVOKABLE QObject* rowMenu(int row);
    Q_INVOKABLE QVariantMap dragData(int row) {
        return row < 0 ? QVariantMap()
                       : panel_api::track_drag_mime_data(drag_payload(std::size_t(row)));
    }
    Q_INVOKABLE QString dragText(int row) {
        return row < 0 ? QString() : QString::fromStdString(drag_payload(std::size_t(row)).text());
    }
    /// The tree lost the keyboard focus: its type-ahead phrase is emptied.
    Q_INVOKABLE void focusLost() {
        if (panel_kit::type_ahead_clear(type_ahead_)) redraw();
    }
    /// Tab and Shift+Tab: the cursor steps to the next (previous) row the
    /// phrase matches, live or lapsed, wrapping; the phrase stays.
    bool cycle_type_ahead(bool backward);
    Q_INVOKABLE bool cycleTypeAhead(bool backward) { return cycle_type_ahead(backward); }
    Q_INVOKABLE bool keyDown(const QString& key, const QString& text, bool shift, bool ctrl,
                             bool alt) {
        return key_down(key.toStdString(), text.toStdString(), shift, ctrl, alt,
                        panel_kit::NavClock::now());
    }
    Q_INVOKABLE void setSearchText(const QString& text) { set_search_text(text.toStdString()); }
    /// The list was scrolled by hand: the idle timer starts again.
    Q_INVOKABLE void browsed();
    /// The view reached the glide target.
    Q_INVOKABLE void glideDone() { glide_.reset(); }

    enum Role {
        RowKindRole = Qt::UserRole + 20,
        NameRole,
        DepthRole,
        DimRole,
        ExpandableRole,
        ExpandedRole,
        CountRole,
        CursorRole,
        PlayingRole,
        DurationRole,
        CoverRole,
        CoverShownRole,
        ScopedRole,
    };

Q_SIGNALS:
    void drawn();
    /// Bring the row into view, at once or gliding.
    void scrollTo(int row, bool glide);

private:
    FacetClaim scope_claim_;
    std::size_t row_count() const override { return rows_.size(); }
    QVariant row_data(std::size_t row, int role) const override;
    QHash<int, QByteArray> role_names() const override;
    void redraw();
    void publish_selection();
    void select(std::size_t row, Press how);
    void move_cursor(std::size_t row);
    void reveal(std::optional<std::size_t> row, bool glide);
    void resolve_entries(const std::vector<RowIndex>& rows);
    std::optional<FileEntry> entry_of(TrackId id);
    std::vector<services::ItemKey> items_of(const std::vector<TrackId>& ids);
    void play_list(const std::vector<RowIndex>& rows, std::size_t position);
    std::vector<TrackId> ids_of(const std::vector<RowIndex>& rows) const;
    services::ThumbLookup cover_of(std::size_t row) const;
    std::optional<RowIndex> first_shown_under(const FolderNode& node) const;
    std::vector<std::string> scope_values() const;

    panel_api::PanelContext context_;
    queue::QueueRowsModel* model_ = nullptr;
    std::uint64_t origin_ = 0;
    std::shared_ptr<const library::Projection> projection_;
    std::vector<FolderNode> roots_;
    FolderIndex index_;
    FolderMatches matches_;
    std::set<std::string> expanded_, expanded_files_;
    std::vector<TreeRow> rows_;
    std::uint64_t generation_ = 0;
    std::optional<std::size_t> cursor_, anchor_, context_row_;
    std::set<TrackId> selected_;
    mutable EntryCache entries_;
    std::uint64_t entry_calls_ = 0;
    std::optional<services::ItemKey> playing_entry_;
    bool playing_read_ = false;
    std::optional<TrackId> playing_track_;
    std::vector<TrackId> selection_snapshot_;
    std::optional<std::size_t> glide_;
    panel_kit::TypeAheadState type_ahead_;
    QTimer idle_;
    // Drag payloads of the current rows generation: the selection's, and
    // one per folder path.
    std::uint64_t drag_generation_ = 0;
    std::optional<panel_api::PlayDragPreview> selection_drag_;
    std::unordered_map<std::string, panel_api::PlayDragPreview> folder_drags_;
    bool first_build_done_ = false;
};

}  // namespace zyv::panels::folder_tree
