#pragma once
// The playlists panel (kind "playlists"): every static and smart playlist
// as a heading, open ones with their tracks. A search (own text, the shared
// query or the library selection) opens and narrows every playlist. Each
// playlist's entries are kept between reloads, so a search keystroke filters
// what is loaded instead of reading every playlist again; a catalogue change
// of the library (0) or of the playlists (4) drops them. UI thread.

#include <QAbstractListModel>
#include <QPointF>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/track_ui/track_cells.h"
#include "panel_api/track_ui/track_columns.h"
#include "panel_api/track_ui/track_drag.h"
#include "panel_kit/gestures/idle_hold_off.h"
#include "panels/common/playing_track.h"
#include "panels/common/shown_refresh.h"
#include "panels/playlists/playlist_exchange.h"
#include "panels/playlists/playlist_lines.h"
#include "panels/playlists/playlists_config.h"
#include "panels/unknown_play/unknown_play.h"

namespace zyv::panels::playlists {

class PlaylistsPanel;

/// The lines as a list model for the view's ListView (one pitch per kind).
class PlaylistLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        KindRole = Qt::UserRole + 1,  // "heading", "run", "detail", "track"
        TextRole,                     // playlist name, run album or track title
        DetailRole,                   // count, run artist or track artist
        OpenRole,
        SmartRole,
        ReversedRole,
        SelectedRole,
        PlayingRole,
        PlaylistIdRole,
        PositionRole,
        CellsRole,      // a track line's column cells in catalogue order
        FavouriteRole,  // a heading of the favourites playlist
        UnknownRole,    // a track line the library no longer holds
        AlbumRole,      // a run line's head or meta row value
        EntryKeyRole,
    };
    explicit PlaylistLinesModel(PlaylistsPanel& panel);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    /// The lines were rebuilt; a reset, since a reload replaces them whole.
    void rebuilt();
    /// Selection, playing line or ratings changed in place.
    void restyled();
    /// Every line may read differently (the language changed).
    void relabelled();

private:
    PlaylistsPanel& panel_;
};

struct PlaylistsPanelDeps {
    /// Runs file reads and writes off the UI thread; tests run them inline.
    std::function<void(std::function<void()>)> run_background;
    /// The platform's open dialog for one playlist file; answers with the
    /// path, or none when cancelled. Until the application installs it, an
    /// import only logs that it has no dialog.
    std::function<void(std::function<void(std::optional<std::filesystem::path>)>)> pick_import;
    /// The platform's save dialog, given a suggested folder (none when no home
    /// is known) and file name; the same answer and the same wait.
    std::function<void(std::optional<std::filesystem::path> folder, std::string name,
                       std::function<void(std::optional<std::filesystem::path>)>)>
        pick_export;
    /// The clock and timer of the idle return's 12 s wait; tests step them.
    const panel_kit::Clock* clock = nullptr;
    panel_kit::WaitTimer* timer = nullptr;
};

/// The folder an export dialog opens in: $HOME, else the account's home.
std::optional<std::filesystem::path> export_folder();

