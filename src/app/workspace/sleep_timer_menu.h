#pragma once
// The sleep-timer popup of the menubar's button: four durations and, after a
// separator, the entry that clears the timer, which also says how much time
// is left. Built afresh each time it opens. UI thread.

#include <QPointer>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "panel_api/menu/menu.h"

namespace zyv::services {
class Player;
}

namespace zyv::workspace {

class Workspace;

/// "No sleep timer" with no timer running; else "Cancel sleep timer (N min
/// left)" with the whole seconds left divided by 60, rounded up, at least 1.
std::string sleep_off_label(std::optional<std::chrono::nanoseconds> remaining);

/// The sleep choice of the Playback commands: 1 to 4 set the timer to 15,
/// 30, 60 or 90 minutes from now, 0 clears it; other values do nothing.
void set_sleep_choice(services::Player& player, std::uint8_t choice);

/// The popup for the time left now; each entry acts on the workspace's
/// player, nothing once the workspace is gone.
panel_api::Menu sleep_timer_menu(QPointer<Workspace> workspace,
                                 std::optional<std::chrono::nanoseconds> remaining);

}  // namespace zyv::workspace
