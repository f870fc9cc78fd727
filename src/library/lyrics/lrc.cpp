/*
 * Turns lyrics text into timed lines and words, writes changed time tags back, and works out what
 * to highlight at a playback position. parse_lyrics finds the offset, splits each line into its
 * times and text, and falls back to plain lines when no time is found. Times are in seconds and
 * never below zero once the offset is applied. Word bounds and sung lengths are byte positions in
 * a line's text. The lookups by position rely on lines or entries sorted by time, which the
 * parsing functions here provide.
 */
#include "library/lyrics/lrc.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/ascii.h"
#include "base/c_number.h"
#include "base/utf8.h"
#include "library/text_trim.h"
#include "library/unicode_text.h"

namespace zyv::library {
namespace {

// A decimal number with optional sign, fraction and exponent; only finite
// values count (an infinite time would poison every later sum).
std::optional<double> parse_number(std::string_view text) {
    std::string_view t = trim_unicode(text);
    // One plus sign is accepted, as in +500, while ++500 is refused.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty() || t.front() == '+') return std::nullopt;
    const auto v = base::parse_decimal<double>(t);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

double clamp0(double v) { return v > 0 ? v : 0; }

// Records the text of `out` from `start` on as a word, without the blanks around it. With "Hello
// world" and start 5 the piece is " world", giving the range 6 to 11. A blank piece adds no word.
void close_word(const std::string& out, std::size_t start, double time, std::vector<LyricWord>& words) {
    const std::string_view piece = std::string_view(out).substr(start);
    const std::string_view lead_trimmed = trim_start_unicode(piece);
    const std::string_view trimmed = trim_end_unicode(lead_trimmed);
    if (trimmed.empty()) return;
    const std::size_t s = start + (piece.size() - lead_trimmed.size());
    words.push_back({s, s + trimmed.size(), time});
}

// Removes valid <mm:ss> word tags from `text`, filling words and the end time.
void parse_words(std::string_view text, LyricLine& line) {
    // Each valid tag closes the word before it and opens the next; `pending` holds the open word's
    // time and where it starts in `out`. From <00:01>Hel<00:02>lo<00:03> come the text Hello, the
    // words 0 to 3 at 1 s and 3 to 5 at 2 s, and an end of 3 s. Text before the first tag belongs
    // to no word.
    std::string out;
    std::optional<std::pair<double, std::size_t>> pending;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '<') {
            out.push_back(text[i++]);
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        if (const auto t = parse_time_tag(text.substr(i + 1, close - i - 1))) {
            if (pending) close_word(out, pending->second, pending->first, line.words);
            pending = std::make_pair(*t, out.size());
        } else {
            // Brackets that hold no valid time are part of the lyrics and stay in the text.
            out.append(text.substr(i, close - i + 1));
        }
        i = close + 1;
    }
    if (pending) {
        // A last tag with nothing after it marks when the line ends, not a word.
        if (is_blank(std::string_view(out).substr(pending->second))) line.end = pending->first;
        else close_word(out, pending->second, pending->first, line.words);
    }
    // Only the end is trimmed: removing leading blanks would shift the byte ranges already stored
    // in the words.
    line.text = std::string(trim_end_unicode(out));
}

std::size_t char_floor(std::string_view text, std::size_t at) {
    return base::utf8::floor_boundary(text, std::min(at, text.size()));
}

}  // namespace

// The views point into `text`, which must outlive them. A final newline adds no empty line, so
// "a\n" gives one line and an empty text gives none.
std::vector<std::string_view> lyric_text_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return lines;
}

// 01:23.45 gives 83.45. Minutes have no upper bound, so 90:00 is 5400, but seconds must stay below
// 60. Tags such as ar:Name fail because the part before the colon is no number, which is how
// callers tell times from metadata.
std::optional<double> parse_time_tag(std::string_view content) {
    const std::size_t colon = content.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto minutes = parse_number(content.substr(0, colon));
    const auto seconds = parse_number(content.substr(colon + 1));
    if (!minutes || !seconds || *minutes < 0 || *seconds < 0 || *seconds >= 60) return std::nullopt;
    return *minutes * 60 + *seconds;
}

