/*
 * Adapts the kit's plain C++ rules to QML: arguments are converted to the kit's types, one rule is
 * called, and its result goes back as a colour, string, map or undefined. Texts that depend on the
 * language have a second route, a function held in a property whose notify signal follows language
 * changes. The two free functions at the top turn Qt key codes and modifier bits into the kit's
 * own, for the methods here and for others.
 */
#include "panel_kit/qml_types/kit_rules.h"

#include <QJSEngine>

#include "i18n/messages.h"
#include "i18n/text_case.h"
#include "panel_kit/elements/menu_place.h"
#include "panel_kit/elements/settings_page.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/nav/type_ahead.h"
#include "panel_kit/qml_types/settle_layout.h"
#include "panel_kit/rows/settings_search.h"
#include "panel_kit/rows/shape_paths.h"
#include "panel_kit/rows/tone.h"
#include "panel_kit/slider/strip_gesture.h"
#include "panel_kit/text/panel_kind_title.h"
#include "panel_kit/text/typed_numbers.h"
#include "panel_kit/theme/theme.h"

namespace zyv::panel_kit {
namespace {

// These keys are the field names QML reads; a key renamed here reads as undefined there, without a
// compile error.
QVariantMap place_map(const MenuPlace& p) {
    return {{"x", p.x}, {"y", p.y}, {"height", p.height}, {"left", p.left}, {"above", p.above}};
}

QVariantMap quad(const StripQuad& q) {
    return {{"x", q.x}, {"y", q.y}, {"width", q.width}, {"height", q.height}, {"radius", q.radius}};
}

QString ink_name(StripInk ink) {
    switch (ink) {
        case StripInk::accent: return QStringLiteral("accent");
        case StripInk::accent_faint: return QStringLiteral("accentFaint");
        case StripInk::accent_half: return QStringLiteral("accentHalf");
        case StripInk::highlight: return QStringLiteral("highlight");
        case StripInk::text_dim: return QStringLiteral("textDim");
    }
    // Reached only by a value that no case above names.
    return QStringLiteral("accent");
}

}  // namespace

// The names are passed on as plain text to strip_key_position and to key handlers, so changing one
// changes what they receive.
QString key_name(int qt_key) {
    switch (qt_key) {
        case Qt::Key_Up: return QStringLiteral("up");
        case Qt::Key_Down: return QStringLiteral("down");
        case Qt::Key_Left: return QStringLiteral("left");
        case Qt::Key_Right: return QStringLiteral("right");
        case Qt::Key_Home: return QStringLiteral("home");
        case Qt::Key_End: return QStringLiteral("end");
        case Qt::Key_PageUp: return QStringLiteral("pageup");
        case Qt::Key_PageDown: return QStringLiteral("pagedown");
        case Qt::Key_Return:
        case Qt::Key_Enter: return QStringLiteral("enter");
        case Qt::Key_Escape: return QStringLiteral("escape");
        case Qt::Key_Space: return QStringLiteral("space");
        // Qt reports Shift+Tab as Key_Backtab; both become "tab", so the direction has to be read
        // from the shift modifier.
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return QStringLiteral("tab");
        case Qt::Key_Backspace: return QStringLiteral("backspace");
        case Qt::Key_Delete: return QStringLiteral("delete");
        default: break;
    }
    // Qt's letter codes are contiguous and the same with or without Shift: Key_C is Key_A + 2 and
    // gives "c". Upper case shows only in the modifiers or the event's text.
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)
        return QString(QChar(u'a' + (qt_key - Qt::Key_A)));
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return QString(QChar(u'0' + (qt_key - Qt::Key_0)));
    return {};
}

// On macOS Qt by default reports Command as ControlModifier and the Control key as MetaModifier,
// so there `control` means Command and `platform` means Control.
KeyMods key_mods(int m) {
    KeyMods mods;
    mods.control = m & Qt::ControlModifier;
    mods.alt = m & Qt::AltModifier;
    mods.shift = m & Qt::ShiftModifier;
    mods.platform = m & Qt::MetaModifier;
    return mods;
}

// A tone must fit in a byte: the cast keeps the low eight bits, so 257 would be taken as 1. The
// same holds for toneTextOn and toneIcon.
QColor KitRules::toneColor(int tone, const QColor& muted) const {
    return to_qcolor(tone_color(std::uint8_t(tone), from_qcolor(muted)));
}

QColor KitRules::toneTextOn(int tone, const QColor& muted, const QColor& background) const {
    return to_qcolor(tone_text_on(std::uint8_t(tone), from_qcolor(muted), from_qcolor(background)));
}

