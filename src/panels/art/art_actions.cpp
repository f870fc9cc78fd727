// The album shelf's menus: its own popup entries, and the right-click menu
// over a cover (the album's entries, then the panel's).
#include <QPointer>

#include "dock/tree/tab_panel.h"
#include "i18n/messages.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/query/query_options.h"
#include "panels/art/art_panel.h"
#include "panels/grid/scroll_menu.h"
#include "panels/library/shared/view_track_menus.h"

namespace zyv::panels::art {

namespace {

// The shelf as the shared album menu sees it; the panel keeps it alive, and
// it does nothing once the panel is gone.
class ShelfMenuSource final : public library::ArtShelfMenuSource {
public:
    explicit ShelfMenuSource(ArtPanel* panel) : panel_(panel) {}
    std::optional<panel_api::TrackIds> clicked_item_tracks() const override {
        return panel_ ? panel_->clicked_item_tracks() : std::nullopt;
    }
    void play_tracks(const panel_api::TrackIds& tracks) override {
        if (panel_) panel_->play_tracks(tracks);
    }
    void filter_to_artist(const std::string& artist) override {
        if (panel_) panel_->filter_to_artist(artist);
    }
    panel_api::Menu general_menu(panel_api::Menu menu, panel_api::WindowId window) override {
        return panel_ ? panel_->general_menu(std::move(menu), window) : menu;
    }

private:
    QPointer<ArtPanel> panel_;
};

}  // namespace

panel_api::Menu ArtPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    QPointer<ArtPanel> self(this);
    menu.action("panel-jump-to-playing", i18n::tr("panel-jump-to-playing"), "icons/disc-3.svg",
                [self] {
                    if (self) self->jump_to_playing();
                });
    panel_api::MenuEntry follow;
    follow.id = "tracking-follow";
    follow.label = i18n::tr(follow.id);
    follow.icon = "icons/locate-fixed.svg";
    follow.checked = [self] { return self && self->config().follow_playing; };
    follow.action = [self] {
        if (self) self->set_follow_playing(!self->config().follow_playing);
    };
    menu.add(std::move(follow));
    menu.separator();
    panel_api::MenuEntry display;
    display.kind = panel_api::MenuEntry::Kind::Header;
    display.id = "panel-menu-display";
    display.label = i18n::tr(display.id);
    menu.add(std::move(display));
    grid::add_scroll_submenu(
        menu,
        [self]() -> std::optional<bool> {
            if (!self) return std::nullopt;
            return self->config().vertical;
        },
        [self](bool vertical) {
            if (self && self->config().vertical != vertical)
                self->set_option([vertical](ArtConfig& r) { r.vertical = vertical; });
        });
    panel_api::MenuEntry rail;
    rail.id = "art-letter-rail";
    rail.label = i18n::tr(rail.id);
    rail.icon = "icons/panel-right.svg";
    rail.checked = [self] { return self && self->config().letters; };
    rail.action = [self] {
        if (self) self->set_option([](ArtConfig& r) { r.letters = !r.letters; });
    };
    menu.add(std::move(rail));
    auto binding = panel_api::query::config_query_binding(self, [](ArtPanel& p, bool on) {
        if (p.config().search != on) p.set_search_shown(on);
    });
    menu.add(panel_api::query::query_search_submenu(self.data(), std::move(binding)));
    return menu;
}

std::optional<panel_api::TrackIds> ArtPanel::clicked_item_tracks() const {
    if (!hovered_ || *hovered_ >= albums_.size()) return std::nullopt;
    return album_tracks(*hovered_);
}

panel_api::Menu ArtPanel::general_menu(panel_api::Menu menu, panel_api::WindowId) {
    // The shelf takes its own right presses, so it shows what its host's menu
    // would: the group's entries (Add Panel, zoom) come with the panel's.
    auto host = dock::own_popup_menu(*this);
    for (auto& entry : host.entries()) menu.add(std::move(entry));
    return menu;
}

panel_api::Menu ArtPanel::cover_menu(panel_api::WindowId window) {
    if (!hovered_ || *hovered_ >= albums_.size()) return general_menu({}, window);
    // The album the menu acts on is the selected one. The shelf's own pick
    // is not published again while it is still the shared selection, but
    // once another panel has replaced it, the album is picked anew.
    const bool replaced = context_.selection && context_.selection->origin() != panel_id();
    if (!marked_.count(*hovered_) || replaced) select_album(*hovered_);
    if (!menu_source_) menu_source_ = std::make_shared<ShelfMenuSource>(this);
    auto source = std::static_pointer_cast<ShelfMenuSource>(menu_source_);
    auto menu = library::art_item_menu({}, source, context_, window);
    menu.separator();
    return general_menu(std::move(menu), window);
}

QObject* ArtPanel::contextMenu(qreal x, qreal y) {
    hover(QPointF(x, y));
    return new panel_api::MenuModel(cover_menu(panel_api::shown_window(*this)), this);
}

}  // namespace zyv::panels::art
