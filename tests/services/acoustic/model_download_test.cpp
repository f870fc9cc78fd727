// The models page's download: one at a time, its stop, its failure record,
// and quitting while it runs.

#include "services/acoustic/model_download.h"

#include <QTimer>

#include <gtest/gtest.h>

#include "acoustic/oracle_support.h"
#include "acoustic/weights_server.h"
#include "services/catalogue/catalogue_support.h"

namespace zyv::services {
namespace {

namespace fs = std::filesystem;
using acoustic::testing::WeightsServer;
using testing::wait_until;

// The active download and the failure record are reached through free functions, so they outlive a
// single test. SetUp therefore clears the models directory, and TearDown waits until nothing is
// active: a download left running would make the next test's start be ignored.
class ModelDownloads : public ::testing::Test {
protected:
    void SetUp() override {
        testing::app();
        (void)core::testing::temp_home();
        // A file installed by an earlier test would otherwise satisfy or break the checks on
        // test-net.safetensors.
        fs::remove_all(acoustic::models_dir());
    }
    void TearDown() override {
        cancel_model_download();
        EXPECT_TRUE(wait_until([] { return !active_model_download(); }));
    }
    playback::testing::TempDir dir;
};

TEST_F(ModelDownloads, OneAtATimeAndNeverForABuiltInModel) {
    start_model_download(*acoustic::find_model(acoustic::kTimbreModelId));
    EXPECT_EQ(active_model_download(), nullptr);

    WeightsServer server(dir.path);
    acoustic::testing::LogCatcher log;
    // The log catcher is set up before the start, so the messages of the whole run are caught.
    start_model_download(server.model("/slow"));
    const auto running = active_model_download();
    ASSERT_TRUE(running);
    EXPECT_EQ(running->model_id(), "test-net");
    auto other = server.model("/good");
    other.id = "other-net";
    start_model_download(other);
    // Same handle as before: the second start neither replaced nor queued behind the running one.
    EXPECT_EQ(active_model_download(), running);
    ASSERT_TRUE(wait_until([] { return !active_model_download(); }));
    EXPECT_EQ(last_model_download_failure(), std::nullopt);
    EXPECT_EQ(log.texts(base::LogLevel::Info, "zyv::embeddings::models"),
              std::vector<std::string>{"model download: test-net installed"});
    EXPECT_TRUE(fs::exists(acoustic::models_dir() / "test-net.safetensors"));
}

// A build made without the weights' address has nothing to fetch from: no
// download starts, and no failure is made up for one.
TEST_F(ModelDownloads, NothingStartsForAModelWithoutAnAddress) {
    acoustic::CatalogModel bare = *acoustic::find_model(acoustic::kPannsModelId);
    bare.weights->url.clear();
    // The record can hold a failure from an earlier test in this process, so it is compared with
    // its former value and not with nullopt.
    const auto failure_before = last_model_download_failure();
    start_model_download(bare);
    EXPECT_EQ(active_model_download(), nullptr);
    EXPECT_EQ(last_model_download_failure(), failure_before);
}

TEST_F(ModelDownloads, AStopBeforeTheFirstBytesIsRecordedAsTheFailure) {
    WeightsServer server(dir.path);
    acoustic::testing::LogCatcher log;
    start_model_download(server.model("/slow"));  // the answer takes a second
    cancel_model_download();
    // Cancelling only raises a flag; the download stays active until it notices, which is why the
    // handle can still be read here and the end has to be waited for.
    EXPECT_TRUE(active_model_download()->is_cancelled());
    ASSERT_TRUE(wait_until([] { return !active_model_download(); }));
    EXPECT_EQ(last_model_download_failure(), (ModelDownloadFailure{"test-net", "cancelled"}));
    EXPECT_EQ(log.texts(base::LogLevel::Error, "zyv::embeddings::models"),
              std::vector<std::string>{"model download: test-net: cancelled"});
    EXPECT_FALSE(fs::exists(acoustic::models_dir() / "test-net.safetensors.part"));
    // The next start clears the record.
    start_model_download(server.model("/good"));
    // Read straight after the start, so it is the start that clears the record, not the success.
    // The download may still be running here; TearDown ends it.
    EXPECT_EQ(last_model_download_failure(), std::nullopt);
}

TEST_F(ModelDownloads, QuittingStopsARunningDownload) {
    WeightsServer server(dir.path);
    start_model_download(server.model("/slow"));
    const auto running = active_model_download();
    ASSERT_TRUE(running);
    // The zero timer fires once exec() has entered the event loop; a direct quit() before exec()
    // would have no effect.
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();  // emits aboutToQuit on the way out
    // The handle taken before quitting keeps the download readable even if it is no longer the
    // active one.
    EXPECT_TRUE(running->is_cancelled());
}

}  // namespace
}  // namespace zyv::services
