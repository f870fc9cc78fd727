/*
 * Keeps each window's toasts in a list model and picks the window a new toast goes to.
 * show_toast_anywhere settles on an open window and hands the toast to show_toast, which finds or
 * makes that window's stack and pushes into it. A toast normally leaves in two stages: the
 * countdown or a click marks it closing, then a second scheduled call takes its row out. Delayed
 * work names toasts by id, because rows shift in the meantime. The stack registry, the scheduler
 * and the layers' revision are shared by the whole process, and registering a stack bumps the
 * revision so that QML bindings look it up again.
 */
#include "panel_api/toast/toast.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <map>

#include "base/log.h"
#include "i18n/messages.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/windows/window_ids.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_api {

namespace {

// The pointers do not own the stacks. set_window_id enters a stack here, and its destructor takes
// it out again.
std::map<WindowId, ToastStack*>& stacks() {
    static std::map<WindowId, ToastStack*> m;
    return m;
}

// The context ties the call to the stack's life: once the stack is destroyed the timer never
// fires, so the lambdas may capture this.
void timer_schedule(int ms, QObject* context, std::function<void()> work) {
    QTimer::singleShot(ms, context, std::move(work));
}

ToastScheduler& scheduler() {
    static ToastScheduler s = timer_schedule;
    return s;
}

/// The ids of the windows that are open now.
std::vector<WindowId> open_windows() {
    // Registered windows without an id are left out, so they can never be chosen for a toast.
    std::vector<WindowId> ids;
    for (QQuickWindow* w : panel_kit::registered_windows())
        if (auto id = panel_kit::window_id(w)) ids.push_back(*id);
    return ids;
}

bool is_open(WindowId id, const std::vector<WindowId>& open) {
    return std::find(open.begin(), open.end(), id) != open.end();
}

}  // namespace

// Warning and Error share one icon; views tell them apart by KindRole.
const char* toast_icon(ToastKind kind) {
    switch (kind) {
        case ToastKind::Success: return "icons/check.svg";
        case ToastKind::Warning:
        case ToastKind::Error: return "icons/triangle-alert.svg";
        default: return "icons/info.svg";
    }
}

// An error gets the shorter time too. With 100 ms ticks that makes 80 counted ticks for a warning
// and 50 for the rest.
std::chrono::milliseconds toast_lifetime(ToastKind kind) {
    return kind == ToastKind::Warning ? std::chrono::milliseconds(8000)
                                      : std::chrono::milliseconds(5000);
}

Toast copied_toast() {
    Toast t;
    t.message = i18n::tr("toast-copied");
    t.key = "copied";
    t.kind = ToastKind::Success;
    return t;
}

// Affects only work scheduled from now on; a step already handed to the previous scheduler stays
// there.
void set_toast_scheduler(ToastScheduler s) {
    scheduler() = s ? std::move(s) : ToastScheduler(timer_schedule);
}

// ---- the stack

ToastStack::ToastStack(QObject* parent) : QAbstractListModel(parent) {}

ToastStack::~ToastStack() {
    auto it = stacks().find(window_);
    // Another stack may have taken over this window id, or show_toast may have dropped the entry
    // already, so only an entry that still points here is erased.
    if (it != stacks().end() && it->second == this) {
        stacks().erase(it);
        ToastLayers::instance().bump();
    }
}

// The old entry goes before the new one is written, so a stack is never listed under two ids.
// Passing kNoWindow only unregisters it. A stack already listed for the new window is replaced in
// the registry but not deleted.
void ToastStack::set_window_id(WindowId window) {
    if (window == window_) return;
    auto it = stacks().find(window_);
    if (it != stacks().end() && it->second == this) stacks().erase(it);
    window_ = window;
    if (window_ != kNoWindow) stacks()[window_] = this;
    ToastLayers::instance().bump();
}

int ToastStack::row_of(std::uint64_t id) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id) return int(i);
    return -1;
}

