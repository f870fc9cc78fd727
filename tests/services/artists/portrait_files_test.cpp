// Portrait thumbnails: the empty marks that stop searches, the 256-pixel
// JPEG, clearing the cache, and files that are never seen cut short while
// another call writes them.

#include <QImage>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "services/artists/artist_rig.h"
#include "services/artists/biography.h"
#include "services/artists/portrait_files.h"

namespace zyv::services::artists::testing {
namespace {

// The format is guessed from the bytes themselves. Bytes that don't decode leave a null image,
// whose size is 0 by 0, so a caller that compares sizes fails.
QImage decode(const Bytes& b) {
    QImage image;
    image.loadFromData(b.data(), int(b.size()));
    return image;
}

// GoogleTest builds a new fixture, and so a new rig, for each test. A test sets what the services
// answer through rig.picture and rig.files, asks for the thumbnail, then checks the call counts in
// rig.calls and the files left in the cache folder.
class Portraits : public ::testing::Test {
protected:
    // The stem is made from "ada" while thumb() asks for " Ada ". The file checks therefore hold
    // only if both spellings lead to the same cache file.
    std::filesystem::path path(const std::string& ext) const {
        return rig.folder() / (cache_file_stem("ada") + "." + ext);
    }
    // The answer has two layers: a failed Result is an error, while a good Result with an empty
    // optional means the artist has no portrait. Tests must check the outer layer before they look
    // at the inner one.
    base::Result<std::optional<Bytes>> thumb() { return artist_thumbnail(" Ada ", rig.deps); }
    ArtistRig rig;
};

TEST_F(Portraits, AnEmptyThumbnailAnswersAtOnce) {
    write_all(path("thumb"), "");
    // With a picture that decodes lying beside the mark, a call that overlooked the empty
    // thumbnail would have something to scale and would return bytes.
    write_all(path("img"), text_of(make_image(10, 10, "JPG")));
    auto got = thumb();
    ASSERT_TRUE(got);
    EXPECT_FALSE(*got);
    EXPECT_TRUE(rig.calls.empty());
    EXPECT_TRUE(read_all(path("thumb")).empty());
}

TEST_F(Portraits, WithTheSwitchOffNothingIsSearchedOrMarked) {
    rig.lastfm = false;
    auto got = thumb();
    ASSERT_TRUE(got);
    EXPECT_FALSE(*got);
    // No mark may be written here. An empty file would go on stopping searches after the switch is
    // turned on again.
    EXPECT_TRUE(rig.files_on_disk().empty());
}

TEST_F(Portraits, ASearchThatFindsNothingMarksBothFiles) {
    auto got = thumb();
    ASSERT_TRUE(got);
    EXPECT_FALSE(*got);
    // The rig counts a call under its kind and also under the kind with its argument. The longer
    // key shows that the name is trimmed but keeps its capital when it is sent.
    EXPECT_EQ(rig.calls["picture Ada"], 1);
    EXPECT_TRUE(std::filesystem::exists(path("img")));
    EXPECT_EQ(std::filesystem::file_size(path("img")), 0u);
    // This overload of file_size throws when the file is missing, so a thumbnail that was never
    // written fails the test as well.
    EXPECT_EQ(std::filesystem::file_size(path("thumb")), 0u);
    // The second call is answered by the marks, which is why the count below stays at 1.
    ASSERT_TRUE(thumb());
    EXPECT_EQ(rig.calls["picture"], 1);
    // The biography honours the mark as well.
    rig.info = std::optional(net::ArtistInfo{.name = "Ada"});
    ASSERT_TRUE(fetch_artist_biography("Ada", false, rig.deps));
    EXPECT_EQ(rig.calls["picture"], 1);
}

TEST_F(Portraits, FailuresAreTheResultAndLeaveNoFile) {
    rig.picture = base::fail("no connection");
    auto failed = thumb();
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "no connection");
    // The lookup now succeeds but rig.files has no such address, so the error comes from the
    // download step. This step is reached only because the first failure left no mark.
    rig.picture = std::optional<std::string>("http://img/missing");
    auto missing = thumb();
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "service returned 404");
    EXPECT_TRUE(rig.files_on_disk().empty());
}

