#pragma once
// The history panel (kind "history"): the listen record as recently played
// (paged, 500 listens at a time, the search applied while reading), most
// played or never played tracks (500 each), and playing from it. It reloads
// after each recorded listen and on the catalogue's library, play-count and
// playlist changes; ratings change in place. A play the library no longer
// holds (source "unknown") is looked up through a plugin that can search and
// the match plays in the list's place. UI thread.

#include <QPointF>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "dock/kinds/kind_panel.h"
#include "library/listens/history_lists.h"
#include "panel_api/group_head/album_heads.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/track_ui/shown_rows.h"
#include "panel_api/track_ui/track_cells.h"
#include "panel_api/track_ui/track_columns.h"
#include "panels/common/playing_track.h"
#include "panels/common/shown_refresh.h"
#include "panels/history/history_config.h"
#include "panels/unknown_play/unknown_play.h"
#include "services/thumbs/thumb_types.h"

namespace zyv::panels::history {

using zyv::library::TrackId;

inline constexpr std::size_t kHistoryPage = 500;
/// The most tracks a play from the list queues, and how many of them come
/// before the played one when the list allows.
inline constexpr std::size_t kPlayWindow = 1000;
inline constexpr std::size_t kPlayLead = 500;

class HistoryPanel;

/// One line of the list: an album-run heading, its detail line, or an entry.
struct HistoryLine {
    enum class Kind : std::uint8_t { heading, detail, entry } kind = Kind::entry;
    std::uint32_t entry = 0;  // entry lines
    std::uint32_t run = 0;    // run lines, and the run an entry line belongs to
};

/// The library copy of a song heard on a station.
struct LiveMatch {
    std::string path;
    TrackId track = 0;
    bool operator==(const LiveMatch&) const = default;
};

/// The tracks around a played line: the list's ids in line order (a live
/// play of a song the library holds counts as that copy), at most
/// `kPlayWindow` of them, the played one's place among them, and every id of
/// the list once, in first-seen order.
struct PlayWindow {
    std::vector<TrackId> ids;
    std::size_t position = 0;
    std::vector<TrackId> distinct;
};
/// The window over `ids` (one per entry line) around line `line`: it starts
/// `kPlayLead` before the line unless an edge of the list is nearer.
PlayWindow play_window_over(const std::vector<TrackId>& ids, std::size_t line);

/// Whole seconds since the Unix epoch; 0 before it.
std::int64_t unix_now_seconds();

class HistoryRowsModel : public panel_api::ShownRowsModel {
    Q_OBJECT
public:
    enum Role {
        KindRole = Qt::UserRole + 1,  // "heading", "detail", "entry"
        TitleRole,
        ArtistRole,
        PlaysRole,
        PlayedAtRole,
        SelectedRole,
        PlayingRole,
        UnknownRole,
        CellsRole,
        TooltipRole,
        LiveRole,
        EntryRole,
        CoverRole,
        HeadRowRole,  // the shared album head or meta row value of a run line
    };
    explicit HistoryRowsModel(HistoryPanel& panel);
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void rebuilt();
    void restyled();
    /// Rows appended at the end by `add`, which grows the panel's entries.
    void appended(int first, int count, const std::function<void()>& add);

private:
    HistoryPanel& panel_;
};

class HistoryPanel : public dock::KindPanel<HistoryConfig> {
    Q_OBJECT
    Q_PROPERTY(QObject* rows READ rows_model CONSTANT)
    Q_PROPERTY(QString status READ qml_status NOTIFY drawn)
    Q_PROPERTY(QString emptyText READ qml_empty_text NOTIFY drawn)
    Q_PROPERTY(int view READ qml_view NOTIFY drawn)
    Q_PROPERTY(bool stripes READ stripes NOTIFY drawn)
    Q_PROPERTY(int scrollTarget READ scroll_target NOTIFY drawn)
    Q_PROPERTY(bool searchShown READ search_shown NOTIFY drawn)
    Q_PROPERTY(QString searchText READ qml_search_text NOTIFY drawn)
    Q_PROPERTY(bool pickerShown READ picker_shown NOTIFY drawn)
    Q_PROPERTY(QPointF pickerAnchor READ picker_anchor NOTIFY drawn)
    Q_PROPERTY(QVariantList viewChoices READ view_choices NOTIFY drawn)
    Q_PROPERTY(QObject* library READ library_object CONSTANT)
public:
    // What its settings window shows of the kind (the settings pages).
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    /// The Behavior page's query rows: its search box and the query it reads.
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;
    HistoryPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                 HistoryConfig config);
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;

