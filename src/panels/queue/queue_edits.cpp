// The queue's edits (removals, clearing, moves) and its two menus.
#include "panels/queue/queue_panel.h"

#include <QUrl>

#include <algorithm>

#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/scanner/launch_paths.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/track_menu.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/options/list_display_menu.h"
#include "panel_api/query/query_options.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/track_ui/track_columns.h"

namespace zyv::panels::queue {

// ---- edits

void QueuePanel::remove_entries(const std::vector<std::uint64_t>& ids) {
    // Tells the player, then edits the panel's own list at once, so the lines vanish without
    // waiting for the next refresh. The selection moves to the line that takes the place of the
    // first one removed.
    if (ids.empty()) return;
    if (context_.player) context_.player->remove_from_queue(ids);
    const std::set<std::uint64_t> gone(ids.begin(), ids.end());
    // With entries a, b, c, d and b, c removed, first is 1 and afterwards index 1 is d, which
    // becomes selected. If the removed lines were the last ones, first lies past the end and
    // nothing is selected.
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < entries_.size() && !first; ++i)
        if (gone.count(entries_[i].entry_id)) first = i;
    std::erase_if(entries_, [&](const QueueRowEntry& e) { return gone.count(e.entry_id) > 0; });
    std::uint32_t number = 1;
    for (auto& e : entries_) e.number = number++;
    selected_.clear();
    anchor_.reset();
    if (first && *first < entries_.size()) {
        selected_ = {entries_[*first].entry_id};
        anchor_ = entries_[*first].entry_id;
    }
    // Rows hold indexes into entries_, which have shifted, so they must be rebuilt before the next
    // draw.
    rebuild_rows();
    publish_selection();
    redraw();
}

// An id inside the selection stands for the whole selection; one outside it is removed alone.
void QueuePanel::remove_entry_or_selection(std::uint64_t id) {
    if (selected_.count(id))
        remove_entries(listed_selected_ids());
    else
        remove_entries({id});
}

// Goes through entries_, not the rows, so lines hidden by a search are cleared too. The ids are
// copied first because remove_entries changes entries_ as it works.
void QueuePanel::clear_listed_entries() {
    std::vector<std::uint64_t> all;
    all.reserve(entries_.size());
    for (const auto& e : entries_) all.push_back(e.entry_id);
    remove_entries(all);
}

// Puts the ids, in the order given, in front of the given row; a row past the end means the end of
// the list. The player does the moving, while entries_ keeps its old order until a refresh brings
// the new one.
void QueuePanel::move_entries(const std::vector<std::uint64_t>& ids, std::size_t row) {
    if (ids.empty()) return;
    const std::set<std::uint64_t> moving(ids.begin(), ids.end());
    std::optional<std::uint64_t> after;
    // Walks up from the drop point to the nearest entry that is not itself being moved, since a
    // moving line cannot mark the place. Headings are passed over. With rows a, b, c, d, dropping
    // b at row 3 finds c, giving a, c, b, d.
    for (std::size_t r = std::min(row, rows_.size()); r-- > 0;) {
        if (rows_[r].kind != QueueListRow::Kind::entry) continue;
        const std::uint64_t id = entries_[rows_[r].index].entry_id;
        if (!moving.count(id)) {
            after = id;
            break;
        }
    }
    // No staying entry above means the top of the queue, which is right after the playing entry.
    if (!after && context_.player) after = context_.player->now_playing_entry_key();
    if (context_.player) {
        context_.player->move_in_queue(ids.front(), after);
        // Each further id is placed after the one before it: x goes after the found entry, y after
        // x, z after y, which keeps their order.
        for (std::size_t k = 1; k < ids.size(); ++k)
            context_.player->move_in_queue(ids[k], ids[k - 1]);
    }
    selected_ = moving;
    anchor_ = ids.front();
    ++generation_;
    model_->redraw_rows();
    redraw();
}

// ---- menus

panel_api::Menu QueuePanel::popup_menu(panel_api::Menu menu, panel_api::WindowId window) {
    QPointer<QueuePanel> self(this);
    panel_api::MenuEntry clear;
    clear.id = "queue-clear";
    clear.label = i18n::tr("queue-clear");
    clear.icon = "icons/trash-2.svg";
    clear.enabled = !entries_.empty();
    clear.action = [self] {
        if (self) self->clear_listed_entries();
    };
    menu.add(std::move(clear));

    panel_api::add_list_display(menu, panel_api::queue_track_columns(), self);

    // The menu passes the wanted state but the panel can only flip it, so a state already in force
    // is ignored; otherwise the box would switch the wrong way.
    auto binding = panel_api::query::config_query_binding(self, [](QueuePanel& p, bool on) {
        if (p.config().search != on) p.toggle_search_box();
    });
    // The queue keeps its record at once when the source changes.
    binding.set_source = [self](panel_api::query::QuerySource s) {
        if (!self) return;
        // Cast by number between two enums, so their values must stay in step.
        self->set_query_source(queue::QuerySource(std::uint8_t(s)));
        self->save_config();
    };
    menu.add(panel_api::query::query_search_submenu(self.data(), std::move(binding)));
    (void)window;
    return menu;
}

panel_api::Menu QueuePanel::queue_row_menu(panel_api::WindowId window) {
    panel_api::Menu menu = queue_entry_items(window);
    // Below the line's own items, the panel's menu, as every list panel's
    // right-click menu ends.
    if (!menu.empty()) menu.separator();
    return panel_api::panel_menu(*this, std::move(menu), window);
}

panel_api::Menu QueuePanel::queue_entry_items(panel_api::WindowId window) {
    panel_api::Menu menu;
    // refresh clears menu_entry_, and its entry may have left the list; either way there is
    // nothing to act on and the menu stays empty.
    if (!menu_entry_ || !entry_position(*menu_entry_)) return menu;
    // Copied into the actions, so a refresh while the menu is open does not change which entry
    // they act on.
    const std::uint64_t target = *menu_entry_;
    QPointer<QueuePanel> self(this);
    QPointer<services::Player> player = context_.player;
    menu.action("library-play", i18n::tr("library-play"), "icons/play.svg", [player, target] {
        if (player) player->play_entry_now(target);
    });
    const std::int64_t count = std::max<std::int64_t>(1, std::int64_t(selected_.size()));
    menu.action("queue-remove", i18n::tr("queue-remove", {{"count", count}}), "icons/close.svg",
                [self, target] {
                    if (self) self->remove_entry_or_selection(target);
                });
    // Selected entries known to the library, in queue order. Plain files and streams have no track
    // id, so a selection of those alone gets no track items.
    std::vector<TrackId> tracks;
    for (const auto& e : entries_)
        if (e.track && selected_.count(e.entry_id)) tracks.push_back(*e.track);
    if (!tracks.empty()) {
        menu.separator();
        panel_api::PlayAction play{this, [player, target] {
                                       if (player) player->play_entry_now(target);
                                   }};
        menu = panel_api::track_context_menu(std::move(menu), context_, tracks,
                                             i18n::tr("queue-play-now"), {}, window, play);
    }
    return menu;
}

}  // namespace zyv::panels::queue
