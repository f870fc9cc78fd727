#pragma once
// The convert dialog as a window of its own: one per selection, a second
// "Convert..." of the same tracks bringing the first forward.

#include <QSizeF>

#include <optional>
#include <vector>

#include "core/settings/workspace.h"
#include "panel_api/openers/app_callbacks.h"

namespace zyv::convert_dialog {

/// Opens the dialog for exactly `sorted_ids`, or raises the one open for them.
void open_convert_dialog(std::vector<library::TrackId> sorted_ids, panel_api::PanelContext context);

/// The panels' "Convert...": nothing without ids or while `available` says
/// ffmpeg does not run; else the ids sorted (duplicates kept) are opened.
void convert_selection(panel_api::PanelContext context, std::vector<library::TrackId> ids,
                       bool available);

/// The window size: the saved one when at least 400 x 300, else 900 x 600.
QSizeF convert_window_size(const std::optional<core::LayoutSize>& saved);

}  // namespace zyv::convert_dialog
