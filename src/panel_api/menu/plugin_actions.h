#pragma once
// Launching a plugin action from a menu: at once when it takes no
// parameters, else through its parameter form in a window of its own.

#include <string>

#include "panel_api/openers/app_callbacks.h"
#include "plugins/manifest/manifest.h"

namespace zyv::panel_api {

struct FormSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const FormSize&, const FormSize&) = default;
};

/// The size of the parameter form for `properties` parameters: 420 wide,
/// 64 per parameter plus 110 high.
FormSize plugin_action_form_size(std::size_t properties);

/// Runs the action for the targets with no parameters when its `params`
/// schema has no properties; otherwise opens its form, titled by the
/// action's label, which runs it when submitted.
void launch_plugin_action(const std::string& plugin_id, const zyv::plugins::ActionDecl& action,
                          const TrackIds& targets, WindowId window);

/// Opens the parameter form of an action; installed with the form's window.
using ActionFormOpener = std::function<void(std::string plugin_id, zyv::plugins::ActionDecl action,
                                            TrackIds targets, FormSize size)>;
void set_action_form_opener(ActionFormOpener opener);

}  // namespace zyv::panel_api
