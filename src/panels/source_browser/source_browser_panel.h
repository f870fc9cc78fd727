#pragma once
// The source browser (kind "source browser"): one plugin source's pages
// (home, nodes, search results, views, paging, sorting) and its Library page
// (the collections kept in the library and the tracks added one at a time).
// Rows play, queue, join or leave the library; collections are kept. Every
// plugin request and library read runs off the UI thread and comes back
// stamped with the request's serial, so only the newest answer is applied.
// UI thread.

#include <QAbstractListModel>
#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/result.h"
#include "dock/kinds/kind_panel.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/query/search_box.h"
#include "panels/queue/queue_panel.h"
#include "panels/source_browser/source_page.h"
#include "panels/source_browser/source_slots.h"
#include "services/player/panel_refresh.h"
#include "services/plugins/action_memory.h"
#include "services/plugins/registry.h"
#include "services/plugins/source_calls.h"

namespace zyv::panels::source_browser {

/// How tracks are handed to the player.
enum class PlayMode : std::uint8_t { play = 0, next = 1, append = 2 };

/// A failure kept by its catalogue ids and worded when drawn, so it follows
/// the language while shown.
struct ErrorNotice {
    std::string title;       // catalogue id
    std::string title_arg;   // its $title, when it names one
    std::string detail;      // the failure's own text, or a catalogue id
    bool detail_id = false;  // the detail is a catalogue id
};

/// Opens the node in a source browser of the window whose tab groups are
/// `window`: one showing `source` first, else the first one there, which
/// switches to it. False when the window has none.
bool go_to_in_window(const panel_api::TabHosts* window, const std::string& source,
                     const NodeRef& node);

/// The node a track menu's Go to entry names: its kind code carries the
/// node kind plus one in the low byte.
NodeRef go_to_node(const panel_api::GoToTarget& target);

/// The message of a source that cannot be browsed.
std::string problem_text(services::plugins::PluginStatus status, const std::string& source_label);

class SourceBrowserPanel : public dock::KindPanel<SourceBrowserConfig>,
                           private queue::QueueRowsModel::Source {
    Q_OBJECT
    Q_PROPERTY(QObject* rows READ rows_model CONSTANT)
    Q_PROPERTY(QObject* searchBox READ search_box_object CONSTANT)
    Q_PROPERTY(bool hasSource READ has_source NOTIFY drawn)
    Q_PROPERTY(QVariantList sources READ source_list NOTIFY drawn)
    Q_PROPERTY(QVariantList crumbs READ crumb_list NOTIFY drawn)
    Q_PROPERTY(QVariantList views READ view_list NOTIFY drawn)
    Q_PROPERTY(QVariantList fields READ field_list NOTIFY drawn)
    Q_PROPERTY(bool libraryView READ library_view NOTIFY drawn)
    Q_PROPERTY(bool loading READ loading NOTIFY drawn)
    Q_PROPERTY(bool loadingMore READ loading_more NOTIFY drawn)
    Q_PROPERTY(bool empty READ empty NOTIFY drawn)
    Q_PROPERTY(QString sourceLabel READ source_label_text NOTIFY drawn)
    Q_PROPERTY(QString sourceIcon READ source_icon NOTIFY drawn)
    Q_PROPERTY(QString problem READ problem_message NOTIFY drawn)
    Q_PROPERTY(QString loadError READ load_error_text NOTIFY drawn)
    Q_PROPERTY(QString errorTitle READ error_title NOTIFY drawn)
    Q_PROPERTY(QString errorDetail READ error_detail NOTIFY drawn)
    Q_PROPERTY(QString notice READ notice_text NOTIFY drawn)
    Q_PROPERTY(bool noticeSetup READ notice_setup NOTIFY drawn)
    Q_PROPERTY(QString noticeLink READ notice_link_label NOTIFY drawn)
    Q_PROPERTY(bool nodeActions READ node_actions NOTIFY drawn)
    Q_PROPERTY(bool nodeBusy READ node_busy NOTIFY drawn)
    Q_PROPERTY(QString keepLabel READ keep_label NOTIFY drawn)
    Q_PROPERTY(bool keepBusy READ keep_busy NOTIFY drawn)
    Q_PROPERTY(QString sortedNote READ sorted_note NOTIFY drawn)
    Q_PROPERTY(QString nowPlaying READ now_playing_text NOTIFY drawn)
    Q_PROPERTY(QObject* listing READ listing_model CONSTANT)
    Q_PROPERTY(double tileWidth READ tile_width NOTIFY drawn)
    Q_PROPERTY(int fadeFirst READ fade_first NOTIFY drawn)
    Q_PROPERTY(QVariantMap shelfOffsets READ shelf_offsets NOTIFY drawn)
    Q_PROPERTY(bool stripShown READ strip_shown NOTIFY drawn)
    Q_PROPERTY(QVariantMap nowEntry READ now_entry NOTIFY drawn)
    Q_PROPERTY(QVariantList upNext READ up_next_list NOTIFY drawn)
    Q_PROPERTY(bool upNextOpen READ up_next_open NOTIFY drawn)
    Q_PROPERTY(QString backChip READ back_chip NOTIFY drawn)
    Q_PROPERTY(QObject* player READ player_object CONSTANT)
    /// Grows whenever tiles may draw differently (rows, selection, width).
    Q_PROPERTY(int tilesRevision READ tiles_revision NOTIFY tilesChanged)
public:
    struct Deps {
        /// The database the library reads open; the catalogue's library.db by default.
        std::function<std::filesystem::path()> library_db;
        /// The kept collections of a plugin; the settings store's by default.
        std::function<std::vector<core::SyncedCollection>(const std::string& plugin_id)> kept;
    };

    SourceBrowserPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                       SourceBrowserConfig config, Deps deps = {});
    ~SourceBrowserPanel() override;
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    std::optional<std::string> custom_title() const override;
    /// The custom title, else the chosen source's label, else the kind's.
    std::string panel_title() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    /// The Content page: Show the Home Page.
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    /// Flips `home`; the root page on screen opens again.
    void set_show_home(bool on);

