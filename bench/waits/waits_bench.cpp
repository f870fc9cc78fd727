// How long a person waits for what a click or key asks of zyv, timed in the
// real window: zyv started on the generated library of bench/program (20,000
// tracks) with the default package, nothing playing, a fresh program (so a
// fresh window) for every round. Each input goes through the X server's test
// extension, and the wait runs from the input to the first drawn frame that
// already shows the screen as it comes to rest (every frame is grabbed as the
// server reports it, then compared with the rested screen), so a frame that
// shows only part of the answer does not count as the answer.
//
// grid-first-menu: the first right-click of the session, on an album grid's
// tile, to the drawn menu. Within 100 ms.
// panel-settings-window: from that menu, Panel Settings chosen by its keys,
// from the Return to the drawn settings window. Within 100 ms.
// package-apply: a built-in package chosen in the menu over the default one,
// from the Return in its apply dialog to the drawn new look, each package in
// turn (the default one put back between them). Within 250 ms. Critters, Diffuse
// and Phosphor are left out: they ask about their shaders first, and their
// shaders draw without rest.
//
// Each line gives the slowest case, against its aim; the mean and the cases
// are told beside it. ZYV_BENCH_ROUNDS sets the fresh windows (3);
// ZYV_BENCH_DETAIL prints every case, ZYV_BENCH_FRAMES every frame grabbed
// (from the last back) and where it still differs from the rested screen. ZYV_BENCH_MUSIC,
// ZYV_BENCH_PROGRAM: as for bench/scan. Without a DISPLAY an Xvfb of our own is started.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "program/program_driver.h"
#include "settings_window/x_session.h"

using namespace zyv::bench;
using zyv::ipc::Json;

