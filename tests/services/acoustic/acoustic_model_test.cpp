// The model in force: the stored choice resolved against the catalogue, the
// downloaded weights and a weights file the user picked.

#include "services/acoustic/acoustic_model.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>
#include <fstream>

#include "acoustic/oracle_support.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "library/embeddings/embedding_store.h"
#include "library/store/library_db.h"

namespace zyv::services {
namespace {

namespace fs = std::filesystem;
using acoustic::kPannsModelId;
using acoustic::kTimbreModelId;

// Gives each test a weights file of its own, already recorded in the settings as the picked local
// model, with the built-in sketch as the model in force.
class ModelSetting : public ::testing::Test {
protected:
    void SetUp() override {
        (void)core::testing::temp_home();
        // The models folder belongs to the shared temporary home, not to `dir`, so what a test
        // puts there has to be removed separately.
        fs::create_directories(acoustic::models_dir());
        weights = dir.path / "my.checkpoint.safetensors";
        write(weights, "first checkpoint");
        // The settings outlive a single test, so all three model fields are set again here.
        core::update_settings([&](core::Settings& s) {
            s.acoustic_model = std::string(kTimbreModelId);
            s.acoustic_ml_model.clear();
            s.acoustic_local_model = local_record();
        });
    }
    // A network file left behind would count as installed in the next test; removing a file that
    // is not there is no error.
    void TearDown() override { fs::remove(acoustic::models_dir() / "panns-cnn10.safetensors"); }

    // Replaces the old content. The stream is a temporary, so the file is closed by the end of the
    // statement, before it is hashed or measured.
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
    // Describes the weights file as it is now: path, id derived from the digest, size and
    // modification time in whole seconds. The same bytes give the same id, whatever the time says.
    core::LocalModel local_record() {
        const auto digest = acoustic::file_sha256(weights).value();
        const auto size = fs::file_size(weights);
        struct stat st {};
        ::stat(weights.c_str(), &st);
        return {weights, acoustic::local_model_id(digest), size, st.st_mtim.tv_sec};
    }
    static std::string id_in_force() { return active_acoustic_model().id(); }
    // Sets the modification time to a moment in the past without changing the bytes.
    static void touch(const fs::path& p, long seconds_ago) {
        ASSERT_TRUE(playback::testing::run_tool(
            {"touch", "-d", "@" + std::to_string(std::time(nullptr) - seconds_ago), p.string()}));
    }

