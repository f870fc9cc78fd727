#pragma once
// A QCoreApplication for the catalogue suites, waiting with the event loop
// running, and a fake scanner that stores one row per audio file by name.

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "library/scanner/file_kinds.h"
#include "services/catalogue/job_body.h"

namespace zyv::services::testing {

inline QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "catalogue-test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* instance = new QCoreApplication(argc, argv);
    return *instance;
}

/// Runs the event loop until `done` holds or the time is up.
inline bool wait_until(const std::function<bool()>& done,
                       std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
    app();
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done()) return true;
        QThread::msleep(5);
    }
    return done();
}

inline void set_library_settings(std::vector<std::filesystem::path> roots, bool watch,
                                 std::int64_t last_scan = 0) {
    (void)core::testing::temp_home();
    core::update_settings([&](core::Settings& s) {
        s.library_roots = std::move(roots);
        s.watch_library = watch;
        s.library_exclude.clear();
        s.session.last_scan = last_scan;
    });
}

}  // namespace zyv::services::testing
