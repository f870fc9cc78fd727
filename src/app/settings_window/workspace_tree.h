#pragma once
// The Workspace page's composition: the workspace window's live dock tree
// as indented rows, one per split, tab group (of two tabs or more), panel
// and empty container place, with the arrows, lock, gear and seams button
// that act on that dock at once. UI thread.

#include <string>
#include <vector>

#include "app/settings_window/settings_window.h"
#include "panel_api/panel_settings/setting_rows.h"

namespace zyv::workspace {
class Workspace;
}

namespace zyv::settings_window {

/// Appends the rows of `ws`'s centre to `b`; `words` are the section's own
/// search keywords.
void composition_rows(SettingsWindow& w, workspace::Workspace& ws, panel_api::SectionBuilder& b,
                      PageOut& out, const std::vector<std::string>& words);

}  // namespace zyv::settings_window