namespace {

constexpr auto kStartLimit = std::chrono::seconds(600);
// At rest: nothing drawn for this long (a scroll bar's fade ends sooner).
constexpr auto kQuiet = std::chrono::milliseconds(300);
constexpr auto kRestLimit = std::chrono::milliseconds(15000);
// Pixels a rested screen may differ in from the frame that counts: a text
// cursor's blink.
constexpr std::size_t kTolerance = 400;
constexpr double kWindowAim = 100.0, kPackageAim = 250.0;

// Where the default package puts things, in the main window's pixels: the
// Album Grid tab of the middle group and its first tile.
constexpr int kGridTabX = 475, kGridTabY = 55;
constexpr int kTileX = 425, kTileY = 160;
constexpr char kMainTitle[] = "zyv";
constexpr char kGridSettingsTitle[] = "zyv - Album Grid settings";

// The application menu's button of the default package.
constexpr int kMenuX = 23, kMenuY = 19;
// Each package applied over the default one, by its place in the menu's list.
const std::vector<std::pair<std::string, int>> kPackages = {
    {"Dentreck", 2}, {"Llama (Klangor)", 4}, {"Metro", 5}, {"Vinylux", 7}};

struct Case {
    std::string what;
    int round = 0;
    double ms = 0;
    int frames = 0;
};

double ms_between(XClock::time_point a, XClock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

const Case& slowest(const std::vector<Case>& cases) {
    return *std::max_element(cases.begin(), cases.end(),
                             [](const Case& a, const Case& b) { return a.ms < b.ms; });
}

double mean(const std::vector<Case>& cases) {
    double sum = 0;
    for (const Case& c : cases) sum += c.ms;
    return sum / double(cases.size());
}

void rest(Program& zyv, XSession& x) {
    if (!x.settle(kQuiet, kRestLimit)) zyv.fail("the screen kept drawing");
}

// A key on the way to what is timed: it draws (a menu row lit, a menu or a
// dialog opened), and the next one waits until that is done.
void step(Program& zyv, XSession& x, const std::string& key) {
    x.key(key);
    if (!x.next_frame(kRestLimit)) zyv.fail("the key " + key + " drew nothing");
    rest(zyv, x);
}

// The wait for what `input` (which returns its instant) leads to.
template <class Input>
Case timed(Program& zyv, XSession& x, const XSession::Rect& screen, std::string what, int round,
           Input&& input) {
    rest(zyv, x);
    const auto at = input();
    const auto result = x.result_frame(screen, kQuiet, kRestLimit, kTolerance);
    if (!result) zyv.fail(what + ": no frame came, or the screen never rested");
    return {std::move(what), round, ms_between(at, result->shown), result->frames};
}

void print(const char* figure, const std::vector<Case>& cases, double aim, const char* told) {
    const Case& worst = slowest(cases);
    std::printf(
        "waits/%s: %.1f ms ratio %.2f vs aim-%.0f-ms (the slowest of %zu: %s, round %d, %d "
        "frames; mean %.1f ms; %s)\n",
        figure, worst.ms, worst.ms / aim, aim, cases.size(), worst.what.c_str(), worst.round + 1,
        worst.frames, mean(cases), told);
}

}  // namespace

int main(int argc, char**) {
    set_bench_name("waits");
    if (argc != 1) die("usage: bench_waits");
    int rounds = 3;
    if (const char* r = std::getenv("ZYV_BENCH_ROUNDS")) rounds = std::max(1, std::atoi(r));
    const bool detail = std::getenv("ZYV_BENCH_DETAIL") != nullptr;

    const OwnDir own;
    const fs::path music = bench_music(own.path);
    const auto files = audio_files(music);
    if (files.empty()) die("no audio files under " + music.string());
    Display display;
    auto x = XSession::open();
    if (!x) die("no X display with the test and damage extensions");
    const XSession::Rect screen = x->geometry(x->root());
    const fs::path home = own.path / "home", cache = own.path / "cache";
    const std::string binary = program_binary(ZYV_PROGRAM);

    // The library scanned and the default package applied once; every round
    // starts the program on that data folder as a person starts it again.
    {
        const auto deadline = Clock::now() + kStartLimit;
        Program zyv(binary, own.path, home, cache, {music}, "null", {}, deadline);
        zyv.wait_for_files(files.size(), deadline);
        if (!zyv.control().call("debug.workspace", Json{{"name", "(Default)"}}))
            zyv.fail("the default package could not be applied");
        (void)zyv.rescan_to_end(deadline);
        zyv.stop();
    }

    std::vector<Case> menus, settings, packages;
    for (int round = 0; round < rounds; ++round) {
        const auto deadline = Clock::now() + kStartLimit;
        Program zyv(binary, own.path, home, cache, {music}, "null", {}, deadline);
        zyv.wait_for_files(files.size(), deadline);
        const unsigned long main =
            x->find_window(kMainTitle, std::chrono::milliseconds(20000), 400);
        if (!main) zyv.fail("no main window appeared");
        const XSession::Rect w = x->geometry(main);
        x->watch(x->root());
        rest(zyv, *x);
        x->click(w.x + kGridTabX, w.y + kGridTabY);
        if (!x->next_frame(kRestLimit)) zyv.fail("the album grid's tab drew nothing");
        rest(zyv, *x);
        x->hover(w.x + kTileX, w.y + kTileY);
        menus.push_back(timed(zyv, *x, screen, "a tile's menu", round,
                              [&] { return x->click(w.x + kTileX, w.y + kTileY, 3); }));

        // The menu's last entries: Close, Pop Out, Duplicate, Panel Settings.
        // The pointer is moved out of the way, where neither the window nor
        // the new look puts anything to hover.
        x->hover(screen.width - 1, screen.height - 1);
        for (int i = 0; i < 4; ++i) step(zyv, *x, "Up");
        settings.push_back(
            timed(zyv, *x, screen, "the album grid's", round, [&] { return x->key("Return"); }));
        const unsigned long opened =
            x->find_window(kGridSettingsTitle, std::chrono::milliseconds(5000));
        if (!opened) zyv.fail("no panel settings window appeared");
        x->key("w", true);
        for (int i = 0; i < 500 && x->window_titled(opened, kGridSettingsTitle); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));

        for (const auto& [name, place] : kPackages) {
            // Through the default package's menu by its keys: Workspace,
            // Apply Workspace, the package, then its apply dialog.
            x->click(w.x + kMenuX, w.y + kMenuY);
            if (!x->next_frame(kRestLimit)) zyv.fail("the application menu did not open");
            rest(zyv, *x);
            std::vector<std::string> keys(5, "Down");
            keys.insert(keys.end(), {"Right", "Right"});
            keys.insert(keys.end(), std::size_t(place), "Down");
            keys.emplace_back("Return");
            x->hover(screen.width - 1, screen.height - 1);
            for (const std::string& key : keys) step(zyv, *x, key);
            packages.push_back(
                timed(zyv, *x, screen, name, round, [&] { return x->key("Return"); }));
            // Back to the default package for the next one, untimed.
            if (!zyv.control().call("debug.workspace", Json{{"name", "(Default)"}}))
                zyv.fail("the default package could not be applied again");
            if (!x->next_frame(kRestLimit)) zyv.fail("the default package drew nothing");
            rest(zyv, *x);
        }
        x->unwatch();
        zyv.stop();
    }

    if (detail)
        for (const auto* list : {&menus, &settings, &packages})
            for (const Case& c : *list)
                std::fprintf(stderr, "round %d %-24s %7.1f ms %3d frames\n", c.round + 1,
                             c.what.c_str(), c.ms, c.frames);
    print("grid-first-menu", menus, kWindowAim,
          "right-click to the drawn menu, the first of a fresh window");
    print("panel-settings-window", settings, kWindowAim,
          "Return on the menu's Panel Settings to the drawn window");
    print("package-apply", packages, kPackageAim, "Return in the apply dialog to the drawn look");
    const bool within = slowest(menus).ms <= kWindowAim && slowest(settings).ms <= kWindowAim &&
                        slowest(packages).ms <= kPackageAim;
    return within ? 0 : 1;
}
