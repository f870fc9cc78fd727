#pragma once
// The panel catalogue: the fixed list of the panel kinds a user can add to a
// window, in eight groups, each entry with its label message, kind name,
// icon, constructor and placement hint. Every add-panel menu reads it; the
// panel registry, which rebuilds saved panels, serves more names than these.
// Compile-time data: lookups allocate nothing. UI thread.

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "panel_api/panel/panel_context.h"
#include "panel_api/panel/panel_view.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panels {

using PanelPtr = std::shared_ptr<panel_api::PanelView>;

/// Builds a new panel of one kind with that kind's default configuration.
/// The panel keeps its own copy of `context`; container and application kinds
/// hold on to `workspace` (the hosting workspace, which may be gone), the
/// others let it go. Never null.
using PanelConstructor = PanelPtr (*)(const panel_api::PanelContext& context,
                                      QPointer<QObject> workspace, panel_api::WindowId window);

/// Where the workspace docks a new panel of the kind: 0 a tab of the main tab
/// group, 1 a group of its own appended to the row, 2 a 52 px group at the
/// top of the root stack.
enum class Placement : std::uint8_t { main_tabs = 0, row = 1, top = 2 };

struct CatalogItem {
    std::string_view label;  // message id
    std::string_view kind;   // the `panel_name` of saved states
    std::string_view icon;   // asset path
    /// None while this program has no panel of the kind yet: menus list the
    /// entry disabled.
    PanelConstructor constructor = nullptr;
    Placement placement = Placement::main_tabs;
    bool built() const { return constructor != nullptr; }
    /// The kinds drawn by a shader that follows the music carry the audio
    /// mark after their label wherever the catalogue lists them.
    bool audio_badge() const { return kind == "shader" || kind == "particles"; }
};

struct CatalogGroup {
    std::span<const CatalogItem> entries;
    std::string_view label;  // message id
    std::string_view icon;
};

/// The eight groups in display order: application, arrangement, controls,
/// catalogue (its full 14 entries), details, visualizers, widgets,
/// experimental.
std::span<const CatalogGroup> catalog_group_order();
/// The catalogue group as menus show it while plugins are off: the same
/// label and icon, every entry but the source browser.
const CatalogGroup& catalog_group_without_plugins();
/// The groups a menu lists: the experimental group only with `experimental`
/// on, and the catalogue group without the source browser while plugins are
/// off.
std::vector<const CatalogGroup*> catalog_menu_groups(bool experimental, bool plugins_enabled);

/// The entry whose kind equals `kind` byte for byte; null for anything else
/// ("StackPanel", "TabPanel", plugin and unknown kinds).
const CatalogItem* panel_catalog_item(std::string_view kind);
/// The group whose full entry list holds the kind; null otherwise.
const CatalogGroup* panel_catalog_group(std::string_view kind);

}  // namespace zyv::panels
