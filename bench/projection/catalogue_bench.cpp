/*
 * Gives benchmarks a throwaway home and opens a catalogue there over a generated track database.
 * The steps share state through the process environment, so order matters: the home is made first,
 * then the application object, then the catalogue, and the home is removed last. Checked setup
 * errors end the process through bench_fail instead of reaching the caller.
 */
#include "projection/catalogue_bench.h"

#include <stdlib.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "core/store/settings_store.h"
#include "projection/synthetic_library.h"

namespace fs = std::filesystem;

namespace zyv::bench {

void bench_fail(const std::string& bench, const char* what, const std::string& why) {
    std::fprintf(stderr, "%s bench: %s: %s\n", bench.c_str(), what, why.c_str());
    std::exit(1);
}

double ms_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Takes the upper middle value when the count is even: 1, 2, 3, 4 gives index 2, so 3. The vector
// must not be empty.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// `done` is tested before the clock, so a condition that already holds succeeds even with a zero
// limit.
bool pump_until(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > until) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

fs::path make_bench_home(const std::string& name) {
    std::string pattern = "/tmp/zyv-bench-" + name + "-XXXXXX";
    // mkdtemp replaces the six X's inside `pattern` itself, so afterwards the string holds the
    // real folder's path.
    if (!mkdtemp(pattern.data())) bench_fail(name, "temp", "mkdtemp");
    const fs::path dir = pattern;
    setenv("HOME", dir.c_str(), 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return dir;
}

void remove_bench_home(const fs::path& home, const std::string& name) {
    // Only a folder this program made, by its name's prefix.
    if (home.filename().string().starts_with("zyv-bench-" + name + "-")) fs::remove_all(home);
}

std::unique_ptr<services::Library> open_bench_catalogue(const std::string& name,
                                                        const fs::path& home) {
    const std::int64_t tracks =
        std::getenv("ZYV_BENCH_TRACKS") ? std::atoll(std::getenv("ZYV_BENCH_TRACKS")) : 1000000;
    const fs::path cache_dir = std::getenv("ZYV_BENCH_DIR") ? fs::path(std::getenv("ZYV_BENCH_DIR"))
                                                            : fs::temp_directory_path();
    // The count is part of the name, so 5000 tracks use zyv-bench-library-5000.db and never reuse
    // a library of another size.
    const fs::path cached = cache_dir / fmt::format("zyv-bench-library-{}.db", tracks);
    core::update_settings([](core::Settings& s) {
        s.library_roots.clear();
        s.watch_library = false;
    });
    // `home` must be fresh: copy_file without options throws when library.db already exists.
    const fs::path data = home / "library";
    fs::create_directories(data);
    if (!fs::exists(cached))
        if (auto r = write_synthetic_library(cached, tracks); !r)
            bench_fail(name, "library", r.error().message);
    // A copy: the catalogue tidies its database when it opens.
    fs::copy_file(cached, data / "library.db");

    auto catalogue = std::make_unique<services::Library>(services::CatalogueSetup{data});
    if (!pump_until([&] { return catalogue->idle() && catalogue->projection(); },
                    std::chrono::minutes(3)))
        bench_fail(name, "load", "the projection did not load");
    return catalogue;
}

}  // namespace zyv::bench
