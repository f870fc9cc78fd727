// debug.milkdrop against a MilkDrop panel over a scripted render thread: the
// state record after each operation, the commands they send, the usage and
// lookup errors in their exact texts, and the newest frame as a PNG image of
// its size.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "app/control/milkdrop_method.h"
#include "base/base64.h"
#include "core/store/live_settings.h"
#include "core/temp_home.h"
#include "dock/kinds/panel_kinds.h"
#include "panel_kit/kit_test_support.h"
#include "panels/milkdrop/milkdrop_panel.h"

namespace zyv::control {
namespace {

namespace md = zyv::milkdrop;
using ipc::Json;

// The render thread writes both fields and the test thread reads them, so the mutex guards them.
// Through shared a test can publish frames as a renderer would.
struct Recorded {
    std::mutex m;
    std::vector<md::RenderCommand> commands;
    std::shared_ptr<md::RendererShared> shared;
};
// The body is passed as a plain function and can capture nothing, so it finds the current test's
// record through this pointer.
Recorded* g_recorded = nullptr;

// Stands in for the real render loop: it reports itself running, hands out its shared state, then
// stores commands without acting on them.
void recording_body(base::Receiver<md::RenderCommand> rx, md::RendererConfig,
                    std::shared_ptr<md::RendererShared> shared, base::Sender<int>) {
    // The status is set before shared is recorded, so a test that has seen shared also finds the
    // engine running.
    shared->set_status(md::StatusRunning{"3.1.12", "scripted", "gl", std::nullopt});
    {
        std::lock_guard lock(g_recorded->m);
        g_recorded->shared = shared;
    }
    // The lock is taken after a command has arrived, never while waiting for one, so tests can
    // read the record meanwhile. The loop ends when recv yields nothing.
    while (auto c = rx.recv()) {
        std::lock_guard lock(g_recorded->m);
        g_recorded->commands.push_back(std::move(*c));
    }
}

// Folds success and failure into one Json value, in the shape error() builds, so a single
// comparison covers either outcome.
Json answer_of(const ipc::IpcAnswer& a) {
    if (a) return *a;
    return Json{{"error", Json{{"code", a.error().code}, {"message", a.error().message}}}};
}

Json error(std::int64_t code, std::string message) {
    return Json{{"error", Json{{"code", code}, {"message", std::move(message)}}}};
}

class MilkdropMethod : public ::testing::Test {
protected:
    // The record and the preset folder are ready before the panel exists. The factory given to the
    // panel swaps in recording_body, so no real renderer is started.
    void SetUp() override {
        g_recorded = &recorded;
        root = core::testing::temp_home() / "milkdrop-method-pack";
        std::filesystem::create_directories(root);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything scans the folder.
        std::ofstream(root / "a.milk") << "[preset00]\n";
        core::set_milkdrop_roots({root});
        panel = std::make_shared<panels::milkdrop::MilkdropPanel>(
            *dock::find_panel_kind("milkdrop"), panel_api::PanelContext{}, panels::milkdrop::MilkdropConfig{},
            std::function<double()>{},
            [](md::RendererConfig rc) { return md::start_with(&recording_body, std::move(rc)); });
    }
    void TearDown() override {
        // The panel goes before g_recorded is cleared, because the body dereferences that pointer
        // for each command it receives.
        panel.reset();
        core::set_milkdrop_roots({});
        g_recorded = nullptr;
    }
    Json run(const Json& params) { return answer_of(milkdrop_panel_command(*panel, params)); }
    // Gives the panel a size and renders it once, which brings up the scripted thread, then waits
    // for the shared state and at least five commands. A failed ASSERT leaves this helper but not
    // the test that called it.
    void start() {
        panel->set_canvas_size(64, 32);
        panel->render();
        ASSERT_TRUE(test::wait_until([&] {
            std::lock_guard lock(recorded.m);
            return recorded.shared && recorded.commands.size() >= 5;
        }));
    }
    // Counts the recorded commands of type C. It takes the lock itself, so calling it with
    // recorded.m held would deadlock.
    template <class C>
    std::size_t count() {
        std::lock_guard lock(recorded.m);
        return std::size_t(std::count_if(recorded.commands.begin(), recorded.commands.end(),
                                         [](const auto& c) { return std::holds_alternative<C>(c); }));
    }

    Recorded recorded;
    std::filesystem::path root;
    std::shared_ptr<panels::milkdrop::MilkdropPanel> panel;
};

TEST_F(MilkdropMethod, StatusWithoutARendererIsIdleAndAnOddOpIsStatus) {
    // Nothing has been rendered yet, so there is no render thread and the engine is idle.
    const Json s = run(Json::object());
    std::vector<std::string> keys;
    for (auto it = s.begin(); it != s.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"preset", "locked", "presets", "rotation", "failed", "error", "engine",
                                              "renderer", "projectm_version", "frames"}));
    EXPECT_EQ(s["engine"], "idle");
    EXPECT_EQ(s["presets"], 1) << "scanned for the record";
    EXPECT_EQ(s["rotation"], "all");
    EXPECT_TRUE(s["preset"].is_null());
    // An op that is not a string counts as absent and gives the status record. An unknown string
    // is refused instead, as the error cases below show.
    EXPECT_EQ(run(Json{{"op", 5}}), s);
    EXPECT_EQ(run(Json{{"op", "frame"}}), error(-32000, "no frame rendered yet"));
}

