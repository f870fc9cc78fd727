#pragma once
// The program's actions by name ("panel::Close", "zyv::TogglePlayback"), each
// with its documentation, and their dispatch along the focus chain: from the
// focused item out to the window's root, the first item whose `KeyContext`
// handles the action gets it, else the action's own handler runs. The list
// is filled from the keymap's data. UI thread.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

class QObject;
class QQuickItem;
class QQuickWindow;

namespace zyv::panel_kit {

/// Why an action cannot be built from a payload (compact JSON text; none
/// without one) as key-binding data would build it, or none when it can.
using ActionBuildCheck =
    std::function<std::optional<std::string>(std::optional<std::string_view> payload)>;

struct ActionInfo {
    std::string name;
    std::string documentation;
    /// Unset: the action is built from any payload, which it ignores.
    ActionBuildCheck build_check = {};
    /// False for an action that carries data only code can give it: key
    /// binding data cannot name it.
    bool buildable = true;
};

/// One action to dispatch: its full name and, for the few that carry one,
/// its text.
struct ActionValue {
    std::string name;
    std::string text;
    /// Same type; the text is the action's own business.
    bool same_type(const ActionValue& other) const { return name == other.name; }
};

/// An action by name, as binding data names it (any JSON value beside the
/// name is ignored, so none is taken). Fails for an unknown name ("unknown action `x`") and for an
/// action that is not buildable ("<name> cannot be built from JSON").
base::Result<ActionValue> build_action(std::string_view name);

/// Adds an action; false (and nothing changes) when the name is taken.
bool register_action(ActionInfo info);
std::optional<ActionInfo> find_action(std::string_view name);
/// Every action in registration order.
std::vector<ActionInfo> registered_actions();
/// Why the action `name` cannot be built from `payload`: unknown, not
/// buildable (the text build_action fails with), or refused by its build
/// check; none when it can.
std::optional<std::string> action_build_failure(std::string_view name,
                                                std::optional<std::string_view> payload);

/// The handler that runs when no item on the focus chain takes the action.
/// Replaces an earlier one; an empty function removes it. False when the
/// action is not registered.
bool set_action_handler(std::string_view name, std::function<void()> handler);
/// As set_action_handler, for a handler that may decline (its target is not
/// built, or nothing is there to act on): false leaves the key to the
/// focused item. It gets the action's text.
using ActionRunner = std::function<bool(std::string_view text)>;
bool set_action_runner(std::string_view name, ActionRunner runner);
/// Whether the action has a handler of its own.
bool has_action_handler(std::string_view name);

/// Where the keymap answers which key is bound to an action in a key context
/// (a display text such as "Ctrl+P"); none when nothing is bound.
using KeyBindingLookup =
    std::function<std::optional<std::string>(std::string_view action, std::string_view context)>;
/// Installed by the keymap; an empty function removes it.
void set_key_binding_lookup(KeyBindingLookup lookup);
std::optional<std::string> key_binding_text(std::string_view action, std::string_view context);
/// Runs `redo` after every change of the keys bound to actions (a new
/// lookup, or the keymap's keys replaced by other ones) for as long as
/// `owner` lives: what shows a bound key asks for it again. UI thread.
void on_key_bindings_change(QObject* owner, std::function<void()> redo);
/// Tells those watchers that the bound keys changed. UI thread.
void key_bindings_changed();

/// The key contexts on the focus chain, outermost first: each item's
/// `KeyContext.context` split at white space ("Workspace MenuNav").
QStringList key_context_path(const QQuickItem* focus);

/// Runs the action for the focused item (null: only the action's handler).
/// False when the action is unknown or nothing took it.
bool dispatch_action(std::string_view name, QQuickItem* focus);
/// While an action's own handler runs: the window of the item it was
/// dispatched for, the window it acts in (a key's window, a driven window);
/// null for a dispatch without an item and outside a handler.
QQuickWindow* dispatching_window();
/// The same with the action's text.
bool dispatch_action_value(const ActionValue& action, QQuickItem* focus);

}  // namespace zyv::panel_kit
