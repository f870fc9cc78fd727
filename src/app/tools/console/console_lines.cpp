/*
 * Picks the log lines to show by level, joins them for copying, and works out how a newer list
 * continues an older one, so that the model can move a few rows in place of resetting them all.
 */
#include "app/tools/console/console_lines.h"

#include <algorithm>

namespace zyv::tools::console {

// Info is the default case, so a level other than Error and Warn follows the info chip.
bool LevelFilter::shows(base::LogLevel level) const {
    switch (level) {
        case base::LogLevel::Error: return error;
        case base::LogLevel::Warn: return warn;
        default: return info;
    }
}

std::vector<core::LogLine> visible_lines(const std::vector<core::LogLine>& lines,
                                         const LevelFilter& filter) {
    std::vector<core::LogLine> out;
    out.reserve(lines.size());
    for (const auto& line : lines)
        if (filter.shows(line.level)) out.push_back(line);
    return out;
}

std::string copy_text(const std::vector<core::LogLine>& visible) {
    std::string out;
    for (const auto& line : visible) out += core::format_log_line(line.level, line.time, line.text);
    return out;
}

// With A B C D shown and C D E next, C is found at index 2, the two lines from there match next's
// start, and the answer is 2. Identical lists give 0.
std::optional<std::size_t> ring_shift(const std::vector<core::LogLine>& shown,
                                      const std::vector<core::LogLine>& next) {
    if (shown.empty() || next.empty()) return std::nullopt;
    // A log that repeats one line could match at every index and cost a long comparison each time.
    // Giving up after four only means a full reset.
    constexpr int kTries = 4;
    int tries = 0;
    for (std::size_t dropped = 0; dropped < shown.size() && tries < kTries; ++dropped) {
        if (!(shown[dropped] == next[0])) continue;
        ++tries;
        const std::size_t kept = shown.size() - dropped;
        if (kept > next.size()) continue;
        if (std::equal(shown.begin() + std::ptrdiff_t(dropped), shown.end(), next.begin()))
            return dropped;
    }
    return std::nullopt;
}

std::string empty_message_id(std::size_t held, std::size_t visible) {
    if (held == 0) return "console-empty-none";
    if (visible == 0) return "console-empty-filtered";
    return {};
}

}  // namespace zyv::tools::console