void ToastStack::push(Toast toast) {
    // Walks from the last row down, so an erase never shifts a row still to be visited. Closing
    // toasts with the key go as well; their pending remove_id then finds no row.
    if (toast.key) {
        // Replaced toasts go at once, without their exit.
        for (int row = int(entries_.size()) - 1; row >= 0; --row) {
            if (entries_[std::size_t(row)].toast.key != toast.key) continue;
            beginRemoveRows({}, row, row);
            entries_.erase(entries_.begin() + row);
            endRemoveRows();
        }
    }
    Entry entry;
    entry.remaining = toast_lifetime(toast.kind);
    entry.toast = std::move(toast);
    // Ids grow and are not reused within a stack, so a late removal cannot hit a newer toast.
    entry.id = ++last_id_;
    const int row = int(entries_.size());
    beginInsertRows({}, row, row);
    entries_.push_back(std::move(entry));
    endInsertRows();
    // The oldest rows go without an exit, sticky ones included. With ten shown, an eleventh makes
    // extra 1 and row 0 is removed.
    if (entries_.size() > kMaxToasts) {
        const int extra = int(entries_.size() - kMaxToasts);
        beginRemoveRows({}, 0, extra - 1);
        entries_.erase(entries_.begin(), entries_.begin() + extra);
        endRemoveRows();
    }
    // While ticking_ is set a step is already pending; starting a second chain would make every
    // toast expire twice as fast.
    if (!ticking_) {
        ticking_ = true;
        start_countdown();
    }
}

void ToastStack::start_countdown() {
    scheduler()(int(kToastTick.count()), this, [this] { countdown_step(); });
}

// Each step schedules the next, so the chain ends by itself when tick returns false, and the next
// push starts a new one.
void ToastStack::countdown_step() {
    if (tick()) start_countdown();
}

bool ToastStack::tick() {
    if (entries_.empty()) {
        ticking_ = false;
        return false;
    }
    // Expired ids are gathered first: dismiss goes through the scheduler, and one that runs its
    // work at once would erase entries during the loop.
    std::vector<std::uint64_t> expired;
    for (auto& e : entries_) {
        // A hovered toast keeps its remaining time and resumes from there when the pointer leaves.
        if (e.toast.sticky || e.closing || e.hovered) continue;
        e.remaining = std::max(e.remaining - kToastTick, std::chrono::milliseconds(0));
        if (e.remaining.count() == 0) expired.push_back(e.id);
    }
    for (auto id : expired) dismiss(id);
    // Hovered toasts still count here, or nothing would resume them later. Closing ones do not, as
    // their removal is scheduled separately.
    ticking_ = std::any_of(entries_.begin(), entries_.end(),
                           [](const Entry& e) { return !e.closing && !e.toast.sticky; });
    return ticking_;
}

void ToastStack::dismiss(qulonglong id) {
    const int row = row_of(id);
    if (row < 0 || entries_[std::size_t(row)].closing) return;
    entries_[std::size_t(row)].closing = true;
    Q_EMIT dataChanged(index(row), index(row), {ClosingRole});
    // Captures the id, not the row: older toasts may go during the 350 ms and move this one up.
    scheduler()(int(kToastExit.count()), this, [this, id] { remove_id(id); });
}

void ToastStack::remove_id(std::uint64_t id) {
    const int row = row_of(id);
    // The toast may already be gone, replaced by its key or pushed out by the cap.
    if (row < 0) return;
    beginRemoveRows({}, row, row);
    entries_.erase(entries_.begin() + row);
    endRemoveRows();
}

// Emits no dataChanged, since no role exposes the flag; only tick reads it.
void ToastStack::setHovered(qulonglong id, bool hovered) {
    const int row = row_of(id);
    if (row >= 0) entries_[std::size_t(row)].hovered = hovered;
}

void ToastStack::runAction(qulonglong id, int index) {
    const int row = row_of(id);
    // A closing card still takes clicks while it fades out; its action ran.
    if (row < 0 || entries_[std::size_t(row)].closing) return;
    const auto& actions = entries_[std::size_t(row)].toast.actions;
    if (index < 0 || index >= int(actions.size())) return;
    // A copy: the handler may show toasts and move the entries.
    auto handler = actions[std::size_t(index)].handler;
    const WindowId window = window_;
    if (handler) handler(window);
    // Looks the row up again by id. If the handler's own toasts pushed this one out, nothing
    // happens.
    dismiss(id);
}

std::vector<Toast> ToastStack::toasts() const {
    std::vector<Toast> out;
    for (const auto& e : entries_) out.push_back(e.toast);
    return out;
}

int ToastStack::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant ToastStack::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(entries_.size())) return {};
    const Entry& e = entries_[std::size_t(index.row())];
    switch (role) {
        case EntryIdRole: return qulonglong(e.id);
        case MessageRole: return QString::fromStdString(e.toast.message);
        case TitleRole: return e.toast.title ? QString::fromStdString(*e.toast.title) : QString();
        case IconRole: return QString::fromLatin1(toast_icon(e.toast.kind));
        case KindRole: return int(e.toast.kind);
        case StickyRole: return e.toast.sticky;
        case ClosingRole: return e.closing;
        // Only label and icon go to QML. The handler stays here, and a click comes back through
        // runAction with the action's position in this list.
        case ActionsRole: {
            QVariantList list;
            for (const auto& a : e.toast.actions)
                list.push_back(QVariantMap{{"label", QString::fromStdString(a.label)},
                                           {"icon", QString::fromStdString(a.icon)}});
            return list;
        }
        default: return {};
    }
}

