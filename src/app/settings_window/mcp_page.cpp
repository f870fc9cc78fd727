// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/mcp_page.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/settings_window/page_dispatch.h"
#include "core/json/json.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "ipc/socket_path.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_api/toast/toast.h"

namespace zyv::settings_window {

namespace fs = std::filesystem;
using Kind = panel_api::SettingRow::Kind;

namespace {

constexpr std::array<std::string_view, 5> kConfigWords{"mcp", "client", "config", "claude",
                                                       "agent"};

// Whether zyv-mcp started by a host, with HOME alone of the variables it
// reads and the arguments the configuration gives so far, looks where zyv
// listens.
bool found_by_host(const McpConfigInputs& in) {
    const fs::path data = in.portable_data
                              ? *in.portable_data
                              : fs::path(ipc::default_data_folder(std::nullopt, in.home));
    const auto looked = ipc::control_socket_candidates(data, {std::nullopt, std::nullopt, in.home},
                                                       in.user_runtime);
    const fs::path listening = in.listening->lexically_normal();
    return std::any_of(looked.begin(), looked.end(),
                       [&](const fs::path& p) { return p.lexically_normal() == listening; });
}

}  // namespace

std::string mcp_client_config(const McpConfigInputs& in) {
    // A path that cannot be read stands as the bare program name.
    const fs::path executable = in.executable.empty() ? fs::path("zyv") : in.executable;
    std::string command;
    std::vector<std::string> args;
    if (in.kind == startup::PackagingKind::Flatpak) {
        command = "flatpak";
        args = {"run", "--command=zyv-mcp", "com.quellmarrow.zyv"};
    } else if (in.kind == startup::PackagingKind::AppImage && in.appimage) {
        command = in.appimage->string();
        args = {"--mcp"};
    } else {
        command = executable.has_parent_path() ? (executable.parent_path() / "zyv-mcp").string()
                                               : std::string("zyv-mcp");
    }
    // zyv-mcp works out a data folder's socket itself, also from the bare
    // environment a host starts it with, so only a folder other than the
    // default one is named. Inside the sandbox the folder is the sandbox's.
    if (in.kind != startup::PackagingKind::Flatpak && in.portable_data) {
        args.emplace_back("--data-dir");
        args.push_back(in.portable_data->string());
    }
    if (in.kind != startup::PackagingKind::Flatpak && in.listening && !found_by_host(in)) {
        if (in.portable_data) args.resize(args.size() - 2);
        args.emplace_back("--socket");
        args.push_back(in.listening->string());
    }
    core::Json entry = core::Json::object();
    entry["command"] = command;
    if (!args.empty()) entry["args"] = args;
    core::Json doc = core::Json::object();
    doc["mcpServers"]["zyv"] = std::move(entry);
    try {
        return doc.dump(2);
    } catch (const std::exception&) {
        // A path that is not UTF-8 cannot be written as JSON text.
        return {};
    }
}

McpConfigInputs mcp_config_inputs() {
    McpConfigInputs in;
    in.kind = startup::packaging_kind();
    in.executable = startup::running_executable();
    in.appimage = startup::appimage_path();
    if (core::is_portable()) in.portable_data = core::data_dir();
    in.listening = ipc::control_socket_path(core::data_dir());
    in.home = ipc::SocketFolderEnv::from_process().home;
    in.user_runtime = ipc::user_runtime_folder();
    return in;
}

std::string mcp_client_config() {
    return mcp_client_config(mcp_config_inputs());
}

void mcp_page(SettingsWindow&, const panel_kit::SettingsSearch& search, PageOut& out) {
    const core::Settings settings = core::load_settings();
    panel_api::SectionBuilder b(search, "settings-page-mcp", "icons/link.svg");
    const std::string config = mcp_client_config();
    if (settings.mcp_enabled)
        b.button({"copy", i18n::tr("settings-common-copy"), "icons/copy.svg", true,
                  [config] { panel_api::copy_with_toast(config); }});
    panel_api::toggle(b.add(Kind::Toggle, "settings-mcp-enable", {"mcp", "enable", "server", "tools"}),
                      settings.mcp_enabled, [](bool on) {
                          core::update_settings([on](core::Settings& s) { s.mcp_enabled = on; });
                      });
    panel_api::toggle(
        b.add(Kind::Toggle, "settings-mcp-plugins", {"mcp", "plugins", "actions", "browse"}),
        settings.mcp_plugins, [](bool on) {
            core::update_settings([on](core::Settings& s) { s.mcp_plugins = on; });
        });
    // The block answers to its own words (and the section's title), not to its note.
    std::vector<std::string_view> words(kConfigWords.begin(), kConfigWords.end());
    const bool block_shown =
        search.terms.empty() || panel_kit::search_matches(search, words) ||
        panel_kit::titled_section(search, i18n::tr("settings-page-mcp")).title_matches;
    if (block_shown)
        if (auto* row = b.add(Kind::Custom, "settings-mcp-client-config",
                              std::vector<std::string>(kConfigWords.begin(), kConfigWords.end())))
            element(out, row, "code",
                    {{QStringLiteral("code"), QString::fromStdString(config)},
                     {QStringLiteral("markdown"),
                      QString::fromStdString("```json\n" + config + "\n```")},
                     {QStringLiteral("name"), QStringLiteral("mcp-config")}});
    b.into(out.sections);
}

}  // namespace zyv::settings_window
