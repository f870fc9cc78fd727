/*
 * Answers the row menu's questions from the prompt's state at the moment they are asked, so a menu
 * left open follows later changes of results and selection. Once the prompt is gone the answers
 * are empty, false or zero.
 */
#include "app/quick_play/quick_play_menu.h"

#include "app/quick_play/quick_play.h"

namespace zyv::quick_play {

std::optional<ResultMenuSource::Hit> ResultMenuSource::clicked_row() const {
    if (!prompt_ || clicked_ >= prompt_->results().total()) return std::nullopt;
    const auto& groups = prompt_->results().groups;
    // Groups come first: with 3 groups, index 3 is the first track.
    if (clicked_ >= groups.size()) return Hit{};
    return Hit{true, groups[clicked_].kind == GroupHit::Kind::album};
}

bool ResultMenuSource::on_selection() const {
    if (!prompt_) return false;
    const auto& selected = prompt_->selection().selected;
    return selected.size() > 1 && selected.contains(clicked_);
}

std::size_t ResultMenuSource::selected_track_count() const {
    return on_selection() ? menu_tracks().size() : 0;
}

panels::library::TrackIds ResultMenuSource::menu_tracks() const {
    if (!prompt_) return {};
    auto p = prompt_->projection();
    auto order = prompt_->order();
    if (!p || !order) return {};
    return chosen_track_ids(
        prompt_->results(), *p, *order,
        on_selection() ? prompt_->selection().selected : std::set<std::size_t>{clicked_});
}

}  // namespace zyv::quick_play
