/*
 * Keeps a panel's look as one stored theme and derives from it the scope and text scale that a
 * Theme reads. The property setters edit a copy of the theme and pass it to set_panel_theme, which
 * ignores an equal one and otherwise stores it, rebuilds the derived values and emits
 * scopeChanged. The getters read the stored theme, so fontScale returns what was written while
 * font_scale() gives the scale in force.
 */
#include "panel_kit/theme/panel_scope_item.h"

#include <cmath>

#include "core/panel/panel_look.h"
#include "panel_kit/theme/font_scope_item.h"

namespace zyv::panel_kit {
namespace {

// Undefined, null and text that is no number give nullopt, which unsets the field; 0 stays a value
// of its own. No range is checked here.
std::optional<float> number_of(const QVariant& v) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!v.isValid() || v.isNull() || !ok) return std::nullopt;
    return static_cast<float>(d);
}

QVariant variant_of(const std::optional<float>& v) {
    return v ? QVariant(double(*v)) : QVariant();
}

}  // namespace

PanelScopeItem::PanelScopeItem(QQuickItem* parent) : QQuickItem(parent) {}

void PanelScopeItem::set_panel_theme(const core::PanelTheme& theme) {
    if (theme == theme_) return;
    theme_ = theme;
    rebuild();
}

// Both derived values are set before the signal, as directly connected Themes read them while it
// is being emitted.
void PanelScopeItem::rebuild() {
    scope_ = core::panel_scope_for(theme_);
    font_scale_ = core::panel_font_scale(theme_).value_or(1.0f);
    Q_EMIT scopeChanged();
}

void PanelScopeItem::set_under(const QColor& under) {
    if (under == under_) return;
    under_ = under;
    Q_EMIT scopeChanged();
}

QVariantMap PanelScopeItem::colors() const {
    QVariantMap out;
    for (const auto& [k, v] : theme_.colors)
        out.insert(QString::fromStdString(k), QString::fromStdString(v));
    return out;
}

// Replaces the whole map: a token left out loses its override.
void PanelScopeItem::setColors(const QVariantMap& colors) {
    core::PanelTheme t = theme_;
    t.colors.clear();
    for (auto it = colors.begin(); it != colors.end(); ++it)
        t.colors[it.key().toStdString()] = it.value().toString().toStdString();
    set_panel_theme(t);
}

QVariant PanelScopeItem::surfaceOpacity() const {
    return variant_of(theme_.surface_opacity);
}
void PanelScopeItem::setSurfaceOpacity(const QVariant& v) {
    core::PanelTheme t = theme_;
    t.surface_opacity = number_of(v);
    set_panel_theme(t);
}

QVariant PanelScopeItem::sliderRounding() const {
    return variant_of(theme_.slider_rounding);
}
void PanelScopeItem::setSliderRounding(const QVariant& v) {
    core::PanelTheme t = theme_;
    t.slider_rounding = number_of(v);
    set_panel_theme(t);
}

QVariant PanelScopeItem::sliderKnob() const {
    return theme_.slider_knob ? QVariant(*theme_.slider_knob) : QVariant();
}
void PanelScopeItem::setSliderKnob(const QVariant& v) {
    core::PanelTheme t = theme_;
    // False is a choice of its own; only undefined or null clears the field.
    if (v.isValid() && !v.isNull())
        t.slider_knob = v.toBool();
    else
        t.slider_knob.reset();
    set_panel_theme(t);
}

QVariant PanelScopeItem::fontScale() const {
    return variant_of(theme_.font_scale);
}
void PanelScopeItem::setFontScale(const QVariant& v) {
    core::PanelTheme t = theme_;
    t.font_scale = number_of(v);
    set_panel_theme(t);
}

QString PanelScopeItem::fontFamily() const {
    return font_family_of(theme_.font);
}
void PanelScopeItem::setFontFamily(const QString& family) {
    core::PanelTheme t = theme_;
    const QString trimmed = family.trimmed();
    if (trimmed.isEmpty())
        t.font.reset();
    else
        t.font = trimmed.toStdString();
    set_panel_theme(t);
}

}  // namespace zyv::panel_kit
