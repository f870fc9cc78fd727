// The thumbnail service: one fetch per key in flight and at most 16, known
// absences, stale entries after a library change and the fetches that change
// drops, one picture per distinct bytes, least-recently-used eviction, and
// the album warm-up after a burst of changes.

#include <QSignalSpy>

#include <fstream>

#include "core/store/settings_store.h"
#include "library/store/library_db.h"
#include "services/thumbs/thumbs_rig.h"

namespace zyv::services::testing {
namespace {

using State = ThumbLookup::State;
using namespace std::chrono_literals;

// The rig lets a test decide when a fetch finishes: a lookup through state() answers from memory
// or puts a job in held, and running that job also processes Qt events so that its result lands.
// Until then an unknown key reads as Loading. What happened is read from stats(), from the changed
// and picture_released signals and from the keys in fetched. The WarmUp fixture adds a real
// catalogue and moves the fake clock, because the warm-up waits on run_later; its jobs go through
// the same held queue but end in thumbs.db and not in memory.
TEST(Thumbs, ALookupTwiceBeforeItLandsStartsOneFetch) {
    ThumbsRig rig;
    rig.art["a"] = jpeg(0x336699);
    QSignalSpy changed(rig.thumbs.get(), &Thumbs::changed);
    EXPECT_EQ(rig.state("a"), State::Loading);
    // The first fetch is still in flight, so this lookup counts as a request and as refused:
    // requests reaches 2 while starts stays at 1.
    EXPECT_EQ(rig.state("a"), State::Loading);
    auto s = rig.thumbs->stats();
    EXPECT_EQ(s.requests, 2u);
    EXPECT_EQ(s.starts, 1u);
    EXPECT_EQ(s.refused, 1u);
    EXPECT_EQ(s.pending, 1u);
    EXPECT_EQ(s.entries, 0u);

    rig.held.run_all();
    // The spy was attached before both lookups, so the one signal belongs to the landing and the
    // lookups sent none.
    EXPECT_EQ(changed.count(), 1);
    auto got = rig.thumbs->thumbnail("a");
    ASSERT_EQ(got.state, State::Ready);
    ASSERT_TRUE(got.picture);
    // 32 is the default size in jpeg(): a cover this small is not enlarged.
    EXPECT_EQ(got.picture->image.width(), 32);
    s = rig.thumbs->stats();
    EXPECT_EQ(s.lands, 1u);
    EXPECT_EQ(s.pending, 0u);
    EXPECT_EQ(s.entries, 1u);
    EXPECT_EQ(rig.fetched, std::vector<std::string>{"a"});
}

TEST(Thumbs, SixteenInFlightTurnANewKeyAwayWithoutAnEntry) {
    ThumbsRig rig;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(rig.state("k" + std::to_string(i)), State::Loading);
    // The seventeenth key also reads as Loading; only the refused counter shows that no job was
    // queued for it.
    EXPECT_EQ(rig.state("extra"), State::Loading);
    EXPECT_EQ(rig.thumbs->stats().refused, 1u);
    EXPECT_EQ(rig.thumbs->stats().starts, 16u);
    EXPECT_EQ(rig.held.jobs.size(), 16u);

    rig.held.run_one();
    EXPECT_EQ(rig.thumbs->stats().entries, 1u);  // the refused key got none
    // The landing of k0 freed one of the sixteen slots, so asking again starts the seventeenth
    // fetch.
    EXPECT_EQ(rig.state("extra"), State::Loading);
    EXPECT_EQ(rig.thumbs->stats().starts, 17u);
    rig.held.run_all();
    EXPECT_EQ(rig.state("extra"), State::Missing);
}

TEST(Thumbs, NoArtIsRememberedUntilTheEntryIsMarkedStale) {
    ThumbsRig rig;
    EXPECT_EQ(rig.state("bare"), State::Loading);
    rig.held.run_all();
    EXPECT_EQ(rig.state("bare"), State::Missing);
    // A known absence is an entry too: it answers from memory, and starts stays at 1 however often
    // the key is asked for.
    EXPECT_EQ(rig.state("bare"), State::Missing);
    EXPECT_EQ(rig.thumbs->stats().starts, 1u);

    QSignalSpy changed(rig.thumbs.get(), &Thumbs::changed);
    rig.thumbs->invalidate_thumbnail("never-seen");
    EXPECT_EQ(changed.count(), 0);
    rig.thumbs->invalidate_thumbnail("bare");
    EXPECT_EQ(changed.count(), 1);
    // The rig's fetch reads art when the job runs, so a picture set here is found by the refresh
    // started on the next line.
    rig.art["bare"] = jpeg(0xaa0000);
    EXPECT_EQ(rig.state("bare"), State::Missing);  // the stale answer, while it refreshes
    EXPECT_EQ(rig.thumbs->stats().starts, 2u);
    rig.held.run_all();
    EXPECT_EQ(rig.state("bare"), State::Ready);
}

TEST(Thumbs, ALibraryChangeKeepsThePictureAndDropsFetchesStartedBefore) {
    ThumbsRig rig;
    rig.art["a"] = jpeg(0x112233);
    rig.state("a");
    rig.held.run_all();
    const auto first = rig.thumbs->thumbnail("a").picture;
    ASSERT_TRUE(first);

    rig.art["b"] = jpeg(0x445566);
    EXPECT_EQ(rig.state("b"), State::Loading);  // still running when the library changes
    rig.thumbs->on_library_event(LibraryEvent::PlaylistsChanged);  // not a content change
    EXPECT_EQ(rig.thumbs->generation(), 0u);
    rig.thumbs->on_library_event(LibraryEvent::Changed);
    EXPECT_EQ(rig.thumbs->generation(), 1u);
    // The job for b still sits in held, but the service no longer counts it, so b may be fetched
    // again.
    EXPECT_EQ(rig.thumbs->stats().pending, 0u);

    rig.art["a"] = jpeg(0x778899);
    // This lookup hands out the old picture and also starts the refresh, which queues behind b's
    // old job.
    auto stale = rig.thumbs->thumbnail("a");
    EXPECT_EQ(stale.state, State::Ready);
    EXPECT_EQ(stale.picture, first);
    QSignalSpy released(rig.thumbs.get(), &Thumbs::picture_released);
    rig.held.run_all();  // b's old fetch lands first and is dropped
    // The two landings are a's first fetch and its refresh; b's result from before the change is
    // not counted.
    EXPECT_EQ(rig.thumbs->stats().lands, 2u);
    EXPECT_EQ(rig.state("b"), State::Loading);
    const auto fresh = rig.thumbs->thumbnail("a").picture;
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh->id, first->id);
    // The signal is sent although first still refers to the old picture here, so holding on to a
    // picture does not delay its release.
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released[0][0].toULongLong(), first->id);
}

