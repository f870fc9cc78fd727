#pragma once
// What the benches that time a window over the catalogue share: a home of
// their own, the cached synthetic library opened by a real catalogue, and
// the small timing helpers.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/catalogue/library.h"

namespace zyv::bench {

using Clock = std::chrono::steady_clock;

// Prints "<bench> bench: <what>: <why>" and ends the program.
[[noreturn]] void bench_fail(const std::string& bench, const char* what, const std::string& why);
double ms_between(Clock::time_point a, Clock::time_point b);
double median(std::vector<double> v);
// Runs the Qt event loop until `done` holds; false when `limit` passed first.
bool pump_until(const std::function<bool()>& done, std::chrono::seconds limit);

// A fresh home "/tmp/zyv-bench-<name>-XXXXXX" (HOME and the XDG data and
// config folders point into it, Qt draws offscreen); made before the
// application object, removed by remove_bench_home.
std::filesystem::path make_bench_home(const std::string& name);
void remove_bench_home(const std::filesystem::path& home, const std::string& name);

// The catalogue over a copy of the synthetic library of ZYV_BENCH_TRACKS
// tracks (a million by default), generated once into ZYV_BENCH_DIR (the
// system temporary folder by default), loaded and idle. Needs the
// application object.
std::unique_ptr<services::Library> open_bench_catalogue(const std::string& name,
                                                        const std::filesystem::path& home);

}  // namespace zyv::bench
