#pragma once
// Shared by the store's own files: the read of the six state files that no
// read scope answers, and the count of state-file writes this process made.

#include <cstdint>

#include "core/settings/settings.h"

namespace zyv::core {

Settings read_settings_files();

/// Goes up before every write through write_state_text. Any thread.
std::uint64_t state_file_writes();

}  // namespace zyv::core
