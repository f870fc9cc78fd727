#pragma once
// The command line read into a Launch, with the library's rules for what a
// folder or playlist argument stands for.

#include <optional>
#include <string>
#include <vector>

#include "app/startup/launch.h"
#include "app/startup/window_bounds.h"

namespace zyv::startup {

/// `args` are the arguments after the program name, as raw bytes. "-e" or
/// "--enqueue" anywhere sets enqueue; every other argument in order: a folder
/// gives the audio files directly in it, sorted, a playlist its audio entries,
/// an audio file itself; anything else (options, missing paths, other files)
/// is dropped.
Launch parse_launch_args(const std::vector<std::string>& args);

/// Any argument exactly "--new-instance": neither hand off nor bind the socket.
bool wants_new_instance(const std::vector<std::string>& args);

/// The size after the first "--window-size", given as the next argument in
/// the form WxH (decimal logical pixels, each side raised to at least 20);
/// none when the option is absent or its value does not read so.
std::optional<WindowSize> window_size_arg(const std::vector<std::string>& args);

/// The size fixed on the command line for this process: main windows open
/// at it and applied layouts do not resize them. UI thread.
void set_fixed_window_size(std::optional<WindowSize> size);
std::optional<WindowSize> fixed_window_size();

}  // namespace zyv::startup
