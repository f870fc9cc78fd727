/*
 * Changes a slot route list and the row state that goes with it, as plain functions that neither
 * store nor announce anything. Row state is kept by position, in a list of slider pairs and an
 * ordered set of open indexes, so deleting a route needs both `delete_slot_route` and
 * `remove_slot_route_row` with the same index. Edits of an existing route ignore an index past the
 * end.
 */
#include "panel_api/routes/routes_edit.h"

#include "viz/signals/shader_slots.h"
#include "viz/signals/signal_labels.h"

namespace zyv::panel_api {

std::size_t add_slot_route(std::vector<core::Route>& routes,
                           std::optional<std::uint64_t> default_signal) {
    core::Route route;
    // With no slot free the route falls back to slot 0, sharing it with whatever is there.
    route.target = viz::slot_target_id(viz::first_free_slot(routes).value_or(0));
    route.signal = default_signal.value_or(0);
    route.from = 0.0f;
    route.to = 1.0f;
    route.enabled = true;
    routes.push_back(std::move(route));
    return routes.size() - 1;
}

void set_slot_route_enabled(std::vector<core::Route>& routes, std::size_t index, bool enabled) {
    if (index < routes.size()) routes[index].enabled = enabled;
}

void delete_slot_route(std::vector<core::Route>& routes, std::size_t index) {
    if (index < routes.size()) routes.erase(routes.begin() + std::ptrdiff_t(index));
}

void set_slot_route_slot(std::vector<core::Route>& routes, std::size_t index, std::size_t slot) {
    // Other routes are not looked at, so two may end on the same slot.
    if (index < routes.size()) routes[index].target = viz::slot_target_id(slot);
}

void set_slot_route_signal(std::vector<core::Route>& routes, std::size_t index,
                           std::uint64_t signal) {
    if (index < routes.size()) routes[index].signal = signal;
}

void set_slot_route_quiet(std::vector<core::Route>& routes, std::size_t index, float value) {
    if (index < routes.size()) routes[index].from = viz::clamp_or_low(value, 0.0f, 4.0f);
}

void set_slot_route_loud(std::vector<core::Route>& routes, std::size_t index, float value) {
    if (index < routes.size()) routes[index].to = viz::clamp_or_low(value, 0.0f, 4.0f);
}

bool slot_route_row_is_open(const SlotRouteRows& state, std::size_t index) {
    return state.open.contains(index);
}

void toggle_slot_route_row(SlotRouteRows& state, std::size_t index) {
    // `erase` returns how many entries it removed; 0 means the row was closed and now opens.
    if (!state.open.erase(index)) state.open.insert(index);
}

void resize_slot_route_rows(SlotRouteRows& state, std::size_t n) {
    state.sliders.resize(n);
    // Relies on the set's order: open rows {1, 4} cut to n = 4 leave {1}.
    state.open.erase(state.open.lower_bound(n), state.open.end());
}

void open_only_slot_route_row(SlotRouteRows& state, std::size_t index) {
    state.open = {index};
}

void remove_slot_route_row(SlotRouteRows& state, std::size_t index) {
    if (index < state.sliders.size())
        state.sliders.erase(state.sliders.begin() + std::ptrdiff_t(index));
    // Rows above the index shift down by one and the removed row drops out: open {0, 2, 3} without
    // row 2 becomes {0, 2}.
    std::set<std::size_t> moved;
    for (std::size_t i : state.open) {
        if (i < index) moved.insert(i);
        if (i > index) moved.insert(i - 1);
    }
    state.open = std::move(moved);
}

}  // namespace zyv::panel_api
