// A keystroke in the settings window's search, timed as the person at the
// keyboard waits for it: zyv started on the generated library of
// bench/program (20,000 tracks) and one long track, the default package
// applied, that track playing (through ALSA's null device, in real time);
// the settings window opened afresh for every word, a click into its search
// field (which covers every page), then each letter of the word and a
// Backspace for each letter back to the open page, every key pressed
// through the X server's test extension and timed from the press to the
// first drawn frame, as the server reports it, that already shows the window
// as it comes to rest: the rows the text keeps, laid out (each frame is
// grabbed and compared with the rested window).
// The first letter of a word, the window just opened, is among them.
//
// The reference is the same keys in the one text field of a bare Qt Quick
// window of the same size on the same display, to the frame that shows them
// echoed: the least a keystroke costs there.
//
// Two lines: the mean keystroke and the slowest one, each against the same
// figure of the plain field. Within 50 ms, the slowest too, exits 0.
//
// ZYV_BENCH_MUSIC, ZYV_BENCH_PROGRAM: as for bench/scan. ZYV_BENCH_ROUNDS sets
// the rounds over the words (3); ZYV_BENCH_DETAIL prints every keystroke.
// Without a DISPLAY an Xvfb of our own is started.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "program/program_driver.h"
#include "settings_window/keystrokes.h"
#include "settings_window/plain_field.h"
#include "settings_window/x_session.h"

using namespace zyv::bench;
using zyv::ipc::Json;

namespace {

constexpr auto kStartLimit = std::chrono::seconds(600);
// A window at rest: nothing drawn for this long (a scroll bar's fade ends
// sooner).
constexpr auto kQuiet = std::chrono::milliseconds(250);
constexpr auto kRestLimit = std::chrono::milliseconds(10000);
const Pace kPace{std::chrono::milliseconds(5000), kQuiet, kRestLimit};
constexpr char kSettingsTitle[] = "zyv - Settings";
// Where a click lands in the settings window's search field: inside the
// page list's column, 10 px margins, the field's first line.
constexpr int kSearchX = 60, kSearchY = 22;
constexpr double kWithin = 50.0;

// What a user types while looking for a row.
const std::vector<std::string> kWords = {"frameless", "vacuum", "tray", "shuffle", "socket"};

// A track of ten minutes to play through the whole run: the library's own
// last half a second each.
fs::path make_track(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path track = folder / "Long Night.flac";
    if (!run({"ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
              "aevalsrc=exprs='0.3*sin(2*PI*(220+180*sin(2*PI*0.2*t))*t)|0.3*sin(2*PI*(330+120*"
              "sin(2*PI*0.3*t))*t)':s=44100:d=600",
              "-metadata", "title=Long Night", "-metadata", "artist=Artist Bench", "-metadata",
              "album=Album Bench", "-c:a", "flac", track.string()}))
        die("ffmpeg could not make the track to play");
    return track;
}

}  // namespace

int main(int argc, char** argv) {
    set_bench_name("settings_window_keystroke");
    if (argc == 2 && std::strcmp(argv[1], "--plain-field") == 0)
        return plain_field_main(argc, argv);
    if (argc != 1) die("usage: bench_settings_window_keystroke");
    const std::string self = fs::read_symlink("/proc/self/exe");
    int rounds = 3;
    if (const char* r = std::getenv("ZYV_BENCH_ROUNDS")) rounds = std::max(1, std::atoi(r));
    const bool detail = std::getenv("ZYV_BENCH_DETAIL") != nullptr;

    const OwnDir own;
    const fs::path music = bench_music(own.path);
    const auto files = audio_files(music);
    if (files.empty()) die("no audio files under " + music.string());
    const fs::path play = own.path / "play";
    const fs::path track = make_track(play);
    Display display;
    auto x = XSession::open();
    if (!x) die("no X display with the test and damage extensions");

    // ---- the settings window of the program as a person has it
    std::vector<Stroke> search;
    {
        const auto deadline = Clock::now() + kStartLimit;
        Program zyv(program_binary(ZYV_PROGRAM), own.path, own.path / "home", own.path / "cache",
                    {music, play}, "null", {}, deadline);
        zyv.wait_for_files(files.size() + 1, deadline);
        if (!zyv.control().call("debug.workspace", Json{{"name", "(Default)"}}))
            zyv.fail("the default package could not be applied");
        (void)zyv.rescan_to_end(deadline);
        if (!zyv.control().call("queue.add", Json{{"paths", Json::array({track.string()})}}) ||
            !zyv.control().call("transport.play", Json::object()))
            zyv.fail("nothing could be played");
        for (int round = 0; round < rounds; ++round)
            for (const std::string& word : kWords) {
                if (!zyv.control().call("debug.action", Json{{"name", "zyv::OpenSettings"}}))
                    zyv.fail("the settings window could not be opened");
                const unsigned long window =
                    x->find_window(kSettingsTitle, std::chrono::milliseconds(10000));
                if (!window) zyv.fail("no settings window appeared");
                x->watch(window);
                if (!x->settle(kQuiet, kRestLimit)) zyv.fail("the settings window kept drawing");
                // Clicked again, as a person would, while the keys stay away.
                bool focused = false;
                for (int i = 0; i < 5 && !focused; ++i) {
                    x->click(kSearchX, kSearchY);
                    focused = x->wait_focus(window, std::chrono::milliseconds(1000));
                }
                if (!focused) zyv.fail("the settings window never took the keys");
                x->settle(kQuiet, kRestLimit);
                if (!type_word_to_rest(*x, window, word, kPace, search))
                    zyv.fail("a keystroke in the search drew no frame");
                // Closed as a user closes it; the next word opens it anew.
                x->key("w", true);
                for (int i = 0; i < 500 && x->window_titled(window, kSettingsTitle); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                x->unwatch();
            }
        zyv.stop();
    }

    // ---- the plain field
    const std::vector<Stroke> plain = type_into_plain_field(*x, self, kWords, rounds, kPace);

    if (detail)
        for (const Stroke& s : search)
            std::fprintf(stderr, "%-10s %-9s %6.1f ms%s\n", s.word.c_str(), s.key.c_str(), s.ms,
                         s.first ? " (first letter, window just opened)" : "");
    std::vector<Stroke> firsts;
    for (const Stroke& s : search)
        if (s.first) firsts.push_back(s);
    const double ours = mean(search), base = mean(plain);
    const Stroke& worst = slowest(search);
    const Stroke& base_worst = slowest(plain);
    std::printf(
        "settings_window/search-keystroke-frame: %.1f ms ratio %.2f vs plain-field-echo (the mean "
        "of %zu keystrokes, key press to drawn frame; first letters in a window just opened "
        "%.1f ms; the plain field %.1f ms)\n",
        ours, ours / base, search.size(), mean(firsts), base);
    std::printf(
        "settings_window/search-keystroke-slowest: %.1f ms ratio %.2f vs plain-field-echo-slowest "
        "(\"%s\" in \"%s\"%s; the plain field's slowest %.1f ms)\n",
        worst.ms, worst.ms / base_worst.ms, worst.key.c_str(), worst.word.c_str(),
        worst.first ? ", the first letter" : "", base_worst.ms);
    return worst.ms <= kWithin ? 0 : 1;
}