    // ---- navigation
    void open_location(Location location);
    void switch_source(const std::string& key);
    void return_to_crumb(std::size_t position);
    void search(const std::string& text);
    void search_edited(const std::string& text);
    /// The search box over the page: Enter searches the source, emptying it
    /// returns; what is typed is completed from the library's values.
    panel_api::query::SearchBox& search_box() { return search_box_; }
    QObject* search_box_object() { return &search_box_; }
    void load_more();
    void set_sort(std::optional<std::string> field);
    void switch_view(const std::string& view);
    /// Opens the node given by reference from where the panel stands.
    void go_to(const NodeRef& node);
    /// Opens the page playback was started from; the arriving page selects
    /// the playing row and brings it into view.
    void return_to_playing();
    /// Selects the row of the audible track and brings it into view.
    void reveal_playing_row();

    // ---- jobs
    void play_from_row(std::size_t row);
    void play_rows(std::vector<TrackItem> rows, std::size_t start, Location origin);
    void enqueue_rows(std::vector<TrackItem> rows, bool next);
    void play_page(PlayMode mode);
    void play_node(const std::string& node_id, PlayMode mode);
    void save_rows(std::vector<TrackItem> rows);
    void unsave_rows(std::vector<TrackItem> rows);
    /// Takes the collection by value: the membership reload it starts replaces
    /// the kept list a caller may have named it from.
    void set_kept(core::SyncedCollection collection, bool keep);
    void refresh_saved_keys();
    void reload_membership();
    /// The source's radio seeded by a row: a node's id or a track.
    void play_similar(std::size_t row, std::variant<std::string, TrackItem> seed);

