#pragma once
// The lyrics panel (kind "lyrics"): the followed track's words. A synced
// sheet follows playback: the active line glides to the middle, fades in,
// others fall off with distance, a read head runs through the sung line
// (a fill, or words building in); a click or the wheel seeks. Loads run on
// the thread pool and land only while their generation is the newest. A
// player notification redraws only when a load must start or the active
// line changed; motion between comes from frames the view asks for while
// `animating` holds and it shows. UI thread.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "dock/kinds/kind_panel.h"
#include "library/lyrics/lrc.h"
#include "library/lyrics/lyrics_store.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/panel/panel_helpers.h"
#include "panels/lyrics/lyrics_config.h"
#include "panels/lyrics/lyrics_lines.h"
#include "panels/lyrics/lyrics_timing.h"
#include "services/lyrics/lyrics_target.h"
#include "services/player/player_types.h"

namespace zyv::panels::lyrics {

/// What a load found for a key.
struct LoadedLyrics {
    std::optional<zyv::library::SavedLyrics> lyrics;
    bool marked = false;  // the key carries the no-lyrics mark
};

/// What the automatic search asks: the key, the query, the plugin when the
/// track comes from one, and whether LRCLIB may be asked.
struct AutoSearch {
    zyv::library::LyricsKey key;
    services::LyricsFacts query;
    std::optional<services::LyricsPlugin> plugin;
    bool lrclib = false;
};

/// The outside pieces of the automatic search, replaceable in tests.
struct SearchProviders {
    /// The plugin's lyrics text, none when it has none.
    std::function<base::Result<std::optional<std::string>>(const services::LyricsPlugin&,
                                                           const services::LyricsFacts&)>
        plugin;
    /// Scored candidates (score, text), best first.
    std::function<base::Result<std::vector<std::pair<float, std::string>>>(
        const services::LyricsFacts&)>
        lrclib;
    std::function<base::Result<>(const zyv::library::LyricsKey&, const std::string& text)> save;
};
/// Runs the search (blocking, on a pool thread): the plugin first, then
/// LRCLIB's first candidate when it scores 0.9 or more. True when saved.
bool run_auto_search(const AutoSearch& job, const SearchProviders& providers);
SearchProviders default_search_providers();

/// The slow and outside pieces, replaceable so tests reach neither the
/// store, the network nor a real player.
struct LyricsDeps {
    std::function<void(std::function<void()>)> run;  // default: the global thread pool
    std::function<double()> now;                     // seconds on a steady clock
    std::function<LoadedLyrics(const zyv::library::LyricsKey&)> load;
    /// Wipe and mark (true), or unmark (false); on a pool thread.
    std::function<base::Result<>(const zyv::library::LyricsKey&, bool wipe)> mark;
    std::function<bool(const zyv::library::LyricsKey&)> is_marked;
    std::function<bool()> lrclib_enabled;
    std::function<std::optional<services::LyricsRequest>(const zyv::library::TrackLocation&,
                                                         const std::optional<services::LiveTitle>&)>
        target;
    SearchProviders search;
    std::function<void()> broadcast_reload;
    // The player: what plays, whether it plays, and a seek.
    std::function<std::optional<services::NowPlaying>()> now_playing;
    std::function<bool()> is_playing;
    std::function<void(double)> seek;
    std::function<std::optional<std::uint64_t>()> tags_revision;
    std::function<std::optional<services::LiveTitle>()> live_tags;
};

class LyricsPanel : public dock::KindPanel<LyricsConfig> {
    Q_OBJECT
    Q_PROPERTY(QString face READ face NOTIFY drawn)
    Q_PROPERTY(QString notice READ notice NOTIFY drawn)
    Q_PROPERTY(bool noticeIsName READ notice_is_name NOTIFY drawn)
    Q_PROPERTY(bool buttonShown READ button_shown NOTIFY drawn)
    Q_PROPERTY(QString buttonLabel READ button_label NOTIFY drawn)
    Q_PROPERTY(QString buttonIcon READ button_icon NOTIFY drawn)
    Q_PROPERTY(bool faceInRow READ face_in_row NOTIFY drawn)
    Q_PROPERTY(QStringList plainLines READ plain_lines NOTIFY plainChanged)
    Q_PROPERTY(QString pinnedTitle READ pinned_title NOTIFY drawn)
    Q_PROPERTY(QObject* lines READ lines CONSTANT)
    Q_PROPERTY(bool hasLyrics READ has_lyrics NOTIFY drawn)
    Q_PROPERTY(qreal fontSize READ font_size NOTIFY drawn)
    Q_PROPERTY(qreal lineHeight READ line_height NOTIFY drawn)
    Q_PROPERTY(QString fontFamily READ font_family NOTIFY drawn)
    Q_PROPERTY(bool bold READ bold NOTIFY drawn)
    Q_PROPERTY(int alignment READ alignment NOTIFY drawn)
    Q_PROPERTY(bool wrapLines READ wrap_lines NOTIFY drawn)
    Q_PROPERTY(int sheetSerial READ sheet_serial NOTIFY drawn)
    // Per frame.
    Q_PROPERTY(qreal endPad READ end_pad_px NOTIFY moved)
    Q_PROPERTY(int activeIndex READ active_index NOTIFY moved)
    Q_PROPERTY(qreal activeOpacity READ active_opacity NOTIFY moved)
    Q_PROPERTY(int wordMode READ word_mode NOTIFY moved)
    Q_PROPERTY(QString sungText READ sung_text NOTIFY moved)
    Q_PROPERTY(QString unsungText READ unsung_text NOTIFY moved)
    Q_PROPERTY(QStringList wordTexts READ word_texts NOTIFY wordsChanged)
    Q_PROPERTY(QVariantList wordReveals READ word_reveals NOTIFY moved)
    Q_PROPERTY(qreal linesScroll READ lines_scroll NOTIFY moved)
    Q_PROPERTY(bool animating READ animating NOTIFY moved)
    Q_PROPERTY(bool wheelSeeks READ wheel_seeks NOTIFY moved)
public:
    LyricsPanel(const dock::PanelKind& kind, panel_api::PanelContext context, LyricsConfig config,
                LyricsDeps deps = {});
    ~LyricsPanel() override;
    QUrl view_source() const override;
    QUrl title_suffix_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    // What its settings window shows of the kind: the type section on the
    // appearance page, the behaviour section on the Content page.
    std::vector<panel_api::SettingSection> appearance_sections(
        const panel_kit::SettingsSearch& search) override;
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;