TEST_F(Portraits, ThePictureIsScaledToFitTwoHundredFiftySixAsAnRgbJpeg) {
    // The longer side becomes 256 and the other follows in proportion, in both directions: 1000x10
    // shrinks to 256 by 2.56, rounded to 3, while 64x64 is enlarged to 256x256.
    struct Case {
        int w, h;
        QSize made;
        const char* format;
    };
    for (const auto& c : std::vector<Case>{{1000, 10, QSize(256, 3), "PNG"},
                                           {100, 50, QSize(256, 128), "PNG"},
                                           {64, 64, QSize(256, 256), "JPG"}}) {
        // Without this, the thumbnail of the previous row would answer and the new picture would
        // never be scaled.
        std::filesystem::remove_all(rig.folder());
        QImage art(c.w, c.h, QImage::Format_ARGB32);
        art.fill(QColor(200, 10, 10, 100));  // partly transparent
        QByteArray bytes;
        // QBuffer writes straight into the byte array, so the array can be read below without
        // closing the buffer.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        art.save(&buffer, c.format);
        rig.picture = std::optional<std::string>("http://img/a");
        rig.files["http://img/a"] = Bytes(bytes.begin(), bytes.end());
        auto got = thumb();
        ASSERT_TRUE(got && *got);
        const QImage made = decode(**got);
        EXPECT_EQ(made.size(), c.made) << c.w << "x" << c.h;
        EXPECT_FALSE(made.hasAlphaChannel());
        EXPECT_EQ(made.format(), QImage::Format_RGB32);  // how Qt reads a JPEG back
        EXPECT_EQ(read_all(path("thumb")), text_of(**got));
        // The downloaded picture is stored byte for byte; only the thumbnail is re-encoded.
        EXPECT_EQ(read_all(path("img")), text_of(rig.files["http://img/a"]));
    }
}

TEST_F(Portraits, AnUndecodablePictureMarksTheThumbnailAndStays) {
    write_all(path("img"), "not an image");
    auto got = thumb();
    ASSERT_TRUE(got);
    EXPECT_FALSE(*got);
    EXPECT_EQ(std::filesystem::file_size(path("thumb")), 0u);
    EXPECT_EQ(read_all(path("img")), "not an image");
    // The stored picture is not searched for again although it can't be decoded. From now on the
    // empty thumbnail gives the answer.
    EXPECT_TRUE(rig.calls.empty());
}

TEST_F(Portraits, ClearingTheCacheStartsOverAndLeavesALinkedFolderAlone) {
    rig.picture = std::optional<std::string>("http://img/a");
    rig.files["http://img/a"] = make_image(20, 20, "JPG");
    ASSERT_TRUE(thumb());
    // A file one level down makes sure that clearing removes subfolders too.
    write_all(rig.folder() / "tracks" / "x.json", "{}");
    clear_artist_cache(rig.deps);
    EXPECT_FALSE(std::filesystem::exists(rig.folder()));
    ASSERT_TRUE(thumb());
    // The count reaches 2 only if clearing removed the stored portrait; a thumbnail left behind
    // would have answered and kept it at 1.
    EXPECT_EQ(rig.calls["picture"], 2);

    // A link to a folder elsewhere: the link goes, the folder and its files stay.
    std::filesystem::remove_all(rig.folder());
    const auto elsewhere = rig.dir.path() / "elsewhere";
    write_all(elsewhere / "keep.json", "{}");
    std::filesystem::create_directory_symlink(elsewhere, rig.folder());
    clear_artist_cache(rig.deps);
    // symlink_status looks at the link itself. A plain exists() follows it and would also report
    // false for a link that is still there but points nowhere.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(rig.folder())));
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "keep.json"));
}

// A reader never sees a cache file part-written: a crash or a second call
// meets the old content or the new, whole.
TEST(CacheFiles, AReaderNeverMeetsAFileCutShort) {
    TempDir dir;
    const auto file = dir.path() / "artists" / "big.img";
    // Each text repeats one letter and the lengths are far apart, 1000 against 4194304 bytes, so a
    // cut or mixed read equals neither of them.
    const std::string small(1000, 's'), big(4 << 20, 'b');
    // The file must exist before the reader starts, because a read that finds nothing is counted
    // as torn.
    write_cache_file(file, small);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 40; ++i) write_cache_file(file, i % 2 ? small : big);
        done = true;
    });
    int torn = 0, reads = 0;
    while (!done) {
        auto text = read_cache_file(file);
        ++reads;
        if (!text || (*text != small && *text != big)) ++torn;
    }
    writer.join();
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    // Once the writes are over, no temporary file may remain beside the real one.
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path()))
        EXPECT_EQ(e.path().filename(), "big.img");
}

