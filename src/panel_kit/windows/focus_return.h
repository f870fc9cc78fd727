#pragma once
// Keeps a window's keyboard from falling to nowhere when a popup that held
// it closes. Qt hands the focus of a closing popup (a file dialog, a colour
// picker, a font search) to the window's content item itself, where no key
// context and no handler hears a key: the window's bindings went dead until
// something was clicked; a window that holds its popups inside its content
// leaves it on the focus scope around them. A window's own modal layer (a
// prompt or card drawn over its content, not a popup to Qt) counts as a
// popup when its item carries `kModalLayer` set true: it hands the focus
// to the window's root scope as it closes. The item that had the focus
// before the popup took it gets it back. One per registered window, a child of it. UI thread.

#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

namespace zyv::panel_kit {

/// The property that marks an item as a modal layer of the window.
inline constexpr char kModalLayer[] = "modalLayer";

class FocusReturn final : public QObject {
    Q_OBJECT
public:
    explicit FocusReturn(QQuickWindow* window);

    /// Whether the item lies in a popup (its own item or anything in it) or
    /// in a modal layer.
    static bool in_popup(const QQuickItem* item);

private:
    void focus_moved();
    void give_back();

    QQuickWindow* window_;
    /// The last item outside every popup that held the focus.
    QPointer<QQuickItem> outside_;
    /// The focus is in a popup, or was when it last moved.
    bool in_popup_ = false;
    /// The layer that popup stands in.
    QPointer<QQuickItem> layer_;
};

}  // namespace zyv::panel_kit
