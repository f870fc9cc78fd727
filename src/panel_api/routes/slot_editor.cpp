/*
 * Turns a shader's routes and hand-set values into what QML draws for each slot. `refresh` pulls
 * from the source hooks and the signal router, caches the result and raises `revision_` with
 * `changed`, and `slotView` reads only that cache. Writes go out through `set_manual` and come
 * back in by another refresh. The signals host is held unowned and may be null.
 */
#include "panel_api/routes/slot_editor.h"

#include <cmath>

#include "i18n/format.h"
#include "panel_api/signals/signals_host.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/qml_types/strip_object.h"
#include "viz/signals/signal_labels.h"
#include "viz/signals/signal_router.h"

namespace zyv::panel_api {

// A target that names no slot gives an empty optional, which equals no number, so such routes
// never match.
bool slot_is_routed(const std::vector<core::Route>& routes, std::size_t slot) {
    for (const auto& r : routes)
        if (r.enabled && viz::slot_target_index(r.target) == slot) return true;
    return false;
}

SlotEditor::SlotEditor(SignalsHost* signals, ShaderSlotsSource source, QObject* parent)
    : QObject(parent), signals_(signals), source_(std::move(source)) {
    for (auto& g : gestures_) g = new panel_kit::StripGestureObject(this);
    if (signals_) connect(signals_, &SignalsHost::changed, this, &SlotEditor::refresh);
    // The slots' numbers are written in the language of the view.
    panel_kit::on_language_change(this, [this] {
        ++revision_;
        Q_EMIT changed();
    });
    // `revision_` is normally still 0 here, so this first result is published even when it equals
    // the defaults.
    refresh();
}

void SlotEditor::refresh() {
    auto routes = source_.routes ? source_.routes() : std::vector<core::Route>{};
    const auto manual = source_.manual ? source_.manual() : std::vector<core::SlotValue>{};
    viz::ShaderSlots next;
    if (signals_ && signals_->router()) {
        next = viz::compute_slot_values(manual, routes, *signals_->router());
    } else {
        viz::apply_manual_slots(next, manual);
    }
    next.labels = source_.labels ? source_.labels() : viz::SlotLabels{};
    // Routes are compared too: switching one off can turn a read-out into a slider while the value
    // stays the same.
    if (revision_ > 0 && next.values == slots_.values && next.labels == slots_.labels &&
        routes == routes_)
        return;
    routes_ = std::move(routes);
    slots_ = std::move(next);
    ++revision_;
    Q_EMIT changed();
}

// Only `fill` is clamped: a value of 1.5 gives `typing` "150" and `fraction` 1.5, but `fill` 1.
QVariantMap SlotEditor::slotView(int i) const {
    if (i < 0 || std::size_t(i) >= viz::kSlotCount) return {};
    const float v = slots_.values[std::size_t(i)];
    const bool routed = slot_is_routed(routes_, std::size_t(i));
    return {
        {"title", QString::fromStdString(viz::slot_display_label(slots_.labels, std::size_t(i)))},
        {"expression", QString::fromStdString(viz::slot_expression(std::size_t(i)))},
        {"routed", routed},
        {"value", double(v)},
        {"readout", QString::fromStdString(i18n::format_decimal(2, v))},
        {"slider", !routed},
        {"fraction", double(v)},
        {"typing", QString::number(std::lround(double(v) * 100.0))},
        {"fill", double(viz::clamp_or_low(v, 0.0f, 1.0f))}};
}

QObject* SlotEditor::sliderGesture(int i) const {
    if (i < 0 || std::size_t(i) >= viz::kSlotCount) return nullptr;
    return gestures_[std::size_t(i)];
}

// Clamps before storing, so 1.4 is stored as 1.
void SlotEditor::setManual(int i, double value) {
    if (i < 0 || std::size_t(i) >= viz::kSlotCount || !source_.set_manual) return;
    source_.set_manual(std::size_t(i), viz::clamp_or_low(float(value), 0.0f, 1.0f));
    refresh();
}

}  // namespace zyv::panel_api
