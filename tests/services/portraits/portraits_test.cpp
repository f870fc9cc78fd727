// The portrait service: one entry per folded name, at most four fetches,
// failures that are not remembered, absences that are, and eviction of the
// least recently looked-up portrait.

#include <QSignalSpy>

#include "services/portraits/portraits.h"
#include "services/thumbs/thumbs_rig.h"

namespace zyv::services::testing {
namespace {

// Jobs given to run_background are parked in held, so a test decides when each fetch ends and can
// look at the service while it is in flight. The load callback notes each name in loaded before it
// looks up the answer. A name without an entry in answers gives a success that holds no image,
// which is an absence; a failure has to be entered with base::fail.
struct PortraitsRig {
    HeldJobs held;
    std::map<std::string, base::Result<std::optional<ImageBytes>>> answers;
    std::vector<std::string> loaded;
    std::unique_ptr<Portraits> portraits;
    PortraitsRig() {
        app();
        PortraitsDeps deps;
        deps.load = [this](const std::string& name) -> base::Result<std::optional<ImageBytes>> {
            loaded.push_back(name);
            auto it = answers.find(name);
            return it == answers.end() ? std::optional<ImageBytes>() : it->second;
        };
        deps.run_background = [this](std::function<void()> job) {
            held.jobs.push_back(std::move(job));
        };
        portraits = std::make_unique<Portraits>(std::move(deps));
    }
};

TEST(PortraitKeys, CaseSpacingAndPunctuationShareOneEntry) {
    EXPECT_EQ(portrait_key("Ada Falls"), "ada falls");
    EXPECT_EQ(portrait_key("  ADA FALLS! "), "ada falls");
    // A name of punctuation alone keeps its trimmed text as the key instead of folding to an empty
    // one.
    EXPECT_EQ(portrait_key(" !!! "), "!!!");
    PortraitsRig rig;
    rig.answers["Ada Falls"] = std::optional(jpeg(0x445566));
    EXPECT_FALSE(rig.portraits->portrait("Ada Falls"));
    EXPECT_FALSE(rig.portraits->portrait("  ADA FALLS! "));  // the same key, already in flight
    // A name of nothing but white space starts no fetch, so the three calls leave one job.
    EXPECT_FALSE(rig.portraits->portrait(" \t "));
    EXPECT_EQ(rig.held.jobs.size(), 1u);
    rig.held.run_all();
    const auto a = rig.portraits->portrait("ada falls");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->image.width(), 32);
    EXPECT_EQ(rig.portraits->portrait("  Ada Falls!"), a);
    EXPECT_EQ(rig.loaded, std::vector<std::string>{"Ada Falls"});  // trimmed name handed on
}

TEST(Portraits, FourFetchesAtOnceAndAFifthArtistWaitsWithoutAnEntry) {
    PortraitsRig rig;
    for (const char* n : {"a", "b", "c", "d", "e"}) EXPECT_FALSE(rig.portraits->portrait(n));
    EXPECT_EQ(rig.held.jobs.size(), 4u);
    // Ending one fetch frees one of the four places, but nothing was queued for "e": it has to be
    // asked for again. That call brings the held jobs from three back to four. Fetches in flight
    // are not counted by entries().
    rig.held.run_one();
    EXPECT_EQ(rig.portraits->entries(), 1u);
    EXPECT_FALSE(rig.portraits->portrait("e"));
    EXPECT_EQ(rig.held.jobs.size(), 4u);
    rig.held.run_all();
    EXPECT_EQ(rig.portraits->entries(), 5u);
}

TEST(Portraits, AFailureIsFetchedAgainButAnAbsenceIsNot) {
    PortraitsRig rig;
    rig.answers["err"] = base::fail("no connection");
    QSignalSpy changed(rig.portraits.get(), &Portraits::changed);
    rig.portraits->portrait("err");
    rig.portraits->portrait("none");
    rig.held.run_all();
    // Both outcomes notify, yet only the absence becomes an entry.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(rig.portraits->entries(), 1u);
    rig.portraits->portrait("err");
    rig.portraits->portrait("none");
    EXPECT_EQ(rig.held.jobs.size(), 1u);  // only the failed one again
    rig.held.run_all();
    EXPECT_EQ(rig.loaded, (std::vector<std::string>{"err", "none", "err"}));
}

TEST(Portraits, TheLeastRecentlyLookedUpPortraitLeavesPastTwoHundredFiftySix) {
    PortraitsRig rig;
    rig.answers["n0"] = std::optional(jpeg(0x010203));
    rig.answers["n1"] = std::optional(jpeg(0x030201));
    for (int i = 0; i < 256; ++i) {
        rig.portraits->portrait("n" + std::to_string(i));
        // Each fetch is finished before the next name is asked for, as a fifth one in flight would
        // be turned away and the cache would not fill.
        rig.held.run_all();
    }
    ASSERT_EQ(rig.portraits->entries(), 256u);
    const auto n0 = rig.portraits->portrait("n0");  // looked up again: now the newest
    ASSERT_TRUE(n0);
    QSignalSpy released(rig.portraits.get(), &Portraits::picture_released);
    // This is entry 257. The lookup above moved n0 behind n255, so n1 is now the oldest and has to
    // go.
    rig.portraits->portrait("one more");
    rig.held.run_all();
    EXPECT_EQ(rig.portraits->entries(), 256u);
    ASSERT_EQ(released.count(), 1);  // n1, the oldest, held a picture
    EXPECT_EQ(rig.portraits->portrait("n0"), n0);
    // Asking for n1 finds nothing and starts a fetch, which shows that it was the one evicted.
    EXPECT_FALSE(rig.portraits->portrait("n1"));
    EXPECT_EQ(rig.held.jobs.size(), 1u);
}

}  // namespace
}  // namespace zyv::services::testing
