/*
 * Checks the hub that hands one published event to the line queue of each subscriber, without
 * sockets or threads. A test subscribes probes through add(), publishes, then reads each probe's
 * queue and its disconnect count by hand. Draining a queue or leaving it to fill up is how a test
 * plays a fast or a slow client. The last test covers the equality of PlayerSnapshot instead.
 */
#include "ipc/event_hub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zyv::ipc {
namespace {

struct Probe {
    LineReceiver rx;
    int disconnects = 0;
};

// Subscribes a fresh queue; the probe sees what it receives and how often the
// hub disconnected it.
Probe* add(EventHub& hub, std::vector<std::unique_ptr<Probe>>& probes) {
    auto [tx, rx] = base::make_channel<SharedLine>(kLineQueueCapacity);
    probes.push_back(std::make_unique<Probe>(Probe{std::move(rx)}));
    Probe* p = probes.back().get();
    // The callback keeps a bare pointer. It stays valid when the vector grows, since the
    // unique_ptrs move but the Probe does not; it must not run once probes is gone.
    ipc_subscribe(hub, std::move(tx), [p] { ++p->disconnects; });
    return p;
}

TEST(EventHub, WithoutSubscribersNothingIsQueued) {
    EventHub hub;
    EXPECT_EQ(ipc_publish_event(hub, "event.track", Json::object()), 0u);
}

TEST(EventHub, EverySubscriberGetsTheSameLineInOrder) {
    EventHub hub;
    std::vector<std::unique_ptr<Probe>> probes;
    Probe* a = add(hub, probes);
    Probe* b = add(hub, probes);
    EXPECT_EQ(ipc_publish_event(hub, "event.playback", Json{{"playing", true}}), 2u);
    EXPECT_EQ(ipc_publish_event(hub, "event.queue", Json(nullptr)), 2u);
    auto a1 = a->rx.try_recv().second, a2 = a->rx.try_recv().second;
    auto b1 = b->rx.try_recv().second;
    ASSERT_TRUE(a1 && a2 && b1);
    EXPECT_EQ(**a1, "{\"jsonrpc\":\"2.0\",\"method\":\"event.playback\",\"params\":{\"playing\":true}}\n");
    EXPECT_EQ(**a2, "{\"jsonrpc\":\"2.0\",\"method\":\"event.queue\",\"params\":null}\n");
    // Serialised once: both queues hold the very same bytes.
    EXPECT_EQ(a1->get(), b1->get());
}

TEST(EventHub, FullQueueIsDisconnectedAndGoneWriterIsDropped) {
    EventHub hub;
    std::vector<std::unique_ptr<Probe>> probes;
    Probe* slow = add(hub, probes);
    Probe* gone = add(hub, probes);
    Probe* good = add(hub, probes);
    // slow never reads, so after kLineQueueCapacity events its queue is exactly full, while good
    // and gone are drained each round.
    for (std::size_t i = 0; i < kLineQueueCapacity; ++i) {
        ASSERT_EQ(ipc_publish_event(hub, "event.track", Json(i)), 3u);
        good->rx.try_recv();
        gone->rx.try_recv();
    }
    gone->rx = LineReceiver();  // its writer ended
    // One event settles all three cases: slow has no room and is disconnected, gone has no
    // receiver and is dropped without a disconnect call, and good takes the line, so the result is
    // 1.
    EXPECT_EQ(ipc_publish_event(hub, "event.track", Json("x")), 1u);
    EXPECT_EQ(slow->disconnects, 1);
    EXPECT_EQ(gone->disconnects, 0);
    EXPECT_EQ(hub.subscriber_count(), 1u);
    auto line = good->rx.try_recv().second;
    ASSERT_TRUE(line);
    EXPECT_NE((*line)->find("\"x\""), std::string::npos);
    // The removed entry is not disconnected again.
    ipc_publish_event(hub, "event.track", Json("y"));
    EXPECT_EQ(slow->disconnects, 1);
}

TEST(EventHub, SnapshotsCompareEveryField) {
    PlayerSnapshot a;
    PlayerSnapshot b = a;
    EXPECT_EQ(a, b);
    b.track = TrackIdentity{"/m/a.flac", std::make_shared<const std::string>("local"), 0};
    EXPECT_NE(a, b);
    a.track = TrackIdentity{"/m/a.flac", std::make_shared<const std::string>("local"), 0};
    EXPECT_EQ(a, b);
    a.ab_loop = AbLoop{1.0, std::nullopt};
    EXPECT_NE(a, b);
    // The starts match, but a missing end is not equal to 2.0.
    b.ab_loop = AbLoop{1.0, 2.0};
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace zyv::ipc
