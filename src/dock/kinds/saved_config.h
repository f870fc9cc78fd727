#pragma once
// A panel's configuration as its save writes it. UI thread.

#include <string_view>

#include "base/result.h"
#include "core/panel/chrome.h"

namespace zyv::dock {

/// Takes out of `chrome` a shader file whose path is not UTF-8, which no
/// record can write, and logs that the panel `kind` is saved without it.
/// False when there was none.
bool leave_out_unwritable_shader_file(core::PanelChrome& chrome, std::string_view kind);

/// `config_to_json` for a save: when the write fails on the chrome's shader
/// file, the panel is saved without that file (its source text kept)
/// rather than not at all. Any other failure is given back.
template <core::PanelConfig C>
base::Result<core::Json> saved_config_json(C config, std::string_view kind) {
    auto json = core::config_to_json(config);
    if (json || !leave_out_unwritable_shader_file(config.chrome, kind)) return json;
    return core::config_to_json(config);
}

}  // namespace zyv::dock
