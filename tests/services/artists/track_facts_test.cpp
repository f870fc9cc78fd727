// Track statistics and release facts: one file per track (and account),
// their ages, the tags borrowed from the album or the artist, the switches
// and failures.

#include "services/artists/track_facts.h"
#include "services/artists/artist_rig.h"

namespace zyv::services::artists::testing {
namespace {

// Without tags the scope stays empty too, and that is the state in which tags are borrowed from
// elsewhere.
net::TrackStats lastfm_stats(std::vector<std::string> tags = {}, std::string album = "") {
    net::TrackStats s;
    s.name = "Blue Water";
    s.listeners = 5;
    s.album = std::move(album);
    s.tags = std::move(tags);
    // This has to test the member, because the parameter was moved from on the line above.
    if (!s.tags.empty()) s.tags_scope = "track";
    return s;
}

// The helpers ask with fixed names, so a test varies only the album, the account and what the rig
// answers. The artist is passed with spaces around it while the file paths use the trimmed name,
// so both must lead to the same key.
class TrackFacts : public ::testing::Test {
protected:
    base::Result<std::optional<TrackStats>> stats(std::string album = "", std::string user = "") {
        return fetch_track_stats(" Ada Falls ", "Blue Water", album, user, rig.deps);
    }
    std::filesystem::path stats_file(const std::string& user = "") const {
        return rig.folder() / "tracks" /
               (cache_file_stem(track_stats_key("Ada Falls", "Blue Water", user)) + ".json");
    }
    base::Result<std::optional<ReleaseFacts>> facts() {
        return fetch_release_facts(ReleaseQuery{std::nullopt, "Ada Falls", "Blue Water", "Coast"},
                                   rig.deps);
    }
    std::filesystem::path facts_file() const {
        return rig.folder() / "releases" /
               (cache_file_stem(release_facts_key("Ada Falls", "Blue Water", "Coast")) + ".json");
    }
    ArtistRig rig;
};

TEST_F(TrackFacts, TheKeyIsFoldedArtistTitleAndLowerCaseAccount) {
    // Each part ends up on its own line, and the newline after the title stays even when there is
    // no account.
    EXPECT_EQ(track_stats_key("Ada Falls", "Blue Water", ""), "ada falls\nblue water\n");
    // The literal pins the file name. If the key or the hash changed, entries already on disk
    // would no longer be found.
    EXPECT_EQ(cache_file_stem(track_stats_key("Ada Falls", "Blue Water", "")), "70ebdc865feb192c");
    // Case, repeated spaces, punctuation and spaces around the account make no difference to the
    // key.
    EXPECT_EQ(track_stats_key(" ADA  falls!", "blue water", " Listener "),
              track_stats_key("Ada Falls", "Blue Water", "listener"));
}

TEST_F(TrackFacts, EachAccountKeepsItsOwnStatistics) {
    rig.stats = std::optional(lastfm_stats({"ambient"}));
    ASSERT_TRUE(stats("", "Listener"));
    // The account is sent to the service as typed, though the key holds it in lower case. The rig
    // writes "-" when there is no account.
    EXPECT_EQ(rig.calls["stats Ada Falls/Blue Water/Listener"], 1);
    ASSERT_TRUE(stats("", "listener"));  // the same file
    EXPECT_EQ(rig.calls["stats"], 1);
    ASSERT_TRUE(stats(""));
    EXPECT_EQ(rig.calls["stats Ada Falls/Blue Water/-"], 1);
    EXPECT_TRUE(std::filesystem::exists(stats_file("listener")));
    EXPECT_TRUE(std::filesystem::exists(stats_file()));
}

TEST_F(TrackFacts, StatisticsAreCurrentForSevenDaysUnlessTheyLackTagsAndScope) {
    struct Case {
        std::uint64_t age;
        std::optional<TrackStats> stored;
        bool asks;
    };
    TrackStats tagged;
    tagged.tags = {"x"};
    TrackStats scoped;
    scoped.tags_scope = "none";
    // Seven days are 604800 seconds, and an entry of exactly that age is already out of date. A
    // record with neither tags nor scope is asked for again after one second, while a scope of
    // "none" is enough to keep it. A stored "no statistics" lasts the same seven days.
    for (const auto& c : std::vector<Case>{{604799, tagged, false},
                                           {604800, tagged, true},
                                           {1, TrackStats{}, true},
                                           {1, scoped, false},
                                           {604799, std::nullopt, false},
                                           {604800, std::nullopt, true}}) {
        // The counts add up over the rows, so they have to start from zero each time.
        rig.calls.clear();
        write_all(stats_file(), encode_entry(TrackStatsEntry{rig.now.value() - c.age, c.stored}));
        rig.stats = std::optional(lastfm_stats({"fresh"}));
        auto got = stats();
        ASSERT_TRUE(got);
        EXPECT_EQ(rig.calls["stats"], c.asks ? 1 : 0) << c.age;
        if (!c.asks) {
            // The service would have answered with "fresh", so equality with the stored value,
            // including an empty one, proves that the file was used.
            EXPECT_EQ(*got, c.stored);
        }
    }
}

TEST_F(TrackFacts, TagsAreBorrowedFromTheAlbumThenTheArtist) {
    struct Case {
        std::string album_arg, record_album;
        std::map<std::string, std::vector<std::string>> album_tags;
        std::vector<std::string> artist_tags;
        std::vector<std::string> tags;
        std::string scope;
    };
    // The rows go down the order of sources: the album passed by the caller, the album named in
    // the record when none is passed, the artist when the album has no tags, and last "none" when
    // nobody has any.
    for (const auto& c : std::vector<Case>{
             {"Coast", "", {{"Ada Falls/Coast", {"folk"}}}, {"rock"}, {"folk"}, "album"},
             {"", "Coast", {{"Ada Falls/Coast", {"folk"}}}, {"rock"}, {"folk"}, "album"},
             {"Coast", "Coast", {}, {"rock"}, {"rock"}, "artist"},
             {"", "", {}, {}, {}, "none"},
         }) {
        // A file from the row before would still be current and would answer in place of the new
        // record.
        std::filesystem::remove_all(rig.folder());
        rig.stats = std::optional(lastfm_stats({}, c.record_album));
        rig.album_tags = c.album_tags;
        rig.artist_tags = {{"Ada Falls", c.artist_tags}};
        auto got = stats(c.album_arg);
        ASSERT_TRUE(got && *got);
        EXPECT_EQ((*got)->tags, c.tags) << c.scope;
        EXPECT_EQ((*got)->tags_scope, c.scope);
        // The borrowed tags and their scope are stored with the record, so reading it later needs
        // no further lookups.
        auto stored = decode_entry<TrackStatsEntry>(read_all(stats_file()));
        ASSERT_TRUE(stored && stored->stats);
        EXPECT_EQ(stored->stats->tags_scope, c.scope);
    }
    // A record with tags of its own keeps them and "track".
    std::filesystem::remove_all(rig.folder());
    rig.stats = std::optional(lastfm_stats({"own"}));
    EXPECT_EQ((*stats("Coast"))->tags_scope, "track");
}

TEST_F(TrackFacts, TheSwitchOffAnswersFromAnyFileAndFailuresFallBackOnIt) {
    rig.lastfm = false;
    // With the switch off and no file, the answer is empty but not an error.
    auto none = stats();
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    TrackStats old;
    old.name = "old";
    // A fetched time of 1 is far older than seven days, so this record would be out of date if the
    // switch were on. With it off, age doesn't matter.
    write_all(stats_file(), encode_entry(TrackStatsEntry{1, old}));
    EXPECT_EQ((*stats())->name, "old");
    EXPECT_EQ(rig.calls["stats"], 0);

    rig.lastfm = true;
    rig.stats = base::fail("no connection");
    EXPECT_EQ((*stats())->name, "old");
    // An entry that holds no statistics is nothing to fall back on, so this time the error reaches
    // the caller, and the file stays as it was.
    write_all(stats_file(), encode_entry(TrackStatsEntry{1, std::nullopt}));
    auto failed = stats();
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "no connection");
    EXPECT_EQ(read_all(stats_file()), encode_entry(TrackStatsEntry{1, std::nullopt}));

