// Rotation and history of a renderer: random switches over the deck, Next and
// Previous over the history, loads from outside the library, library swaps.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "milkdrop/navigator.h"

namespace zyv::milkdrop {
namespace {

// Drives a PresetNavigator through random switches, history steps, direct loads and library swaps,
// and checks its state after them. No engine is involved: the navigator asks for a preset through
// its load hook, and Loads records each request with its smooth flag. library_of names its presets
// with three-digit numbers from 100, so for the small counts used here they are in sorted order
// and position i is preset 100 + i.
PresetLibrary library_of(int n) {
    PresetLibrary lib;
    for (int i = 0; i < n; ++i) lib.presets.push_back(fs::path("/p") / ("preset-" + std::to_string(100 + i) + ".milk"));
    return lib;
}

struct Loads {
    std::vector<std::pair<fs::path, bool>> calls;
    // The hook keeps a pointer to this object, so a Loads must stay where it is and outlive the
    // navigator using it.
    PresetNavigator::LoadHook hook() {
        return [this](const fs::path& p, bool smooth) { calls.emplace_back(p, smooth); };
    }
};

TEST(Navigator, RandomPickFollowsXorshiftAndAvoidsTheCurrentPreset) {
    Loads loads;
    PresetNavigator nav(library_of(5), 0x9E3779B97F4A7C15ULL | 1, loads.hook());
    // Same seed as the navigator's, so the test can work out each pick beside it. An xorshift
    // state of zero would stay zero for good; the low bit rules that out.
    std::uint64_t state = 0x9E3779B97F4A7C15ULL | 1;
    std::optional<std::size_t> last;
    for (int i = 0; i < 50; ++i) {
        std::size_t pick = std::size_t(PresetNavigator::step_random(state) % 5);
        // A draw that hits the current preset moves on by one, wrapping from 4 to 0, and does not
        // draw again. One draw per switch keeps the two random sequences in step.
        if (last && pick == *last) pick = (pick + 1) % 5;
        nav.advance_random(i % 2 == 0);
        ASSERT_EQ(nav.current_position(), pick) << "switch " << i;
        EXPECT_EQ(loads.calls.back(), std::make_pair(nav.library().presets[pick], i % 2 == 0));
        last = pick;
    }
}

TEST(Navigator, SmallDecks) {
    Loads one_loads;
    PresetNavigator one(library_of(1), 7, one_loads.hook());
    // With one preset the step past the current one gives (0 + 1) % 1 = 0, the same preset again.
    one.advance_random(false);
    one.advance_random(false);
    EXPECT_EQ(one_loads.calls.size(), 2u) << "the only preset is reloaded";
    EXPECT_EQ(one.history().size(), 1u) << "without a second history entry";

    Loads two_loads;
    PresetNavigator two(library_of(2), 12345, two_loads.hook());
    // With preset 0 showing, a draw of 0 moves on to 1 and a draw of 1 stays, so the other preset
    // always follows.
    for (int i = 0; i < 6; ++i) two.advance_random(true);
    for (std::size_t i = 1; i < two_loads.calls.size(); ++i)
        EXPECT_NE(two_loads.calls[i].first, two_loads.calls[i - 1].first) << "two presets alternate";

    Loads none_loads;
    // An empty deck has no position to draw, so all three moves must return before they pick or
    // load anything.
    PresetNavigator none(PresetLibrary{}, 3, none_loads.hook());
    none.advance_random(true);
    none.next(true);
    none.previous(true);
    EXPECT_TRUE(none_loads.calls.empty());
    EXPECT_FALSE(none.current_preset());
}

TEST(Navigator, HistoryWalksWithoutGrowingAndANewLoadDropsWhatWasAhead) {
    Loads loads;
    PresetNavigator nav(library_of(10), 99, loads.hook());
    nav.previous(true);
    EXPECT_TRUE(loads.calls.empty()) << "Previous at the start does nothing";
    for (int i = 0; i < 3; ++i) nav.next(true);  // at the end: random switches
    ASSERT_EQ(nav.history().size(), 3u);
    auto h = nav.history();
    nav.previous(false);
    nav.previous(false);
    EXPECT_EQ(nav.history_position(), 0u);
    EXPECT_EQ(nav.current_preset(), h[0]);
    EXPECT_EQ(loads.calls.back(), std::make_pair(h[0], false));
    // Already at entry 0, so the count stays at five loads: three from next and two from previous.
    nav.previous(false);
    EXPECT_EQ(loads.calls.size(), 5u) << "nothing before the first entry";
    nav.next(true);
    EXPECT_EQ(nav.current_preset(), h[1]);
    EXPECT_EQ(nav.history().size(), 3u);
    // The history stands at entry 1 of 3. Loading a path drops entry 2 and appends the new one,
    // which leaves the size at 3.
    nav.load_path("/p/preset-105.milk", true);
    EXPECT_EQ(nav.history().size(), 3u);
    EXPECT_EQ(nav.history()[2], fs::path("/p/preset-105.milk")) << "the entry ahead was replaced";
    EXPECT_EQ(nav.current_position(), 5u);
}

TEST(Navigator, HistoryKeepsTheLast200) {
    Loads loads;
    PresetNavigator nav(library_of(30), 5, loads.hook());
    for (int i = 0; i < 250; ++i) nav.advance_random(true);
    ASSERT_EQ(nav.history().size(), PresetNavigator::kHistoryLimit);
    EXPECT_EQ(nav.history_position(), 199u);
    // 250 switches into 200 places push out the oldest 50, so the front is the load with index 50
    // and the position rests on the last index, 199.
    EXPECT_EQ(nav.history().front(), loads.calls[50].first);
    EXPECT_EQ(nav.history().back(), loads.calls.back().first);
}

TEST(Navigator, OutsidePresetHasNoPositionAndNulPathsAreRefused) {
    Loads loads;
    PresetNavigator nav(library_of(3), 77, loads.hook());
    nav.load_path("/elsewhere/x.milk", false);
    EXPECT_FALSE(nav.current_position());
    EXPECT_EQ(nav.current_preset(), fs::path("/elsewhere/x.milk"));
    EXPECT_EQ(nav.history().size(), 1u);
    // With no current position, any deck entry may come next: over many tries
    // each of the three is picked at least once right after the outside preset.
    std::set<std::size_t> seen;
    for (int i = 0; i < 60; ++i) {
        nav.load_path("/elsewhere/x.milk", false);
        nav.advance_random(false);
        seen.insert(*nav.current_position());
    }
    EXPECT_EQ(seen.size(), 3u);

    std::size_t before = loads.calls.size();
    auto history = nav.history();
    auto current = nav.current_preset();
    // The length of 16 is given because a plain literal would end at the NUL and make the valid
    // path /p/bad. A refused path must leave the hook, the history and the current preset
    // untouched.
    nav.load_path(fs::path(std::string("/p/bad\0name.milk", 16)), false);
    EXPECT_EQ(loads.calls.size(), before);
    EXPECT_EQ(nav.history(), history);
    EXPECT_EQ(nav.current_preset(), current);
}

TEST(Navigator, LibrarySwapsAndRotation) {
    Loads loads;
    PresetNavigator nav(PresetLibrary{}, 11, loads.hook());
    PresetLibrary lib = library_of(4);
    EXPECT_TRUE(nav.set_library(RotateAll{}, lib)) << "an empty library gaining presets starts one";
    nav.advance_random(false);
    fs::path shown = *nav.current_preset();
    EXPECT_FALSE(nav.set_library(RotateAll{}, lib));

    PresetLibrary without;
    for (const auto& p : lib.presets)
        if (p != shown) without.presets.push_back(p);
    // The current preset and its position are separate: the swap clears the position but keeps the
    // path.
    nav.set_library(RotateAll{}, without);
    EXPECT_FALSE(nav.current_position()) << "the preset shown left the library";
    EXPECT_EQ(nav.current_preset(), shown) << "but it stays on screen";

    nav.set_rotation(RotateFavourites{{without.presets[1]}});
    // A deck holds positions in the present library, not paths, so the favourite at index 1 gives
    // {1}.
    EXPECT_EQ(nav.deck(), (RotationDeck{1}));
    nav.advance_random(true);
    EXPECT_EQ(nav.current_preset(), without.presets[1]);
    // No preset lies in this folder, so the deck falls back to all three that are left.
    nav.set_rotation(RotateFolder{"/nowhere"});
    EXPECT_EQ(nav.deck().size(), without.presets.size());
}

}  // namespace
}  // namespace zyv::milkdrop
