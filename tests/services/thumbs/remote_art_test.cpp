// Remote cover art: the art sources in saved order, local files left alone,
// the 300 s failure memory shared by every caller and its pruning, plugin art
// cut square and Subsonic art kept in shape, the full-size cover only for a
// source that can give art now.

#include <QImage>

#include "library/store/library_db.h"
#include "net/subsonic/client.h"
#include "services/thumbs/remote_art.h"
#include "services/thumbs/thumbs_rig.h"

namespace zyv::services::testing {
namespace {

using namespace std::chrono_literals;
using Clock = ArtFailures::Clock;

core::SubsonicAccount account(std::string url, bool on = true) {
    core::SubsonicAccount a;
    a.enabled = on;
    a.url = std::move(url);
    a.user = "u";
    a.password = "p";
    return a;
}

// Derives the key from the account's address, user and password through the client, so expected
// names are never written out by hand.
std::string source_of(const core::SubsonicAccount& a) {
    return net::subsonic_source_key(net::subsonic_client(a.url, a.user, a.password));
}

core::PluginRecord plugin(std::string id, bool on = true) {
    core::PluginRecord r;
    r.id = std::move(id);
    r.enabled = on;
    return r;
}

QImage decoded(const ImageBytes& bytes) {
    QImage image;
    image.loadFromData(bytes.data(), int(bytes.size()));
    return image;
}

// Replaces both fetchers with recorders, so no test goes to the network. What was requested is in
// asked, and what the source answers is set through plugin_art and subsonic_art.
class RemoteArt : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        db = *open_temp_thumbs(dir);
        auto conn = library::open_library_connection(dir / "library.db");
        ASSERT_TRUE(conn);
        ASSERT_TRUE(library::migrate_library_db(*conn));
        library = std::make_unique<library::sqlite::Connection>(std::move(*conn));
        // The enabled account has to stay at index 1, because subsonic() takes its key from there.
        accounts.subsonic_servers = {account("http://127.0.0.1:9/off", false),
                                     account("http://127.0.0.1:9/music")};
        // Covers the three cases for a plugin: switched off, usable, and switched on but not
        // loaded.
        accounts.plugins = {plugin("off", false), plugin("shelf"), plugin("gone")};
        env.saved_accounts = [this] {
            // Counts how often the settings are read, which shows whether a call got past the
            // failure memory.
            ++account_reads;
            return accounts;
        };
        env.plugin_is_loaded = [](std::string_view id) { return id != "gone"; };
        env.plugin_cover = [this](const std::string& source,
                                  const std::string& key) -> std::optional<ImageBytes> {
            asked.push_back(source + " " + key);
            return plugin_art;
        };
        env.subsonic_cover = [this](const core::AccountsState&, const std::string& source,
                                    const std::string& song,
                                    unsigned size) -> std::optional<ImageBytes> {
            asked.push_back(source + " " + song + " " + std::to_string(size));
            return subsonic_art;
        };
        env.library_db = [this] { return dir / "library.db"; };
        env.now = [this] { return now; };
        env.failures = &failures;
    }
    // Stores a track with filler values; just the source and the path matter to the art lookup.
    void add_row(const std::string& source, const std::string& path) {
        auto st = library->prepare(
            "INSERT INTO tracks (source, path, sub, title, artist, album_artist, album, genre, "
            "year, "
            "disc_no, track_no, duration_ms, size, mtime) VALUES (?1, ?2, 0, 't', 'a', '', 'b', "
            "'', "
            "2000, 0, 1, 1000, 0, 0)");
        ASSERT_TRUE(st);
        ASSERT_TRUE(st->bind_all(source, path));
        ASSERT_TRUE(st->run());
    }
    std::string subsonic() const { return source_of(accounts.subsonic_servers[1]); }

