/*
 * Makes the album, artist and genre walls in two ways: directly with a default configuration, or
 * through a factory that takes the configuration from a saved panel's info. Two templates do the
 * work, and the functions below them only supply the panel type, the config type and the names.
 */
#include "panels/grid/grid_kinds.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/common/saved_config.h"
#include "panels/grid/album/grid_panel.h"
#include "panels/grid/artist/artist_grid_panel.h"
#include "panels/grid/genre/genre_grid_panel.h"

namespace zyv::panels {

namespace {

template <class Panel, class Config>
std::shared_ptr<panel_api::PanelView> make_new(const char* kind,
                                               const panel_api::PanelContext& context) {
    // The lookup is dereferenced at once, so kind must be a name that find_panel_kind knows.
    return std::make_shared<Panel>(*dock::find_panel_kind(kind), context, Config{});
}

template <class Panel, class Config>
dock::PanelFactory factory(const char* kind, const char* type) {
    // The factory keeps the two bare pointers, so both strings must outlive it; the callers below
    // pass literals, which do. The context is taken from the area when a panel is made, not when
    // the factory is.
    return [kind, type](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
                        const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<Panel>(*dock::find_panel_kind(kind), area_context(area),
                                       saved_panel_config(info, type, Config{}));
    };
}

}  // namespace

std::shared_ptr<panel_api::PanelView> new_album_grid_panel(const panel_api::PanelContext& context,
                                                           QPointer<QObject>, panel_api::WindowId) {
    return make_new<grid::GridPanel, grid::GridConfig>("album grid", context);
}
std::shared_ptr<panel_api::PanelView> new_artist_grid_panel(const panel_api::PanelContext& context,
                                                            QPointer<QObject>,
                                                            panel_api::WindowId) {
    return make_new<grid::ArtistGridPanel, grid::ArtistGridConfig>("artist grid", context);
}
std::shared_ptr<panel_api::PanelView> new_genre_grid_panel(const panel_api::PanelContext& context,
                                                           QPointer<QObject>, panel_api::WindowId) {
    return make_new<grid::GenreGridPanel, grid::GenreGridConfig>("genre grid", context);
}

dock::PanelFactory album_grid_panel_factory() {
    return factory<grid::GridPanel, grid::GridConfig>("album grid", "zyv_panels::grid::GridConfig");
}
dock::PanelFactory artist_grid_panel_factory() {
    // The type string is not the C++ name: this one says artist_grid where the class sits in grid.
    // It is written out by hand, so renaming the class does not change it.
    return factory<grid::ArtistGridPanel, grid::ArtistGridConfig>(
        "artist grid", "zyv_panels::artist_grid::ArtistGridConfig");
}
dock::PanelFactory genre_grid_panel_factory() {
    return factory<grid::GenreGridPanel, grid::GenreGridConfig>(
        "genre grid", "zyv_panels::genre_grid::GenreGridConfig");
}

}  // namespace zyv::panels
