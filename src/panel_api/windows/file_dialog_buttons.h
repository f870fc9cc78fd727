#pragma once
// The keys of the buttons of Qt's own file and folder dialogs (file_dialogs.cpp
// opens the dialog): a focused button runs on Enter as on Space, as every
// button of the program's own does. UI thread.

class QObject;
class QQuickWindow;

namespace zyv::panel_api::file_dialog {

/// From now on, while dialog `own` shows in `window`, a bare Enter on any
/// of its buttons (Open, Save, Cancel, the up button, a crumb) presses it.
void press_buttons_on_enter(QObject* own, QQuickWindow* window);

}  // namespace zyv::panel_api::file_dialog
