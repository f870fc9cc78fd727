/*
 * Makes queue and bookmarks panels, each in two ways. The new_ functions open a panel with default
 * options, while the factories return a callable that restores one from a saved layout, drawing
 * its context from the dock area and its options from the panel's info. Either way the kind is
 * looked up by name and dereferenced at once, so it must be registered before a panel is made.
 */
#include "panels/queue/queue_kinds.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/bookmarks/bookmarks_panel.h"
#include "panels/common/saved_config.h"
#include "panels/queue/queue_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_queue_panel(const panel_api::PanelContext& context,
                                                      QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<queue::QueuePanel>(*dock::find_panel_kind("queue"), context,
                                               queue::queue_config_default());
}

dock::PanelFactory queue_panel_factory() {
    // Captures nothing: the area, the info and the kind are looked at when a panel is built, not
    // when the factory is fetched.
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<queue::QueuePanel>(
            *dock::find_panel_kind("queue"), area_context(area),
            saved_panel_config(info, "zyv_panels::queue::QueueConfig",
                               queue::queue_config_default()));
    };
}

std::shared_ptr<panel_api::PanelView> new_bookmarks_panel(const panel_api::PanelContext& context,
                                                          QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<bookmarks::BookmarksPanel>(*dock::find_panel_kind("bookmarks"), context,
                                                       bookmarks::bookmarks_config_default());
}

dock::PanelFactory bookmarks_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<bookmarks::BookmarksPanel>(
            *dock::find_panel_kind("bookmarks"), area_context(area),
            saved_panel_config(info, "zyv_panels::bookmarks::BookmarksConfig",
                               bookmarks::bookmarks_config_default()));
    };
}

}  // namespace zyv::panels
