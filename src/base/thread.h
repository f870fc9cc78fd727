#pragma once
// Named worker threads and the number of CPUs this process may really use.

#include <pthread.h>

#include <string>
#include <thread>
#include <utility>

namespace zyv::base {

/// Sets the calling thread's name as tools show it (cut to the kernel's 15 bytes).
void set_current_thread_name(const std::string& name);

/// Sets the name of another thread of this process (cut to 15 bytes).
void set_thread_name(std::thread::native_handle_type thread, const std::string& name);

/// Starts a std::jthread named `name` running `f` (with its stop_token when `f`
/// takes one). The name is already set when this returns, so code that looks a
/// thread up by name right after starting it finds it.
template <class F>
std::jthread spawn_named(std::string name, F&& f) {
    std::jthread t([name, f = std::forward<F>(f)](std::stop_token st) mutable {
        set_current_thread_name(name);
        if constexpr (std::is_invocable_v<F&, std::stop_token>) {
            f(st);
        } else {
            (void)st;
            f();
        }
    });
    set_thread_name(t.native_handle(), name);
    return t;
}

/// CPUs this process may use: the affinity mask, lowered by a cgroup CPU quota
/// (v2 `cpu.max` or v1 `cpu.cfs_quota_us`), never less than 1.
unsigned usable_cpu_count();

/// The quota part alone, from the text of cgroup files, for tests: `cpu_max` is
/// the content of a v2 `cpu.max` ("max 100000" or "150000 100000"). 0 = no limit.
unsigned cpu_quota_from_cgroup_v2(const std::string& cpu_max);

}  // namespace zyv::base
