/*
 * Builds the note for an empty library from the first scan root and offers the installed folder
 * only when no root already covers it.
 */
#include "panels/milkdrop/milkdrop_empty.h"

#include "i18n/messages.h"
#include "milkdrop/preset_library.h"

namespace zyv::panels::milkdrop {

EmptyLibraryNote empty_library_note(const std::vector<std::filesystem::path>& scan_roots,
                                    const std::optional<std::filesystem::path>& installed) {
    EmptyLibraryNote note;
    note.title = i18n::tr("milkdrop-empty");
    const std::string folder = scan_roots.empty() ? std::string() : scan_roots.front().string();
    note.detail = i18n::tr("milkdrop-empty-where", {{"folder", folder}});
    if (installed) {
        bool reached = false;
        for (const auto& root : scan_roots)
            reached = reached || zyv::milkdrop::path_within(*installed, root);
        // With no scan roots the loop never runs, so an installed folder is still offered, while
        // the detail names an empty folder.
        if (!reached) note.installed = installed;
    }
    return note;
}

}  // namespace zyv::panels::milkdrop
