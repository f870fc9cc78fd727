// The replaced global operators of tests/support/counting_new.h, on malloc
// and free. (Replacing them with malloc/free is deliberate here.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "support/counting_new.h"

#include <cstdlib>
#include <new>

namespace zyv::test {
// Constant-initialized, so a new called from another file's static set-up finds it ready; it
// starts false, so nothing is counted until a test sets it.
std::atomic<bool> count_allocations{false};
std::atomic<long> allocations_counted{0};
}  // namespace zyv::test

namespace {
// Counts the call before malloc answers, so a failed attempt counts too. Zero bytes are asked for
// as one: malloc(0) may return null, which the callers would take for a failure.
void* counted(std::size_t n) noexcept {
    if (zyv::test::count_allocations.load()) zyv::test::allocations_counted.fetch_add(1);
    return std::malloc(n ? n : 1);
}
}  // namespace

void* operator new(std::size_t n) {
    if (void* p = counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    // Goes through the single-object form, so an array is counted once and a failure throws there.
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return counted(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return counted(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