    TempDir dir;
    ThumbDb db;
    std::unique_ptr<library::sqlite::Connection> library;
    core::AccountsState accounts;
    RemoteArtEnv env;
    ArtFailures failures;
    // Starts well away from the clock's zero point, so tests can step forward from an ordinary
    // time.
    Clock::time_point now = Clock::time_point{} + 1000h;
    int account_reads = 0;
    std::vector<std::string> asked;
    // Left empty, both answers mean that the source has no picture, so a test has to set one to
    // get a success.
    std::optional<ImageBytes> plugin_art;
    std::optional<ImageBytes> subsonic_art;
};

TEST_F(RemoteArt, TheSourcesAreTheSwitchedOnAccountsThenTheLoadedPlugins) {
    EXPECT_EQ(art_source_names(accounts, env.plugin_is_loaded),
              (std::vector<std::string>{subsonic(), "plugin:shelf"}));
}

// The file really exists on disk. The call returns before the accounts are read, and notes no
// failure.
TEST_F(RemoteArt, ALocalFileGetsNoRemoteArtAndNoFailureRecord) {
    library::testing_support::write_bytes(dir / "song.flac", {1, 2, 3});
    EXPECT_FALSE(remote_thumbnail(db, (dir / "song.flac").string(), env));
    EXPECT_EQ(failures.size(), 0u);
    EXPECT_EQ(account_reads, 0);
}

TEST_F(RemoteArt, WithNoSourceTheFailureIsRememberedAndNothingIsReadAgain) {
    accounts = {};
    EXPECT_FALSE(remote_thumbnail(db, "song-1", env));
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(account_reads, 1);
    // At 299 seconds the failure still counts, and one more second makes it 300, when it has
    // expired. The number of account reads shows which calls went through.
    now += 299s;
    EXPECT_FALSE(remote_thumbnail(db, "song-1", env));
    EXPECT_EQ(account_reads, 1);
    now += 1s;
    EXPECT_FALSE(remote_thumbnail(db, "song-1", env));
    EXPECT_EQ(account_reads, 2);
}

TEST_F(RemoteArt, APathUnderTwoSourcesUsesTheFirstAndStoresUnderItsPath) {
    // The plugin's row goes in first on purpose: the order of the sources decides, not the order
    // of the rows.
    add_row("plugin:shelf", "song-1");
    add_row(subsonic(), "song-1");
    subsonic_art = library::testing_support::make_image(600, 300, "JPG");
    auto thumb = remote_thumbnail(db, "song-1", env);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(asked, std::vector<std::string>{subsonic() + " song-1 512"});
    // A Subsonic cover keeps its shape within 256 × 256.
    EXPECT_EQ(decoded(*thumb).size(), QSize(256, 128));
    EXPECT_EQ(library::thumb_get_or_make(db, "song-1"), thumb);
}

TEST_F(RemoteArt, APluginTrackIsStoredUnderItsItemKeyCutSquare) {
    add_row("plugin:shelf", "k9");
    plugin_art = library::testing_support::make_image(300, 100, "PNG");
    auto thumb = remote_thumbnail(db, "k9", env);
    ASSERT_TRUE(thumb);
    // 300 × 100 comes out as a full 256 × 256 square, where a Subsonic picture would keep its
    // shape.
    EXPECT_EQ(decoded(*thumb).size(), QSize(256, 256));
    // Plugin art is filed under source and key joined by a bar, so nothing is found under the bare
    // key.
    EXPECT_EQ(library::thumb_get_or_make(db, "plugin:shelf|k9"), thumb);
    EXPECT_FALSE(library::thumb_get_or_make(db, "k9"));
    // A stored item is answered from thumbs.db without asking the plugin.
    asked.clear();
    EXPECT_EQ(plugin_thumbnail(db, "plugin:shelf", "k9", env), thumb);
    EXPECT_TRUE(asked.empty());
}