    /// Works out the shown track, starts a load when one is due and builds
    /// the face; runs on every event that may change what shows.
    void render();
    /// What a player notification redraws: the face when what it shows
    /// changed, the synced sheet when its line moves.
    void on_player();
    /// One frame of motion: fade, read head, glide.
    Q_INVOKABLE void frame();

    // Notices of the lyrics watch.
    /// Saved, wiped or marked elsewhere: the key loads again when shown.
    void lyrics_reload(const zyv::library::LyricsKey& key);
    /// Every shown key loads again.
    void lyrics_reload_all();
    /// An editor's text for the key (none ends its preview).
    void lyrics_edited(const zyv::library::LyricsKey& key, const std::optional<std::string>& text);

    // Actions.
    void open_search();
    void open_editor();
    /// Wipe and mark (true), or unmark (false).
    void set_no_lyrics(bool wipe);
    void set_source(TrackSource source);
    void toggle_follow();

    // State read by tests and the menu.
    std::optional<zyv::library::TrackLocation> shown_track();
    const std::optional<services::LyricsRequest>& target() const { return target_; }
    std::optional<std::size_t> current_line() const { return current_line_; }
    std::optional<std::size_t> read_head() const { return read_head_; }
    float fade_progress() const { return fade_.progress; }
    bool marked_no_lyrics() const { return marked_; }
    std::uint64_t generation() const { return generation_; }
    bool glide_pending() const { return glide_pending_; }
    const std::optional<zyv::library::LyricsKey>& auto_searched_key() const {
        return auto_searched_;
    }
    /// The sheet with rests the synced view draws, or none.
    zyv::library::SharedLyrics timed_sheet() const { return timed_; }
    /// The lyrics shown for the key, or none.
    zyv::library::SharedLyrics shown_sheet() const;
    LyricsLines& line_model() { return lines_; }

    // The view's reports.
    Q_INVOKABLE void setViewport(qreal width, qreal height);
    Q_INVOKABLE void lineMeasured(int index, qreal height);
    Q_INVOKABLE void scrolledTo(qreal y);
    Q_INVOKABLE void faceSize(qreal width, qreal height);
    Q_INVOKABLE void clickLine(int index);
    /// A wheel event over the synced sheet: pixel delta, else angle delta.
    Q_INVOKABLE void wheel(qreal pixel_dy, qreal angle_dy);
    Q_INVOKABLE void buttonClicked();
    Q_INVOKABLE void editLyrics() { open_editor(); }
    Q_INVOKABLE QColor unsungColor(const QColor& bright, const QColor& faint) const;
    /// The body's right-click menu. Owned by the panel.
    Q_INVOKABLE QObject* contextMenu();

