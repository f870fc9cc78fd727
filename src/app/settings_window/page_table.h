#pragma once
// The settings window's sixteen pages in the order the navigation lists
// them: each page's message id (also its key in a page request) and icon.
// Any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zyv::settings_window {

enum class SettingsPage : std::uint8_t {
    Appearance,
    Application,
    Audio,
    Integrations,
    Keymap,
    Library,
    Mcp,
    MlModels,
    Playback,
    Plugins,
    Providers,
    Radio,
    Shader,
    Storage,
    Workspace,
    Development,
};

struct PageEntry {
    SettingsPage page;
    std::string_view id;  // message id and request key
    std::string_view icon;
};

/// Every page, in table order.
std::span<const PageEntry> page_table();
const PageEntry& page_entry(SettingsPage page);
/// The pages the navigation lists: all but MCP and ML Models while the AI
/// features are hidden.
std::vector<SettingsPage> listed_pages(bool ai_shown);
/// The page whose message id is exactly `key`; none for any other text.
std::optional<SettingsPage> page_for_key(std::string_view key);

}  // namespace zyv::settings_window
