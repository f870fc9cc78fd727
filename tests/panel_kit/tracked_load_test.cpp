// Background picture loads of a panel: one job per new path, only the newest
// request's result accepted, covers read from the file's folder, and
// replaced pictures released from the image cache.
#include "panel_kit/loads/tracked_load.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QObject>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "library/support/temp_dir.h"
#include "panel_kit/kit_test_support.h"

namespace zyv::panel_kit {
namespace {

// Four bytes with the seed first, so pictures of different seeds differ in content. They are no
// decodable PNG, which does no harm here: the tests that use it compare or release pictures and
// never decode them.
SharedImage picture(std::uint8_t seed) {
    return make_loaded_image({seed, 1, 2, 3}, "png");
}

// Work that answers with `image` after `delay_ms`, counting its runs.
TrackedLoad::Work slow(SharedImage image, int delay_ms, std::atomic<int>* runs = nullptr) {
    // The image and the delay are copied into the closure because the work runs after this
    // function has returned. The counter stays a raw pointer, so it must outlive the job. It is
    // raised before the sleep, so a job that is still sleeping already counts as run.
    return [image, delay_ms, runs]() -> std::optional<SharedImage> {
        if (runs) ++*runs;
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        return image;
    };
}

TEST(TrackedLoads, RepeatedRequestsForOnePathStartOneJob) {
    QObject panel;
    TrackedLoad load;
    std::atomic<int> runs = 0;
    int refreshes = 0;
    // The first call starts a job that sleeps 20 ms. The other nine are meant to come while it is
    // pending and have to recognise their path as already asked for.
    for (int i = 0; i < 10; ++i)
        load.request_work("/music/a.flac", slow(picture(1), 20, &runs), &panel,
                          [&] { ++refreshes; });
    ASSERT_TRUE(test::wait_until([&] { return load.image_for("/music/a.flac").has_value(); }));
    // Done: later renders start nothing either.
    load.request_work("/music//a.flac", slow(picture(1), 0, &runs), &panel, [&] { ++refreshes; });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(refreshes, 1);
    // Eleven calls were made, yet the generation is 1: it counts accepted requests, not calls. The
    // last call spelled the path with a doubled slash, which std::filesystem::path compares equal
    // to the single one.
    EXPECT_EQ(load.generation(), 1u);
}

TEST(TrackedLoads, ANewerRequestBeatsAnOlderSlowerOne) {
    QObject panel;
    TrackedLoad load;
    const SharedImage a = picture(10), b = picture(11);
    // The delays turn the finishing order round: A needs 300 ms and B 10 ms, so B is done first
    // although it was asked for second. Both pass an empty refresh callback, so the record has to
    // accept a request without one.
    load.request_work("/music/a.flac", slow(a, 300), &panel, {});
    load.request_work("/music/b.flac", slow(b, 10), &panel, {});
    EXPECT_EQ(load.pending_path(), std::filesystem::path("/music/b.flac"));
    ASSERT_TRUE(test::wait_until([&] { return load.image_for("/music/b.flac").has_value(); }));
    // A's result arrives last and is dropped.
    test::wait_until([] { return false; }, 450);
    // The wait of 450 ms outlasts A's 300 ms sleep. Had A's late result been accepted, the current
    // path would now be A's and B's picture would be gone.
    EXPECT_EQ(load.current_path(), std::filesystem::path("/music/b.flac"));
    EXPECT_EQ(*load.image_for("/music/b.flac"), b);
    EXPECT_FALSE(load.image_for("/music/a.flac"));
}

// The first and third requests share a path, so comparing paths cannot tell their results apart.
// The first answers after 150 ms and the third after 200 ms; a check by path alone would take
// picture 20 at 150 ms and end the wait with the wrong image.
TEST(TrackedLoads, TheLastOfThreeRequestsWins) {
    QObject panel;
    TrackedLoad load;
    const SharedImage a1 = picture(20), b = picture(21), a3 = picture(22);
    load.request_work("/m/a", slow(a1, 150), &panel, {});
    load.request_work("/m/b", slow(b, 100), &panel, {});
    load.request_work("/m/a", slow(a3, 200), &panel, {});
    // The second request for /m/a counts as new because /m/b was asked for in between, unlike a
    // repeat of the path that is still pending.
    EXPECT_EQ(load.generation(), 3u);
    ASSERT_TRUE(test::wait_until([&] { return load.image_for("/m/a").has_value(); }));
    EXPECT_EQ(*load.image_for("/m/a"), a3);
}

TEST(TrackedLoads, AMissingPictureIsKnownAndNotRetried) {
    QObject panel;
    TrackedLoad load;
    std::atomic<int> runs = 0;
    auto nothing = [&]() -> std::optional<SharedImage> {
        ++runs;
        return std::nullopt;
    };
    load.request_work("/m/none", nothing, &panel, {});
    // Waits for the current path, since a picture will never appear. An empty answer still
    // completes the load, and that is what lets the next request for the same path be skipped.
    ASSERT_TRUE(test::wait_until([&] { return load.current_path().has_value(); }));
    EXPECT_FALSE(load.image_for("/m/none"));
    load.request_work("/m/none", nothing, &panel, {});
    QCoreApplication::processEvents();
    EXPECT_EQ(runs.load(), 1);
}

TEST(TrackedLoads, AResultForAGoneRecordIsDropped) {
    QObject panel;
    int refreshes = 0;
    {
        // The record dies while its job still sleeps. The panel and the counter live on in the
        // outer scope, so a refresh that did slip through would be seen rather than lost with its
        // receiver.
        TrackedLoad load;
        load.request_work("/m/x", slow(picture(30), 50), &panel, [&] { ++refreshes; });
    }
    test::wait_until([] { return false; }, 200);
    EXPECT_EQ(refreshes, 0);
}

TEST(TrackedLoads, ReplacedPicturesLeaveTheCacheUnlessIdentical) {
    LoadedImageProvider provider;
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    red.save(&buffer, "PNG");
    const std::vector<std::uint8_t> bytes(png.begin(), png.end());
    const SharedImage first = make_loaded_image(bytes, "png");
    const SharedImage same = make_loaded_image(bytes, "png");
    // Two separate images made from equal bytes share one id, so they also share one cache entry.
    // The releases below depend on this.
    EXPECT_EQ(first->id, same->id);
    QSize size;
    // The provider is asked by the last segment of the image's URL. The request also puts the
    // picture into the cache, which the next assertion needs before anything can be released.
    const QString id = loaded_image_url(first).section('/', -1);
    EXPECT_EQ(provider.requestImage(id, &size, QSize()).size(), QSize(4, 4));
    ASSERT_TRUE(loaded_image_cached(first->id));
    // The replacement has the same id, so dropping the old entry would take away the picture now
    // in use. With picture(40) the ids differ and the entry goes.
    tracked_release_replaced(first, same);
    EXPECT_TRUE(loaded_image_cached(first->id));
    tracked_release_replaced(first, picture(40));
    EXPECT_FALSE(loaded_image_cached(first->id));
}

TEST(TrackedLoads, CoversComeFromTheFilesFolderByTheirType) {
    library::testing_support::TempDir dir;
    const auto track = dir / "song.flac";
    // The track holds plain text, so it has no embedded picture to offer and the cover.png beside
    // it has to be the source.
    std::ofstream(track) << "not audio";
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(QString::fromStdString((dir / "cover.png").string()), "PNG"));
    auto cover = run_load_job({track.string(), std::nullopt, false});
    ASSERT_TRUE(cover);
    EXPECT_EQ((*cover)->format, "png");
    // The thumbnail road never falls back to the file's picture.
    EXPECT_FALSE(run_load_job({track.string(), std::nullopt, true}));
    // Neither the folder nor the file exists here; the job answers with no picture instead of
    // failing.
    EXPECT_FALSE(run_load_job({(dir / "elsewhere/none.flac").string(), std::nullopt, false}));
    EXPECT_EQ(image_format_for_mime("image/jpg"), "jpeg");
    EXPECT_EQ(image_format_for_mime("image/tif"), "tiff");
    EXPECT_EQ(image_format_for_mime("image/svg+xml"), "svg");
    EXPECT_EQ(image_format_for_mime("image/x-icon"), "");
}

TEST(TrackedLoads, ThumbnailsComeFromTheJobsLookUpWhenItHasOne) {
    library::testing_support::TempDir dir;
    auto conn = library::open_thumbs_db(dir / "thumbs.db");
    ASSERT_TRUE(conn) << conn.error().message;
    const library::ThumbStore store = std::make_shared<library::ThumbCache>(std::move(*conn));
    const std::string remote = "https://music.example/rest/stream?id=7";
    // The store holds nothing for the track: the look-up (which would fetch
    // it from the server) gives the picture.
    std::vector<std::string> asked;
    // The look-up keeps a reference to the list, so the list must outlive the job. It records
    // every key it is asked for and returns three bytes that are no real image.
    LoadJob job{remote, store, true, [&asked](const library::ThumbStore&, std::string_view key) {
                    asked.emplace_back(key);
                    return std::optional<std::vector<std::uint8_t>>({9, 8, 7});
                }};
    const auto fetched = run_load_job(job);
    ASSERT_TRUE(fetched);
    // The bytes 9, 8, 7 still come back labelled jpeg, so a thumbnail's format is not worked out
    // from its content.
    EXPECT_EQ((*fetched)->format, "jpeg");
    // One entry, equal to the remote address: the look-up ran once and was given the job's path
    // unchanged as its key.
    EXPECT_EQ(asked, std::vector<std::string>{remote});
    // Without a look-up only what the store holds counts.
    EXPECT_FALSE(run_load_job({remote, store, true}));
}

}  // namespace
}  // namespace zyv::panel_kit
