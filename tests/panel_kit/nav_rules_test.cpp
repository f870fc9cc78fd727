// Type-ahead timing, key contexts, the shared key handler over a fake panel,
// and tile-wall geometry.
#include <gtest/gtest.h>

#include <vector>

#include "panel_kit/nav/grid_geometry.h"
#include "panel_kit/nav/nav_keys.h"
#include "panel_kit/nav/type_ahead.h"

namespace zyv::panel_kit {
namespace {

using std::chrono::milliseconds;
// Every instant is this one plus an offset and is passed in, so no test sleeps. The hour keeps it
// apart from a default-constructed NavInstant.
const NavInstant t0 = NavInstant() + std::chrono::hours(1);

// The second runs from the last key, not from the phrase's start: `a` comes 1300 ms after `b` but
// 900 ms after `e`, so it extends. `t` comes exactly 1000 ms after `a` and starts anew. The result
// of a push tells whether it extended a live phrase.
TEST(TypeAhead, PhrasesLiveForUnderOneSecond) {
    TypeAheadState s;
    EXPECT_FALSE(type_ahead_push(s, "b", t0));
    EXPECT_TRUE(type_ahead_push(s, "e", t0 + milliseconds(400)));
    EXPECT_TRUE(type_ahead_push(s, "a", t0 + milliseconds(1300)));
    EXPECT_EQ(s.typed, "bea");
    EXPECT_FALSE(type_ahead_push(s, "t", t0 + milliseconds(2300)));  // one second of silence
    EXPECT_EQ(s.typed, "t");
    EXPECT_TRUE(type_ahead_active(s.last_key, t0 + milliseconds(3299)));
    EXPECT_FALSE(type_ahead_active(s.last_key, t0 + milliseconds(3300)));
    // The last key is at t0 + 2300 ms here, so the clock seems to have run backwards; the phrase
    // counts as live.
    EXPECT_TRUE(type_ahead_active(s.last_key, t0));  // a last key in the future: no time passed
    EXPECT_FALSE(type_ahead_active(std::nullopt, t0));
}

// The two contexts end at different times: TypeAhead goes with the one-second limit, while
// TypeAheadCycle stays as long as there is typed text, which lets a lapsed phrase still be cycled.
TEST(TypeAhead, KeyContextsAndBadge) {
    TypeAheadState s;
    EXPECT_EQ(panel_nav_key_context(s, t0), "PanelNav");
    EXPECT_FALSE(type_ahead_key_context(s, t0));
    EXPECT_FALSE(type_ahead_badge_shown(s, t0));
    type_ahead_push(s, "b", t0);
    EXPECT_EQ(panel_nav_key_context(s, t0), "PanelNav TypeAhead TypeAheadCycle");
    EXPECT_EQ(type_ahead_key_context(s, t0), "TypeAhead TypeAheadCycle");
    EXPECT_TRUE(type_ahead_badge_shown(s, t0));
    const NavInstant later = t0 + milliseconds(1000);
    EXPECT_EQ(panel_nav_key_context(s, later), "PanelNav TypeAheadCycle");
    EXPECT_EQ(type_ahead_key_context(s, later), "TypeAheadCycle");
    EXPECT_FALSE(type_ahead_badge_shown(s, later));
    // Without a last key the phrase counts as lapsed, although its text is still held.
    s.last_key.reset();
    EXPECT_EQ(panel_nav_key_context(s, t0), "PanelNav TypeAheadCycle");
    // Reports whether there was a phrase to clear, so the second call returns false; Escape
    // depends on that difference to know what to do next.
    EXPECT_TRUE(type_ahead_clear(s));
    EXPECT_FALSE(type_ahead_clear(s));
}

// The k-th row to try, counted from the start and wrapped at the count. Backward from row 1 of 4
// gives 1, 0, 3, 2.
TEST(TypeAhead, CyclicOrderVisitsEveryRowOnce) {
    std::vector<std::size_t> forward, backward;
    for (std::size_t k = 0; k < 4; ++k) {
        forward.push_back(cyclic_search_position(4, 4, k, false));  // start == count wraps
        backward.push_back(cyclic_search_position(1, 4, k, true));
    }
    EXPECT_EQ(forward, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(backward, (std::vector<std::size_t>{1, 0, 3, 2}));
}

// The key is the first character in upper case, which may be longer than one letter (`ß` gives
// `SS`), and accents are kept. An empty name, a digit, a bracket or a leading space falls under
// `#`, but a dash keeps a key of its own.
TEST(TypeAhead, LetterRailBuckets) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {{"", "#"},
                 {"3 Doors", "#"},
                 {"abba", "A"},
                 {"Zappa", "Z"},
                 {"ÆON", "Æ"},
                 {"éte", "É"},
                 {"straße", "S"},
                 {"ßtar", "SS"},
                 {"日本", "日"},
                 {"— dash", "—"},
                 {"(x)", "#"},
                 {" lead", "#"},
                 // Hangul by its initial consonant, from a syllable or from
                 // the conjoining jamo a folded name holds; first and last.
                 {"바다", "ㅂ"},
                 {"\u1107\u1161\u1103\u1161", "ㅂ"},
                 {"가", "ㄱ"},
                 {"\u1100\u1161", "ㄱ"},
                 {"힣", "ㅎ"},
                 {"\u1112\u1161\u11AB", "ㅎ"},
                 {"ㅂ", "ㅂ"}};
    for (const auto& c : cases) EXPECT_EQ(letter_rail_key(c.name), c.key) << c.name;
}

// Qt gives keys such as Tab, Backspace, Escape and Delete a text too, so a non-empty text does not
// prove typing. Delete's 0x7f lies above the space and would pass a test for codes below 0x20
// alone.
TEST(TypeAhead, TypedTextHoldsNoControlCharacters) {
    EXPECT_TRUE(is_typed_text("a"));
    EXPECT_TRUE(is_typed_text(" "));
    EXPECT_TRUE(is_typed_text("日"));
    EXPECT_FALSE(is_typed_text(""));
    EXPECT_FALSE(is_typed_text("\t"));
    EXPECT_FALSE(is_typed_text("\b"));
    EXPECT_FALSE(is_typed_text("\x1b"));
    EXPECT_FALSE(is_typed_text("\x7f"));
}

// A list panel whose rows are names, with one selected row as its cursor.
class FakeList : public NavPanel {
public:
    explicit FakeList(std::vector<std::string> names) : names_(std::move(names)) {}

