/*
 * Keeps the equaliser state last read from an EqSource, with the sparkline made from it, and
 * serves both to QML. refresh renews the two together and emits drawn, on which the bound
 * properties are read again; equaliser changes, language changes and the setters all go through
 * it. press acts on the source and leaves the redraw to the change signal. hoverCard uses the same
 * kept state, so card and icon agree.
 */
#include "panels/eq_widget/eq_widget_panel.h"

#include <QPointF>
#include <QVariantMap>

#include "i18n/messages.h"
#include "panel_api/helpers/view_objects.h"
#include "panel_kit/i18n/i18n.h"
#include "services/player/eq_control.h"

namespace zyv::panels::eq_widget {

// The order of initialisation matters: the base reads context.tab_hosts before context is moved
// from, and the default source takes the player from context_, which holds it by then. A source
// without a state reader is replaced whole, so source_.state can be called unchecked everywhere
// below.
EqWidgetPanel::EqWidgetPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                             EqWidgetConfig config, EqSource source)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      source_(source.state ? std::move(source) : shared_eq_source(context_.player)) {
    // The static makes the registration run once per process, with the first widget built.
    static const bool registered = [] {
        panel_api::register_hover_card_view(
            QString::fromLatin1(kEqTooltipView),
            QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/EqTooltipCard.qml")));
        return true;
    }();
    (void)registered;
    connect(&services::EqSignals::instance(), &services::EqSignals::changed, this,
            &EqWidgetPanel::refresh);
    state_ = source_.state();
    refresh();
    // The constructor's own draw is not counted; redraws() tells the refreshes since.
    redraws_ = 0;
    panel_kit::on_language_change(this, [this] { refresh(); });
}

QUrl EqWidgetPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/EqWidgetPanel.qml"));
}

// The source is passed on, so the copy reads and drives the same equaliser as this widget.
std::shared_ptr<panel_api::PanelView> EqWidgetPanel::duplicate() const {
    return std::make_shared<EqWidgetPanel>(kind(), context_, config(), source_);
}

panel_api::PanelSize EqWidgetPanel::default_min_size() const {
    return {dock::eq_widget_min_width(core::enum_text(config().readout)), 40};
}

// The curve is finished before drawn goes out, because directly connected receivers read the
// getters during the signal. With the curve hidden no response is sampled, and the sparkline is
// empty with its middle line at 8. With the equaliser off there are still 44 samples, all 0, which
// draw a flat line.
void EqWidgetPanel::refresh() {
    state_ = source_.state();
    std::vector<float> samples;
    if (show_curve()) {
        samples.reserve(kResponseSamples);
        for (float hz : response_frequencies())
            samples.push_back(state_.enabled && source_.response_db ? source_.response_db(hz)
                                                                    : 0.0f);
    }
    curve_ = sparkline(samples, 0, 0, kCurveWidth, kCurveHeight);
    ++redraws_;
    Q_EMIT drawn();
}

// The count follows the gains alone, so it stays the same when the equaliser is switched off.
int EqWidgetPanel::badge_count() const {
    if (!show_icon() || !config().badge) return 0;
    return int(eq_figures(state_.gains).off_flat);
}

QString EqWidgetPanel::icon_role() const {
    return QString::fromStdString(eq_icon_role(state_.enabled, eq_figures(state_.gains).off_flat));
}

QVariantList EqWidgetPanel::curve_area() const {
    QVariantList out;
    for (const auto& p : curve_.area) out.push_back(QPointF(p.x, p.y));
    return out;
}

QVariantList EqWidgetPanel::curve_bands() const {
    QVariantList out;
    for (const auto& band : curve_.bands) {
        // Each quad is added as one nested list, so QML gets lists of four points and not one flat
        // run.
        QVariantList quad;
        for (const auto& p : band) quad.push_back(QPointF(p.x, p.y));
        out.push_back(quad);
    }
    return out;
}

void EqWidgetPanel::press() {
    switch (config().click) {
        case core::EqClick::open:
            if (source_.open_window) source_.open_window();
            break;
        // The state is read from the source again, so the press flips the present value even if
        // state_ is behind.
        case core::EqClick::toggle:
            // The change notice that follows redraws the widget.
            if (source_.set_enabled) source_.set_enabled(!source_.state().enabled);
            break;
        case core::EqClick::nothing: break;
    }
}

// card_ turns null by itself if the card was destroyed elsewhere, so only a card that still exists
// is scheduled for deletion.
QObject* EqWidgetPanel::hoverCard() {
    QVariantList rows;
    for (const auto& r : eq_card_rows(state_, config().click)) {
        QVariantMap row;
        row.insert(QStringLiteral("text"), QString::fromStdString(r.text));
        row.insert(QStringLiteral("muted"), r.muted);
        rows.push_back(row);
    }
    QVariantMap content;
    content.insert(QStringLiteral("rows"), rows);
    // The view takes the new card before the event loop runs again, so the
    // old one can go then; an open card asks anew on every redraw.
    if (card_) card_->deleteLater();
    card_ = panel_api::new_hover_card(this, QString::fromLatin1(kEqTooltipView), content);
    return card_;
}

void EqWidgetPanel::set_click(core::EqClick click) {
    edit_config([click](EqWidgetConfig& c) { c.click = click; });
    refresh();
}

// No equaliser signal follows a settings change, so the setters redraw themselves. Going from the
// icon alone to a readout with the curve needs it most: the curve was left empty and has to be
// sampled first.
void EqWidgetPanel::set_readout(core::EqReadout readout) {
    edit_config([readout](EqWidgetConfig& c) { c.readout = readout; });
    refresh();
}

void EqWidgetPanel::set_badge(bool on) {
    edit_config([on](EqWidgetConfig& c) { c.badge = on; });
    refresh();
}

panel_api::Menu EqWidgetPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    // The menu can outlive the panel, so its actions hold a weak pointer and do nothing once the
    // panel is gone. While an action runs, the locked pointer keeps the panel alive.
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    auto self_of = [](const std::weak_ptr<panel_api::PanelView>& w) {
        return std::static_pointer_cast<EqWidgetPanel>(w.lock());
    };
    panel_api::Menu own;
    own.action("eq-open", i18n::tr("eq-open"), "icons/audio-lines.svg", [weak, self_of] {
        if (auto self = self_of(weak); self && self->source_.open_window)
            self->source_.open_window();
    });
    panel_api::MenuEntry flatten;
    flatten.id = "eq-flatten";
    flatten.label = i18n::tr("eq-flatten");
    flatten.icon = "icons/minus.svg";
    // Decided when the menu is built, from a fresh read: one band beyond 0.05 dB is enough,
    // whether the equaliser is on or off.
    flatten.enabled = eq_figures(source_.state().gains).off_flat > 0;
    flatten.action = [weak, self_of] {
        if (auto self = self_of(weak); self && self->source_.flatten) self->source_.flatten();
    };
    own.add(std::move(flatten));
    own.separator();
    // The widget's own entries come first, then those handed in, in their order.
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::eq_widget
