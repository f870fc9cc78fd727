#pragma once
// The kit's own pictures: what the compiled design table lacks (icons drawn
// for the kit, such as "icons/close.svg"), read from the kit's resources.

#include "design/assets/assets.h"

namespace zyv::panel_kit {

/// The fallback of every asset load in the UI. Any thread.
const design::AssetFallback& kit_assets();

/// An asset's bytes from the compiled table, else from the kit's own.
base::Result<std::optional<design::AssetData>> load_asset(std::string_view path);

}  // namespace zyv::panel_kit
