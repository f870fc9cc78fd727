#pragma once
// `InlineEditor` in QML: the host view's one in-place value editor, shared
// by its slider rows. A row asks `editing(key)` to choose its look, calls
// `start` on a press of its value box and hands the field's events to
// `event`, which tells it the position to apply, if any.

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariant>

#include "panel_kit/slider/inline_edit.h"

namespace zyv::panel_kit {

class InlineEditorObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(InlineEditor)
    /// The key of the row being edited; empty while idle.
    Q_PROPERTY(QString editingKey READ editingKey NOTIFY changed)
    /// The open field's id; 0 while idle.
    Q_PROPERTY(double editorId READ editorId NOTIFY changed)

public:
    using QObject::QObject;

    QString editingKey() const;
    double editorId() const;

    /// Opens a field for row `key` (another row's field closes unapplied);
    /// the new field's id.
    Q_INVOKABLE double start(const QString& key);
    // QObject's event(QEvent*) stays callable beside the field event below.
    using QObject::event;
    /// A field event: "enter" (with the field's text), "focusLost",
    /// "textChanged" or "focusGained". `parser` is "time" or "decimal";
    /// `toPosition` maps a typed number to a position (identity when not a
    /// function). The position to apply, or undefined.
    Q_INVOKABLE QVariant event(double editor, const QString& kind, const QString& text,
                               const QString& parser, double entryLimit, QJSValue toPosition);
    Q_INVOKABLE void setEditorBounds(qreal x, qreal y, qreal width, qreal height);
    Q_INVOKABLE bool editorHit(qreal x, qreal y) const;
    Q_INVOKABLE void close();

    InlineEdit& record() { return edit_; }

Q_SIGNALS:
    void changed();

private:
    InlineEdit edit_;
};

}  // namespace zyv::panel_kit
