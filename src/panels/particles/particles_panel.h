#pragma once
// The particles panel (kind "particles"): a field of dots or squares that
// its emitters spawn continuously or in bursts fired by signals, flying
// under gravity, drag and turbulence and fading out, with the workspace's
// signals driving emitter and scene values through the panel's routes; it
// stands still on pause when asked. An edit mode shows each emitter's
// marker and outline and lets the mouse move them. Its canvas item renders
// it on the window's frame clock only while shown: while playing, and while
// particles live once playback stops; player notifications only wake the
// item, and a hidden panel asks no signal. UI thread.

#include <QImage>

#include <functional>
#include <optional>
#include <vector>

#include "panel_api/routes/parameter_route_editor.h"
#include "panels/common/viz_panel.h"
#include "panels/particles/particles_config.h"
#include "panels/particles/particles_field.h"

namespace zyv::panels::particles {

class ParticlesPanel : public VizPanel<ParticlesConfig, ParticlesPanel> {
    Q_OBJECT
    /// The route editor its settings window's route blocks show.
    Q_PROPERTY(QObject* routeEditor READ route_editor CONSTANT)
public:
    /// Emitter ids are made unique first. `now` gives seconds on a steady
    /// clock (tests move it by hand).
    ParticlesPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                   ParticlesConfig config, std::function<double()> now = {});
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;

    void set_canvas_size(float width, float height) override;
    void render() override;
    void paint(QPainter& painter, float width, float height) override;
    void pointer_down(float x, float y) override;
    void pointer_move(float x, float y) override;
    void pointer_up() override;
    bool own_cursor() const override { return editing_; }

    /// Edit mode: flips it and drops the grab.
    void toggle_edit_mode();
    bool edit_mode() const { return editing_; }
    std::optional<std::size_t> grabbed() const { return grabbed_; }
    const ParticleField& field() const { return field_; }
    /// Its routes as the settings window edits them: the open route block,
    /// the Quiet and Loud sliders and, with the context's router, the
    /// signal forms; every change is stored in the configuration.
    panel_api::ParameterRouteEditor* route_editor() const { return routes_; }

Q_SIGNALS:
    void wake();

private:
    ParticleField field_;
    SignalLookup signal_;
    float width_ = 0, height_ = 0;
    bool editing_ = false;
    std::optional<std::size_t> grabbed_;
    QImage picture_;
    panel_api::SignalsHost* signals_host_ = nullptr;
    panel_api::ParameterRouteEditor* routes_ = nullptr;
};

}  // namespace zyv::panels::particles
