// The built program on the test's display, in a fresh data folder with a
// small library, driven over its control socket and with real keys through
// the menus, as a person drives it: every built-in package applied twice round, a panel of
// every built kind added, and all of them removed by the next apply. It stays up, the socket
// answers and its log holds no QML warning. Then a kill -9 right after a
// package apply: the next start finds the old package or the new one on
// disk, never a mix, and opens a window that draws.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <regex>

#include "app/startup/test_support.h"
#include "app/workspace/menubar/menubar_rows.h"
#include "core/json/text_tree.h"
#include "ipc/socket_test_support.h"
#include "panel_kit/actions/app_menu.h"
#include "panel_kit/qml_warnings.h"
#include "panels/catalog/panel_catalog.h"
#include "playback/audio_fixtures.h"

namespace zyv::startup {
namespace {

namespace fs = std::filesystem;
using core::Json;
using namespace std::chrono_literals;

// The names of the built-in packages, as their files carry them.
std::vector<std::string> builtin_names() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(ZYV_SOURCE_DIR "/assets/workspaces")) {
        auto json = core::parse_json(test::slurp(entry.path()));
        if (json && json->contains("name")) names.push_back((*json)["name"].get<std::string>());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The panel kinds of a dump's leaves, in tree order.
void leaves(const Json& node, std::vector<std::string>& out) {
    const std::string name = node.value("panel_name", "");
    const Json children = node.value("children", Json::array());
    if (name == "StackPanel" || name == "TabPanel" || name == "Tiles") {
        for (const auto& child : children) leaves(child, out);
        return;
    }
    out.push_back(name);
}
std::vector<std::string> leaves_of(const Json& dump) {
    std::vector<std::string> out;
    if (dump.is_object() && dump.contains("center")) leaves(dump["center"], out);
    return out;
}

// The real keys that choose the menubar row adding a panel of `kind`: an Alt
// tap starts the menu keys on the first menu, Right steps to the row's menu,
// Down opens it on its first entry and walks to the group, Right opens the
// group on its first row, Down walks to the row and Return chooses it. Empty
// when no group of the menus holds the kind.
std::vector<std::string> menu_keys_adding(const std::string& kind, bool experimental) {
    const workspace::MenubarEnv env{.experimental = experimental};
    for (std::size_t menu = 0; menu < workspace::kMenuCount; ++menu) {
        const auto entries = panel_kit::application_menu_entries(menu, env.nav_env());
        for (std::size_t entry = 0; entry < entries.size(); ++entry) {
            const auto* source = entries[entry].source;
            if (!source || source->kind != panel_kit::MenuItemKind::catalog_group) continue;
            const auto rows = workspace::submenu_rows(nullptr, menu, entries[entry].item, env);
            for (std::size_t row = 0; row < rows.size(); ++row) {
                if (rows[row].object_name != "panel-" + kind) continue;
                std::vector<std::string> keys = {"alt"};
                keys.insert(keys.end(), menu, "Right");
                keys.insert(keys.end(), entry + 1, "Down");
                keys.push_back("Right");
                keys.insert(keys.end(), row, "Down");
                keys.push_back("Return");
                return keys;
            }
        }
    }
    return {};
}

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        data_ = folder_.path() / "share" / "zyv";
        run_ = folder_.path() / "run";
        fs::create_directories(data_);
        fs::create_directories(run_);
        ::chmod(run_.c_str(), 0700);
        const fs::path music = folder_.path() / "music";
        std::size_t offset = 0;
        for (const char* album : {"Amber/First", "Amber/Second", "Brook/Only"}) {
            fs::create_directories(music / album);
            for (int track = 1; track <= 4; ++track)
                playback::testing::write_wav16(
                    music / album / ("0" + std::to_string(track) + " Song.wav"),
                    playback::testing::test_signal(11025, offset += 500), 44100, 2);
        }
        Json settings = {{"output", {{"device", "null"}}},
                         {"library_roots", Json::array({music.string()})},
                         {"design_mode", true}};
        std::ofstream(data_ / "settings.json") << settings.dump();
        env_ = {"XDG_RUNTIME_DIR=" + run_.string(),
                "XDG_DATA_HOME=" + (folder_.path() / "share").string(),
                "XDG_CACHE_HOME=" + (folder_.path() / "cache").string(),
                "HOME=" + folder_.path().string(),
                "WAYLAND_DISPLAY=",
                "QT_QPA_PLATFORM=xcb"};
    }
    void TearDown() override {
        if (pid_ > 0) stop();
    }

