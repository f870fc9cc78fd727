#pragma once
// The operations of the library-job actions: the five passes raise their
// prompt over the frontmost main window, whose confirmation starts the pass;
// the duplicate finder and the genre tagger open their windows over its
// services. Installed at start-up after the handlers. UI thread.

#include <string_view>

#include "services/passes/pass_status.h"

namespace zyv::workspace {

/// The pass an action raises the prompt of, with the prompt's option (off);
/// none for other actions.
struct PassAction {
    std::string_view action;
    services::passes::PassKind kind;
};
inline constexpr PassAction kPassActions[] = {
    {"zyv::BuildAcoustic", services::passes::PassKind::acoustic},
    {"zyv::MeasureReplayGain", services::passes::PassKind::replaygain},
    {"zyv::AnalyzeTempo", services::passes::PassKind::tempo},
    {"zyv::FillSortNames", services::passes::PassKind::sortnames},
    {"zyv::RomanizeLibrary", services::passes::PassKind::romanize},
};

void install_library_job_targets();

}  // namespace zyv::workspace