class PlaylistsPanel : public dock::KindPanel<PlaylistsConfig> {
    Q_OBJECT
    Q_PROPERTY(QObject* lines READ lines_model CONSTANT)
    Q_PROPERTY(QString status READ qml_status NOTIFY drawn)
    Q_PROPERTY(bool empty READ qml_empty NOTIFY drawn)
    Q_PROPERTY(bool searchShown READ search_shown NOTIFY drawn)
    Q_PROPERTY(QString searchText READ qml_search_text NOTIFY drawn)
    Q_PROPERTY(qreal rowHeight READ row_height NOTIFY drawn)
    Q_PROPERTY(qreal headHeight READ head_height NOTIFY drawn)
    Q_PROPERTY(bool stripes READ stripes NOTIFY drawn)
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
    PlaylistsPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                   PlaylistsConfig config, PlaylistsPanelDeps deps = {});
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    /// The line entries of the last right-pressed line (a heading's play,
    /// queue, edit, rename and delete; a track line's play, queue and
    /// remove), then the panel's own entries.
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    core::Json dump() const override;
    /// The header's import button.
    std::optional<std::vector<panel_api::MenuEntry>> toolbar_buttons() const override;
    /// Tracks dragged over the panel are its own to take (into a playlist);
    /// files from outside go to the window's targets.
    bool accepts_drag() const override {
        return panel_api::drag_in_progress() == panel_api::DragPayload::tracks;
    }
    /// The export button's menu of a heading: "M3U", "PLS", "XSPF".
    panel_api::Menu export_menu(std::size_t row);

    // ---- state read by the model, the view and tests
    const std::vector<LoadedPlaylist>& playlists() const { return loaded_; }
    const std::vector<PlaylistLine>& lines() const { return built_.lines; }
    const std::vector<panel_api::GroupSummary>& runs() const { return built_.runs; }
    const std::set<std::int64_t>& selected() const { return selected_; }
    std::optional<std::int64_t> anchor() const { return anchor_; }
    std::uint64_t selection_generation() const { return selection_generation_; }
    const std::optional<std::string>& status() const { return status_; }
    std::optional<TrackId> playing_track() const { return playing_track_; }
    std::optional<std::size_t> followed_row() const { return followed_row_; }
    const PlaylistsLooks& looks() const { return looks_; }
    std::uint64_t reloads() const { return reloads_; }
    /// Playlists whose entries were read from the catalogue, over the panel's life.
    std::uint64_t entry_loads() const { return entry_loads_; }
    const std::set<TrackId>& favourites() const { return favourites_; }
    /// Each distinct source of the listed entries: its name and plugin icon.
    const std::map<std::string, panel_api::SourceBadge>& source_icons() const {
        return source_icons_;
    }
    std::optional<std::size_t> smooth_target() const { return smooth_target_; }
    /// Bumped each time the list is asked to bring a line into view.
    std::uint64_t follow_serial() const { return follow_serial_; }
    const unknown_play::UnknownPlayFinder& finder() const { return finder_; }
    /// The line whose source picker is open.
    std::optional<std::size_t> picker_row() const { return picker_row_; }

    /// The entry of a track line; null for any other line or an index past the list.
    const zyv::library::PlaylistEntry* entry_at(std::size_t row) const;
    std::int64_t playlist_id_at(std::size_t row) const;
    std::uint32_t plays_at(std::size_t row) const;
    /// The 1-based place of a track line's entry in its playlist's own order.
    std::uint32_t position_at(std::size_t row) const;
    /// The cells a track line draws, one per shown column in catalogue order.
    std::vector<panel_api::CellLook> cells_at(std::size_t row) const;
    /// A run line's row as the view draws it (head or meta, with its art).
    panel_api::AlbumRowLayout album_row(std::size_t row);

    // ---- loading
    void reload();
    void ratings_refresh();
    void now_playing_refresh();

    // ---- selection and keys
    struct Modifiers {
        bool shift = false;
        bool ctrl = false;
    };
    void select_row(std::size_t row, Modifiers mods);
    void press_row(std::size_t row, int clicks, Modifiers mods);
    void release_row(std::size_t row, int clicks, Modifiers mods);
    void right_press_row(std::size_t row);
    /// "a" (with ctrl), "escape", "delete", "backspace"; others do nothing.
    void key_press(std::string_view key, bool ctrl);

    // ---- actions
    void play_playlist(std::int64_t playlist, std::optional<TrackId> start);
    void queue_playlist(std::int64_t playlist, bool next);
    void delete_playlist(std::int64_t playlist);
    void remove_entries(const std::vector<std::int64_t>& keys);
    /// Where a drop on `row` goes; none, with the reason in the status line
    /// for a smart playlist, which takes no entries.
    std::optional<DropTarget> editable_drop_target(std::size_t row,
                                                   const std::vector<std::int64_t>& passed);
    /// `rows` turned around when `playlist` shows last to first, so that
    /// they read in the dragged order.
    template <class T>
    void in_shown_order(std::int64_t playlist, std::vector<T>& rows) const;
    void drop_entries(std::size_t row, const std::vector<std::int64_t>& keys);
    void drop_tracks(std::size_t row, std::vector<TrackId> ids);
    /// Tracks dragged from another panel, by their library ids.
    void drop_tracks(std::size_t row, const panel_api::PlayDragPreview& drag);
    void toggle_reversed(std::int64_t playlist);
    void toggle_expanded(std::int64_t playlist);
    void set_headers(Headers headers);
    void set_search(bool on);
    void set_search_text(const std::string& text);
    /// "selection" takes the library selection as it stands; every change of
    /// source reloads.
    void set_query_source(QuerySource source);
    void set_follow_playing(bool on);
    void set_smooth_follow(bool on);
    void set_resume_playing(bool on);
    void set_stripes(bool on);
    void set_row_borders(bool on);
    void set_compact_plays(bool on);
    void set_column(const std::string& key, bool on);
    /// A key press, a left press or a wheel turn over the panel: with the
    /// return on, the 12 s idle wait starts again.
    void touched();
    /// The idle wait's end: back to the playing line when it has one.
    void idle_return();
    /// One frame of the smooth follow: the offset the list moves to after
    /// `dt` seconds toward centring the target line in a viewport of
    /// `viewport` px over `content` px; none once it has arrived, when the
    /// target is gone, or without one.
    std::optional<double> smooth_frame(double offset, double viewport, double content, double dt);

    // ---- lines the library no longer holds
    /// Looks the line's song up through a plugin source (`remembered` when
    /// given and offered) and plays the playlist from it once found. With
    /// several sources and none chosen, the picker opens at `anchor`, or
    /// the status asks to pick one.
    void play_from_plugin(std::size_t row, std::optional<std::string> remembered,
                          std::optional<QPointF> anchor);
    /// The picker's choice: that source for this line, not remembered.
    void pick_source(const std::string& id);
    void close_picker();
    /// The settings handlers: one option each, then a redraw. Sizes go to the
    /// effective values (the next configuration snapshot carries them).
    enum class Size : std::uint8_t {
        row_height,
        row_spacing,
        head_height,
        head_text,
        gap_above,
        gap_below,
        art_rounding,
        art_margin
    };
    void set_size(Size size, float value);
    void set_header_flush(bool on);
    void set_header_art(bool on);
    void set_art_side(ArtSide side);
    enum class Pieces : std::uint8_t { compact, name_line, meta_line };
    void set_pieces(Pieces which, std::vector<HeadPiece> pieces);
    /// The list's vertical offset in pixels, as the view scrolls.
    void set_scroll_y(double y) { scroll_y_ = y; }

    // ---- files
    /// Writes the playlist to `path` (format by its extension, else `chosen`).
    /// Nothing to export writes nothing. A failure is logged and shown.
    void export_playlist_to(std::int64_t playlist, const std::filesystem::path& path,
                            ExportFormat chosen);
    /// Reads `path` and makes a static playlist of the library tracks it
    /// names. A file that cannot be read is logged and shown; one without
    /// entries makes nothing.
    void import_playlist_from(const std::filesystem::path& path);
    /// Asks for the file to import (the "import-playlist" button and menu entry).
    void import_playlist();
    /// The export menu's format entries: asks where to save "<name>.<ext>",
    /// then writes there. Without exportable tracks no dialog opens.
    void export_playlist(std::int64_t playlist, const std::string& name, ExportFormat format);
    /// The toast a failed import or export shows (tests read it).
    const std::optional<std::string>& last_error() const { return last_error_; }

    services::Thumbs* thumbs() const { return context_.thumbs.data(); }
    QObject* library_object() const { return context_.library.data(); }
    QObject* lines_model() { return model_; }
    PlaylistLinesModel* model() const { return model_; }
    QString qml_status() const;
    bool qml_empty() const { return built_.lines.empty(); }
    bool search_shown() const { return config().search; }
    QString qml_search_text() const;
    qreal row_height() const { return looks_.row_height; }
    qreal head_height() const { return looks_.head_height; }
    bool stripes() const { return stripes_; }

    Q_INVOKABLE void pressLine(int row, int clicks, bool shift, bool ctrl) {
        if (row >= 0) press_row(std::size_t(row), clicks, {shift, ctrl});
    }
    Q_INVOKABLE void releaseLine(int row, int clicks, bool shift, bool ctrl) {
        if (row >= 0) release_row(std::size_t(row), clicks, {shift, ctrl});
    }
    Q_INVOKABLE void toggleLine(int row);
    /// The MIME text of a track drag dropped on line `row`.
    Q_INVOKABLE void dropTrackData(int row, const QString& text);
    Q_INVOKABLE void typeSearch(const QString& text) { set_search_text(text.toStdString()); }
    /// The view reports whether it is on screen: a panel not shown builds
    /// no rows for the shared query until it is.
    Q_INVOKABLE void setShown(QObject* view, bool shown) { query_refresh_.set_shown(view, shown); }
    /// Whether rows for a change of the shared query are still to be built.
    bool query_owed() const { return query_refresh_.owed(); }
    Q_INVOKABLE void scrolled(qreal y) { set_scroll_y(y); }
    Q_INVOKABLE void importPlaylist() { import_playlist(); }
    Q_INVOKABLE void rightPressLine(int row) {
        if (row >= 0) right_press_row(std::size_t(row));
    }
    /// The popup menu for the line pressed last (none: the panel's entries).
    /// The popup menu for line `row` (-1: below the lines, the panel's
    /// entries alone); the press there is made first.
    Q_INVOKABLE QObject* popupMenu(int row);
    /// The row whose menu Shift+F10 and the Menu key open, as a right press
    /// on it does: the selection's anchor (the line last pressed) while it
    /// is selected; -1 otherwise (the panel's menu then).
    Q_INVOKABLE int keyMenuRow() const;
    Q_INVOKABLE QObject* exportMenu(int row);
    Q_INVOKABLE void reverseLine(int row);
    Q_INVOKABLE bool keyDown(const QString& key, bool ctrl);
    Q_INVOKABLE void touch() { touched(); }
    /// A double click on an unknown line at `x`, `y` in the window.
    Q_INVOKABLE void playUnknown(int row, qreal x, qreal y) {
        if (row >= 0) play_from_plugin(std::size_t(row), std::nullopt, QPointF(x, y));
    }
    /// The keys a drag from `row` carries: the selection in list order when
    /// the line is part of it, else the line alone.
    Q_INVOKABLE QVariantList dragKeys(int row);
    Q_INVOKABLE QString dragText(int row);
    Q_INVOKABLE void dropKeys(int row, const QVariantList& keys);
    Q_INVOKABLE void dropTrackIds(int row, const QVariantList& ids);
    Q_INVOKABLE qreal smoothStep(qreal offset, qreal viewport, qreal content, qreal dt) {
        auto next = smooth_frame(offset, viewport, content, dt);
        return next ? *next : -1;
    }
    Q_INVOKABLE QObject* pickerMenu();
    Q_INVOKABLE void closePicker() { close_picker(); }
    Q_PROPERTY(int smoothTarget READ qml_smooth_target NOTIFY drawn)
    Q_PROPERTY(int followSerial READ qml_follow_serial NOTIFY drawn)
    Q_PROPERTY(int restoreRow READ qml_restore_row NOTIFY drawn)
    Q_PROPERTY(bool pickerShown READ picker_shown NOTIFY drawn)
    Q_PROPERTY(QPointF pickerAnchor READ picker_anchor NOTIFY drawn)
    Q_PROPERTY(qreal rowSpacing READ row_spacing NOTIFY drawn)
    Q_PROPERTY(bool rowBorders READ row_borders NOTIFY drawn)
    Q_PROPERTY(qreal headText READ head_text NOTIFY drawn)
    Q_PROPERTY(bool noticeEmpty READ notice_empty NOTIFY drawn)
    Q_PROPERTY(bool headersExpanded READ headers_expanded NOTIFY drawn)
    int qml_smooth_target() const { return smooth_target_ ? int(*smooth_target_) : -1; }
    int qml_follow_serial() const { return int(follow_serial_); }
    int qml_restore_row() const { return restore_pending_ ? int(*restore_pending_) : -1; }
    bool picker_shown() const { return picker_row_ && finder_.overlay.has_value(); }
    QPointF picker_anchor() const { return finder_.overlay ? finder_.overlay->anchor : QPointF(); }
    qreal row_spacing() const { return looks_.row_spacing; }
    bool row_borders() const { return config().row_borders; }
    qreal head_text() const { return looks_.head_text; }
    /// No lines because nothing matched (a query or a filter in force).
    bool notice_empty() const { return narrowed_; }
    bool headers_expanded() const { return config().headers == Headers::expanded; }
    /// A format entry of a heading's export menu (0 M3U, 1 PLS, 2 XSPF).
    Q_INVOKABLE void exportLine(int row, int format);
    /// The line the view scrolls to once shown (the saved position, then the
    /// followed playing line); -1 for none.
    Q_PROPERTY(int scrollTarget READ scroll_target NOTIFY drawn)
    int scroll_target() const;