TEST(Thumbs, IdenticalBytesKeepOnePicture) {
    ThumbsRig rig;
    rig.art["a"] = rig.art["b"] = jpeg(0x202020);
    rig.state("a");
    rig.state("b");
    rig.held.run_all();
    const auto a = rig.thumbs->thumbnail("a").picture;
    // Two separate fetches ran, so the sharing rests on the bytes that came back and not on the
    // key.
    EXPECT_EQ(a, rig.thumbs->thumbnail("b").picture);
    // A refresh that brings the same bytes keeps the decoded image.
    QSignalSpy released(rig.thumbs.get(), &Thumbs::picture_released);
    rig.thumbs->invalidate_thumbnail("a");
    rig.state("a");
    rig.held.run_all();
    EXPECT_EQ(rig.thumbs->thumbnail("a").picture, a);
    // A release here would tell listeners to let go of an id that both keys still use.
    EXPECT_EQ(released.count(), 0);
}

TEST(Thumbs, TheLeastRecentlyUsedEntryLeavesPastFiveHundredTwelve) {
    ThumbsRig rig;
    // Only k1 has art. The other entries are known absences, and they count towards the limit of
    // 512 as well.
    rig.art["k1"] = jpeg(0x0000ff);
    // One at a time, so every entry has a last use of its own.
    for (int i = 0; i < 512; ++i) {
        rig.state("k" + std::to_string(i));
        rig.held.run_all();
    }
    ASSERT_EQ(rig.thumbs->stats().entries, 512u);
    // This lookup also renews k1's last use, which leaves k0 as the oldest entry and k2 as the
    // next.
    const auto k1 = rig.thumbs->thumbnail("k1").picture;  // looked up recently
    ASSERT_TRUE(k1);
    QSignalSpy released(rig.thumbs.get(), &Thumbs::picture_released);
    rig.state("one-more");
    rig.held.run_all();
    EXPECT_EQ(rig.thumbs->stats().entries, 512u);
    EXPECT_EQ(rig.state("k1"), State::Ready);
    // Asking for k0 starts a fetch but adds no entry before it lands, so k2, now the oldest, is
    // not pushed out before the check below.
    EXPECT_EQ(rig.state("k0"), State::Loading);  // the oldest went
    EXPECT_EQ(released.count(), 0);              // it held no picture
    EXPECT_EQ(rig.state("k2"), State::Missing);
}

