#pragma once
// The shader editor's reference column: what a panel or window shader can
// read, as clickable rows whose snippets go into the source: the uniforms
// of ShaderParams, the two textures, the sixteen signal slots under the
// labels the text gives them, and the shared pool's signals (a signal row
// inserts the slot directive of the lowest unlabelled slot). Built from the
// editor's current text and the signal router on every redraw; the pool is
// copied once per build. Pure apart from message lookups. UI thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::viz {
class SignalRouter;
}

namespace zyv::shader_editor {

struct ReferenceRow {
    std::string id;  // the element id
    std::string label;
    std::optional<std::string> second, third;
    std::string snippet;
    /// A pool signal's id: the row shows its live meter.
    std::optional<std::uint64_t> signal;
    bool operator==(const ReferenceRow&) const = default;
};

struct ReferenceSection {
    std::string title;
    std::vector<ReferenceRow> rows;
    /// Shown instead of rows (the signals of an empty pool).
    std::optional<std::string> empty_line;
    bool operator==(const ReferenceSection&) const = default;
};

/// The row of slot `n` (0 … 15) under `label` (none: "Slot n").
ReferenceRow slot_row(std::size_t n, const std::optional<std::string>& label);

/// Uniforms, textures, slots, signals, in that order. `router` may be null:
/// no signals then.
std::vector<ReferenceSection> reference_sections(std::string_view text, viz::SignalRouter* router);

}  // namespace zyv::shader_editor
