#pragma once
// Small rules detail panels and signal editors share.

#include <cstdint>
#include <functional>
#include <optional>

#include "library/store/track_queries.h"
#include "panel_api/panel/panel_context.h"

namespace zyv::panel_api {

/// A detail panel's cached answer for the selection it follows: not
/// computed yet, none, or a track. The panel clears it when the selection
/// changes.
struct FollowedTrack {
    std::optional<std::optional<library::TrackLocation>> cached;
    void clear() { cached.reset(); }
};

/// Clears `cache` and calls `redraw` when the selection changes; on a
/// catalogue change (`Changed` only) clears it, runs `forget` (what the
/// panel derived from the old rows), then `redraw`. For `owner`'s life.
void follow_track_changes(QObject* owner, const PanelContext& context, FollowedTrack& cache,
                          std::function<void()> redraw, std::function<void()> forget);

/// Calls `forget` whenever a catalogue event may have changed bookmarks:
/// any but a rating, a play count or a playlist change. For `owner`'s life.
void on_bookmarks_may_change(QObject* owner, const PanelContext& context,
                             std::function<void()> forget);

/// The track a detail panel shows: what plays now, or with `follow_selection`
/// the first selected track (resolved once, then answered from the cache).
std::optional<library::TrackLocation> source_track(FollowedTrack& cache, bool follow_selection,
                                                   const PanelContext& context);

/// The click of the bookmark menus' rename and custom-colour entries: opens
/// the bookmark prompt on `bookmark` with a copy of the context (the prompt
/// looks the bookmark up first, so a deleted one opens nothing).
std::function<void()> bookmark_edit_action(PanelContext context, std::int64_t bookmark);

/// The frequency of a slider position on the signal editors' scale: 20 Hz at
/// 0, 20 kHz at 1, logarithmic between; positions are clamped to 0..1.
double log_frequency(double position);

}  // namespace zyv::panel_api
