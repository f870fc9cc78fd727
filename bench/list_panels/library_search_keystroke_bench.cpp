// A keystroke in the library search of the main window, timed as the person
// at the keyboard waits for it: zyv started on the generated library of
// bench/program (20,000 tracks) with 250 plays in its history, the default
// package applied, 2,900 of the tracks queued; a click into the search box
// at the top of the window, then each letter of a word and a Backspace for
// each letter back to the whole library, every key pressed through the X
// server's test extension and timed from the press to the window's next
// drawn frame as the server reports it (the frame that echoes the key). The
// lists that follow the search (the table, the queue, the history and the
// playlists) catch up after it; the window comes to rest before the next key.
//
// The reference is the same keys in the one text field of a bare Qt Quick
// window on the same display, to the frame that shows them echoed: the
// least a keystroke costs there.
//
// Two lines: the mean keystroke and the slowest one, each against the same
// figure of the plain field.
//
// ZYV_BENCH_MUSIC, ZYV_BENCH_PROGRAM: as for bench/scan. ZYV_BENCH_ROUNDS sets
// the rounds over the words (2); ZYV_BENCH_DETAIL prints every keystroke.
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

constexpr auto kStartLimit = std::chrono::seconds(900);
// A window at rest: nothing drawn for this long, the lists' catching up
// after the echo included.
constexpr auto kQuiet = std::chrono::milliseconds(300);
constexpr auto kRestLimit = std::chrono::milliseconds(15000);
const Pace kPace{std::chrono::milliseconds(5000), kQuiet, kRestLimit};
constexpr char kMainTitle[] = "zyv";
// The default package's search box spans the top bar of its 1170 px wide
// window, right of the menu button.
constexpr int kSearchX = 360, kSearchY = 18;
constexpr std::size_t kQueued = 2900, kPlays = 250;

// What a user types while looking for a track: the generator's words.
const std::vector<std::string> kWords = {"artist 12", "night", "song 7"};

// The plays of the history, written into the library the first start made
// (the program is not running then): `count` listens of as many tracks.
void add_listens(const fs::path& db, std::size_t count) {
    const std::string sql =
        "INSERT INTO listens (track_id, played_at, title, artist, album, genre) "
        "SELECT id, 1700000000 + id * 60, title, artist, album, genre FROM tracks ORDER BY id "
        "LIMIT " +
        std::to_string(count) + ";";
    if (!run({"sqlite3", db.string(), sql}))
        die("the plays could not be written into " + db.string());
}

}  // namespace

int main(int argc, char** argv) {
    set_bench_name("list_panels_search_keystroke");
    if (argc == 2 && std::strcmp(argv[1], "--plain-field") == 0)
        return plain_field_main(argc, argv);
    if (argc != 1) die("usage: bench_list_panels_search_keystroke");
    const std::string self = fs::read_symlink("/proc/self/exe");
    int rounds = 2;
    if (const char* r = std::getenv("ZYV_BENCH_ROUNDS")) rounds = std::max(1, std::atoi(r));
    const bool detail = std::getenv("ZYV_BENCH_DETAIL") != nullptr;

    const OwnDir own;
    const fs::path music = bench_music(own.path);
    const auto files = audio_files(music);
    if (files.size() < kQueued) die("too few audio files under " + music.string());
    Display display;
    auto x = XSession::open();
    if (!x) die("no X display with the test and damage extensions");
    const fs::path home = own.path / "home";

    // ---- the first start scans the library; the plays go in after it
    {
        const auto deadline = Clock::now() + kStartLimit;
        Program zyv(program_binary(ZYV_PROGRAM), own.path, home, own.path / "cache", {music},
                    "null", {}, deadline);
        zyv.wait_for_files(files.size(), deadline);
        zyv.stop();
    }
    add_listens(home / "data" / "zyv" / "library.db", kPlays);

    // ---- the main window of the program as a person has it
    std::vector<Stroke> search;
    {
        const auto deadline = Clock::now() + kStartLimit;
        Program zyv(program_binary(ZYV_PROGRAM), own.path, home, own.path / "cache", {music},
                    "null", {}, deadline);
        zyv.wait_for_files(files.size(), deadline);
        if (!zyv.control().call("debug.workspace", Json{{"name", "(Default)"}}))
            zyv.fail("the default package could not be applied");
        Json queued = Json::array();
        for (std::size_t i = 0; i < kQueued; ++i) queued.push_back(files[i]);
        if (!zyv.control().call("queue.add", Json{{"paths", queued}}))
            zyv.fail("the tracks could not be queued");
        const unsigned long window =
            x->find_window(kMainTitle, std::chrono::milliseconds(20000), 400);
        if (!window) zyv.fail("no main window appeared");
        x->watch(window);
        if (!x->settle(kQuiet, kRestLimit)) zyv.fail("the main window kept drawing");
        bool focused = false;
        for (int i = 0; i < 5 && !focused; ++i) {
            x->click(kSearchX, kSearchY);
            focused = x->wait_focus(window, std::chrono::milliseconds(1000));
        }
        if (!focused) zyv.fail("the main window never took the keys");
        x->settle(kQuiet, kRestLimit);
        for (int round = 0; round < rounds; ++round)
            for (const std::string& word : kWords)
                if (!type_word(*x, word, kPace, search))
                    zyv.fail("a keystroke in the search drew no frame");
        x->unwatch();
        zyv.stop();
    }

    // ---- the plain field
    const std::vector<Stroke> plain = type_into_plain_field(*x, self, kWords, rounds, kPace);

    if (detail)
        for (const Stroke& s : search)
            std::fprintf(stderr, "%-10s %-9s %6.1f ms\n", s.word.c_str(), s.key.c_str(), s.ms);
    const double ours = mean(search), base = mean(plain);
    const Stroke& worst = slowest(search);
    const Stroke& base_worst = slowest(plain);
    std::printf(
        "list_panels/search-keystroke-frame: %.1f ms ratio %.2f vs plain-field-echo (the mean of "
        "%zu keystrokes, key press to drawn frame, %zu tracks queued, %zu plays; the plain field "
        "%.1f ms)\n",
        ours, ours / base, search.size(), kQueued, kPlays, base);
    std::printf(
        "list_panels/search-keystroke-slowest: %.1f ms ratio %.2f vs plain-field-echo-slowest "
        "(\"%s\" in \"%s\"; the plain field's slowest %.1f ms)\n",
        worst.ms, worst.ms / base_worst.ms, worst.key.c_str(), worst.word.c_str(), base_worst.ms);
    return 0;
}
