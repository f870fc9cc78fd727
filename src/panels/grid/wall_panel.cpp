/*
 * Turns track ids into cover pictures and packs wall settings and rail stops into the values QML
 * reads. A cover request goes from id to path to thumbnail; the path is remembered until
 * `clear()`, while the picture is asked of the thumbnail service on each call.
 */
#include "panels/grid/wall_panel.h"

#include <algorithm>
#include <memory>

#include "library/store/track_queries.h"

namespace zyv::panels::grid {

QImage CoverPaths::cover(const panel_api::PanelContext& context, TrackId id, const Nearby& nearby) {
    if (!context.thumbs || !context.library) return {};
    auto it = paths_.find(id);
    if (it == paths_.end()) {
        // The asked id goes in first, so it is resolved even when `nearby` is empty or leaves it
        // out.
        std::vector<TrackId> ids{id};
        if (nearby) nearby(ids);
        resolve(context, std::move(ids));
        // The earlier iterator was `end()`, so the entry `resolve` added needs a second search.
        it = paths_.find(id);
    }
    // An empty path is a remembered miss.
    if (it == paths_.end() || it->second.empty()) return {};
    const auto look = context.thumbs->thumbnail(it->second);
    if (look.state == services::ThumbLookup::State::Ready && look.picture)
        return look.picture->image;
    return {};
}

void CoverPaths::resolve(const panel_api::PanelContext& context, std::vector<TrackId> ids) {
    std::erase_if(ids, [&](TrackId t) { return paths_.contains(t); });
    // `std::unique` drops only adjacent repeats, hence the sort: 9, 4, 9 becomes 4, 9.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (ids.empty()) return;
    // By id: the store leaves out the ids it does not hold, so answers are
    // never matched by position. Without an answer the tiles show no
    // picture until the next rebuild.
    std::unordered_map<TrackId, std::string> found;
    if (auto* store = context.library->store())
        if (auto answer = zyv::library::track_path(*store, ids)) found = std::move(*answer);
    // Each id asked for gets an entry, found or not, so a miss does not query the store again on
    // every draw.
    for (const TrackId t : ids) {
        auto hit = found.find(t);
        paths_.emplace(t, hit == found.end() ? std::string() : std::move(hit->second));
    }
}

// Out-of-range numbers are pulled in: gap -3 gives 0, rounding 140 gives 100. `align` crosses as
// its enumerator's number, so reordering that enum changes what the view receives.
QVariantMap wall_look(float tile, float gap, float rounding, bool labels, core::TitleAlign align,
                      bool vertical, bool letters, bool letters_compact, core::LetterSide side,
                      bool dim_others, bool desaturate, bool dim_always, float dim) {
    // Tiles stay at least 1 px, whatever was saved.
    return {{"tile", std::max(1.0, double(tile))},
            {"gap", std::max(0.0, double(gap))},
            {"rounding", std::clamp(double(rounding), 0.0, 100.0)},
            {"labels", labels},
            {"align", int(align)},
            {"vertical", vertical},
            {"letters", letters},
            {"lettersCompact", letters_compact},
            {"lettersEnd", side == core::LetterSide::end},
            {"dimOthers", dim_others},
            {"desaturate", desaturate},
            {"dimAlways", dim_always},
            {"dim", std::clamp(double(dim), 0.0, 100.0)}};
}

QVariantList letter_values(const std::vector<LetterMark>& marks) {
    QVariantList out;
    for (const auto& m : marks)
        out.push_back(
            QVariantMap{{"label", QString::fromStdString(m.letter)}, {"target", int(m.tile)}});
    return out;
}

}  // namespace zyv::panels::grid
