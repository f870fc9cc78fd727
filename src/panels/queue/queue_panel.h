#pragma once
// The queue panel (kind "queue"): the entry playing now on a line of its own
// and every upcoming entry below it, narrowed by the panel's query and broken
// into album runs. The player owns the queue; every edit is a request to it
// and the rows follow its next notification (a removal also drops the
// entries here at once). Tags of files the catalogue does not know are read
// off the UI thread, once per path; the path shows until they arrive. Rows,
// selection, drags and the menu target name entries by their id. UI thread.

#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dock/kinds/kind_panel.h"
#include "library/projection/filter_set.h"
#include "library/tags/scanned_track.h"
#include "panel_api/group_head/album_heads.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/query/search_box.h"
#include "panel_api/track_ui/shown_rows.h"
#include "panel_api/track_ui/track_columns.h"
#include "panel_api/track_ui/track_drag.h"
#include "panels/common/shown_refresh.h"
#include "panels/queue/queue_config.h"
#include "services/thumbs/thumb_types.h"

namespace zyv::panels::queue {

using services::TrackId;

enum class EntrySource : std::uint8_t { local, radio, subsonic, plugin, unknown };
/// "radio", "subsonic:…", "plugin:…", "unknown", anything else local.
EntrySource entry_source_of(std::string_view source);

/// The cells of a line as the views read them (id, kind, text, colour,
/// width, scaled).
QVariantList cell_variants(const std::vector<panel_api::CellLook>& cells);
/// What the rating and favourite cells of a line act on.
struct LineMarks {
    TrackId track = 0;
    std::uint8_t rating = 0;
    bool favourite = false;
};
/// The same with the cover cell's picture ("image") when it is loaded, and
/// the track, rating and favourite mark of the rating and favourite cells.
QVariantList cell_variants(const std::vector<panel_api::CellLook>& cells,
                           const services::ThumbLookup& cover, const LineMarks& marks);

/// One queue entry as the panel shows it.
struct QueueRowEntry {
    std::uint64_t entry_id = 0;
    std::uint32_t number = 0;  // 1-based among the upcoming entries
    std::optional<TrackId> track;
    EntrySource source_kind = EntrySource::local;
    std::string title, artist, album, album_artist, genre, codec;
    // Readings (sort names) of a library track's title, artist and album.
    std::string title_reading, artist_reading, album_reading;
    std::string path, source;
    std::uint16_t sub = 0;
    std::uint32_t duration_ms = 0;
    std::uint16_t year = 0;
    std::uint32_t plays = 0;
    std::uint8_t rating = 0;
    std::uint32_t sample_rate = 0;
    std::uint16_t bitrate = 0;
    std::uint8_t bits = 0;
};

struct QueueListRow {
    enum class Kind : std::uint8_t { heading = 0, heading_details = 1, entry = 2 };
    Kind kind = Kind::entry;
    std::size_t index = 0;  // album run, or entry of `entries`
};

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
};

/// The rows of a list panel, each item built when the view asks for it from
/// the panel's own state (the queue's, the bookmarks').
class QueueRowsModel : public panel_api::ShownRowsModel {
    Q_OBJECT
public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        SelectedRole,
        TitleRole,
        CellsRole,
        EntryIdRole,
        CoverRole,
        HeadRowRole,  // the shared album head or meta row value of a run line
    };
    class Source {
    public:
        virtual ~Source() = default;
        virtual std::size_t row_count() const = 0;
        virtual QVariant row_data(std::size_t row, int role) const = 0;
        virtual QHash<int, QByteArray> role_names() const = 0;
    };
    explicit QueueRowsModel(const Source& source, QObject* parent = nullptr)
        : ShownRowsModel(parent), source_(source) {}
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    /// The rows were rebuilt.
    void reset_rows();
    /// Only the drawn facts changed (selection, ratings, plays).
    void redraw_rows();

private:
    const Source& source_;
};

struct QueuePanelDeps {
    /// Runs a batch of tag reads; the global thread pool by default.
    std::function<void(std::function<void()>)> run_background;
    /// Reads one file's tags; none when it cannot.
    std::function<std::optional<zyv::library::ScannedTrack>(const std::filesystem::path&)>
        read_tags;
};

