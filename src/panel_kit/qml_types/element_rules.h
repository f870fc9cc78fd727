#pragma once
// `Elements` in QML: the rules the kit's element components bind to (which
// keys activate a control, the pieces of a hint line, option-grid columns,
// tile-wall geometry, frequency texts, the colours of a named tile). UI
// thread.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QJSValue>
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
    /// `keyCap(keys)`: the key cap of keys written as bindings write them
    /// ("ctrl-enter", "shift-x"), as `keyCapOf` gives it, through a
    /// property that follows the language.
    Q_PROPERTY(QJSValue keyCap READ key_cap_function NOTIFY languageChanged)

public:
    explicit ElementRules(QObject* parent = nullptr);
    QJSValue key_cap_function() const;

    /// Whether a key event (Qt key and modifier bits) runs a focused
    /// control's action: a bare Enter or Space.
    Q_INVOKABLE bool activates(int key, int modifiers) const;

    /// The children of a hint line from its segments ({text} or {key}), as
    /// [{chip: bool, text}].
    Q_INVOKABLE QVariantList hintElements(const QVariantList& segments) const;
    Q_INVOKABLE QString keyCapOf(const QString& keys) const;

    /// Columns of the option grids for a viewport width, 2 to 4.
    Q_INVOKABLE int gridColumnsForWidth(qreal width) const;
    /// A tile wall laid out across `width`: {columns, tileWidth,
    /// captionAcross}. `caption` < 0 means the default caption size.
    Q_INVOKABLE QVariantMap gridLayout(qreal width, qreal tile, qreal spacing,
                                       int fallbackColumns = 5, bool captions = false,
                                       bool captionsBelow = false, qreal caption = -1) const;

    Q_INVOKABLE QString frequencyShort(qreal hz) const;
    Q_INVOKABLE QString frequencyLabel(qreal hz) const;

    /// A name's tile colour in the given mode, its companion (where the
    /// name's gradient ends), and the ink its emblem is drawn in.
    Q_INVOKABLE QColor nameColor(const QString& name, bool light) const;
    Q_INVOKABLE QColor nameCompanion(const QString& name, bool light) const;
    Q_INVOKABLE QColor emblemInk(const QColor& tile) const;

Q_SIGNALS:
    void languageChanged();

private:
    // Made on first read, in the engine that reads it.
    mutable QJSValue key_cap_;
};

}  // namespace zyv::panel_kit