// Any leading bracket tag is removed, but only valid times are collected: [00:10][00:20] La gives
// 10 and 20 with La, and [00:10][Chorus] La gives 10 with La. The returned text is a view into
// `line`.
std::pair<std::vector<double>, std::string_view> split_line_times(std::string_view line) {
    std::vector<double> times;
    std::string_view rest = line;
    for (;;) {
        rest = trim_start_unicode(rest);
        if (rest.empty() || rest.front() != '[') break;
        const std::size_t close = rest.find(']', 1);
        if (close == std::string_view::npos) break;
        if (const auto t = parse_time_tag(rest.substr(1, close - 1))) times.push_back(*t);
        rest.remove_prefix(close + 1);
    }
    return {std::move(times), trim_unicode(rest)};
}

// Unlike split_line_times this stops at the first tag that is no time, so [00:10][Chorus] La keeps
// [Chorus] La. Trailing blanks stay.
std::string_view strip_time_tags(std::string_view line) {
    std::string_view rest = line;
    for (;;) {
        rest = trim_start_unicode(rest);
        if (rest.empty() || rest.front() != '[') break;
        const std::size_t close = rest.find(']', 1);
        if (close == std::string_view::npos || !parse_time_tag(rest.substr(1, close - 1))) break;
        rest.remove_prefix(close + 1);
    }
    return rest;
}

// The tag must fill its line, apart from blanks around it. A line whose value is no number is
// passed over, and the search goes on to the next offset line.
std::optional<double> find_lrc_offset(std::string_view text) {
    for (std::string_view raw : lyric_text_lines(text)) {
        const std::string_view t = trim_unicode(raw);
        if (t.size() < 2 || t.front() != '[' || t.back() != ']') continue;
        const std::string_view content = t.substr(1, t.size() - 2);
        const std::size_t colon = content.find(':');
        if (colon == std::string_view::npos) continue;
        if (!base::ascii_iequals(trim_unicode(content.substr(0, colon)), "offset")) continue;
        if (const auto v = parse_number(content.substr(colon + 1))) return v;
    }
    return std::nullopt;
}

ParsedLyrics plain_lyrics(std::string_view text) {
    ParsedLyrics out;
    for (std::string_view line : lyric_text_lines(text)) {
        out.lines.push_back({std::nullopt, std::nullopt, std::string(trim_end_unicode(line)), {}});
    }
    return out;
}

ParsedLyrics parse_lyrics(std::string_view text) {
    // The tag counts milliseconds, and a positive value makes lines come earlier: with 500, a line
    // tagged 10 s is shown at 9.5 s.
    const double offset = find_lrc_offset(text).value_or(0) / 1000.0;
    ParsedLyrics out;
    for (std::string_view raw : lyric_text_lines(text)) {
        auto [times, rest] = split_line_times(raw);
        if (times.empty()) continue;
        LyricLine base;
        if (rest.find('<') != std::string_view::npos) parse_words(rest, base);
        else base.text = std::string(rest);
        // Word and end times are written for the first tag of a line, so the copies for further
        // tags are moved by the distance between the tags. In [00:10][00:40]<00:10>La <00:11>la
        // the second copy has its words at 40 and 41 s. Each copy starts from the unshifted
        // `base`, so the offset is applied once.
        const double t0 = times.front();
        for (double t : times) {
            LyricLine line = base;
            line.time = clamp0(t - offset);
            for (LyricWord& w : line.words) w.time = clamp0(w.time + (t - t0) - offset);
            if (line.end) line.end = clamp0(*line.end + (t - t0) - offset);
            out.lines.push_back(std::move(line));
        }
    }
    // Reached when no line had a time. As soon as one line has, lines without a time are left out.
    if (out.lines.empty()) return plain_lyrics(text);
    // Every line has a time here, so it can be read without a test. The stable sort keeps lines
    // with equal times in text order.
    std::stable_sort(out.lines.begin(), out.lines.end(),
                     [](const LyricLine& a, const LyricLine& b) { return *a.time < *b.time; });
    out.synced = true;
    return out;
}

