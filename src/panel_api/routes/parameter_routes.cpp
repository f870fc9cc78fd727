/*
 * Edits a panel's route list together with the open block kept beside it, and turns the enabled
 * routes into factors for the host. Targets are looked up with `route_of`, while the other edits
 * take a position in the list and leave the list alone when it is past the end. None of the edits
 * touches the slider pairs, so `sync_route_sliders` has to run before a pair is read by route
 * index.
 */
#include "panel_api/routes/parameter_routes.h"

#include "panel_api/signals/signal_pool_save.h"
#include "viz/signals/signal_labels.h"
#include "viz/signals/signal_router.h"

namespace zyv::panel_api {

namespace {

std::uint64_t new_band_signal(viz::SignalRouter& router,
                              const std::shared_ptr<viz::SignalRouter>& saved) {
    const auto id = router.add_signal({core::Source::Kind::band, 30.0f, 120.0f}, 0.3f).first;
    save_signal_pool_later(saved);
    return id;
}

}  // namespace

std::optional<std::size_t> route_of(const std::vector<core::Route>& routes,
                                    std::string_view target) {
    // Testing before the decrement lets the unsigned index reach 0 without wrapping: three routes
    // are visited as 2, 1, 0, an empty list not at all.
    for (std::size_t i = routes.size(); i-- > 0;)
        if (routes[i].target == target) return i;
    return std::nullopt;
}

void route_to_signal(RouteEditorState& state, std::string_view target, std::uint64_t signal) {
    // An existing route keeps its range and its enabled flag, so rebinding a disabled route leaves
    // it disabled.
    if (auto i = route_of(state.routes, target))
        state.routes[*i].signal = signal;
    else
        state.routes.push_back(core::Route{true, signal, std::string(target), 0.0f, 1.0f});
    state.open = std::string(target);
}

void route_to_new_signal(RouteEditorState& state, viz::SignalRouter& router,
                         const std::shared_ptr<viz::SignalRouter>& saved, std::string_view target) {
    route_to_signal(state, target, new_band_signal(router, saved));
}

void toggle_route_open(RouteEditorState& state, std::string_view target) {
    // With no block open the optional is empty and equals no target, so the block opens.
    if (state.open == target)
        state.open.reset();
    else
        state.open = std::string(target);
}

void remove_route(RouteEditorState& state, std::size_t index) {
    // A position past the end still closes the open block.
    state.open.reset();
    if (index < state.routes.size())
        state.routes.erase(state.routes.begin() + std::ptrdiff_t(index));
}

void set_route_enabled(RouteEditorState& state, std::size_t index, bool shown) {
    if (index < state.routes.size()) state.routes[index].enabled = !shown;
}

void set_route_signal(RouteEditorState& state, std::size_t index, std::uint64_t signal) {
    if (index < state.routes.size()) state.routes[index].signal = signal;
}

void set_route_new_signal(RouteEditorState& state, viz::SignalRouter& router,
                          const std::shared_ptr<viz::SignalRouter>& saved, std::size_t index) {
    const auto id = new_band_signal(router, saved);
    set_route_signal(state, index, id);
}

void set_route_quiet(RouteEditorState& state, std::size_t index, float value) {
    if (index < state.routes.size())
        state.routes[index].from = viz::clamp_or_low(value, 0.0f, 4.0f);
}

void set_route_loud(RouteEditorState& state, std::size_t index, float value) {
    if (index < state.routes.size()) state.routes[index].to = viz::clamp_or_low(value, 0.0f, 4.0f);
}

void sync_route_sliders(RouteEditorState& state) {
    state.sliders.resize(state.routes.size());
}

float route_factor(const core::Route& route, float v) {
    // From 0.5 to 2 with v = 0.4 gives 0.5 + 1.5 · 0.4 = 1.1.
    const float f = route.from + (route.to - route.from) * v;
    // A NaN fails the comparison too and gives 0.
    return f > 0.0f ? f : 0.0f;
}

void apply_parameter_routes(const std::vector<core::Route>& routes, viz::SignalRouter& router,
                            const std::function<void(std::string_view, float)>& apply) {
    for (const auto& r : routes) {
        if (!r.enabled) continue;
        // A signal without a value skips the call, which leaves the parameter at its setting
        // instead of silencing it. Two enabled routes on one target give two calls.
        if (auto v = router.signal_value(r.signal)) apply(r.target, route_factor(r, *v));
    }
}

}  // namespace zyv::panel_api
