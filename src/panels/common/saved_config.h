#pragma once
// The configuration a panel kind is built with from a saved dock node: the
// node's record read by the kind's reader, or the kind's default with a
// warning naming the record when it does not decode. UI thread.

#include <string_view>
#include <variant>

#include "base/log.h"
#include "core/panel/dock_state.h"

namespace zyv::panels {

template <class Config, class Read>
Config saved_config(const core::dock::PanelInfo& info, std::string_view type, Read read,
                    Config fallback) {
    const auto* payload = std::get_if<core::dock::PanelPayload>(&info);
    if (!payload) return fallback;
    auto config = read(payload->config);
    if (config) return std::move(*config);
    base::log_warn("zyv::panels", "{} did not decode, the panel starts from its defaults: {}", type,
                   config.error().message);
    return fallback;
}

}  // namespace zyv::panels
