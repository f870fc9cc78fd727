// zyv without a window, for end-to-end tests of outside clients: the player
// and the catalogue of the first workspace behind the real control socket,
// with audio rendered into memory at the pace of a sound card.
//
//   zyv_mcp_host <home folder> <music folder> [<plugin folder> <collection>]
//
// HOME and the XDG folders point into the home folder (the data folder is the
// home's default one, holding the socket as no runtime folder is set), the settings name the
// music folder as the only library folder and switch the AI features and the
// MCP server on; nothing else is made. A plugin folder given is copied into
// the plugins folder and approved for its digest as the user would, with
// plugins on for MCP clients and the collection kept in sync. Once the
// socket serves, its path is printed as one line on standard output, and the
// MCP page's client configuration is written to "mcp-client-config.json" in
// the home folder as its Copy button copies it, for the zyv named by
// ZYV_PROGRAM (the host is not in zyv's folder). SIGTERM quits as the program
// would; the host also gets it when the process that started it ends.
//
// ZYV_HOST_RUNTIME_DIR names a runtime folder to listen in as a desktop
// session's zyv does (XDG_RUNTIME_DIR); ZYV_HOST_OUTPUT names an ALSA device
// to play through at its own pace instead of memory audio. A copy of the host
// with a file named "portable" beside it runs portable, as zyv would there.

#include <QCoreApplication>

#include <sys/prctl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "app/settings_window/mcp_page.h"
#include "app/startup/quit_signals.h"
#include "app/workspace/workspace_services.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "ipc/socket_path.h"
#include "playback/output/memory_output.h"
#include "plugins/loader/scan.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Drains the engine's ring in real time, as a device would: a track of ten
// seconds plays for ten seconds, so a client sees it playing.
class RealTimeStream final : public zyv::playback::OutputStream {
public:
    explicit RealTimeStream(std::unique_ptr<zyv::playback::MemoryOutput> memory) : memory_(std::move(memory)) {
        thread_ = std::jthread([this](std::stop_token stop) {
            const auto rate = memory_->rate();
            auto last = std::chrono::steady_clock::now();
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(5ms);
                const auto now = std::chrono::steady_clock::now();
                const auto frames = static_cast<std::size_t>(
                    std::chrono::duration<double>(now - last).count() * rate);
                if (frames == 0) continue;
                last = now;
                memory_->pump(frames);
                memory_->take_rendered();
            }
        });
    }
    ~RealTimeStream() override {
        thread_.request_stop();
        thread_.join();
    }

private:
    std::unique_ptr<zyv::playback::MemoryOutput> memory_;
    std::jthread thread_;
};

zyv::services::OutputOpener memory_outputs() {
    return [](const zyv::playback::OutputRequest& request, std::shared_ptr<zyv::playback::EngineShared> shared)
               -> zyv::base::Result<zyv::playback::AudioOutput> {
        auto memory = std::make_unique<zyv::playback::MemoryOutput>(shared, request.rate ? *request.rate : 44100);
        auto out = memory->take_output();
        out.stream = std::make_unique<RealTimeStream>(std::move(memory));
        return out;
    };
}

// The data folder is the default one of that home, and without a runtime
// folder the socket lies in it: a server started with nothing but HOME finds
// it as it finds a desktop's zyv.
bool point_home_at(const fs::path& home) {
    std::error_code ec;
    fs::create_directories(home, ec);
    if (ec) return false;
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    if (const char* runtime = std::getenv("ZYV_HOST_RUNTIME_DIR"))
        ::setenv("XDG_RUNTIME_DIR", runtime, 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
    return true;
}

// The plugin installed and switched on for its folder as it is now.
bool install_plugin(const fs::path& from, const std::string& collection) {
    const std::string id = from.filename().string();
    const fs::path to = zyv::core::plugins_dir() / id;
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    fs::copy(from, to, fs::copy_options::recursive, ec);
    if (ec) return false;
    auto digest = zyv::plugins::folder_digest(to);
    if (!digest) return false;
    auto manifest = zyv::core::Json::parse(std::ifstream(to / "plugin.json"), nullptr, false);
    if (manifest.is_discarded()) return false;
    zyv::core::approve_plugin(id, *digest);
    zyv::core::update_settings([&](zyv::core::Settings& s) {
        s.plugins_enabled = true;
        s.mcp_plugins = true;
        zyv::core::PluginRecord record;
        record.id = id;
        record.enabled = true;
        record.label = manifest["capabilities"]["source"].value("label", "");
        record.hash = *digest;
        record.approved_manifest = manifest;
        zyv::core::SyncedCollection kept;
        kept.id = collection;
        kept.title = collection;
        record.synced.push_back(kept);
        s.accounts.plugins = {record};
    });
    zyv::core::set_plugins_enabled(true);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if ((argc != 3 && argc != 5) || !fs::path(argv[1]).is_absolute() || !fs::path(argv[2]).is_absolute()) {
        std::fprintf(stderr,
                     "usage: zyv_mcp_host <absolute home folder> <absolute music folder> [<plugin folder> "
                     "<collection>]\n");
        return 2;
    }
    // A test that is itself killed takes the host with it.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Before anything resolves the data folder.
    if (!point_home_at(argv[1])) {
        std::fprintf(stderr, "zyv_mcp_host: cannot make the home folder\n");
        return 1;
    }
    const fs::path music = argv[2];
    QCoreApplication app(argc, argv);
    zyv::startup::quit_on_termination_signals();
    zyv::i18n::select_locale(std::string("en-CA"));

    zyv::core::update_settings([&](zyv::core::Settings& s) {
        s.library_roots = {music};
        s.watch_library = false;  // new files arrive only through a rescan
        s.ai_enabled = true;
        s.mcp_enabled = true;
        if (const char* device = std::getenv("ZYV_HOST_OUTPUT")) s.output.device = device;
    });

    if (argc == 5 && !install_plugin(argv[3], argv[4])) {
        std::fprintf(stderr, "zyv_mcp_host: cannot install the plugin %s\n", argv[3]);
        return 1;
    }
    const fs::path data = zyv::core::data_dir();
    zyv::workspace::ServiceOptions options;
    if (!std::getenv("ZYV_HOST_OUTPUT")) options = {memory_outputs()};
    auto services = zyv::workspace::create_workspace_services(data, &app, std::move(options));
    const fs::path socket = zyv::ipc::control_socket_path(data);
    std::error_code ec;
    if (!fs::exists(socket, ec)) {
        std::fprintf(stderr, "zyv_mcp_host: no control socket at %s\n", socket.c_str());
        return 1;
    }
    auto config = zyv::settings_window::mcp_config_inputs();
    if (const char* program = std::getenv("ZYV_PROGRAM")) config.executable = program;
    std::ofstream(fs::path(argv[1]) / "mcp-client-config.json")
        << zyv::settings_window::mcp_client_config(config);
    std::printf("%s\n", socket.c_str());
    std::fflush(stdout);
    const int status = app.exec();
    services.reset();
    return status;
}
