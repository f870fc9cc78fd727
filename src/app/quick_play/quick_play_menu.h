#pragma once
// What the quick play prompt tells the menu of a right click on a result:
// the row clicked, and the selection when that row is one of several
// selected results (otherwise the row stands alone, as it would be played).
// Holds the prompt weakly. UI thread.

#include <QPointer>

#include <cstddef>

#include "panels/library/shared/view_track_menus.h"

namespace zyv::quick_play {

class QuickPlay;

class ResultMenuSource final : public panels::library::QuickPlayMenuSource {
public:
    ResultMenuSource(QuickPlay* prompt, std::size_t clicked) : prompt_(prompt), clicked_(clicked) {}

    std::optional<Hit> clicked_row() const override;
    std::size_t selected_track_count() const override;
    panels::library::TrackIds menu_tracks() const override;

private:
    // Whether the menu acts on the selection rather than on the row alone.
    bool on_selection() const;

    QPointer<QuickPlay> prompt_;
    std::size_t clicked_;
};

}  // namespace zyv::quick_play
