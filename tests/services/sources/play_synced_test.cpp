// A Subsonic server synced into a fresh library and one of its tracks played
// by the real player on a memory output: the stored address carries no
// credentials, the open gets fresh ones from the account's resolver, and no
// secret reaches logs/zyv.log.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/logging/logger.h"
#include "core/settings/paths.h"
#include "net/fakes/fake_process.h"
#include "playback/streams/station.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/sources/sources.h"
#include "services/sources/sources_support.h"
#include "services/sources/sync.h"

namespace zyv::services::sources {
namespace {

using services::testing::MemoryDevices;
using services::testing::TempDir;
using testing::account;
using testing::save_accounts;
using testing::wait_until;
using zyv::testing::fakes::FakeProcess;
using zyv::testing::fakes::SeenRequest;
using Json = nlohmann::json;

constexpr char kPassword[] = "correct horse battery";

std::string file_text(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(PlaySynced, ASyncedTrackPlaysWithFreshCredentials) {
    testing::app();
    (void)core::testing::temp_home();
    ASSERT_TRUE(core::install_logger(core::data_dir()) || core::installed_log_file_path());
    core::update_settings(
        [](core::Settings& s) { s.session.continuation = core::ContinuationMode::off; });
    TempDir dir;
    const auto audio = (dir / "song.flac").string();
    ASSERT_TRUE(playback::testing::run_tool(
        {"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", audio, "synth", "6", "sine", "440"}));

    FakeProcess fake{
        "subsonic.py",
        {"--option", "user=listener", "--option", std::string("password=") + kPassword}};
    const Json library = {{"artists",
                           {{{"id", "ar1"},
                             {"albums",
                              {{{"id", "al1"},
                                {"songs",
                                 {{{"id", "song-1"},
                                   {"title", "Sine"},
                                   {"artist", "Lab"},
                                   {"album", "Tones"},
                                   {"suffix", "flac"},
                                   {"duration", 6}}}}}}}}}},
                          {"streams", {{"song-1", audio}}}};
    fake.cue({{"library", library}});
    const auto server = account(fake.url(""), "listener", kPassword);
    save_accounts({server});
    const std::string key = *account_source_key(server);

    Library catalogue(CatalogueSetup{core::data_dir()});
    ASSERT_TRUE(wait_until([&] { return catalogue.idle(); }));
    std::optional<base::Result<SyncReport>> synced;
    start_source_sync(key, catalogue, [&](auto r) { synced = std::move(r); });
    ASSERT_TRUE(wait_until([&] { return synced.has_value(); }));
    ASSERT_TRUE(*synced) << (*synced).error().message;
    EXPECT_EQ((*synced)->songs_written, 1u);

    MemoryDevices devices;
    PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = catalogue.db_path();
    env.station_opener = playback::streams::station_opener();
    Player player(std::move(env));
    player.play_items({ItemKey{"song-1", key, 0}}, 0);
    ASSERT_TRUE(wait_until([&] {
        auto np = player.now_playing();
        return np && np->position > 1.0;
    }));
    const auto np = player.now_playing();
    EXPECT_EQ(np->source_kind, SourceKind::subsonic);
    ASSERT_TRUE(np->duration);
    EXPECT_NEAR(*np->duration, 6.0, 0.1);

    player.stop();

    // The server now refuses the stream: the player skips the track, says
    // so in the log, naming it by its address's last piece, and goes on with
    // the file queued behind it.
    fake.cue({{"library", library},
              {"fail", {{"stream", {{"code", 70}, {"message", "Song not found"}}}}}});
    player.play_items({ItemKey{"song-1", key, 0}, ItemKey{audio, "local", 0}}, 0);
    const auto log_file = core::data_dir() / "logs" / "zyv.log";
    ASSERT_TRUE(wait_until(
        [&] { return file_text(log_file).find("Song not found") != std::string::npos; }));
    ASSERT_TRUE(wait_until([&] {
        auto now = player.now_playing();
        return now && now->item.path == audio && now->position > 0.5;
    })) << "the file behind the refused track plays";
    EXPECT_TRUE(player.transport_snapshot().playing);
    player.stop();

    // Each open was signed afresh: a token of the password with a salt of
    // its own (the server refuses reused salts and wrong tokens).
    std::vector<std::string> salts;
    for (const auto& r : fake.requests()) {
        if (r.path != "/rest/stream.view") continue;
        EXPECT_TRUE(r.raw_query.starts_with("id=song-1&format=raw&v=1.16.1&c=zyv&u=listener&t="))
            << r.raw_query;
        const auto salt = SeenRequest::pair_value(r.query, "s");
        if (salts.empty() || salts.back() != salt) salts.push_back(salt);
    }
    ASSERT_EQ(salts.size(), 2u);
    EXPECT_NE(salts[0], salts[1]);

    // Nothing secret went to the log: not the password, no token or salt the
    // server saw, no address's query, signed or not.
    const auto log = file_text(log_file);
    EXPECT_NE(log.find("skipping stream.view: "), std::string::npos) << log;
    EXPECT_EQ(log.find("stream.view?"), std::string::npos) << log;
    EXPECT_EQ(log.find(kPassword), std::string::npos);
    EXPECT_EQ(log.find("&t="), std::string::npos);
    for (const auto& r : fake.requests()) {
        for (const char* name : {"t", "s"}) {
            const auto value = SeenRequest::pair_value(r.query, name);
            ASSERT_FALSE(value.empty());
            EXPECT_EQ(log.find(value), std::string::npos) << name << "=" << value;
        }
    }
}

}  // namespace
}  // namespace zyv::services::sources
