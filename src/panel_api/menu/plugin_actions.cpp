#include "panel_api/menu/plugin_actions.h"

#include "base/log.h"
#include "panel_api/panel/panel_config.h"
#include "services/plugins/plugin_queries.h"

namespace zyv::panel_api {

namespace {
ActionFormOpener& form_opener() {
    static ActionFormOpener o;
    return o;
}
}  // namespace

FormSize plugin_action_form_size(std::size_t properties) {
    return {420, int(64 * properties + 110)};
}

void set_action_form_opener(ActionFormOpener opener) {
    form_opener() = std::move(opener);
}

void launch_plugin_action(const std::string& plugin_id, const zyv::plugins::ActionDecl& action,
                          const TrackIds& targets, WindowId) {
    const auto properties = zyv::plugins::config_schema_properties(action.params);
    if (properties.empty()) {
        if (auto queries = services::plugins::plugin_queries())
            queries->run_action(plugin_id, action, targets, core::Json::object());
        return;
    }
    if (!form_opener()) {
        base::log_warn(kPanelTarget, "{}: the form of {} cannot open yet", plugin_id, action.id);
        return;
    }
    form_opener()(plugin_id, action, targets, plugin_action_form_size(properties.size()));
}

}  // namespace zyv::panel_api
