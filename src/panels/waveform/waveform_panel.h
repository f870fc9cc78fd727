#pragma once
// The waveform panel (kind "waveform"): the audible track as a strip of
// bars from its peak envelope (cached, decoded, or growing from a download
// as it arrives or from what the playback has heard), a placeholder shimmer while none is known, and for a
// live stream a rolling trace of its sound or a shape drawn by an
// expression; with the played part, playhead, scrobble point, A-B loop,
// bookmarks and cues over it. A press seeks. Its strip item renders it on
// the window's frame clock only while shown: player notifications only
// wake the item. UI thread.

#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "library/bookmarks/bookmark_store.h"
#include "panel_api/bookmark_ui/strip_marks.h"
#include "panel_api/panel/panel_context.h"
#include "panels/common/viz_panel.h"
#include "panels/waveform/waveform_config.h"
#include "panels/waveform/waveform_live.h"
#include "panels/waveform/waveform_loader.h"
#include "panels/waveform/waveform_paint.h"
#include "panels/waveform/waveform_peaks.h"
#include "services/cues/cues.h"

class QPainter;

namespace zyv::panels::waveform {

/// The slow and outside pieces, replaceable so tests reach neither the
/// cache folder, the decoder, the thread pool nor the scrobbler.
struct WaveformDeps {
    /// The peak jobs; their `download` defaults to the audible entry's
    /// download the player's engine keeps.
    PeakJobs jobs;
    std::function<double()> now;  // seconds on a steady clock
    /// The scrobble point as a fraction of the track, when the scrobbler gives one.
    std::function<std::optional<float>()> scrobble_point;
};

/// The streaming badge of a live stream: its colour role, opacity, and
/// whether the dashed centre line shows (in `dash_role` at `dash_opacity`).
struct StreamBadge {
    bool shown = false;
    std::string role = "accent";  // "accent", "text_faint", "fixed_red"
    float opacity = 1;
    bool dashes = false;
    std::string dash_role = "accent";
    float dash_opacity = 1;
    bool operator==(const StreamBadge&) const = default;
};
/// `state`: 0 opening, 1 on air, 2 reconnecting, 3 dropped, other: none.
StreamBadge stream_badge(bool playing, std::uint8_t state, bool behind, float panel_clock);

class WaveformPanel : public VizPanelBase<WaveformConfig> {
    Q_OBJECT
    Q_PROPERTY(int face READ face NOTIFY drawn)
    Q_PROPERTY(QString unavailableText READ unavailable_text CONSTANT)
    Q_PROPERTY(bool seekable READ seekable_strip NOTIFY drawn)
    Q_PROPERTY(QVariantMap badge READ qml_badge NOTIFY drawn)
    Q_PROPERTY(zyv::panel_api::StripMarks* marks READ marks CONSTANT)
public:
    /// What the panel's root shows: nothing, the canvas, or the label.
    enum class Face { empty = 0, canvas = 1, unavailable = 2 };

    WaveformPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                  WaveformConfig config, WaveformDeps deps = {});
    ~WaveformPanel() override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;

    /// One frame's decisions: what the strip shows, peak requests, marks.
    void render() override;
    /// Paints the last render into a strip of that size at the origin and
    /// records the strip's bounds (for presses and the live columns).
    void paint(QPainter& painter, float width, float height) override;
    /// A primary press at x px from the strip's left: seeks there.
    void press(float x) override;

    Face face_kind() const { return face_; }
    int face() const { return int(face_); }
    const WaveSource& current_source() const { return current_; }
    const WaveSource& previous_source() const { return previous_; }
    const PeakLoadState& load_state() const { return loader_->state(); }
    const WaveMarks& strip_marks() const { return marks_in_; }
    const StreamBadge& badge() const { return badge_; }
    const MotionExpression& motion() const { return motion_; }
    const LiveTraceState& live_trace() const { return live_; }
    std::uint64_t load_generation() const { return loader_->generation(); }
    /// Seconds on the panel clock.
    float panel_clock() const;

    QString unavailable_text() const;
    bool seekable_strip() const { return seekable_; }
    QVariantMap qml_badge() const;
    panel_api::StripMarks* marks() const { return overlay_; }
    Q_INVOKABLE void pressStrip(qreal x) { press(float(x)); }
    Q_INVOKABLE QString hoverText(qreal fraction) const;
    /// The pointer over the line at `fraction` of its width, or gone: where
    /// the menu's marker and bookmark entries put their mark.
    Q_INVOKABLE void pointerAt(qreal fraction, bool inside) {
        pointer_fraction_ = inside ? std::optional<double>(fraction) : std::nullopt;
    }

    // The settings page's setters.
    /// Index 0 the played colour, 1 the unplayed one.
    void set_bar_colour(int index, const std::string& text);
    void reset_live_expression();

Q_SIGNALS:
    /// Something the strip shows may have changed: the item renders on its
    /// next frame while it is shown.
    void wake();
    /// A render finished.
    void drawn();

private:
    void set_wave_source(WaveSource next);
    void clear_sources();
    void read_marks(const services::NowPlaying* np, bool seekable);
    void update_motion();

    WaveformDeps deps_;
    std::unique_ptr<PeakLoader> loader_;
    double clock_origin_ = 0;
    float motion_clock_ = 0;
    double last_render_ = 0;
    WaveSource previous_ = source::Empty{}, current_ = source::Empty{};
    double switched_at_ = 0;
    LiveTraceState live_;
    MotionExpression motion_;
    std::optional<services::ItemKey> bookmarks_for_, cues_for_;
    std::optional<double> pointer_fraction_;
    std::vector<zyv::library::Bookmark> bookmark_cache_;
    std::vector<services::CueMarker> cue_cache_;
    std::optional<panel_api::StripBounds> strip_;
    std::optional<double> duration_;
    WaveMarks marks_in_;
    StreamBadge badge_;
    Face face_ = Face::empty;
    bool seekable_ = false;
    panel_api::StripMarks* overlay_ = nullptr;  // child
    std::shared_ptr<bool> alive_;
    // The face, seekable flag and badge the view was last told of.
    struct Announced {
        Face face;
        bool seekable;
        StreamBadge badge;
        bool operator==(const Announced&) const = default;
    };
    std::optional<Announced> announced_;
};

}  // namespace zyv::panels::waveform
