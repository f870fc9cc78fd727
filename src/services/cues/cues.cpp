/*
 * Keeps sorted marker lists in a map keyed by source, path and sub. Inserting, removing and
 * clearing change the list first and then emit markers_changed, while calls that change nothing
 * stay silent. No list remains empty, since removing the last marker drops the entry, and so holds
 * can answer from the key alone.
 */
#include "services/cues/cues.h"

#include <algorithm>
#include <limits>

namespace zyv::services {

namespace {
constexpr std::uint32_t kNearMs = 250;
constexpr std::uint32_t kStepGapMs = 1000;
}  // namespace

Cues::Key Cues::key_of(const library::TrackLocation& at) {
    // A location without a source is kept under "local", and markers_changed reports that same
    // value.
    return {at.source ? *at.source : std::string("local"), at.path, at.sub};
}

void Cues::announce(const library::TrackLocation& at) {
    const auto& [source, path, sub] = key_of(at);
    Q_EMIT markers_changed(QString::fromStdString(source), QString::fromStdString(path), sub);
}

std::vector<CueMarker> Cues::markers(const library::TrackLocation& at) const {
    auto it = markers_.find(key_of(at));
    return it == markers_.end() ? std::vector<CueMarker>{} : it->second;
}

void Cues::insert_marker(const library::TrackLocation& at, std::uint32_t position_ms) {
    // Creates the entry for a new track; an empty list has no near marker, so the early return
    // cannot leave one behind.
    auto& list = markers_[key_of(at)];
    const bool near = std::any_of(list.begin(), list.end(), [&](const CueMarker& m) {
        // Larger minus smaller, as the unsigned difference would otherwise wrap. With a marker at
        // 10000, 10250 is refused and 10251 taken.
        const auto gap =
            m.position_ms > position_ms ? m.position_ms - position_ms : position_ms - m.position_ms;
        return gap <= kNearMs;
    });
    if (near) return;
    auto at_pos =
        std::upper_bound(list.begin(), list.end(), position_ms,
                         [](std::uint32_t ms, const CueMarker& m) { return ms < m.position_ms; });
    list.insert(at_pos, CueMarker{next_id_++, position_ms});
    announce(at);
}

void Cues::remove_marker(const library::TrackLocation& at, std::uint64_t id) {
    auto it = markers_.find(key_of(at));
    if (it == markers_.end()) return;
    if (std::erase_if(it->second, [id](const CueMarker& m) { return m.id == id; }) == 0) return;
    if (it->second.empty()) markers_.erase(it);
    announce(at);
}

void Cues::clear_markers(const library::TrackLocation& at) {
    if (markers_.erase(key_of(at)) == 0) return;
    announce(at);
}

bool Cues::holds(const library::TrackLocation& at) const {
    return markers_.contains(key_of(at));
}

std::optional<CueMarker> Cues::next_marker(const library::TrackLocation& at,
                                           std::uint32_t position_ms) const {
    // Keeps the sum below from wrapping round to a small number.
    if (position_ms > std::numeric_limits<std::uint32_t>::max() - kStepGapMs) return std::nullopt;
    const std::uint32_t after = position_ms + kStepGapMs;
    auto it = markers_.find(key_of(at));
    if (it == markers_.end()) return std::nullopt;
    // The list is sorted, so the first hit is the nearest: from 5000, a marker at 6000 is passed
    // over and one at 6001 returned.
    for (const auto& m : it->second)
        if (m.position_ms > after) return m;
    return std::nullopt;
}

std::optional<CueMarker> Cues::previous_marker(const library::TrackLocation& at,
                                               std::uint32_t position_ms) const {
    // The subtraction would wrap here and match late markers, though none can lie that far before.
    if (position_ms < kStepGapMs) return std::nullopt;
    const std::uint32_t before = position_ms - kStepGapMs;
    auto it = markers_.find(key_of(at));
    if (it == markers_.end()) return std::nullopt;
    for (auto m = it->second.rbegin(); m != it->second.rend(); ++m)
        if (m->position_ms < before) return *m;
    return std::nullopt;
}

}  // namespace zyv::services