TEST_F(MilkdropMethod, OperationsReachThePanelAndItsRenderer) {
    start();
    Json s = run(Json{{"op", "status"}});
    EXPECT_EQ(s["engine"], "running");
    EXPECT_EQ(s["renderer"], "scripted");
    EXPECT_EQ(s["projectm_version"], "3.1.12");

    run(Json{{"op", "next"}});
    run(Json{{"op", "prev"}});
    s = run(Json{{"op", "lock"}, {"on", true}});
    EXPECT_EQ(s["locked"], true);
    const auto a = root / "a.milk";
    // The record names the new preset straight away, without waiting for the render thread to take
    // the command.
    s = run(Json{{"op", "load"}, {"path", a.string()}});
    EXPECT_EQ(s["preset"], a.string()) << "the chosen preset is the panel's at once";
    // Written after the panel has scanned its folder, so the count reaches 2 through the rescan.
    std::ofstream(root / "b.milk") << "[preset00]\n";
    s = run(Json{{"op", "rescan"}});
    EXPECT_EQ(s["presets"], 2);
    // LoadPreset is the last of the three commands sent, so once it is recorded Next and Previous
    // are too. The wait must come before the lock below, which count() also takes.
    ASSERT_TRUE(test::wait_until([&] { return count<md::cmd::LoadPreset>() == 1; }));
    std::lock_guard lock(recorded.m);
    std::vector<md::RenderCommand> ops;
    // Starting the panel sends other commands as well, so the three kinds under test are picked
    // out in the order they arrived.
    for (const auto& c : recorded.commands)
        if (std::holds_alternative<md::cmd::Next>(c) || std::holds_alternative<md::cmd::Previous>(c) ||
            std::holds_alternative<md::cmd::LoadPreset>(c))
            ops.push_back(c);
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_FALSE(std::get<md::cmd::Next>(ops[0]).smooth) << "the socket never blends";
    EXPECT_FALSE(std::get<md::cmd::Previous>(ops[1]).smooth);
    EXPECT_EQ(std::get<md::cmd::LoadPreset>(ops[2]).path, a);
}

TEST_F(MilkdropMethod, UsageAndLookupErrorsInTheirTexts) {
    // Malformed requests get -32602, and well-formed ones that name no preset file get -32000, a
    // folder included. Op names are case-sensitive, and an echoed name is escaped: a"b\c appears
    // as "a\"b\\c".
    const struct {
        Json params;
        Json answer;
    } cases[] = {
        {Json{{"op", "lock"}}, error(-32602, "invalid params: lock takes {\"on\": true|false}")},
        {Json{{"op", "lock"}, {"on", 1}}, error(-32602, "invalid params: lock takes {\"on\": true|false}")},
        {Json{{"op", "load"}}, error(-32602, "invalid params: load takes {\"path\": \"..\"}")},
        {Json{{"op", "load"}, {"path", "/nowhere/x.milk"}}, error(-32000, "no preset file at /nowhere/x.milk")},
        {Json{{"op", "load"}, {"path", root.string()}}, error(-32000, "no preset file at " + root.string())},
        {Json{{"op", "Status"}},
         error(-32602, "invalid params: unknown op \"Status\": status, load, lock, rescan, next, prev, or frame")},
        {Json{{"op", "a\"b\\c"}},
         error(-32602,
               "invalid params: unknown op \"a\\\"b\\\\c\": status, load, lock, rescan, next, prev, or frame")},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.params), c.answer) << c.params.dump();
    // Neither refused lock request may have changed the panel.
    EXPECT_FALSE(panel->config().preset_locked);
    // This command is given no panel, so without a workspace window it has nothing to take a frame
    // from.
    EXPECT_EQ(answer_of(milkdrop_frame_command(Json::object())), error(-32000, "no workspace window open"));
}

TEST_F(MilkdropMethod, TheNewestFrameAsAPngOfItsSize) {
    start();
    // Four bytes for each of 8 by 4 pixels, 128 in all.
    auto pixels = std::make_shared<md::PixelBuffer>(8 * 4 * 4, std::uint8_t(0));
    for (std::size_t i = 0; i < pixels->size(); i += 4) (*pixels)[i] = 200;  // red, alpha 0
    recorded.shared->publish(md::RenderedFrame{pixels, 7, 8, 4});
    const Json f = run(Json{{"op", "frame"}});
    std::vector<std::string> keys;
    for (auto it = f.begin(); it != f.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"width", "height", "seq", "mime", "data_base64"}));
    EXPECT_EQ(f["width"], 8);
    EXPECT_EQ(f["height"], 4);
    EXPECT_EQ(f["seq"], 7);
    EXPECT_EQ(f["mime"], "image/png");
    auto bytes = base::base64_decode(f["data_base64"].get<std::string>());
    ASSERT_TRUE(bytes);
    QImage image;
    // Naming the format makes the load fail unless the bytes really are PNG, whatever the mime
    // field says.
    ASSERT_TRUE(image.loadFromData(bytes->data(), int(bytes->size()), "PNG"));
    EXPECT_EQ(image.size(), QSize(8, 4));
    // Pixel (3, 2) starts at byte (2 * 8 + 3) * 4 = 76, where the loop wrote 200. Its alpha went
    // in as 0 and must come out as 255.
    EXPECT_EQ(image.pixelColor(3, 2), QColor(200, 0, 0, 255)) << "opaque";

    // A buffer shorter than its size says so.
    recorded.shared->publish(md::RenderedFrame{std::make_shared<md::PixelBuffer>(10), 8, 8, 4});
    // The buffer holds 10 bytes where 8 by 4 needs 128, so the answer is an error and not the
    // earlier good frame.
    EXPECT_EQ(run(Json{{"op", "frame"}}), error(-32000, "frame size doesn't match its buffer"));
}

}  // namespace
}  // namespace zyv::control