std::string format_time_tag(double seconds, int digits) {
    // More than nine digits would overflow the integer arithmetic below.
    digits = std::clamp(digits, 0, 9);
    std::uint64_t scale = 1;
    for (int i = 0; i < digits; ++i) scale *= 10;
    // Rounding comes before the split into minutes and seconds so that it carries: 59.999 with two
    // digits becomes 6000 hundredths and prints as 01:00.00, not as 60 seconds. The cap below
    // keeps the value within 64 bits, as converting a larger double is undefined.
    const double scaled = std::round(clamp0(seconds) * static_cast<double>(scale));
    const std::uint64_t n = scaled >= 1.8e19 ? UINT64_C(18000000000000000000)
                                             : static_cast<std::uint64_t>(scaled);
    const std::uint64_t minutes = n / (60 * scale);
    const std::uint64_t secs = (n % (60 * scale)) / scale;
    if (digits == 0) return fmt::format("{:02}:{:02}", minutes, secs);
    return fmt::format("{:02}:{:02}.{:0{}}", minutes, secs, n % scale, digits);
}

// Rewrites only valid time tags, for lines and words alike, and copies all other text unchanged. A
// tag shifted below zero is written as 00:00.00.
std::string shift_time_tags(std::string_view text, double delta) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c != '[' && c != '<') {
            out.push_back(c);
            ++i;
            continue;
        }
        const char closer = c == '[' ? ']' : '>';
        const std::size_t close = text.find(closer, i + 1);
        if (close == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        const std::string_view content = text.substr(i + 1, close - i - 1);
        if (const auto t = parse_time_tag(content)) {
            const std::string_view trimmed = trim_unicode(content);
            const std::size_t dot = trimmed.find('.');
            // The fraction keeps its length but has at least two digits: shifted by 1 s, [00:10]
            // becomes [00:11.00] and [00:10.5] becomes [00:11.50].
            int digits = 2;
            if (dot != std::string_view::npos) {
                const std::size_t chars = base::utf8::count(trimmed.substr(dot + 1));
                digits = static_cast<int>(std::max<std::size_t>(chars, 2));
            }
            out.push_back(c);
            out += format_time_tag(*t + delta, digits);
            out.push_back(closer);
        } else {
            out.append(text.substr(i, close - i + 1));
        }
        i = close + 1;
    }
    return out;
}

// The index counts all lines of the text, timed or not, so it points into the result of
// lyric_text_lines and not into the parsed lines. A line with two times gives two entries. The
// offset is applied as in parse_lyrics.
std::vector<std::pair<std::size_t, double>> timed_line_index(std::string_view text) {
    const double offset = find_lrc_offset(text).value_or(0) / 1000.0;
    std::vector<std::pair<std::size_t, double>> out;
    const auto lines = lyric_text_lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (double t : split_line_times(lines[i]).first) out.emplace_back(i, clamp0(t - offset));
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return out;
}

std::optional<std::size_t> active_line(const std::vector<LyricLine>& lines, double position) {
    // Lines become active 50 ms early: at position 9.96 a line timed at 10 s is already chosen. Of
    // several lines with the same time the last one wins.
    const double p = position + 0.05;
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].time) continue;
        if (*lines[i].time > p) break;
        last = i;
    }
    return last;
}

// Returns the line index stored in the entry, not the place of the entry in the list. There is no
// result before the first entry is due.
std::optional<std::size_t> active_entry(const std::vector<std::pair<std::size_t, double>>& entries,
                                        double position) {
    const double p = position + 0.05;
    if (entries.empty() || entries.front().second > p) return std::nullopt;
    for (std::size_t j = 1; j < entries.size(); ++j) {
        if (entries[j].second > p) return entries[j - 1].first;
    }
    return entries.back().first;
}

