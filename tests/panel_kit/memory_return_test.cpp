// Memory a window's threads freed goes back to the system once it closes,
// instead of staying resident in the allocator's arenas.
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <QQuickWindow>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ostream>
#include <thread>
#include <vector>

#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_kit {
namespace {

double resident_mib() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / double(1 << 20);
}

constexpr std::size_t kBlock = 64 << 10;  // below glibc's mmap threshold: from the arena
constexpr std::size_t kBlocks = 1024;     // 64 MiB

// Fills an arena with blocks, each followed by a small one that stays, and
// frees the large ones: holes between live blocks, which glibc keeps
// resident unasked (a window's content leaves such holes when it goes).
std::vector<void*> hole_the_arena() {
    std::vector<void*> blocks, pins;
    for (std::size_t i = 0; i < kBlocks; ++i) {
        void* p = std::malloc(kBlock);
        std::memset(p, 1, kBlock);
        blocks.push_back(p);
        pins.push_back(std::malloc(64));
    }
    for (void* p : blocks) std::free(p);
    return pins;
}

struct Case {
    const char* name;
    bool on_a_worker;  // freed by a thread of its own, as a render thread's
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class MemoryReturnTest : public ::testing::TestWithParam<Case> {};

TEST_P(MemoryReturnTest, AClosedWindowsFreedMemoryLeavesTheProcess) {
    std::vector<void*> pins;
    if (GetParam().on_a_worker)
        std::thread([&pins] { pins = hole_the_arena(); }).join();
    else
        pins = hole_the_arena();
    const double holed = resident_mib();

    auto* window = new QQuickWindow;
    register_window(window);
    delete window;
    // A quarter of what was freed is far above what the window itself held.
    const bool returned = QTest::qWaitFor([&] { return resident_mib() < holed - 16.0; }, 10000);
    EXPECT_TRUE(returned) << holed << " MiB resident before the window closed, " << resident_mib()
                          << " MiB after";
    for (void* p : pins) std::free(p);
}

INSTANTIATE_TEST_SUITE_P(Arenas, MemoryReturnTest,
                         ::testing::Values(Case{"main_thread", false}, Case{"worker", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zyv::panel_kit
