// Models and descriptions: the catalogue and its files, loading a model into
// a describer, the finiteness test, and the names and ids shown for models.

#include "acoustic/describe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "acoustic/oracle_support.h"
#include "core/settings/paths.h"

namespace zyv::acoustic {
namespace {

using playback::testing::run_shell;
using playback::testing::run_tool;
using playback::testing::TempDir;

// Exercises the model catalogue, weight files on disk, model loading and track descriptions
// against real files, with shell tools making the inputs. Each Describe test owns a temporary
// folder, and SetUp points the data folder into it before any code asks for models_dir(). Tests
// then put files of chosen sizes at weights_file(), or wrap any path with local(), and check
// results and exact error texts. The finiteness test needs no files and so stands outside the
// fixture.
class Describe : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder is fixed on first use in this process.
        ::setenv("XDG_DATA_HOME", (dir / "share").c_str(), 1);
        // Must stay below setenv, since models_dir() looks up the data folder. The folder has to
        // exist because truncate creates a missing file but not its parent.
        std::filesystem::create_directories(models_dir());
    }
    std::filesystem::path weights_file() const { return models_dir() / "panns-cnn10.safetensors"; }
    // Touches no disk, so the path may name a folder, a missing file or bytes that are not UTF-8.
    static std::shared_ptr<const core::LocalModel> local(
        std::filesystem::path path, std::string id = "local-0123456789abcdef") {
        return std::make_shared<const core::LocalModel>(
            core::LocalModel{std::move(path), id, 0, 0});
    }
    TempDir dir;
};

TEST_F(Describe, TheCatalogue) {
    const auto all = model_catalog();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].id, "dsp-timbre-1");
    EXPECT_EQ(all[0].dim, 64u);
    EXPECT_FALSE(all[0].weights);
    EXPECT_EQ(all[1].id, "panns-cnn10");
    EXPECT_EQ(all[1].dim, 512u);
    ASSERT_TRUE(all[1].weights);
    EXPECT_EQ(all[1].weights->file, "panns-cnn10.safetensors");
    EXPECT_EQ(all[1].weights->size, 25232732u);
    // Compares addresses, not contents: find_model must point into the same storage that
    // model_catalog() exposes, so a catalogue handed out by copy would fail here.
    EXPECT_EQ(find_model("panns-cnn10"), &all[1]);
    // Ids match exactly, with no case folding and no trimming of spaces.
    EXPECT_EQ(find_model("PANNS-CNN10"), nullptr);
    EXPECT_EQ(find_model(" panns-cnn10"), nullptr);
    EXPECT_EQ(models_dir(), core::data_dir() / "models");
    EXPECT_EQ(model_file_path(all[0]), std::nullopt);
    EXPECT_EQ(model_file_path(all[1]), weights_file());
}

TEST_F(Describe, WeightFilesAreJudgedBySizeUntilTheirDigestIsTested) {
    const CatalogModel& panns = *find_model(kPannsModelId);
    const CatalogModel& sketch = *find_model(kTimbreModelId);
    // A model without weights needs no file, so it counts as installed at once, yet its size is
    // nullopt rather than 0.
    EXPECT_TRUE(model_installed(sketch));
    EXPECT_EQ(model_file_size(sketch), std::nullopt);
    EXPECT_FALSE(model_installed(panns));
    EXPECT_EQ(model_file_size(panns), std::nullopt);
    EXPECT_TRUE(delete_model_file(panns));  // already gone counts as removed

    // The right length, the wrong content.
    ASSERT_TRUE(run_tool({"truncate", "-s", "25232732", weights_file().string()}));
    EXPECT_TRUE(model_installed(panns));
    EXPECT_EQ(model_file_size(panns), 25232732u);
    // An empty file is a file: 0 bytes on disk, not none.
    ASSERT_TRUE(run_tool({"truncate", "-s", "0", weights_file().string()}));
    EXPECT_EQ(model_file_size(panns), 0u);
    ASSERT_TRUE(run_tool({"truncate", "-s", "25232732", weights_file().string()}));
    // sha256sum prints 64 hex digits before the file name, and substr keeps just those. The
    // expected digest thus comes from outside the code under test.
    const std::string digest =
        run_shell("sha256sum '" + weights_file().string() + "'").substr(0, 64);
    auto verified = verify_model_file(panns);
    ASSERT_FALSE(verified);
    EXPECT_EQ(
        verified.error().message,
        "panns-cnn10.safetensors is not the file the catalog describes (sha256 " + digest + ")");
    EXPECT_EQ(file_sha256(weights_file()).value(), digest);

    // One byte short of the catalogue's size is enough to count as not installed, but the file can
    // still be deleted.
    ASSERT_TRUE(run_tool({"truncate", "-s", "25232731", weights_file().string()}));
    EXPECT_FALSE(model_installed(panns));
    EXPECT_TRUE(delete_model_file(panns));
    EXPECT_FALSE(std::filesystem::exists(weights_file()));
    auto gone = file_sha256(weights_file());
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error().message, weights_file().string() + ": No such file or directory");
}

