#pragma once
// The title of a panel kind when a panel has no title of its own.

#include <string>
#include <string_view>

namespace zyv::panel_kit {

/// The text of "panel-title-" + the kind name with spaces as dashes when the
/// active locale chain defines it; else the name with the first character of
/// every space-separated piece upper-cased by its full mapping (empty pieces
/// stay empty, so the spacing is kept). Any thread.
std::string panel_kind_title(std::string_view kind_name);

}  // namespace zyv::panel_kit
