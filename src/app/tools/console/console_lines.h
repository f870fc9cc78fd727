#pragma once
// Which of the log's kept lines the console shows, what its Copy puts on the
// clipboard, and what its empty body says. Pure; any thread.

#include <string>
#include <vector>

#include "core/logging/log_sink.h"

namespace zyv::tools::console {

struct LevelFilter {
    bool error = true, warn = true, info = true;
    bool shows(base::LogLevel level) const;
};

/// The lines whose level is shown, in their order.
std::vector<core::LogLine> visible_lines(const std::vector<core::LogLine>& lines,
                                         const LevelFilter& filter);
/// Each visible line in the log file's form ("12:00:01  WARN text\n"), joined.
std::string copy_text(const std::vector<core::LogLine>& visible);
/// "console-empty-none" without lines, "console-empty-filtered" when the
/// filters hide them all, else empty.
std::string empty_message_id(std::size_t held, std::size_t visible);

}  // namespace zyv::tools::console
