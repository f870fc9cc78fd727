#pragma once
// `PaletteScope`: a part of the element tree drawn under a palette other than
// its window's (a panel's settings window, a window with its own palette
// inside a fallback frame, the MilkDrop preset picker). Every `Theme` inside
// takes its colours from this palette before the window's record; the
// innermost scope wins, and outside it the surrounding palette holds again.
// It is also a panel scope (overrides, opacity, slider look) and may force
// translucency inside, even where it is switched off. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

#include <array>
#include <optional>

#include "design/palette.h"
#include "panel_kit/theme/panel_scope_item.h"

namespace zyv::panel_kit {

class PaletteScopeItem : public PanelScopeItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PaletteScope)
    /// Token name -> colour text; tokens left out follow the surrounding palette.
    Q_PROPERTY(QVariantMap palette READ palette WRITE setPalette NOTIFY scopeChanged)
    Q_PROPERTY(bool forceTranslucency READ forceTranslucency WRITE setForceTranslucency NOTIFY
                   scopeChanged)

public:
    explicit PaletteScopeItem(QQuickItem* parent = nullptr);

    /// A whole palette (a window's), replacing the map.
    void set_palette(const design::Palette& palette);
    /// The palette in force inside, over the surrounding one.
    design::Palette palette_over(const design::Palette& outer) const;

    QVariantMap palette() const { return map_; }
    void setPalette(const QVariantMap& map);
    bool forceTranslucency() const { return force_; }
    void setForceTranslucency(bool on);

private:
    QVariantMap map_;
    std::array<std::optional<design::Color>, design::kTokenCount> colors_{};
    bool force_ = false;
};

}  // namespace zyv::panel_kit
