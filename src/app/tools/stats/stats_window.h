#pragma once
// The statistics window: the listen counts of the trailing week, month and
// year and of all time, a chart of the chosen range's listens whose bars
// open as ranges of their own, the most played artists, albums, tracks and
// genres, the recent listens with a way to play each, and the clearing of
// the record. Figures are read on a job thread over a connection of their
// own at every catalogue event and recorded listen; the newest answer wins.
// UI thread.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "app/tools/stats/stats_figures.h"
#include "app/tools/stats/stats_range.h"
#include "design/color.h"
#include "panel_api/panel/panel_context.h"
#include "services/unknown_resolver/unknown_resolver.h"

class QQuickWindow;

namespace zyv::tools::stats {

/// The play list of listen rows, as list `list` (0 or 1) of the history's
/// play action: every row in order, songs not in the library included.
services::HistoryView listen_play_view(const std::vector<library::HistoryRow>& rows,
                                       std::size_t list);
/// The tracks a name plays (kind 0 artist, 1 album, 2 genre): an album's in
/// album order, at most 1000; an artist's or a genre's every one shuffled,
/// then the first 1000, so a large genre plays from all of it.
base::Result<std::vector<library::TrackId>> named_play_ids(library::sqlite::Connection& conn,
                                                           int kind, const std::string& name);
/// A ranked row's bar: its plays over the first row's (at least 1).
float rank_share(std::uint64_t plays, std::uint64_t top);
/// The artist and the album joined by " - ", or whichever is set; a line
/// with a right-to-left name reads left to right with each name isolated.
std::string listen_subtitle(const std::string& artist, const std::string& album);
/// The clear dialog's body for the counts.
std::string clear_body(std::uint64_t all, std::uint64_t imported);

/// A genre card's fill: the name's two colours, the ink that reads on the
/// first (the text and the artwork), the gradient's angle in degrees (0
/// towards the top, clockwise) and the seed the artwork is drawn from.
struct GenreCardLook {
    design::Color from, to, ink;
    int angle = 0;
    std::uint64_t seed = 0;
};
GenreCardLook genre_card_look(std::string_view name, bool light);
/// A round placeholder's letter: the name's first character upper-cased
/// (one to three characters); nothing for an empty name.
QString thumb_initial(const std::string& name);

class StatsWindow : public QObject {
    Q_OBJECT
    /// The picker's choices: the four ranges, and a span's text while one is shown.
    /// The now-playing art the page paints behind itself.
    Q_PROPERTY(QObject* nowPlayingArt READ now_playing_art CONSTANT)
    Q_PROPERTY(QStringList rangeLabels READ range_labels NOTIFY changed)
    Q_PROPERTY(int rangeIndex READ range_index NOTIFY changed)
    /// [{label, value, selected}] for week, month, year, all.
    Q_PROPERTY(QVariantList countTiles READ count_tiles NOTIFY changed)
    Q_PROPERTY(QString memoryText READ memory_text NOTIFY changed)
    Q_PROPERTY(QString emptyText READ empty_text NOTIFY changed)
    Q_PROPERTY(bool chartShown READ chart_shown NOTIFY changed)
    Q_PROPERTY(QVariantList bars READ bars NOTIFY changed)
    Q_PROPERTY(bool barsClickable READ bars_clickable NOTIFY changed)
    Q_PROPERTY(QString startLabel READ start_text NOTIFY changed)
    Q_PROPERTY(QString endLabel READ end_text NOTIFY changed)
    Q_PROPERTY(QString barsCaption READ caption_text NOTIFY changed)
    /// Ranked rows: [{key, rank, title, subtitle, plays, share, playable,
    /// tooltip, live}], and `thumb` (an image) once the row's picture is
    /// loaded; `key` names what the row stands for.
    Q_PROPERTY(QVariantList topArtists READ top_artists NOTIFY changed)
    Q_PROPERTY(QVariantList topAlbums READ top_albums NOTIFY changed)
    Q_PROPERTY(QVariantList topTracks READ top_tracks NOTIFY changed)
    /// [{name, plays}] in rows of three, the last padded with empty names.
    Q_PROPERTY(QVariantList topGenres READ top_genres NOTIFY changed)
    /// [{key, title, subtitle, ago, playable, tooltip, live}], and `thumb` as above.
    Q_PROPERTY(QVariantList recent READ recent NOTIFY changed)
    Q_PROPERTY(QString topTracksEmpty READ top_tracks_empty NOTIFY changed)
    Q_PROPERTY(bool clearEnabled READ clear_enabled NOTIFY changed)
    Q_PROPERTY(bool clearOpen READ clear_open NOTIFY changed)
    Q_PROPERTY(bool clearHasImported READ clear_has_imported NOTIFY changed)
    Q_PROPERTY(QString clearBody READ clear_body_text NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)

public:
    /// The clock read by each refresh and render (tests fix it).
    using Clock = std::function<std::int64_t()>;
    /// Plays the named tracks (kind 0 artist, 1 album, 2 genre), or a list of
    /// listen rows (0 top tracks, 1 recent) from row `index`.
    struct Players {
        std::function<void(int kind, const std::string& name)> named;
        std::function<void(const std::vector<library::HistoryRow>& rows, std::size_t index)> rows;
    };