Q_SIGNALS:
    void drawn();

private:
    void library_event(services::LibraryEvent event);
    void redraw();
    void publish_selection();
    std::vector<TrackId> ordered_ids(std::int64_t playlist) const;
    /// The playlist's entries and their folded texts, from the cache or read.
    const LoadedPlaylist& entries_of(const zyv::library::PlaylistSummary& summary);
    std::optional<std::size_t> first_line_of(TrackId track) const;
    const LoadedPlaylist* loaded(std::int64_t playlist) const;
    std::int64_t key_at(std::size_t row) const;
    // Logs and shows a failed read or write; `message` is the shown text's id.
    void report_failure(const char* message, const std::string& what,
                        const std::filesystem::path& path, const std::string& reason);
    void edited();
    void heading_entries(panel_api::Menu& menu, std::size_t row);
    void track_entries(panel_api::Menu& menu, std::size_t row, panel_api::WindowId window);
    void panel_entries(panel_api::Menu& menu);
    /// Brings the line into view: animated with the smooth follow, else at once.
    void follow(std::size_t row);
    panel_api::HeadLook head_look() const;

    panel_api::PanelContext context_;
    PlaylistsPanelDeps deps_;
    PlaylistLinesModel* model_ = nullptr;
    PlaylistsLooks looks_;
    std::vector<std::string> drawn_columns_;  // from the catalogue, at each reload
    bool stripes_ = true;
    std::uint64_t origin_ = 0;
    ShownRefresh query_refresh_{[this] { return host() && !host()->expired(); },
                                [this] { reload(); }};

    std::unordered_set<std::int64_t> expanded_set_;
    std::vector<LoadedPlaylist> loaded_;
    BuiltLines built_;
    std::unordered_map<std::int64_t, LoadedPlaylist> entry_cache_;
    std::unordered_map<TrackId, std::uint32_t> plays_;
    std::set<TrackId> favourites_;
    std::vector<TrackId> selection_snapshot_;

    std::set<std::int64_t> selected_;
    std::optional<std::int64_t> anchor_;
    std::uint64_t selection_generation_ = 0;
    std::optional<std::size_t> menu_row_;
    std::optional<std::string> status_;

    PlayingTrackLookup playing_lookup_;
    std::optional<TrackId> playing_track_;
    std::optional<std::size_t> followed_row_;
    std::optional<std::size_t> restore_row_;
    std::optional<std::size_t> restore_pending_;  // the line the view goes to now
    double scroll_y_ = 0;

    std::map<std::string, panel_api::SourceBadge> source_icons_;
    bool narrowed_ = false;
    std::optional<std::size_t> smooth_target_;
    std::uint64_t follow_serial_ = 0;
    panel_kit::IdleHoldOff idle_;
    unknown_play::UnknownPlayFinder finder_;
    std::optional<std::size_t> picker_row_;
    std::shared_ptr<const std::vector<std::int64_t>> drag_keys_;
    std::uint64_t drag_generation_ = 0;

    std::uint64_t reloads_ = 0;
    std::uint64_t entry_loads_ = 0;
    std::optional<std::string> last_error_;
};

}  // namespace zyv::panels::playlists
