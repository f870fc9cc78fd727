#pragma once
// The picked rows of a list panel that publishes them as the shared
// selection. UI thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>

#include "panel_api/panel/panel_context.h"

namespace zyv::panels {

/// Escape in a list: drops the picks, the anchor and the shared selection
/// the panel published; false when nothing was picked, so the key goes on.
inline bool drop_picks(std::set<std::size_t>& picked, std::optional<std::size_t>& anchor,
                       const panel_api::PanelContext& context, std::uint64_t origin) {
    if (picked.empty()) return false;
    picked.clear();
    anchor.reset();
    if (context.selection) context.selection->selection_set({}, origin);
    return true;
}

}  // namespace zyv::panels
