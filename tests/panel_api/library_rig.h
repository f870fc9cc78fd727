#pragma once
// A catalogue over a library.db in a temporary folder, for the suites of the
// shared components: tracks are added to the database first, then the
// catalogue is opened on it and waited for.

#include <gtest/gtest.h>

#include <memory>

#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "library/support/library_fixture.h"
#include "panel_api_support.h"
#include "services/catalogue/library.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <functional>

namespace zyv::panel_api::testing {

/// Runs the event loop until `done` holds or the time is up.
inline bool wait_for(const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
    gui_app();
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done()) return true;
        QThread::msleep(2);
    }
    return done();
}

class LibraryRig : public library::testing_support::LibraryDb {
protected:
    void SetUp() override {
        gui_app();
        LibraryDb::SetUp();
        (void)core::testing::temp_home();
        core::update_settings([](core::Settings& s) {
            s.library_roots.clear();
            s.watch_library = false;
        });
    }

    /// Opens the catalogue on what was added so far and waits for its
    /// projection.
    void open_catalogue() {
        catalogue =
            std::make_unique<services::Library>(services::CatalogueSetup{db_path().parent_path()});
        ASSERT_TRUE(wait_for([&] { return catalogue->idle() && catalogue->projection(); }));
    }

    std::unique_ptr<services::Library> catalogue;
};

}  // namespace zyv::panel_api::testing
