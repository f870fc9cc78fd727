#pragma once
// The application's side of the openers the panel layers call: the table is
// filled with every slot at start-up. Slots whose window or dialog comes
// with a later part of the program log "{label} is not available yet".

#include "panel_api/openers/app_callbacks.h"

namespace zyv::workspace {

/// The table as the program fills it.
panel_api::AppCallbacks app_openers();

/// Whether the conversion program answers `-version`; each program path is
/// asked once and the answer kept, and a caller that comes while it is being
/// asked waits for that answer. An empty path means "ffmpeg". Any thread.
bool conversion_program_runs(const std::string& program);
/// Asks the conversion program of the settings on a worker, so that the
/// first track menu, which offers conversion only when it runs, finds the
/// answer kept instead of starting the program on the UI thread.
void probe_conversion_program_ahead();

}  // namespace zyv::workspace
