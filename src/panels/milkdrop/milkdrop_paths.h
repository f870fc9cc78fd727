#pragma once

// What the panel's two halves, the engine's frames and the preset library,
// both read of the preset folders.

#include <QString>

#include <string>
#include <vector>

#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "panels/milkdrop/milkdrop_panel.h"

namespace zyv::panels::milkdrop {

/// A path as the panel shows and stores it.
inline std::string path_text(const md::fs::path& p) {
    return QString::fromStdString(p.string()).toStdString();
}

/// The folders the preset library is read from.
inline std::vector<md::fs::path> scan_roots() {
    return core::milkdrop_preset_folders(core::milkdrop_roots());
}

}  // namespace zyv::panels::milkdrop
