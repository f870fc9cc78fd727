#pragma once
// What a tile wall's QML reads: the tile count, the look of the wall, the
// rail's stops, and each tile by index; presses and activations go back to
// the panel. The panel announces `changed` after each rebuild or redraw and
// the view reads the tiles it shows again. UI thread.

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "panel_kit/nav/lapse_refresh.h"
#include "panel_kit/qml_types/kit_rules.h"
#include "panels/grid/grid_nav.h"

namespace zyv::panels::grid {

class WallHooks {
public:
    virtual ~WallHooks() = default;
    virtual std::size_t wall_count() const = 0;
    /// {name, lines, picked, playing, and the genre wall's face}
    virtual QVariantMap wall_tile(std::size_t index) = 0;
    /// The tile's cover; null while it has none or it is not loaded.
    virtual QImage wall_cover(std::size_t index) = 0;
    virtual void wall_press(std::size_t index, bool shift, bool ctrl) = 0;
    /// A double click: plays the tile's tracks.
    virtual void wall_activate(std::size_t index) = 0;
    /// The first tile in view, kept for the saved layout.
    virtual void wall_first_visible(std::size_t index) = 0;
    /// The keyboard navigation, which holds the picks.
    virtual GridNav& wall_nav() = 0;
    /// The context menu over tile `index` (none: -1), owned by `parent`.
    virtual QObject* wall_menu(int index, QObject* parent) = 0;
    /// The view was idle long enough after browsing away from the playing
    /// tile.
    virtual void wall_resume() = 0;
    /// The `k`-th picture of a tile's face (the genre mosaic shows up to four).
    virtual QImage wall_cover_at(std::size_t index, int k) {
        return k == 0 ? wall_cover(index) : QImage();
    }
    virtual int wall_cover_count(std::size_t) { return 1; }
    /// Starts the making of tile `index`'s pictures, the answers dropped:
    /// the view is about to show it.
    virtual void wall_ask_ahead(std::size_t index) {
        for (int k = 0; k < wall_cover_count(index); ++k) (void)wall_cover_at(index, k);
    }
    /// The artist's portrait, laid over the cover; null without one (and on
    /// the walls that have none).
    virtual QImage wall_portrait(std::size_t) { return {}; }
    /// The empty library's state was clicked: the catalogue asks for a
    /// folder (through `folderWanted`) and adds it.
    virtual void wall_pick_root() = 0;
    /// The search row's text was edited: the shared query's text with a
    /// global query source, else the wall's own query.
    virtual void wall_set_search_text(const std::string& text) = 0;
};

/// Lines beyond each edge of the view whose pictures are asked for ahead.
inline constexpr std::size_t kAheadLines = 2;

/// The tiles of the `kAheadLines` lines before `first_line` and after
/// `end_line` (the view shows [first_line, end_line) of `lanes` tiles), as
/// [from, to) ranges of tile indices below `count`.
struct AheadTiles {
    std::size_t before_from = 0, before_to = 0, after_from = 0, after_to = 0;
    bool operator==(const AheadTiles&) const = default;
};
inline AheadTiles ahead_tiles(std::size_t first_line, std::size_t end_line, std::size_t lanes,
                              std::size_t count) {
    AheadTiles a;
    if (lanes == 0 || end_line < first_line) return a;
    const auto tile = [&](std::size_t line) { return line > count / lanes ? count : line * lanes; };
    a.before_from = tile(first_line > kAheadLines ? first_line - kAheadLines : 0);
    a.before_to = tile(first_line);
    a.after_from = tile(end_line);
    a.after_to = tile(end_line + kAheadLines);
    return a;
}

class WallModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    /// Moves when covers or portraits landed: only the pictures are read
    /// again, not the tiles.
    Q_PROPERTY(int pictures READ pictures NOTIFY picturesChanged)
    Q_PROPERTY(QVariantMap look READ look NOTIFY changed)
    Q_PROPERTY(QVariantList letters READ letters NOTIFY changed)
    Q_PROPERTY(int playing READ playing NOTIFY changed)
    /// The tile to bring to the top once laid out; -1 for none.
    Q_PROPERTY(int restore READ restore NOTIFY changed)
    /// The line shown while there are no tiles (no matches, or nothing yet).
    Q_PROPERTY(QString emptyText READ empty_text NOTIFY changed)
    /// The library holds no tracks and has no work pending: the clickable
    /// state that adds a music folder.
    Q_PROPERTY(bool libraryEmpty READ library_empty NOTIFY changed)
    /// A line to bring into view; -1 for none.
    Q_PROPERTY(int scrollLine READ scroll_line NOTIFY changed)
    /// The tile whose line to centre for following the playing tile; -1 for
    /// none. `glide`: reach it smoothly rather than at once.
    Q_PROPERTY(int followTile READ follow_tile NOTIFY changed)
    Q_PROPERTY(bool glide READ glide NOTIFY changed)
    /// The player plays (not paused, not stopped).
    Q_PROPERTY(bool isPlaying READ is_playing NOTIFY changed)
    /// The theme is light: the colour cards follow it.
    Q_PROPERTY(bool light READ light WRITE set_light NOTIFY changed)
    /// The tile area across the scrolling direction, as the view measures it.
    Q_PROPERTY(qreal extent READ extent WRITE set_extent NOTIFY extentChanged)
    /// The height of the caption block under each tile as the view draws
    /// it; 0 without captions.
    Q_PROPERTY(qreal caption READ caption WRITE set_caption NOTIFY extentChanged)
    Q_PROPERTY(int cursor READ cursor NOTIFY changed)
    Q_PROPERTY(QString typed READ typed NOTIFY changed)
    Q_PROPERTY(bool badgeShown READ badge_shown NOTIFY changed)
    Q_PROPERTY(QString keyContext READ key_context NOTIFY changed)
    /// The search row shows, holding the query in force's text.
    Q_PROPERTY(bool searchShown READ search_shown NOTIFY changed)
    Q_PROPERTY(QString searchText READ search_text NOTIFY changed)
    /// Why the last play failed, shown in the status strip; empty once a
    /// play went through.
    Q_PROPERTY(QString playError READ play_error NOTIFY changed)
public:
    WallModel(WallHooks& hooks, QObject* parent) : QObject(parent), hooks_(hooks) {}

