#include "panel_api/toast/toast.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <map>

#include "base/log.h"
#include "i18n/messages.h"
#include "panel_api/windows/window_ids.h"

namespace zyv::panel_api {

namespace {

std::map<WindowId, ToastStack*>& stacks() {
    static std::map<WindowId, ToastStack*> m;
    return m;
}

}  // namespace

const char* toast_icon(std::uint8_t kind) {
    switch (kind) {
        case Toast::Success: return "icons/check.svg";
        case Toast::Warning:
        case Toast::Error: return "icons/triangle-alert.svg";
        default: return "icons/info.svg";
    }
}

Toast copied_toast() {
    Toast t;
    t.message = i18n::tr("toast-copied");
    t.key = "copied";
    t.kind = Toast::Success;
    return t;
}

ToastStack::ToastStack(QObject* parent) : QAbstractListModel(parent) {}

ToastStack::~ToastStack() {
    auto it = stacks().find(window_);
    if (it != stacks().end() && it->second == this) stacks().erase(it);
}

void ToastStack::set_window_id(qulonglong window) {
    if (window == window_) return;
    auto it = stacks().find(window_);
    if (it != stacks().end() && it->second == this) stacks().erase(it);
    window_ = window;
    if (window_ != kNoWindow) stacks()[window_] = this;
    Q_EMIT window_id_changed();
}

void ToastStack::set_window(QQuickWindow* window) {
    window_ptr_ = window;
    set_window_id(window_id_of(window));
}

void ToastStack::push(Toast toast) {
    if (toast.key) {
        auto same = std::find_if(toasts_.begin(), toasts_.end(),
                                 [&](const Toast& t) { return t.key == toast.key; });
        if (same != toasts_.end()) {
            const int row = int(same - toasts_.begin());
            beginRemoveRows({}, row, row);
            toasts_.erase(same);
            endRemoveRows();
        }
    }
    const int row = int(toasts_.size());
    beginInsertRows({}, row, row);
    toasts_.push_back(std::move(toast));
    endInsertRows();
}

void ToastStack::dismiss(int row) {
    if (row < 0 || row >= int(toasts_.size())) return;
    beginRemoveRows({}, row, row);
    toasts_.erase(toasts_.begin() + row);
    endRemoveRows();
}

int ToastStack::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(toasts_.size());
}

QVariant ToastStack::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(toasts_.size())) return {};
    const Toast& t = toasts_[std::size_t(index.row())];
    switch (role) {
        case MessageRole: return QString::fromStdString(t.message);
        case TitleRole: return t.title ? QString::fromStdString(*t.title) : QString();
        case IconRole: return QString::fromLatin1(toast_icon(t.kind));
        case KindRole: return int(t.kind);
        default: return {};
    }
}

QHash<int, QByteArray> ToastStack::roleNames() const {
    return {{MessageRole, "message"}, {TitleRole, "title"}, {IconRole, "icon"}, {KindRole, "kind"}};
}

ToastStack* toast_stack_of(WindowId window) {
    auto it = stacks().find(window);
    return it == stacks().end() ? nullptr : it->second;
}

void show_toast(Toast toast, WindowId window) {
    ToastStack* stack = toast_stack_of(window);
    if (!stack) {
        if (QGuiApplication::instance())
            stack = toast_stack_of(window_id_of(QGuiApplication::focusWindow()));
    }
    if (!stack && !stacks().empty()) stack = stacks().begin()->second;
    if (!stack) {
        base::log_info("zyv_panel_api::toast", "toast dropped, no window is open: {}",
                       toast.message);
        return;
    }
    stack->push(std::move(toast));
}

}  // namespace zyv::panel_api
