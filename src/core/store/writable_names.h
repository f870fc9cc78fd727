#pragma once
// The file-system names of the state records whose writers refuse them (not
// UTF-8: written as text they would come back as another name). A save takes
// them out so that only those names are lost, not the whole file.

#include <functional>
#include <string>
#include <string_view>

#include "core/settings/settings.h"

namespace zyv::core {

/// Told of each name taken out: the field's key path in its file (for a
/// pooled shader followed by the shader's name) and the name's bytes.
using LeftOutName = std::function<void(std::string_view field, const std::string& name)>;

/// Takes out of the preferences (settings.json) every name their writer
/// refuses: a list loses that entry, an optional name becomes none, the
/// capture folder goes back to the default capture folder (what a file
/// without it reads as), and a local model whose file cannot be named is
/// left out whole (its file is required). Calls `left_out` once per name;
/// true when any was taken out.
bool leave_out_unwritable_names(Settings& settings, const LeftOutName& left_out);

/// The same for the live look (workspace.json): the file of a pooled shader,
/// of the window shader and of the backdrop shader; the shaders stay.
bool leave_out_unwritable_names(LookState& look, const LeftOutName& left_out);

}  // namespace zyv::core
