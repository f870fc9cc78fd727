#pragma once
// The keys of the buttons of Qt's own file and folder dialogs (file_dialogs.cpp
// opens the dialog): a focused button runs on Enter as on Space, and the box
// of types opens on Enter, as the program's own buttons and selects do. UI
// thread.

class QObject;
class QQuickWindow;

namespace zyv::panel_api::file_dialog {

/// From now on, while dialog `own` shows in `window`, a bare Enter on any
/// of its buttons (Open, Save, Cancel, the up button, a crumb) presses it,
/// and one on its closed box of types opens the box's list.
void press_buttons_on_enter(QObject* own, QQuickWindow* window);

}  // namespace zyv::panel_api::file_dialog
