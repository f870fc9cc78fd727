/*
 * Tests the channel's delivery, its capacity and the ways it ends. Both ends can be copied, and
 * the channel's life follows the copies: with no sender left, the receiver drains the queue and
 * then sees it closed; with no receiver left, sends fail and the queued items are freed. Blocking
 * is tested with a second thread that waits while the test thread makes room or closes.
 */
#include "base/channel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace zyv::base {
namespace {

using namespace std::chrono_literals;

TEST(Channel, ManyProducersDeliverEveryItemOnce) {
    // Producer p sends p * 5000 to p * 5000 + 4999, so the ranges don't overlap and any repeated
    // number is a duplicate delivery.
    auto [tx, rx] = make_channel<int>();
    constexpr int kProducers = 8, kEach = 5000;
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back([tx = tx, p]() mutable {
            for (int i = 0; i < kEach; ++i) ASSERT_TRUE(tx.send(p * kEach + i));
        });
    // While this copy lived, the recv loop below would wait forever after the last item.
    tx = Sender<int>();  // only the producers' copies keep the channel open
    std::set<int> seen;
    while (auto v = rx.recv()) EXPECT_TRUE(seen.insert(*v).second);
    for (auto& t : producers) t.join();
    EXPECT_EQ(seen.size(), std::size_t(kProducers * kEach));
}

TEST(Channel, PreservesOrderFromOneProducer) {
    auto [tx, rx] = make_channel<int>();
    // All 100 sends finish before the first recv, so a channel made without a capacity must not
    // block here.
    for (int i = 0; i < 100; ++i) tx.send(i);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(rx.recv().value(), i);
}

TEST(Channel, BoundedSendBlocksUntilThereIsRoom) {
    auto [tx, rx] = make_channel<int>(2);
    EXPECT_TRUE(tx.try_send(1));
    EXPECT_TRUE(tx.try_send(2));
    EXPECT_FALSE(tx.try_send(3));
    std::atomic<bool> sent{false};
    std::thread t([&, tx = tx]() mutable {
        tx.send(3);
        sent = true;
    });
    // Gives the thread time to reach the full queue. If it starts late, the check below still
    // passes, so a slow machine causes no false failure.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(sent.load());
    // Taking one item frees the slot that the blocked send of 3 needs; joining before this would
    // hang.
    EXPECT_EQ(rx.recv().value(), 1);
    t.join();
    EXPECT_TRUE(sent.load());
    EXPECT_EQ(rx.recv().value(), 2);
    EXPECT_EQ(rx.recv().value(), 3);
}

TEST(Channel, DroppingEverySenderDrainsThenCloses) {
    auto [tx, rx] = make_channel<int>();
    tx.send(7);
    { Sender<int> gone = std::move(tx); }
    EXPECT_EQ(rx.recv().value(), 7);
    EXPECT_FALSE(rx.recv().has_value());
    auto [status, item] = rx.recv_for(10ms);
    // Closed, not Timeout: a caller can tell that waiting longer is useless.
    EXPECT_EQ(status, RecvStatus::Closed);
}

TEST(Channel, RecvForTimesOutWhileSendersLive) {
    auto [tx, rx] = make_channel<int>();
    auto [status, item] = rx.recv_for(20ms);
    EXPECT_EQ(status, RecvStatus::Timeout);
    EXPECT_FALSE(item.has_value());
    // An empty but open channel gives Timeout here too, though try_recv doesn't wait.
    EXPECT_EQ(rx.try_recv().first, RecvStatus::Timeout);
}

TEST(Channel, SendFailsWithoutReceiversOrAfterClose) {
    {
        auto [tx, rx] = make_channel<int>();
        { Receiver<int> gone = std::move(rx); }
        EXPECT_FALSE(tx.send(1));
        EXPECT_FALSE(tx.is_connected());
    }
    {
        auto [tx, rx] = make_channel<int>();
        tx.send(1);
        rx.close();
        EXPECT_FALSE(tx.send(2));
        EXPECT_EQ(rx.recv().value(), 1);  // queued items survive close
        EXPECT_FALSE(rx.recv().has_value());
    }
}

TEST(Channel, CloseWakesABlockedSender) {
    auto [tx, rx] = make_channel<int>(1);
    tx.send(1);
    std::atomic<int> result{-1};
    // Starting from -1 keeps a refused send, 0, distinct from a result that was never stored.
    std::thread t([&, tx = tx]() mutable { result = tx.send(2) ? 1 : 0; });
    std::this_thread::sleep_for(20ms);
    // No item is taken, so the queue stays full and only the close can end the wait.
    rx.close();
    t.join();
    EXPECT_EQ(result.load(), 0);
}

// A queued item that holds a sender of its own channel (a closure that posts
// again) used to keep the channel, and itself, alive once nothing could
// receive it.
TEST(Channel, TheLastReceiverGoneFreesWhatItLeftQueued) {
    struct Item {
        std::shared_ptr<int> alive;
        std::shared_ptr<Sender<Item>> again;
    };
    // Observes the items' shared int without owning it, so it expires once both queued items are
    // destroyed.
    std::weak_ptr<int> watch;
    {
        auto [tx, rx] = make_channel<Item>();
        auto alive = std::make_shared<int>(1);
        watch = alive;
        ASSERT_TRUE(tx.send(Item{alive, std::make_shared<Sender<Item>>(tx)}));
        ASSERT_TRUE(tx.send(Item{alive, nullptr}));
        // Drops the test's own reference; from here only the queued items keep the int alive.
        alive.reset();
        Receiver<Item> copy = rx;
        { Receiver<Item> gone = std::move(rx); }
        EXPECT_FALSE(watch.expired());  // a receiver is left: the items wait for it
        EXPECT_EQ(copy.pending(), 2u);
        { Receiver<Item> gone = std::move(copy); }
        EXPECT_TRUE(watch.expired());
        EXPECT_FALSE(tx.send(Item{}));
    }
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace zyv::base