    // ---- selection
    void select_row(std::size_t row, bool shift, bool ctrl);
    bool handle_key(const std::string& name, bool shift, bool ctrl);
    /// Enter: one selected row opens or plays from itself; several play
    /// their tracks in row order. False when nothing was picked.
    bool activate_selection();
    /// The rows a context menu acts on: the selection when it holds the row.
    std::vector<std::size_t> picked_rows(std::size_t row) const;
    panel_api::Menu row_menu(std::size_t row, panel_api::WindowId window);
    /// The menu of a Now Playing or Up Next entry (its queue entry id).
    panel_api::Menu queue_menu(std::uint64_t entry, panel_api::WindowId window);

    // ---- listing and strip
    /// The listing's measured width; the slots are cut again when the tile
    /// columns change.
    void set_content_width(double width);
    const std::vector<ListSlot>& listing_slots() const { return slots_; }
    const TileGeometry& geometry() const { return geometry_; }
    /// Whether the strip shows above the listing (root page, this source
    /// playing or coming up).
    bool strip_shown() const;
    const services::SourceBrowserCache& player_mirror() const { return now_; }
    /// The label of the chip back to the page playback began on; empty for none.
    std::string back_chip_label() const;
    /// Moves the shelf starting at row `first` by whole screens (-1 back, 1 on).
    void shelf_step(std::size_t first, int direction);
    void shelf_scroll(std::size_t first, double step);
    double shelf_offset_of(std::size_t first) const;

    const SourceState& state() const { return state_; }
    /// The values the source's action forms last sent, as last merged from
    /// the plugin service; the row menus hand them to the forms they open.
    const services::plugins::ActionMemory& action_memory() const { return action_memory_; }
    /// Merges what the service keeps for the source when it moved on since.
    void refresh_action_memory();
    const std::set<std::size_t>& selection() const { return selection_; }
    std::optional<std::size_t> cursor_row() const { return cursor_row_; }
    std::optional<std::size_t> anchor_row() const { return anchor_row_; }
    const std::set<std::string>& busy_keys() const { return busy_keys_; }
    const std::set<std::string>& syncing_ids() const { return syncing_ids_; }
    const std::unordered_map<std::string, services::TrackId>& saved_keys() const {
        return saved_keys_;
    }
    const std::vector<core::SyncedCollection>& kept_collections() const { return kept_; }
    const std::optional<ErrorNotice>& error_notice() const { return error_notice_; }
    const std::optional<Location>& playing_location() const { return playing_location_; }
    std::optional<services::plugins::PluginStatus> problem() const { return problem_; }
    const std::string& source_label() const { return source_label_; }
    const panel_api::TabHosts* window_hosts() const { return context_.tab_hosts.data(); }
    /// Requests sent to the plugin, and answers dropped as stale.
    std::uint64_t requests() const { return requests_; }
    std::uint64_t dropped() const { return dropped_; }
    /// Applies an answer as the request task would; tests use it to deliver
    /// answers in any order.
    void apply_page(std::uint64_t serial, services::plugins::PageResult answer, bool root);

    QObject* rows_model() { return model_; }
    QObject* listing_model() { return listing_; }
    QObject* player_object() const;
    int tiles_revision() const { return tiles_revision_; }
    double tile_width() const { return geometry_.tile_width; }
    int fade_first() const { return fade_ ? int(fade_->first) : -1; }
    QVariantMap shelf_offsets() const;
    QVariantMap now_entry() const;
    QVariantList up_next_list() const;
    bool up_next_open() const { return up_next_open_; }
    QString back_chip() const { return QString::fromStdString(back_chip_label()); }
    bool has_source() const { return !config().source.empty(); }
    QVariantList source_list() const;
    QVariantList crumb_list() const;
    QVariantList view_list() const;
    QVariantList field_list() const;
    bool library_view() const { return state_.location.library; }
    bool loading() const { return state_.opening() != nullptr; }
    bool loading_more() const { return std::holds_alternative<More>(state_.pending); }
    bool empty() const { return state_.rows.empty(); }
    QString source_label_text() const { return QString::fromStdString(source_label_); }
    QString source_icon() const;
    QString problem_message() const;
    QString load_error_text() const;
    QString error_title() const;
    QString error_detail() const;
    QString notice_text() const;
    bool notice_setup() const;
    QString notice_link_label() const;
    bool node_actions() const;
    bool node_busy() const;
    QString keep_label() const;
    bool keep_busy() const;
    QString sorted_note() const;
    QString now_playing_text() const;

