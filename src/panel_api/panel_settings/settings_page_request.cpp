/*
 * Keeps one pending page name in a static slot that the settings window empties as it opens.
 */
#include "panel_api/panel_settings/settings_page_request.h"

#include <QQuickWindow>

#include "base/log.h"
#include "panel_api/windows/window_ids.h"
#include "panel_kit/actions/action_registry.h"

namespace zyv::panel_api {

namespace {

constexpr std::string_view kOpenSettings = "zyv::OpenSettings";

std::optional<std::string>& requested_page() {
    static std::optional<std::string> page;
    return page;
}

}  // namespace

void open_settings_page(std::string page, WindowId window) {
    // Stored before the dispatch, so the page is already there if the action opens the window at
    // once; a second request overwrites one not yet taken.
    requested_page() = std::move(page);
    if (!panel_kit::find_action(kOpenSettings)) {
        base::log_warn(kSettingsPageTarget, "the settings window's action is not registered");
        return;
    }
    QQuickItem* focus = nullptr;
    // An unknown id or another kind of window leaves focus null.
    if (auto* quick = qobject_cast<QQuickWindow*>(window_by_id(window)))
        focus = quick->activeFocusItem() ? quick->activeFocusItem() : quick->contentItem();
    panel_kit::dispatch_action(kOpenSettings, focus);
}

std::optional<std::string> take_requested_settings_page() {
    return std::exchange(requested_page(), std::nullopt);
}

}  // namespace zyv::panel_api
