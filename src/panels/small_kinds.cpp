/*
 * Builds small panels along two routes that end in the same constructors. The new_ functions make
 * a panel at once from a given context and a default configuration, while the factory functions
 * return a callable that later takes its context from a dock area and its configuration from the
 * saved node. Both routes look the kind up by name, so the name has to be the same in the two
 * functions of a kind.
 */
#include "panels/small_kinds.h"

#include "dock/kinds/panel_kinds.h"
#include "dock/tree/dock_area.h"
#include "panels/common/saved_config.h"
#include "panels/eq_widget/eq_widget_panel.h"
#include "panels/output/output_panel.h"
#include "panels/utility/utility_panels.h"

namespace zyv::panels {
namespace {

// The factory of a kind whose panel is built from (kind, context, config).
template <class Panel, class Config, class Read>
dock::PanelFactory factory_of(std::string_view name, std::string_view type, Read read) {
    return
        [name, type, read](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
                           const core::dock::PanelInfo& info) -> dock::PanelPtr {
            return std::make_shared<Panel>(kind_named(name), area_context(area),
                                           saved_config(info, type, read, Config{}));
        };
}

}  // namespace

// The workspace and window arguments are left unnamed because this panel needs neither; they keep
// the signature equal to that of the other builders.
std::shared_ptr<panel_api::PanelView> new_output_panel(const panel_api::PanelContext& context,
                                                       QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<output::OutputPanel>(kind_named("output"), context,
                                                 output::OutputConfig{});
}

dock::PanelFactory output_panel_factory() {
    // Panel and Config are named explicitly, while Read is deduced from the decoder passed last.
    // The type name and the decoder must belong to the same Config.
    return factory_of<output::OutputPanel, output::OutputConfig>(
        "output", output::kOutputConfigType, output::output_config_from_json);
}

std::shared_ptr<panel_api::PanelView> new_eq_widget_panel(const panel_api::PanelContext& context,
                                                          QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<eq_widget::EqWidgetPanel>(kind_named("eq widget"), context,
                                                      eq_widget::EqWidgetConfig{});
}

dock::PanelFactory eq_widget_panel_factory() {
    return factory_of<eq_widget::EqWidgetPanel, eq_widget::EqWidgetConfig>(
        "eq widget", eq_widget::kEqWidgetConfigType, eq_widget::eq_widget_config_from_json);
}

std::shared_ptr<panel_api::PanelView> new_spacer_panel(const panel_api::PanelContext& context,
                                                       QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<utility::SpacerPanel>(kind_named("spacer"), context,
                                                  core::SpacerConfig{});
}

dock::PanelFactory spacer_panel_factory() {
    return factory_of<utility::SpacerPanel, core::SpacerConfig>(
        "spacer", utility::kSpacerConfigType, utility::spacer_config_from_json);
}

std::shared_ptr<panel_api::PanelView> new_drag_anchor_panel(const panel_api::PanelContext& context,
                                                            QPointer<QObject>,
                                                            panel_api::WindowId) {
    return std::make_shared<utility::DragAnchorPanel>(kind_named("drag anchor"), context,
                                                      utility::DragAnchorConfig{});
}

dock::PanelFactory drag_anchor_panel_factory() {
    return factory_of<utility::DragAnchorPanel, utility::DragAnchorConfig>(
        "drag anchor", utility::kDragAnchorConfigType, utility::drag_anchor_config_from_json);
}

dock::PanelFactory theme_toggle_panel_factory() {
    return factory_of<utility::ThemeTogglePanel, utility::ThemeToggleConfig>(
        "theme toggle", utility::kThemeToggleConfigType, utility::theme_toggle_config_from_json);
}

}  // namespace zyv::panels
