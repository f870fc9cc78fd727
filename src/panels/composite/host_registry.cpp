/*
 * Maps child panel ids to a shared, read-only record of the container holding them, and turns that
 * record into entries for the child's menu. Containers register on render and later drop one child
 * or all of them. Lookups hand out the shared pointer, so a record in use outlives its removal.
 * The map is one static without a lock, which ties these calls to one thread.
 */
#include "panels/composite/host_registry.h"

#include <unordered_map>

#include "i18n/messages.h"

namespace zyv::panels::composite {

namespace {

std::unordered_map<std::uint64_t, HostRecord>& registry() {
    static std::unordered_map<std::uint64_t, HostRecord> map;
    return map;
}

}  // namespace

bool register_composite_children(std::uint64_t host_id, std::string_view host_title,
                                 std::span<const std::uint64_t> children,
                                 const std::function<CompositeHost()>& make) {
    if (children.empty()) return false;
    auto& map = registry();
    bool all_ours = true;
    for (auto id : children) {
        auto it = map.find(id);
        // One child with no record, another host's record or an old title is enough to write all
        // of them anew.
        if (it == map.end() || it->second->host_id != host_id ||
            it->second->host_title != host_title) {
            all_ours = false;
            break;
        }
    }
    if (all_ours) return false;
    // make() runs only here, so a render that changes nothing costs lookups alone.
    auto record = std::make_shared<const CompositeHost>(make());
    for (auto id : children) map[id] = record;
    return true;
}

void drop_composite_child(std::uint64_t host_id, std::uint64_t child) {
    auto& map = registry();
    auto it = map.find(child);
    // A child that moved may already carry its new container's record; the id check keeps the old
    // container's late drop from erasing it.
    if (it != map.end() && it->second->host_id == host_id) map.erase(it);
}

void drop_composite_host(std::uint64_t host_id) {
    std::erase_if(registry(), [&](const auto& kv) { return kv.second->host_id == host_id; });
}

HostRecord composite_host_of(std::uint64_t child) {
    auto& map = registry();
    auto it = map.find(child);
    return it == map.end() ? nullptr : it->second;
}

std::size_t composite_host_count() {
    return registry().size();
}

panel_api::Menu composite_host_settings_entry(panel_api::Menu menu, std::uint64_t child) {
    auto record = composite_host_of(child);
    if (!record) return menu;
    menu.action("composite-host-settings",
                i18n::tr("composite-host-settings", {{"host", record->host_title}}),
                "icons/layout-dashboard.svg", [open = record->open_host_settings] {
                    if (open) open();
                });
    if (record->host_menu)
        if (auto own = record->host_menu(); !own.empty())
            menu.submenu("composite-host-menu", record->host_title, "icons/layout-dashboard.svg",
                         std::move(own));
    return menu;
}

}  // namespace zyv::panels::composite
