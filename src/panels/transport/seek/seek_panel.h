#pragma once

#include <string_view>
// The seek strip panel (kind "seek"): where playback is in the audible
// entry, as a file's line or a station's time-shift tape, with time
// readouts in the user's rows of pieces. A player notification redraws a
// file's strip only when its render key changes (a whole second of time,
// half a pixel of playhead, or the transport); a station's tape redraws on
// every one. UI thread.

#include <QPointer>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <optional>

#include "dock/kinds/kind_panel.h"
#include "panel_api/bookmark_ui/strip_marks.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panels/transport/seek/seek_config.h"
#include "panels/transport/seek/seek_paint.h"
#include "panels/transport/seek/seek_songs.h"

namespace zyv::panels::transport::seek {

/// What decides whether a notification redraws the panel.
struct SeekRenderKey {
    bool live = false;
    services::TransportSnapshot snapshot;
    std::int64_t whole_played = 0;
    std::int64_t whole_left = 0;
    std::int64_t half_pixels = 0;
    bool operator==(const SeekRenderKey&) const = default;
};
SeekRenderKey seek_render_key(const std::optional<services::NowPlaying>& np,
                              const services::TransportSnapshot& snapshot, float painted_width);
/// Whether moving from `kept` to `next` redraws.
bool seek_key_redraws(const SeekRenderKey& kept, const SeekRenderKey& next);

/// How the LIVE badge of a station reads: its colour role, opacity, whether
/// it pulses, and its tooltip's message id (empty: none).
struct LiveBadgeLook {
    std::string_view tone = "accent";
    double opacity = 1;
    bool pulse = false;
    std::string_view tip_id;
    bool operator==(const LiveBadgeLook&) const = default;
};
/// `state`: 0 opening, 1 live, 2 reconnecting, 3 dropped, anything else none.
LiveBadgeLook live_badge_look(bool paused, std::uint8_t state, bool behind);

enum class SeekMode : std::uint8_t { idle, file, station_tape, station_waiting };

class SeekStripPanel : public dock::KindPanel<SeekConfig> {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ qml_rows NOTIFY changed)
    Q_PROPERTY(int mode READ qml_mode NOTIFY drawn)
    Q_PROPERTY(QString elapsedText READ elapsed_qml NOTIFY drawn)
    Q_PROPERTY(QString endingText READ ending_qml NOTIFY drawn)
    Q_PROPERTY(QString durationText READ duration_qml NOTIFY drawn)
    Q_PROPERTY(bool behind READ behind_live NOTIFY drawn)
    Q_PROPERTY(QVariantMap liveBadge READ live_badge NOTIFY drawn)
    Q_PROPERTY(double duration READ duration_secs NOTIFY drawn)
    Q_PROPERTY(zyv::panel_api::StripMarks* marks READ marks CONSTANT)
    Q_PROPERTY(QVariantList songs READ qml_songs NOTIFY songsChanged)
    Q_PROPERTY(QVariantList songFractions READ qml_song_fractions NOTIFY drawn)
    Q_PROPERTY(QVariantMap songTip READ qml_song_tip NOTIFY songHoverChanged)
public:
    SeekStripPanel(const dock::PanelKind& kind, panel_api::PanelContext context, SeekConfig config,
                   std::function<std::chrono::steady_clock::time_point()> now = {});
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    panel_api::PanelSize default_min_size() const override { return {160, 40}; }
    /// The Layout page: the pieces and the line, then the station's lead-in.
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;