    // Starts the program and connects to its control socket.
    void start() {
        pid_ = test::spawn_program({ZYV_PROGRAM}, folder_.path(), "zyv" + std::to_string(++runs_),
                                   env_);
        ASSERT_GT(pid_, 0);
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!client_ && std::chrono::steady_clock::now() < deadline) {
            for (const auto& entry : fs::directory_iterator(run_)) {
                const std::string name = entry.path().filename().string();
                if (name.rfind("zyv-ipc-", 0) != 0) continue;
                auto client = std::make_unique<ipc::testing::TestClient>(entry.path());
                if (client->connected() && client->handshake()) client_ = std::move(client);
            }
            if (!client_) QThread::msleep(20);
        }
        ASSERT_TRUE(client_) << "no control socket answered";
    }
    // One call; the answer's result (null for none), failing on an error.
    Json call(const std::string& method, const Json& params = Json::object()) {
        const Json request = {
            {"jsonrpc", "2.0"}, {"id", ++ids_}, {"method", method}, {"params", params}};
        if (!client_ || !client_->send(request.dump() + "\n")) {
            ADD_FAILURE() << method << ": the socket is gone";
            return Json();
        }
        for (;;) {
            auto line = client_->read_line(30s);
            if (!line) {
                ADD_FAILURE() << method << ": no answer";
                return Json();
            }
            auto reply = core::parse_json(*line);
            if (!reply || !reply->contains("id") || (*reply)["id"] != ids_) continue;
            EXPECT_FALSE(reply->contains("error")) << method << ": " << *line;
            return reply->value("result", Json());
        }
    }
    // Ends the program as a quit does; its exit status.
    int stop() {
        client_.reset();
        if (pid_ > 0) ::kill(pid_, SIGTERM);
        const int status =
            test::wait_program(pid_, folder_.path(), "zyv" + std::to_string(runs_), 20000).status;
        pid_ = -1;
        return status;
    }
    void kill_now() {
        client_.reset();
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        test::wait_program(pid_, folder_.path(), "zyv" + std::to_string(runs_), 20000);
        pid_ = -1;
    }
    // Every line of the program's output and log that is a QML warning.
    std::vector<std::string> qml_warnings() const {
        std::vector<std::string> found;
        std::vector<fs::path> files = {data_ / "logs" / "zyv.log"};
        for (int run = 1; run <= runs_; ++run)
            files.push_back(folder_.path() / ("zyv" + std::to_string(run) + ".err"));
        static const std::regex qml(R"(qrc:/|\.qml:\d+|TypeError|ReferenceError|Binding loop)");
        for (const auto& file : files) {
            std::istringstream lines(test::slurp(file));
            for (std::string line; std::getline(lines, line);)
                if (std::regex_search(line, qml)) found.push_back(line);
        }
        return found;
    }
    Json stored_look() const {
        auto json = core::parse_json(test::slurp(data_ / "workspace.json"));
        return json ? *json : Json();
    }
    // Adds a panel of `kind` through the menubar with real keys, as a
    // person does; waits until the dock holds one more of it.
    bool add_from_menu(const std::string& kind, bool experimental = false) {
        const auto keys = menu_keys_adding(kind, experimental);
        if (keys.empty()) {
            ADD_FAILURE() << kind << " is in no group of the menus";
            return false;
        }
        auto count = [&] {
            const auto all = leaves_of(call("debug.panels"));
            return std::count(all.begin(), all.end(), kind);
        };
        // The package may hide the menubar; its Alt tap needs it shown.
        auto hidden = [&] {
            return call("debug.settings")["look"]["bundle"]["appearance"].value("hide_menubar",
                                                                                false);
        };
        if (hidden()) {
            call("debug.action", {{"name", "zyv::ToggleMenubar"}});
            if (!wait_for([&] { return !hidden(); })) {
                ADD_FAILURE() << "the menubar stays hidden";
                return false;
            }
        }
        const auto before = count();
        std::vector<std::string> argv = {"xdotool", "key", "--delay", "20"};
        argv.insert(argv.end(), keys.begin(), keys.end());
        const auto sent = test::run_program(argv, folder_.path());
        if (sent.status != 0) {
            ADD_FAILURE() << "xdotool: " << sent.err;
            return false;
        }
        return wait_for([&] { return count() == before + 1; });
    }
    // Polls `done` until it holds; false when it still does not after 20 s.
    bool wait_for(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            QThread::msleep(20);
        }
        return false;
    }
    // Waits until workspace.json holds `package` with its layout.
    bool stored_package_is(const std::string& package) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline) {
            const Json look = stored_look();
            if (look.is_object() && look["bundle"].value("name", "") == package &&
                !leaves_of(look.value("layout", Json())).empty())
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    test::TempFolder folder_;
    fs::path data_, run_;
    std::vector<std::string> env_;
    pid_t pid_ = -1;
    int runs_ = 0;
    int ids_ = 0;
    std::unique_ptr<ipc::testing::TestClient> client_;
};

