#pragma once
// How the list of Qt's own file and folder dialogs behaves (file_dialogs.cpp
// dresses and opens the dialog): a listing that tells only the changes, a
// mark that stays on its entry, letters typed that go to the entry they
// name, and the keys handed to the list. UI thread.

class QObject;
class QQuickItem;

namespace zyv::panel_api::file_dialog {

enum class ListKind { open, save, folders };

/// The dialog's list reads its folder model through a listing that tells
/// only the changes.
void keep_list_steady(QQuickItem* list);
/// The mark, the type-ahead and the keys of the list of dialog `own`, whose
/// answer is its property `answer` ("selectedFile", "selectedFolder").
void tend_list(QObject* own, QQuickItem* list, ListKind kind, const char* answer);

}  // namespace zyv::panel_api::file_dialog
