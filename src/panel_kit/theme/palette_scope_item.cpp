/*
 * Holds colour overrides for part of an element tree in two forms: a name-to-text map and an array
 * of optional colours indexed like design::color_tokens(). Both setters update the two together
 * before signalling, and palette_over lays the array over an outer palette.
 */
#include "panel_kit/theme/palette_scope_item.h"

namespace zyv::panel_kit {

PaletteScopeItem::PaletteScopeItem(QQuickItem* parent) : PanelScopeItem(parent) {}

// Fills every token, and signals even when the palette is the same as before.
void PaletteScopeItem::set_palette(const design::Palette& palette) {
    const auto& tokens = design::color_tokens();
    QVariantMap map;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        colors_[i] = tokens[i].get(palette);
        map.insert(QString::fromUtf8(tokens[i].name.data(), qsizetype(tokens[i].name.size())),
                   QString::fromStdString(design::color_hex(*colors_[i])));
    }
    map_ = map;
    Q_EMIT scopeChanged();
}

void PaletteScopeItem::setPalette(const QVariantMap& map) {
    if (map == map_) return;
    map_ = map;
    // Cleared first, so a token absent from the new map does not keep its former override.
    colors_.fill(std::nullopt);
    const auto& tokens = design::color_tokens();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const QString name =
            QString::fromUtf8(tokens[i].name.data(), qsizetype(tokens[i].name.size()));
        if (auto it = map.find(name); it != map.end())
            colors_[i] = design::parse_hex_color(it.value().toString().toStdString());
    }
    Q_EMIT scopeChanged();
}

// If only one token has a colour, the result equals the outer palette except for that token.
design::Palette PaletteScopeItem::palette_over(const design::Palette& outer) const {
    design::Palette out = outer;
    const auto& tokens = design::color_tokens();
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (colors_[i]) tokens[i].set(out, *colors_[i]);
    return out;
}

void PaletteScopeItem::setForceTranslucency(bool on) {
    if (on == force_) return;
    force_ = on;
    Q_EMIT scopeChanged();
}

}  // namespace zyv::panel_kit
