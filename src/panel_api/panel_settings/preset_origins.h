#pragma once
// Which preset each panel was last built from, by panel id (never reused):
// the presets block names its button after it while the panel still matches
// it. The preset apply replaces or drops an entry when it swaps a panel; a
// settings window copies its panel's entry when it opens. UI thread.

#include <cstdint>
#include <optional>

#include "panel_api/openers/preset_entry.h"

namespace zyv::panel_api {

/// The preset the panel was last built from; none when it has no entry.
std::optional<AppliedPreset> preset_origin_of(std::uint64_t panel);
/// `old_panel` gave way to `new_panel`: the old entry goes, and `origin`,
/// when present, becomes the new panel's entry.
void move_preset_origin(std::uint64_t old_panel, std::uint64_t new_panel,
                        std::optional<AppliedPreset> origin);

}  // namespace zyv::panel_api
