/*
 * Implements three small panels that each pair a saved configuration with a QML view. The two with
 * an align setting pass the base's changed signal on as drawn, which makes QML read the property
 * again after an edit. The theme toggle takes its icon, its tooltip and the theme it stores from
 * theme_face, so what it shows and what a press does stay in step.
 */
#include "panels/utility/utility_panels.h"

#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "design/state/design_state.h"
#include "i18n/messages.h"

namespace zyv::panels::utility {

// The base is initialised before context_, so context.tab_hosts is read before the context is
// moved from.
SpacerPanel::SpacerPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                         core::SpacerConfig config)
    : KindPanel(kind, std::move(config), context.tab_hosts), context_(std::move(context)) {}

QUrl SpacerPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/SpacerPanel.qml"));
}

// The copy starts from the current configuration, edits included, and holds its own from then on.
std::shared_ptr<panel_api::PanelView> SpacerPanel::duplicate() const {
    return std::make_shared<SpacerPanel>(kind(), context_, config());
}

DragAnchorPanel::DragAnchorPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                                 DragAnchorConfig config)
    : KindPanel(kind, std::move(config), context.tab_hosts), context_(std::move(context)) {
    connect(this, &panel_api::PanelView::changed, this, &DragAnchorPanel::drawn);
}

QUrl DragAnchorPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/DragAnchorPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> DragAnchorPanel::duplicate() const {
    return std::make_shared<DragAnchorPanel>(kind(), context_, config());
}

void DragAnchorPanel::set_align(core::Align align) {
    // Setting the value already in force makes no edit.
    if (config().align != align) edit_config([&](DragAnchorConfig& c) { c.align = align; });
}

// The face shows the theme a press leads to, not the one in force: with dark true it is the sun
// icon and Theme::light.
ThemeFace theme_face(bool dark) {
    if (dark) return {"icons/sun.svg", "theme-toggle-to-light", core::Theme::light};
    return {"icons/moon.svg", "theme-toggle-to-dark", core::Theme::dark};
}

ThemeStore live_theme_store() {
    return [](core::Theme theme) {
        core::set_theme(theme);
        design::set_theme_light(theme == core::Theme::light, design::Clock::now());
        core::update_settings([theme](core::Settings& s) { s.theme = theme; });
    };
}

ThemeTogglePanel::ThemeTogglePanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                                   ThemeToggleConfig config, ThemeStore store)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      store_(store ? std::move(store) : live_theme_store()) {
    connect(this, &panel_api::PanelView::changed, this, &ThemeTogglePanel::drawn);
}

QUrl ThemeTogglePanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/ThemeTogglePanel.qml"));
}

// Passes store_ on as well, so a copy of a panel built with a replaced store does not fall back to
// the live one.
std::shared_ptr<panel_api::PanelView> ThemeTogglePanel::duplicate() const {
    return std::make_shared<ThemeTogglePanel>(kind(), context_, config(), store_);
}

void ThemeTogglePanel::set_align(core::Align align) {
    if (config().align != align) edit_config([&](ThemeToggleConfig& c) { c.align = align; });
}

QString ThemeTogglePanel::iconFor(bool dark) const {
    return QString::fromLatin1(theme_face(dark).icon);
}

QString ThemeTogglePanel::tipFor(bool dark) const {
    return QString::fromStdString(i18n::tr(theme_face(dark).tip_id));
}

void ThemeTogglePanel::press(bool dark) {
    store_(theme_face(dark).target);
}

}  // namespace zyv::panels::utility
