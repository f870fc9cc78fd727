/*
 * Feeds short lyric texts to parse_lyrics and checks the lines, word spans and end times that come
 * back, then passes parsed lines to the helpers that pick the active line, measure how much of it
 * is sung and insert gap lines. Other tests format, shift and strip time tags in raw text. Times
 * are seconds, and each test builds its own input.
 */
#include "library/lyrics/lrc.h"

#include <gtest/gtest.h>

namespace zyv::library {
namespace {

std::vector<std::pair<double, std::string>> timed(const ParsedLyrics& p) {
    std::vector<std::pair<double, std::string>> out;
    for (const auto& l : p.lines) out.emplace_back(l.time.value_or(-1), l.text);
    return out;
}

struct ParseCase {
    const char* text;
    bool synced;
    std::vector<std::pair<double, std::string>> lines;  // time -1 = untimed
};

class ParseLyrics : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseLyrics, Lines) {
    const ParsedLyrics p = parse_lyrics(GetParam().text);
    EXPECT_EQ(p.synced, GetParam().synced);
    EXPECT_EQ(timed(p), GetParam().lines) << GetParam().text;
}

// Lines are sorted by time and equal times keep their text order: at 50 s "Later" precedes "Hook".
// A positive offset makes lines earlier, so 1.00 with +500 ms gives 0.5, and 1 s minus 2 s stops
// at 0. Seconds must stay below 60, but [2.5:00] is 150 s and [1:2] is 62 s. One timed line makes
// the text synced, and lines without a valid time, such as [inf:00]c, are then dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseLyrics,
    testing::Values(
        ParseCase{"[00:50.00]Later\n[00:12.00][00:50.00]Hook\n", true,
                  {{12, "Hook"}, {50, "Later"}, {50, "Hook"}}},
        ParseCase{"[offset:+500]\n[00:01.00]a", true, {{0.5, "a"}}},
        ParseCase{"[offset:-250]\n[00:01.00]a", true, {{1.25, "a"}}},
        ParseCase{"[offset: x]\n[OFFSET: 2000]\n[00:01.00]a", true, {{0, "a"}}},
        ParseCase{"[ar:Someone]\n[00:05.00] [xx] Hi", true, {{5, "Hi"}}},
        ParseCase{"[00:05.00]Hi [00:06.00]there", true, {{5, "Hi [00:06.00]there"}}},
        ParseCase{"Hello\r\n\r\nWorld\n", false, {{-1, "Hello"}, {-1, ""}, {-1, "World"}}},
        ParseCase{"[00:60.00]x\n[-1:00]y\n[1:02:03]z", false,
                  {{-1, "[00:60.00]x"}, {-1, "[-1:00]y"}, {-1, "[1:02:03]z"}}},
        ParseCase{"[2.5:00]a\n[1:2]b\n[inf:00]c", true, {{62, "b"}, {150, "a"}}},
        ParseCase{"", false, {}}, ParseCase{"[00:01.00", false, {{-1, "[00:01.00"}}}));

// A last word tag with no text after it starts no word but sets the end of the line, here 2.0 s.
// Word bounds are byte offsets into the text without its tags.
TEST(ParseLyrics, WordTagsAndEndTime) {
    const auto p = parse_lyrics("[00:01.00]<00:01.00>One <00:01.50>two <00:02.00>");
    ASSERT_EQ(p.lines.size(), 1u);
    const LyricLine& l = p.lines[0];
    EXPECT_EQ(l.text, "One two");
    ASSERT_EQ(l.words.size(), 2u);
    EXPECT_EQ(l.text.substr(l.words[0].start, l.words[0].end - l.words[0].start), "One");
    EXPECT_EQ(l.text.substr(l.words[1].start, l.words[1].end - l.words[1].start), "two");
    EXPECT_DOUBLE_EQ(l.words[1].time, 1.5);
    EXPECT_EQ(l.end, 2.0);

    const auto q = parse_lyrics("[00:01.00]<00:01.00>One <b>two");
    ASSERT_EQ(q.lines[0].words.size(), 1u);
    EXPECT_EQ(q.lines[0].text, "One <b>two");
    EXPECT_EQ(q.lines[0].words[0].end, q.lines[0].text.size());
    EXPECT_FALSE(q.lines[0].end);
}

// Word times move along with each repeat of the line. The 1000 ms offset turns 10 and 70 into 9
// and 69; the word at 10.50 lies 0.5 s into the line, hence 69.5 in the second copy.
TEST(ParseLyrics, RepeatedTagsShiftWordTimes) {
    const auto p = parse_lyrics("[offset:1000]\n[00:10.00][01:10.00]<00:10.50>Cho <00:11.00>rus");
    ASSERT_EQ(p.lines.size(), 2u);
    EXPECT_DOUBLE_EQ(*p.lines[1].time, 69);
    EXPECT_DOUBLE_EQ(p.lines[1].words[0].time, 69.5);
    EXPECT_DOUBLE_EQ(p.lines[0].words[1].time, 10);
}

