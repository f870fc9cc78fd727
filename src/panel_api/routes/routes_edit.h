#pragma once
// The edits a panel shader's slot routes editor makes on the list of routes,
// and the editor's own state (one row per route, with the states of its
// Quiet and Loud sliders, and which rows are open). The slot a target names
// is the slot helpers' rule (viz/signals/shader_slots.h). Pure; UI thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/settings/shaders.h"
#include "panel_kit/slider/strip_gesture.h"

namespace zyv::panel_api {

/// Appends a route to the first free slot (slot 0 when all sixteen are
/// taken) from the editor's default signal (0 when none), from 0 to 1,
/// enabled; the new route's index.
std::size_t add_slot_route(std::vector<core::Route>& routes,
                           std::optional<std::uint64_t> default_signal);
/// Nothing when `index` is past the end.
void set_slot_route_enabled(std::vector<core::Route>& routes, std::size_t index, bool enabled);
/// The later routes move up; nothing when `index` is past the end.
void delete_slot_route(std::vector<core::Route>& routes, std::size_t index);
/// The target becomes the slot's id ("slot" and the number), whatever form
/// it had; nothing when `index` is past the end.
void set_slot_route_slot(std::vector<core::Route>& routes, std::size_t index, std::size_t slot);
void set_slot_route_signal(std::vector<core::Route>& routes, std::size_t index,
                           std::uint64_t signal);
/// `from` and `to`, clamped to 0 … 4 (0 % … 400 %; not a number reads 0).
void set_slot_route_quiet(std::vector<core::Route>& routes, std::size_t index, float value);
void set_slot_route_loud(std::vector<core::Route>& routes, std::size_t index, float value);

/// What the editor keeps for one route's row across renders: the strips of
/// its Quiet and Loud sliders.
struct RouteRowState {
    panel_kit::StripGesture quiet;
    panel_kit::StripGesture loud;
};

struct SlotRouteRows {
    std::vector<RouteRowState> sliders;  // one per route, in route order
    std::set<std::size_t> open;
};

/// Whether row `index` is open.
bool slot_route_row_is_open(const SlotRouteRows& state, std::size_t index);
/// Closes an open row, opens a closed one.
void toggle_slot_route_row(SlotRouteRows& state, std::size_t index);
/// Exactly `n` row states (new ones fresh); open indices of `n` and
/// above dropped.
void resize_slot_route_rows(SlotRouteRows& state, std::size_t n);
/// Only row `index` open.
void open_only_slot_route_row(SlotRouteRows& state, std::size_t index);
/// Row `index` gone: dropped from the open rows, the later ones one lower,
/// and its slider states removed so the others follow their routes.
void remove_slot_route_row(SlotRouteRows& state, std::size_t index);

}  // namespace zyv::panel_api
