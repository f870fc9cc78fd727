#pragma once
// `SliderScale` in QML: a slider's scale, for the rows built from one: the
// position, readout and edit text of a value, the keyboard step, the
// rounded value at a position and where a typed number lands.

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <optional>

#include "panel_kit/slider/slider_spec.h"

namespace zyv::panel_kit {

class SliderScaleObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderScale)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY changed)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY changed)
    Q_PROPERTY(qreal min READ min WRITE setMin NOTIFY changed)
    Q_PROPERTY(qreal max READ max WRITE setMax NOTIFY changed)
    Q_PROPERTY(qreal entryLimit READ entryLimit WRITE setEntryLimit NOTIFY changed)
    Q_PROPERTY(bool time READ time WRITE setTime NOTIFY changed)
    Q_PROPERTY(bool log READ log WRITE setLog NOTIFY changed)
    Q_PROPERTY(bool frequency READ frequency WRITE setFrequency NOTIFY changed)
    Q_PROPERTY(bool percentOfOne READ percentOfOne WRITE setPercentOfOne NOTIFY changed)
    Q_PROPERTY(qreal fineStep READ fineStep WRITE setFineStep NOTIFY changed)
    Q_PROPERTY(qreal step READ step NOTIFY changed)
    /// "time" or "decimal": how typed text is read.
    Q_PROPERTY(QString parser READ parser NOTIFY changed)
    /// The distinct readouts at 101 evenly spread positions, ends included:
    /// a row keeps its value box as wide as the widest, so its strip stays
    /// put while the value moves and lines up with its neighbours'.
    Q_PROPERTY(QStringList readouts READ readouts NOTIFY textsChanged)
    /// `readout(value)` and `editText(value)`: `readoutOf` and `editTextOf`
    /// through properties that change with the language, so the rows that
    /// show them write their numbers again in the new language's form.
    Q_PROPERTY(QJSValue readout READ readout_function NOTIFY textsChanged)
    Q_PROPERTY(QJSValue editText READ edit_text_function NOTIFY textsChanged)

public:
    explicit SliderScaleObject(QObject* parent = nullptr);

    QString unit() const { return QString::fromStdString(spec_.unit); }
    void setUnit(const QString& v);
    int decimals() const { return int(spec_.decimals); }
    void setDecimals(int v);
    qreal min() const { return spec_.min; }
    void setMin(qreal v);
    qreal max() const { return spec_.max; }
    void setMax(qreal v);
    qreal entryLimit() const { return spec_.entry_limit; }
    void setEntryLimit(qreal v);
    bool time() const { return spec_.time; }
    void setTime(bool v);
    bool log() const { return spec_.log; }
    void setLog(bool v);
    bool frequency() const { return spec_.frequency; }
    void setFrequency(bool v);
    bool percentOfOne() const { return spec_.percent_of_one; }
    void setPercentOfOne(bool v);
    qreal fineStep() const { return spec_.fine_step; }
    void setFineStep(qreal v);
    qreal step() const { return slider_key_step(spec_); }
    QString parser() const {
        return spec_.time ? QStringLiteral("time") : QStringLiteral("decimal");
    }

    /// Made once per scale and language: QML reads a list property again
    /// for every element it walks, and each making formats 101 values.
    QStringList readouts() const;

    Q_INVOKABLE qreal fraction(qreal value) const { return slider_fraction(spec_, float(value)); }
    Q_INVOKABLE QString readoutOf(qreal value) const;
    Q_INVOKABLE QString editTextOf(qreal value) const;
    QJSValue readout_function() const;
    QJSValue edit_text_function() const;
    Q_INVOKABLE qreal valueAt(qreal position) const {
        return slider_value_at(spec_, float(position));
    }
    Q_INVOKABLE qreal toPosition(qreal number) const {
        return slider_typed_position(spec_, float(number));
    }

    const SliderSpec& spec() const { return spec_; }

Q_SIGNALS:
    void changed();
    /// The scale or the language changed: every text of a value may read
    /// otherwise.
    void textsChanged();

private:
    SliderSpec spec_;
    struct Readouts {
        std::size_t locale = 0;
        QStringList texts;
    };
    mutable std::optional<Readouts> readouts_;  // dropped on every change
    mutable QJSValue readout_, edit_text_;
};

}  // namespace zyv::panel_kit