    int count() const { return int(hooks_.wall_count()); }
    int revision() const { return revision_; }
    int pictures() const { return pictures_; }
    /// Pictures landed: the view asks for the shown tiles' pictures again.
    void pictures_landed() {
        ++pictures_;
        Q_EMIT picturesChanged();
    }
    QVariantMap look() const { return look_; }
    QVariantList letters() const { return letters_; }
    int playing() const { return playing_; }
    int restore() const { return restore_; }
    QString empty_text() const { return empty_text_; }
    bool library_empty() const { return library_empty_; }
    void set_library_empty(bool on) { library_empty_ = on; }
    int scroll_line() const { return scroll_line_; }
    qreal extent() const { return extent_; }
    void set_extent(qreal extent) {
        if (extent == extent_) return;
        extent_ = extent;
        Q_EMIT extentChanged();
    }
    qreal caption() const { return caption_; }
    void set_caption(qreal caption) {
        if (caption == caption_) return;
        caption_ = caption;
        Q_EMIT extentChanged();
    }
    int cursor() const {
        const auto c = hooks_.wall_nav().cursor();
        return c ? int(*c) : -1;
    }
    QString typed() const { return QString::fromStdString(hooks_.wall_nav().type_ahead().typed); }
    bool badge_shown() const {
        return panel_kit::type_ahead_badge_shown(hooks_.wall_nav().type_ahead(),
                                                 panel_kit::NavClock::now());
    }
    QString key_context() const {
        return QString::fromStdString(hooks_.wall_nav().key_context(panel_kit::NavClock::now()));
    }
    void set_scroll_line(int line) { scroll_line_ = line; }
    int follow_tile() const { return follow_tile_; }
    bool glide() const { return glide_; }
    void set_follow(int tile, bool glide) {
        follow_tile_ = tile;
        glide_ = glide;
    }
    bool is_playing() const { return is_playing_; }
    bool light() const { return light_; }
    void set_light(bool on) {
        if (on == light_) return;
        light_ = on;
        announce();
    }
    void set_is_playing(bool on) { is_playing_ = on; }
    bool search_shown() const { return search_shown_; }
    QString search_text() const { return search_text_; }
    void set_search(bool shown, QString text) {
        search_shown_ = shown;
        search_text_ = std::move(text);
    }
    QString play_error() const { return play_error_; }
    void set_play_error(QString text) { play_error_ = std::move(text); }

