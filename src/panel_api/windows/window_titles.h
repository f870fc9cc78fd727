#pragma once
// Window titles: the plain title last set for each window and an optional
// label another part of the program appends to it (the desktop integration
// labels windows so the window manager can tell them apart). Both are
// process-wide, each behind its own reader-writer lock, so any thread may
// read a title; they are set on the UI thread.

#include <optional>
#include <string>

#include "panel_api/windows/window_id.h"

class QWindow;

namespace zyv::panel_api {

/// Records `title` as the plain title of window `id` and returns the title
/// the platform shows: the title directly followed by the window's label.
std::string record_window_title(WindowId id, const std::string& title);
/// Stores or, with none, removes the label of window `id`, and returns the
/// title the platform shows now (built from the recorded title, or from the
/// empty text when none is recorded).
std::string record_window_label(WindowId id, std::optional<std::string> label);
/// The plain title recorded for window `id`.
std::optional<std::string> window_title(WindowId id);
/// The recorded plain title, or "zyv" when none is recorded.
std::string window_title_text(WindowId id);

/// Records the title and sets the window's platform title.
void set_window_title(QWindow* window, const std::string& title);
/// Sets the window's label and applies the title again at once.
void set_window_label(QWindow* window, std::optional<std::string> label);

}  // namespace zyv::panel_api