class QueuePanel : public dock::KindPanel<QueueConfig>, private QueueRowsModel::Source {
    Q_OBJECT
    Q_PROPERTY(QObject* rows READ rows_model CONSTANT)
    Q_PROPERTY(bool hasPlaying READ has_playing NOTIFY drawn)
    Q_PROPERTY(QVariantList playingCells READ playing_cells NOTIFY drawn)
    Q_PROPERTY(QString message READ message NOTIFY drawn)
    Q_PROPERTY(bool searchShown READ search_shown NOTIFY drawn)
    Q_PROPERTY(QString searchText READ search_text NOTIFY drawn)
    Q_PROPERTY(bool coverColumn READ cover_column NOTIFY drawn)
    Q_PROPERTY(QObject* library READ library_object CONSTANT)
public:
    QueuePanel(const dock::PanelKind& kind, panel_api::PanelContext context, QueueConfig config,
               QueuePanelDeps deps = {});
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    /// Files and tracks dragged over the panel are its own to take.
    bool accepts_drag() const override {
        return panel_api::drag_in_progress() != panel_api::DragPayload::none;
    }

    /// Built with the settings' "queue_view" entry (the default when it is
    /// absent or does not decode); option changes are written back there.
    static std::shared_ptr<QueuePanel> open_queue_panel(const dock::PanelKind& kind,
                                                        panel_api::PanelContext context,
                                                        QueuePanelDeps deps = {});

    // ---- model (refresh, query, rows, options)
    void refresh();
    void resolve_query();
    void rebuild_rows();
    void set_headers(Headers value);
    void toggle_search_box();
    void set_query_source(QuerySource value);
    void set_column(const std::string& key, bool on);
    /// The whole list of shown columns, in order.
    void set_columns(std::vector<std::string> keys);
    void save_config();

    // The settings window: the search section on the Behavior page and the
    // columns and headings on the View page.
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    void library_changed(services::LibraryEvent event);

    // ---- interaction
    void select_entry(std::size_t row, Modifiers modifiers);
    void row_pressed(std::size_t row, Modifiers modifiers, int click_count);
    void row_clicked(std::size_t row, Modifiers modifiers, int click_count, bool keyboard);
    void row_menu_pressed(std::size_t row);
    /// Whether the key was used.
    bool handle_key(const std::string& name, bool ctrl);
    /// The ids a drag starting on `row` carries, and its title.
    std::pair<std::vector<std::uint64_t>, std::string> drag_payload(std::size_t row);
    void drop_tracks(std::vector<services::ItemKey> items);
    /// Tracks dragged from another panel: their playable items.
    void drop_tracks(const panel_api::PlayDragPreview& drag);
    void drop_paths(const std::vector<std::filesystem::path>& paths);
    /// The search box's text changed.
    void search_text_changed(const std::string& text);
    panel_api::query::SearchBox& search_box() { return search_box_; }

    // ---- menus and edits
    /// The right-click menu of the line `menu_entry`: its own items, then
    /// the panel's menu.
    panel_api::Menu queue_row_menu(panel_api::WindowId window);
    void remove_entries(const std::vector<std::uint64_t>& ids);
    void remove_entry_or_selection(std::uint64_t id);
    void clear_listed_entries();
    void move_entries(const std::vector<std::uint64_t>& ids, std::size_t row);

    // ---- state
    const std::vector<QueueRowEntry>& entries() const { return entries_; }
    const std::optional<QueueRowEntry>& now_playing_row() const { return now_playing_; }
    const std::vector<QueueListRow>& list_rows() const { return rows_; }
    /// Every run's summary (each is worked out when first asked for).
    std::vector<panel_api::GroupSummary> album_runs() const;
    const panel_api::GroupSummary& run_summary(std::size_t run) const;
    const std::set<std::uint64_t>& selected() const { return selected_; }
    std::optional<std::uint64_t> anchor() const { return anchor_; }
    std::optional<std::uint64_t> menu_entry() const { return menu_entry_; }
    std::uint64_t generation() const { return generation_; }
    const std::string& query_text() const { return query_text_; }
    /// Rows were rebuilt from the player this many times.
    std::uint64_t rebuilds() const { return rebuilds_; }
    /// Tag reads handed to the background and not yet applied.
    std::size_t pending_tag_reads() const { return tag_pending_.size(); }
    /// The cells of an entry line, in catalogue order.
    /// `current` marks the playing line, whose name is drawn in the accent.
    std::vector<panel_api::CellLook> entry_cells(const QueueRowEntry& entry,
                                                 bool current = false) const;
    LineMarks line_marks(const QueueRowEntry& entry) const;
    /// The shared album head (or meta) row of run line `row`, as QML draws it.
    QVariantMap run_row_value(std::size_t row) const;
    /// The cover an entry's line shows: missing without the cover column.
    services::ThumbLookup entry_cover(const QueueRowEntry& entry) const;
    /// The thumbnail service's answer for a path; missing without one.
    services::ThumbLookup cover_of(const std::string& path) const;
    /// The number column's icon of radio, Subsonic and plugin entries.
    static std::string source_icon(EntrySource kind);
    /// "Song" or "Song +2".
    static std::string drag_preview_text(const std::string& title, std::size_t further);
    QueueRowsModel* model() { return model_; }

