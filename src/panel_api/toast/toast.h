#pragma once
// Toasts: short notices drawn over a window's content, newest last. Each
// window's frame holds one ToastStack; show_toast finds the stack to use.
// UI thread.

#include <QAbstractListModel>
#include <QQuickWindow>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "panel_api/windows/window_id.h"

namespace zyv::panel_api {

struct Toast {
    enum Kind : std::uint8_t { Info = 0, Success = 1, Warning = 2, Error = 3 };
    std::string message;  // shown text
    std::optional<std::string> title;
    /// A toast with the same key replaces the earlier one.
    std::optional<std::string> key;
    std::uint8_t flags = 0;
    std::uint8_t kind = Info;
};

/// The icon of a toast kind.
const char* toast_icon(std::uint8_t kind);
/// "Copied to clipboard", key `copied`, a success.
Toast copied_toast();

/// The toasts of one window, as the QML stack shows them.
class ToastStack : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(qulonglong windowId READ window_id WRITE set_window_id NOTIFY window_id_changed)
    /// The window whose stack this is (registers it under the window's id).
    Q_PROPERTY(QQuickWindow* window READ window WRITE set_window NOTIFY window_id_changed)
public:
    enum Role { MessageRole = Qt::UserRole + 1, TitleRole, IconRole, KindRole };
    explicit ToastStack(QObject* parent = nullptr);
    ~ToastStack() override;

    WindowId window_id() const { return window_; }
    /// Registers the stack as the one of `window`.
    void set_window_id(qulonglong window);
    QQuickWindow* window() const { return window_ptr_; }
    void set_window(QQuickWindow* window);

    /// Adds the toast, replacing one with the same key.
    void push(Toast toast);
    Q_INVOKABLE void dismiss(int row);
    const std::vector<Toast>& toasts() const { return toasts_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void window_id_changed();

private:
    WindowId window_ = kNoWindow;
    QQuickWindow* window_ptr_ = nullptr;
    std::vector<Toast> toasts_;
};

/// Shows the toast in `window` when its stack is there, else in the active
/// window's, else in the first registered one; with none it is logged at
/// Info ("toast dropped, no window is open: {}") and dropped.
void show_toast(Toast toast, WindowId window);
/// The stack registered for `window`, or null.
ToastStack* toast_stack_of(WindowId window);

}  // namespace zyv::panel_api