    QString face() const { return face_; }
    QString notice() const { return notice_; }
    bool notice_is_name() const { return notice_is_name_; }
    bool button_shown() const { return button_ != Button::none; }
    QString button_label() const;
    QString button_icon() const;
    bool face_in_row() const { return face_height_ > 0 && face_height_ < 120; }
    QStringList plain_lines() const { return plain_; }
    QString pinned_title() const { return pinned_; }
    QObject* lines() { return &lines_; }
    bool has_lyrics() const;
    qreal font_size() const { return config().font_size; }
    qreal line_height() const { return config().font_size * config().line_spacing; }
    QString font_family() const { return QString::fromStdString(config().font.value_or("")); }
    bool bold() const { return config().bold; }
    int alignment() const { return int(config().align); }
    bool wrap_lines() const { return config().wrap_lines; }
    int sheet_serial() const { return sheet_serial_; }
    qreal end_pad_px() const { return end_pad_; }
    int active_index() const { return current_line_ ? int(*current_line_) : -1; }
    qreal active_opacity() const { return active_opacity_; }
    int word_mode() const { return word_mode_; }
    QString sung_text() const { return sung_; }
    QString unsung_text() const { return unsung_; }
    QStringList word_texts() const { return words_; }
    QVariantList word_reveals() const { return reveals_; }
    qreal lines_scroll() const { return scroll_; }
    bool animating() const { return animating_; }
    bool wheel_seeks() const { return config().follow && playing_this_ && timed_ != nullptr; }

Q_SIGNALS:
    void drawn();
    void moved();
    void plainChanged();
    void wordsChanged();

private:
    enum class Button { none, search, look_again };
    struct TargetCache {
        zyv::library::TrackLocation track;
        std::optional<std::uint64_t> revision;
        std::optional<services::LyricsRequest> target;
    };
    void render_later();
    void ensure_target(const std::optional<zyv::library::TrackLocation>& shown);
    void start_load(const zyv::library::LyricsKey& key);
    void apply_load(std::uint64_t generation, zyv::library::LyricsKey key, LoadedLyrics loaded);
    void reset_scroll();
    void build_face();
    void build_empty_face();
    void consider_auto_search();
    void build_synced(const zyv::library::SharedLyrics& sheet, bool new_sheet);
    /// The position of the shown track in its song, none unless it plays.
    std::optional<double> song_position() const;
    bool drawn_synced(const zyv::library::SharedLyrics& sheet) const;
    std::optional<std::size_t> active_at(const zyv::library::SharedLyrics& timed) const;
    void step(double dt);
    void refresh_rows();
    std::string track_name() const;

    panel_api::PanelContext context_;
    LyricsDeps deps_;
    panel_api::FollowedTrack followed_;
    std::optional<TargetCache> target_cache_;
    std::optional<services::LyricsRequest> target_;
    std::optional<zyv::library::LyricsKey> loaded_key_, pending_key_, edited_key_, auto_searched_;
    zyv::library::SharedLyrics loaded_, edited_;
    bool marked_ = false;
    bool stale_ = false;
    std::uint64_t generation_ = 0;
    // The sheet with rests and what it was made from.
    zyv::library::SharedLyrics timed_, timed_from_;
    bool timed_intro_ = false, timed_gap_ = false;
    float timed_secs_ = 0;
    std::optional<std::size_t> current_line_;
    Fade fade_;
    std::optional<std::size_t> read_head_;
    bool playing_this_ = false;
    bool glide_pending_ = false;
    std::size_t glide_line_ = 0;
    float end_pad_ = 0;
    std::vector<float> line_heights_;
    std::uint64_t layout_key_ = 0;
    float wheel_rest_ = 0;
    double last_frame_ = 0;
    double face_width_ = 0, face_height_ = 0;
    double view_width_ = 0, view_height_ = 0;
    double scroll_ = 0;
    int sheet_serial_ = 0;
    Button button_ = Button::none;
    QString face_, notice_, pinned_, sung_, unsung_;
    bool notice_is_name_ = false;
    QStringList plain_, words_;
    QVariantList reveals_;
    std::vector<std::pair<std::size_t, std::size_t>> spans_;
    int word_mode_ = 0;  // 0 none, 1 fill, 2 build
    float active_opacity_ = 1.0f;
    bool animating_ = false;
    bool refresh_posted_ = false;
    bool render_posted_ = false;
    LyricsLines lines_;
};

}  // namespace zyv::panels::lyrics
