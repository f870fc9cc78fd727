#pragma once
// `SlotEditor` in QML: the sixteen slots of a shader at once, each with its
// label and the WGSL expression that reads it, and either a live read-out
// (a route feeds it) or a slider for its hand-set value. Values are those
// of the moment the block is drawn: it computes them again when its window
// draws a frame and asks for a new drawing only when one changed. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>

#include "core/json/codec.h"
#include "core/settings/shaders.h"
#include "panel_api/signals/signals_host.h"
#include "viz/signals/shader_slots.h"

namespace zyv::panel_kit {
class StripGestureObject;
}

namespace zyv::panel_api {

/// What the host page hands the block: the routes, hand-set pairs and slot
/// labels as they are now, and the hook that sets one hand-set value.
struct ShaderSlotsSource {
    std::function<std::vector<core::Route>()> routes;
    std::function<std::vector<core::SlotValue>()> manual;
    std::function<viz::SlotLabels()> labels;
    std::function<void(std::size_t slot, float value)> set_manual;
};

/// Whether an enabled route names the slot (its signal need not exist).
bool slot_is_routed(const std::vector<core::Route>& routes, std::size_t slot);

class SlotEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++ by the page that shows a shader's slots")
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(zyv::panel_api::SignalsHost* signalsHost READ signals_host CONSTANT)

public:
    SlotEditor(SignalsHost* signals, ShaderSlotsSource source, QObject* parent = nullptr);

    int revision() const { return revision_; }
    SignalsHost* signals_host() const { return signals_; }
    const viz::ShaderSlots& values() const { return slots_; }

    /// Computes the values again; a new drawing only when something changed.
    Q_INVOKABLE void refresh();
    /// Slot `i`: {title, expression, routed, value, readout, slider,
    /// fraction, typing, fill}.
    Q_INVOKABLE QVariantMap slotView(int i) const;
    Q_INVOKABLE QObject* sliderGesture(int i) const;
    /// A drag or a typed value of slot `i`'s slider.
    Q_INVOKABLE void setManual(int i, double value);

Q_SIGNALS:
    void changed();

private:
    SignalsHost* signals_;
    ShaderSlotsSource source_;
    std::vector<core::Route> routes_;
    viz::ShaderSlots slots_;
    std::array<panel_kit::StripGestureObject*, viz::kSlotCount> gestures_{};
    int revision_ = 0;
};

}  // namespace zyv::panel_api
