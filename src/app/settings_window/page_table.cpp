/*
 * Holds one constant table of pages and answers lookups on it by enum value, by text key and by
 * whether AI features are shown. The table is never written after compilation, so callers share it
 * without locking, and the spans and references handed out stay valid for the whole run.
 */
#include "app/settings_window/page_table.h"

#include <array>

namespace zyv::settings_window {
namespace {

using P = SettingsPage;
// Row order must equal the SettingsPage order, because page_entry uses the enum value as an index.
constexpr std::array<PageEntry, 16> kPages{{
    {P::Appearance, "settings-page-appearance", "icons/palette.svg"},
    {P::Application, "settings-page-application", "icons/sliders-horizontal.svg"},
    {P::Audio, "settings-page-audio", "icons/audio-lines.svg"},
    {P::Integrations, "settings-page-integrations", "icons/globe.svg"},
    {P::Keymap, "settings-page-keymap", "icons/keyboard.svg"},
    {P::Library, "settings-page-library", "icons/list-music.svg"},
    {P::Mcp, "settings-page-mcp", "icons/link.svg"},
    {P::MlModels, "settings-page-ml-models", "icons/layers-2.svg"},
    {P::Playback, "settings-page-playback", "icons/play.svg"},
    {P::Plugins, "settings-page-plugins", "icons/plug.svg"},
    {P::Providers, "settings-page-providers", "icons/download.svg"},
    {P::Radio, "settings-page-radio", "icons/radio.svg"},
    {P::Shader, "settings-page-shader", "icons/blend.svg"},
    {P::Storage, "settings-page-storage", "icons/database.svg"},
    {P::Workspace, "settings-page-workspace", "icons/app-window.svg"},
    {P::Development, "settings-page-development", "icons/flask-conical.svg"},
}};

}  // namespace

std::span<const PageEntry> page_table() {
    return kPages;
}

const PageEntry& page_entry(SettingsPage page) {
    // Audio has value 2 and reads the third row. The index is unchecked, so `page` must be a real
    // enumerator.
    return kPages[static_cast<std::size_t>(page)];
}

// With `ai_shown` false, 14 of the 16 pages remain, still in table order.
std::vector<SettingsPage> listed_pages(bool ai_shown) {
    std::vector<SettingsPage> out;
    for (const PageEntry& e : kPages)
        if (ai_shown || (e.page != P::Mcp && e.page != P::MlModels)) out.push_back(e.page);
    return out;
}

std::optional<SettingsPage> page_for_key(std::string_view key) {
    for (const PageEntry& e : kPages)
        if (e.id == key) return e.page;
    return std::nullopt;
}

}  // namespace zyv::settings_window