TEST(Thumbs, WithoutThumbsDbEveryUnknownKeyIsMissing) {
    ThumbsRig rig(false);
    EXPECT_EQ(rig.state("a"), State::Missing);
    EXPECT_EQ(rig.state("a"), State::Missing);
    // The rig's fetch would have answered without a database, so it is the service itself that
    // starts nothing.
    EXPECT_EQ(rig.thumbs->stats().starts, 0u);
    EXPECT_TRUE(rig.held.jobs.empty());
    EXPECT_FALSE(rig.thumbs->thumb_db());
}

TEST(Thumbs, TheStatsRecordHasItsSixCountersInOrder) {
    ThumbsRig rig;
    auto fresh = core::to_compact(rig.thumbs->stats());
    ASSERT_TRUE(fresh);
    // The whole text is compared, so renaming a counter or changing the order of the fields fails
    // here.
    EXPECT_EQ(*fresh, R"({"requests":0,"starts":0,"lands":0,"refused":0,"pending":0,"entries":0})");
    Stats big;
    // 2^53 + 1 is the first whole number a double can't hold. Written by way of a double it would
    // come out as 9007199254740992.
    big.requests = (1ull << 53) + 1;
    auto written = core::to_compact(big);
    ASSERT_TRUE(written);
    EXPECT_NE(written->find(R"("requests":9007199254740993,)"), std::string::npos) << *written;
}

TEST(ThumbsWarmUp, ChunksSplitTheAlbumsAtMostFourWays) {
    struct Case {
        std::size_t albums;
        std::vector<std::size_t> sizes;
    };
    // The sizes follow from the count divided by four and rounded up: 10 gives 3, so 3, 3, 3 and
    // 1. For 5 the size is 2, which makes only three chunks: 2, 2 and 1.
    for (const auto& c : std::vector<Case>{{10, {3, 3, 3, 1}},
                                           {3, {1, 1, 1}},
                                           {0, {}},
                                           {1, {1}},
                                           {5, {2, 2, 1}},
                                           {8, {2, 2, 2, 2}}}) {
        std::vector<TrackId> ids;
        for (std::size_t i = 0; i < c.albums; ++i) ids.push_back(TrackId(i + 1));
        std::vector<std::size_t> sizes;
        std::vector<TrackId> joined;
        for (const auto& chunk : warm_up_chunks(ids)) {
            sizes.push_back(chunk.size());
            joined.insert(joined.end(), chunk.begin(), chunk.end());
        }
        EXPECT_EQ(sizes, c.sizes) << c.albums << " albums";
        // Put end to end the chunks give the ids back in order, so no album is lost, repeated or
        // moved.
        EXPECT_EQ(joined, ids);
    }
}

