#pragma once
// The aspect ratio of the art each panel shows, published by the panels
// that show art and read by their shader chains: 0 no art, -1 the art fills
// the panel, else width over height. Any thread.

#include <cstdint>
#include <optional>

namespace zyv::panel_api {

void set_panel_art_aspect(std::uint64_t panel, float aspect);
void clear_panel_art_aspect(std::uint64_t panel);
/// None when the panel published nothing.
std::optional<float> panel_art_aspect(std::uint64_t panel);

}  // namespace zyv::panel_api
