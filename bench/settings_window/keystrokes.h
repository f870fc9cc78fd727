#pragma once
// Keystrokes timed as the person at the keyboard waits for them, from the
// press to the watched window's next drawn frame, and the same typing into
// the bare plain field they are measured against. Shared by the benchmarks
// that type into one of zyv's search fields.

#include <chrono>
#include <string>
#include <vector>

#include "settings_window/x_session.h"

namespace zyv::bench {

struct Stroke {
    std::string word;
    std::string key;     // a letter, "space" or "BackSpace"
    bool first = false;  // the first letter of a word
    double ms = 0;
};

/// How long a frame may take, and when a window counts as at rest.
struct Pace {
    std::chrono::milliseconds frame_limit{5000};
    std::chrono::milliseconds quiet;       // nothing drawn for this long
    std::chrono::milliseconds rest_limit;  // waited at most this long for it
};

double mean(const std::vector<Stroke>& strokes);
/// The slowest of a list that is not empty.
const Stroke& slowest(const std::vector<Stroke>& strokes);

/// One word typed and taken back in the watched window, each key to its
/// frame, the window let come to rest after each; false when a key drew none.
bool type_word(XSession& x, const std::string& word, const Pace& pace, std::vector<Stroke>& out);
/// The same, each key to the first frame that already shows the watched
/// `window` as it comes to rest after it (what the key asked for drawn, not
/// only its echo); false when a key drew none or the window never rested.
bool type_word_to_rest(XSession& x, unsigned long window, const std::string& word, const Pace& pace,
                       std::vector<Stroke>& out);

/// Starts `self --plain-field` (a bare window, kPlainFieldTitle), clicks into
/// its field and types the words `rounds` times: the least a keystroke costs
/// on this display. Dies when the window or a frame does not come.
std::vector<Stroke> type_into_plain_field(XSession& x, const std::string& self,
                                          const std::vector<std::string>& words, int rounds,
                                          const Pace& pace);

}  // namespace zyv::bench
