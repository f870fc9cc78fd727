// The plugin service's start, in a process of its own: the suites sharing
// plugin_rig.h start the service once, before any test runs.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "services/catalogue/library.h"
#include "services/player/player_rig.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/startup.h"

namespace zyv::services::plugins {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool in_catalogue(const std::string& id) {
    for (const auto& e : plugin_catalogue())
        if (e.id == id) return true;
    return false;
}

TEST(PluginStartup, APluginArrivingBeforeTheFirstReloadIsNoticed) {
    (void)core::testing::temp_home();
    services::testing::app();
    core::update_settings([](core::Settings& settings) {
        settings.plugins_enabled = true;
        settings.library_roots.clear();
        settings.watch_library = false;
    });
    core::set_plugins_enabled(true);
    fs::create_directories(core::plugins_dir());
    auto* catalogue = new Library(CatalogueSetup{core::data_dir()});
    start_plugin_service(catalogue, nullptr);
    // The first scan is over, and the reload it asks for waits for the event
    // loop: a folder that comes now was seen by no scan.
    ASSERT_FALSE(in_catalogue("echo-py"));
    fs::copy(fs::path(ZYV_SOURCE_DIR) / "tests/fixtures/plugins/echo-py",
             core::plugins_dir() / "echo-py", fs::copy_options::recursive);
    EXPECT_TRUE(services::testing::wait_until([] { return in_catalogue("echo-py"); }, 10000ms));
    stop_plugins_at_quit();
    delete catalogue;
}

}  // namespace
}  // namespace zyv::services::plugins
