/*
 * Checks how an artist and a title are reduced to one key, so that different releases of a song
 * count as the same song. A table of cases drives the key builder, a second test covers the word
 * search that decides which title parts count as versions, and the last one uses such keys to thin
 * out a ranked list.
 */
#include "library/song/song_key.h"

#include <gtest/gtest.h>

namespace zyv::library {
namespace {

// An empty expected value means that no key can be built, because one of the two parts has nothing
// left.
struct KeyCase {
    const char* artist;
    const char* title;
    std::optional<std::string> expected;  // artist part + '|' + title part
};

class SongKey : public testing::TestWithParam<KeyCase> {};

TEST_P(SongKey, Builds) {
    const auto key = song_key(GetParam().artist, GetParam().title);
    if (!GetParam().expected) {
        EXPECT_FALSE(key) << *key;
        return;
    }
    ASSERT_TRUE(key);
    std::string shown = *key;
    // The real separator is an unprintable character; it is swapped so the table stays readable.
    std::replace(shown.begin(), shown.end(), '\x01', '|');
    EXPECT_EQ(shown, *GetParam().expected);
}

// A bracket without a version word is kept, so "(Part 2)" becomes part2, while "(Live)" is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, SongKey,
    testing::Values(KeyCase{"Cobalt Fox feat. Devivova", "Song", "cobaltfox|song"},
                    KeyCase{"Artist FEAT. Other", "Song", "artist|song"},
                    KeyCase{"Simon & Garfunkel", "Song", "simon|song"},
                    KeyCase{"Earth, Wind & Fire", "Song", "earth|song"},
                    KeyCase{", lead", "Song", std::nullopt},
                    KeyCase{"A", "Song (Live)", "a|song"},
                    KeyCase{"A", "Song - Live at Wembley", "a|song"},
                    KeyCase{"A", "Song [2011 Remaster] (Live)", "a|song"},
                    KeyCase{"A", "  SONG ", "a|song"},
                    KeyCase{"A", "Song (Part 2)", "a|songpart2"},
                    KeyCase{"A", "Live and Let Die", "a|liveandletdie"},
                    KeyCase{"A", "(Live)", std::nullopt},
                    KeyCase{"A", "Song - Remastered 2009 - Live", "a|song"},
                    KeyCase{"A", "Song (Live (2011))", "a|songlive2011"},
                    KeyCase{"A", "Song (Part 2) (Live)", "a|song"},
                    KeyCase{"!!", "Song", std::nullopt}, KeyCase{"A", " - ", std::nullopt},
                    KeyCase{"Björk", "Jóga", "björk|jóga"},
                    KeyCase{"坂本龍一", "戦場のメリークリスマス", "坂本龍一|戦場のメリークリスマス"}));

TEST(HasVersionWord, WholeWordsOnly) {
    EXPECT_TRUE(has_version_word("2011 remaster"));
    EXPECT_TRUE(has_version_word("live-at"));
    EXPECT_FALSE(has_version_word("lively"));
    EXPECT_FALSE(has_version_word("LIVE"));  // callers lower-case first
}

TEST(DedupeBySong, KeepsFirstOfEachKeyUpToTheLimit) {
    // Ids 1 and 2 share a key. Id 4 has none and can neither be a duplicate nor be excluded.
    const std::unordered_map<std::int64_t, std::string> keys = {{1, "a"}, {2, "a"}, {3, "b"}, {5, "x"}};
    EXPECT_EQ(dedupe_by_song({1, 2, 4, 3, 5}, keys, {"x"}, 10), (std::vector<std::int64_t>{1, 4, 3}));
    // The limit counts kept ids, so the skipped 2 takes no place.
    EXPECT_EQ(dedupe_by_song({1, 2, 4, 3, 5}, keys, {}, 2), (std::vector<std::int64_t>{1, 4}));
    EXPECT_EQ(dedupe_by_song({1, 2, 3}, {}, {}, 2), (std::vector<std::int64_t>{1, 2}));
    // Without any key nothing is excluded either.
    EXPECT_EQ(dedupe_by_song({1, 2, 3}, {}, {"x"}, 2), (std::vector<std::int64_t>{1, 2}));
    EXPECT_TRUE(dedupe_by_song({1, 2, 3}, keys, {}, 0).empty());
}

}  // namespace
}  // namespace zyv::library