QString KitRules::toneIcon(int tone) const {
    const auto icon = tone_icon(std::uint8_t(tone));
    // The length is passed explicitly, so the icon's bytes need no terminating zero.
    return QString::fromUtf8(icon.data(), qsizetype(icon.size()));
}

QColor KitRules::withAlpha(const QColor& color, qreal alpha) const {
    QColor c = color;
    c.setAlphaF(float(alpha));
    return c;
}

QColor KitRules::focusOutline(const QColor& highlight) const {
    // Dividing the HSV value by 1.25 takes white from 255 to 204; that is above 160, so the result
    // is a grey of lightness 160. A colour that stays at or below 160 skips the cap and keeps the
    // highlight's own alpha.
    QColor c = highlight.darker(125);
    // The lightness is capped from the HSV saturation, and opaque, as the
    // style's own fields draw it, so the two kinds of field match.
    if (c.value() > 160) c.setHsl(c.hue(), c.saturation(), 160);
    return c;
}

QVariant KitRules::parseDecimal(const QString& text) const {
    auto v = parse_decimal(text.toStdString());
    // A typed 0 and unreadable text are both falsy in QML, so a caller must compare with undefined
    // to tell them apart.
    return v ? QVariant(double(*v)) : QVariant();
}

KitRules::KitRules(QObject* parent) : QObject(parent) {
    // Both function properties notify with this signal, so a binding that read one is evaluated
    // again even when the getter returns the same cached function.
    on_language_change(this, [this] { Q_EMIT languageChanged(); });
}

// Made lazily because qjsEngine finds an engine only once the object belongs to one. Without an
// engine the value stays undefined and the next read tries again. The method is named by a string,
// so renaming `rowTextsOf` means changing it here too; kind_title_function works the same way.
QJSValue KitRules::row_texts_function() const {
    if (row_texts_.isUndefined())
        if (QJSEngine* js = qjsEngine(this))
            row_texts_ = language_bound_function(js, const_cast<KitRules*>(this), "rowTextsOf");
    return row_texts_;
}

QJSValue KitRules::kind_title_function() const {
    if (kind_title_.isUndefined())
        if (QJSEngine* js = qjsEngine(this))
            kind_title_ = language_bound_function(js, const_cast<KitRules*>(this), "kindTitleOf");
    return kind_title_;
}

// A binding that calls this directly reads no notifying property and keeps its old title after a
// language change; going through `kindTitle` avoids that.
QString KitRules::kindTitleOf(const QString& kind) const {
    return QString::fromStdString(panel_kind_title(kind.toStdString()));
}

void KitRules::settleLayout(QQuickItem* item) const {
    settle_layout(item);
}

void KitRules::stackAfter(QQuickItem* item, QQuickItem* sibling) const {
    // Null is ruled out before the parents are read. Qt prints a warning when asked to stack an
    // item against itself or a non-sibling, so those cases stop here.
    if (item && sibling && item != sibling && item->parentItem() == sibling->parentItem())
        item->stackAfter(sibling);
}

qreal KitRules::revealedContentY(qreal contentY, qreal height, qreal top, qreal bottom, qreal least,
                                 qreal margin) const {
    return revealed_scroll(contentY, height, top, bottom, least, margin);
}

void KitRules::stackBefore(QQuickItem* item, QQuickItem* sibling) const {
    if (item && sibling && item != sibling && item->parentItem() == sibling->parentItem())
        item->stackBefore(sibling);
}

QString KitRules::upper(const QString& text) const {
    return QString::fromStdString(i18n::to_upper(text.toStdString()));
}

QString KitRules::oneLine(const QString& text) const {
    QString out = text;
    // The pair goes first, or the loop would make two spaces of it: "a\r\nb" becomes "a b". The
    // loop then swaps single characters in place, so two line feeds in a row still leave two
    // spaces.
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : out)
        if (c == u'\n' || c == u'\r' || c == QChar(0x85) || c == QChar(0x2028) ||
            c == QChar(0x2029))
            c = u' ';
    return out;
}

QVariantMap KitRules::rowTextsOf(const QString& id, const QStringList& extra) const {
    std::vector<std::string> extras;
    for (const auto& e : extra) extras.push_back(e.toStdString());
    const SettingsSearch none;
    // Matching is the section's; here only the texts.
    const Section open = section(none, true);
    auto texts = row_texts(open, id.toStdString(), extras);
    QVariantMap out;
    // With no texts for the id the map is empty, so `label` and `keywords` both read as undefined
    // in QML.
    if (!texts) return out;
    out.insert("label", QString::fromStdString(texts->label));
    if (texts->description) out.insert("description", QString::fromStdString(*texts->description));
    // The message "<id>.keywords" is split at white space and added after the extras: extra
    // ["dark"] with the message "night theme" gives ["dark", "night", "theme"]. Without that
    // message only the extras remain, and duplicates are kept.
    QStringList keywords = extra;
    if (auto words = i18n::try_tr(id.toStdString() + ".keywords"))
        for (const auto& w : split_white_space(*words))
            keywords.push_back(QString::fromStdString(w));
    out.insert("keywords", keywords);
    return out;
}

