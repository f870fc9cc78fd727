/*
 * Bridges QVariantMap callers and surface_plan: plan unpacks the map into a PanelSurface, runs the
 * planner and packs the result into a new map. Each key is written on every call, with zeros or an
 * empty string where the planner left a value out, so padded, bordered and margined tell whether
 * the sides apply.
 */
#include "panel_api/surface/panel_surfaces.h"

#include <QVariantList>

#include "panel_api/surface/panel_surface.h"

namespace zyv::panel_api {

namespace {

core::Sides sides_of(const QVariant& v) {
    const QVariantList list = v.toList();
    // Missing entries count as 0, so a list holding only 4 gives top 4 and three zero sides, and
    // an absent key gives four zeros.
    auto at = [&](int i) { return i < list.size() ? float(list[i].toDouble()) : 0.0f; };
    return {at(0), at(1), at(2), at(3)};
}

QVariantList list_of(const core::Sides& s) {
    return {s.top, s.right, s.bottom, s.left};
}

}  // namespace

QVariantMap PanelSurfaces::plan(const QVariantMap& surface) const {
    PanelSurface s;
    if (surface.contains("font") && !surface["font"].toString().isEmpty())
        s.font = surface["font"].toString().toStdString();
    s.padding = sides_of(surface["padding"]);
    s.border = sides_of(surface["border"]);
    s.margin = sides_of(surface["margin"]);
    s.rounding = float(surface["rounding"].toDouble());
    s.drag = surface["drag"].toBool();
    const SurfacePlan p = surface_plan(s);
    QVariantMap out;
    out["font"] = p.font ? QString::fromStdString(*p.font) : QString();
    out["padded"] = p.padding.has_value();
    out["padding"] = list_of(p.padding.value_or(core::Sides{}));
    out["radius"] = p.radius;
    out["bordered"] = p.has_border;
    out["border"] = list_of(p.border);
    out["margined"] = p.margin.has_value();
    out["margin"] = list_of(p.margin.value_or(core::Sides{}));
    out["drag"] = p.drag == SurfacePlan::Drag::None      ? "none"
                  : p.drag == SurfacePlan::Drag::Content ? "content"
                                                         : "outer";
    return out;
}

}  // namespace zyv::panel_api
