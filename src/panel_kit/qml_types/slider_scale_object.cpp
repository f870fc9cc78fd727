/*
 * Holds one slider's settings in `spec_` and formats values from it for QML. A setter that finds a
 * real difference stores it and emits `changed`; the constructor's own handler then drops the
 * cached readouts and emits `textsChanged`, which a language change emits too. The text functions
 * handed to QML are made on first read and kept.
 */
#include "panel_kit/qml_types/slider_scale_object.h"

#include <algorithm>

#include <QJSEngine>

#include "i18n/locales.h"
#include "panel_kit/i18n/i18n.h"

namespace zyv::panel_kit {

SliderScaleObject::SliderScaleObject(QObject* parent) : QObject(parent) {
    // Connected before anyone else can connect, so the cache is gone before other direct listeners
    // of `changed` read `readouts` again.
    connect(this, &SliderScaleObject::changed, this, [this] {
        readouts_.reset();
        Q_EMIT textsChanged();
    });
    // No reset is needed here: the cache carries its locale index and `readouts` compares it.
    on_language_change(this, [this] { Q_EMIT textsChanged(); });
}

void SliderScaleObject::setUnit(const QString& v) {
    if (spec_.unit == v.toStdString()) return;
    spec_.unit = v.toStdString();
    Q_EMIT changed();
}
void SliderScaleObject::setDecimals(int v) {
    // Clamped before the cast, as a negative count would wrap to a huge size_t: -1 gives 0.
    const std::size_t d = std::size_t(std::clamp(v, 0, 65535));
    if (spec_.decimals == d) return;
    spec_.decimals = d;
    Q_EMIT changed();
}
void SliderScaleObject::setMin(qreal v) {
    // Compared as float, the stored type: a double 0.1 never equals its float, so each repeated
    // write would signal a change.
    if (spec_.min == float(v)) return;
    spec_.min = float(v);
    Q_EMIT changed();
}
void SliderScaleObject::setMax(qreal v) {
    if (spec_.max == float(v)) return;
    spec_.max = float(v);
    Q_EMIT changed();
}
void SliderScaleObject::setEntryLimit(qreal v) {
    if (spec_.entry_limit == float(v)) return;
    spec_.entry_limit = float(v);
    Q_EMIT changed();
}
void SliderScaleObject::setTime(bool v) {
    if (spec_.time == v) return;
    spec_.time = v;
    Q_EMIT changed();
}
void SliderScaleObject::setLog(bool v) {
    if (spec_.log == v) return;
    spec_.log = v;
    Q_EMIT changed();
}

void SliderScaleObject::setFrequency(bool v) {
    if (spec_.frequency == v) return;
    spec_.frequency = v;
    Q_EMIT changed();
}

void SliderScaleObject::setPercentOfOne(bool v) {
    if (spec_.percent_of_one == v) return;
    spec_.percent_of_one = v;
    Q_EMIT changed();
}

void SliderScaleObject::setFineStep(qreal v) {
    // Zero, negative and NaN all fail `v > 0` and are stored as 0.
    const float step = v > 0 ? float(v) : 0.0f;
    if (spec_.fine_step == step) return;
    spec_.fine_step = step;
    Q_EMIT changed();
}

QString SliderScaleObject::readoutOf(qreal value) const {
    return QString::fromStdString(slider_value_text(spec_, float(value)));
}

QStringList SliderScaleObject::readouts() const {
    const std::size_t locale = i18n::current_locale_index();
    if (readouts_ && readouts_->locale == locale) return readouts_->texts;
    QStringList out;
    for (int i = 0; i <= 100; ++i) out.append(readoutOf(valueAt(i / 100.0)));
    out.removeDuplicates();
    readouts_ = Readouts{locale, out};
    return out;
}

QString SliderScaleObject::editTextOf(qreal value) const {
    return QString::fromStdString(format_slider_value(spec_, float(value)));
}

QJSValue SliderScaleObject::readout_function() const {
    // Without an engine yet the value stays undefined, and the next read tries again.
    if (readout_.isUndefined())
        if (QJSEngine* js = qjsEngine(this))
            readout_ =
                language_bound_function(js, const_cast<SliderScaleObject*>(this), "readoutOf");
    return readout_;
}

QJSValue SliderScaleObject::edit_text_function() const {
    if (edit_text_.isUndefined())
        if (QJSEngine* js = qjsEngine(this))
            edit_text_ =
                language_bound_function(js, const_cast<SliderScaleObject*>(this), "editTextOf");
    return edit_text_;
}

}  // namespace zyv::panel_kit
