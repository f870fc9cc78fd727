#include "base/block_cache.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

namespace zyv::base {
namespace {

// Every test starts from an empty cache on its thread.
class BlockCache : public ::testing::Test {
protected:
    void SetUp() override {
        if (!block_cache_enabled()) GTEST_SKIP() << "operator new is not replaced in this build";
        release_block_caches();
        ASSERT_EQ(cached_block_bytes(), 0u);
    }
    void TearDown() override { release_block_caches(); }
};

TEST_F(BlockCache, BlocksFreedInAScopeServeTheNextRequestsAndOutliveTheScope) {
    std::vector<void*> blocks, again;
    blocks.reserve(40);
    again.reserve(40);
    {
        BlockCacheScope scope;
        for (int i = 0; i < 40; ++i) blocks.push_back(::operator new(48));
        for (void* p : blocks) ::operator delete(p);
        const std::size_t kept = cached_block_bytes();
        EXPECT_GE(kept, 40 * 48u);  // all forty, more than glibc's own seven per size
        for (int i = 0; i < 40; ++i) again.push_back(::operator new(48));
        EXPECT_EQ(cached_block_bytes(), 0u);
        // The same blocks came back, not fresh ones.
        std::sort(blocks.begin(), blocks.end());
        std::sort(again.begin(), again.end());
        EXPECT_EQ(again, blocks);
        for (void* p : again) ::operator delete(p);
    }
    EXPECT_GT(cached_block_bytes(), 0u);  // kept for the thread's next scope
    release_block_caches();
    EXPECT_EQ(cached_block_bytes(), 0u);
}

TEST_F(BlockCache, OutsideAScopeNothingIsKept) {
    void* p = ::operator new(100);
    ::operator delete(p);
    EXPECT_EQ(cached_block_bytes(), 0u);
}

TEST_F(BlockCache, EveryServedBlockIsLargeEnoughForItsRequest) {
    // Blocks of many sizes freed into the cache, then requests of every size
    // around them: whatever the cache serves must hold the request.
    const std::size_t sizes[] = {0,    1,     8,     15,    16,    17,    24,    25,
                                 40,   100,   127,   128,   129,   500,   1000,  1016,
                                 1024, 1025,  1032,  1033,  1040,  2000,  4096,  4097,
                                 8191, 16384, 16385, 40000, 65536, 65537, 100000};
    BlockCacheScope scope;
    for (std::size_t request : sizes) {
        std::vector<void*> held;
        for (std::size_t n : sizes)
            for (int copy = 0; copy < 3; ++copy) held.push_back(::operator new(n));
        for (void* p : held) ::operator delete(p);
        for (int copy = 0; copy < 4; ++copy) {
            void* p = ::operator new(request);
            ASSERT_GE(malloc_usable_size(p), request) << "request of " << request;
            std::memset(p, 0xA5, request);
            ::operator delete(p);
        }
        release_block_caches();  // ignored for this thread: it is inside its scope
    }
}

TEST_F(BlockCache, LargeBlocksAreNeverKeptAndTheCacheStaysWithinItsBudget) {
    BlockCacheScope scope;
    void* big = ::operator new(kBlockCacheLargest + 1);
    ::operator delete(big);
    EXPECT_EQ(cached_block_bytes(), 0u);

    std::vector<void*> blocks;
    blocks.reserve(2 * kBlockCacheBytes / 1000 + 1);
    for (std::size_t bytes = 0; bytes < 2 * kBlockCacheBytes; bytes += 1000)
        blocks.push_back(::operator new(1000));
    for (void* p : blocks) ::operator delete(p);
    EXPECT_LE(cached_block_bytes(), kBlockCacheBytes);
    EXPECT_GT(cached_block_bytes(), kBlockCacheBytes / 2);
}

TEST_F(BlockCache, NestedScopesShareOneCache) {
    BlockCacheScope outer;
    {
        BlockCacheScope inner;
        ::operator delete(::operator new(64));
    }
    const std::size_t kept = cached_block_bytes();
    EXPECT_GT(kept, 0u);
    void* p = ::operator new(64);  // still served from the cache in the outer scope
    EXPECT_EQ(cached_block_bytes(), kept - malloc_usable_size(p));
    ::operator delete(p);
}

TEST_F(BlockCache, BlocksCrossThreadsAndAReleaseEmptiesAnIdleThreadsCache) {
    // A block made in one thread's scope and freed on another thread without
    // a scope goes back to malloc; one freed in the other thread's scope is
    // kept there until a release from any thread.
    std::vector<void*> made;
    {
        BlockCacheScope scope;
        for (int i = 0; i < 20; ++i) made.push_back(::operator new(200));
    }
    std::atomic<int> stage{0};
    std::size_t kept_there = 0, after_release = 0;
    std::thread other([&] {
        ::operator delete(made[0]);
        const std::size_t outside = cached_block_bytes();
        {
            BlockCacheScope scope;
            for (std::size_t i = 1; i < made.size(); ++i) ::operator delete(made[i]);
        }
        kept_there = cached_block_bytes() - outside;
        stage = 1;
        while (stage.load() != 2) std::this_thread::yield();
        after_release = cached_block_bytes();
    });
    while (stage.load() != 1) std::this_thread::yield();
    release_block_caches();
    stage = 2;
    other.join();
    EXPECT_GE(kept_there, 19 * 200u);
    EXPECT_EQ(after_release, 0u);
}

TEST_F(BlockCache, AThreadInsideItsScopeKeepsItsCacheThroughAnotherThreadsRelease) {
    std::atomic<int> stage{0};
    std::size_t before = 0, after = 0;
    std::thread worker([&] {
        BlockCacheScope scope;
        ::operator delete(::operator new(300));
        before = cached_block_bytes();
        stage = 1;
        while (stage.load() != 2) std::this_thread::yield();
        after = cached_block_bytes();
    });
    while (stage.load() != 1) std::this_thread::yield();
    release_block_caches();
    stage = 2;
    worker.join();
    EXPECT_GT(before, 0u);
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace zyv::base