// Gives the number of bytes of the line's text to show as sung. The 50 ms lead of active_line is
// not applied, so a line that has just become active starts at 0.
std::size_t sung_prefix_len(const LyricLine& line, bool has_next, double position, double next_time) {
    if (!line.time || position <= *line.time) return 0;
    const double b = position;
    // The line's own end time goes before the start of the next line.
    std::optional<double> finish = line.end;
    if (!finish && has_next) finish = next_time;
    double f = 1;
    double base = 0, span = static_cast<double>(line.text.size());
    if (!line.words.empty()) {
        const auto& w = line.words;
        if (b < w.front().time) return 0;
        // The current word is the one before the first that starts after the position, or the last
        // word if there is none.
        std::size_t cur = w.size() - 1;
        for (std::size_t j = 1; j < w.size(); ++j) {
            if (w[j].time > b) {
                cur = j - 1;
                break;
            }
        }
        const bool last = cur + 1 == w.size();
        if (line.end && last && b > *line.end) return line.text.size();
        // Progress runs from the word's start to the start of the next word, or to the finish for
        // the last one. For bytes 6 to 11 sung from 2 s to 3 s, position 2.5 gives 6 + 0.5 * 5 =
        // 8.5, rounded to 9. Where no positive duration is known `f` stays 1 and the word counts
        // as sung at once, which also avoids a division by zero.
        if (!last && w[cur + 1].time > w[cur].time) f = (b - w[cur].time) / (w[cur + 1].time - w[cur].time);
        else if (last && finish && *finish > w[cur].time) f = (b - w[cur].time) / (*finish - w[cur].time);
        base = static_cast<double>(w[cur].start);
        span = static_cast<double>(w[cur].end - w[cur].start);
    } else {
        // With no finish known a line is taken to last four seconds: 20 bytes starting at 10 s
        // have 5 sung at 11 s.
        const double c = finish.value_or(*line.time + 4);
        f = c > *line.time ? (b - *line.time) / (c - *line.time) : 1;
    }
    f = std::clamp(f, 0.0, 1.0);
    const double bytes = std::round(base + f * span);
    const auto n = static_cast<std::size_t>(std::clamp(bytes, 0.0, static_cast<double>(line.text.size())));
    // The computed length can fall inside a multi-byte character, so it is moved back to a
    // boundary.
    return char_floor(line.text, n);
}

// Returns the same shared object when there is nothing to add, and otherwise builds a new one,
// leaving the given lyrics untouched for others that hold them.
SharedLyrics add_gap_lines(const SharedLyrics& lyrics, bool lead_in, bool pauses, double threshold) {
    if (!lyrics || (!lead_in && !pauses) || !lyrics->parsed.synced) return lyrics;
    auto out = std::make_shared<SavedLyrics>();
    out->location = lyrics->location;
    out->raw = lyrics->raw;
    out->parsed.synced = true;
    std::optional<double> last;
    for (const LyricLine& line : lyrics->parsed.lines) {
        if (!line.time) {
            out->parsed.lines.push_back(line);
            continue;
        }
        const double m = *line.time;
        // Pauses are measured from line start to line start. The empty line goes halfway in, at
        // most 4 s after the previous start: for lines at 10 and 30 s it is placed at 14, for 10
        // and 16 with threshold 5 at 13. It thus lies between its neighbours and the order by time
        // holds.
        if (last && pauses && m - *last > threshold) {
            out->parsed.lines.push_back({*last + std::min((m - *last) * 0.5, 4.0), std::nullopt, {}, {}});
        } else if (!last && lead_in && m > threshold) {
            out->parsed.lines.push_back({0.0, std::nullopt, {}, {}});
        }
        out->parsed.lines.push_back(line);
        last = m;
    }
    return out;
}

}  // namespace zyv::library