TEST(TimeTags, FormatAndShift) {
    EXPECT_EQ(format_time_tag(62.5, 2), "01:02.50");
    // Rounding has to come before the split into minutes, or this would read 59:60.00.
    EXPECT_EQ(format_time_tag(3599.999, 2), "60:00.00");
    EXPECT_EQ(format_time_tag(-3, 2), "00:00.00");
    EXPECT_EQ(format_time_tag(6000, 3), "100:00.000");
    EXPECT_EQ(shift_time_tags("[00:01.5]a <00:02.345>b", 1), "[00:02.50]a <00:03.345>b");
    EXPECT_EQ(shift_time_tags("[00:01.5]a <00:02.345>b", -5), "[00:00.00]a <00:00.000>b");
    EXPECT_EQ(shift_time_tags("[offset:+5][ar:x] <a> [00:01", 1), "[offset:+5][ar:x] <a> [00:01");
    EXPECT_EQ(shift_time_tags("[00:01.1234567890123456789]", 0).size(), std::string("[00:01.123456789]").size());
    EXPECT_EQ(strip_time_tags(" [00:01.00] [ar:x] y "), "[ar:x] y ");
}

TEST(TimeTags, EditorIndexAndActiveEntry) {
    const auto index = timed_line_index("[00:03.00]b\nplain\n[00:01.00][00:05.00]a");
    EXPECT_EQ(index, (std::vector<std::pair<std::size_t, double>>{{2, 1}, {0, 3}, {2, 5}}));
    EXPECT_FALSE(active_entry(index, 0.5));
    EXPECT_EQ(active_entry(index, 2.96), 0u);
    EXPECT_EQ(active_entry(index, 99), 2u);
}

TEST(ActiveLine, LeadsByFiftyMilliseconds) {
    const auto p = parse_lyrics("[00:12.00]a\n[00:13.00]b");
    EXPECT_EQ(active_line(p.lines, 11.96), 0u);
    EXPECT_FALSE(active_line(p.lines, 11.9));
    EXPECT_EQ(active_line(p.lines, 20), 1u);
}

TEST(SungPrefix, WholeLinesAndWords) {
    LyricLine plain{10.0, std::nullopt, "abcdefgh", {}};
    EXPECT_EQ(sung_prefix_len(plain, false, 12, 0), 4u);  // assumed 4 s line
    EXPECT_EQ(sung_prefix_len(plain, true, 12, 14), 4u);
    EXPECT_EQ(sung_prefix_len(plain, false, 9, 0), 0u);
    EXPECT_EQ(sung_prefix_len(plain, false, 99, 0), 8u);
    const auto p = parse_lyrics("[00:01.00]<00:01.00>One <00:02.00>two <00:03.00>");
    const LyricLine& w = p.lines[0];
    EXPECT_EQ(sung_prefix_len(w, false, 1.5, 0), 2u);  // half of "One", rounded up
    EXPECT_EQ(sung_prefix_len(w, false, 2.5, 0), 6u);  // "One t" and half a character more
    EXPECT_EQ(sung_prefix_len(w, false, 3.5, 0), w.text.size());
    // The result counts bytes: 0.3 of four bytes is 1.2, which falls inside the first two-byte
    // character, so it steps back to 0.
    LyricLine wide{0.0, std::nullopt, "\u00e9\u00e9", {}};
    EXPECT_EQ(sung_prefix_len(wide, true, 0.3, 1), 0u);  // never inside a character
}

TEST(GapLines, PausesAndLeadIn) {
    auto make = [](const char* text) {
        auto s = std::make_shared<SavedLyrics>();
        s->raw = text;
        s->parsed = parse_lyrics(text);
        return SharedLyrics(s);
    };
    auto times = [](const SharedLyrics& s) {
        std::vector<double> out;
        for (const auto& l : s->parsed.lines) out.push_back(*l.time);
        return out;
    };
    const auto far = make("[00:10.00]a\n[00:30.00]b");
    EXPECT_EQ(times(add_gap_lines(far, false, true, 6)), (std::vector<double>{10, 14, 30}));
    EXPECT_EQ(times(add_gap_lines(make("[00:10.00]a\n[00:15.00]b"), false, true, 6)),
              (std::vector<double>{10, 15}));
    EXPECT_EQ(times(add_gap_lines(make("[00:05.00]a"), true, false, 6)), (std::vector<double>{5}));
    EXPECT_EQ(times(add_gap_lines(make("[00:20.00]a"), true, false, 6)), (std::vector<double>{0, 20}));
    // Pointers are compared here and below: with nothing to add, the same object comes back
    // instead of a copy.
    EXPECT_EQ(add_gap_lines(far, false, false, 6).get(), far.get());
    const auto plain = make("words");
    EXPECT_EQ(add_gap_lines(plain, true, true, 0).get(), plain.get());
}

}  // namespace
}  // namespace zyv::library
