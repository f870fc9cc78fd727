/*
 * Makes lyrics panels in two ways: a new one with the default record, or one rebuilt from a dock
 * layout, which takes its record from the saved panel info.
 */
#include "panels/lyrics/lyrics_kinds.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/common/saved_config.h"
#include "panels/lyrics/lyrics_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_lyrics_panel(const panel_api::PanelContext& context,
                                                       QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<lyrics::LyricsPanel>(*dock::find_panel_kind("lyrics"), context,
                                                 lyrics::default_lyrics_config());
}

dock::PanelFactory lyrics_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        // The factory is handed an area, not a context, so the context comes from the area. The
        // kind "lyrics" must be registered by then, as the lookup is dereferenced.
        return std::make_shared<lyrics::LyricsPanel>(
            *dock::find_panel_kind("lyrics"), area_context(area),
            saved_panel_config(info, "zyv_panels::lyrics::LyricsConfig",
                               lyrics::default_lyrics_config()));
    };
}

}  // namespace zyv::panels
