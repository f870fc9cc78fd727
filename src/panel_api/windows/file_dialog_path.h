#pragma once
// The path bar of Qt's own file and folder dialogs (file_dialogs.cpp opens
// the dialog): crumbs of the program's own, a typed path kept while it is
// typed, and the folder dialog's typed path row. UI thread.

#include <functional>
#include <optional>

#include <QString>

class QObject;
class QQmlComponent;
class QQuickItem;

namespace zyv::panel_kit {
class ThemeAttached;
}

namespace zyv::panel_api::file_dialog {

/// The crumbs of path bar `bar` of dialog `own` made from `crumb`, on every
/// folder the dialog enters.
void fill_own_crumbs(QObject* own, QQuickItem* bar, QQmlComponent* crumb);
/// What the user types into the path bar's field stays there while it
/// holds the keys.
void keep_typed_path(QObject* own);
/// The typed path row under the folder dialog's path bar.
void add_folder_path(QObject* own, const panel_kit::ThemeAttached* theme);
/// What Open answers with while the folder dialog's path row holds a path
/// the user typed: that folder, or none when it names no folder (the dialog
/// stays); nothing otherwise. Empty when the dialog has no such row.
std::function<std::optional<std::optional<QString>>()> typed_folder_answer(QObject* own);

}  // namespace zyv::panel_api::file_dialog
