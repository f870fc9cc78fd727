#pragma once
// What a panel's settings window does when its controls are used: page
// selection and the search box, the colour swatches and their overrides,
// the shader switches and the approval notice, saving a shader under a
// name, the routes editor's rows, and the presets menu. One definition for
// every panel kind: the window's record holds the fields these read, the
// edited panel and the window itself are reached through two interfaces.
// Every callback runs on the UI thread as one update of the window.

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/json/json.h"
#include "core/panel/chrome.h"
#include "core/panel/dock_state.h"
#include "core/settings/workspace.h"
#include "design/palette.h"
#include "panel_api/openers/preset_entry.h"
#include "panel_api/routes/routes_edit.h"

namespace zyv::panel_api {

/// The panel whose settings the window edits, as the window sees it.
class EditedPanel {
public:
    virtual ~EditedPanel() = default;
    virtual std::string kind() const = 0;
    virtual core::PanelChrome chrome() const = 0;
    /// The name its shader is saved and written out under when it has none
    /// of its own: the custom title, else the kind's title.
    virtual std::string shader_title() const;
    /// True when the shader is the panel's whole body rather than a layer
    /// over it: a new text of its own is then approved and switched on.
    virtual bool shader_is_body() const { return false; }
    /// One update of the panel that changes its chrome.
    virtual void update_chrome(const std::function<void(core::PanelChrome&)>& change) = 0;
    /// Asks the panel to draw again.
    virtual void redraw() = 0;
    /// Forgets the panel's recorded shader compile error.
    virtual void clear_shader_error() = 0;
    /// Shows `text` as the panel's shader error.
    virtual void set_shader_error(std::string text) = 0;
};

/// What the settings window itself does for its callbacks.
class PanelSettingsHost {
public:
    virtual ~PanelSettingsHost() = default;
    virtual void redraw() = 0;
    /// Redraws after `delay` on the UI thread; nothing when the window is
    /// gone by then.
    virtual void redraw_after(std::chrono::milliseconds delay) = 0;
    /// Sets the text of the search box's field.
    virtual void set_search_text(std::string text) = 0;
    /// No element of the window keeps the keyboard focus.
    virtual void clear_focus() = 0;
    /// Saves the edited panel's shader into the workspace's shader pool.
    virtual void save_shader_to_pool(std::string name) = 0;
    /// Has the panel replaced by one built from `preset`; `done` runs with
    /// the new panel once it is in place, as an update of this window, and
    /// is dropped when the window goes first.
    virtual void apply_panel_preset(std::shared_ptr<EditedPanel> panel,
                                    core::dock::PanelState preset,
                                    std::function<void(std::shared_ptr<EditedPanel>)> done) = 0;
    /// Reloads the window's controls that hold their own copy of a panel
    /// value (the size-limit fields among them).
    virtual void reload_panel_values() = 0;
    /// The signal a new route starts from; none gives signal 0.
    virtual std::optional<std::uint64_t> default_signal() const { return std::nullopt; }
};

/// Page ids: the same for every kind; 3 and up the kind's own pages.
inline constexpr unsigned kAppearancePage = 0;
inline constexpr unsigned kBehaviorPage = 1;
inline constexpr unsigned kShaderPage = 2;
inline constexpr unsigned kFirstKindPage = 3;

/// The settings window's record.
struct PanelSettingsWindow {
    std::string kind;  // the panel kind the window edits
    unsigned page = kAppearancePage;
    std::string search_text;  // the search box's query text
    bool search_focused = false;
    std::weak_ptr<EditedPanel> panel;
    /// One colour swatch per palette token, in token order.
    std::array<design::Color, design::kTokenCount> swatches{};
    /// The palette the swatches were last brought in line with; none until
    /// the first Appearance page.
    std::optional<design::Palette> palette_seen;
    /// The texts of the min width, min height, max width and max height
    /// fields.
    std::array<std::string, 4> size_texts;
    /// Whether the margin, padding and border rows edit their sides one by one.
    bool margin_split = false, padding_split = false, border_split = false;
    /// The kind name and the panel's dump when the window opened; none when
    /// the panel was gone or its dump failed.
    std::optional<std::pair<std::string, core::Json>> opening_state;
    /// The presets block's Reset: the panel's state at opening as a preset
    /// named by its kind, and the preset the panel came from then.
    std::optional<core::PanelPreset> opening_preset;
    std::optional<AppliedPreset> opening_origin;
    SlotRouteRows routes_editor;
    /// The shader page's save-name field: its text and the default name it
    /// was last given (a new default replaces what was typed).
    std::string save_name_text;
    std::optional<std::string> save_name_default;
};

/// The save-name field brought in line with the default name `proposed`;
/// its text trimmed.
std::string sync_save_name(PanelSettingsWindow& w, const std::string& proposed);

// ---- pages and the search box

/// A page-list entry activated or a search result pressed: that page, and
/// an emptied search box when it held a query.
void select_page(PanelSettingsWindow& w, unsigned page, PanelSettingsHost& host);
/// The search box reported a changed text.
void search_text_changed(PanelSettingsWindow& w, std::string text, PanelSettingsHost& host);
/// A press outside the search field, seen before the controls under the
/// pointer: the field gives up the keyboard focus if it held it.
void press_outside_search(PanelSettingsWindow& w, PanelSettingsHost& host);

// ---- colours

/// The picker of token `token` reported a colour (an override of the panel)
/// or none (as `reset_colour_override`).
void set_colour_override(PanelSettingsWindow& w, std::size_t token,
                         std::optional<design::Color> color, const design::Palette& in_force,
                         PanelSettingsHost& host);
/// The token follows the palette again; its swatch shows the colour of the
/// palette in force, also when the panel is gone.
void reset_colour_override(PanelSettingsWindow& w, std::size_t token,
                           const design::Palette& in_force, PanelSettingsHost& host);
/// Every token of `palette` becomes the panel's override, every swatch its
/// colour ("panel-apply-song-theme" passes the palette in force).
void apply_palette_overrides(PanelSettingsWindow& w, const design::Palette& palette,
                             PanelSettingsHost& host);

// ---- the shader

/// A panel without a shader setting gets this one before a change.
core::PanelShader default_panel_shader();

/// "panel-surface-shader" and "panel-run-when-idle" activated while they
/// showed `shown`: the opposite is stored.
void toggle_surface_shader(PanelSettingsWindow& w, bool shown, PanelSettingsHost& host);
void toggle_run_when_idle(PanelSettingsWindow& w, bool shown, PanelSettingsHost& host);
/// "panel-approve" of the notice built for `source`: approved, the file path
/// dropped, the shader on.
void approve_notice(PanelSettingsWindow& w, std::string_view source, PanelSettingsHost& host);
/// "panel-turn-off" of the same notice.
void turn_off_notice(PanelSettingsWindow& w, PanelSettingsHost& host);
/// The shader page's save button: the name field trimmed, else the button's
/// default name; nothing when both are empty.
void save_under_name(PanelSettingsWindow& w, std::string_view field_text,
                     std::string_view default_name, PanelSettingsHost& host);

// ---- the routes editor

/// A route row's header pressed.
void toggle_route_header(PanelSettingsWindow& w, std::size_t index, PanelSettingsHost& host);
/// A row's switch activated while it showed `shown`.
void toggle_route_enabled(PanelSettingsWindow& w, std::size_t index, bool shown,
                          PanelSettingsHost& host);
/// "route-add": the new route is the only open row.
void add_route(PanelSettingsWindow& w, PanelSettingsHost& host);
/// A row's remove button.
void remove_route(PanelSettingsWindow& w, std::size_t index, PanelSettingsHost& host);

// ---- presets

/// A presets-menu entry picked: the panel is replaced by one built from the
/// preset, and the window then edits the new panel.
void pick_preset(PanelSettingsWindow& w, core::dock::PanelState preset, PanelSettingsHost& host);
/// The window edits `panel` when it is of the window's kind.
void retarget_settings_window(PanelSettingsWindow& w, std::shared_ptr<EditedPanel> panel,
                              PanelSettingsHost& host);

}  // namespace zyv::panel_api