    // The assignment inside the condition both records the call and yields true; when switched
    // off, the panel reports that it did nothing.
    bool select_all() override { return selects_all_ ? (all_selected = true) : false; }
    void note_scroll_keystroke(NavInstant) override { ++scroll_notes; }
    // Says yes to any other name, even `tab` or a letter, so telling navigation keys from the rest
    // is left to nav_key_down.
    bool takes_key(std::string_view name) const override {
        return name != "left" && name != "right";
    }
    // Writes the move down and leaves the cursor alone, so a cursor that changed in a test was
    // moved by a match or by Escape.
    void navigate(std::string_view name, bool extend) override {
        moves.push_back(std::string(name) + (extend ? "+shift" : ""));
    }
    void escape_action() override { cursor.reset(); }
    // Hands out the state by reference: the handler writes the phrase into it, and the tests read
    // it back from `state`.
    TypeAheadState& type_ahead() override { return state; }
    std::size_t row_count() const override { return names_.size(); }
    std::optional<std::size_t> reference_row() const override { return cursor; }
    // Indexes without a range check, so a caller has to keep `row` below row_count().
    bool row_matches(std::size_t row, std::string_view typed) const override {
        return type_ahead_matches(names_[row], typed);
    }
    void select_match(std::size_t row) override { cursor = row; }
    void refresh() override { ++refreshes; }
    // Counts the request and starts no timer; time passes in these tests through the instants they
    // hand in.
    void start_lapse_refresh() override { ++lapse_timers; }

