/*
 * Converts QML values to the kit's types, calls the plain C++ rules and converts the answers back,
 * so the QML components need no copy of the rules. The one thing it stores is key_cap_, made when
 * first read. A language change is passed on as languageChanged, on which bindings to keyCap
 * evaluate again.
 */
#include "panel_kit/qml_types/element_rules.h"

#include <QJSEngine>

#include <vector>

#include "design/name_color.h"
#include "design/palette.h"
#include "panel_kit/actions/keystroke.h"
#include "panel_kit/controls/activation.h"
#include "panel_kit/elements/hint_line.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/nav/grid_geometry.h"
#include "panel_kit/qml_types/kit_rules.h"
#include "panel_kit/rows/settings_search.h"
#include "panel_kit/text/frequency_text.h"
#include "panel_kit/theme/theme.h"

namespace zyv::panel_kit {

bool ElementRules::activates(int key, int modifiers) const {
    // Qt's key code and modifier bits become the kit's key name and KeyMods first, the form the
    // activation rule takes.
    return activates_control(key_name(key).toStdString(), key_mods(modifiers));
}

QVariantList ElementRules::hintElements(const QVariantList& segments) const {
    std::vector<HintSegment> in;
    for (const QVariant& v : segments) {
        const QVariantMap m = v.toMap();
        // `key` wins when a segment has both entries; a segment with neither becomes an empty text
        // piece.
        if (m.contains(QStringLiteral("key")))
            in.push_back({HintKind::key, m.value(QStringLiteral("key")).toString().toStdString()});
        else
            in.push_back(
                {HintKind::text, m.value(QStringLiteral("text")).toString().toStdString()});
    }
    QVariantList out;
    for (const HintElement& e : hint_elements(in))
        out.push_back(QVariantMap{
            {"chip", e.chip}, {"text", QString::fromStdString(e.text)}, {"attached", e.attached}});
    return out;
}

ElementRules::ElementRules(QObject* parent) : QObject(parent) {
    on_language_change(this, [this] { Q_EMIT languageChanged(); });
}

QJSValue ElementRules::key_cap_function() const {
    // Without an engine for this object the property stays undefined and the next read tries
    // again. The method is named by a string, so renaming keyCapOf means changing it here too.
    if (key_cap_.isUndefined())
        if (QJSEngine* js = qjsEngine(this))
            key_cap_ = language_bound_function(js, const_cast<ElementRules*>(this), "keyCapOf");
    return key_cap_;
}

QString ElementRules::keyCapOf(const QString& keys) const {
    return QString::fromStdString(key_cap_label(keys.toStdString()));
}

int ElementRules::gridColumnsForWidth(qreal width) const {
    return int(grid_columns_for_width(float(width)));
}

QVariantMap ElementRules::gridLayout(qreal width, qreal tile, qreal spacing, int fallbackColumns,
                                     bool captions, bool captionsBelow, qreal caption) const {
    GridGeometry g;
    g.width = float(width);
    g.tile = float(tile);
    g.spacing = float(spacing);
    // Raised to 1 before the cast, since -1 as a size_t would be an enormous column count.
    g.fallback_columns = std::size_t(std::max(fallbackColumns, 1));
    g.captions = captions;
    g.captions_below = captionsBelow;
    // A negative value leaves the size absent, which selects the default; 0 is passed on as a real
    // size.
    if (caption >= 0) g.caption_size = float(caption);
    const auto [tile_width, across] = grid_tile_width(g);
    // Columns and tile width come from the same `g` and so describe one layout. Width 500, tile
    // 100 and spacing 10 without captions give ceil(510 / 110) = 5 columns.
    return {{"columns", qulonglong(grid_column_count(g))},
            {"tileWidth", tile_width},
            {"captionAcross", across}};
}

QString ElementRules::frequencyShort(qreal hz) const {
    return QString::fromStdString(format_frequency_short(float(hz)));
}

QString ElementRules::frequencyLabel(qreal hz) const {
    return QString::fromStdString(format_frequency_label(float(hz)));
}

QColor ElementRules::nameColor(const QString& name, bool light) const {
    return to_qcolor(design::name_base_color(name.toStdString(), {}, light));
}

QColor ElementRules::nameCompanion(const QString& name, bool light) const {
    // Takes the same name, empty second argument and mode as nameColor; keep the two calls alike,
    // or the ends of a gradient may no longer belong together.
    return to_qcolor(design::name_color(name.toStdString(), {}, light).second);
}

QColor ElementRules::emblemInk(const QColor& tile) const {
    // The ink depends on the given colour alone, not on the mode, so pass the tile colour that is
    // really drawn.
    return to_qcolor(design::readable_text_on(from_qcolor(tile)));
}

}  // namespace zyv::panel_kit
