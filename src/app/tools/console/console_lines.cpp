#include "app/tools/console/console_lines.h"

namespace zyv::tools::console {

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

std::string empty_message_id(std::size_t held, std::size_t visible) {
    if (held == 0) return "console-empty-none";
    if (visible == 0) return "console-empty-filtered";
    return {};
}

}  // namespace zyv::tools::console
