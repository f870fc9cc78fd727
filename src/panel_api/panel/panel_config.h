#pragma once
// A panel's stored configuration turned into its kind's record before the
// panel is built from a saved layout or a preset. A value that no longer
// decodes costs the panel its stored options, never its existence.

#include <optional>
#include <string_view>

#include "base/log.h"
#include "core/panel/chrome.h"
#include "core/panel/dock_state.h"

namespace zyv::panel_api {

inline constexpr std::string_view kPanelTarget = "zyv_panel_api::panel";

/// No value: the record's default, silently. A value that decodes: the
/// record. Anything else: the default and one warning naming `type_path`
/// (the record's full type name) and the decoder's message. `stored` is
/// never changed. UI thread.
template <core::PanelConfig C>
C panel_config_or_default(const std::optional<core::Json>& stored, std::string_view type_path,
                          C fallback = C{}) {
    if (!stored) return fallback;
    auto decoded = core::config_from_json<C>(*stored);
    if (decoded) return std::move(*decoded);
    base::log_warn(kPanelTarget, "panel config: {} did not decode, using defaults: {}", type_path,
                   decoded.error().message);
    return fallback;
}

/// The same for a record kept in a stored form of its own: the value is read
/// as `Stored` and handed to `convert`; a failure of either step is a failed
/// decode.
template <core::PanelConfig Stored, class C, class Convert>
C panel_config_or_default(const std::optional<core::Json>& stored, std::string_view type_path,
                          Convert convert, C fallback) {
    if (!stored) return fallback;
    auto decoded = core::config_from_json<Stored>(*stored);
    base::Result<C> converted =
        decoded ? convert(std::move(*decoded)) : base::fail(decoded.error());
    if (converted) return std::move(*converted);
    base::log_warn(kPanelTarget, "panel config: {} did not decode, using defaults: {}", type_path,
                   converted.error().message);
    return fallback;
}

/// The same for a dock node's panel: a configuration read from a file is
/// read from its text, so a key given twice is refused as a duplicate.
template <core::PanelConfig C>
C node_config_or_default(const core::dock::PanelInfo& info, std::string_view type_path,
                         C fallback = C{}) {
    const auto* payload = std::get_if<core::dock::PanelPayload>(&info);
    if (!payload) return fallback;
    if (!payload->text)
        return panel_config_or_default<C>(std::optional<core::Json>(payload->config), type_path,
                                          std::move(fallback));
    auto decoded = core::config_from_text<C>(*payload->text);
    if (decoded) return std::move(*decoded);
    base::log_warn(kPanelTarget, "panel config: {} did not decode, using defaults: {}", type_path,
                   decoded.error().message);
    return fallback;
}

template <core::PanelConfig Stored, class C, class Convert>
C node_config_or_default(const core::dock::PanelInfo& info, std::string_view type_path,
                         Convert convert, C fallback) {
    const auto* payload = std::get_if<core::dock::PanelPayload>(&info);
    if (!payload) return fallback;
    if (!payload->text)
        return panel_config_or_default<Stored>(std::optional<core::Json>(payload->config),
                                               type_path, std::move(convert), std::move(fallback));
    auto decoded = core::config_from_text<Stored>(*payload->text);
    base::Result<C> converted =
        decoded ? convert(std::move(*decoded)) : base::fail(decoded.error());
    if (converted) return std::move(*converted);
    base::log_warn(kPanelTarget, "panel config: {} did not decode, using defaults: {}", type_path,
                   converted.error().message);
    return fallback;
}

}  // namespace zyv::panel_api
