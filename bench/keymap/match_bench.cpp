// One typed key through the matcher with 500 bindings installed and a focus
// chain 12 elements deep (its names looked up as the dispatcher does for
// every key), against one hash-map find of the chord: the floor any
// binding lookup pays.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "panel_kit/actions/key_matcher.h"

namespace {

using namespace zyv::panel_kit::keys;
using Clock = std::chrono::steady_clock;

// The moduli in make_bindings are the lengths of these three tables (7 contexts, 5 modifiers, 30
// keys), so adding or removing an entry means changing the matching number there.
constexpr const char* kContexts[] = {
    "Workspace",
    "Workspace && !SearchInput && !TypeAhead && !MenuNav && !FocusedControl",
    "Workspace && !SearchInput && !TypeAhead && !MenuNav && !PanelNav && !FocusedControl",
    "TypeAheadCycle",
    "LyricsEdit",
    "ShaderEditor > Input",
    "TagEditor",
};
constexpr const char* kModifiers[] = {"", "ctrl-", "ctrl-shift-", "alt-", "shift-"};
constexpr const char* kKeys[] = {"a",   "b",     "c",      "d",     "e",    "f",     "g",  "h",
                                 "k",   "l",     "m",      "n",     "p",    "r",     "s",  "t",
                                 "w",   ",",     ".",      "space", "left", "right", "f1", "f2",
                                 "tab", "enter", "escape", "up",    "down", "-"};

// Modifier and key repeat after 5 * 30 = 150 bindings, so with 500 of them each pair comes three
// or four times. The repeats carry different contexts, because 150 is not a multiple of 7.
std::vector<Binding> make_bindings(ContextNames& names, std::size_t count) {
    std::vector<Binding> out;
    for (std::size_t i = 0; i < count; ++i) {
        // For i = 7 this takes kModifiers[2] and kKeys[1], giving ctrl-shift-b under kContexts[0].
        std::string text = std::string(kModifiers[i % 5]) + kKeys[(i / 5) % 30];
        // True for 20 of 500 bindings, whose first chord has no modifier because i is then a
        // multiple of 5 too: i = 25 gives "f k".
        if (i % 25 == 0) text += " " + std::string(kKeys[(i / 3) % 30]);  // some sequences
        Binding b;
        b.chords = *parse_keystroke(text);
        b.action = "bench::Action" + std::to_string(i);
        const char* context = kContexts[i % 7];
        b.context = Predicate::parse(context, names);
        b.context_text = context;
        out.push_back(std::move(b));
    }
    return out;
}

// The focus chain as the dispatcher reads it: names per element.
const std::vector<std::vector<std::string>> kChain = {
    {"Workspace"}, {"Dock"},     {"Stack"},   {"TabGroup"}, {"Panel"}, {"Frame"},
    {"Surface"},   {"PanelNav"}, {"Content"}, {"List"},     {"Row"},   {"Cell"},
};

// The ids must come from the same name table the predicates were parsed with. A name that is not
// found adds no id, but its level is still pushed, so the stack keeps the chain's depth of 12.
ContextStack stack_from(const ContextNames& names) {
    ContextStack stack;
    stack.levels.reserve(kChain.size());
    for (const auto& element : kChain) {
        std::vector<int> level;
        for (const auto& name : element)
            if (int id = names.find(name); id >= 0) level.push_back(id);
        stack.levels.push_back(std::move(level));
    }
    return stack;
}

template <class F>
double ns_per_call(F&& f, int calls) {
    // The fastest of seven rounds counts, as interruptions only add time.
    double best = 1e300;
    for (int round = 0; round < 7; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i) f(i);
        const double ns =
            std::chrono::duration<double, std::nano>(Clock::now() - start).count() / calls;
        best = std::min(best, ns);
    }
    return best;
}

}  // namespace

int main() {
    KeyMatcher matcher;
    matcher.set_bindings(make_bindings(matcher.names(), 500));
    std::vector<Chord> typed;
    for (const char* key : kKeys) typed.push_back(*parse_chord(std::string("ctrl-") + key));
    for (const char* key : kKeys) typed.push_back(*parse_chord(key));

    // Runs on across the rounds: 7 * 200000 presses, 2000 apart, reach 2.8 billion, more than a
    // signed 32-bit integer holds.
    std::int64_t now = 0;
    const double match_ns = ns_per_call(
        [&](int i) {
            auto outcome = matcher.press(typed[std::size_t(i) % typed.size()],
                                         stack_from(matcher.names()), now += 2000);
            benchmark::DoNotOptimize(outcome);
        },
        200000);

    std::unordered_map<std::string, int> table;
    // Bindings share first chords and emplace keeps the earliest, so the table has at most 150
    // entries.
    for (std::size_t i = 0; i < matcher.bindings().size(); ++i)
        table.emplace(chord_index_key(matcher.bindings()[i].chords.front()), int(i));
    // The probe keys are built ahead so that only the find is timed.
    std::vector<std::string> probe;
    for (const Chord& c : typed) probe.push_back(chord_index_key(c));
    const double find_ns = ns_per_call(
        [&](int i) {
            auto it = table.find(probe[std::size_t(i) % probe.size()]);
            benchmark::DoNotOptimize(it);
        },
        2000000);

    std::printf("keymap/match: %.0f ns ratio %.1f vs unordered_map_find\n", match_ns,
                match_ns / find_ns);
    // The exit status depends on the absolute time; the ratio is printed but not judged.
    return match_ns <= 2000.0 ? 0 : 1;
}
