#pragma once
// The lyrics editor's timing on the sheet's text: a stamp of the playback
// position written onto the cursor's line, every stamp moved by an offset,
// and the line playback has reached.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zyv::lyrics {

/// "[mm:ss.xx]" of `seconds` (at least 0, hundredths rounded half away).
std::string format_line_stamp(double seconds);

struct Stamped {
    std::string text;
    std::size_t next_row = 0;  // the cursor goes to column 0 of this line
};
/// Stamps line min(row, last) with `position` (when there is one), replacing
/// the time tags that led it, and steps to the next line, appending one at
/// the end of the sheet.
Stamped stamp_line(std::string_view text, std::size_t row, std::optional<double> position);

/// The offset input's value: a finite number above 0, else none.
std::optional<double> offset_seconds(std::string_view text);
/// Every time tag moved by direction x offset; none when nothing moves
/// (no stamped line, no valid offset).
std::optional<std::string> nudge_stamps(std::string_view text, double direction,
                                        std::string_view offset_text);

/// (line, time) of the stamped lines, ascending by time.
std::vector<std::pair<std::size_t, double>> stamped_line_times(std::string_view text);
/// The line playback has reached at `position` (0.05 s early); none before the first.
std::optional<std::size_t> active_stamped_line(
    const std::vector<std::pair<std::size_t, double>>& times, std::optional<double> position);

}  // namespace zyv::lyrics