QHash<int, QByteArray> ToastStack::roleNames() const {
    return {{EntryIdRole, "entryId"}, {MessageRole, "message"}, {TitleRole, "title"},
            {IconRole, "icon"},       {KindRole, "kind"},       {StickyRole, "sticky"},
            {ClosingRole, "closing"}, {ActionsRole, "actions"}};
}

// ---- the registry

ToastStack* toast_stack_of(WindowId window) {
    auto it = stacks().find(window);
    return it == stacks().end() ? nullptr : it->second;
}

namespace {
// Shared by all instances, so each of them reports the same revision.
int& layers_revision() {
    static int r = 0;
    return r;
}
/// Every instance: QML may make its own besides the one C++ uses.
std::vector<QPointer<ToastLayers>>& all_layers() {
    static std::vector<QPointer<ToastLayers>> v;
    return v;
}
}  // namespace

ToastLayers::ToastLayers(QObject* parent) : QObject(parent) {
    all_layers().emplace_back(this);
}

// Never deleted, so stacks can still call bump from their destructors.
ToastLayers& ToastLayers::instance() {
    static auto* layers = new ToastLayers;
    return *layers;
}

ToastLayers* ToastLayers::create(QQmlEngine*, QJSEngine*) {
    ToastLayers* layers = &instance();
    // Without this the QML engine could take ownership and delete an object that C++ keeps using.
    QJSEngine::setObjectOwnership(layers, QJSEngine::CppOwnership);
    return layers;
}

int ToastLayers::revision() const {
    return layers_revision();
}

void ToastLayers::bump() {
    ++layers_revision();
    // Destroyed instances leave null pointers, which must go before the loop dereferences them.
    std::erase_if(all_layers(), [](const QPointer<ToastLayers>& l) { return !l; });
    for (auto& l : all_layers()) Q_EMIT l->revision_changed();
}

ToastStack* ToastLayers::layer(QQuickWindow* window) const {
    const auto id = panel_kit::window_id(window);
    return id ? toast_stack_of(*id) : nullptr;
}

void show_toast(Toast toast, WindowId window) {
    // A registered stack takes the toast without a check that its window is open.
    if (ToastStack* stack = toast_stack_of(window)) {
        stack->push(std::move(toast));
        return;
    }
    const auto open = open_windows();
    if (!is_open(window, open)) {
        // This cannot bounce back and forth: show_toast_anywhere passes on only an open window, or
        // drops the toast when there is none.
        show_toast_anywhere(std::move(toast), std::nullopt);
        return;
    }
    // Stacks of windows that closed go before a new one is made.
    std::erase_if(stacks(), [&](const auto& kv) {
        if (is_open(kv.first, open)) return false;
        // Deleting at once would run the destructor, which erases from this same map in the middle
        // of erase_if. Deferred, it finds its entry already gone.
        kv.second->deleteLater();
        return true;
    });
    QQuickWindow* w = panel_kit::window_by_id(window);
    // The window is the parent, so the stack is destroyed along with it and unregisters itself.
    auto* stack = new ToastStack(w);
    stack->set_window_id(window);
    stack->push(std::move(toast));
    if (w) w->update();
}

void show_toast_anywhere(Toast toast, std::optional<WindowId> preferred) {
    const auto open = open_windows();
    if (open.empty()) {
        // A stack registered without a window (tests) still takes it.
        if (preferred)
            if (ToastStack* stack = toast_stack_of(*preferred)) {
                stack->push(std::move(toast));
                return;
            }
        base::log_info(kToastTarget, "toast dropped, no window is open: {}", toast.message);
        return;
    }
    // The fallback when the preferred window is not open and the focused one is absent, not a
    // QQuickWindow or not registered.
    WindowId chosen = open.front();
    if (preferred && is_open(*preferred, open)) {
        chosen = *preferred;
    } else if (auto* focus = qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow())) {
        if (auto id = panel_kit::window_id(focus); id && is_open(*id, open)) chosen = *id;
    }
    show_toast(std::move(toast), chosen);
}

void copy_with_toast(const std::string& text, std::optional<WindowId> preferred) {
    if (const auto& copy = desktop_ops().copy_text) copy(text);
    show_toast_anywhere(copied_toast(), preferred);
}

}  // namespace zyv::panel_api
