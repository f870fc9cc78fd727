#pragma once
// The program's quick play action: `zyv::OpenQuickPlay` opens the prompt
// over the frontmost main window, or closes the one open there. UI thread.

namespace zyv::quick_play {

void install_quick_play_target();

}  // namespace zyv::quick_play
