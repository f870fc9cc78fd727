// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/startup/kept_window.h"

#include <utility>

#include "core/store/settings_store.h"

namespace zyv::startup {

namespace {

std::optional<KeptMainWindow>& kept_slot() {
    static std::optional<KeptMainWindow> slot;
    return slot;
}

}  // namespace

void keep_main_window_state(KeptMainWindow kept) {
    kept_slot() = std::move(kept);
}

std::optional<KeptMainWindow> take_kept_main_window() {
    return std::exchange(kept_slot(), std::nullopt);
}

void store_main_window_state(const core::WindowState& main) {
    // Only the geometry: the last track and queue belong to the player, and
    // the workspace's full store would clear them while it is not here.
    core::update_settings([&](core::Settings& s) { s.windows.main = main; });
}

}  // namespace zyv::startup