// Calls for one artist racing each other: the portrait is never marked empty
// because one call read the picture another was writing.
TEST(CacheFiles, RacingPortraitCallsKeepThePortrait) {
    ArtistRig rig;
    // A large picture takes time to write and decode, which widens the span in which one call can
    // meet another's unfinished work.
    QImage noisy(1600, 1600, QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    noisy.save(&buffer, "PNG");
    // Fakes that share nothing between the racing calls.
    auto deps = rig.deps;
    const Bytes picture(bytes.begin(), bytes.end());
    deps.picture_address = [](const std::string&) -> base::Result<std::optional<std::string>> {
        return std::optional<std::string>("http://img/big");
    };
    // The bytes are captured by value and each call returns its own copy, so the threads have no
    // buffer in common.
    deps.download = [picture](const std::string&) -> base::Result<Bytes> { return picture; };
    for (int round = 0; round < 6; ++round) {
        // Each round has to start without a thumbnail, or the four calls would just read the
        // finished one and not race.
        clear_artist_cache(deps);
        std::vector<std::thread> calls;
        std::atomic<int> empty{0};
        for (int i = 0; i < 4; ++i)
            calls.emplace_back([&] {
                auto got = artist_thumbnail("Ada", deps);
                // Only a good Result without a portrait is counted. A failed call is not, so the
                // file checks after the join are needed as well.
                if (got && !*got) ++empty;
            });
        // Destroying a thread that is still joinable ends the program, and the threads use locals
        // of this round by reference.
        for (auto& t : calls) t.join();
        EXPECT_EQ(empty, 0) << "round " << round;
        const auto thumb = artist_paths("Ada", deps).thumbnail;
        ASSERT_TRUE(std::filesystem::exists(thumb));
        EXPECT_GT(std::filesystem::file_size(thumb), 0u) << "round " << round;
    }
}

// A write cut off between its temporary file and the rename leaves the
// temporary file; the next start removes those of writers that are gone and
// keeps a running writer's and every other name.
TEST(WriteTemps, OnlyThoseOfEndedWritersAreRemoved) {
    ArtistRig rig;
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) ::_exit(0);
    // The child has to be reaped before its id counts as gone, since an exited process that nobody
    // has waited for still holds its id. It leaves through _exit so that it doesn't run the exit
    // handlers copied from the test program.
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const auto tmp = [](pid_t pid, int n) {
        return ".tmp-" + std::to_string(pid) + "-" + std::to_string(n);
    };
    const std::vector<std::string> stale = {"a.json" + tmp(ended, 3),
                                            "tracks/b.json" + tmp(ended, 12)};
    // The first temporary name belongs to this process and the second to its parent, both running.
    // The others don't have the full form of a process id and a number: one has neither, one ends
    // in a letter, and one has nothing between the dashes.
    const std::vector<std::string> kept = {"a.json",
                                           "a.img" + tmp(::getpid(), 1),
                                           "a.bg" + tmp(::getppid(), 2),
                                           "c.json.tmp",
                                           "c.json.tmp-" + std::to_string(ended) + "-x",
                                           "c.json.tmp--4"};
    for (const auto& name : stale) write_all(rig.folder() / name, "cut");
    for (const auto& name : kept) write_all(rig.folder() / name, "whole");
    EXPECT_EQ(remove_stale_write_temps(rig.folder()), stale.size());
    for (const auto& name : stale)
        EXPECT_FALSE(std::filesystem::exists(rig.folder() / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(rig.folder() / name)) << name;
    // A folder that doesn't exist counts as nothing to remove and is not an error.
    EXPECT_EQ(remove_stale_write_temps(rig.folder() / "missing"), 0u);
}

}  // namespace
}  // namespace zyv::services::artists::testing
