// The artist facts cache files: every key written in order, compactly; what
// a reader fills in, skips, and refuses; the positional form.

#include <gtest/gtest.h>

#include "services/artists/artist_records.h"

namespace zyv::services::artists {
namespace {

// The whole text is compared, so a key that moves, a key that is left out or an added space fails
// the test. Absent optional values such as top_tracks are written as null, while empty lists such
// as tags are written as [].
TEST(ArtistRecords, AnArtistEntryIsWrittenWithEveryKeyInOrder) {
    ArtistEntry entry;
    entry.fetched = 100;
    entry.lang = "en";
    entry.info = ArtistInfo{};
    entry.info->bio = "ab";
    entry.info->links = std::vector<BioLink>{BioLink{0, 1, ""}};
    EXPECT_EQ(
        encode_entry(entry),
        R"({"fetched":100,"lang":"en","info":{"name":"","url":"","bio":"ab","links":[{"start":0,"end":1,"url":""}],)"
        R"("listeners":0,"playcount":0,"tags":[],"similar":[],"top_tracks":null},"profile":null})");

    TrackStatsEntry stats{7, TrackStats{}};
    stats.stats->tags = {"jazz"};
    EXPECT_EQ(encode_entry(stats),
              R"({"fetched":7,"stats":{"name":"","url":"","album":"","listeners":0,"playcount":0,)"
              R"("tags":["jazz"],"tags_scope":"","user_plays":null,"loved":false}})");
    ArtistInfo with_tracks;
    with_tracks.top_tracks = std::vector<TopTrack>{TopTrack{"Song", 5, 3, "u"}};
    // Only the fragment of interest is searched for, so these two checks don't depend on the rest
    // of the record.
    EXPECT_NE(encode_entry(ArtistEntry{1, "", with_tracks, ArtistProfile{}})
                  .find(R"("top_tracks":[{"name":"Song","playcount":5,"listeners":3,"url":"u"}])"),
              std::string::npos);
    EXPECT_NE(encode_entry(ArtistEntry{1, "", std::nullopt, ArtistProfile{}})
                  .find(R"("profile":{"banner":null,"fanart":null,"fanarts":[],"country":"",)"
                        R"("formed":null,"ended":null,"disbanded":false})"),
              std::string::npos);
    EXPECT_EQ(encode_entry(ReleaseFactsEntry{3, ReleaseFacts{.label = "L"}}),
              R"({"fetched":3,"facts":{"recording_mbid":"","release_mbid":"","release_title":"",)"
              R"("first_release_date":"","release_date":"","country":"","label":"L",)"
              R"("catalog_number":"","barcode":"","isrc":""}})");
}

TEST(ArtistRecords, MissingKeysTakeTheirEmptyValuesButFetchedIsRequired) {
    auto stats = decode_entry<TrackStatsEntry>(R"({"fetched":5})");
    ASSERT_TRUE(stats);
    EXPECT_FALSE(stats->stats);
    // Here it is the missing fetched that fails the read, as a null stats is accepted elsewhere.
    // Without that time the age of the entry could not be told.
    EXPECT_FALSE(decode_entry<TrackStatsEntry>(R"({"stats":null})"));
    EXPECT_FALSE(decode_entry<ArtistEntry>(R"({"lang":"en","info":null})"));

    // An empty object is a record that is present with empty values, unlike null or a missing key,
    // which leave the optional unset. Here info is set and profile is not.
    auto artist = decode_entry<ArtistEntry>(R"({"fetched":5,"info":{}})");
    ASSERT_TRUE(artist);
    EXPECT_EQ(artist->lang, "");
    EXPECT_FALSE(artist->profile);
    ASSERT_TRUE(artist->info);
    EXPECT_EQ(*artist->info, ArtistInfo{});
    // Written back, the empty record has all its keys.
    EXPECT_EQ(
        core::to_compact(*artist->info).value(),
        R"({"name":"","url":"","bio":"","links":null,"listeners":0,"playcount":0,"tags":[],"similar":[],"top_tracks":null})");
    auto profile = decode_entry<ArtistEntry>(R"({"fetched":5,"info":null,"profile":{}})");
    ASSERT_TRUE(profile && profile->profile);
    EXPECT_EQ(*profile->profile, ArtistProfile{});
}

TEST(ArtistRecords, UnknownKeysAreSkippedWhateverTheyHold) {
    // The skipped values are nested and stand both at the top and inside info. Also, lang comes
    // after info, which shows that keys are matched by name and not by place.
    auto read = decode_entry<ArtistEntry>(
        R"({"extra":[1,{"a":[null,{"b":"c"}]}],"fetched":9,"info":{"name":"N","x":{"y":[]}},"lang":"de"})");
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->fetched, 9u);
    EXPECT_EQ(read->lang, "de");
    EXPECT_EQ(read->info->name, "N");
}

TEST(ArtistRecords, AValueOfTheWrongShapeFailsTheWholeFile) {
    for (const char* text : {
             R"({"fetched":1,"stats":{"listeners":"12"}})",
             R"({"fetched":1,"stats":{"listeners":-1}})",
             R"({"fetched":1,"stats":{"listeners":1.5}})",
             R"({"fetched":1,"stats":{"listeners":1e2}})",
             R"({"fetched":1,"stats":{"listeners":18446744073709551616}})",
             R"({"fetched":1,"stats":{"tags":null}})",
             R"({"fetched":1,"stats":{"name":"a\u0001b","name":"c"}})",
             R"({"fetched":1,"fetched":2})",
             R"({"fetched":1,"stats":{"name":"a\qb"}})",
             R"({"fetched":1,"stats":{"name":"\ud800"}})",
             "{\"fetched\":1,\"stats\":{\"name\":\"a\x01\"}}",
             "{\"fetched\":1,\"stats\":{\"name\":\"\xff\"}}",
             R"({"fetched":1} x)",
             R"("text")",
         }) {
        EXPECT_FALSE(decode_entry<TrackStatsEntry>(text)) << text;
    }
    // Years are held in 16 bits, so 65535 below is the largest that is read and 70000 fails the
    // entire entry.
    EXPECT_FALSE(decode_entry<ArtistEntry>(R"({"fetched":1,"profile":{"formed":70000}})"));
    auto year =
        decode_entry<ArtistEntry>(R"({"fetched":1,"profile":{"formed":null,"ended":65535}})");
    ASSERT_TRUE(year);
    EXPECT_FALSE(year->profile->formed);
    EXPECT_EQ(year->profile->ended, 65535);
    // The four JSON whitespace characters may follow the value, while the "x" in the list above
    // may not.
    EXPECT_TRUE(decode_entry<TrackStatsEntry>("{\"fetched\":1}\n \t\r"));
}

TEST(ArtistRecords, NestingPastOneHundredTwentySevenLevelsFailsEvenWhenSkipped) {
    // The outer object counts as a level too: 126 arrays inside it make 127 levels and pass, 127
    // arrays make 128 and fail. The limit has to hold for skipped values as well, since they are
    // also walked through.
    auto nested = [](int depth) {
        return R"({"fetched":1,"extra":)" + std::string(std::size_t(depth), '[') +
               std::string(std::size_t(depth), ']') + "}";
    };
    EXPECT_TRUE(decode_entry<TrackStatsEntry>(nested(126)));
    EXPECT_FALSE(decode_entry<TrackStatsEntry>(nested(127)));
}

TEST(ArtistRecords, ThePositionalFormGivesTheValuesInKeyOrder) {
    auto stats = decode_entry<TrackStatsEntry>("[4,null]");
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->fetched, 4u);
    EXPECT_FALSE(stats->stats);
    // The positional form is stricter than the keyed one: {"fetched":5} reads as an entry without
    // statistics, but an array has to give both values. One value too many fails as well.
    auto short_stats = decode_entry<TrackStatsEntry>("[4]");
    ASSERT_FALSE(short_stats);
    EXPECT_NE(short_stats.error().message.find("struct Entry with 2 elements"), std::string::npos)
        << short_stats.error().message;
    EXPECT_FALSE(decode_entry<ReleaseFactsEntry>("[4]"));
    EXPECT_FALSE(decode_entry<TrackStatsEntry>("[4,null,1]"));

    // For an artist the order is fetched, lang, info, profile. The last may be left out, but info
    // must be given, if only as null, so two values are too few.
    auto artist = decode_entry<ArtistEntry>(R"([4,"en",null])");
    ASSERT_TRUE(artist);
    EXPECT_FALSE(artist->profile);
    auto short_artist = decode_entry<ArtistEntry>(R"([4,"en"])");
    ASSERT_FALSE(short_artist);
    EXPECT_NE(short_artist.error().message.find("struct Entry with 4 elements"), std::string::npos);
    // A record array may stop early.
    auto early = decode_entry<ArtistEntry>(R"([4,"en",["N","u"],[null,"f",["f"]]])");
    ASSERT_TRUE(early) << early.error().message;
    EXPECT_EQ(early->info->url, "u");
    EXPECT_FALSE(early->info->links);
    EXPECT_EQ(early->profile->fanart, "f");
}

}  // namespace
}  // namespace zyv::services::artists
