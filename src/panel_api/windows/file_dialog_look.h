#pragma once
// The look of Qt's own file and folder dialogs in the program's theme and
// words (file_dialogs.cpp opens the dialog). UI thread.

class QObject;
class QWindow;

namespace zyv::panel_api::file_dialog {

/// The window's text size, the input colours, the bright text and the
/// program's words on dialog `own`, open in `parent`.
void dress_own_dialog(QObject* own, QWindow* parent);
/// The file dialog's box of types elides the type in force.
void elide_file_type(QObject* own);

}  // namespace zyv::panel_api::file_dialog
