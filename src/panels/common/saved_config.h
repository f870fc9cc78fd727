#pragma once
// What a panel kind's registry factory starts from: the configuration saved
// in a dock node, read by the kind's reader, or the kind's default with a
// warning naming the record when it does not decode; and the context of the
// node's dock area. UI thread.

#include <string>
#include <string_view>
#include <variant>

#include "base/log.h"
#include "core/json/text_tree.h"
#include "core/panel/chrome.h"
#include "core/panel/dock_state.h"
#include "dock/kinds/panel_kinds.h"
#include "dock/tree/dock_area.h"
#include "panel_api/panel/panel_config.h"

namespace zyv::panels {

/// The first of the record's own keys a stored text gives twice; a kind's
/// reader reads the parsed value, in which the last one stands alone.
inline const std::string* repeated_key(const core::TextNode& node) {
    if (node.kind != core::TextNode::Kind::Object) return nullptr;
    for (std::size_t i = 0; i < node.keys.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (node.keys[j] == node.keys[i]) return &node.keys[i];
    return nullptr;
}

template <class Config, class Read>
Config saved_config(const core::dock::PanelInfo& info, std::string_view type, Read read,
                    Config fallback) {
    const auto* payload = std::get_if<core::dock::PanelPayload>(&info);
    if (!payload) return fallback;
    // A key given twice is a record that does not decode, whoever reads it.
    if (payload->text) {
        if (const std::string* key = repeated_key(*payload->text)) {
            base::log_warn(panel_api::kPanelTarget,
                           "panel config: {} did not decode, using defaults: duplicate field `{}`",
                           type, *key);
            return fallback;
        }
    }
    auto config = read(payload->config);
    if (config) return std::move(*config);
    base::log_warn(panel_api::kPanelTarget, "panel config: {} did not decode, using defaults: {}",
                   type, config.error().message);
    return fallback;
}

/// The same over the core codec's reader of the record; a configuration read
/// from a file is read from its text, so a key given twice is refused.
template <class Config>
Config saved_panel_config(const core::dock::PanelInfo& info, std::string_view type,
                          Config fallback) {
    const auto* payload = std::get_if<core::dock::PanelPayload>(&info);
    if (payload && payload->text)
        return panel_api::node_config_or_default<Config>(info, type, std::move(fallback));
    return saved_config(
        info, type, [](const auto& json) { return core::config_from_json<Config>(json); },
        std::move(fallback));
}

/// The registered kind of that name; the kinds are registered before any
/// factory runs.
inline const dock::PanelKind& kind_named(std::string_view name) {
    return *dock::find_panel_kind(name);
}

inline panel_api::PanelContext area_context(const std::weak_ptr<dock::DockArea>& area) {
    if (auto a = area.lock()) return a->context();
    return {};
}

}  // namespace zyv::panels
