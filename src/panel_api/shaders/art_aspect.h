#pragma once
// The aspect ratio of the art a panel shows, for the panel's own shader:
// 0 no art, -1 the art fills the panel, else width over height. It is the
// panel's published value (panel_shader.h), the one table the paint step
// reads into user_meta[1].w. Any thread.

#include <cstdint>

#include "panel_api/shaders/panel_shader.h"

namespace zyv::panel_api {

inline void set_panel_art_aspect(std::uint64_t panel, float aspect) {
    set_panel_shader_value(panel, aspect);
}
/// When the panel is released: its shader reads 0 again.
inline void clear_panel_art_aspect(std::uint64_t panel) {
    clear_panel_shader_value(panel);
}

}  // namespace zyv::panel_api
