/*
 * Edits lyrics text held as one string: writes a time tag at the head of a line, moves the tags by
 * a typed offset, and finds the tagged line that a playback position falls on. Parsing and
 * shifting tags is left to the library's LRC functions, while the code here splits and rejoins
 * lines, formats the stamp and checks the offset text. Nothing is kept between calls, so the
 * caller holds the sheet and the cursor row and takes both back from stamp_line.
 */
#include "app/lyrics/lyrics_stamping.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/c_number.h"
#include "library/lyrics/lrc.h"

namespace zyv::lyrics {

namespace {

// Gives at least one line, which stamp_line needs for its size() - 1: an empty text yields one
// empty line, and "a\n" yields "a" and "".
std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            return lines;
        }
        lines.emplace_back(text.substr(start, nl - start));
        start = nl + 1;
    }
}

std::string_view trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// The line without its leading white space and leading time tags (and the
// white space around them); a leading tag that is not a time stays.
std::string_view strip_line_stamps(std::string_view line) {
    for (;;) {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (line.empty() || line.front() != '[') return line;
        const auto close = line.find(']');
        // The line starts with '[' here, so close is at least 1 and close - 1 cannot wrap.
        if (close == std::string_view::npos || !library::parse_time_tag(line.substr(1, close - 1)))
            return line;
        line.remove_prefix(close + 1);
    }
}

}  // namespace

std::string format_line_stamp(double seconds) {
    // NaN and the infinities count as 0, which keeps them away from the integer cast below.
    const double t = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    const double scaled = std::round(t * 100.0);
    // Casting a double beyond the integer's range is undefined; 1.8e19 lies just under 2^64, so
    // larger values are clamped instead.
    const std::uint64_t hundredths = scaled >= 1.8e19 ? std::numeric_limits<std::uint64_t>::max()
                                                      : static_cast<std::uint64_t>(scaled);
    // Rounding came before the split, so a carry reaches the minutes: 59.999 s is 6000 hundredths
    // and gives [01:00.00]. Minutes are not wrapped into hours: 6000 s gives [100:00.00].
    return fmt::format("[{:02}:{:02}.{:02}]", hundredths / 6000, (hundredths % 6000) / 100,
                       hundredths % 100);
}

Stamped stamp_line(std::string_view text, std::size_t row, std::optional<double> position) {
    auto lines = split_lines(text);
    const std::size_t h = std::min(row, lines.size() - 1);
    if (position)
        lines[h] = format_line_stamp(*position) + std::string(strip_line_stamps(lines[h]));
    // next_row must name an existing line, so stamping the last one adds an empty line: "a" at row
    // 0 and 1.5 s becomes "[00:01.50]a\n" with next_row 1.
    if (h + 1 == lines.size()) lines.emplace_back();
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return {std::move(out), h + 1};
}

std::optional<double> offset_seconds(std::string_view text) {
    std::string_view s = trim(text);
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    // Not strtod: the application runs under the user's LC_NUMERIC, and a
    // comma-decimal locale would stop "0.25" at its point.
    const auto v = base::parse_decimal<double>(s);
    // Zero and negative values are refused because the sign of the shift comes from nudge_stamps'
    // direction: -1 with "0.25" shifts by -0.25.
    if (!v || !std::isfinite(*v) || *v <= 0) return std::nullopt;
    return v;
}

std::optional<std::string> nudge_stamps(std::string_view text, double direction,
                                        std::string_view offset_text) {
    const auto offset = offset_seconds(offset_text);
    if (!offset || stamped_line_times(text).empty()) return std::nullopt;
    return library::shift_time_tags(text, direction * *offset);
}

std::vector<std::pair<std::size_t, double>> stamped_line_times(std::string_view text) {
    return library::timed_line_index(text);
}

std::optional<std::size_t> active_stamped_line(
    const std::vector<std::pair<std::size_t, double>>& times, std::optional<double> position) {
    if (!position) return std::nullopt;
    return library::active_entry(times, *position);
}

}  // namespace zyv::lyrics
