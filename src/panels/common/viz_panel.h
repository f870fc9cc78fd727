#pragma once
// What every visualizer panel is built from: its kind's configuration
// panel and the canvas it draws, the panel context, the steady clock it
// runs on (tests give their own), the player's analysis feed, the hold flag
// and whether the canvas still wants frames, its QML view and its copy; the
// wiring that turns the player's and the panel's own changes into the
// panel's `wake()`; and the Behavior page's Playback section of one
// hold-on-pause switch. A kind states its drawing, its pages and its menu.
// UI thread.

#include <functional>
#include <memory>
#include <optional>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panels/common/background.h"
#include "panels/common/qml_view.h"
#include "panels/common/viz_canvas.h"
#include "panels/common/viz_rules.h"
#include "services/player/player.h"

namespace zyv::panels {

/// `now`, or seconds on the steady clock when it is empty.
inline std::function<double()> viz_clock(std::function<double()> now) {
    return now ? now : steady_seconds;
}

/// The shared part of every visualizer: the context, the clock, the feed,
/// the hold flag, the frame flag and the kind's QML view.
template <core::PanelConfig Config>
class VizPanelBase : public dock::KindPanel<Config>, public VizCanvas {
public:
    /// `view`: the kind's view in the panels' QML module, e.g. "VuPanel".
    VizPanelBase(const dock::PanelKind& kind, panel_api::PanelContext context, Config config,
                 std::function<double()> now, const char* view)
        : dock::KindPanel<Config>(kind, std::move(config), context.tab_hosts),
          context_(std::move(context)),
          now_(viz_clock(std::move(now))),
          view_(view) {}

    QUrl view_source() const override { return panels_qml_view(view_); }
    bool wants_frames() const override { return wants_frames_; }
    /// The hold rule: an entry loaded, not playing, the queue not ended and
    /// the kind's hold on pause on.
    bool holding() const { return hold_; }

protected:
    // The pages show the colours the canvas paints with.
    void palette_moved() override { Q_EMIT this->paletteChanged(); }

    /// Takes the player's feed and wakes the canvas on every change of the
    /// player or of the panel. `Panel` declares the `wake()` signal.
    template <class Panel>
    void wire(Panel* self) {
        if (context_.player) {
            feed_ = context_.player->analysis_feed();
            QObject::connect(context_.player.data(), &services::Player::changed, self,
                             &Panel::wake);
        }
        QObject::connect(self, &panel_api::PanelView::changed, self, &Panel::wake);
    }
    /// A frame's start: `holding()` by the hold rule under `freeze`; whether
    /// music plays (the frames go on while it does).
    bool begin_frame(bool freeze) {
        auto* player = context_.player.data();
        hold_ = viz_holding(player, freeze);
        return viz_playing(player);
    }

    panel_api::PanelContext context_;
    std::function<double()> now_;
    std::shared_ptr<services::AnalysisFeed> feed_;
    bool hold_ = false;
    bool wants_frames_ = false;

private:
    const char* view_;
};

/// A visualizer made from the context, the configuration and the clock
/// alone: `Panel` (the kind's class) is copied over the same three.
template <core::PanelConfig Config, class Panel>
class VizPanel : public VizPanelBase<Config> {
public:
    using VizPanelBase<Config>::VizPanelBase;

    std::shared_ptr<panel_api::PanelView> duplicate() const override {
        return std::make_shared<Panel>(this->kind(), this->context_, this->config(), this->now_);
    }
};

/// The Playback section ("viz-section-playback", the pause icon unless the
/// kind has its own) with the hold-on-pause switch `row_id` and its search
/// `words`; none when the search leaves it out.
inline std::optional<panel_api::SettingSection> viz_playback_section(
    const panel_kit::SettingsSearch& search, const char* row_id, bool freeze,
    std::function<void(bool)> set, const char* icon = "icons/pause.svg",
    std::vector<std::string> words = {}) {
    panel_api::SectionBuilder b(search, "viz-section-playback", icon);
    panel_api::toggle(b.add(panel_api::SettingRow::Kind::Toggle, row_id, std::move(words)),
                      freeze, std::move(set));
    return b.finish();
}

}  // namespace zyv::panels