    playback::testing::TempDir dir;
    fs::path weights;
};

// The sketch answers for any choice that cannot be used: a network that is not on disk, an unknown
// id, an id in the wrong case or an empty one.
TEST_F(ModelSetting, TheSketchUntilSetAndWhileTheNetworkIsMissing) {
    EXPECT_EQ(id_in_force(), "dsp-timbre-1");
    set_active_acoustic_model(kPannsModelId);
    EXPECT_EQ(id_in_force(), "dsp-timbre-1");  // never downloaded
    // A file of the catalogue size counts as installed (its digest is tested on load).
    ASSERT_TRUE(playback::testing::run_tool(
        {"truncate", "-s", "25232732",
         (acoustic::models_dir() / "panns-cnn10.safetensors").string()}));
    // The same choice as before, now with a file in place, so this time the network comes into
    // force.
    set_active_acoustic_model(kPannsModelId);
    EXPECT_EQ(id_in_force(), "panns-cnn10");
    for (const char* unknown : {"openl3", "PANNS-CNN10", ""}) {
        set_active_acoustic_model(unknown);
        EXPECT_EQ(id_in_force(), "dsp-timbre-1") << unknown;
    }
}

TEST_F(ModelSetting, APickedFileStaysInForceWhileItIsTheSameCheckpoint) {
    const auto record = local_record();
    set_active_acoustic_model(record.id);
    EXPECT_EQ(id_in_force(), record.id);
    ASSERT_TRUE(active_acoustic_model().local());

    // Touched, same bytes: still in force, and the new time is confirmed.
    touch(weights, 3600);
    // Size and bytes match but the time does not, so the file has to be identified by its content
    // again and the stored time brought up to date.
    set_active_acoustic_model(record.id);
    EXPECT_EQ(id_in_force(), record.id);
    const auto stored = core::load_settings().acoustic_local_model;
    ASSERT_TRUE(stored);
    // The clock is read again here, after a tool has run, hence the two seconds of leeway.
    EXPECT_NEAR(double(stored->mtime), double(std::time(nullptr) - 3600), 2.0);
    EXPECT_EQ(*stored, local_record());

    // Another checkpoint at the same path: refused with a warning, record kept.
    acoustic::testing::LogCatcher log;
    // The new text also has another length, so both size and digest differ from the record.
    write(weights, "a different checkpoint");
    set_active_acoustic_model(record.id);
    EXPECT_EQ(id_in_force(), "dsp-timbre-1");
    // Keeping the record means that a refusal does not make the user's pick disappear from the
    // settings.
    EXPECT_EQ(core::load_settings().acoustic_local_model, stored);
    EXPECT_EQ(
        log.texts(base::LogLevel::Warn, "zyv_services::acoustic"),
        std::vector<std::string>{"settings: " + weights.string() + " is no longer the checkpoint " +
                                 record.id + " was named after"});

    fs::remove(weights);
    // Once the file is gone the id resolves to nothing, although its record is still stored.
    EXPECT_EQ(resolve_acoustic_model(record.id), std::nullopt);
    // An id of the local form that matches no record is no model either.
    EXPECT_EQ(resolve_acoustic_model("local-0000000000000000"), std::nullopt);
}

// The stored network choice is separate from the model in force: an empty value, the sketch's id
// and an unknown id all show the catalogue network, and a picked file shows as itself.
TEST_F(ModelSetting, TheNetworkTheModelsPageShowsAsChosen) {
    for (const char* ml : {"", "dsp-timbre-1", "openl3"}) {
        core::update_settings([&](core::Settings& s) { s.acoustic_ml_model = ml; });
        EXPECT_EQ(stored_acoustic_model().id(), "panns-cnn10") << ml;
    }
    const auto record = local_record();
    core::update_settings([&](core::Settings& s) { s.acoustic_ml_model = record.id; });
    EXPECT_EQ(stored_acoustic_model().id(), record.id);
    core::update_settings([&](core::Settings& s) { s.acoustic_ml_model = "panns-cnn10"; });
    EXPECT_EQ(stored_acoustic_model().id(), "panns-cnn10");  // even before its download
}

TEST_F(ModelSetting, SwitchingModelsFollowsTheirVectors) {
    const fs::path db = dir.path / "library.db";
    {
        auto conn = library::open_library_connection(db);
        ASSERT_TRUE(conn && library::migrate_library_db(*conn));
        ASSERT_TRUE(
            conn->exec("INSERT INTO tracks (path, title, artist, album, genre, year, "
                       "track_no, duration_ms, size, mtime) VALUES ('/m/a.flac', 't', "
                       "'a', 'b', '', 0, 1, 1000, 1, 1)"));
        // The single track is the first row of a new database, hence id 1. It gets a vector for
        // the sketch only.
        ASSERT_TRUE(library::store_embedding(*conn, 1, "dsp-timbre-1", std::vector<float>{1}));
    }
    // Similarity depends on the analysis being switched on as well as on vectors, so this is set
    // before either switch.
    core::set_acoustic_analysis(true);
    const auto record = local_record();
    switch_acoustic_model(record.id, db);
    EXPECT_EQ(core::load_settings().acoustic_model, record.id);
    EXPECT_EQ(id_in_force(), record.id);
    EXPECT_FALSE(core::similarity_available());  // the new model has no vectors yet
    // The sketch's vector was not deleted by the switch away from it, so similarity is back
    // without a new pass.
    switch_acoustic_model(kTimbreModelId, db);
    EXPECT_TRUE(core::similarity_available());
}

}  // namespace
}  // namespace zyv::services