    // The title consists of spaces, one of them the wide ideographic space. It counts as blank,
    // and no service is asked.
    auto blank = fetch_track_stats("Ada Falls", " \u3000 ", "", "", rig.deps);
    ASSERT_TRUE(blank);
    EXPECT_FALSE(*blank);
    // The two calls are the two failed ones above; the blank title added none.
    EXPECT_EQ(rig.calls["stats"], 2);
}

TEST_F(TrackFacts, ReleaseFactsAreCurrentForThirtyDaysAndKeptWhenTheServiceFails) {
    // Thirty days are 2592000 seconds, and as with statistics the limit itself is already too old.
    for (auto [age, asks] :
         std::vector<std::pair<std::uint64_t, bool>>{{2591999, false}, {2592000, true}}) {
        rig.calls.clear();
        write_all(facts_file(),
                  encode_entry(ReleaseFactsEntry{rig.now.value() - age, std::nullopt}));
        rig.facts = std::optional(net::ReleaseFacts{.label = "Label"});
        auto got = facts();
        ASSERT_TRUE(got);
        EXPECT_EQ(rig.calls["facts"], asks ? 1 : 0) << age;
        // The stored entry holds no facts, so facts come back only in the row where the service
        // was asked.
        EXPECT_EQ(got->has_value(), asks);
    }
    // The last row asked the service, so the file should now hold its answer in place of the empty
    // entry.
    auto stored = decode_entry<ReleaseFactsEntry>(read_all(facts_file()));
    ASSERT_TRUE(stored && stored->facts);
    EXPECT_EQ(stored->facts->label, "Label");

    // The old time makes the call go to the service, whose failure then brings back the stored
    // facts.
    write_all(facts_file(), encode_entry(ReleaseFactsEntry{1, ReleaseFacts{.label = "Old"}}));
    rig.facts = base::fail("service returned 503");
    EXPECT_EQ((*facts())->label, "Old");
    rig.musicbrainz = false;
    rig.calls.clear();
    EXPECT_EQ((*facts())->label, "Old");
    EXPECT_EQ(rig.calls["facts"], 0);
    // With the switch off and the file gone, the answer is empty and nothing is written, so a
    // later call with the switch on is not held back by a stored empty answer.
    std::filesystem::remove(facts_file());
    auto none = facts();
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    EXPECT_FALSE(std::filesystem::exists(facts_file()));
}

}  // namespace
}  // namespace zyv::services::artists::testing
