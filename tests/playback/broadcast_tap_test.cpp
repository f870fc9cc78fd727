/*
 * Sends blocks through broadcast_tap into a channel of two slots and checks that it copies while
 * the feeding flag is set, ignores empty blocks and drops what doesn't fit.
 */
#include "playback/engine/broadcast_tap.h"

#include <gtest/gtest.h>

namespace zyv::playback {
namespace {

TEST(BroadcastTap, CopiesOnlyWhileFeedingAndNeverWaits) {
    auto [tx, rx] = base::make_channel<BroadcastBlock>(2);
    install_broadcast_sender(tx);
    const std::vector<float> block = {0.1f, 0.2f, 0.3f, 0.4f};
    broadcast_feeding().store(false);
    broadcast_tap(block.data(), block.size(), 48000);
    EXPECT_EQ(rx.pending(), 0u);
    broadcast_feeding().store(true);
    broadcast_tap(block.data(), 0, 48000);
    EXPECT_EQ(rx.pending(), 0u);
    // A stalled encoder: the third and fourth blocks are dropped, nothing blocks.
    for (int i = 0; i < 4; ++i) broadcast_tap(block.data(), block.size(), 48000);
    EXPECT_EQ(rx.pending(), 2u);
    auto [status, got] = rx.try_recv();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->samples, block);
    EXPECT_EQ(got->rate, 48000u);
    broadcast_tap(block.data(), block.size(), 48000);
    EXPECT_EQ(rx.pending(), 2u);
    // The sender and the flag are shared by the whole process, so both are put back for whatever
    // runs next.
    install_broadcast_sender(std::nullopt);
    broadcast_feeding().store(false);
}

}  // namespace
}  // namespace zyv::playback
