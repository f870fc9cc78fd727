#pragma once
// `PanelScope`: the item a panel's frame puts around the panel's content. It
// carries the panel's look (colour overrides, own opacity, slider look, text
// scale and typeface); every `Theme` inside it, and no `Theme` outside,
// honours it. Only the nearest enclosing scope counts. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickItem>
#include <QVariantMap>

#include <optional>

#include "core/panel/chrome.h"
#include "design/state/panel_scope.h"

namespace zyv::panel_kit {

class PanelScopeItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PanelScope)
    /// Token name -> colour text or the name of another token (a link).
    Q_PROPERTY(QVariantMap colors READ colors WRITE setColors NOTIFY scopeChanged)
    /// 0..1, or undefined to use the global surface opacity.
    Q_PROPERTY(
        QVariant surfaceOpacity READ surfaceOpacity WRITE setSurfaceOpacity NOTIFY scopeChanged)
    Q_PROPERTY(
        QVariant sliderRounding READ sliderRounding WRITE setSliderRounding NOTIFY scopeChanged)
    Q_PROPERTY(QVariant sliderKnob READ sliderKnob WRITE setSliderKnob NOTIFY scopeChanged)
    /// The panel's text scale, clamped to 0.75..1.5; 1 when unset.
    Q_PROPERTY(QVariant fontScale READ fontScale WRITE setFontScale NOTIFY scopeChanged)
    /// The panel's font family; empty when it follows the app font.
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY scopeChanged)
    /// Whether anything here changes what the accessors give.
    Q_PROPERTY(bool active READ active NOTIFY scopeChanged)

public:
    explicit PanelScopeItem(QQuickItem* parent = nullptr);

    /// Takes the panel's stored theme (the panel frame calls this).
    void set_panel_theme(const core::PanelTheme& theme);
    const core::PanelTheme& panel_theme() const { return theme_; }

    /// The resolved scope, none when the theme sets nothing it carries.
    const design::PanelScope* scope() const { return scope_ ? &*scope_ : nullptr; }
    /// The counting text scale (1 when none).
    float font_scale() const { return font_scale_; }

    QVariantMap colors() const;
    void setColors(const QVariantMap& colors);
    QVariant surfaceOpacity() const;
    void setSurfaceOpacity(const QVariant& v);
    QVariant sliderRounding() const;
    void setSliderRounding(const QVariant& v);
    QVariant sliderKnob() const;
    void setSliderKnob(const QVariant& v);
    QVariant fontScale() const;
    void setFontScale(const QVariant& v);
    QString fontFamily() const;
    void setFontFamily(const QString& family);
    bool active() const {
        return scope_.has_value() || font_scale_ != 1.0f || !fontFamily().isEmpty();
    }

    /// The colour the panel's own ground lies on, which `Theme.ground` draws
    /// that ground over: opaque where the host knows it, transparent (the
    /// ground then stays as it is) while it does not or something shows
    /// beneath. The host sets it.
    const QColor& under() const { return under_; }
    void set_under(const QColor& under);

Q_SIGNALS:
    void scopeChanged();

private:
    void rebuild();

    core::PanelTheme theme_;
    std::optional<design::PanelScope> scope_;
    float font_scale_ = 1.0f;
    QColor under_ = Qt::transparent;
};

}  // namespace zyv::panel_kit
