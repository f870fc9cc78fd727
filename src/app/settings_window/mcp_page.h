#pragma once
// The MCP page: the two switches the MCP server reads before every tool call
// and the client configuration that starts that server, with its Copy
// button while the server is on. UI thread; the configuration text on any.

#include <filesystem>
#include <optional>
#include <string>

#include "app/settings_window/settings_window.h"
#include "app/startup/packaging.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::settings_window {

void mcp_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// What the client configuration depends on.
struct McpConfigInputs {
    startup::PackagingKind kind = startup::PackagingKind::Plain;
    std::filesystem::path executable;               // empty when it cannot be read
    std::optional<std::filesystem::path> appimage;  // the AppImage file, when known
    std::optional<std::filesystem::path> portable_data;  // the data folder in portable mode
    /// The control socket zyv listens on, when known, and what a zyv-mcp that
    /// a host starts finds it by: HOME, which every host passes on, and the
    /// user's private /run/user/<uid>.
    std::optional<std::filesystem::path> listening;
    std::optional<std::string> home;
    std::optional<std::string> user_runtime;
};

/// The configuration an MCP client pastes into its server list, as
/// pretty-printed JSON: `mcpServers.zyv` with its `command` and, when there
/// are any, its `args`. A portable data folder is named with "--data-dir";
/// the default one zyv-mcp finds from HOME alone. When zyv-mcp, started with
/// a host's bare environment (no XDG_RUNTIME_DIR nor XDG_DATA_HOME), would
/// look elsewhere than at `listening` (zyv listens in a runtime folder of
/// another name, or one that is not private to the user, or keeps its data
/// elsewhere), the socket itself is named with "--socket" instead. Not in a
/// Flatpak sandbox, whose folders are the sandbox's. Empty when it cannot be
/// written.
std::string mcp_client_config(const McpConfigInputs& inputs);
/// What it depends on in this process.
McpConfigInputs mcp_config_inputs();
/// The same for this process.
std::string mcp_client_config();

}  // namespace zyv::settings_window
