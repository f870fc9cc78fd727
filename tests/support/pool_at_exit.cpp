// The program's quit ends with its application object, whose destructor
// waits for the shared thread pool. The tests keep their application object
// to the end of the process, so without this a job still running on the
// pool (a wall's tile build, a cover's decode) went on while the process
// tore down the statics it reads, and crashed a test that had passed.

#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

class WaitForThePoolAtTheEnd final : public ::testing::Environment {
public:
    void TearDown() override {
        // None once a test's own application object has gone: it waited.
        if (auto* pool = QThreadPool::globalInstance()) pool->waitForDone();
    }
};

[[maybe_unused]] ::testing::Environment* const kWaitForThePool =
    ::testing::AddGlobalTestEnvironment(new WaitForThePoolAtTheEnd);

}  // namespace
