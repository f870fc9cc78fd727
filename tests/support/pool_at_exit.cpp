// The program's quit joins its job threads and ends with its application
// object, whose destructor waits for the shared thread pool. The tests keep
// their application object to the end of the process, so without this a job
// still running (a wall's tile build, a cover's decode, the settings window's
// look for FFmpeg) went on while the process tore down the statics it reads,
// and crashed a test that had passed.

#include <QThreadPool>

#include <gtest/gtest.h>

#include "services/jobs/job_threads.h"

namespace {

class WaitForThePoolAtTheEnd final : public ::testing::Environment {
public:
    void TearDown() override {
        // Either may start work on the other: a pool task spawning a job.
        for (int round = 0; round < 2; ++round) {
            zyv::services::stop_and_join_jobs();
            // None once a test's own application object has gone: it waited.
            if (auto* pool = QThreadPool::globalInstance()) pool->waitForDone();
        }
    }
};

[[maybe_unused]] ::testing::Environment* const kWaitForThePool =
    ::testing::AddGlobalTestEnvironment(new WaitForThePoolAtTheEnd);

}  // namespace
