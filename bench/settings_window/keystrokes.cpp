/*
 * Presses the letters of a word and then one BackSpace per letter through an XSession, and records
 * each press as a Stroke with its time to a drawn frame. One typing routine takes the next frame
 * and then waits for rest; the other takes the frame that shows the rested window. Both append to
 * the caller's list, which can then be reduced to a mean or a slowest stroke. The plain field run
 * uses the first routine on a child process it starts itself.
 */
#include "settings_window/keystrokes.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "program/program_driver.h"
#include "settings_window/plain_field.h"

extern char** environ;

namespace zyv::bench {
namespace {

// Pixels a rested window may differ in from the frame that counts: the text
// cursor's blink.
constexpr std::size_t kCursorBlink = 400;

double ms_between(XClock::time_point a, XClock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// A child process ended with the scope that started it.
struct Child {
    pid_t pid = 0;
    ~Child() {
        // With a pid of 0, kill would signal the benchmark's own process group, so a child that
        // was never started is skipped.
        if (pid == 0) return;
        ::kill(pid, SIGTERM);
        // Waiting after the signal reaps the child, so no zombie stays behind.
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
};

}  // namespace

double mean(const std::vector<Stroke>& strokes) {
    double sum = 0;
    for (const auto& s : strokes) sum += s.ms;
    // An empty list gives 0 instead of a division by zero.
    return strokes.empty() ? 0 : sum / double(strokes.size());
}

// The result refers into the list, which must outlive it unchanged; among equal times the first
// one wins.
const Stroke& slowest(const std::vector<Stroke>& strokes) {
    return *std::max_element(strokes.begin(), strokes.end(),
                             [](const Stroke& a, const Stroke& b) { return a.ms < b.ms; });
}

bool type_word(XSession& x, const std::string& word, const Pace& pace, std::vector<Stroke>& out) {
    std::vector<std::string> keys;
    for (char c : word) keys.emplace_back(c == ' ' ? std::string("space") : std::string(1, c));
    // For "tray" this makes t, r, a, y and four BackSpaces: eight strokes, with only the t marked
    // as first.
    for (std::size_t i = 0; i < word.size(); ++i) keys.emplace_back("BackSpace");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto pressed = x.key(keys[i]);
        const auto drawn = x.next_frame(pace.frame_limit);
        if (!drawn) return false;
        out.push_back({word, keys[i], i == 0, ms_between(pressed, *drawn)});
        // Waited for after the time is taken, so that late drawing from this key is not counted as
        // the next key's frame.
        x.settle(pace.quiet, pace.rest_limit);
    }
    return true;
}

bool type_word_to_rest(XSession& x, unsigned long window, const std::string& word, const Pace& pace,
                       std::vector<Stroke>& out) {
    std::vector<std::string> keys;
    for (char c : word) keys.emplace_back(c == ' ' ? std::string("space") : std::string(1, c));
    for (std::size_t i = 0; i < word.size(); ++i) keys.emplace_back("BackSpace");
    // The frame that counts shows the window as it comes to rest (the rows
    // the text keeps, laid out), not merely the echo of the key.
    const XSession::Rect area = x.geometry(window);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto pressed = x.key(keys[i]);
        const auto shown = x.result_frame(area, pace.quiet, pace.frame_limit, kCursorBlink);
        if (!shown) return false;
        out.push_back({word, keys[i], i == 0, ms_between(pressed, shown->shown)});
    }
    return true;
}

std::vector<Stroke> type_into_plain_field(XSession& x, const std::string& self,
                                          const std::vector<std::string>& words, int rounds,
                                          const Pace& pace) {
    std::vector<Stroke> plain;
    Child child;
    std::vector<std::string> args = {self, "--plain-field"};
    auto argv_child = argv_of(args);
    if (posix_spawn(&child.pid, argv_child[0], nullptr, nullptr, argv_child.data(), environ) != 0)
        die("the plain field could not be started");
    const unsigned long window = x.find_window(kPlainFieldTitle, std::chrono::milliseconds(20000));
    if (!window) die("no plain field window appeared");
    x.watch(window);
    x.settle(pace.quiet, pace.rest_limit);
    // The field spans 20 to 220 across and 20 to 48 down, so this point lies inside it.
    x.click(40, 30);
    if (!x.wait_focus(window, std::chrono::milliseconds(5000)))
        die("the plain field never took the keys");
    x.settle(pace.quiet, pace.rest_limit);
    for (int round = 0; round < rounds; ++round)
        for (const std::string& word : words)
            if (!type_word(x, word, pace, plain))
                die("a keystroke in the plain field drew no frame");
    x.unwatch();
    return plain;
}

}  // namespace zyv::bench
