// What a drag from the library table carries.
#include "panels/library/library_panel.h"

#include "library/projection/row_view.h"
#include "panel_api/track_ui/track_drag.h"
#include "panel_kit/text/qt_text.h"
#include "panels/library/library_panel/panel_shared.h"

namespace zyv::panels::library {

using panel_kit::qt_text;

// Looks each track up in the catalogue once and remembers the answer in queue_items_, a failed or
// empty lookup included, so later calls skip it. The result follows the order of `ids` but leaves
// out tracks without an item, so it can be shorter and must not be paired with `ids` by index. The
// caller has to make sure that context_.library is set.
std::vector<services::ItemKey> LibraryPanel::items_for(const std::vector<TrackId>& ids) const {
    std::vector<services::ItemKey> out;
    for (TrackId id : ids) {
        auto found = queue_items_.find(id);
        if (found == queue_items_.end()) {
            std::optional<services::ItemKey> item;
            if (auto located = context_.library->resolve_queue_items({id});
                located && !located->empty()) {
                // Of several items for one track the last is taken.
                const auto& at = located->back();
                item = services::ItemKey{at.path, at.source ? *at.source : std::string(), at.sub};
            }
            found = queue_items_.emplace(id, std::move(item)).first;
        }
        if (found->second) out.push_back(*found->second);
    }
    return out;
}

panel_api::PlayDragPreview LibraryPanel::drag_payload(std::size_t entry) const {
    panel_api::PlayDragPreview out;
    // `entry` counts rows of the installed view, so a stale projection is turned away before a row
    // is read.
    if (!projection_current() || !context_.library) return out;
    if (table_.entry_track(entry))
        out.label = std::string(
            zyv::library::track_row(*table_.projection, table_.entries()[entry].value).title);
    const auto& sel = nav_.selection();
    if (sel.size() > 1 && sel.count(entry)) {
        // The selection holds row numbers, not tracks: the same numbers can mean other tracks
        // after a new build or projection, so both generations are compared as well.
        if (!drag_cache_ || drag_cache_->selection != sel ||
            drag_cache_->build != table_.build_generation ||
            drag_cache_->projection != table_.projection_generation) {
            auto ids = nav_.selected_track_ids();
            auto items = items_for(ids);
            drag_cache_ =
                DragCache{sel, table_.build_generation, table_.projection_generation,
                          std::make_shared<const std::vector<services::ItemKey>>(std::move(items)),
                          std::make_shared<const std::vector<TrackId>>(std::move(ids))};
        }
        out.items = drag_cache_->items;
        out.track_ids = drag_cache_->ids;
    } else if (auto id = table_.entry_track(entry)) {
        out.track_ids = std::make_shared<const std::vector<TrackId>>(std::vector<TrackId>{*id});
        out.items = std::make_shared<const std::vector<services::ItemKey>>(items_for({*id}));
    }
    if (out.item_count() == 0) return {};  // nothing playable: no drag
    // Counts the items beyond the first: 3 items give 2. The return above keeps 0 - 1 from
    // wrapping around.
    out.extra = std::uint32_t(out.item_count() - 1);
    return out;
}

std::vector<services::ItemKey> LibraryPanel::drag_items(std::size_t entry) const {
    const auto drag = drag_payload(entry);
    return drag.items ? *drag.items : std::vector<services::ItemKey>{};
}

QString LibraryPanel::dragText(int entry) const {
    // A negative row, such as -1, would become a huge index in the cast to size_t.
    if (entry < 0) return {};
    const auto drag = drag_payload(std::size_t(entry));
    if (drag.item_count() == 0) return {};
    return qt_text(drag.text());
}

QVariantMap LibraryPanel::dragData(int entry) const {
    if (entry < 0) return {};
    return panel_api::track_drag_mime_data(drag_payload(std::size_t(entry)));
}

}  // namespace zyv::panels::library
