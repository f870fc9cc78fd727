#pragma once
// The sixteen signal slots every panel and window shader reads
// (`params.signals[i / 4]`, component i % 4): the route targets that name
// them ("slot0" … "slot15"), the hand-set values of unrouted slots, the
// values of one frame from those and the routes, and the labels a source
// gives its slots with "// @slot N: label" lines. Built afresh for every
// frame or view; UI thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/codec.h"
#include "core/settings/shaders.h"

namespace zyv::viz {

class SignalRouter;

inline constexpr std::size_t kSlotCount = 16;

using SlotLabels = std::array<std::optional<std::string>, kSlotCount>;

struct ShaderSlots {
    SlotLabels labels;
    std::array<float, kSlotCount> values{};
};

/// 16 absent labels and 16 zeros.
ShaderSlots shader_slots_new();

/// "slot" and the number without leading zeros.
std::string slot_target_id(std::size_t slot);
/// The slot a target names: exactly "slot", then an optional "+" and one or
/// more ASCII digits that fit 64 bits, of a value up to 15; none for any
/// other text ("Slot1", "slot 1", "slot-1", "slot16").
std::optional<std::size_t> slot_target_index(std::string_view target);

/// Sets the named slot to `value` unclamped; other targets change nothing.
void set_slot_by_target(std::span<float, kSlotCount> values, std::string_view target, float value);
void set_slot_by_target(ShaderSlots& slots, std::string_view target, float value);

/// Each pair below slot 16 in list order sets its slot, clamped to 0 … 1.
void apply_manual_slots(ShaderSlots& slots, const std::vector<core::SlotValue>& manual);
/// The first pair of `slot` takes the value clamped to 0 … 1, or a new pair
/// is appended. The slot is not checked: a pair past 15 is kept, never used.
void set_manual_slot(std::vector<core::SlotValue>& manual, std::uint8_t slot, float value);

/// The values of one frame: the hand-set ones, then each enabled route whose
/// signal has a value sets its slot to max(from + v · (to − from), 0) (not a
/// number reads 0), so a later route on one slot wins. One router query per
/// enabled route; allocates nothing.
ShaderSlots compute_slot_values(const std::vector<core::SlotValue>& manual,
                                const std::vector<core::Route>& routes, SignalRouter& router);

/// The route step alone, in place: slots no route drives keep their values.
void apply_slot_routes(const std::vector<core::Route>& routes, SignalRouter& router,
                       std::span<float, kSlotCount> slots);

/// The labels of "// @slot N: label" lines (white space free around each
/// part, N up to 15 with an optional "+", a non-empty label; a later line
/// for a slot wins). Carriage returns before line feeds do not count.
SlotLabels parse_slot_labels(std::string_view source);
/// The slot's label, or "slot N" (a fixed text, like the target ids).
std::string slot_display_label(const SlotLabels& labels, std::size_t slot);
/// "params.signals[i / 4]." and x, y, z or w.
std::string slot_expression(std::size_t slot);

/// The lowest slot no route names (switched off or not), or none when all
/// sixteen are taken.
std::optional<std::size_t> first_free_slot(const std::vector<core::Route>& routes);

}  // namespace zyv::viz
