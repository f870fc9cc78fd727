#pragma once
// The equaliser widget (kind "eq widget"): an icon with a badge counting
// the bands off flat, a sparkline of the response, a halo while the spatial
// stage runs, and one click to open the equaliser or switch it. It keeps no
// equaliser state: every draw reads the shared state again, and every
// equaliser change asks for a draw. UI thread.

#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panels/eq_widget/eq_figures.h"
#include "panels/eq_widget/eq_widget_config.h"

namespace zyv::panels::eq_widget {

inline constexpr const char* kEqTooltipView = "EqTooltip";

class EqWidgetPanel : public dock::KindPanel<EqWidgetConfig> {
    Q_OBJECT
    Q_PROPERTY(bool showIcon READ show_icon NOTIFY drawn)
    Q_PROPERTY(bool showCurve READ show_curve NOTIFY drawn)
    Q_PROPERTY(bool clickable READ clickable NOTIFY drawn)
    Q_PROPERTY(bool eqEnabled READ eq_on NOTIFY drawn)
    Q_PROPERTY(bool spatial READ spatial NOTIFY drawn)
    Q_PROPERTY(int badgeCount READ badge_count NOTIFY drawn)
    Q_PROPERTY(QString iconRole READ icon_role NOTIFY drawn)
    Q_PROPERTY(qreal curveMidY READ curve_mid_y NOTIFY drawn)
    Q_PROPERTY(QVariantList curveArea READ curve_area NOTIFY drawn)
    Q_PROPERTY(QVariantList curveBands READ curve_bands NOTIFY drawn)
public:
    // What its settings window shows of the kind (the settings pages).
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;
    /// The canvas of the sparkline, in px.
    static constexpr double kCurveWidth = 44, kCurveHeight = 16;

    EqWidgetPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                  EqWidgetConfig config, EqSource source = {});
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    panel_api::PanelSize default_min_size() const override;

    const EqState& state() const { return state_; }
    const Sparkline& curve() const { return curve_; }
    std::uint64_t redraws() const { return redraws_; }
    /// Reads the shared state again and draws.
    void refresh();

    void set_click(core::EqClick click);
    void set_readout(core::EqReadout readout);
    void set_badge(bool on);

    bool show_icon() const { return config().readout != core::EqReadout::curve; }
    bool show_curve() const { return config().readout != core::EqReadout::icon; }
    bool clickable() const { return config().click != core::EqClick::nothing; }
    bool eq_on() const { return state_.enabled; }
    bool spatial() const { return state_.spatial; }
    /// The badge's count; 0 while no badge shows.
    int badge_count() const;
    QString icon_role() const;
    qreal curve_mid_y() const { return curve_.mid_y; }
    QVariantList curve_area() const;
    QVariantList curve_bands() const;

    /// A left press on the widget row.
    Q_INVOKABLE void press();
    Q_INVOKABLE QObject* hoverCard();

Q_SIGNALS:
    void drawn();

private:
    panel_api::PanelContext context_;
    EqSource source_;
    EqState state_;
    Sparkline curve_;
    std::uint64_t redraws_ = 0;
    // The card last handed out, dropped when the next replaces it.
    QPointer<QObject> card_;
};

}  // namespace zyv::panels::eq_widget
