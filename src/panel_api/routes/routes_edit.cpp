#include "panel_api/routes/routes_edit.h"

#include "viz/signals/shader_slots.h"
#include "viz/signals/signal_labels.h"

namespace zyv::panel_api {

std::size_t add_route_edit(std::vector<core::Route>& routes,
                           std::optional<std::uint64_t> default_signal) {
    core::Route route;
    route.target = viz::slot_target_id(viz::first_free_slot(routes).value_or(0));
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

void set_route_slot_edit(std::vector<core::Route>& routes, std::size_t index, std::size_t slot) {
    if (index < routes.size()) routes[index].target = viz::slot_target_id(slot);
}

void set_route_signal_edit(std::vector<core::Route>& routes, std::size_t index,
                           std::uint64_t signal) {
    if (index < routes.size()) routes[index].signal = signal;
}

void set_route_quiet_edit(std::vector<core::Route>& routes, std::size_t index, float value) {
    if (index < routes.size()) routes[index].from = viz::clamp_or_low(value, 0.0f, 4.0f);
}

void set_route_loud_edit(std::vector<core::Route>& routes, std::size_t index, float value) {
    if (index < routes.size()) routes[index].to = viz::clamp_or_low(value, 0.0f, 4.0f);
}

bool route_row_is_open(const RoutesEditorState& state, std::size_t index) {
    return state.expanded.contains(index);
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
