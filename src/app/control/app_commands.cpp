#include "app/control/app_commands.h"

#include "core/json/codec.h"
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

namespace zyv::control {
namespace {

void blank_secrets(core::Settings& s) {
    s.broadcast.password.clear();
    auto& a = s.accounts;
    a.lastfm.api_secret.clear();
    a.lastfm.session_key.clear();
    for (auto& [app, session] : a.lastfm.sessions) session.key.clear();
    a.listenbrainz.token.clear();
    a.librefm.session_key.clear();
    a.providers.acoustid_key.clear();
    for (auto& server : a.subsonic_servers) server.password.clear();
    if (a.subsonic) a.subsonic->password.clear();
    for (auto& plugin : a.plugins)
        for (auto& collection : plugin.synced) collection.token.clear();
}

ipc::IpcAnswer ai_status() {
    // A fresh read: the switches as the files hold them, not the live copies.
    const auto s = core::load_settings();
    ipc::Json answer = ipc::Json::object();
    answer["enabled"] = s.ai_enabled;
    answer["mcp"] = s.mcp_enabled;
    answer["plugins"] = s.mcp_plugins;
    return answer;
}

ipc::IpcAnswer not_running(ipc::Method method) {
    using M = ipc::Method;
    switch (method) {
    case M::LibraryRescan:
    case M::DebugReloadPlays: return ipc::answer_error(ipc::app_error("no library is open"));
    case M::TasksStatus:
    case M::TasksStart:
    case M::TasksStop: return ipc::answer_error(ipc::app_error("the library passes are not running"));
    case M::PluginsList: return ipc::answer_error(ipc::app_error("the plugin service is not running"));
    case M::DebugWorkspace:
    case M::DebugPanels:
    case M::DebugMilkdrop: return ipc::answer_error(ipc::app_error("no workspace window open"));
    case M::DebugThumbs: return ipc::answer_error(ipc::app_error("the thumbnail service is not running"));
    default: return ipc::answer_error(ipc::app_error("the player is not running"));
    }
}

}  // namespace

ipc::IpcAnswer settings_without_secrets() {
    auto s = core::load_settings();
    blank_secrets(s);
    auto value = core::to_value(s);
    if (!value) return ipc::answer_error(ipc::app_error(value.error().message));
    return std::move(*value);
}

ipc::IpcAnswer AppCommands::call(ipc::Method method, const ipc::Json&) {
    switch (method) {
    case ipc::Method::AiStatus: return ai_status();
    case ipc::Method::DebugSettings: return settings_without_secrets();
    default: return not_running(method);
    }
}

}  // namespace zyv::control
