#pragma once
// The one place typed keys meet the key bindings: an application event
// filter that sees every key press sent to a window and takes it through
//   1. the window's capture step (the workspace's Alt tap, dialog keys and
//      menu navigation),
//   2. the bindings, matched against the contexts of the focus chain (a
//      focused field that takes typed text counts as "SearchInput"),
//   3. the focused item (normal delivery),
//   4. the window's bubble step (the workspace's Escape),
// stopping at the first that consumes it; an Escape none took runs the
// window's Escape action (a tool window closes) or else frees the keys a
// focused control or field held. Modifier changes, pointer presses and
// deactivation go to the window's hooks too; a deactivated window hears
// every modifier released, since the release may have gone to another
// window. After a press is delivered, the focus goes to the tab stop (a
// control or a list) around what took it; a press on something that takes
// no focus frees the keys a control or field held. UI thread.

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "panel_kit/actions/key_chord.h"
#include "panel_kit/actions/key_matcher.h"

class QKeyEvent;
class QMouseEvent;
class QQuickItem;
class QWindow;

namespace zyv::panel_kit {

/// Log target of the dispatcher's debug lines (which binding ran).
inline constexpr std::string_view kKeysTarget = "zyv::keymap";

/// A key press as the hooks see it.
struct KeyInput {
    keys::Chord chord;
    int qt_key = 0;
    /// keys::Modifier flags held.
    std::uint8_t modifiers = 0;
    /// The characters it types.
    std::string text;
    /// The focus is on a kit control showing its ring: a bare Enter or
    /// Space is that control's, before any window's own step.
    bool on_ringed_control = false;
};

/// A window's own steps around the bindings. Every call is on the UI thread.
class WindowKeyHooks {
public:
    virtual ~WindowKeyHooks() = default;
    /// Before the bindings; true consumes the key.
    virtual bool capture_key(const KeyInput&) { return false; }
    /// After the focused item left the key; true consumes it.
    virtual bool bubble_key(const KeyInput&) { return false; }
    /// The modifiers now held (keys::Modifier flags), at every change.
    virtual void modifiers_changed(std::uint8_t) {}
    /// The window lost activation: forget taps in progress.
    virtual void deactivated() {}
    virtual void pointer_pressed(QPointF) {}
    virtual void pointer_released() {}
};

/// One binding as installed: its keystroke text, action and predicate text.
struct KeyBindingSpec {
    std::string keys;
    std::string action;
    std::optional<std::string> context;
    bool operator==(const KeyBindingSpec&) const = default;
};

class KeyDispatcher final : public QObject {
    Q_OBJECT

public:
    /// The process's dispatcher, made and installed on the application the
    /// first time.
    static KeyDispatcher& instance();

    /// Replaces every binding, in order; specs that do not parse (keys or
    /// context) or that name an action only code builds (a warning) are
    /// left out. Returns how many were installed.
    std::size_t replace_bindings(std::vector<KeyBindingSpec> specs);
    /// Appends one (code that binds keys outside the keymap).
    bool add_binding(KeyBindingSpec spec);
    /// Every installed spec, in order.
    const std::vector<KeyBindingSpec>& bindings() const { return specs_; }

    /// Hooks of a window; null removes them. The hooks must outlive their
    /// registration.
    void set_hooks(QWindow* window, WindowKeyHooks* hooks);

    /// What an Escape that nothing in `window` took does there, in place of
    /// freeing the keys a focused control held: a tool window or dialog
    /// closes. It runs after the key's delivery, while the window lives; an
    /// empty function forgets the window, as the window's end does.
    void set_escape_action(QWindow* window, std::function<void()> action);

    /// The clock the sequence wait runs on, in ms; tests replace it.
    void set_clock(std::function<std::int64_t()> clock);

    /// The binding step alone: matches the key in `window`'s focus chain and
    /// runs the first action that takes it. Whether the key was consumed.
    /// With `top`, the chain's contexts stop at that item (a modal card):
    /// what lies behind it takes no part.
    bool match_key(QWindow* window, const keys::Chord& chord, const QQuickItem* top = nullptr);

    /// Calls `watch` with every key press a window gets, before anything
    /// (a binding, a modal card) can take it: an application filter of its
    /// own misses the keys this dispatcher takes when it runs after it. UI
    /// thread; kept for the process's life.
    static void watch_key_presses(std::function<void(QWindow*, const QKeyEvent&)> watch);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyDispatcher();
    bool key_pressed(QWindow* window, QKeyEvent* event);
    bool pointer_pressed(QWindow* window, QMouseEvent* event);
    bool run_fired(const std::vector<std::size_t>& fired, QQuickItem* focus);
    void on_timeout();
    keys::ContextStack stack_of(const QQuickItem* focus, const QQuickItem* top = nullptr) const;
    std::int64_t now() const;

    keys::KeyMatcher matcher_;
    std::vector<KeyBindingSpec> specs_;
    std::unordered_map<const QWindow*, WindowKeyHooks*> hooks_;
    std::unordered_map<const QWindow*, std::function<void()>> escape_actions_;
    QPointer<QWindow> pending_window_;
    // While set, the focused item's own "FocusedControl" is left out of the
    // context stack: a bare Enter on a control pressed with the pointer.
    bool unringed_control_ = false;
    QTimer sequence_timer_;
    std::function<std::int64_t()> clock_;
    bool delivering_ = false;
};

/// The chord a key event types; none for a bare modifier key or a key this
/// program has no name for.
std::optional<keys::Chord> chord_of(const QKeyEvent& event);
/// The keys::Modifier flags of Qt's modifiers.
std::uint8_t modifier_flags(Qt::KeyboardModifiers modifiers);
/// The name of a Qt key ("space", "f5", "m", "+"); empty when it has none.
std::string qt_key_name(int qt_key);

}  // namespace zyv::panel_kit
