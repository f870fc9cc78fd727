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

namespace detail {

/// The decoded value handed to `convert`, or `fallback` and one warning
/// naming `type_path` and the message of whichever step failed.
template <class Stored, class C, class Convert>
C converted_or_default(base::Result<Stored> decoded, std::string_view type_path, Convert& convert,
                       C fallback) {
    base::Result<C> converted =
        decoded ? convert(std::move(*decoded)) : base::fail(decoded.error());
    if (converted) return std::move(*converted);
    base::log_warn(kPanelTarget, "panel config: {} did not decode, using defaults: {}", type_path,
                   converted.error().message);
    return fallback;
}

/// The record kept as it was decoded.
template <class C>
struct KeepDecoded {
    base::Result<C> operator()(C decoded) const { return decoded; }
};

}  // namespace detail

/// The value is read as `Stored` and handed to `convert`. No value: the
/// fallback, silently. A failure of either step: the fallback and one warning
/// naming `type_path` (the record's full type name) and the message. `stored`
/// is never changed. UI thread.
template <core::PanelConfig Stored, class C, class Convert>
C panel_config_or_default(const std::optional<core::Json>& stored, std::string_view type_path,
                          Convert convert, C fallback) {
    if (!stored) return fallback;
    return detail::converted_or_default(core::config_from_json<Stored>(*stored), type_path, convert,
                                        std::move(fallback));
}

/// The same for a record read as it is stored: a value that decodes is the
/// record.
template <core::PanelConfig C>
C panel_config_or_default(const std::optional<core::Json>& stored, std::string_view type_path,
                          C fallback = C{}) {
    return panel_config_or_default<C>(stored, type_path, detail::KeepDecoded<C>{},
                                      std::move(fallback));
}

/// The same for a dock node's panel: a configuration read from a file is
/// read from its text, so a key given twice is refused as a duplicate.
template <core::PanelConfig Stored, class C, class Convert>
C node_config_or_default(const core::dock::PanelInfo& info, std::string_view type_path,
                         Convert convert, C fallback) {
    const auto* payload = std::get_if<core::dock::PanelPayload>(&info);
    if (!payload) return fallback;
    if (!payload->text)
        return panel_config_or_default<Stored>(std::optional<core::Json>(payload->config),
                                               type_path, std::move(convert), std::move(fallback));
    return detail::converted_or_default(core::config_from_text<Stored>(*payload->text), type_path,
                                        convert, std::move(fallback));
}

template <core::PanelConfig C>
C node_config_or_default(const core::dock::PanelInfo& info, std::string_view type_path,
                         C fallback = C{}) {
    return node_config_or_default<C>(info, type_path, detail::KeepDecoded<C>{},
                                     std::move(fallback));
}

}  // namespace zyv::panel_api
