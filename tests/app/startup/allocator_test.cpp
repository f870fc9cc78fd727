#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "app/startup/allocator.h"

namespace {

long resident_kib() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// What a scan's worker leaves: an arena filled with small blocks of which it
// freed all but one in 64, so no free memory sits at the arena's top, where
// glibc would give it back by itself.
TEST(Allocator, TheFreePagesInsideAWorkersArenaGoBack) {
    constexpr std::size_t kBlocks = 1 << 17;  // of 512 B: 64 MiB
    std::vector<void*> kept;
    std::thread worker([&] {
        std::vector<void*> blocks(kBlocks);
        for (auto& b : blocks) {
            b = std::malloc(512);
            static_cast<volatile char*>(b)[0] = 1;
        }
        for (std::size_t i = 0; i < kBlocks; ++i) {
            if (i % 64 == 0 || i == kBlocks - 1)
                kept.push_back(blocks[i]);
            else
                std::free(blocks[i]);
        }
    });
    worker.join();
    const long before = resident_kib();
    EXPECT_TRUE(zyv::startup::trim_free_memory());
    const long after = resident_kib();
    EXPECT_GT(before - after, 32 * 1024) << "before " << before << " KiB, after " << after;
    for (void* p : kept) std::free(p);
}

}  // namespace
