#pragma once
// Which of the log's kept lines the console shows, what its Copy puts on the
// clipboard, and what its empty body says. Pure; any thread.

#include <cstddef>
#include <optional>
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
/// How many of `shown`'s first lines a ring that took in lines dropped, when
/// `next` is `shown` without them followed by the new ones, so the rows in
/// between can stay; none when `next` is anything else (or shares nothing).
/// Tries the few places where `next`'s first line appears.
std::optional<std::size_t> ring_shift(const std::vector<core::LogLine>& shown,
                                      const std::vector<core::LogLine>& next);
/// "console-empty-none" without lines, "console-empty-filtered" when the
/// filters hide them all, else empty.
std::string empty_message_id(std::size_t held, std::size_t visible);

}  // namespace zyv::tools::console