    const std::vector<zyv::library::HistoryRow>& entries() const { return entries_; }
    const std::vector<HistoryLine>& lines() const { return lines_; }
    const std::vector<panel_api::GroupSummary>& runs() const { return runs_; }
    bool more() const { return more_; }
    const std::set<std::size_t>& selected() const { return selected_; }
    std::optional<std::size_t> anchor() const { return anchor_; }
    std::optional<std::size_t> menu_entry() const { return menu_entry_; }
    std::optional<TrackId> playing_track() const { return playing_track_; }
    /// The status line of the latest look-up of an unknown play.
    const std::optional<std::string>& status() const { return finder_.status; }
    std::uint64_t find_generation() const { return finder_.generation; }
    const std::vector<std::optional<LiveMatch>>& live_matches() const { return live_matches_; }
    const std::vector<TrackId>& selection_ids() const { return selection_ids_; }
    const std::set<TrackId>& favourites() const { return favourites_; }
    QObject* library_object() const { return context_.library.data(); }
    std::uint64_t reloads() const { return reloads_; }

    void reload();
    /// The next page of the recent list, when one may exist.
    void load_more();
    void ratings_refresh();
    void now_playing_refresh();

    void set_view(HistoryView view);
    void set_headers(Headers headers);
    void set_never_sort(NeverSort sort);
    void set_never_desc(bool on);
    void set_query_source(QuerySource source);
    void toggle_search_box();
    void set_search_text(const std::string& text);
    void toggle_stripes();
    /// Shows or hides the column `key`; a column already in that state stays put.
    void set_column(const std::string& key, bool on);

    /// Selection and play name entries by index; the view's lines map to them.
    void select_row(std::size_t entry, bool shift, bool ctrl);
    /// A right press on an entry's line: it becomes the menu's entry and is
    /// selected alone unless the selection holds it.
    void row_menu_pressed(std::size_t entry);
    /// A right press that reaches the list itself: no entry is the menu's.
    void list_pressed() { menu_entry_.reset(); }
    /// Whether the key was used ("escape", "a" with Ctrl).
    bool handle_key(const std::string& name, bool ctrl);
    /// The distinct track ids of the selected entries, in line order.
    std::vector<TrackId> selected_track_ids() const;
    /// The first line of the playing track, when listed.
    std::optional<std::size_t> playing_line() const;
    /// Brings the playing track's first line into view and selects it.
    void jump_to_playing();
    int scroll_target() const { return scroll_target_ ? int(*scroll_target_) : -1; }

    /// The tracks around an entry's line; none when the entry is not listed.
    std::optional<PlayWindow> play_window(std::size_t entry) const;
    /// Plays the entry with the listed tracks around it; an unknown play is
    /// looked up first (`anchor` is where a source picker may open).
    void play_entry(std::size_t entry, std::optional<QPointF> anchor = std::nullopt);
    /// Looks an unknown play up through `source` (else the decided one) and
    /// plays the match in the entry's place.
    void find_and_play(std::size_t entry, std::optional<std::string> source,
                       std::optional<QPointF> anchor);
    /// The same through a chosen source, kept for later look-ups when
    /// `remember` is set.
    void find_with_source(std::size_t entry, const std::string& source, bool remember);
    /// Appends the Play From submenu of an unknown entry to a row menu.
    void play_from_entries(panel_api::Menu& menu, std::size_t entry);
    /// The menu of the source picker opened for an unknown play.
    panel_api::Menu play_from_menu();
    /// The right-click menu: the menu entry's own items, then the popup menu.
    panel_api::Menu context_menu(panel_api::WindowId window);
    /// The hover text of an entry's line; empty for none.
    std::string entry_tooltip(std::size_t entry) const;
    /// The cells of an entry's line, in catalogue order, with its cover.
    std::vector<panel_api::CellLook> entry_cells(std::size_t entry, std::int64_t now) const;
    /// The cover the entry's line shows; missing when none is wanted.
    services::ThumbLookup entry_cover(std::size_t entry) const;
    /// The thumbnail service's answer for a path; missing without one.
    services::ThumbLookup cover_of_path(const std::string& path) const;
    /// The shared album head (or meta) row of run line `line`, as QML draws it.
    QVariantMap run_row_value(std::size_t line);
    /// The source picker was closed without a choice.
    void close_picker();

