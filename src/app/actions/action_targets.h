#pragma once
// The operations behind application actions and menu rows whose owners are
// not built yet: each owner installs its operation here when it lands (the
// windows, dialogs and views named below). Without one the menu row is
// disabled with a hint, the key is left to the focused item, a button
// naming the action by id reports false, and one debug line says so. UI
// thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::workspace {
class Workspace;
}

namespace zyv::app_actions {

/// Log target of the action handlers.
inline constexpr std::string_view kActionsTarget = "zyv::actions";
/// What a disabled menu row says.
inline constexpr std::string_view kNotBuiltHint = "settings-audio-output-not-built";

/// An operation on the frontmost workspace (null when the action needs none:
/// tool windows open without one).
using ActionTarget = std::function<void(workspace::Workspace*)>;

/// Installs the operation of `action` ("zyv::OpenStats"); replaces one
/// installed before, an empty function removes it.
void install_action_target(std::string_view action, ActionTarget target);
/// Whether the operation is installed.
bool action_target_installed(std::string_view action);
/// Runs it; false (with one debug line) when none is installed.
bool run_action_target(std::string_view action, workspace::Workspace* workspace);

/// The actions whose operation waits for its owner, in table order, each
/// with the reason; the closing list of what is not available yet.
struct PendingTarget {
    std::string_view action;
    std::string_view waits_for;
};
std::vector<PendingTarget> pending_targets();

/// The three help addresses (issue form, discussions, chat): build options,
/// empty unless the build sets them.
std::string_view help_link(int which);

}  // namespace zyv::app_actions