    void set_look(QVariantMap look) { look_ = std::move(look); }
    void set_letters(QVariantList letters) { letters_ = std::move(letters); }
    /// The tiles were built anew: a tile index the view holds may name
    /// another tile now.
    void tiles_rebuilt() { Q_EMIT rebuilt(); }
    void set_playing(int tile) { playing_ = tile; }
    void set_restore(int tile) { restore_ = tile; }
    void set_empty_text(QString text) { empty_text_ = std::move(text); }
    /// Tells the view to read everything again.
    void announce() {
        ++revision_;
        Q_EMIT changed();
    }

    /// Past the end: a blank tile, so the last line's spare cells bind
    /// to values of the right types.
    Q_INVOKABLE QVariantMap tile(int index) {
        if (index < 0 || std::size_t(index) >= hooks_.wall_count())
            return {{"name", QString()},
                    {"lines", QStringList()},
                    {"face", -1},
                    {"picked", false},
                    {"playing", false}};
        return hooks_.wall_tile(std::size_t(index));
    }
    Q_INVOKABLE QImage cover(int index) {
        if (index < 0 || std::size_t(index) >= hooks_.wall_count()) return {};
        return hooks_.wall_cover(std::size_t(index));
    }
    Q_INVOKABLE QImage portrait(int index) {
        if (index < 0 || std::size_t(index) >= hooks_.wall_count()) return {};
        return hooks_.wall_portrait(std::size_t(index));
    }
    Q_INVOKABLE void press(int index, bool shift, bool ctrl) {
        if (index >= 0 && std::size_t(index) < hooks_.wall_count())
            hooks_.wall_press(std::size_t(index), shift, ctrl);
    }
    Q_INVOKABLE void activate(int index) {
        if (index >= 0 && std::size_t(index) < hooks_.wall_count())
            hooks_.wall_activate(std::size_t(index));
    }
    Q_INVOKABLE void firstVisible(int index) {
        if (index >= 0) hooks_.wall_first_visible(std::size_t(index));
    }
    Q_INVOKABLE void pickRoot() { hooks_.wall_pick_root(); }
    Q_INVOKABLE void setSearchText(const QString& text) {
        hooks_.wall_set_search_text(text.toStdString());
    }
    /// The folder dialog's answer to `folderWanted`: a folder, or an empty
    /// url when it was cancelled.
    Q_INVOKABLE void folderChosen(const QUrl& folder) {
        auto answer = std::move(folder_answer_);
        folder_answer_ = nullptr;
        if (!answer) return;
        if (folder.isLocalFile())
            answer(std::filesystem::path(folder.toLocalFile().toStdString()));
        else
            answer(std::nullopt);
    }
    /// Opens the folder dialog; `answer` gets its choice once.
    void ask_folder(std::function<void(std::optional<std::filesystem::path>)> answer) {
        folder_answer_ = std::move(answer);
        Q_EMIT folderWanted();
    }
    Q_INVOKABLE void restored() { restore_ = -1; }
    /// The follow request was taken, or cancelled by the user's own scrolling.
    Q_INVOKABLE void followed() { follow_tile_ = -1; }
    Q_INVOKABLE void resumeIdle() { hooks_.wall_resume(); }
    Q_INVOKABLE QImage coverAt(int index, int k) {
        if (index < 0 || std::size_t(index) >= hooks_.wall_count()) return {};
        return hooks_.wall_cover_at(std::size_t(index), k);
    }
    Q_INVOKABLE int coverCount(int index) {
        if (index < 0 || std::size_t(index) >= hooks_.wall_count()) return 0;
        return hooks_.wall_cover_count(std::size_t(index));
    }
    Q_INVOKABLE void scrolled() { scroll_line_ = -1; }
    /// The view shows lines [first, end) of `lanes` tiles: the pictures of
    /// the lines just beyond are asked for, those the wall moves towards
    /// first, so the service's few fetches at once go where they are needed
    /// soonest. The view calls it when the lines it shows, the tiles or the
    /// pictures change, after its own tiles have asked for theirs.
    Q_INVOKABLE void askAhead(int first, int end, int lanes) {
        if (first < 0 || end < first || lanes <= 0) return;
        const auto a = ahead_tiles(std::size_t(first), std::size_t(end), std::size_t(lanes),
                                   hooks_.wall_count());
        const bool back = first < ahead_first_;
        ahead_first_ = first;
        // The nearest line first on either side.
        const auto after = [&] {
            for (std::size_t i = a.after_from; i < a.after_to; ++i) hooks_.wall_ask_ahead(i);
        };
        const auto before = [&] {
            for (std::size_t i = a.before_to; i > a.before_from; --i) hooks_.wall_ask_ahead(i - 1);
        };
        if (back) {
            before();
            after();
        } else {
            after();
            before();
        }
    }
    /// A keystroke from the wall's `NavArea`; whether it was taken.
    Q_INVOKABLE bool keyDown(const QString& name, const QString& text, int modifiers) {
        panel_kit::NavKey key;
        key.name = name.toStdString();
        key.text = text.toStdString();
        key.mods = panel_kit::key_mods(modifiers);
        // A key without Control, Alt or the platform key counts as browsing.
        if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            Q_EMIT interacted();
        return hooks_.wall_nav().key_down(key, panel_kit::NavClock::now());
    }
    /// The wall's `NavArea` lost the keyboard focus: the phrase is emptied.
    Q_INVOKABLE void focusLost() { panel_kit::nav_focus_lost(hooks_.wall_nav()); }
    /// The context menu of a right press over a tile, or over the ground
    /// (-1).
    Q_INVOKABLE QObject* tileMenu(int index) { return hooks_.wall_menu(index, this); }
    /// `zyv::TypeAheadNext` (false) or `zyv::TypeAheadPrev` (true).
    Q_INVOKABLE bool cycle(bool backward) { return hooks_.wall_nav().cycle(backward); }

Q_SIGNALS:
    void changed();
    void rebuilt();
    void picturesChanged();
    void extentChanged();
    void folderWanted();
    /// A key the wall takes for browsing (the idle time starts again).
    void interacted();

private:
    WallHooks& hooks_;
    int revision_ = 0;
    int pictures_ = 0;
    QVariantMap look_;
    QVariantList letters_;
    int playing_ = -1;
    int restore_ = -1;
    QString empty_text_;
    bool library_empty_ = false;
    int follow_tile_ = -1;
    bool glide_ = false;
    bool is_playing_ = false;
    bool light_ = false;
    bool search_shown_ = false;
    QString search_text_;
    QString play_error_;
    std::function<void(std::optional<std::filesystem::path>)> folder_answer_;
    int scroll_line_ = -1;
    qreal extent_ = 0;
    qreal caption_ = 0;
    int ahead_first_ = 0;  // the first line shown at the last askAhead
};

}  // namespace zyv::panels::grid
