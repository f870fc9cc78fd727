// The weights download against a server on 127.0.0.1: announced and real
// lengths, digests, stops, and the part file synced before it takes the
// final name.

#include "acoustic/download.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "acoustic/weights_server.h"
#include "core/temp_home.h"
#include "net/providers/web.h"

namespace zyv::acoustic {
namespace {

namespace fs = std::filesystem;
using testing::WeightsServer;

// The tests share one data folder, so SetUp calls temp_home() before it uses models_dir() and then
// empties that folder. A file left by an earlier test could otherwise satisfy a check here. The
// server keeps its files under `dir`, apart from the download target.
class Download : public ::testing::Test {
protected:
    void SetUp() override {
        (void)core::testing::temp_home();
        fs::remove_all(models_dir());
    }
    // A file that can't be opened reads as an empty string and raises nothing, so a missing
    // download shows up as a content mismatch in the caller's comparison.
    static std::string read(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    fs::path final_path() const { return models_dir() / "test-net.safetensors"; }
    fs::path part_path() const { return models_dir() / "test-net.safetensors.part"; }

    playback::testing::TempDir dir;
};

TEST_F(Download, TheFileArrivesWhateverTheServerSaysOfItsLength) {
    WeightsServer server(dir.path);
    for (const char* route : {"/good", "/no-length", "/negative", "/rubbish"}) {
        // Without this, the file from the previous route could pass the content check for a
        // download that wrote nothing.
        fs::remove(final_path());
        const CatalogModel model = server.model(route);
        ModelDownload progress(model);
        auto done = download_model(model, progress);
        ASSERT_TRUE(done) << route << ": " << done.error().message;
        EXPECT_EQ(read(final_path()), server.data()) << route;
        EXPECT_FALSE(fs::exists(part_path()));
        EXPECT_EQ(progress.downloaded(), server.data().size());
        // The expected total is the same on the four routes, so progress must not depend on a
        // missing or unusable length from the server.
        EXPECT_EQ(progress.total(), server.data().size());
    }
}

TEST_F(Download, EveryFailureHasItsTextAndLeavesNoPartFile) {
    WeightsServer server(dir.path);
    const std::size_t size = server.data().size();
    // An earlier download stays as it was whatever the next one meets.
    fs::create_directories(models_dir());
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the first download starts.
    std::ofstream(final_path()) << "an earlier install";
    struct Case {
        std::string route, text;
    };
    // Messages are compared whole, so the numbers count too: with a 1000-byte file, /announce-long
    // must report 1001 offered against 1000 expected, and /short must report 999 of 1000.
    const std::vector<Case> cases = {
        {"/announce-long",
         fmt::format("the server offered {} bytes, the catalog expects {}", size + 1, size)},
        {"/short", fmt::format("the download stopped at {} of {} bytes", size - 1, size)},
        {"/long", "the download ran past the size the catalog states"},
        {"/bad", "the download's checksum is " +
                     WeightsServer::digest(server.file().string() + ".bad") + ", not the " +
                     WeightsServer::digest(server.file()) + " the catalog states"},
        {"/missing", "service returned 404"},
    };
    for (const auto& c : cases) {
        const CatalogModel model = server.model(c.route);
        ModelDownload progress(model);
        auto done = download_model(model, progress);
        ASSERT_FALSE(done) << c.route;
        EXPECT_EQ(done.error().message, c.text) << c.route;
        EXPECT_FALSE(fs::exists(part_path())) << c.route;
        EXPECT_EQ(read(final_path()), "an earlier install") << c.route;
    }

    const CatalogModel model = server.model("/good");
    ModelDownload stopped(model);
    // Cancelling comes before the call, so the request has to be noticed even when it precedes the
    // transfer. The route is the good one, which leaves the cancel as the sole reason to fail.
    stopped.cancel();
    auto cancelled = download_model(model, stopped);
    ASSERT_FALSE(cancelled);
    EXPECT_EQ(cancelled.error().message, "cancelled");
    EXPECT_FALSE(fs::exists(part_path()));

    CatalogModel nowhere = model;
    // Nothing is expected to listen on port 1 of the loopback address, so the connection is
    // refused without leaving the machine.
    nowhere.weights->url = "http://127.0.0.1:1/weights";
    ModelDownload unreachable(nowhere);
    EXPECT_EQ(download_model(nowhere, unreachable).error().message, "no connection");

    // A catalog entry without weights has nothing to fetch: its progress total is 0 and the
    // download returns an error.
    const CatalogModel built_in = *find_model(kTimbreModelId);
    ModelDownload none(built_in);
    EXPECT_EQ(download_model(built_in, none).error().message, "this model has no weights");
    EXPECT_EQ(none.total(), 0u);
}

TEST_F(Download, ThePartFileIsSyncedBeforeItTakesTheFinalName) {
    WeightsServer server(dir.path);
    const CatalogModel model = server.model("/good");
    const auto log = dir / "calls.log";
    const std::string tool = std::string(ZYV_BINARY_DIR) + "/tests/acoustic/acoustic_download_tool";
    // The download runs in its own process so that strace logs just its calls, and XDG_DATA_HOME
    // sends its output to dir/share. The -y option prints the path behind a descriptor, which the
    // searches below rely on; -f follows threads as well.
    ASSERT_TRUE(playback::testing::run_tool(
        {"env", "XDG_DATA_HOME=" + (dir / "share").string(), "strace", "-f", "-y", "-o",
         log.string(), "-e", "trace=fsync,fdatasync,rename,renameat,renameat2", tool,
         model.weights->url, model.weights->sha256, std::to_string(server.data().size())}));
    const std::string calls = read(log);
    const auto sync = calls.find("fsync(");
    // With -y a sync reads like fsync(5</path/test-net.safetensors.part>), so ">)" picks out a
    // call on the open part file. A rename shows its paths in quotes and can't match.
    const auto part_sync = calls.find("test-net.safetensors.part>)");
    const auto rename = calls.find("rename");
    ASSERT_NE(sync, std::string::npos) << calls;
    ASSERT_NE(part_sync, std::string::npos) << calls;
    ASSERT_NE(rename, std::string::npos) << calls;
    // The log is in call order, so a smaller offset means an earlier call. Renaming first could
    // leave the final name on a file whose data is lost in a crash.
    EXPECT_LT(part_sync, rename) << calls;
    EXPECT_EQ(read(dir / "share" / "zyv" / "models" / "test-net.safetensors"), server.data());
}

TEST(ContentLength, OnlyPlainDigitsWithAnOptionalPlus) {
    EXPECT_EQ(parse_content_length("25232732"), 25232732u);
    EXPECT_EQ(parse_content_length("+25"), 25u);
    EXPECT_EQ(parse_content_length("0"), 0u);
    // The last entry is 2^64, one more than 64 bits can hold, so overflow must be refused and not
    // wrapped to 0. A lone sign, a second sign and surrounding spaces are refused as well.
    for (const char* bad : {"-5", " 5", "5 ", "", "+", "++5", "5x", "18446744073709551616"})
        EXPECT_EQ(parse_content_length(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace zyv::acoustic
