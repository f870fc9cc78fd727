#pragma once
// Parameter routes: a panel's numeric parameters that follow pool signals.
// A route's target is the parameter's id (the host panel defines them); the
// parameter reads its own setting times max(0, from + (to − from) · v) for
// each enabled route whose signal has a value v. The editor state a host
// keeps beside its route list, the exact edits the route editor makes, and
// the reconciliation before the editor is drawn. UI thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/shaders.h"
#include "panel_kit/slider/strip_gesture.h"

namespace zyv::viz {
class SignalRouter;
}

namespace zyv::panel_api {

/// The states of a route's Quiet and Loud sliders.
struct RouteSliderPair {
    panel_kit::StripGesture quiet;
    panel_kit::StripGesture loud;
};

/// What a host keeps for its parameter routes: the list (saved in its
/// configuration), the one open route block (a target) and a slider pair
/// per route by position (neither saved).
struct RouteEditorState {
    std::vector<core::Route> routes;
    std::optional<std::string> open;
    std::vector<RouteSliderPair> sliders;
};

/// The route of a target: the last one whose target is the id, byte for byte.
std::optional<std::size_t> route_of(const std::vector<core::Route>& routes,
                                    std::string_view target);

/// Binds the target to the signal (its route's signal, or a new enabled
/// route from 0 to 1) and opens its block.
void route_to_signal(RouteEditorState& state, std::string_view target, std::uint64_t signal);
/// A new band signal of 30 … 120 Hz (smooth 0.3) in the pool, saved later,
/// and the target bound to it.
void route_to_new_signal(RouteEditorState& state, viz::SignalRouter& router,
                         const std::shared_ptr<viz::SignalRouter>& saved, std::string_view target);
/// Opens the target's block, or closes it when it is the open one.
void toggle_route_open(RouteEditorState& state, std::string_view target);
/// Closes whatever block is open, then removes the route at `index`.
void remove_route(RouteEditorState& state, std::size_t index);
/// `enabled` becomes the opposite of what the switch showed.
void set_route_enabled(RouteEditorState& state, std::size_t index, bool shown);
void set_route_signal(RouteEditorState& state, std::size_t index, std::uint64_t signal);
/// A new band signal, and the route at `index` follows it.
void set_route_new_signal(RouteEditorState& state, viz::SignalRouter& router,
                          const std::shared_ptr<viz::SignalRouter>& saved, std::size_t index);
/// `from` / `to` clamped to 0 … 4.
void set_route_quiet(RouteEditorState& state, std::size_t index, float value);
void set_route_loud(RouteEditorState& state, std::size_t index, float value);
/// One slider pair per route (new pairs at the end, extra ones dropped
/// from the end).
void sync_route_sliders(RouteEditorState& state);

/// max(0, from + (to − from) · v).
float route_factor(const core::Route& route, float v);
/// Runs the routes in list order: for each enabled one whose signal has a
/// value, `apply` gets its target and factor (the host multiplies what it
/// knows, and skips other targets).
void apply_parameter_routes(
    const std::vector<core::Route>& routes, viz::SignalRouter& router,
    const std::function<void(std::string_view target, float factor)>& apply);

}  // namespace zyv::panel_api
