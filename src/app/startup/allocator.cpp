#include "app/startup/allocator.h"

#include <malloc.h>

namespace zyv::startup {

void tune_allocator() noexcept {
    constexpr int kOneMiB = 1 << 20;
    mallopt(M_ARENA_MAX, 4);
    mallopt(M_TRIM_THRESHOLD, kOneMiB);
    mallopt(M_MMAP_THRESHOLD, kOneMiB);
}

}  // namespace zyv::startup
