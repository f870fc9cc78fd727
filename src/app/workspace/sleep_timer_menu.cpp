/*
 * Builds the sleep-timer popup and applies the choice made in it to the workspace's player. Menu
 * entries carry a small choice number, which is turned into a length through a table, with 0
 * reserved for clearing the timer. The remaining time is used for the label of the clearing entry
 * alone, so that text stays as it was when the menu was built.
 */
#include "app/workspace/sleep_timer_menu.h"

#include <array>

#include "app/workspace/workspace.h"
#include "i18n/messages.h"
#include "services/player/player.h"

namespace zyv::workspace {

namespace {

// The id serves both as the menu action's id and as the key of its translated text. The choice is
// one more than the index of its length in kChoiceLengths, so the two tables must keep the same
// order.
struct Duration {
    const char* id;
    std::uint8_t choice;
};
constexpr std::array<Duration, 4> kDurations = {{
    {"playback-sleep-15", 1},
    {"playback-sleep-30", 2},
    {"playback-sleep-60", 3},
    {"playback-sleep-90", 4},
}};
constexpr std::array<std::chrono::seconds, 4> kChoiceLengths = {
    std::chrono::seconds(900), std::chrono::seconds(1800), std::chrono::seconds(3600),
    std::chrono::seconds(5400)};

}  // namespace

std::string sleep_off_label(std::optional<std::chrono::nanoseconds> remaining) {
    if (!remaining) return i18n::tr("playback-sleep-off");
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*remaining).count();
    // Adding 59 before dividing rounds up: 61 s gives 120 / 60 = 2, 60 s gives 119 / 60 = 1.
    // Negative time counts as 0, and 0 is raised to 1.
    const long long minutes = std::max<long long>(1, (std::max<long long>(seconds, 0) + 59) / 60);
    return i18n::tr("playback-sleep-off-remaining", {{"minutes", double(minutes)}});
}

void set_sleep_choice(services::Player& player, std::uint8_t choice) {
    if (choice == 0) {
        player.set_sleep_timer(std::nullopt);
        return;
    }
    // Keeps the index below in range: choice 4 reads element 3, and 5 is ignored with a running
    // timer left alone.
    if (choice > kChoiceLengths.size()) return;
    player.set_sleep_timer(kChoiceLengths[choice - 1]);
}

panel_api::Menu sleep_timer_menu(QPointer<Workspace> workspace,
                                 std::optional<std::chrono::nanoseconds> remaining) {
    // The entries hold a guarded pointer and look the player up when clicked, since the workspace
    // or its player may be gone by then.
    auto choose = [workspace](std::uint8_t choice) {
        return [workspace, choice] {
            if (!workspace) return;
            if (services::Player* player = workspace->context().player.data())
                set_sleep_choice(*player, choice);
        };
    };
    panel_api::Menu menu;
    for (const auto& d : kDurations)
        menu.action(d.id, i18n::tr(d.id), "icons/moon.svg", choose(d.choice));
    menu.separator();
    menu.action("playback-sleep-off", sleep_off_label(remaining), "icons/clock.svg", choose(0));
    return menu;
}

}  // namespace zyv::workspace
