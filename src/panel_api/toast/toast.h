#pragma once
// Toasts: short notices in the bottom-right corner of a window. Each window
// has at most one ToastStack, made when its first toast is shown and kept in
// a process-wide registry by window id; the window's frame draws the stack
// above everything else (ToastStackView.qml). A toast counts down on a
// 100 ms tick unless it is sticky, closing or hovered, then slides out for
// 0.35 s. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickWindow>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panel_api/windows/window_id.h"

namespace zyv::panel_api {

inline constexpr std::string_view kToastTarget = "zyv_panel_api::toast";
inline constexpr std::size_t kMaxToasts = 10;
inline constexpr std::chrono::milliseconds kToastTick{100};
inline constexpr std::chrono::milliseconds kToastExit{350};
inline constexpr int kToastWidth = 380;

enum class ToastKind : std::uint8_t { Info = 0, Success = 1, Warning = 2, Error = 3 };

/// A button under a toast's text; clicking runs `handler` with the toast's
/// window, then closes the toast.
struct ToastAction {
    std::string label;
    std::string icon;
    std::function<void(WindowId)> handler;
};

struct Toast {
    // The kinds under their older spelling.
    static constexpr ToastKind Info = ToastKind::Info;
    static constexpr ToastKind Success = ToastKind::Success;
    static constexpr ToastKind Warning = ToastKind::Warning;
    static constexpr ToastKind Error = ToastKind::Error;

    std::string message;
    /// When present, the first line, with the message under it.
    std::optional<std::string> title;
    /// A new toast replaces the shown ones with the same key.
    std::optional<std::string> key;
    std::vector<ToastAction> actions;
    /// Never expires; its close button always shows.
    bool sticky = false;
    ToastKind kind = ToastKind::Info;
};

/// The icon of a kind, and its colour as a tone (1 green, 2 amber, 3 red,
/// else the muted text colour).
const char* toast_icon(ToastKind kind);
/// How long a toast that is not sticky stays: 8 s for Warning, else 5 s.
std::chrono::milliseconds toast_lifetime(ToastKind kind);
/// "Copied to clipboard", key "copied", a success.
Toast copied_toast();

/// Runs `work` after `ms` while `context` lives. The countdown and the
/// removals go through it; tests put their own in to step time by hand
/// (null puts the timer back).
using ToastScheduler = std::function<void(int ms, QObject* context, std::function<void()> work)>;
void set_toast_scheduler(ToastScheduler scheduler);

/// The toasts of one window, oldest first, as the QML stack shows them.
class ToastStack : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a window's stack is made when it shows its first toast")
public:
    struct Entry {
        Toast toast;
        std::chrono::milliseconds remaining{0};
        std::uint64_t id = 0;
        bool hovered = false;
        bool closing = false;
    };
    enum Role {
        EntryIdRole = Qt::UserRole + 1,
        MessageRole,
        TitleRole,
        IconRole,
        KindRole,
        StickyRole,
        ClosingRole,
        ActionsRole,
    };
    explicit ToastStack(QObject* parent = nullptr);
    ~ToastStack() override;

    WindowId window_id() const { return window_; }
    /// Registers the stack as the one of `window`.
    void set_window_id(WindowId window);

    /// Replaces the shown toasts with the same key, appends, keeps the
    /// newest ten and starts the countdown when it is not running.
    void push(Toast toast);
    /// Starts the exit of a shown toast; it goes 0.35 s later. An id that is
    /// missing or already closing changes nothing.
    Q_INVOKABLE void dismiss(qulonglong id);
    /// One 100 ms step of the countdown; whether it must keep running.
    bool tick();
    bool ticking() const { return ticking_; }
    /// Entered or left by the pointer; no redraw.
    Q_INVOKABLE void setHovered(qulonglong id, bool hovered);
    /// Runs action `index` of the toast, then dismisses it; nothing once it
    /// is closing.
    Q_INVOKABLE void runAction(qulonglong id, int index);

    const std::vector<Entry>& entries() const { return entries_; }
    /// The toasts in order (older callers).
    std::vector<Toast> toasts() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void start_countdown();
    void countdown_step();
    void remove_id(std::uint64_t id);
    int row_of(std::uint64_t id) const;

    WindowId window_ = kNoWindow;
    std::vector<Entry> entries_;
    std::uint64_t last_id_ = 0;
    bool ticking_ = false;
};

/// The stack registered for `window`, or null.
ToastStack* toast_stack_of(WindowId window);
/// The stack a window's frame draws: none until the window shows a toast.
class ToastLayers : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToastLayers)
    QML_SINGLETON
    /// Grows when a stack is made or goes; bindings read it to follow.
    Q_PROPERTY(int revision READ revision NOTIFY revision_changed)
public:
    explicit ToastLayers(QObject* parent = nullptr);
    static ToastLayers& instance();
    /// QML reaches the one instance.
    static ToastLayers* create(QQmlEngine*, QJSEngine*);
    int revision() const;
    /// The window's stack, or null.
    Q_INVOKABLE zyv::panel_api::ToastStack* layer(QQuickWindow* window) const;
    void bump();

Q_SIGNALS:
    void revision_changed();
};

/// Shows the toast in `window`: in its stack, made (dropping the stacks of
/// windows that closed) when it has none. A window that is not open hands
/// the toast to `show_toast_anywhere`.
void show_toast(Toast toast, WindowId window);
/// Shows the toast in the preferred window while it is open, else in the
/// active window, else in the first open one; with none open it is logged
/// at Info ("toast dropped, no window is open: {message}") and dropped.
void show_toast_anywhere(Toast toast, std::optional<WindowId> preferred = std::nullopt);
/// Writes `text` to the clipboard and shows `copied_toast` as
/// `show_toast_anywhere` does: a second copy replaces the first notice.
void copy_with_toast(const std::string& text, std::optional<WindowId> preferred = std::nullopt);

}  // namespace zyv::panel_api
