/*
 * Checks small text conversions that need no projection: writing a playlist file, looking up
 * custom tags and reading them back, and naming whatever is being played. The functions depend
 * only on their arguments, so the cases can be run in any order.
 */
#include <gtest/gtest.h>

#include "library/projection/m3u_text.h"
#include "library/projection/playable_label.h"

namespace zyv::library {
namespace {

TEST(M3uText, WritesExtendedEntries) {
    EXPECT_EQ(write_m3u({}), "#EXTM3U\n");
    const std::vector<PlaylistFileEntry> entries{
        {"/music/sinnerman.flac", "Sinnerman", "Riri Rareze", 622},
        {"/x.mp3", "Alone", "", 0},
        {"/y.mp3", "Neg", "A", -4},
    };
    // A length of 0 or below is written as -1, the usual mark for an unknown duration. An empty
    // artist takes its " - " separator with it.
    EXPECT_EQ(write_m3u(entries),
              "#EXTM3U\n"
              "#EXTINF:622,Riri Rareze - Sinnerman\n/music/sinnerman.flac\n"
              "#EXTINF:-1,Alone\n/x.mp3\n"
              "#EXTINF:-1,A - Neg\n/y.mp3\n");
}

TEST(M3uText, CustomTagLookup) {
    const std::vector<TagItemView> items{
        {false, "MOOD", "known"}, {true, "MOOD", "calm"}, {true, "mood", "second"},
        {true, "CAFÉ", "x"}};
    // Items whose flag is false are skipped, so "known" is passed over, and the first remaining
    // match beats the later "second". The whole key must match, which is why "moo" finds nothing.
    EXPECT_EQ(find_custom_tag_text(items, "mood"), "calm");
    EXPECT_FALSE(find_custom_tag_text(items, "café"));  // only ASCII letters ignore case
    EXPECT_EQ(find_custom_tag_text(items, "CAFÉ"), "x");
    EXPECT_FALSE(find_custom_tag_text(items, "moo"));
}

TEST(M3uText, ReadBackOfCustomFields) {
    const std::vector<CommentItem> block{{"MOOD", "calm"}, {"mood", "later"}, {"a=b", "x"},
                                         {"~x", "y"},      {"", "z"}};
    struct Case {
        std::vector<std::string> keys;
        std::vector<std::pair<std::string, std::optional<std::string>>> expected;
    };
    // The result has one pair for each requested key, in request order and with repeats, and the
    // key is spelled as it was asked for. Keys such as "a=b", "~x" and the empty one give no value
    // even though the block contains them.
    const Case cases[] = {
        {{"mood"}, {{"mood", "calm"}}},
        {{"tempo"}, {{"tempo", std::nullopt}}},
        {{"a=b", "~x", "", "\x01"},
         {{"a=b", std::nullopt}, {"~x", std::nullopt}, {"", std::nullopt}, {"\x01", std::nullopt}}},
        {{"mood", "mood"}, {{"mood", "calm"}, {"mood", "calm"}}},
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(read_back_custom_fields(c.keys, block), c.expected);
}

TEST(PlayableLabel, Forms) {
    struct Case {
        PlayableLocation location;
        std::string label;
    };
    // A stream is named by its last path segment without query or fragment, or by host and port
    // when the path has none. For files, trailing slashes and "." parts are skipped, but ".." is
    // not resolved and gives an empty label. A byte that is not valid UTF-8 appears as the
    // replacement character.
    const Case cases[] = {
        {PlayableStream{"http://radio.example:8000/live/stream.mp3?x=1#f"}, "stream.mp3"},
        {PlayableStream{"https://radio.example:8443/"}, "radio.example:8443"},
        {PlayableStream{"http://host/name//"}, "name"},
        {PlayableStream{"host/name"}, "name"},
        {PlayableStream{"?abc"}, ""},
        {PlayableFile{"/music/a song.flac"}, "a song.flac"},
        {PlayableFile{"/music/\xff.flac"}, "\ufffd.flac"},
        {PlayableFile{"/"}, ""},
        {PlayableFile{"/music/.."}, ""},
        {PlayableFile{"/music/.././"}, ""},
        {PlayableFile{"/music/song.flac/"}, "song.flac"},
        {PlayableFile{"/music/album//"}, "album"},
        {PlayableFile{"/music/song.flac/."}, "song.flac"},
        {PlayableFile{"/music/album/./"}, "album"},
        {PlayableFile{"/."}, ""},
        {PlayableFile{"//"}, ""},
        {PlayableFile{""}, ""},
        {PlayableItem{"Shown"}, "Shown"},
        {PlayablePlaceholder{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(playable_label(c.location), c.label) << c.label;
}

}  // namespace
}  // namespace zyv::library