// Ten albums of two tracks each in a catalogue loaded from library.db, every
// track a file beside its album's cover.jpg.
class WarmUp : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        // With no roots to scan and no watching, the rows inserted below are meant to stay the
        // whole content of the catalogue.
        core::update_settings([](core::Settings& s) {
            s.library_roots.clear();
            s.watch_library = false;
        });
        auto conn = library::open_library_connection(data.path / "library.db");
        ASSERT_TRUE(conn);
        ASSERT_TRUE(library::migrate_library_db(*conn));
        for (int album = 0; album < 10; ++album) {
            const auto folder = data.path / ("album" + std::to_string(album));
            std::filesystem::create_directories(folder);
            // The colours run from 0x100000 to 0xa00000, so no two albums share a cover.
            library::testing_support::write_bytes(folder / "cover.jpg",
                                                  jpeg(0x100000u * unsigned(album + 1), 40));
            // Art written a moment ago may still be being written: it is looked at later.
            std::filesystem::last_write_time(
                folder / "cover.jpg", std::filesystem::last_write_time(folder / "cover.jpg") - 1h);
            for (int track = 1; track <= 2; ++track) {
                const auto file = folder / (std::to_string(track) + ".flac");
                // The text is 9 bytes long, the size given in the row below. It holds no embedded
                // picture, so cover.jpg is the only art there is.
                std::ofstream(file) << "not audio";
                auto st = conn->prepare(
                    "INSERT INTO tracks (source, path, sub, title, artist, album_artist, album, "
                    "genre, "
                    "year, disc_no, track_no, duration_ms, size, mtime) VALUES ('local', ?1, 0, "
                    "'t', "
                    "'a', 'Band', ?2, '', 2000, 0, ?3, 1000, 9, 1)");
                ASSERT_TRUE(st);
                ASSERT_TRUE(st->bind_all(file.string(), "Album " + std::to_string(album), track));
                ASSERT_TRUE(st->run());
            }
        }
        catalogue = std::make_unique<Library>(CatalogueSetup{data.path});
        // Loading runs on its own, and the next line dereferences the projection, so being idle is
        // not enough to wait for.
        ASSERT_TRUE(wait_until([&] { return catalogue->idle() && catalogue->projection(); }));
        ASSERT_EQ(catalogue->projection()->row_count(), 20u);
    }
    std::int64_t stored_thumbs(const ThumbDb& db) {
        // The service's jobs use the same connection, so the lock is held for the whole query. A
        // failed query gives -1, which can't be taken for an empty table.
        std::lock_guard guard(db->lock);
        return db->conn.query_int("SELECT COUNT(*) FROM thumbs").value_or(-1);
    }
    TempDir data;
    std::unique_ptr<Library> catalogue;
};

TEST_F(WarmUp, ABurstOfChangesWarmsOnceFiveSecondsAfterTheLast) {
    ThumbsRig rig(true, catalogue.get());
    // Drops whatever was queued while the service was being built, so the counts below come from
    // the events alone.
    rig.held.jobs.clear();
    rig.timers.due.clear();
    // The events come at 0, 1, 2, 3 and 4 s and the clock ends at 5 s, so the warm-up is due at 9
    // s.
    for (int i = 0; i < 5; ++i) {
        rig.thumbs->on_library_event(LibraryEvent::Changed);
        rig.timers.advance(1s);
    }
    // This brings the clock to 8.999 s. The delays counted from the four earlier events have run
    // out by now and must not have started anything.
    rig.timers.advance(3999ms);
    EXPECT_TRUE(rig.held.jobs.empty());
    rig.timers.advance(1ms);
    EXPECT_EQ(rig.held.jobs.size(), 4u);  // ten albums: 3, 3, 3 and 1
    rig.timers.advance(20s);
    EXPECT_EQ(rig.held.jobs.size(), 4u);
    EXPECT_EQ(album_first_tracks(*catalogue).size(), 10u);

    // The first track of every album gets its thumbnail made on disk, and
    // nothing in memory changes.
    const auto db = *rig.thumbs->thumb_db();
    rig.held.run_all();
    EXPECT_EQ(stored_thumbs(db), 10);
    EXPECT_EQ(rig.thumbs->stats().entries, 0u);
}

TEST_F(WarmUp, ANewWarmUpStopsThePreviousTasksBeforeTheirNextItem) {
    ThumbsRig rig(true, catalogue.get());
    rig.held.jobs.clear();
    rig.thumbs->on_library_event(LibraryEvent::Changed);
    rig.timers.advance(kThumbsWarmUpDelay);
    // Sets the first warm-up's jobs aside before any has run. A moved-from deque has no promised
    // content, hence the clear that follows.
    auto earlier = std::move(rig.held.jobs);
    rig.held.jobs.clear();
    rig.thumbs->on_library_event(LibraryEvent::Changed);
    rig.timers.advance(kThumbsWarmUpDelay);
    const auto db = *rig.thumbs->thumb_db();
    // Each outdated job is called directly and must notice the newer warm-up before its first
    // album, so not even one thumbnail is written.
    for (auto& job : earlier) job();
    EXPECT_EQ(stored_thumbs(db), 0);
    rig.held.run_all();
    EXPECT_EQ(stored_thumbs(db), 10);
}

}  // namespace
}  // namespace zyv::services::testing