    Q_INVOKABLE void chooseSource(const QString& key) { switch_source(key.toStdString()); }
    Q_INVOKABLE void openRoot();
    Q_INVOKABLE void toggleLibrary();
    Q_INVOKABLE void crumbClicked(int position) {
        if (position >= 0) return_to_crumb(std::size_t(position));
    }
    Q_INVOKABLE void pressRow(int row, bool shift, bool ctrl, int clicks);
    Q_INVOKABLE QObject* rowMenu(int row);
    Q_INVOKABLE bool keyDown(const QString& key, bool shift, bool ctrl) {
        return handle_key(key.toStdString(), shift, ctrl);
    }
    Q_INVOKABLE void playPage(int mode) { play_page(PlayMode(std::clamp(mode, 0, 2))); }
    Q_INVOKABLE void keepNode();
    Q_INVOKABLE void keepRow(int row);
    Q_INVOKABLE void saveMark(int row);
    Q_INVOKABLE void sortBy(const QString& field);
    Q_INVOKABLE void viewChosen(const QString& view) { switch_view(view.toStdString()); }
    /// The listing shows its slots up to `end` (exclusive) of `slots`.
    Q_INVOKABLE void rowsShown(int end, int slots) {
        if (wants_more_rows(end, slots)) load_more();
    }
    Q_INVOKABLE void openPlugins();
    Q_INVOKABLE void openNoticeLink();
    Q_INVOKABLE void setContentWidth(double width) { set_content_width(width); }
    /// Seconds left of the fade of appended rows; 0 when none runs.
    Q_INVOKABLE double fadeLeft() const;
    Q_INVOKABLE QVariantList tilesOf(int first, int end) const;
    Q_INVOKABLE void pressTile(int row, bool shift, bool ctrl, int clicks);
    Q_INVOKABLE bool shelfArrows(int heading) const;
    Q_INVOKABLE void shelfArrow(int heading, int direction);
    Q_INVOKABLE void shelfWheel(int first, double dx, double dy, bool in_lines) {
        if (first >= 0) shelf_scroll(std::size_t(first), shelf_wheel_step(dx, dy, in_lines));
    }
    Q_INVOKABLE void toggleUpNext();
    Q_INVOKABLE void returnToPlaying() { return_to_playing(); }
    Q_INVOKABLE void pressEntry(const QString& entry, int clicks);
    Q_INVOKABLE QObject* queueMenu(const QString& entry);