    // ---- QML
    QObject* rows_model() { return model_; }
    bool has_playing() const { return now_playing_.has_value(); }
    QVariantList playing_cells() const;
    QString message() const;
    bool search_shown() const { return config().search; }
    QString search_text() const;
    bool cover_column() const;
    QObject* library_object() const { return context_.library.data(); }
    Q_INVOKABLE void pressRow(int row, bool shift, bool ctrl, int clicks);
    Q_INVOKABLE void clickRow(int row, bool shift, bool ctrl, int clicks);
    Q_INVOKABLE QObject* rowMenu(int row);
    /// The row whose menu Shift+F10 and the Menu key open, as a right press
    /// on it does: the selection's anchor (the row last pressed) while it is
    /// selected; -1 otherwise (the panel's menu then).
    Q_INVOKABLE int keyMenuRow() const;
    Q_INVOKABLE bool keyDown(const QString& key, bool ctrl) {
        return handle_key(key.toStdString(), ctrl);
    }
    Q_INVOKABLE QVariantList dragIds(int row);
    Q_INVOKABLE QString dragText(int row);
    Q_INVOKABLE void dropEntries(const QVariantList& ids, int row);
    Q_INVOKABLE void dropUrls(const QList<QUrl>& urls);
    /// The MIME text of a track drag (text that is not one is ignored).
    Q_INVOKABLE void dropTrackData(const QString& text);
    Q_INVOKABLE void setSearchText(const QString& text) {
        search_box_.edited(text, int(text.size()));
    }
    /// The view reports whether it is on screen: a panel not shown builds
    /// no rows for the shared query until it is.
    Q_INVOKABLE void setShown(QObject* view, bool shown) { query_refresh_.set_shown(view, shown); }
    /// Whether rows for a change of the shared query are still to be built.
    bool query_owed() const { return query_refresh_.owed(); }

Q_SIGNALS:
    void drawn();

private:
    /// Play, Remove and the shared track entries of `menu_entry`; none when
    /// it has left the queue.
    panel_api::Menu queue_entry_items(panel_api::WindowId window);
    std::size_t row_count() const override { return rows_.size(); }
    QVariant row_data(std::size_t row, int role) const override;
    QHash<int, QByteArray> role_names() const override;
    void redraw();
    void publish_selection();
    void tell_owner();
    std::vector<std::uint64_t> listed_selected_ids() const;
    std::optional<std::size_t> entry_position(std::uint64_t id) const;
    std::optional<std::size_t> row_of_entry(std::uint64_t id) const;
    QueueRowEntry entry_facts(const services::ItemKey& item, std::optional<TrackId> track,
                              const std::unordered_map<TrackId, std::uint32_t>& plays) const;
    void read_missing_tags(const std::vector<std::string>& paths);
    void tags_arrived(
        std::vector<std::pair<std::string, std::optional<zyv::library::ScannedTrack>>>);

    panel_api::PanelContext context_;
    QueuePanelDeps deps_;
    QueueRowsModel* model_ = nullptr;
    panel_api::query::SearchBox search_box_;
    std::uint64_t origin_ = 0;
    bool save_to_settings_ = false;
    ShownRefresh query_refresh_{[this] { return host() && !host()->expired(); },
                                [this] {
                                    resolve_query();
                                    rebuild_rows();
                                    redraw();
                                    tell_owner();
                                }};

    std::optional<std::uint64_t> last_queue_revision_, last_tags_revision_;
    std::optional<services::ItemKey> last_playing_;
    bool refreshed_ = false;
    std::optional<QueueRowEntry> now_playing_;
    std::vector<QueueRowEntry> entries_;
    std::set<TrackId> favourites_;
    std::map<std::string, std::optional<zyv::library::ScannedTrack>> tag_cache_;
    std::set<std::string> tag_pending_;
    std::vector<TrackId> selection_ids_;
    std::string query_text_;
    std::optional<zyv::library::FilterSet> query_filter_;
    std::vector<QueueListRow> rows_;
    // Each run's entries, as a range of `kept_`; its summary is worked out
    // when its heading is first drawn (thousands of runs cost a frame).
    std::vector<std::size_t> kept_;
    std::vector<std::pair<std::size_t, std::size_t>> runs_;
    mutable std::vector<std::optional<panel_api::GroupSummary>> summaries_;
    std::set<std::uint64_t> selected_;
    std::optional<std::uint64_t> anchor_, menu_entry_;
    std::uint64_t generation_ = 0;
    std::uint64_t rebuilds_ = 0;
};

}  // namespace zyv::panels::queue
