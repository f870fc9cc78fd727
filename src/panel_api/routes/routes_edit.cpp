#include "panel_api/routes/routes_edit.h"

namespace zyv::panel_api {

std::optional<std::size_t> slot_index(std::string_view target) {
    constexpr std::string_view prefix = "slot";
    if (!target.starts_with(prefix) || target.size() == prefix.size()) return std::nullopt;
    std::string_view digits = target.substr(prefix.size());
    if (digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    std::uint64_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        const std::uint64_t d = std::uint64_t(c - '0');
        if (n > (UINT64_MAX - d) / 10) return std::nullopt;  // past 64 bits
        n = n * 10 + d;
    }
    if (n >= kShaderSlots) return std::nullopt;
    return std::size_t(n);
}

std::string first_free_slot(const std::vector<core::Route>& routes) {
    bool taken[kShaderSlots] = {};
    for (const auto& r : routes)
        if (auto i = slot_index(r.target)) taken[*i] = true;
    for (std::size_t i = 0; i < kShaderSlots; ++i)
        if (!taken[i]) return "slot" + std::to_string(i);
    return "slot0";
}

std::size_t add_route_edit(std::vector<core::Route>& routes,
                           std::optional<std::uint64_t> default_signal) {
    core::Route route;
    route.target = first_free_slot(routes);
    route.signal = default_signal.value_or(0);
    route.from = 0.0f;
    route.to = 1.0f;
    route.enabled = true;
    routes.push_back(std::move(route));
    return routes.size() - 1;
}

void set_route_enabled_edit(std::vector<core::Route>& routes, std::size_t index, bool enabled) {
    if (index < routes.size()) routes[index].enabled = enabled;
}

void remove_route_edit(std::vector<core::Route>& routes, std::size_t index) {
    if (index < routes.size()) routes.erase(routes.begin() + std::ptrdiff_t(index));
}

void toggle_route_row(RoutesEditorState& state, std::size_t index) {
    if (!state.expanded.erase(index)) state.expanded.insert(index);
}

void keep_route_rows(RoutesEditorState& state, std::size_t n) {
    state.rows.resize(n);
    state.expanded.erase(state.expanded.lower_bound(n), state.expanded.end());
}

void expand_only_route_row(RoutesEditorState& state, std::size_t index) {
    state.expanded = {index};
}

void remove_route_row(RoutesEditorState& state, std::size_t index) {
    if (index < state.rows.size()) state.rows.erase(state.rows.begin() + std::ptrdiff_t(index));
    std::set<std::size_t> moved;
    for (std::size_t i : state.expanded) {
        if (i < index) moved.insert(i);
        if (i > index) moved.insert(i - 1);
    }
    state.expanded = std::move(moved);
}

}  // namespace zyv::panel_api
