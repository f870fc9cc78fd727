#pragma once
// Shared by the player's source files: background jobs that come back to the
// UI thread, and small helpers.

#include <cmath>
#include <limits>
#include <utility>

#include "services/player/player.h"
#include "services/ui_job.h"

namespace zyv::services {

/// Runs `job` on a thread of its own and hands its result to `apply` on the
/// UI thread, only while the player still exists.
template <class Job, class Apply>
void Player::run_job(const char* name, Job job, Apply apply) {
    run_then_apply(this, name, std::move(job), std::move(apply));
}

inline std::uint8_t loop_code(const std::string& text) {
    if (text == "all") return 1;
    if (text == "one") return 2;
    return 0;
}

inline float clamp_step_ms(float v) { return std::isfinite(v) ? std::clamp(v, 1.0f, 5000.0f) : 25.0f; }
inline float clamp_preview_ms(float v) { return std::isfinite(v) ? std::clamp(v, 10.0f, 5000.0f) : 100.0f; }

}  // namespace zyv::services

namespace zyv::services {

/// The part of the file a cue sub-track plays.
inline std::optional<playback::OpeningHint> cue_hint(const LibraryFacts& facts) {
    if (!facts.cue) return std::nullopt;
    std::optional<playback::OpeningHint> hint(std::in_place);
    const auto& cue = *facts.cue;
    hint->span = cue.end_ms ? playback::Span{playback::Span::Between, *cue.end_ms, cue.start_ms}
                            : playback::Span{playback::Span::FromStart, 0, cue.start_ms};
    return hint;
}

}  // namespace zyv::services
