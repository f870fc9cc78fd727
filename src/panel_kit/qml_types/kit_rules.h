#pragma once
// `Kit` in QML: the kit's rules that components bind to (tone colours,
// typed numbers, row texts by message id, strip painting and keys, key
// names, letter buckets, menu places, a layout settled at once, an item's place
// among its siblings). UI thread.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace zyv::panel_kit {

struct KeyMods;

class KitRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Kit)
    QML_SINGLETON
    /// `rowTexts(id, extra)`: the texts of `rowTextsOf`, through a property
    /// that follows the language, so a binding that shows them does too.
    Q_PROPERTY(QJSValue rowTexts READ row_texts_function NOTIFY languageChanged)
    /// `kindTitle(kind)`, following the language likewise.
    Q_PROPERTY(QJSValue kindTitle READ kind_title_function NOTIFY languageChanged)

public:
    explicit KitRules(QObject* parent = nullptr);

    QJSValue row_texts_function() const;
    QJSValue kind_title_function() const;

    /// A tone's colour; Info is the muted colour given (as the item draws it).
    Q_INVOKABLE QColor toneColor(int tone, const QColor& muted) const;
    /// The tone as ink for text drawn on `background` (`tone_text_on`).
    Q_INVOKABLE QColor toneTextOn(int tone, const QColor& muted, const QColor& background) const;
    Q_INVOKABLE QString toneIcon(int tone) const;
    /// The colour with its alpha replaced.
    Q_INVOKABLE QColor withAlpha(const QColor& color, qreal alpha) const;
    /// The outline of a field holding the keys: the highlight a shade
    /// darker, no lighter than a middle lightness (a pale highlight would
    /// not show against the field).
    Q_INVOKABLE QColor focusOutline(const QColor& highlight) const;

    /// Runs the layout passes `item`'s subtree waits for now (settle_layout),
    /// so an item just made reads the height it keeps.
    Q_INVOKABLE void settleLayout(QQuickItem* item) const;
    /// Moves `item` just after (or before) its sibling among their parent's
    /// children, which Tab follows as painting does; nothing when they are
    /// not siblings.
    Q_INVOKABLE void stackAfter(QQuickItem* item, QQuickItem* sibling) const;
    Q_INVOKABLE void stackBefore(QQuickItem* item, QQuickItem* sibling) const;
    /// The settings pages' scroll that brings a control into sight
    /// (revealed_scroll).
    Q_INVOKABLE qreal revealedContentY(qreal contentY, qreal height, qreal top, qreal bottom,
                                       qreal least, qreal margin) const;

    /// The number typed, or undefined.
    Q_INVOKABLE QVariant parseDecimal(const QString& text) const;
    Q_INVOKABLE QString kindTitleOf(const QString& kind) const;
    Q_INVOKABLE QString upper(const QString& text) const;
    /// `text` on one line: each line break (CR LF, LF, CR, NEL, and the
    /// line and paragraph separators) becomes a space. A one-line text
    /// element cut with "…" then follows its width both ways, where one
    /// holding a break kept the cut of its narrowest width.
    Q_INVOKABLE QString oneLine(const QString& text) const;

    /// {label, description (absent when none), keywords: [...]} of the
    /// option named by `id`, with `extra` keywords first.
    Q_INVOKABLE QVariantMap rowTextsOf(const QString& id, const QStringList& extra = {}) const;

    /// {track, fill, knob (absent without a knob), fillInk, knobInk}; each
    /// quad {x, y, width, height, radius}; inks "accent", "accentFaint",
    /// "accentHalf", "highlight", "textDim". Undefined when nothing paints.
    Q_INVOKABLE QVariant stripPaint(bool dimmed, bool knob, qreal width, qreal height, qreal value,
                                    qreal radius) const;
    /// The position a key gives a strip, or undefined.
    Q_INVOKABLE QVariant stripKeyPosition(int key, int modifiers, qreal fraction, qreal step) const;

    /// The framework's name of a Qt key ("up", "pagedown", "enter", "a").
    Q_INVOKABLE QString keyName(int key) const;

    /// The SVG path of a rectangle with a radius per corner.
    Q_INVOKABLE QString roundedRectPath(qreal x, qreal y, qreal width, qreal height, qreal topLeft,
                                        qreal topRight, qreal bottomRight, qreal bottomLeft) const;
    /// {x, y, width, height, topLeft, topRight, bottomRight, bottomLeft}
    /// inside a border of per-side widths.
    Q_INVOKABLE QVariantMap innerRect(qreal width, qreal height, qreal topLeft, qreal topRight,
                                      qreal bottomRight, qreal bottomLeft, qreal top, qreal right,
                                      qreal bottom, qreal left) const;
    /// [{x, y}] of entries of the given lengths wrapped and centred along a rail.
    Q_INVOKABLE QVariantList centredFlow(const QVariantList& lengths, qreal thickness, qreal extent,
                                         bool horizontal) const;
    Q_INVOKABLE QString letterRailKey(const QString& name) const;

    /// The width of a menu whose rows want `natural`: at least `minimum`,
    /// held inside a window `windowWidth` wide.
    Q_INVOKABLE qreal menuWidth(qreal natural, qreal minimum, qreal windowWidth) const;
    /// {x, y, height, left, above}: where a menu of `width` × `height`
    /// opened at the window point (x, y) stands inside a window of
    /// `windowWidth` × `windowHeight`.
    Q_INVOKABLE QVariantMap menuPlace(qreal x, qreal y, qreal width, qreal height,
                                      qreal windowWidth, qreal windowHeight) const;
    /// The same for a menu anchored at the point: shifted in, never flipped.
    Q_INVOKABLE QVariantMap menuKeptPlace(qreal x, qreal y, qreal width, qreal height,
                                          qreal windowWidth, qreal windowHeight) const;
    /// The same for a submenu beside the row spanning `rowLeft`..`rowRight`
    /// with its top at `rowTop` (window points), first rows level.
    Q_INVOKABLE QVariantMap submenuPlace(qreal rowLeft, qreal rowRight, qreal rowTop,
                                         bool parentLeft, qreal width, qreal height,
                                         qreal windowWidth, qreal windowHeight,
                                         qreal padding) const;

Q_SIGNALS:
    void languageChanged();

private:
    // Made on first read, in the engine that reads them.
    mutable QJSValue row_texts_, kind_title_;
};

/// The framework's key name of a Qt key code; empty for keys without one.
QString key_name(int qt_key);
/// Qt modifier bits as the kit's modifier set (the keypad bit is not one).
KeyMods key_mods(int qt_modifiers);

}  // namespace zyv::panel_kit
