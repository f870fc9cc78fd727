#pragma once
// Counts allocations made through the global operator new, for the tests of
// paths that must not allocate. A test links tests/support/counting_new.cpp,
// which replaces every form of the global operators the program's block
// cache replaces, so no call in the test links that cache's beside them.

#include <atomic>

namespace zyv::test {

/// While true, each allocation adds one to `allocations_counted`.
extern std::atomic<bool> count_allocations;
extern std::atomic<long> allocations_counted;

}  // namespace zyv::test
