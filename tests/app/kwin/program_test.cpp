// The built program on a Wayland session kind with a stand-in KWin: start-up
// loads and runs the script, the main window's bind reaches the first poll,
// and quitting unloads the script.
#include <gtest/gtest.h>

#include <signal.h>

#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "app/startup/test_support.h"
#include "stand_in_kwin.h"

namespace zyv::integrations::kwin {
namespace {

class KwinProgram : public test_support::StandInKwinTest {
protected:
    void TearDown() override {
        if (zyv_ > 0) {
            ::kill(zyv_, SIGKILL);
            test::wait_program(zyv_, scratch_.path(), "zyv", 5000);
        }
        StandInKwinTest::TearDown();
    }

    pid_t zyv_ = -1;
};

TEST_F(KwinProgram, StartUpBindsTheMainWindowAndQuitUnloadsTheScript) {
    start_kwin();
    const std::string home = (scratch_.path() / "home").string();
    // A Wayland session as the program sees it, drawn on the test's X display,
    // with folders and a bus of the test's own.
    zyv_ = test::spawn_program({ZYV_PROGRAM, "--new-instance"}, scratch_.path(), "zyv",
                               {"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-zyv-test",
                                "DBUS_SESSION_BUS_ADDRESS=" + address_.toStdString(),
                                "XDG_RUNTIME_DIR=" + runtime().string(), "XDG_DATA_HOME=" + home,
                                "XDG_CONFIG_HOME=" + home, "XDG_CACHE_HOME=" + home});
    ASSERT_GT(zyv_, 0);
    const std::string plugin = "zyv-" + std::to_string(zyv_);
    ASSERT_TRUE(await_calls(2, 30000)) << test::slurp(scratch_.path() / "zyv.err");
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "loadScript " + (runtime() / (plugin + ".js")).string() + " " + plugin,
                           "run /Scripting/Script7 file"}));
    // The program removes the script once KWin has answered its run, which
    // the stand-in records before it answers.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !std::filesystem::exists(runtime() / (plugin + ".js")); }, 10000));

    call_next("n1");
    const std::string answer = await_result("n1");
    std::smatch bind;
    ASSERT_TRUE(std::regex_match(
        answer, bind,
        std::regex(R"re(ok \[\{"op":"bind","tag":" \[zyv:(\d+)\]","key":"(\d+)"\}\])re")))
        << answer;
    EXPECT_EQ(bind[1], bind[2]);
    call_frame("f1", QString::fromStdString(R"({"key":")" + bind[2].str() +
                                            R"(","x":10,"y":20,"above":false})"));
    EXPECT_EQ(await_result("f1"), "ok ");

    if (zyv_ > 0) ::kill(zyv_, SIGTERM);
    test::RunResult ended = test::wait_program(zyv_, scratch_.path(), "zyv", 20000);
    zyv_ = -1;
    EXPECT_EQ(ended.status, 0) << "signal " << ended.signal << ", wait error " << ended.wait_error
                               << "\n"
                               << ended.err;
    EXPECT_EQ(calls().back(), "unloadScript " + plugin);
}

}  // namespace
}  // namespace zyv::integrations::kwin
