#pragma once
// `Elements` in QML: the rules the kit's element components bind to (which
// keys activate a control, the pieces of a hint line, option-grid columns,
// tile-wall geometry, frequency texts, the colours of a named tile). UI
// thread.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace zyv::panel_kit {

class ElementRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Elements)
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Whether a key event (Qt key and modifier bits) runs a focused
    /// control's action: a bare Enter or Space.
    Q_INVOKABLE bool activates(int key, int modifiers) const;

    /// The children of a hint line from its segments ({text} or {key}), as
    /// [{chip: bool, text}].
    Q_INVOKABLE QVariantList hintElements(const QVariantList& segments) const;
    Q_INVOKABLE QString ctrlShortcut(const QString& key) const;

    /// Columns of the option grids for a viewport width, 2 to 4.
    Q_INVOKABLE int gridColumnsForWidth(qreal width) const;
    /// A tile wall laid out across `width`: {columns, tileWidth,
    /// captionAcross}. `caption` < 0 means the default caption size.
    Q_INVOKABLE QVariantMap gridLayout(qreal width, qreal tile, qreal spacing,
                                       int fallbackColumns = 5, bool captions = false,
                                       bool captionsBelow = false, qreal caption = -1) const;

    Q_INVOKABLE QString frequencyShort(qreal hz) const;
    Q_INVOKABLE QString frequencyLabel(qreal hz) const;

    /// A name's tile colour in the given mode, and the ink its emblem is
    /// drawn in.
    Q_INVOKABLE QColor nameColor(const QString& name, bool light) const;
    Q_INVOKABLE QColor emblemInk(const QColor& tile) const;
};

}  // namespace zyv::panel_kit
