/*
 * Holds one process-wide map from panel id to preset; lookups return copies, so an origin a caller
 * has read outlives later changes to the map.
 */
#include "panel_api/panel_settings/preset_origins.h"

#include <unordered_map>

namespace zyv::panel_api {
namespace {

std::unordered_map<std::uint64_t, AppliedPreset>& origins() {
    static std::unordered_map<std::uint64_t, AppliedPreset> map;
    return map;
}

}  // namespace

std::optional<AppliedPreset> preset_origin_of(std::uint64_t panel) {
    const auto& map = origins();
    if (auto it = map.find(panel); it != map.end()) return it->second;
    return std::nullopt;
}

void move_preset_origin(std::uint64_t old_panel, std::uint64_t new_panel,
                        std::optional<AppliedPreset> origin) {
    auto& map = origins();
    // Erased before the insert, so without an origin the old panel leaves nothing behind.
    map.erase(old_panel);
    if (origin) map.insert_or_assign(new_panel, std::move(*origin));
}

}  // namespace zyv::panel_api
