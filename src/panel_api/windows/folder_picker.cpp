/*
 * Asks through the common folder dialog and passes its single answer on as one signal.
 */
#include "panel_api/windows/folder_picker.h"

#include <filesystem>
#include <optional>

#include "panel_api/windows/file_dialogs.h"

namespace zyv::panel_api {

void FolderPicker::open() {
    // The dialog does not belong to the picker and can outlive it.
    QPointer<FolderPicker> self(this);
    pick_folder([self](std::optional<std::filesystem::path> folder) {
        if (!self) return;
        if (folder)
            Q_EMIT self->accepted(QUrl::fromLocalFile(QString::fromStdString(folder->string())));
        else
            Q_EMIT self->rejected();
    });
}

}  // namespace zyv::panel_api
