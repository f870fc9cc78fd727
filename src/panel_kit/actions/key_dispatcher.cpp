#include "panel_kit/actions/key_dispatcher.h"

#include <QtQml/qqml.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "base/log.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/actions/key_context.h"
#include "panel_kit/controls/focus_visible.h"

namespace zyv::panel_kit {
namespace {

KeyContextAttached* key_context(const QQuickItem* item) {
    return qobject_cast<KeyContextAttached*>(
        qmlAttachedPropertiesObject<KeyContext>(const_cast<QQuickItem*>(item), false));
}

std::uint8_t modifier_of_key(int key) {
    switch (key) {
        case Qt::Key_Control: return keys::kCtrl;
        case Qt::Key_Alt: return keys::kAlt;
        case Qt::Key_Shift: return keys::kShift;
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R: return keys::kSuper;
        default: return 0;
    }
}

constexpr std::string_view kSearchInput = "SearchInput";

// An enabled text field that is not read-only: Qt marks exactly those as
// taking input-method text. A type-ahead list takes that text too, for its
// phrase, but is no field: a space with no phrase live is the window's.
bool takes_typed_text(const QQuickItem* item) {
    if (!item->isEnabled() || !(item->flags() & QQuickItem::ItemAcceptsInputMethod)) return false;
    const KeyContextAttached* k = key_context(item);
    return !(k && k->typeAhead());
}

// A focused item that keeps the plain keys from the window's bindings: a
// tab stop (a control or a list), a text field, or an item that says so.
bool holds_keys(const QQuickItem* item) {
    if (item->activeFocusOnTab() || takes_typed_text(item)) return true;
    const KeyContextAttached* k = key_context(item);
    return k && k->context_names().contains(QStringLiteral("FocusedControl"));
}

// What an Escape nobody took frees: a kit control or a text field. A list
// keeps the keys, so its arrows still move its cursor after an Escape that
// had nothing to clear there; the bindings reach past it all the same.
bool escape_frees(const QQuickItem* item) {
    if (takes_typed_text(item)) return true;
    const KeyContextAttached* k = key_context(item);
    return k && k->context_names().contains(QStringLiteral("FocusedControl"));
}

// A typed character for a type-ahead list in the focus chain: it goes to the
// list before the window's bindings, so a letter bound on its own (L, M, N)
// still spells a phrase there. A space starts no phrase, so it is the list's
// only while one is live ("TypeAhead" in the chain). Keys with Control, Alt
// or Super held, and anything a focused text field gets, keep their rules.
bool typed_for_list(const QQuickItem* focus, const QKeyEvent& event) {
    if (!focus || takes_typed_text(focus)) return false;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    bool list = false, live = false;
    for (const QQuickItem* i = focus; i; i = i->parentItem())
        if (const KeyContextAttached* k = key_context(i)) {
            list = list || k->typeAhead();
            live = live || k->context_names().contains(QStringLiteral("TypeAhead"));
        }
    return list && (text != QStringLiteral(" ") || live);
}

bool inside(const QQuickItem* item, const QQuickItem* outer) {
    return item && outer && (item == outer || outer->isAncestorOf(item));
}

bool in_popup(const QQuickItem* item) {
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (i->inherits("QQuickPopupItem")) return true;
    return false;
}

// The item a press went to: what grabbed it, or the item of the handler
// that did; null when nothing took it.
QQuickItem* pressed_item(const QMouseEvent& event) {
    if (event.points().isEmpty()) return nullptr;
    const QEventPoint& point = event.points().front();
    auto item_of = [](QObject* o) -> QQuickItem* {
        if (auto* item = qobject_cast<QQuickItem*>(o)) return item;
        return o ? qobject_cast<QQuickItem*>(o->parent()) : nullptr;
    };
    if (QQuickItem* item = item_of(event.exclusiveGrabber(point))) return item;
    for (const auto& passive : event.passiveGrabbers(point))
        if (QQuickItem* item = item_of(passive.data())) return item;
    return nullptr;
}

// Gives up the focus of a control or field: its focus scope keeps the
// keys, which go on up to the window's own handlers and bindings.
void release_focus(QQuickItem* item) {
    item->setFocus(false, Qt::OtherFocusReason);
}

// Qt's popup closing flag for Escape (QQuickPopup::CloseOnEscape).
constexpr int kCloseOnEscape = 0x10;

// The popup item (what stands in the window's overlay) of a popup.
QQuickItem* popup_item_of(QObject* popup) {
    for (auto* i = popup->property("contentItem").value<QQuickItem*>(); i; i = i->parentItem())
        if (i->inherits("QQuickPopupItem")) return i;
    return nullptr;
}

// Closes the uppermost open popup of the window that Escape closes (a tip,
// a card, a picker), when one is open: Escape then ends it, not the window.
bool close_top_popup(QQuickWindow* window) {
    QObject* top = nullptr;
    int top_place = -1;
    for (QObject* o : window->findChildren<QObject*>()) {
        if (!o->inherits("QQuickPopup") || !o->property("visible").toBool()) continue;
        if (!(o->property("closePolicy").toInt() & kCloseOnEscape)) continue;
        QQuickItem* item = popup_item_of(o);
        const QQuickItem* overlay = item ? item->parentItem() : nullptr;
        const int place = overlay ? static_cast<int>(overlay->childItems().indexOf(item)) : 0;
        if (place >= top_place) {
            top = o;
            top_place = place;
        }
    }
    if (!top) return false;
    // A dialog is answered as cancelled, so that whoever waits on it hears.
    QMetaObject::invokeMethod(top, top->inherits("QQuickDialog") ? "reject" : "close");
    return true;
}

QQuickItem* focus_item(QWindow* window) {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (!quick) return nullptr;
    if (QQuickItem* item = quick->activeFocusItem()) return item;
    return quick->contentItem();
}

}  // namespace

std::uint8_t modifier_flags(Qt::KeyboardModifiers modifiers) {
    std::uint8_t out = 0;
    if (modifiers & Qt::ControlModifier) out |= keys::kCtrl;
    if (modifiers & Qt::AltModifier) out |= keys::kAlt;
    if (modifiers & Qt::ShiftModifier) out |= keys::kShift;
    if (modifiers & Qt::MetaModifier) out |= keys::kSuper;
    return out;
}

std::string qt_key_name(int key) {
    switch (key) {
        case Qt::Key_Space: return "space";
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return "tab";
        case Qt::Key_Return:
        case Qt::Key_Enter: return "enter";
        case Qt::Key_Escape: return "escape";
        case Qt::Key_Backspace: return "backspace";
        case Qt::Key_Delete: return "delete";
        case Qt::Key_Insert: return "insert";
        case Qt::Key_Home: return "home";
        case Qt::Key_End: return "end";
        case Qt::Key_PageUp: return "pageup";
        case Qt::Key_PageDown: return "pagedown";
        case Qt::Key_Up: return "up";
        case Qt::Key_Down: return "down";
        case Qt::Key_Left: return "left";
        case Qt::Key_Right: return "right";
        default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return "f" + std::to_string(key - Qt::Key_F1 + 1);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::string(1, char('a' + (key - Qt::Key_A)));
    // Printable keys carry their character's code (Key_Plus is '+'); with
    // Control held Qt already reports the Latin key on other layouts.
    if (key > 0x20 && key < 0x7F) return std::string(1, char(key));
    if (key >= 0xA0 && key < 0x110000 && key < Qt::Key_Escape) {
        const char32_t c = char32_t(key);
        return QString::fromUcs4(&c, 1).toLower().toStdString();
    }
    return {};
}

std::optional<keys::Chord> chord_of(const QKeyEvent& event) {
    const int key = event.key();
    if (modifier_of_key(key) || key == Qt::Key_AltGr) return std::nullopt;
    std::string name = qt_key_name(key);
    if (name.empty()) return std::nullopt;
    std::uint8_t mods = modifier_flags(event.modifiers());
    if (key == Qt::Key_Backtab) mods |= keys::kShift;
    return keys::typed_chord(std::move(name), mods);
}

KeyDispatcher& KeyDispatcher::instance() {
    static KeyDispatcher* dispatcher = [] {
        auto* d = new KeyDispatcher();
        if (auto* app = QCoreApplication::instance()) {
            d->setParent(app);
            app->installEventFilter(d);
            FocusVisible::instance()->tell_keys_elsewhere();
        }
        return d;
    }();
    return *dispatcher;
}

KeyDispatcher::KeyDispatcher() {
    sequence_timer_.setSingleShot(true);
    connect(&sequence_timer_, &QTimer::timeout, this, &KeyDispatcher::on_timeout);
}

void KeyDispatcher::set_clock(std::function<std::int64_t()> clock) {
    clock_ = std::move(clock);
}

std::int64_t KeyDispatcher::now() const {
    if (clock_) return clock_();
    static QElapsedTimer since;
    if (!since.isValid()) since.start();
    return since.elapsed();
}

std::size_t KeyDispatcher::replace_bindings(std::vector<KeyBindingSpec> specs) {
    std::vector<keys::Binding> bindings;
    std::vector<KeyBindingSpec> kept;
    bindings.reserve(specs.size());
    for (auto& spec : specs) {
        // A key is bound to an action by its name, as binding data names it:
        // one that only code can build is refused like build_action refuses it.
        if (const auto info = find_action(spec.action); info && !info->buildable) {
            base::log_warn(kKeysTarget, "keymap: {} not bound: {} cannot be built from JSON",
                           spec.keys, spec.action);
            continue;
        }
        auto chords = keys::parse_keystroke(spec.keys);
        if (!chords) continue;
        keys::Binding b;
        b.chords = std::move(*chords);
        b.action = spec.action;
        if (spec.context) {
            auto predicate = keys::Predicate::parse(*spec.context, matcher_.names());
            if (!predicate) continue;
            b.context = std::move(predicate);
            b.context_text = *spec.context;
        }
        bindings.push_back(std::move(b));
        kept.push_back(std::move(spec));
    }
    matcher_.set_bindings(std::move(bindings));
    specs_ = std::move(kept);
    sequence_timer_.stop();
    return specs_.size();
}

bool KeyDispatcher::add_binding(KeyBindingSpec spec) {
    auto specs = specs_;
    const std::size_t before = specs.size();
    specs.push_back(std::move(spec));
    return replace_bindings(std::move(specs)) > before;
}

void KeyDispatcher::set_hooks(QWindow* window, WindowKeyHooks* hooks) {
    if (hooks)
        hooks_[window] = hooks;
    else
        hooks_.erase(window);
}

void KeyDispatcher::set_escape_action(QWindow* window, std::function<void()> action) {
    if (!window) return;
    if (!action) {
        escape_actions_.erase(window);
        return;
    }
    if (!escape_actions_.count(window))
        connect(window, &QObject::destroyed, this,
                [this, window] { escape_actions_.erase(window); });
    escape_actions_[window] = std::move(action);
}

keys::ContextStack KeyDispatcher::stack_of(const QQuickItem* focus, const QQuickItem* top) const {
    std::vector<const QQuickItem*> chain;
    for (const QQuickItem* i = focus; i; i = i->parentItem()) {
        chain.push_back(i);
        if (i == top) break;
    }
    keys::ContextStack stack;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const KeyContextAttached* k = key_context(*it);
        const bool edits = *it == focus && takes_typed_text(*it);
        if (!k && !edits) continue;
        std::vector<int> level;
        if (k)
            for (const QString& name : k->context_names()) {
                if (unringed_control_ && name == QStringLiteral("FocusedControl")) continue;
                const int id = matcher_.names().find(name.toStdString());
                if (id >= 0) level.push_back(id);
            }
        // A focused field that takes typed text owns the plain keys, whether
        // or not the view that placed it declared so: Space, letters and the
        // arrows are its text and caret.
        if (edits)
            if (const int id = matcher_.names().find(kSearchInput); id >= 0) level.push_back(id);
        // An element whose names no predicate uses still counts as a level:
        // `A > B` asks about nesting.
        stack.levels.push_back(std::move(level));
    }
    return stack;
}

bool KeyDispatcher::run_fired(const std::vector<std::size_t>& fired, QQuickItem* focus) {
    for (std::size_t index : fired) {
        const keys::Binding& b = matcher_.bindings()[index];
        if (dispatch_action(b.action, focus)) {
            base::log_debug(kKeysTarget, "{} ran {}", specs_[index].keys, b.action);
            return true;
        }
    }
    return false;
}

bool KeyDispatcher::match_key(QWindow* window, const keys::Chord& chord, const QQuickItem* top) {
    QQuickItem* focus = focus_item(window);
    if (pending_window_ && pending_window_ != window) matcher_.clear_pending();
    auto outcome = matcher_.press(chord, stack_of(focus, top), now());
    if (!outcome.timed_out.empty()) run_fired(outcome.timed_out, focus);
    if (outcome.pending) {
        pending_window_ = window;
        const auto wait = std::max<std::int64_t>(0, *matcher_.deadline() - now());
        sequence_timer_.start(static_cast<int>(wait));
        return true;
    }
    sequence_timer_.stop();
    return run_fired(outcome.fired, focus);
}

void KeyDispatcher::on_timeout() {
    auto fired = matcher_.expire();
    if (pending_window_) run_fired(fired, focus_item(pending_window_));
    pending_window_.clear();
}

namespace {

std::vector<std::function<void(QWindow*, const QKeyEvent&)>>& key_press_watches() {
    static std::vector<std::function<void(QWindow*, const QKeyEvent&)>> watches;
    return watches;
}

}  // namespace

void KeyDispatcher::watch_key_presses(std::function<void(QWindow*, const QKeyEvent&)> watch) {
    key_press_watches().push_back(std::move(watch));
}

bool KeyDispatcher::key_pressed(QWindow* window, QKeyEvent* event) {
    for (const auto& watch : key_press_watches()) watch(window, *event);
    WindowKeyHooks* hooks = nullptr;
    if (auto it = hooks_.find(window); it != hooks_.end()) hooks = it->second;
    // A keystroke brings the focus rings back whatever then takes it: a key
    // kept here (Tab round a modal card, a binding) never reaches the
    // application's keystroke watch.
    const bool rings_shown = FocusVisible::instance()->shown();
    FocusVisible::instance()->set_shown(true);
    // A control pressed with the pointer keeps the keys with no ring to say
    // so: a bare Enter then goes to its window's bindings (a dialog's Save,
    // as its hint says) as if no control held the keys, and to the control
    // only when none takes it.
    const bool unringed_enter = !rings_shown &&
                                (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                                !(event->modifiers() & ~Qt::KeypadModifier);

    if (const std::uint8_t m = modifier_of_key(event->key())) {
        if (hooks) hooks->modifiers_changed(modifier_flags(event->modifiers()) | m);
        return false;
    }
    auto chord = chord_of(*event);
    KeyInput input;
    if (chord) input.chord = *chord;
    input.qt_key = event->key();
    input.modifiers = modifier_flags(event->modifiers());
    input.text = event->text().toStdString();
    if (rings_shown)
        if (const QQuickItem* focus = focus_item(window))
            if (const KeyContextAttached* k = key_context(focus))
                input.on_ringed_control =
                    k->context_names().contains(QStringLiteral("FocusedControl"));

    // The event's accepted flag says whether anything handled the key: the
    // filter takes every key, and a driven key reports the flag.
    const auto taken = [event] {
        event->setAccepted(true);
        return true;
    };
    if (hooks && hooks->capture_key(input)) return taken();
    // A modal card keeps the keys inside it: Tab goes round its own stops.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        tab_within_modal(qobject_cast<QQuickWindow*>(window),
                         event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier)))
        return taken();
    // Other plain keys go to the card alone, never to the bindings of the
    // window behind it: a Space on a card with no button focused must not
    // start the music. A chord with Control, Alt or the platform key, which
    // the card's own handler passes on, reaches the bindings that hold in
    // every window (close the window, quit, the text size), so Ctrl+W still
    // closes a window a question shows in; the page's own bindings (their
    // contexts lie behind the card) stay out of reach. Keys held behind the
    // card move into it first; a popup the card opened keeps its own.
    QQuickItem* modal = shown_modal(qobject_cast<QQuickWindow*>(window));
    if (QQuickItem* focus = focus_item(window); modal && !inside(focus, modal) && !in_popup(focus))
        modal->forceActiveFocus(Qt::OtherFocusReason);
    const bool chorded =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool bindings = !modal || chorded;
    const bool list_first = typed_for_list(focus_item(window), *event);
    if (chord && bindings && !list_first) {
        unringed_control_ = unringed_enter;
        const bool matched = match_key(window, *chord, modal);
        unringed_control_ = false;
        if (matched) return taken();
    }

    // The focused item next; the filter steps aside for that delivery.
    QPointer<QWindow> alive(window);
    delivering_ = true;
    event->setAccepted(false);
    QCoreApplication::sendEvent(window, event);
    delivering_ = false;
    if (event->isAccepted() || !alive) return true;
    // What the list left goes to the bindings after all.
    if (chord && bindings && list_first && match_key(window, *chord, modal)) return taken();
    if (!modal && hooks && hooks_.count(window) && hooks->bubble_key(input)) return taken();
    // Escape that nobody took closes the open popup, else a tool window, or
    // frees the keys a control or field held.
    if (chord && chord->key == "escape" && chord->modifiers == 0) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && close_top_popup(quick))
            return taken();
        if (auto it = escape_actions_.find(window); it != escape_actions_.end()) {
            // After the key: the action may end the window it came to.
            QTimer::singleShot(0, window, it->second);
            return taken();
        }
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            if (QQuickItem* focus = quick->activeFocusItem(); focus && escape_frees(focus)) {
                release_focus(focus);
                return taken();
            }
    }
    return true;
}

