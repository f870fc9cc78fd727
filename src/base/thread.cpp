/*
 * Names threads and works out how many CPUs the process may use. The count starts from the
 * affinity mask and is then lowered by a cgroup quota, where 0 stands for no limit all the way up.
 */
#include "base/thread.h"

#include <sched.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace zyv::base {

void set_current_thread_name(const std::string& name) { set_thread_name(pthread_self(), name); }

void set_thread_name(std::thread::native_handle_type thread, const std::string& name) {
    // Linux refuses a longer name outright instead of cutting it.
    std::string cut = name.substr(0, 15);
    pthread_setname_np(thread, cut.c_str());
}

unsigned cpu_quota_from_cgroup_v2(const std::string& cpu_max) {
    std::istringstream in(cpu_max);
    std::string quota;
    long long period = 0;
    if (!(in >> quota >> period) || quota == "max" || period <= 0) return 0;
    long long q = 0;
    try {
        q = std::stoll(quota);
    } catch (...) {
        return 0;
    }
    if (q <= 0) return 0;
    // Part of a CPU counts as a whole one: "150000 100000" is 1.5 and gives 2.
    return static_cast<unsigned>(std::max(1.0, std::ceil(double(q) / double(period))));
}

namespace {

// A file that cannot be opened yields an empty string, which the callers treat as no quota.
std::string read_small_file(const char* path) {
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    return text;
}

unsigned cgroup_quota() {
    if (unsigned q = cpu_quota_from_cgroup_v2(read_small_file("/sys/fs/cgroup/cpu.max"))) return q;
    // cgroup v1
    std::string quota = read_small_file("/sys/fs/cgroup/cpu/cpu.cfs_quota_us");
    std::string period = read_small_file("/sys/fs/cgroup/cpu/cpu.cfs_period_us");
    if (quota.empty() || period.empty()) return 0;
    // Joined, the two v1 values have the v2 layout; v1's -1 for unlimited ends as 0 there.
    return cpu_quota_from_cgroup_v2(quota + " " + period);
}

}  // namespace

unsigned usable_cpu_count() {
    unsigned count = 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) count = static_cast<unsigned>(CPU_COUNT(&set));
    if (count == 0) count = std::max(1u, std::thread::hardware_concurrency());
    if (unsigned q = cgroup_quota(); q != 0 && q < count) count = q;
    return std::max(1u, count);
}

}  // namespace zyv::base