TEST_F(Program, SurvivesEveryPackageTwiceRoundAndEveryPanelKind) {
    start();
    const auto names = builtin_names();
    ASSERT_GE(names.size(), 2u);
    for (int round = 0; round < 2; ++round)
        for (const auto& name : names) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(call("debug.workspace", {{"name", name}}).is_null());
            EXPECT_FALSE(leaves_of(call("debug.panels")).empty());
        }

    // Every built kind as the menus add it (one row of the application menu
    // each), one after another; the next package apply removes them all.
    ASSERT_TRUE(call("debug.workspace", {{"name", "(Default)"}}).is_null());
    std::size_t added = 0;
    for (const panels::CatalogGroup* group : panels::catalog_menu_groups(false, false))
        for (const panels::CatalogItem& item : group->entries) {
            if (!item.built()) continue;
            const std::string kind(item.kind);
            SCOPED_TRACE(kind);
            EXPECT_TRUE(add_from_menu(kind)) << "not added";
            ++added;
        }
    EXPECT_GE(added, 20u);
    ASSERT_TRUE(call("debug.workspace", {{"name", "Dentreck"}}).is_null());
    const auto dentreck = leaves_of(call("debug.panels"));
    ASSERT_TRUE(call("debug.workspace", {{"name", "(Default)"}}).is_null());
    EXPECT_NE(leaves_of(call("debug.panels")), dentreck);

    EXPECT_EQ(call("transport.status").value("playing", true), false);
    EXPECT_EQ(stop(), 0);
    EXPECT_EQ(qml_warnings(), std::vector<std::string>{});
}