TEST_F(Describe, LoadingAModelIntoADescriber) {
    auto sketch = load_model(*find_model(kTimbreModelId));
    ASSERT_TRUE(sketch);
    // Success holding a null pointer is how the sketch is represented, so callers must test the
    // result, not the pointer. describer_dim reads null as 64.
    EXPECT_EQ(*sketch, nullptr);
    EXPECT_EQ(describer_dim(*sketch), 64u);

    auto never_downloaded = load_model(*find_model(kPannsModelId));
    ASSERT_FALSE(never_downloaded);
    EXPECT_EQ(never_downloaded.error().message,
              weights_file().string() + ": No such file or directory");

    // Only the id differs from a loadable entry, which shows that load_model chooses by id and not
    // by the absence of weights.
    CatalogModel other = *find_model(kTimbreModelId);
    other.id = "openl3-512";
    auto unknown = load_model(other);
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().message, "no extractor is built for openl3-512");

    // Has to exist before load_model runs, or the line logged during loading would be missed.
    testing::LogCatcher log;
    auto network = load_model(local(testing::oracle_weights(dir, "plain")));
    ASSERT_TRUE(network) << network.error().message;
    ASSERT_NE(*network, nullptr);
    EXPECT_EQ(describer_dim(*network), 512u);
    EXPECT_EQ(
        log.texts(base::LogLevel::Info, "zyv_acoustic"),
        std::vector<std::string>{"acoustic: local-0123456789abcdef loaded, running on the CPU"});
    auto missing = load_model(local(dir / "nowhere.safetensors"));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message,
              (dir / "nowhere.safetensors").string() + ": No such file or directory");
}

TEST(FiniteDescription, ExponentBitsAllOnesAreRefused) {
    const float inf = std::numeric_limits<float>::infinity();
    // Covers a bad value in the middle, alone and in front, as well as a signaling NaN.
    const std::vector<std::vector<float>> refused = {
        {1, NAN, 2}, {inf}, {-inf, 0}, {std::numeric_limits<float>::signaling_NaN()}};
    for (const auto& v : refused) {
        auto r = finite_description(v);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().message, "the description came out with a NaN or an infinity in it");
    }
    // The accepted extremes: zeros and the smallest denormal have exponent bits all zero, while
    // max() has exponent 254, one below the 255 that marks infinities and NaNs.
    const std::vector<float> fine = {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(), -3.5f,
                                     std::numeric_limits<float>::max()};
    EXPECT_EQ(finite_description(fine).value(), fine);
}

TEST_F(Describe, ASketchOfARealFile) {
    const auto file = dir / "noise.flac";
    ASSERT_TRUE(run_tool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", file.string(), "synth",
                          "6", "pinknoise", "vol", "0.3"}));
    // The null describer selects the sketch, hence 64 values.
    auto v = describe_track(nullptr, file, 6000);
    ASSERT_TRUE(v) << v.error().message;
    ASSERT_EQ(v->size(), 64u);
    for (float x : *v) EXPECT_TRUE(std::isfinite(x));
    auto gone = describe_track(nullptr, dir / "gone.flac", 6000);
    EXPECT_FALSE(gone);
}

TEST_F(Describe, NamesIdsAndAvailability) {
    EXPECT_EQ(model_display_name(*find_model(kPannsModelId)), "PANNs CNN10");
    // Only the last extension is dropped.
    EXPECT_EQ(model_display_name(local("/models/my.best.safetensors")), "my.best");
    // A root path has no file name to show, so a fixed name takes over.
    EXPECT_EQ(model_display_name(local("/")), "Custom model");
    // 0xE9 opens a three-byte UTF-8 sequence, but nothing follows it once the extension is gone,
    // so it becomes one U+FFFD.
    EXPECT_EQ(model_display_name(local("/models/caf\xe9.bin")), "caf\xef\xbf\xbd");
    // Overlong forms, surrogates and leads past U+10FFFF are as invalid as a
    // stray byte: each stretch becomes U+FFFD, never raw bytes.
    const std::string r = "\xef\xbf\xbd";
    EXPECT_EQ(model_display_name(local("/m/a\xc0\xaf.bin")), "a" + r + r);
    // After 0xED only 0x80 to 0x9F may follow, so 0xA0 breaks the sequence at once and all three
    // bytes are replaced singly.
    EXPECT_EQ(model_display_name(local("/m/b\xed\xa0\x80.bin")), "b" + r + r + r);
    EXPECT_EQ(model_display_name(local("/m/c\xf5\x80\x80\x80.bin")), "c" + r + r + r + r);
    // E2 82 is a valid start of a three-byte character cut short, so the two bytes together give
    // one U+FFFD, unlike the cases above.
    EXPECT_EQ(model_display_name(local("/m/d\xe2\x82.bin")), "d" + r);

    // Keeps the first 16 characters of the digest; a shorter one is used whole, without padding.
    EXPECT_EQ(local_model_id("0123456789abcdef0123"), "local-0123456789abcdef");
    EXPECT_EQ(local_model_id("abc"), "local-abc");
    const AcousticModel picked = local(dir / "x.bin", "local-feed");
    EXPECT_EQ(picked.id(), "local-feed");
    EXPECT_EQ(AcousticModel(*find_model(kTimbreModelId)).id(), "dsp-timbre-1");

    // The temporary stream closes at the end of this statement, so the file is complete before the
    // checks below.
    std::ofstream(dir / "x.bin") << "weights";
    std::filesystem::create_directories(dir / "folder.bin");
    std::filesystem::create_symlink(dir / "x.bin", dir / "link.bin");
    EXPECT_TRUE(model_available(local(dir / "x.bin")));
    // Links are followed to their target, whereas a folder is refused even though it exists.
    EXPECT_TRUE(model_available(local(dir / "link.bin")));
    EXPECT_FALSE(model_available(local(dir / "folder.bin")));
    EXPECT_FALSE(model_available(local(dir / "none.bin")));
    EXPECT_TRUE(model_available(*find_model(kTimbreModelId)));
    EXPECT_FALSE(model_available(*find_model(kPannsModelId)));
}

}  // namespace
}  // namespace zyv::acoustic
