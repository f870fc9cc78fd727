/*
 * Creates the playback, seek, volume and track info panels, each in two ways. The new_ functions
 * build a panel with its default configuration in the context they are given. The factory
 * functions return a callable that the dock runs later: it takes the context from the dock area
 * and the configuration from the saved panel info. Both ways use the same kind name, which must
 * stay equal between them so that a new panel and a restored one are of one kind.
 */
#include "panels/transport/transport_kinds.h"

#include <variant>

#include "dock/kinds/panel_kinds.h"
#include "dock/tree/dock_area.h"
#include "panels/common/saved_config.h"
#include "panels/transport/playback/transport_panel.h"
#include "panels/transport/seek/seek_panel.h"
#include "panels/transport/track_info/track_info_panel.h"
#include "panels/transport/volume/volume_panel.h"

namespace zyv::panels {
namespace {}  // namespace

// The last two parameters are not used; they are there so that the four new_ functions share one
// signature.
std::shared_ptr<panel_api::PanelView> new_transport_panel(const panel_api::PanelContext& context,
                                                          QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<transport::playback::TransportPanel>(
        kind_named("playback"), context, transport::playback::transport_default());
}

// The returned lambda captures nothing. Area and info arrive with each call, so one factory can
// build many panels, and the context is worked out only when a panel is made.
dock::PanelFactory transport_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        namespace pb = transport::playback;
        return std::make_shared<pb::TransportPanel>(
            kind_named("playback"), area_context(area),
            saved_config(info, "zyv_panels::transport::playback::TransportConfig",
                         pb::transport_config_from_json, pb::transport_default()));
    };
}

std::shared_ptr<panel_api::PanelView> new_seek_panel(const panel_api::PanelContext& context,
                                                     QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<transport::seek::SeekStripPanel>(
        kind_named("seek"), context, transport::seek::seek_config_default());
}

dock::PanelFactory seek_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        namespace sk = transport::seek;
        return std::make_shared<sk::SeekStripPanel>(
            kind_named("seek"), area_context(area),
            saved_config(info, "zyv_panels::transport::seek::SeekConfig", sk::seek_config_from_json,
                         sk::seek_config_default()));
    };
}

std::shared_ptr<panel_api::PanelView> new_volume_panel(const panel_api::PanelContext& context,
                                                       QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<transport::volume::VolumePanel>(kind_named("volume"), context,
                                                            transport::volume::volume_default());
}

// The parser and the default go to saved_config together; the default is built on each call,
// whether or not it is needed.
dock::PanelFactory volume_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        namespace vo = transport::volume;
        return std::make_shared<vo::VolumePanel>(
            kind_named("volume"), area_context(area),
            saved_config(info, "zyv_panels::transport::volume::VolumeConfig",
                         vo::volume_config_from_json, vo::volume_default()));
    };
}

// No dependencies are passed, so the panel uses the steady clock and makes its own lookup from the
// context's library.
std::shared_ptr<panel_api::PanelView> new_track_info_panel(const panel_api::PanelContext& context,
                                                           QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<transport::track_info::TrackInfoPanel>(
        kind_named("track info"), context, transport::track_info::track_info_default());
}

// With only set, the panels made show that single piece; without it they show the saved
// arrangement. The lambda copies the value because it runs after this function has returned.
dock::PanelFactory track_info_panel_factory(std::optional<transport::track_info::InfoPiece> only) {
    return [only](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
                  const core::dock::PanelInfo& info) -> dock::PanelPtr {
        namespace ti = transport::track_info;
        auto config = saved_config(info, "zyv_panels::transport::track_info::TrackInfoConfig",
                                   ti::track_info_config_from_json, ti::track_info_default());
        // This comes after loading, so it replaces whatever pieces were saved. The other settings,
        // such as alignment, marquee and row sizes, stay as loaded. With one piece there is one
        // row, so row cycling has no effect.
        if (only) config.items = {*only};
        return std::make_shared<ti::TrackInfoPanel>(kind_named("track info"), area_context(area),
                                                    std::move(config));
    };
}

}  // namespace zyv::panels