    /// Reads the saved range and refreshes at once. `db` replaces the
    /// catalogue's store (tests).
    explicit StatsWindow(panel_api::PanelContext context,
                         std::optional<std::filesystem::path> db = {}, Clock clock = {},
                         QObject* parent = nullptr);
    ~StatsWindow() override;

    void set_players(Players players) { players_ = std::move(players); }

    /// Reads every figure again off the UI thread; the newest answer wins.
    /// Until the ranked lists land the previous ones stay shown.
    void refresh();
    /// Stores, saves (unless a span) and refreshes; the same range does nothing.
    void set_range(const StatsRange& range);
    const StatsRange& range() const { return range_; }
    /// Saves the window's size with the range it holds, as the window closes.
    void store_size(float width, float height) const;
    const StatsFigures& figures() const { return figures_; }
    std::uint64_t refreshes() const { return refreshes_; }

    Q_INVOKABLE void setRangeIndex(int index);
    /// A Listens tile: 0 week, 1 month, 2 year, 3 all.
    Q_INVOKABLE void pickTile(int index);
    Q_INVOKABLE QString hoverLabel(int bar) const;
    /// Opens bar `bar` as a range (not on a single day's bars).
    Q_INVOKABLE void openBar(int bar);
    Q_INVOKABLE void openClear();
    Q_INVOKABLE void cancelClear();
    Q_INVOKABLE void clearImported();
    Q_INVOKABLE void clearEverything();
    /// kind 0 artists, 1 albums, 2 genres.
    Q_INVOKABLE void playNamed(int kind, int index);
    /// list 0 top tracks, 1 recent.
    Q_INVOKABLE void playListen(int list, int index);
    /// {from, to, ink, angle} of genre_card_look.
    Q_INVOKABLE QVariantMap genreLook(const QString& name, bool light) const;

    QObject* now_playing_art() const;
    QStringList range_labels() const;
    int range_index() const;
    QVariantList count_tiles() const;
    QString memory_text() const;
    QString empty_text() const;
    bool chart_shown() const { return figures_.count_range > 0; }
    QVariantList bars() const;
    bool bars_clickable() const { return !single_day(range_); }
    QString start_text() const;
    QString end_text() const;
    QString caption_text() const;
    QVariantList top_artists() const { return names_of(figures_.top_artists, true); }
    QVariantList top_albums() const { return names_of(figures_.top_albums, false); }
    QVariantList top_tracks() const;
    QVariantList top_genres() const;
    QVariantList recent() const;
    QString top_tracks_empty() const;
    bool clear_enabled() const { return figures_.count_all > 0; }
    bool clear_open() const { return clear_open_; }
    bool clear_has_imported() const { return figures_.imported > 0; }
    QString clear_body_text() const;
    bool refreshing() const { return refreshing_; }

Q_SIGNALS:
    void changed();
    /// The first of a refresh's two answers (usually the counts, chart and
    /// recent listens) was applied while the other is still being read.
    void first_figures();
    /// A refresh's answer was applied: every figure is the refresh's.
    void refreshed();
    /// Another range was set; the chart forgets its hovered bar.
    void rangeChanged();

private:
    QVariantList names_of(const std::vector<library::TopListRow>& names, bool artists) const;
    /// The loaded thumbnail of `path`, or of an artist's portrait; null while
    /// unknown or loading (asking starts the load).
    QImage thumbnail(const std::string& path) const;
    QImage portrait(const std::string& artist) const;
    QVariantMap listen_row(const library::HistoryRow& row, std::size_t i, bool ranked,
                           std::uint64_t top) const;
    /// The library track each row of one listen list (0 top tracks, 1 recent)
    /// stands for: the track it names when the library has it, for a station
    /// play the library's copy of the song (by artist and title). Each list is
    /// read once per refresh, when its answer lands.
    void resolve_listens(std::size_t list);
    std::filesystem::path db_path() const;
    std::int64_t now() const { return clock_(); }

    panel_api::PanelContext context_;
    std::optional<std::filesystem::path> db_;
    Clock clock_;
    Players players_;
    StatsRange range_;
    StatsFigures figures_;
    std::vector<std::optional<std::int64_t>> resolved_[2];  // track ids: top tracks, recent
    std::uint64_t generation_ = 0, refreshes_ = 0;
    int pending_ = 0;  // answers of the newest refresh still to land
    bool refreshing_ = false, clear_open_ = false;
};

/// Raises the open statistics window, or opens "zyv - Stats" over the
/// context: the saved size when at least 400 x 300, else 640 x 720, never
/// under 560 x 400. Runs in the event it is called from: callers queue it.
QQuickWindow* open_stats_window(const panel_api::PanelContext& context);
/// Installs `zyv::OpenStats` over the front-most main window's context.
void install_stats_window();

}  // namespace zyv::tools::stats