bool KeyDispatcher::pointer_pressed(QWindow* window, QMouseEvent* event) {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (!quick) return false;
    // The press is delivered first, so what takes it has said so; a handler
    // that moved the focus itself (a field, a control, a menu it opened)
    // has the last word, also when it gave it back to where it was (a
    // snippet button that leaves the keys in the editor).
    QPointer<QQuickWindow> alive(quick);
    bool moved = false;
    const auto watch =
        connect(quick, &QQuickWindow::activeFocusItemChanged, this, [&moved] { moved = true; });
    delivering_ = true;
    QCoreApplication::sendEvent(window, event);
    delivering_ = false;
    disconnect(watch);
    if (!alive || moved) return true;
    QQuickItem* focus = quick->activeFocusItem();
    QQuickItem* pressed = pressed_item(*event);
    QQuickItem* stop = pressed;
    while (stop && !(stop->activeFocusOnTab() && stop->isEnabled() && stop->isVisible()))
        stop = stop->parentItem();
    if (stop) {
        // A press gives the focus to the control or list it went to, unless
        // what holds the focus is what was pressed (a field, a row's own
        // control); a field elsewhere in the list gives it up.
        if (!inside(pressed, focus)) stop->forceActiveFocus(Qt::MouseFocusReason);
    } else if (focus && holds_keys(focus) && !inside(pressed, focus)) {
        // A press on something that takes no focus (a panel's ground, a
        // label) frees the keys the control or field held.
        release_focus(focus);
    }
    return true;
}

bool KeyDispatcher::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::WindowDeactivate && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    if (delivering_ || !watched->isWindowType()) return false;
    auto* window = static_cast<QWindow*>(watched);
    WindowKeyHooks* hooks = nullptr;
    if (auto it = hooks_.find(window); it != hooks_.end()) hooks = it->second;

    switch (type) {
        case QEvent::KeyPress: return key_pressed(window, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (const std::uint8_t m = modifier_of_key(key->key()); m && hooks)
                hooks->modifiers_changed(modifier_flags(key->modifiers()) &
                                         static_cast<std::uint8_t>(~m));
            return false;
        }
        case QEvent::WindowDeactivate:
            if (pending_window_ == window) {
                matcher_.clear_pending();
                sequence_timer_.stop();
            }
            if (hooks) hooks->deactivated();
            return false;
        case QEvent::MouseButtonPress:
            if (hooks) hooks->pointer_pressed(static_cast<QMouseEvent*>(event)->position());
            return pointer_pressed(window, static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
            if (hooks) hooks->pointer_released();
            return false;
        case QEvent::MouseMove:
            if (hooks && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
                hooks->pointer_released();
            return false;
        default: return false;
    }
}

}  // namespace zyv::panel_kit
