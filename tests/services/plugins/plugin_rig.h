#pragma once
// The plugin service started once per test process on a temporary data
// folder, with a real catalogue and a player on memory outputs; fixture
// plugins copied into its plugins folder and approved through the service's
// own operations; waiting with the event loop running; captured log lines.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "base/log.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "plugins/loader/scan.h"
#include "services/catalogue/library.h"
#include "services/player/player_rig.h"
#include "services/plugins/approval.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/registry.h"
#include "services/plugins/reload.h"
#include "services/plugins/startup.h"
#include "services/plugins/task.h"

namespace zyv::services::plugins::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using services::testing::wait_until;

inline const fs::path kFixtures = fs::path(ZYV_SOURCE_DIR) / "tests/fixtures/plugins";

/// Lines "LEVEL target text" logged while it lives.
class LogLines {
public:
    LogLines() {
        base::set_log_level(base::LogLevel::Debug);
        base::set_log_sink([this](const base::LogRecord& r) {
            std::lock_guard lock(mutex_);
            lines_.push_back(std::string(base::level_name(r.level)) + " " + std::string(r.target) +
                             " " + std::string(r.text));
        });
    }
    ~LogLines() {
        base::set_log_sink({});
        base::set_log_level(base::LogLevel::Info);
    }
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    /// Lines holding `part`.
    std::vector<std::string> with(const std::string& part) {
        std::vector<std::string> out;
        for (auto& l : lines())
            if (l.find(part) != std::string::npos) out.push_back(l);
        return out;
    }
    bool has(const std::string& line) {
        for (auto& l : lines())
            if (l == line) return true;
        return false;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

/// The catalogue and the player the service was started with; made once.
struct Services {
    services::testing::MemoryDevices devices;
    Library* catalogue = nullptr;
    Player* player = nullptr;
};

inline Services& rig() {
    static Services* s = [] {
        (void)core::testing::temp_home();
        services::testing::app();
        auto* made = new Services;
        core::update_settings([](core::Settings& settings) {
            settings.plugins_enabled = true;
            settings.library_roots.clear();
            settings.watch_library = false;
        });
        core::set_plugins_enabled(true);
        made->catalogue = new Library(CatalogueSetup{core::data_dir()});
        PlayerEnv env;
        env.open_output = made->devices.opener();
        made->player = new Player(std::move(env));
        start_plugin_service(made->catalogue, made->player);
        wait_until([] { return catalogue_loaded(); });
        return made;
    }();
    return *s;
}

/// What the program's quit does, at the end of the test process: no plugin,
/// engine or catalogue thread may still run while the process ends.
class StopPluginsAtExit final : public ::testing::Environment {
public:
    void TearDown() override {
        if (!service_started()) return;
        stop_plugins_at_quit();
        delete rig().player;
        delete rig().catalogue;
    }
};
inline ::testing::Environment* const kStopPluginsAtExit =
    ::testing::AddGlobalTestEnvironment(new StopPluginsAtExit);

/// Copies a fixture into the plugins folder (replacing an earlier copy).
inline fs::path install_fixture(const std::string& name) {
    const fs::path to = core::plugins_dir() / name;
    std::error_code ec;
    if (to.parent_path() == core::plugins_dir()) fs::remove_all(to, ec);
    fs::create_directories(core::plugins_dir());
    fs::copy(kFixtures / name, to, fs::copy_options::recursive);
    return to;
}

inline std::optional<zyv::plugins::ScannedPlugin> scanned(const std::string& id) {
    for (auto& e : plugin_catalogue())
        if (e.id == id) return e;
    return std::nullopt;
}

/// Rescans until the catalogue holds the id with this folder's digest.
inline bool rescan_until_current(const std::string& id) {
    auto digest = zyv::plugins::folder_digest(core::plugins_dir() / id);
    if (!digest) return false;
    rescan_plugins();
    return wait_until([&] {
        auto e = scanned(id);
        return e && e->digest == *digest;
    });
}

/// The user's "Switch On" on the scanned folder, and the load it leads to.
inline bool approve_and_load(const std::string& id) {
    if (!rescan_until_current(id)) return false;
    approve_plugin_and_reload(*scanned(id));
    if (!wait_until([&] { return plugin_loaded(id); })) return false;
    // The first sync of a new plugin starts it and asks for its rows' flags:
    // let it end before the test makes rows of its own.
    return plugin_pool().waitForDone(20000);
}

inline std::string read_file(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::size_t count_lines(const fs::path& path) {
    const auto text = read_file(path);
    return std::size_t(std::count(text.begin(), text.end(), '\n'));
}

/// Requests the fixture logged, one JSON object a line.
inline std::vector<core::Json> requests_of(const std::string& id, const std::string& method) {
    std::vector<core::Json> out;
    std::istringstream in(read_file(core::plugin_data_dir(id) / "requests.log"));
    std::string line;
    while (std::getline(in, line)) {
        auto j = core::Json::parse(line);
        if (j["method"] == method) out.push_back(j["params"]);
    }
    return out;
}

/// Waits for a task's value with the event loop running.
template <class T>
std::optional<T> await(const Task<T>& task, std::chrono::milliseconds limit = 20000ms) {
    auto got = std::make_shared<std::optional<T>>();
    task.then([got](T value) { *got = std::move(value); });
    wait_until([&] { return got->has_value(); }, limit);
    return std::move(*got);
}

}  // namespace zyv::services::plugins::testing
