#pragma once
// Running a plugin action from the interface: its form when it takes
// parameters, the start through the plugin service, the job it may turn
// into, and the outcome as a toast or a revealed folder. The waits are
// futures continued on the UI thread; they end silently when the
// application goes first. UI thread.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json.h"
#include "panel_api/windows/window_id.h"
#include "plugins/manifest/manifest.h"
#include "plugins/wire/content.h"
#include "services/plugins/plugin_service.h"

namespace zyv::panel_api {

class ActionForm;
struct FormSize;

inline constexpr std::string_view kActionsTarget = "zyv_panel_api::plugin_actions";

/// The entry point of menu entries: starts at once with an empty object when
/// the action's schema has no properties, else opens its form window
/// (titled with the label, 420 wide, 110 + 64 per property high), holding
/// the values `memory` keeps for the action where it keeps any.
void run_plugin_action(const std::string& plugin, const zyv::plugins::ActionDecl& decl,
                       std::vector<std::string> targets, WindowId window,
                       const services::plugins::ActionMemory& memory = {});

/// Opens a form's window and owns the form from then on. The default opens a
/// child window; tests put their own in. Null puts the default back.
using ActionFormOpener = std::function<void(ActionForm* form, FormSize size)>;
void set_action_form_opener(ActionFormOpener opener);

/// Starts the action and watches what it turns into: a failure is logged and
/// shown, a job is followed (the tasks window repaints), a result reported.
void start_action(const std::string& plugin, const zyv::plugins::ActionDecl& decl,
                  std::vector<std::string> targets, core::Json params, WindowId origin);
/// Follows a job another caller started (the control socket's actions).
void follow_action_job(services::plugins::JobHandle job, std::string label, WindowId origin);
/// A folder-only result of an action started here reveals the folder with no
/// toast; anything else is a Success toast, sticky with a link or a folder,
/// offering Show in Folder and, for web links only, Open Link.
void report_action_done(const std::string& label, const zyv::plugins::Outcome& result,
                        bool started_here, WindowId origin);
/// A sticky Error toast titled "{label} failed" with the error text.
void report_action_failed(const std::string& label, const std::string& error, WindowId origin);
/// Shows the path in the file manager; a path that is gone is only logged.
void reveal_in_folder(const std::filesystem::path& path);
/// Whether an action the plugin declares applies to the item kind.
bool plugin_offers_actions_for(const std::string& plugin, std::string_view kind);

}  // namespace zyv::panel_api
