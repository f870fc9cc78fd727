/*
 * Holds the registered actions in one vector and looks them up by a linear search on the full
 * name. Registration stores the description with an empty handler and a runner is attached later,
 * so an action can be known and still have nothing to run. Dispatch first offers the action to the
 * key contexts from the focused item outward, then falls back to the stored runner. The display of
 * bound keys is a separate path: an installed lookup supplies the text, and watchers are called
 * when its answers may have changed.
 */
#include "panel_kit/actions/action_registry.h"

#include <QtQml/qqml.h>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

#include "panel_kit/actions/key_context.h"

namespace zyv::panel_kit {
namespace {

struct Entry {
    ActionInfo info;
    ActionRunner handler;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

// The pointer leads into the vector, so it holds only until register_action adds an entry and the
// storage may move.
Entry* find(std::string_view name) {
    auto& list = entries();
    auto it =
        std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.info.name == name; });
    return it == list.end() ? nullptr : &*it;
}

KeyBindingLookup& binding_lookup() {
    static KeyBindingLookup lookup;
    return lookup;
}

struct BindingWatch {
    QPointer<QObject> owner;
    std::function<void()> redo;
};
std::vector<BindingWatch>& binding_watches() {
    static std::vector<BindingWatch> list;
    return list;
}

// A QPointer, so a window destroyed while a handler runs reads as null instead of dangling.
QPointer<QQuickWindow>& current_window() {
    static QPointer<QQuickWindow> window;
    return window;
}

// The false argument asks Qt not to create the attached object, so an item without a KeyContext
// gives null instead of gaining one.
KeyContextAttached* key_context(const QQuickItem* item) {
    return qobject_cast<KeyContextAttached*>(
        qmlAttachedPropertiesObject<KeyContext>(const_cast<QQuickItem*>(item), false));
}

}  // namespace

bool register_action(ActionInfo info) {
    if (find(info.name)) return false;
    entries().push_back(Entry{std::move(info), {}});
    return true;
}

std::optional<ActionInfo> find_action(std::string_view name) {
    if (const Entry* e = find(name)) return e->info;
    return std::nullopt;
}

std::vector<ActionInfo> registered_actions() {
    std::vector<ActionInfo> out;
    for (const Entry& e : entries()) out.push_back(e.info);
    return out;
}

std::optional<std::string> action_build_failure(std::string_view name,
                                                std::optional<std::string_view> payload) {
    const Entry* e = find(name);
    if (!e) return std::string("no action of that name is registered");
    // The same refusal as build_action: only code makes such an action.
    if (!e->info.buildable) return std::string(name) + " cannot be built from JSON";
    if (!e->info.build_check) return std::nullopt;
    return e->info.build_check(payload);
}

bool set_action_handler(std::string_view name, std::function<void()> handler) {
    // Wrapping an empty function would make a runner that tests as set: has_action_handler would
    // report true and running it would throw.
    if (!handler) return set_action_runner(name, {});
    return set_action_runner(name, [handler = std::move(handler)](std::string_view) {
        handler();
        return true;
    });
}

bool set_action_runner(std::string_view name, ActionRunner runner) {
    Entry* e = find(name);
    if (!e) return false;
    e->handler = std::move(runner);
    return true;
}

bool has_action_handler(std::string_view name) {
    const Entry* e = find(name);
    return e && e->handler;
}

base::Result<ActionValue> build_action(std::string_view name) {
    const Entry* e = find(name);
    if (!e) return base::fail("unknown action `" + std::string(name) + "`");
    if (!e->info.buildable) return base::fail(std::string(name) + " cannot be built from JSON");
    return ActionValue{std::string(name), {}};
}

void set_key_binding_lookup(KeyBindingLookup lookup) {
    // Stored before the watchers run, since a redo that asks key_binding_text again must reach the
    // new lookup.
    binding_lookup() = std::move(lookup);
    key_bindings_changed();
}

void on_key_bindings_change(QObject* owner, std::function<void()> redo) {
    if (owner && redo) binding_watches().push_back({owner, std::move(redo)});
}

void key_bindings_changed() {
    auto& list = binding_watches();
    std::erase_if(list, [](const BindingWatch& w) { return !w.owner; });
    // A copy: a watcher may add another while it runs.
    const std::vector<BindingWatch> now = list;
    // The owner is tested again for each watcher because an earlier redo may have destroyed it.
    for (const BindingWatch& w : now)
        if (w.owner) w.redo();
}

std::optional<std::string> key_binding_text(std::string_view action, std::string_view context) {
    if (!binding_lookup()) return std::nullopt;
    return binding_lookup()(action, context);
}

QStringList key_context_path(const QQuickItem* focus) {
    // Gathered from the inside out and read in reverse below: a focused button in a panel in a
    // root yields the names of root, panel, button.
    std::vector<const QQuickItem*> chain;
    for (const QQuickItem* i = focus; i; i = i->parentItem()) chain.push_back(i);
    QStringList out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (const KeyContextAttached* k = key_context(*it)) out.append(k->context_names());
    return out;
}

bool dispatch_action(std::string_view name, QQuickItem* focus) {
    return dispatch_action_value(ActionValue{std::string(name), {}}, focus);
}

bool dispatch_action_value(const ActionValue& value, QQuickItem* focus) {
    Entry* e = find(value.name);
    // An unregistered name stops here, even when an item on the chain would handle it.
    if (!e) return false;
    const QString action = QString::fromStdString(value.name);
    for (QQuickItem* i = focus; i; i = i->parentItem()) {
        if (KeyContextAttached* k = key_context(i); k && k->handles(action)) {
            // The innermost taker ends the walk, and the action's own runner is not called.
            Q_EMIT k->triggered(action);
            return true;
        }
    }
    if (!e->handler) return false;
    // A copy: the handler may replace itself.
    auto handler = e->handler;
    // Restored after: a handler may dispatch another action itself.
    const QPointer<QQuickWindow> outer = current_window();
    current_window() = focus ? focus->window() : nullptr;
    const bool taken = handler(value.text);
    current_window() = outer;
    return taken;
}

QQuickWindow* dispatching_window() {
    return current_window();
}

}  // namespace zyv::panel_kit