TEST_F(Program, AKillRightAfterAnApplyLeavesOneWholePackageAndTheNextStartDraws) {
    start();
    ASSERT_TRUE(call("debug.workspace", {{"name", "Dentreck"}}).is_null());
    ASSERT_TRUE(stored_package_is("Dentreck"));
    // Answered once the apply has run, before anything is saved later.
    ASSERT_TRUE(call("debug.workspace", {{"name", "Diffuse"}}).is_null());
    kill_now();

    const Json look = stored_look();
    const std::string package = look["bundle"].value("name", "");
    ASSERT_TRUE(package == "Dentreck" || package == "Diffuse") << package;
    Json primary;
    for (const auto& layout : look["bundle"]["layouts"])
        if (layout["name"] == look["bundle"]["primary_layout"]) primary = layout["dump"];
    EXPECT_EQ(leaves_of(look["layout"]), leaves_of(primary))
        << "the stored panels are not those of " << package;

    start();
    EXPECT_EQ(leaves_of(call("debug.panels")), leaves_of(primary));
    const Json windows = call("debug.windows")["windows"];
    ASSERT_FALSE(windows.empty());
    // The window draws: most of it is not the bare black of the display.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    bool drawn = false;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!drawn && std::chrono::steady_clock::now() < deadline) {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QPoint middle = area.center();
        int lit = 0, seen = 0;
        for (int dy = -100; dy <= 100; dy += 10)
            for (int dx = -200; dx <= 200; dx += 10, ++seen) {
                const QRgb p = screen.pixel(middle.x() + dx, middle.y() + dy);
                if (qRed(p) + qGreen(p) + qBlue(p) > 24) ++lit;
            }
        drawn = lit * 2 > seen;
        if (!drawn) QThread::msleep(50);
    }
    EXPECT_TRUE(drawn) << "the window of " << package << " stays black";
    EXPECT_EQ(stop(), 0);
    EXPECT_EQ(qml_warnings(), std::vector<std::string>{});
}

// The six visualizers added as the Panels menu adds them, saved with the
// layout at the quit, reopen as their kinds' panels at the next start. Each
// saved record loses one key first: a panel writes it back with its
// default, a placeholder would keep the record as it was.
TEST_F(Program, VisualizersAddedFromTheMenusReopenAsPanels) {
    auto settings = core::parse_json(test::slurp(data_ / "settings.json"));
    ASSERT_TRUE(settings);
    (*settings)["experimental"] = true;  // particles are in the experimental group
    std::ofstream(data_ / "settings.json") << settings->dump();
    const std::vector<std::string> kinds = {"waveform",     "spectrum", "spectrogram",
                                            "oscilloscope", "vu meter", "particles"};
    start();
    for (const auto& kind : kinds) EXPECT_TRUE(add_from_menu(kind, true)) << kind;
    auto count = [](const std::vector<std::string>& all, const std::string& kind) {
        return std::count(all.begin(), all.end(), kind);
    };
    const auto added = leaves_of(call("debug.panels"));
    for (const auto& kind : kinds) EXPECT_EQ(count(added, kind), 1) << kind << " not added";
    EXPECT_EQ(stop(), 0);

    Json look = stored_look();
    ASSERT_TRUE(look.is_object() && look.contains("layout"));
    std::map<std::string, std::string> dropped;
    std::function<void(Json&)> drop = [&](Json& node) {
        if (node.contains("children"))
            for (auto& child : node["children"]) drop(child);
        const std::string name = node.value("panel_name", "");
        if (std::find(kinds.begin(), kinds.end(), name) == kinds.end()) return;
        Json& panel = node["info"]["panel"];
        ASSERT_TRUE(panel.is_object() && !panel.empty()) << name;
        const std::string key = panel.items().begin().key();
        panel.erase(key);
        dropped[name] = key;
    };
    drop(look["layout"]["center"]);
    ASSERT_EQ(dropped.size(), kinds.size());
    std::ofstream(data_ / "workspace.json") << look.dump();

    start();
    std::map<std::string, std::string> restored;
    std::function<void(const Json&)> read = [&](const Json& node) {
        for (const auto& child : node.value("children", Json::array())) read(child);
        const std::string name = node.value("panel_name", "");
        if (!dropped.contains(name)) return;
        const Json panel = node.value("info", Json::object()).value("panel", Json::object());
        if (panel.contains(dropped[name])) restored[name] = dropped[name];
    };
    read(call("debug.panels")["center"]);
    EXPECT_EQ(restored, dropped) << "a kind missing here came back as a placeholder";
    EXPECT_EQ(stop(), 0);
    EXPECT_EQ(qml_warnings(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zyv::startup

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zyv::test::fail_on_qml_warnings();
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
