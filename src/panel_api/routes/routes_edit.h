#pragma once
// The edits a panel shader's routes editor makes on the list of routes, the
// slot a route target names, and the editor's own state (one row per route
// and which rows are open). Pure; UI thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/shaders.h"

namespace zyv::panel_api {

inline constexpr std::size_t kShaderSlots = 16;

/// The slot a target names: "slot" followed by an optional "+" and decimal
/// digits (leading zeros allowed) of a value below 16; none for any other
/// target.
std::optional<std::size_t> slot_index(std::string_view target);

/// "slot" and the lowest slot number no route targets; "slot0" when all
/// sixteen are taken.
std::string first_free_slot(const std::vector<core::Route>& routes);

/// Appends a route to the first free slot from the editor's default signal
/// (0 when none), from 0 to 1, enabled; the new route's index.
std::size_t add_route_edit(std::vector<core::Route>& routes,
                           std::optional<std::uint64_t> default_signal);
/// Nothing when `index` is past the end.
void set_route_enabled_edit(std::vector<core::Route>& routes, std::size_t index, bool enabled);
/// The later routes move up; nothing when `index` is past the end.
void remove_route_edit(std::vector<core::Route>& routes, std::size_t index);

/// What the editor keeps for one route's row (its fields belong to the
/// editor's view).
struct RouteRowState {
    bool operator==(const RouteRowState&) const = default;
};

struct RoutesEditorState {
    std::vector<RouteRowState> rows;
    std::set<std::size_t> expanded;
};

/// Closes an open row, opens a closed one.
void toggle_route_row(RoutesEditorState& state, std::size_t index);
/// Exactly `n` row states; expanded indices of `n` and above dropped.
void keep_route_rows(RoutesEditorState& state, std::size_t n);
/// Only row `index` open.
void expand_only_route_row(RoutesEditorState& state, std::size_t index);
/// Row `index` gone: dropped from the open rows, the later ones one lower.
void remove_route_row(RoutesEditorState& state, std::size_t index);

}  // namespace zyv::panel_api
