#pragma once
// One progress bar on the launcher entry for all background work: sampled
// twice a second while work runs, sent only when its whole percent or its
// visibility changes, and hidden at quit.

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zyv::services {
class Library;
}

namespace zyv::integrations::taskbar {

/// One running piece of work: items done of items to do.
struct ProgressEntry {
    std::uint64_t done = 0;
    std::uint64_t total = 0;
};

/// The bar for these entries: none (hidden) without entries; else the
/// floored percent of the summed counts, each done capped at its total, and
/// 0 when there is nothing to count.
std::optional<std::uint8_t> launcher_percent(std::span<const ProgressEntry> entries);

/// The running work, in the bar's order: the scan of the first open main
/// window's catalogue, the library passes, the Last.fm imports, the
/// conversion, the writing of stored facts into files, then every running
/// plugin action job. UI thread.
std::vector<ProgressEntry> aggregate_progress();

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
