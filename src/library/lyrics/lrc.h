#pragma once
// The LRC text form of lyrics: line time tags, an offset line and word tags.
// Nothing here fails: text without valid line tags is unsynced lyrics.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "library/lyrics/lyrics_types.h"

namespace zyv::library {

ParsedLyrics parse_lyrics(std::string_view text);
/// "mm:ss.xx" content → seconds; none unless minutes ≥ 0 and 0 ≤ seconds < 60.
std::optional<double> parse_time_tag(std::string_view content);
/// Times of the line's leading tags and the remaining text, trimmed.
std::pair<std::vector<double>, std::string_view> split_line_times(std::string_view line);
/// Milliseconds of the first valid [offset:…] line.
std::optional<double> find_lrc_offset(std::string_view text);
ParsedLyrics plain_lyrics(std::string_view text);
/// mm:ss.f…f with `digits` fraction digits (no brackets); negatives give zero.
std::string format_time_tag(double seconds, int digits);
/// Every [..] and <..> time tag moved by `delta` seconds, clamped at zero.
std::string shift_time_tags(std::string_view text, double delta);
/// The line after its leading time tags.
std::string_view strip_time_tags(std::string_view line);
/// (line number, time) of every leading tag, ascending by time.
std::vector<std::pair<std::size_t, double>> timed_line_index(std::string_view text);
/// Index of the line sung at `position` (0.05 s early), none before the first.
std::optional<std::size_t> active_line(const std::vector<LyricLine>& lines, double position);
std::optional<std::size_t> active_entry(const std::vector<std::pair<std::size_t, double>>& entries,
                                        double position);
/// Bytes of the line's text that count as sung at `position`.
std::size_t sung_prefix_len(const LyricLine& line, bool has_next, double position, double next_time);
/// Adds empty lines for a lead-in and long pauses; the input itself when
/// nothing applies.
SharedLyrics add_gap_lines(const SharedLyrics& lyrics, bool lead_in, bool pauses, double threshold);

/// The text split at LF (a CR before it dropped); no line after a final LF.
std::vector<std::string_view> lyric_text_lines(std::string_view text);

}  // namespace zyv::library
