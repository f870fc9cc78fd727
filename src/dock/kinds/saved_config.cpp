/*
 * Drops a shader file path that is not valid UTF-8 from a panel's chrome, so that the caller can
 * try the write again without it.
 */
#include "dock/kinds/saved_config.h"

#include "base/log.h"
#include "base/utf8.h"
#include "core/json/codec.h"

namespace zyv::dock {

bool leave_out_unwritable_shader_file(core::PanelChrome& chrome, std::string_view kind) {
    if (!chrome.shader || !chrome.shader->path) return false;
    const std::string& bytes = chrome.shader->path->native();
    if (core::is_valid_utf8(bytes)) return false;
    base::log_warn("zyv::dock", "panel {}: not saving its shader's file {}: {}", kind,
                   base::utf8::lossy(bytes), core::kBadPathText);
    // Must follow the log call: `bytes` refers into the path destroyed here.
    chrome.shader->path.reset();
    return true;
}

}  // namespace zyv::dock
