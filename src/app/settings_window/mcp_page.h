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
    /// The control socket this zyv listens on. Named in the arguments, the
    /// server finds it whatever environment the client starts it with (MCP
    /// hosts pass on little more than HOME and PATH).
    std::optional<std::filesystem::path> socket;
};

/// The configuration an MCP client pastes into its server list, as
/// pretty-printed JSON: `mcpServers.zyv` with its `command` and, when there
/// are any, its `args` ("--socket" and the socket, which makes a portable
/// "--data-dir" needless). Empty when it cannot be written.
std::string mcp_client_config(const McpConfigInputs& inputs);
/// What it depends on in this process.
McpConfigInputs mcp_config_inputs();
/// The same for this process.
std::string mcp_client_config();

}  // namespace zyv::settings_window