TEST_F(RemoteArt, AFailingServerIsAskedOncePerFiveMinutesUntilItAnswers) {
    add_row(subsonic(), "song-2");
    // Three calls lead to one request; the second and third are answered from the failure memory.
    for (int call = 0; call < 3; ++call) EXPECT_FALSE(remote_thumbnail(db, "song-2", env));
    EXPECT_EQ(asked.size(), 1u);
    now += 300s;
    subsonic_art = library::testing_support::make_image(50, 50, "JPG");
    EXPECT_TRUE(remote_thumbnail(db, "song-2", env));
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(failures.size(), 0u);  // the success removed the record
}

// The failure record uses the same joined key as the stored thumbnail.
TEST_F(RemoteArt, APluginItemFailureIsRememberedUnderItsItemKey) {
    EXPECT_FALSE(plugin_thumbnail(db, "plugin:shelf", "x", env));
    EXPECT_TRUE(failures.recently_failed("plugin:shelf|x", now));
    EXPECT_FALSE(plugin_thumbnail(db, "plugin:shelf", "x", env));
    EXPECT_EQ(asked.size(), 1u);
    // Without the memory the plugin is asked every time.
    EXPECT_FALSE(fetch_plugin_thumbnail(db, "plugin:shelf", "x", env));
    EXPECT_EQ(asked.size(), 2u);
}

// A source that cannot give art now is turned down without a failure record, so it can be asked as
// soon as it is available again.
TEST_F(RemoteArt, TheFullSizeCoverComesOnlyFromASourceThatCanGiveArt) {
    plugin_art = library::testing_support::make_image(900, 300, "PNG");
    // Three bytes that are no complete picture: they come back unchanged, so the full cover is not
    // decoded on the way.
    subsonic_art = ImageBytes{'G', 'I', 'F'};
    EXPECT_FALSE(remote_cover("plugin:off", "k", env));
    EXPECT_FALSE(remote_cover("plugin:gone", "k", env));
    EXPECT_EQ(failures.size(), 0u);
    EXPECT_EQ(remote_cover("plugin:shelf", "k", env), plugin_art);  // unchanged, not scaled
    EXPECT_EQ(remote_cover(subsonic(), "song-3", env), subsonic_art);
    EXPECT_EQ(asked.back(), subsonic() + " song-3 1280");
    subsonic_art.reset();
    EXPECT_FALSE(remote_cover(subsonic(), "song-4", env));
    // The suffix gives the full-size cover its own record, apart from the one for thumbnails.
    EXPECT_TRUE(failures.recently_failed(subsonic() + "|song-4|full", now));
    // The connection is used under its lock, as it belongs to the shared thumbnail store.
    std::lock_guard guard(db->lock);
    // Full covers are never written to the store. A failed query gives -1, so it cannot pass for
    // an empty table.
    EXPECT_EQ(db->conn.query_int("SELECT COUNT(*) FROM thumbs").value_or(-1), 0);
}

TEST(ArtFailureMemory, PrunesOnlyOncePastItsSizeAndOnlyWhatExpired) {
    ArtFailures memory;
    const auto start = Clock::time_point{} + 1000h;
    // Exactly 5000 records are still within the limit, so nothing is pruned yet.
    for (int i = 0; i < 5000; ++i) memory.note_failure("k" + std::to_string(i), start + 1s);
    EXPECT_EQ(memory.size(), 5000u);
    // This goes past the limit, but the first 5000 are 199 seconds old and all stay. The limit
    // starts a clean-up and does not cap the size.
    memory.note_failure("young", start + 200s);
    EXPECT_EQ(memory.size(), 5001u);  // none had expired
    // Now the first 5000 are 300 seconds old and go, while "young" at 101 seconds stays beside the
    // new record.
    memory.note_failure("later", start + 301s);
    EXPECT_EQ(memory.size(), 2u);  // the first 5000 were 300 s old
    EXPECT_TRUE(memory.recently_failed("young", start + 301s));
    EXPECT_FALSE(memory.recently_failed("k1", start + 301s));
    // A clock that went back counts as no time passed.
    EXPECT_TRUE(memory.recently_failed("later", start));
}

}  // namespace
}  // namespace zyv::services::testing