    enum Role {
        KindRole = Qt::UserRole + 40,
        TitleRole,
        SubtitleRole,
        IconRole,
        SelectedRole,
        PlayingRole,
        BusyRole,
        SavedRole,
        KeptRole,
        CollectionRole,
        CellsRole,
        DurationRole,
        NumberRole,
        PictureRole,
        SyncingRole,
        SlotRole,
        FirstRole,
        EndRole,
        HeightRole,
    };

Q_SIGNALS:
    void drawn();
    void scrollTo(int row);
    void tilesChanged();

private:
    std::size_t row_count() const override { return state_.rows.size(); }
    QVariant row_data(std::size_t row, int role) const override;
    QHash<int, QByteArray> role_names() const override;
    void redraw();
    void rows_changed();
    /// Only drawn facts changed: both models draw again.
    void redraw_rows();
    void relayout();
    void fade_from(std::size_t first);
    void reveal_row(std::size_t row);
    double shelf_max_offset(std::size_t first) const;
    QVariantMap entry_map(const services::ItemKey& item, std::optional<std::uint64_t> id,
                          bool playing) const;
    QVariant art_of(const std::string& key) const;
    void activate_row(std::size_t row);
    void player_changed();
    void catalogue_changed();
    /// Once a second: redraws (or retries a stopped source) when the
    /// plugins revision moved.
    void plugins_moved();
    /// The running plugin's name for the source, else its key.
    void update_source_label();
    bool recover_source();
    void request_page(std::uint64_t serial, const Location& location);
    void build_library_page(std::uint64_t serial, Location location);
    void prepare(std::vector<TrackItem> rows, std::vector<std::string> busy,
                 std::function<void()> hand_over);
    std::vector<services::ItemKey> play_items(const std::vector<TrackItem>& rows) const;
    std::optional<services::TrackId> library_id(const std::string& key) const;
    std::vector<TrackItem> track_rows(const std::vector<std::size_t>& rows) const;
    void publish_selection();
    /// Empties the selection and the cursor; the selection service hears of
    /// it when it held rows, so what follows the selection does not keep them.
    void drop_selection();
    /// "saved", "kept" or "" (not in the library) for a track key.
    std::string saved_state(const std::string& key) const;
    /// The end of saving or unsaving rows: a failure is noticed under
    /// `failed_key`, a success reads the saved marks back.
    void library_write_done(const base::Result<std::uint64_t>& done, std::string_view failed_key);

    panel_api::PanelContext context_;
    Deps deps_;
    panel_api::query::SearchBox search_box_;
    queue::QueueRowsModel* model_ = nullptr;
    /// The listing's slots as the view's model: row slots forward the rows' roles.
    class SlotRows final : public queue::QueueRowsModel::Source {
    public:
        explicit SlotRows(const SourceBrowserPanel& panel) : panel_(panel) {}
        std::size_t row_count() const override { return panel_.slots_.size(); }
        QVariant row_data(std::size_t row, int role) const override;
        QHash<int, QByteArray> role_names() const override;

    private:
        const SourceBrowserPanel& panel_;
    };
    SlotRows slot_rows_{*this};
    queue::QueueRowsModel* listing_ = nullptr;
    std::vector<ListSlot> slots_;
    TileGeometry geometry_;
    double content_width_ = 0;
    int tiles_revision_ = 0;
    struct Fade {
        std::size_t first = 0;
        std::chrono::steady_clock::time_point start;
    };
    std::optional<Fade> fade_;
    std::map<std::size_t, double> shelf_offsets_;
    bool up_next_open_ = false;
    bool returning_ = false;
    /// The track keys playback was started with from `playing_location_`.
    std::set<std::string> playing_keys_;
    std::uint64_t origin_ = 0;
    std::string source_label_;
    SourceState state_;
    std::optional<services::plugins::PluginStatus> problem_;
    std::optional<ErrorNotice> error_notice_;
    std::vector<core::SyncedCollection> kept_;
    std::unordered_map<std::string, std::int64_t> member_counts_;
    services::plugins::ActionMemory action_memory_;
    std::uint64_t action_memory_revision_ = 0;
    std::unordered_map<std::string, services::TrackId> saved_keys_;
    std::set<std::string> saved_alone_;
    std::set<std::string> kept_keys_;
    std::set<std::string> syncing_ids_;
    std::set<std::string> busy_keys_;
    std::set<std::size_t> selection_;
    std::optional<std::size_t> anchor_row_, cursor_row_;
    std::optional<Location> playing_location_;
    std::optional<Location> search_base_;
    services::SourceBrowserCache now_;
    /// Grows with every source switch: answers for an earlier source are dropped.
    std::uint64_t generation_ = 0;
    std::uint64_t plugins_seen_ = 0;  // the plugins revision last drawn
    std::uint64_t requests_ = 0, dropped_ = 0;
};

}  // namespace zyv::panels::source_browser