    bool selects_all_ = true;
    bool all_selected = false;
    std::optional<std::size_t> cursor;
    TypeAheadState state;
    std::vector<std::string> moves;
    int refreshes = 0, lapse_timers = 0, scroll_notes = 0;

private:
    std::vector<std::string> names_;
};

// The modifiers are filled by position: Ctrl, Alt, Shift, Super. `{false, false, true}` is
// therefore Shift alone.
NavKey key(std::string name, std::string text = "", KeyMods mods = {}) {
    return NavKey{std::move(name), std::move(text), mods};
}
NavKey typed(std::string text) {
    return key(text, text);
}

// `b` skips Abba, whose b's are not at the start of a word, and takes Beach House, which also fits
// `be` and `bea`. `beat` no longer fits it, and the search goes on to The Beatles at row 2.
TEST(NavKeys, TypedPhrasesJumpToWordStarts) {
    FakeList list({"Abba", "Beach House", "The Beatles", "Beastie Boys", "Salinger"});
    EXPECT_TRUE(nav_key_down(list, typed("b"), t0));
    EXPECT_EQ(list.cursor, 1u);
    // Extending searches from the chosen row itself, so it stays while it matches.
    EXPECT_TRUE(nav_key_down(list, typed("e"), t0 + milliseconds(100)));
    EXPECT_EQ(list.cursor, 1u);
    EXPECT_TRUE(nav_key_down(list, typed("a"), t0 + milliseconds(200)));
    EXPECT_EQ(list.cursor, 1u);
    EXPECT_TRUE(nav_key_down(list, typed("t"), t0 + milliseconds(300)));
    EXPECT_EQ(list.cursor, 2u);  // "beat": The Beatles
    EXPECT_EQ(list.state.typed, "beat");
    // One for each key taken so far, so the view can be redrawn when the phrase lapses.
    EXPECT_EQ(list.lapse_timers, 4);
    EXPECT_GE(list.refreshes, 4);
    // No match changes nothing, but the key is still taken.
    EXPECT_TRUE(nav_key_down(list, typed("z"), t0 + milliseconds(400)));
    EXPECT_EQ(list.cursor, 2u);
}

TEST(NavKeys, ANewPhraseStartsAfterTheReferenceRow) {
    FakeList list({"Alpha", "Beta", "Gamma", "Alpine"});
    list.cursor = 3;  // the last row: a new phrase searches from row 0 first
    nav_key_down(list, typed("a"), t0);
    EXPECT_EQ(list.cursor, 0u);
    // Alpha at row 0 matches too, so a search that began on the chosen row would stay there.
    // Starting after it passes Beta and Gamma, whose a's stand inside the word, and reaches Alpine
    // at row 3.
    nav_key_down(list, typed("a"), t0 + milliseconds(1500));  // lapsed: a new "a" after row 0
    EXPECT_EQ(list.cursor, 3u);
}

// A space with no live phrase is neither taken nor stored, which leaves it to other bindings.
// Inside a phrase it is ordinary text: The Band fits up to `the b`, and the final `e` moves the
// cursor to The Beatles.
TEST(NavKeys, SpacesJoinOnlyALivePhrase) {
    FakeList list({"The Band", "The Beatles", "Theatre"});
    EXPECT_FALSE(nav_key_down(list, typed(" "), t0));  // the global Space binding applies
    EXPECT_TRUE(list.state.typed.empty());
    nav_key_down(list, typed("t"), t0);
    nav_key_down(list, typed("h"), t0 + milliseconds(100));
    nav_key_down(list, typed("e"), t0 + milliseconds(200));
    EXPECT_TRUE(nav_key_down(list, typed(" "), t0 + milliseconds(300)));
    nav_key_down(list, typed("b"), t0 + milliseconds(400));
    nav_key_down(list, typed("e"), t0 + milliseconds(500));
    EXPECT_EQ(list.state.typed, "the be");
    EXPECT_EQ(list.cursor, 1u);
}

TEST(NavKeys, ModifiersControlKeysAndNavigation) {
    FakeList list({"Alpha", "Beta"});
    // The press carries the text `a`, yet it must not start a phrase; the check on `typed` below
    // holds that.
    EXPECT_TRUE(nav_key_down(list, key("a", "a", {true}), t0));  // Ctrl+A
    EXPECT_TRUE(list.all_selected);
    EXPECT_TRUE(list.state.typed.empty());
    list.selects_all_ = false;
    // With select_all refusing, the key is reported as not taken, and its text is still not typed.
    EXPECT_FALSE(nav_key_down(list, key("a", "a", {true}), t0));
    EXPECT_FALSE(nav_key_down(list, key("down", "", {false, true}), t0));              // Alt
    EXPECT_FALSE(nav_key_down(list, key("b", "b", {false, false, false, true}), t0));  // Super
    EXPECT_TRUE(nav_key_down(list, key("down", "", {false, false, true}), t0));  // Shift extends
    EXPECT_TRUE(nav_key_down(list, key("pageup"), t0));
    // Two moves only: the Alt+Down above was turned away before it reached the panel.
    EXPECT_EQ(list.moves, (std::vector<std::string>{"down+shift", "pageup"}));
    // A key the kind does not take falls through; without text nothing happens.
    EXPECT_FALSE(nav_key_down(list, key("left"), t0));
    EXPECT_FALSE(nav_key_down(list, key("tab", "\t"), t0));  // Qt's key text of Tab
    EXPECT_FALSE(nav_key_down(list, key("backspace", "\b"), t0));
    EXPECT_TRUE(list.state.typed.empty());
    EXPECT_GE(list.scroll_notes, 1);
}

TEST(NavKeys, EscapeClearsThePhraseBeforeTheSelection) {
    FakeList list({"Alpha", "Beta"});
    nav_key_down(list, typed("b"), t0);
    ASSERT_EQ(list.cursor, 1u);
    // The phrase is live, so this press clears it and keeps the row. The next one finds no phrase
    // and gets through to escape_action, which drops the selection.
    EXPECT_TRUE(nav_key_down(list, key("escape", "\x1b"), t0 + milliseconds(50)));
    EXPECT_TRUE(list.state.typed.empty());
    EXPECT_EQ(list.cursor, 1u);
    EXPECT_TRUE(nav_key_down(list, key("escape", "\x1b"), t0 + milliseconds(60)));
    EXPECT_FALSE(list.cursor);
}

// Typing is taken even with nothing to match, and cycling over 0 rows returns false, although a
// phrase is there.
TEST(NavKeys, EmptyPanelsTakeTypedTextAndSelectNothing) {
    FakeList list({});
    EXPECT_TRUE(nav_key_down(list, typed("x"), t0));
    EXPECT_EQ(list.state.typed, "x");
    EXPECT_FALSE(type_ahead_cycle(list, false));
}

// `b` matches rows 0, 2 and 4, so the forward steps go 0, 2, 4 and wrap to 0, and one step back
// from 0 wraps to 4.
TEST(NavKeys, CyclingKeepsThePhraseAndWraps) {
    FakeList list({"Beta", "Alpha", "Bravo", "Charlie", "Bongo"});
    nav_key_down(list, typed("b"), t0);
    EXPECT_EQ(list.cursor, 0u);
    // Kept to show that cycling does not count as a key: it must neither change the phrase nor
    // renew its second.
    const auto last_key = list.state.last_key;
    // Long after the phrase lapsed, Tab still steps through its matches.
    EXPECT_TRUE(type_ahead_cycle(list, false));
    EXPECT_EQ(list.cursor, 2u);
    EXPECT_TRUE(type_ahead_cycle(list, false));
    EXPECT_EQ(list.cursor, 4u);
    EXPECT_TRUE(type_ahead_cycle(list, false));
    EXPECT_EQ(list.cursor, 0u);
    EXPECT_TRUE(type_ahead_cycle(list, true));
    EXPECT_EQ(list.cursor, 4u);
    EXPECT_EQ(list.state.typed, "b");
    EXPECT_EQ(list.state.last_key, last_key);
    list.cursor.reset();  // Shift+Tab with no selection searches back from the last row
    EXPECT_TRUE(type_ahead_cycle(list, true));
    EXPECT_EQ(list.cursor, 4u);
    list.cursor.reset();
    EXPECT_TRUE(type_ahead_cycle(list, false));
    EXPECT_EQ(list.cursor, 0u);
    // Without a phrase there is nothing to step through, whatever row is selected.
    list.state.typed.clear();
    EXPECT_FALSE(type_ahead_cycle(list, false));
}

// The caption flags keep their defaults; a test that needs them sets them afterwards.
GridGeometry geometry(float width, float tile, float spacing) {
    GridGeometry g;
    g.width = width;
    g.tile = tile;
    g.spacing = spacing;
    return g;
}

// Tile and gap are added to the width and gap: (1000 + 40) / (150 + 40) is 5.47, rounded up to 6
// columns. The tiles then shrink to share what the 5 gaps leave, 800 / 6 = 133.33.
TEST(GridGeometryRules, ColumnsRoundUpSoTilesFillTheLine) {
    GridGeometry g = geometry(1000, 150, 40);
    EXPECT_EQ(grid_column_count(g), 6u);
    EXPECT_NEAR(grid_tile_width(g).first, 133.333f, 0.01f);
    g.captions = true;
    EXPECT_EQ(grid_column_count(g), 5u);
    // The line is filled exactly: 5 tiles of 128, 5 captions of 40 and 4 gaps of 40 make 1000.
    EXPECT_FLOAT_EQ(grid_tile_width(g).first, 128.0f);
    EXPECT_FLOAT_EQ(grid_tile_width(g).second, 40.0f);
    g.captions_below = true;  // captions below add nothing across
    EXPECT_EQ(grid_column_count(g), 6u);
    EXPECT_EQ(grid_column_count(geometry(1000, 180, 20)), 6u);
    EXPECT_EQ(grid_column_count(geometry(50, 180, 20)), 1u);
    EXPECT_FLOAT_EQ(grid_tile_width(geometry(0.5f, 180, 20)).first, 1.0f);
    // A width of 0 means not laid out yet: 5 columns are assumed and the tile keeps its asked
    // size.
    GridGeometry before = geometry(0, 180, 20);
    EXPECT_EQ(grid_column_count(before), 5u);
    EXPECT_FLOAT_EQ(grid_tile_width(before).first, 180.0f);
}

// The cap is the width in whole pixels, and at least 1: 1000.7 allows 1000 lanes and 0.5 allows 1.
// With a gap of 8 the cap is not reached, since 1008 / 8 is 126.
TEST(GridGeometryRules, LanesNeverOutnumberThePixelsAcross) {
    // A tile and gap of 0 asked for an unbounded lane count.
    struct Case {
        float width, tile, gap;
        std::size_t lanes;
    };
    for (const Case c : {Case{1000, 0, 0, 1000}, Case{1000.7f, 0, 0, 1000}, Case{0.5f, 0, 0, 1},
                         Case{300, 0.25f, 0, 300}, Case{1000, 0, 8, 126}}) {
        const GridGeometry g = geometry(c.width, c.tile, c.gap);
        EXPECT_EQ(grid_column_count(g), c.lanes) << c.width << " " << c.tile << " " << c.gap;
        // In the last case the 125 gaps take all 1000 px and leave nothing for the tiles, so the 1
        // px minimum has to hold apart from the lane cap.
        EXPECT_GE(grid_tile_width(g).first, 1.0f);
    }
    GridGeometry below = geometry(600, 0, 0);
    below.captions = below.captions_below = true;
    // Scrolled 410 px down, row 10 is the first in sight, and at 600 lanes a row its first item is
    // 6000.
    EXPECT_EQ(grid_visible_start(below, std::nullopt, 100000, -410), 600u * 10);
}

TEST(GridGeometryRules, FirstVisibleItem) {
    GridGeometry g = geometry(0, 180, 20);  // row pitch 200, 5 columns before layout
    // Scrolling down makes the offset negative: 1000 / 200 is row 5, and 5 rows of 5 come before
    // it, giving item 25.
    EXPECT_EQ(grid_visible_start(g, std::nullopt, 1000, -1000), 25u);
    // Item 25 does not exist among 20, so the result stops at the last one, 19; with no items it
    // is 0.
    EXPECT_EQ(grid_visible_start(g, std::nullopt, 20, -1000), 19u);
    EXPECT_EQ(grid_visible_start(g, std::nullopt, 0, -1000), 0u);
    // A given item wins over the scroll offset, which would have said 25.
    EXPECT_EQ(grid_visible_start(g, 7u, 1000, -1000), 7u);
    // A positive offset means pulled past the top, and the first item stays the answer.
    EXPECT_EQ(grid_visible_start(g, std::nullopt, 1000, 300), 0u);
}

// A step covers a share of the distance left, here about 71.7 of 100, so steps alone would only
// draw nearer. Within half a unit of the target it therefore lands on it exactly and reports that
// the motion is over.
TEST(GridGeometryRules, SmoothScrollStep) {
    auto step = smooth_scroll_step(0, 100, 0.05f);
    EXPECT_TRUE(step.still_moving);
    EXPECT_NEAR(step.position, 71.7f, 0.05f);
    auto snap = smooth_scroll_step(99.5f, 100, 0.05f);
    EXPECT_FALSE(snap.still_moving);
    EXPECT_EQ(snap.position, 100.0f);
}

}  // namespace
}  // namespace zyv::panel_kit
