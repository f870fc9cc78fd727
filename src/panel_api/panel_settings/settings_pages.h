#pragma once
// The pages of a panel's settings window as sections of settings rows: the
// page list of the panel's kind, the Appearance and Behavior pages built
// here for every kind, the Shader page and the presets block from the parts
// installed for them, and the kind's own pages asked of the panel. Built
// anew on every render from the panel's live options; the rows' setters
// write the panel through one chrome update each. UI thread.

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panel_api/panel/panel_view.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/panel_settings/setting_rows.h"

namespace zyv::panel_api {

struct PanelContext;

/// What a page builder works with: the window's record, the window, the
/// edited panel (alive), the search and the context the window was opened
/// with (may be null); the window as the object a late answer checks for,
/// and what makes it edit a panel that replaced this one.
struct PageEnv {
    PanelSettingsWindow& window;
    PanelSettingsHost& host;
    std::shared_ptr<PanelView> panel;
    const panel_kit::SettingsSearch& search;
    std::shared_ptr<const PanelContext> context;
    QPointer<QObject> owner = {};
    std::function<void(std::shared_ptr<PanelView>)> adopt = {};
};

/// The parts built beside the window's own pages: the Shader page's
/// sections and the presets block above the search field (window_parts.h
/// by default). Unset: the page is empty, the block absent.
struct PanelSettingsParts {
    std::function<std::vector<SettingSection>(PageEnv&)> shader_page;
    std::function<std::optional<SettingSection>(PageEnv&)> presets_block;
};
PanelSettingsParts& panel_settings_parts();

/// One entry of the page list.
struct PageEntry {
    std::string label;
    std::string icon;
    unsigned id = 0;
};
/// Appearance, Behavior, Shader (unless the kind has none), then the kind's
/// own pages from id 3.
std::vector<PageEntry> page_entries(const SettingsTraits& traits);
/// The page shown for a stored page: without a Shader page 2 shows 0; past
/// the last page, the last.
unsigned clamp_page(unsigned page, const SettingsTraits& traits);

/// The sections of page `page` that pass the search.
std::vector<SettingSection> settings_page_body(PageEnv& env, unsigned page);

/// The record's state taken from the panel: size texts, split flags and
/// swatches (every swatch, fixed overrides too), the palette in force kept
/// as the one seen.
void fill_from_panel(PanelSettingsWindow& w, const core::PanelChrome& chrome);

/// The palette the window's swatches follow.
design::Palette palette_in_force();

/// Swatch `token` links to token `target` (a token name).
void link_colour(PanelSettingsWindow& w, std::size_t token, const std::string& target,
                 PanelSettingsHost& host);
/// The panel's effective palette turned to the opposite lightness, as
/// overrides of all 25 tokens.
void invert_panel_colours(PanelSettingsWindow& w, PanelSettingsHost& host);
/// The Colors header's Reset.
void clear_panel_colours(PanelSettingsWindow& w, PanelSettingsHost& host);

}  // namespace zyv::panel_api
