/*
 * Makes waveform panels in two ways: a new one with the default configuration, and one restored
 * from the dock's saved panel info.
 */
#include "panels/waveform/waveform_kind.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/common/saved_config.h"
#include "panels/waveform/waveform_panel.h"

namespace zyv::panels {

// The kind lookup is dereferenced unchecked, so "waveform" must be a known panel kind before
// either function makes a panel.
std::shared_ptr<panel_api::PanelView> new_waveform_panel(const panel_api::PanelContext& context,
                                                         QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<waveform::WaveformPanel>(*dock::find_panel_kind("waveform"), context,
                                                     waveform::waveform_config_default());
}

dock::PanelFactory waveform_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        // The default config goes along with the saved info and the record's type name, which must
        // match the saved one.
        return std::make_shared<waveform::WaveformPanel>(
            *dock::find_panel_kind("waveform"), area_context(area),
            saved_panel_config(info, "zyv_panels::waveform::WaveformConfig",
                               waveform::waveform_config_default()));
    };
}

}  // namespace zyv::panels
