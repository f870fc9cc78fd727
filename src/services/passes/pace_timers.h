#pragma once
// The sample timings of passes whose engines come with another subsystem
// (acoustic description, tempo), installed by it beside its pass starter, so
// the pass prompt can estimate them too.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/result.h"
#include "services/passes/pass_status.h"

namespace zyv::services::passes {

/// Seconds per item for one worker over a small sample, and the model timed
/// (acoustic only). `option` is the tempo pass's retry flag.
struct TimedPace {
    float seconds_per_item = 0;
    std::string model;
};
using PaceTimer = std::function<base::Result<TimedPace>(const std::filesystem::path& library_db,
                                                        const std::string& model, bool option)>;

/// For the acoustic and tempo kinds; others are ignored.
void install_pace_timer(PassKind kind, PaceTimer timer);
/// The installed timer; empty when none.
PaceTimer pace_timer(PassKind kind);

}  // namespace zyv::services::passes
