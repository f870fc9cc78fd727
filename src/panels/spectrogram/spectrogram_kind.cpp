/*
 * Creates spectrogram panels in two ways: straight from a panel context with the default
 * configuration, or through a dock factory that takes the configuration saved in the panel's info.
 */
#include "panels/spectrogram/spectrogram_kind.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/common/saved_config.h"
#include "panels/spectrogram/spectrogram_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_spectrogram_panel(
    const panel_api::PanelContext& context, QPointer<QObject>, panel_api::WindowId) {
    // The looked-up kind is dereferenced at once, here and in the factory, so "spectrogram" has to
    // be a registered kind by then.
    return std::make_shared<spectrogram::SpectrogramPanel>(
        *dock::find_panel_kind("spectrogram"), context, spectrogram::spectrogram_config_default());
}

dock::PanelFactory spectrogram_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<spectrogram::SpectrogramPanel>(
            *dock::find_panel_kind("spectrogram"), area_context(area),
            saved_panel_config(info, "zyv_panels::spectrogram::SpectrogramConfig",
                               spectrogram::spectrogram_config_default()));
    };
}

}  // namespace zyv::panels
