/*
 * Carries the design palette over to the palette that Qt's ready-made controls read from their
 * window. controls_roles turns design tokens into an ordered list of group, role and colour, and
 * apply_controls_palette replays that list on a copy of the window's palette, writing it back only
 * if something changed. The role names in the list have to match the table in role_named.
 * controls_light is independent of both and only judges whether a palette counts as light.
 */
#include "panel_kit/theme/controls_palette.h"

#include <QtQuick/private/qquickpalette_p.h>
#include <QQuickWindow>

#include <QVariant>
#include <string_view>
#include <utility>

#include "design/oklch.h"

namespace zyv::panel_kit {
namespace {

// The match is exact, including case; a name outside the table gives NoRole. A role that
// controls_roles leaves out, such as highlightedText, keeps what the window's palette already
// holds.
QPalette::ColorRole role_named(std::string_view name) {
    static const std::pair<std::string_view, QPalette::ColorRole> kRoles[] = {
        {"window", QPalette::Window},
        {"windowText", QPalette::WindowText},
        {"base", QPalette::Base},
        {"alternateBase", QPalette::AlternateBase},
        {"toolTipBase", QPalette::ToolTipBase},
        {"toolTipText", QPalette::ToolTipText},
        {"placeholderText", QPalette::PlaceholderText},
        {"text", QPalette::Text},
        {"button", QPalette::Button},
        {"buttonText", QPalette::ButtonText},
        {"brightText", QPalette::BrightText},
        {"light", QPalette::Light},
        {"midlight", QPalette::Midlight},
        {"dark", QPalette::Dark},
        {"mid", QPalette::Mid},
        {"shadow", QPalette::Shadow},
        {"highlight", QPalette::Highlight},
        {"highlightedText", QPalette::HighlightedText},
        {"link", QPalette::Link},
        {"linkVisited", QPalette::LinkVisited},
    };
    for (const auto& [n, role] : kRoles)
        if (n == name) return role;
    return QPalette::NoRole;
}

// The colour's own alpha is ignored, so each caller has to pass the alpha it wants.
QColor to_qcolor(design::Color c, float alpha) {
    return QColor::fromRgbF(c.r, c.g, c.b, alpha);
}

}  // namespace

// Each surface token weighs the same: five at lightness 0.9 and five at 0.4 average 0.65, which is
// not light. If no token were in the group, 0 / 0 would give NaN and the answer would be false.
bool controls_light(const design::Palette& palette) {
    float sum = 0.0f;
    int n = 0;
    for (const design::ColorToken& t : design::color_tokens()) {
        if (t.group != "Surfaces") continue;
        sum += design::oklch_from_color(t.get(palette)).l;
        ++n;
    }
    return sum / static_cast<float>(n) > 0.7f;
}

std::vector<ControlsRole> controls_roles(const design::Palette& p, float surface_opacity) {
    // A role set without a group applies to all three groups; the grouped
    // ones after it refine the inactive and disabled looks.
    auto own = [](design::Color c) { return c.a; };
    // A numeric alpha replaces the token's own: 38/255 is about 0.15, 128/255 about 0.5 and
    // 230/255 about 0.9. The base instead multiplies the two, so a panel alpha of 0.8 at surface
    // opacity 0.5 gives 0.4.
    return {
        {"", "highlight", to_qcolor(p.accent, own(p.accent))},
        {"", "link", to_qcolor(p.accent, own(p.accent))},
        {"inactive", "highlight", to_qcolor(p.accent, 38.0f / 255.0f)},
        {"disabled", "highlight", to_qcolor(p.accent, 38.0f / 255.0f)},
        {"", "mid", to_qcolor(p.border, own(p.border))},
        {"", "dark", to_qcolor(p.border, own(p.border))},
        {"", "shadow", to_qcolor(p.border, own(p.border))},
        {"disabled", "mid", to_qcolor(p.border, own(p.border))},
        {"", "placeholderText", to_qcolor(p.text_faint, 230.0f / 255.0f)},
        {"disabled", "text", to_qcolor(p.text_faint, own(p.text_faint))},
        {"disabled", "windowText", to_qcolor(p.text_faint, own(p.text_faint))},
        {"disabled", "buttonText", to_qcolor(p.text_faint, own(p.text_faint))},
        {"", "button", to_qcolor(p.bg_elevated, own(p.bg_elevated))},
        {"", "alternateBase", to_qcolor(p.bg_elevated, own(p.bg_elevated))},
        {"", "toolTipBase", to_qcolor(p.bg_elevated, own(p.bg_elevated))},
        {"inactive", "button", to_qcolor(p.bg_elevated, 128.0f / 255.0f)},
        {"disabled", "button", to_qcolor(p.bg_elevated, 128.0f / 255.0f)},
        {"", "window", to_qcolor(p.bg_root, own(p.bg_root))},
        {"inactive", "window", to_qcolor(p.bg_root, own(p.bg_root))},
        {"disabled", "window", to_qcolor(p.bg_root, own(p.bg_root))},
        {"", "linkVisited", to_qcolor(p.text_muted, own(p.text_muted))},
        {"", "toolTipText", to_qcolor(p.text_muted, own(p.text_muted))},
        {"disabled", "placeholderText", to_qcolor(p.text_muted, own(p.text_muted))},
        {"", "windowText", to_qcolor(p.text, own(p.text))},
        {"", "buttonText", to_qcolor(p.text, own(p.text))},
        {"", "text", to_qcolor(p.text_bright, own(p.text_bright))},
        {"", "brightText", to_qcolor(p.text_bright, own(p.text_bright))},
        {"", "light", to_qcolor(p.bg_menu, own(p.bg_menu))},
        {"", "midlight", to_qcolor(p.bg_menu_hover, own(p.bg_menu_hover))},
        {"", "base", to_qcolor(p.bg_panel, p.bg_panel.a * surface_opacity)},
    };
}

void apply_controls_palette(QQuickWindow* window, const std::vector<ControlsRole>& roles) {
    // The palette property holds a QQuickPalette, a type from Qt's private headers, hence the
    // cast. If it yields nothing, the window is left unchanged.
    auto* palette = qobject_cast<QQuickPalette*>(window->property("palette").value<QObject*>());
    if (!palette) return;
    // One palette handed over whole: each change of the window's palette
    // walks every item of the window, so the roles are not set one by one.
    QPalette next = palette->toQPalette();
    // List order counts: a later entry for the same group and role replaces an earlier one. For
    // highlight, the first entry fills all three groups, then two more lower the alpha for
    // inactive and disabled.
    for (const ControlsRole& r : roles) {
        const QPalette::ColorRole role = role_named(r.role);
        const std::string_view group = r.group;
        if (group.empty() || group == "active") next.setColor(QPalette::Active, role, r.color);
        if (group.empty() || group == "inactive") next.setColor(QPalette::Inactive, role, r.color);
        if (group.empty() || group == "disabled") next.setColor(QPalette::Disabled, role, r.color);
    }
    // QPalette's == compares colours but not which roles were set explicitly, so the resolve mask
    // is compared as well; otherwise a role set to the colour it had inherited would be taken for
    // no change. Returning early matters during a transition, when this runs for each window on
    // every tick.
    if (next == palette->toQPalette() && next.resolveMask() == palette->toQPalette().resolveMask())
        return;
    palette->fromQPalette(next);
}

}  // namespace zyv::panel_kit
