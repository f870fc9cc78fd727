/*
 * Keeps one process-wide table of panel factories, created on first need. Registration writes a
 * factory into it, and building looks the name up, runs the factory and falls back to an
 * InvalidPanel that carries the name and the saved state.
 */
#include "dock/panel_registry.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "dock/tree/invalid_panel.h"

namespace zyv::dock {

namespace {

// The is_transparent tag, together with std::equal_to<>, lets find() take a string_view without
// building a std::string.
struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using Registry =
    std::unordered_map<std::string, std::shared_ptr<const PanelFactory>, Hash, std::equal_to<>>;

std::optional<Registry>& registry() {
    static std::optional<Registry> r;
    return r;
}

}  // namespace

void ensure_panel_registry() {
    if (!registry()) registry().emplace();
}

void register_panel(std::string_view kind_name, PanelFactory factory) {
    ensure_panel_registry();
    (*registry())[std::string(kind_name)] =
        std::make_shared<const PanelFactory>(std::move(factory));
}

PanelPtr build_registered_panel(std::string_view kind_name, const std::weak_ptr<DockArea>& area,
                                const core::dock::PanelState& state,
                                const core::dock::PanelInfo& info) {
    ensure_panel_registry();
    std::shared_ptr<const PanelFactory> factory;
    if (auto it = registry()->find(kind_name); it != registry()->end()) factory = it->second;
    // An empty std::function would throw when called, so it counts as not registered. A factory
    // that returns null also ends at the placeholder below.
    if (factory && *factory) {
        // Its own reference: a factory that registers kinds while it runs
        // cannot release itself under its own call.
        if (PanelPtr panel = (*factory)(area, state, info)) return panel;
    }
    return InvalidPanel::create(std::string(kind_name), state);
}

std::vector<std::string> registered_panel_names() {
    std::vector<std::string> names;
    // Listing does not create the registry; without one the result is empty.
    if (registry())
        for (const auto& [name, factory] : *registry()) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace zyv::dock
