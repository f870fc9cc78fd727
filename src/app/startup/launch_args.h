#pragma once
// The command line read into a Launch, with the library's rules for what a
// folder or playlist argument stands for.

#include <string>
#include <vector>

#include "app/startup/launch.h"

namespace zyv::startup {

/// `args` are the arguments after the program name, as raw bytes. "-e" or
/// "--enqueue" anywhere sets enqueue; every other argument in order: a folder
/// gives the audio files directly in it, sorted, a playlist its audio entries,
/// an audio file itself; anything else (options, missing paths, other files)
/// is dropped.
Launch parse_launch_args(const std::vector<std::string>& args);

/// Any argument exactly "--new-instance": neither hand off nor bind the socket.
bool wants_new_instance(const std::vector<std::string>& args);

}  // namespace zyv::startup
