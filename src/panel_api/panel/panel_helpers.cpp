/*
 * Keeps the track a detail panel shows up to date: signals from the services drop cached answers,
 * and the next source_track call works them out again. A bookmark prompt action and the slider
 * frequency scale stand beside it.
 */
#include "panel_api/panel/panel_helpers.h"

#include <algorithm>
#include <cmath>

#include "panel_api/openers/app_callbacks.h"

namespace zyv::panel_api {

// The cache is held by reference, so it must live as long as the owner's connections.
void follow_track_changes(QObject* owner, const PanelContext& context, FollowedTrack& cache,
                          std::function<void()> redraw, std::function<void()> forget) {
    if (context.selection)
        QObject::connect(context.selection.data(), &services::Selection::changed, owner,
                         [&cache, redraw] {
                             // Clearing comes first, since a redraw that calls source_track would
                             // otherwise get the old selection's track.
                             cache.clear();
                             redraw();
                         });
    if (context.library)
        QObject::connect(context.library.data(), &services::Library::library_event, owner,
                         [&cache, redraw, forget](services::LibraryEvent e) {
                             if (e != services::LibraryEvent::Changed) return;
                             cache.clear();
                             forget();
                             redraw();
                         });
}

void on_bookmarks_may_change(QObject* owner, const PanelContext& context,
                             std::function<void()> forget) {
    if (!context.library) return;
    QObject::connect(context.library.data(), &services::Library::library_event, owner,
                     [forget = std::move(forget)](services::LibraryEvent e) {
                         const auto code = std::uint8_t(e);
                         // Tested by number, so the enumerators 1 to 4 must keep their places; an
                         // event outside that range calls forget.
                         if (code >= 1 && code <= 4) return;
                         forget();
                     });
}

std::optional<library::TrackLocation> source_track(FollowedTrack& cache, bool follow_selection,
                                                   const PanelContext& context) {
    if (!follow_selection) {
        if (!context.player) return std::nullopt;
        auto np = context.player->now_playing();
        if (!np) return std::nullopt;
        return library::TrackLocation{library::source_name(np->item.source), np->item.path,
                                      np->item.sub_track};
    }
    if (!cache.cached) {
        std::optional<library::TrackLocation> found;
        if (context.selection && context.library && !context.selection->ids().empty()) {
            auto at = context.library->resolve_queue_items({context.selection->ids().front()});
            if (at && !at->empty()) found = at->front();
        }
        // Stores an answer even when nothing was found: the outer optional is set and the inner
        // one empty, so an empty selection or a failed lookup is not tried again until clear().
        cache.cached = std::move(found);
    }
    return *cache.cached;
}

std::function<void()> bookmark_edit_action(PanelContext context, std::int64_t bookmark) {
    return
        [context = std::move(context), bookmark] { open_bookmark_edit_prompt(context, bookmark); };
}

double log_frequency(double position) {
    // NaN is replaced first because clamp would let it through. Position 0.5 gives 20 times the
    // square root of 1000, about 632 Hz.
    const double p = std::clamp(std::isnan(position) ? 0.0 : position, 0.0, 1.0);
    return 20.0 * std::pow(1000.0, p);
}

}  // namespace zyv::panel_api
