#pragma once
// The shown names of the palette's colour roles and of their groups, in the
// active language. The palette table keeps its English names as keys; views
// show these. Any thread.

#include <string>
#include <string_view>

#include "design/palette.h"

namespace zyv::panel_kit {

/// "Akzent" for accent in German.
std::string color_role_label(const design::ColorToken& token);
/// "Oberflächen" for the "Surfaces" group in German.
std::string color_group_label(std::string_view group);

}  // namespace zyv::panel_kit
