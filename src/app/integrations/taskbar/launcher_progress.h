#pragma once
// One progress bar on the launcher entry for all background work: sampled
// twice a second while work runs, sent only when its whole percent or its
// visibility changes, and hidden at quit.

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <optional>
#include <string>

#include "app/tasks/task_registry.h"

namespace zyv::services {
class Library;
}

namespace zyv::integrations::taskbar {

/// The bar for the overall count of running work: hidden without work;
/// else the floored percent of done (capped at total) over total, and 0 when
/// there is nothing to count yet.
std::optional<std::uint8_t> launcher_percent(std::optional<tasks::TaskCount> overall);

/// Starts the ticker unless it runs. UI thread.
void ensure_ticking();
/// One sample: sends a change to the worker (starting it on the first
/// change). Whether work runs. UI thread.
bool launcher_tick();
/// Whether the ticker runs.
bool launcher_ticking();

/// Starts the ticker when `catalogue` scans, and again on each scan it
/// begins; library passes start it through their progress hook. UI thread,
/// once for the first main window.
void start_launcher_progress(QPointer<services::Library> catalogue);

/// The hide sent at quit, and waited for, once the worker exists. UI thread.
void launcher_quit_hook();

/// The `Update` body's text: the desktop entry the bar belongs to.
inline constexpr const char* kLauncherEntry = "application://zyv.desktop";
inline constexpr const char* kLauncherPath = "/com/canonical/unity/launcherentry/zyv";

}  // namespace zyv::integrations::taskbar