    QObject* rows_model() { return model_; }
    HistoryRowsModel* model() const { return model_; }
    QString qml_status() const;
    QString qml_empty_text() const;
    int qml_view() const { return int(config().view); }
    bool stripes() const { return config().stripes; }
    bool search_shown() const { return config().search; }
    QString qml_search_text() const;
    bool picker_shown() const { return finder_.overlay.has_value(); }
    QPointF picker_anchor() const { return finder_.overlay ? finder_.overlay->anchor : QPointF(); }
    QVariantList view_choices() const;
    Q_INVOKABLE void pressRow(int row, int clicks, bool shift, bool ctrl, qreal x = 0, qreal y = 0);
    Q_INVOKABLE QObject* rowMenu(int row);
    /// The row whose menu Shift+F10 and the Menu key open, as a right press
    /// on it does: the selection's anchor (the line last pressed) while it
    /// is selected; -1 otherwise (the panel's menu then).
    Q_INVOKABLE int keyMenuRow() const;
    Q_INVOKABLE QObject* pickerMenu();
    Q_INVOKABLE void pickerClosed() { close_picker(); }
    Q_INVOKABLE void listPressed() { list_pressed(); }
    Q_INVOKABLE bool keyDown(const QString& key, bool ctrl) {
        return handle_key(key.toStdString(), ctrl);
    }
    Q_INVOKABLE void chooseView(int view);
    Q_INVOKABLE void setSearchText(const QString& text) { set_search_text(text.toStdString()); }
    /// The view reports whether it is on screen: a panel not shown builds
    /// no rows for the shared query until it is.
    Q_INVOKABLE void setShown(QObject* view, bool shown) { query_refresh_.set_shown(view, shown); }
    /// Whether rows for a change of the shared query are still to be built.
    bool query_owed() const { return query_refresh_.owed(); }
    /// The view's visible lines came within 50 of the end: the next page
    /// is read after this frame, once however often it is asked meanwhile.
    Q_INVOKABLE void reachedEnd();
    bool loading_more() const { return loading_more_; }

Q_SIGNALS:
    void drawn();

private:
    zyv::library::ListenSearch search() const;
    void redraw();
    void publish_selection();
    /// The lines from the entries: album runs in the recent view with headings on.
    void rebuild_rows();
    void search_changed();
    /// Live matches and source badges of the entries from `first` on.
    void note_new_entries(std::size_t first);
    /// The line's ids as a play reads them, one per entry line.
    std::vector<TrackId> line_track_ids() const;
    std::optional<std::size_t> line_of_entry(std::size_t entry) const;

    panel_api::PanelContext context_;
    HistoryRowsModel* model_ = nullptr;
    std::uint64_t origin_ = 0;
    ShownRefresh query_refresh_{[this] { return host() && !host()->expired(); },
                                [this] { search_changed(); }};
    std::vector<zyv::library::HistoryRow> entries_;
    std::vector<HistoryLine> lines_;
    std::vector<panel_api::GroupSummary> runs_;
    zyv::library::ListenCursor cursor_;
    bool more_ = false;
    bool loading_more_ = false;
    std::vector<std::optional<LiveMatch>> live_matches_;
    std::map<std::string, panel_api::SourceBadge> sources_;
    std::map<TrackId, std::tuple<std::string, std::string, std::string>> readings_;
    std::set<TrackId> favourites_;
    std::vector<TrackId> selection_ids_;
    std::set<std::size_t> selected_;
    std::optional<std::size_t> anchor_;
    std::optional<std::size_t> menu_entry_;
    unknown_play::UnknownPlayFinder finder_;
    std::optional<std::size_t> picker_entry_;
    PlayingTrackLookup playing_lookup_;
    std::optional<TrackId> playing_track_;
    std::uint64_t reloads_ = 0;
    std::optional<std::size_t> scroll_target_;
};

}  // namespace zyv::panels::history
