#pragma once
// The process-wide logger: one LogSink installed as the sink of the log facade,
// and the console window's view of its ring.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/logging/log_sink.h"

namespace zyv::core {

/// Builds the sink on the data folder's logs/zyv.log once, makes it the
/// facade's sink and sets the facade's level to Info. Returns false, changing
/// nothing, when this process already installed it. Called once at start-up,
/// before the settings load.
bool install_logger();
/// The same on another folder than the data folder (tests).
bool install_logger(const std::filesystem::path& data_dir);

/// The installed sink's file; none before installation (the data folder's
/// log_file_path() names it then).
std::optional<std::filesystem::path> installed_log_file_path();

/// The console's view: a copy of the ring (empty before installation, which
/// it does not cause), clearing it, and the sink's count of lines (0 before
/// installation). Any thread.
std::vector<LogLine> log_lines_snapshot();
void clear_log_lines();
std::uint64_t log_revision();
/// How many times the console's lines were cleared (0 before installation).
std::uint64_t log_lines_generation();

}  // namespace zyv::core
