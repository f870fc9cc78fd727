// Lyrics text from files, tags and web services: parse and exercise the
// timing helpers on whatever comes out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "library/lyrics/lrc.h"

// Checks that word spans and sung prefixes stay inside their line's text, then runs the remaining
// helpers only to see that they return.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = zyv::library::parse_lyrics(text);
    for (std::size_t i = 0; i < parsed.lines.size(); ++i) {
        const auto& line = parsed.lines[i];
        for (const auto& w : line.words) {
            if (w.start >= w.end || w.end > line.text.size()) __builtin_trap();
        }
        const bool next = i + 1 < parsed.lines.size();
        const double t = line.time.value_or(0);
        // Untimed lines count as 0, so a line at 10 before an untimed one asks about 10.7 with
        // next time 0.
        const std::size_t n = zyv::library::sung_prefix_len(line, next, t + 0.7, next ? parsed.lines[i + 1].time.value_or(0) : 0);
        if (n > line.text.size()) __builtin_trap();
    }
    (void)zyv::library::active_line(parsed.lines, 30);
    (void)zyv::library::shift_time_tags(text, -1.5);
    (void)zyv::library::timed_line_index(text);
    return 0;
}