QVariant KitRules::stripPaint(bool dimmed, bool knob, qreal width, qreal height, qreal value,
                              qreal radius) const {
    auto paint =
        paint_strip_track(dimmed, knob, float(width), float(height), float(value), float(radius));
    if (!paint) return {};
    QVariantMap out{{"track", quad(paint->track)},
                    {"fill", quad(paint->fill)},
                    {"fillInk", ink_name(paint->fill_ink)},
                    {"knobInk", ink_name(paint->knob_ink)}};
    if (paint->knob) out.insert("knob", quad(*paint->knob));
    return out;
}

QVariant KitRules::stripKeyPosition(int key, int modifiers, qreal fraction, qreal step) const {
    // A key without a name is passed on as an empty string.
    auto next = strip_key_position(key_name(key).toStdString(), key_mods(modifiers),
                                   float(fraction), float(step));
    // Position 0 is a real answer, so callers test for undefined here as well.
    return next ? QVariant(double(*next)) : QVariant();
}

QString KitRules::keyName(int key) const {
    return key_name(key);
}

QString KitRules::letterRailKey(const QString& name) const {
    return QString::fromStdString(letter_rail_key(name.toStdString()));
}

}  // namespace zyv::panel_kit

namespace zyv::panel_kit {

QString KitRules::roundedRectPath(qreal x, qreal y, qreal width, qreal height, qreal topLeft,
                                  qreal topRight, qreal bottomRight, qreal bottomLeft) const {
    return QString::fromStdString(rounded_rect_path(
        float(x), float(y), float(width), float(height),
        {float(topLeft), float(topRight), float(bottomRight), float(bottomLeft)}));
}

QVariantMap KitRules::innerRect(qreal width, qreal height, qreal topLeft, qreal topRight,
                                qreal bottomRight, qreal bottomLeft, qreal top, qreal right,
                                qreal bottom, qreal left) const {
    // Radii run clockwise from the top left and border widths clockwise from the top. They are all
    // floats, so a swapped pair would compile and only show as a wrong shape.
    const InnerRect in =
        inner_rect(float(width), float(height),
                   {float(topLeft), float(topRight), float(bottomRight), float(bottomLeft)},
                   {float(top), float(right), float(bottom), float(left)});
    return {{"x", in.x},
            {"y", in.y},
            {"width", in.width},
            {"height", in.height},
            {"topLeft", in.radii.top_left},
            {"topRight", in.radii.top_right},
            {"bottomRight", in.radii.bottom_right},
            {"bottomLeft", in.radii.bottom_left}};
}

QVariantList KitRules::centredFlow(const QVariantList& lengths, qreal thickness, qreal extent,
                                   bool horizontal) const {
    std::vector<float> l;
    // An entry that is no number counts as length 0 instead of being dropped, so later entries
    // keep their index.
    for (const auto& v : lengths) l.push_back(float(v.toDouble()));
    QVariantList out;
    for (const auto& p : centred_flow(l, float(thickness), float(extent), horizontal))
        out.push_back(QVariantMap{{"x", p.x}, {"y", p.y}});
    return out;
}

qreal KitRules::menuWidth(qreal natural, qreal minimum, qreal windowWidth) const {
    return menu_width(natural, minimum, windowWidth);
}

QVariantMap KitRules::menuPlace(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                qreal windowHeight) const {
    return place_map(place_menu_at(x, y, width, height, windowWidth, windowHeight));
}

QVariantMap KitRules::menuKeptPlace(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                    qreal windowHeight) const {
    return place_map(place_menu_kept(x, y, width, height, windowWidth, windowHeight));
}

QVariantMap KitRules::submenuPlace(qreal rowLeft, qreal rowRight, qreal rowTop, bool parentLeft,
                                   qreal width, qreal height, qreal windowWidth, qreal windowHeight,
                                   qreal padding) const {
    // Numbers and the bool convert into each other silently, so this order must match
    // place_submenu's parameters exactly.
    return place_map(place_submenu(rowLeft, rowRight, rowTop, parentLeft, width, height,
                                   windowWidth, windowHeight, padding));
}

}  // namespace zyv::panel_kit
