// A matcher's search: a newer search drops the answer of the one before, a
// drop alone drops it too, and an answer that comes after its window closed
// reaches nothing.

#include <gtest/gtest.h>

#include <QThreadPool>

#include <future>
#include <memory>
#include <vector>

#include "app/tasks/latest_search.h"
#include "services/catalogue/catalogue_support.h"

namespace zyv::tasks {
namespace {

// The two vectors are declared before search, so they are destroyed after it, and the start
// callback, which writes to starts through this, has its target for as long as search lives.
struct Window : QObject {
    std::vector<int> starts;
    std::vector<int> answers;
    LatestSearch search{this, 10, [this] { starts.push_back(1); }};
};

// A search held until the test lets it answer.
struct Held {
    // A promise can be set only once, so each round of a test that opens the gate needs a fresh
    // Held.
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    // The returned function holds its own copy of the shared future, so a worker still waiting
    // does not depend on the Held it came from.
    std::function<int()> work(int value) {
        return [open = open, value] {
            open.wait();
            return value;
        };
    }
};

// The order matters: the pool has to finish first, so that answers it posted to this thread are
// already queued when processEvents delivers them. Open the gates before calling this, since
// waitForDone has no time limit here.
void settle() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

TEST(LatestSearch, OnlyTheNewestSearchAnswers) {
    services::testing::app();
    Window w;
    w.search.restart(false);
    EXPECT_EQ(w.starts.size(), 1u) << "a search without a pause starts at once";
    for (bool newer_by_restart : {false, true}) {
        w.answers.clear();
        Held held;
        w.search.run<int>(held.work(1), [&](int v) { w.answers.push_back(v); });
        if (newer_by_restart)
            w.search.restart(false);
        else
            w.search.drop();
        // This work waits for no gate, while search 1 cannot finish until the next line, so the
        // dropped answer is the later one to come in.
        w.search.run<int>([] { return 2; }, [&](int v) { w.answers.push_back(v); });
        held.gate.set_value();
        settle();
        EXPECT_EQ(w.answers, std::vector<int>{2}) << newer_by_restart;
    }
}

TEST(LatestSearch, AnAnswerAfterTheWindowClosedIsDropped) {
    services::testing::app();
    auto w = std::make_unique<Window>();
    Held held;
    bool answered = false;
    w->search.run<int>(held.work(1), [&](int) { answered = true; });
    // The window goes while its search is still held at the gate; answered lives on the test's own
    // stack, so a stray callback would show as true.
    w.reset();
    held.gate.set_value();
    settle();
    EXPECT_FALSE(answered);
}

TEST(LatestSearch, APausedSearchStartsOnceAfterTheLastKey) {
    services::testing::app();
    Window w;
    // No event loop runs in the test between these calls, so the pause cannot end between two of
    // them and starts is still empty below.
    for (int i = 0; i < 3; ++i) w.search.restart(true);
    EXPECT_TRUE(w.starts.empty());
    ASSERT_TRUE(services::testing::wait_until([&] { return !w.starts.empty(); },
                                              std::chrono::seconds(5)));
    EXPECT_EQ(w.starts.size(), 1u);
}

}  // namespace
}  // namespace zyv::tasks