    SeekMode mode() const;
    /// Fills `out` with the strip's shapes for a strip of that size at the
    /// origin, and records the painted bounds.
    void paint_strip(float width, float height, SeekPaint& out);
    /// Seeks to `fraction` of the strip (a station's tape: seconds behind).
    void seek_at_fraction(float fraction);
    void press_strip(double x);
    void toggle_timings();
    /// The pieces in rows cut by breaks; a piece twice in a row stays once.
    void set_items(std::vector<SeekItem> items);
    /// Changes the record and draws the strip again.
    void change(const std::function<void(SeekConfig&)>& edit);
    void go_live();
    std::uint64_t redraws() const { return redraws_; }
    float painted_width() const { return painted_ ? painted_->width : 0; }
    /// The last painting asked for the next frame (a download fills the line).
    bool wants_frames() const { return wants_frames_; }
    /// The song marks of the shown tape, as its slots stand.
    const std::vector<SongMark>& songs() const { return songs_; }
    std::optional<std::size_t> hovered_song() const { return hovered_song_; }
    /// The pointer over the tape at x (px from the strip's left), or gone.
    void hover_tape(std::optional<float> x);
    /// The pointer entered or left song `index`'s slot.
    void hover_song(std::size_t index, bool entered);
    /// A primary press on song `index`'s slot: seek to where it began.
    void press_song(std::size_t index);
    /// The hit slots of the shown file's bookmarks and cues.
    panel_api::StripMarks* marks() const { return marks_; }

    QVariantList qml_rows() const;
    int qml_mode() const { return int(mode()); }
    QString elapsed_qml() const;
    QString ending_qml() const;
    QString duration_qml() const;
    bool behind_live() const;
    QVariantMap live_badge() const;
    double duration_secs() const;
    QVariantList qml_songs() const;
    QVariantList qml_song_fractions() const;
    QVariantMap qml_song_tip() const;

    Q_INVOKABLE void pressStrip(qreal x) { press_strip(x); }
    Q_INVOKABLE void goLive() { go_live(); }
    /// The pointer over the strip at `fraction` of its width, or gone: where
    /// the menu's marker and bookmark entries put their mark.
    Q_INVOKABLE void pointerAt(qreal fraction, bool inside) {
        pointer_fraction_ = inside ? std::optional<double>(fraction) : std::nullopt;
    }
    Q_INVOKABLE QString hoverText(qreal fraction) const;
    Q_INVOKABLE void hoverTape(qreal x, bool inside) {
        hover_tape(inside ? std::optional(float(x)) : std::nullopt);
    }
    Q_INVOKABLE void hoverSong(int index, bool entered) {
        if (index >= 0) hover_song(std::size_t(index), entered);
    }
    Q_INVOKABLE void pressSong(int index) {
        if (index >= 0) press_song(std::size_t(index));
    }

Q_SIGNALS:
    void drawn();
    void songsChanged();
    void songHoverChanged();

private:
    void on_player();
    void redraw();
    const std::vector<float>& bookmark_fractions(const services::NowPlaying& np);
    const std::vector<float>& cue_fractions(const services::NowPlaying& np);
    const std::vector<std::pair<float, float>>& loaded_fractions(const services::NowPlaying& np);
    void update_marks(const services::NowPlaying* np);
    void refresh_songs();
    void set_hovered_song(std::optional<std::size_t> index);

    panel_api::PanelContext context_;
    std::function<std::chrono::steady_clock::time_point()> now_;
    std::chrono::steady_clock::time_point built_;
    std::optional<std::vector<SeekItem>> remembered_;
    SeekRenderKey key_;
    std::optional<StripBounds> painted_;
    std::optional<services::ItemKey> bookmarks_for_;
    std::optional<double> pointer_fraction_;
    std::vector<zyv::library::Bookmark> bookmark_cache_;
    std::optional<services::ItemKey> cues_for_;
    std::vector<services::CueMarker> cue_cache_;
    std::vector<float> bookmark_fracs_, cue_fracs_, song_fracs_, cut_fracs_;
    std::vector<std::pair<float, float>> loaded_fracs_;
    bool wants_frames_ = false;
    // The cached bookmarks' own colours, read with the cache.
    std::vector<std::optional<std::uint32_t>> bookmark_rgb_;
    panel_api::StripMarks* marks_ = nullptr;  // child
    std::vector<SongMark> songs_;
    std::optional<std::size_t> hovered_song_;
    std::optional<float> pointer_x_;  // over the strip, px from its left
    std::uint64_t redraws_ = 0;
};

/// The sections of the kind's settings page: the untitled one (pieces, line,
/// playhead, ending, marks) and "Live" (the station's lead-in). Rows of
/// options that change nothing seen as the record stands are left out.
std::vector<panel_api::SettingSection> seek_kind_page(SeekStripPanel& panel,
                                                      const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels::transport::seek
