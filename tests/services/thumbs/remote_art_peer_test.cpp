// Subsonic covers from the Subsonic fake: the song's cover-art id through
// getSong, the picture through getCoverArt at 512 px for thumbnails and 1280
// px for the cover panel, the thumbnail stored in shape under the song's
// path, and a failing server asked once in the failure memory's time.

#include <QImage>

#include <nlohmann/json.hpp>

#include "library/store/library_db.h"
#include "net/fakes/fake_process.h"
#include "net/subsonic/client.h"
#include "services/thumbs/remote_art.h"
#include "services/thumbs/thumbs_rig.h"

namespace zyv::services::testing {
namespace {

using zyv::testing::fakes::FakeProcess;
using zyv::testing::fakes::SeenRequest;

// Turns the picture into text so that it can travel inside the JSON cue. Each byte becomes two
// lowercase digits, high half first: 0x0a gives "0a".
std::string hex(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

// Runs the real art environment against the fake server. Accounts, plugins, database path, clock
// and failure memory are replaced, but the Subsonic fetch is left in place, so the requests can be
// counted.
class SubsonicArt : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        // Twice as wide as high and larger than a thumbnail, so both scaling and a lost shape
        // would show.
        cover = library::testing_support::make_image(800, 400, "PNG", 0xeeeeee);
        fake.cue({{"library",
                   {{"artists",
                     {{{"id", "ar1"},
                       {"albums",
                        {{{"id", "al1"},
                          {"songs",
                           {{{"id", "s1"}, {"title", "One"}, {"coverArt", "c1"}},
                            {{"id", "s2"}, {"title", "Bare"}}}}}}}}}},
                    {"covers", {{"c1", hex(cover)}}}}}});
        core::SubsonicAccount account;
        account.enabled = true;
        account.url = fake.url("");
        account.user = "listener";
        account.password = "s3cret pass";
        accounts.subsonic_servers = {account};
        // Has to be the key the art code derives from the saved account, or the rows inserted
        // below would belong to no known source.
        source = net::subsonic_source_key(
            net::subsonic_client(account.url, account.user, account.password));

        db = *open_temp_thumbs(dir);
        auto conn = library::open_library_connection(dir / "library.db");
        ASSERT_TRUE(conn);
        ASSERT_TRUE(library::migrate_library_db(*conn));
        // remote_thumbnail() is given just a path, so the tracks table has to say which source the
        // song belongs to.
        for (const char* song : {"s1", "s2"}) {
            auto st = conn->prepare(
                "INSERT INTO tracks (source, path, sub, title, artist, album_artist, album, genre, "
                "year, disc_no, "
                "track_no, duration_ms, size, mtime) VALUES (?1, ?2, 0, 't', 'a', '', 'b', '', "
                "2000, 0, 1, 1000, 0, "
                "0)");
            ASSERT_TRUE(st && st->bind_all(source, song) && st->run());
        }
        env = remote_art_env();
        env.saved_accounts = [this] { return accounts; };
        env.plugin_is_loaded = [](std::string_view) { return false; };
        env.library_db = [this] { return dir / "library.db"; };
        // Reads the member at each call, which lets a test move time forward by changing now.
        env.now = [this] { return now; };
        env.failures = &failures;
    }
    // Lists the picture requests in the order the server saw them, such as "c1@512". Other
    // requests, like getSong, are left out.
    std::vector<std::string> sizes_asked() {
        std::vector<std::string> out;
        for (const auto& r : fake.requests())
            if (r.path == "/rest/getCoverArt.view")
                out.push_back(SeenRequest::pair_value(r.query, "id") + "@" +
                              SeenRequest::pair_value(r.query, "size"));
        return out;
    }

    FakeProcess fake{"subsonic.py"};
    TempDir dir;
    ThumbDb db;
    core::AccountsState accounts;
    std::string source;
    std::vector<std::uint8_t> cover;
    RemoteArtEnv env;
    ArtFailures failures;
    ArtFailures::Clock::time_point now =
        ArtFailures::Clock::time_point{} + std::chrono::hours(1000);
};

TEST_F(SubsonicArt, ThumbnailsAreAskedAt512AndStoredInShapeUnderThePath) {
    const auto thumb = remote_thumbnail(db, "s1", env);
    ASSERT_TRUE(thumb);
    QImage image;
    ASSERT_TRUE(image.loadFromData(thumb->data(), int(thumb->size())));
    // 800 × 400 is scaled to fit 256 × 256: the width becomes 256 and the height 128.
    EXPECT_EQ(image.size(), QSize(256, 128));
    // The thumbnail is found under the bare path, without the source in front.
    EXPECT_EQ(library::thumb_get_or_make(db, "s1"), thumb);
    EXPECT_EQ(sizes_asked(), std::vector<std::string>{"c1@512"});

    const auto full = remote_cover(source, "s1", env);
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, cover);  // as the server sent it
    // The full cover needs a request of its own at the larger size; the stored thumbnail does not
    // stand in for it.
    EXPECT_EQ(sizes_asked(), (std::vector<std::string>{"c1@512", "c1@1280"}));
}

TEST_F(SubsonicArt, ASongWithoutCoverOrAFailingServerIsAskedOnceInFiveMinutes) {
    EXPECT_FALSE(remote_thumbnail(db, "s2", env));  // no cover-art id: getCoverArt is never asked
    EXPECT_TRUE(sizes_asked().empty());

    // This error comes from the song lookup, so the failure is noted before any picture is
    // requested.
    fake.cue({{"fail", {{"getSong", {{"code", 0}, {"message", "busy"}}}}}});
    EXPECT_FALSE(remote_thumbnail(db, "s1", env));
    const auto asked = fake.requests().size();
    // One second short of the 300 seconds a failure is remembered.
    now += std::chrono::seconds(299);
    EXPECT_FALSE(remote_thumbnail(db, "s1", env));
    EXPECT_EQ(fake.requests().size(), asked);
    // The song without a cover failed at the start of the test, and that is held in the same
    // memory as a server error.
    EXPECT_FALSE(remote_thumbnail(db, "s2", env));  // remembered as well
    EXPECT_EQ(fake.requests().size(), asked);
}

}  // namespace
}  // namespace zyv::services::testing
