/*
 * Computes the slot values a shader gets and converts between slot numbers and their text forms. A
 * frame starts from zeros, takes the hand-set values and then lets the routes overwrite them with
 * values asked of the router. Targets and label lines share one strict number reader, so both
 * accept the same spellings of a slot. Text that names no valid slot is passed over without an
 * error.
 */
#include "viz/signals/shader_slots.h"

#include <fmt/format.h>

#include "i18n/text_util.h"
#include "viz/signals/signal_labels.h"
#include "viz/signals/signal_router.h"

namespace zyv::viz {

namespace {

// An unsigned decimal the standard way: an optional "+", then digits only,
// within 64 bits.
std::optional<std::uint64_t> read_unsigned(std::string_view text) {
    // Drops one sign at most: "+7" reads 7, while "+" and "++7" give none.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto d = std::uint64_t(c - '0');
        // Tests before multiplying, since unsigned arithmetic would wrap silently. For
        // 18446744073709551615 the last digit 5 still passes; a 6 in its place is refused.
        if (n > (UINT64_MAX - d) / 10) return std::nullopt;
        n = n * 10 + d;
    }
    return n;
}

std::string_view trim_start(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t next = i;
        // `next` moves past one whole code point, and `i` follows only when that was white space,
        // so the result never starts inside a multi-byte character.
        if (!i18n::text::is_white_space(i18n::text::next_code_point(s, next))) break;
        i = next;
    }
    return s.substr(i);
}

}  // namespace

ShaderSlots shader_slots_new() {
    return {};
}

std::string slot_target_id(std::size_t slot) {
    return "slot" + std::to_string(slot);
}

std::optional<std::size_t> slot_target_index(std::string_view target) {
    // The length test demands at least one character after "slot".
    if (target.size() < 5 || !target.starts_with("slot")) return std::nullopt;
    const auto n = read_unsigned(target.substr(4));
    if (!n || *n >= kSlotCount) return std::nullopt;
    return std::size_t(*n);
}

void set_slot_by_target(std::span<float, kSlotCount> values, std::string_view target, float value) {
    if (auto slot = slot_target_index(target)) values[*slot] = value;
}

void set_slot_by_target(ShaderSlots& slots, std::string_view target, float value) {
    set_slot_by_target(std::span<float, kSlotCount>(slots.values), target, value);
}

void apply_manual_slots(ShaderSlots& slots, const std::vector<core::SlotValue>& manual) {
    for (const auto& [slot, value] : manual)
        if (slot < kSlotCount) slots.values[slot] = clamp_or_low(value, 0.0f, 1.0f);
}

void set_manual_slot(std::vector<core::SlotValue>& manual, std::uint8_t slot, float value) {
    const float v = clamp_or_low(value, 0.0f, 1.0f);
    for (auto& pair : manual) {
        if (pair.first == slot) {
            pair.second = v;
            return;
        }
    }
    manual.emplace_back(slot, v);
}

ShaderSlots compute_slot_values(const std::vector<core::SlotValue>& manual,
                                const std::vector<core::Route>& routes, SignalRouter& router) {
    ShaderSlots slots = shader_slots_new();
    apply_manual_slots(slots, manual);
    // Must follow the hand-set values: a route replaces the value of its slot, and a slot whose
    // routes yield nothing keeps the hand-set one.
    apply_slot_routes(routes, router, slots.values);
    return slots;
}

void apply_slot_routes(const std::vector<core::Route>& routes, SignalRouter& router,
                       std::span<float, kSlotCount> slots) {
    for (const auto& route : routes) {
        if (!route.enabled) continue;
        const auto v = router.signal_value(route.signal);
        // A signal without a value leaves the slot as it was instead of setting it to zero.
        if (!v) continue;
        // `from` may be greater than `to`, which inverts the signal: from 1 to 0 with a value of
        // 0.25 gives 0.75. Only the lower end is limited, so from 0 to 2 can reach 2.
        float y = route.from + *v * (route.to - route.from);
        if (!(y > 0.0f)) y = 0.0f;  // below zero, or not a number
        set_slot_by_target(slots, route.target, y);
    }
}

SlotLabels parse_slot_labels(std::string_view source) {
    SlotLabels labels;
    while (!source.empty()) {
        const auto end = source.find('\n');
        std::string_view line = source.substr(0, end);
        // A last line without a line feed consumes the rest, which ends the loop.
        source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        line = trim_start(line);
        // Only lines that begin with the comment sign count; a label after code on the same line
        // is ignored.
        if (!line.starts_with("//")) continue;
        line = trim_start(line.substr(2));
        if (!line.starts_with("@slot")) continue;
        line = trim_start(line.substr(5));
        // The first colon divides number and label, so "// @slot 3: Glow: low" names slot 3 "Glow:
        // low".
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const auto number = read_unsigned(i18n::text::trim(line.substr(0, colon)));
        const std::string_view label = i18n::text::trim(line.substr(colon + 1));
        if (!number || *number >= kSlotCount || label.empty()) continue;
        labels[*number] = std::string(label);
    }
    return labels;
}

std::string slot_display_label(const SlotLabels& labels, std::size_t slot) {
    if (slot < kSlotCount && labels[slot]) return *labels[slot];
    return "slot " + std::to_string(slot);
}

std::string slot_expression(std::size_t slot) {
    static constexpr char kComponents[] = {'x', 'y', 'z', 'w'};
    // Four slots share one vector: slot 6 gives `params.signals[1].z`.
    return fmt::format("params.signals[{}].{}", slot / 4, kComponents[slot % 4]);
}

std::optional<std::size_t> first_free_slot(const std::vector<core::Route>& routes) {
    bool taken[kSlotCount] = {};
    for (const auto& r : routes)
        if (auto i = slot_target_index(r.target)) taken[*i] = true;
    for (std::size_t i = 0; i < kSlotCount; ++i)
        if (!taken[i]) return i;
    return std::nullopt;
}

}  // namespace zyv::viz
