/*
 * Sets glibc's malloc limits and hands free heap pages back to the system, on the calling thread
 * or as a global pool task.
 */
#include "app/startup/allocator.h"

#include <malloc.h>

#include <QThreadPool>

namespace zyv::startup {

void tune_allocator() noexcept {
    constexpr int kOneMiB = 1 << 20;
    mallopt(M_ARENA_MAX, 4);
    mallopt(M_TRIM_THRESHOLD, kOneMiB);
    mallopt(M_MMAP_THRESHOLD, kOneMiB);
}

bool trim_free_memory() noexcept {
    return malloc_trim(0) != 0;
}

void trim_free_memory_soon() {
    QThreadPool::globalInstance()->start([] { trim_free_memory(); });
}

}  // namespace zyv::startup
