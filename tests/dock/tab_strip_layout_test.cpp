// Where a tab bar puts its pieces, which panel a point of it falls on, and
// how its row scrolls a tab into view: plain numbers, no window.
#include <gtest/gtest.h>

#include "dock/view/tab_strip_layout.h"

namespace zyv::dock {
namespace {

TabStripInput bar(std::vector<float> tabs) {
    TabStripInput in;
    in.width = 400;
    in.height = 30;
    in.gap = 2;
    in.padding = 3;
    in.rem = 16;
    in.menu = true;
    in.tab_widths = std::move(tabs);
    return in;
}

TEST(TabStripLayout, TheSuffixTakesOnlyThePiecesItHas) {
    struct Case {
        const char* name;
        float before, after;
        bool menu;
        float before_x, menu_x, after_x;
    };
    // Right edge 397; the suffix is [before][menu 22][after][end 4], 2 apart.
    for (const Case& c : {
             Case{"menu only", 0, 0, true, 369, 369, 393},
             Case{"nothing", 0, 0, false, 393, 393, 393},
             Case{"toolbar and menu", 40, 0, true, 327, 369, 393},
             Case{"all three", 40, 20, true, 305, 347, 371},
             Case{"toggle without menu", 0, 20, false, 371, 371, 371},
         }) {
        TabStripInput in = bar({50});
        in.before_width = c.before;
        in.after_width = c.after;
        in.menu = c.menu;
        const TabStripLayout l = lay_out_tab_strip(in);
        EXPECT_FLOAT_EQ(l.before_x, c.before_x) << c.name;
        EXPECT_FLOAT_EQ(l.menu_x, c.menu_x) << c.name;
        EXPECT_FLOAT_EQ(l.after_x, c.after_x) << c.name;
        EXPECT_FLOAT_EQ(l.view_x + l.view_width + in.gap, c.before_x) << c.name;
    }
}

TEST(TabStripLayout, TabsRunFromThePrefixAndTheEmptyEndFillsTheRow) {
    TabStripInput in = bar({50, 70});
    in.prefix_width = 30;
    const TabStripLayout l = lay_out_tab_strip(in);
    EXPECT_FLOAT_EQ(l.prefix_x, 3);
    EXPECT_FLOAT_EQ(l.view_x, 35);
    EXPECT_FLOAT_EQ(l.view_y, 3);
    EXPECT_FLOAT_EQ(l.view_height, 24);
    EXPECT_FLOAT_EQ(l.view_width, 369 - 2 - 35);
    ASSERT_EQ(l.tab_x.size(), 2u);
    EXPECT_FLOAT_EQ(l.tab_x[0], 0);
    EXPECT_FLOAT_EQ(l.tab_x[1], 52);
    EXPECT_FLOAT_EQ(l.empty_x, 122);
    EXPECT_FLOAT_EQ(l.content_width, l.view_width);

    // More tabs than fit: the empty end keeps four rem to drop on.
    const TabStripLayout full = lay_out_tab_strip(bar({200, 200, 200}));
    EXPECT_FLOAT_EQ(full.empty_width, 64);
    EXPECT_FLOAT_EQ(full.content_width, 604 + 64);
    EXPECT_GT(full.content_width, full.view_width);

    // A bar narrower than its suffix gives the row no width, never a negative one.
    TabStripInput narrow = bar({50});
    narrow.width = 20;
    EXPECT_FLOAT_EQ(lay_out_tab_strip(narrow).view_width, 0);
}

TEST(TabStripLayout, APointFallsOnATabTheEmptyEndOrNeither) {
    const std::vector<float> widths{50, 70};
    const std::vector<int> indices{4, 7};
    const TabStripLayout l = lay_out_tab_strip(bar(widths));
    struct Case {
        float content_x, x, y;
        int hit;
    };
    for (const Case& c : {
             Case{0, 10, 15, 4},    // first tab
             Case{0, 60, 15, 7},    // second, after the gap
             Case{0, 200, 15, -1},  // the empty end
             Case{0, 380, 15, -2},  // the menu button
             Case{0, 10, 1, -2},    // the padding above the row
             Case{30, 10, 15, -2},  // scrolled: the start's mark, no tab
             Case{30, 20, 15, 4},   // past the mark: still inside the first tab
             Case{30, 30, 15, 7},   // scrolled: the second has moved under
         })
        EXPECT_EQ(tab_strip_hit(l, widths, indices, c.content_x, c.x, c.y), c.hit)
            << c.content_x << " " << c.x << " " << c.y;
}

TEST(TabStripLayout, ScrollingMovesAsLittleAsItCanAndStaysInTheRow) {
    struct Case {
        float content_x, left, size, expected;
    };
    // A 100 wide view of a 500 wide row.
    for (const Case& c : {
             Case{0, 20, 30, 0},     // already seen
             Case{200, 50, 30, 50},  // left of the view: its start comes in
             Case{0, 150, 30, 80},   // right of it: its end comes in
             Case{0, 480, 60, 400},  // past the end: no further than the row goes
         })
        EXPECT_FLOAT_EQ(scroll_into_view(c.content_x, c.left, c.size, 100, 500), c.expected)
            << c.left;
    EXPECT_FLOAT_EQ(clamp_scroll(450, 100, 500), 400);
    EXPECT_FLOAT_EQ(clamp_scroll(-5, 100, 500), 0);
    EXPECT_FLOAT_EQ(clamp_scroll(40, 600, 500), 0) << "a row that fits does not scroll";
}

TEST(TabStripLayout, TheEndsThatHideTabsAreTheOnesTheBarMarks) {
    // Row 364 wide (from 3 to 367) over tabs of 604 and the 64 px empty end.
    const TabStripLayout l = lay_out_tab_strip(bar({200, 200, 200}));
    ASSERT_FLOAT_EQ(l.view_width, 364);
    struct Case {
        float content_x;
        bool start, end;
    };
    for (const Case& c : {
             Case{0, false, true},    // at the start: more to the right
             Case{120, true, true},   // in the middle: more both ways
             Case{240, true, false},  // the last tab's end in view
             Case{304, true, false},  // scrolled to the empty end
         }) {
        const HiddenEnds ends = hidden_tab_ends(l, c.content_x);
        EXPECT_EQ(ends.start, c.start) << c.content_x;
        EXPECT_EQ(ends.end, c.end) << c.content_x;
    }
    const HiddenEnds fits = hidden_tab_ends(lay_out_tab_strip(bar({50, 70})), 0);
    EXPECT_FALSE(fits.start || fits.end) << "tabs that fit hide nothing";
}

TEST(TabStripLayout, ALabelRunningPastAnEndOfTheRowIsCutBeforeItsShade) {
    // The view runs from 3 to 367; margins of 12 inside each tab.
    const std::vector<float> widths{200, 200, 200};
    const TabStripLayout l = lay_out_tab_strip(bar(widths));
    using Cut = TabLabelBox::Cut;
    struct Case {
        float content_x;
        std::size_t tab;
        float x, width;
        Cut cut;
    };
    for (const Case& c : {
             Case{0, 0, 15, 176, Cut::none},                          // in full view
             Case{0, 1, 217, 367 - kHiddenEndShade - 217, Cut::end},  // runs past the right
             Case{120, 0, 3 + kHiddenEndShade, 83 - 12 - 3 - kHiddenEndShade, Cut::start},
             Case{240, 2, 179, 176, Cut::none},  // the last one, at the end of the row
             Case{0, 2, 0, 0, Cut::end},         // wholly out of view: no label
         }) {
        SCOPED_TRACE(testing::Message() << c.content_x << " tab " << c.tab);
        const TabLabelBox box = tab_label_box(l, c.content_x, c.tab, widths[c.tab]);
        EXPECT_EQ(box.cut, c.cut);
        EXPECT_FLOAT_EQ(box.width, c.width);
        if (c.width > 0) {
            EXPECT_FLOAT_EQ(box.x, c.x);
        }
    }
}

// A row that does not fit cuts, seen from its start, one tab at its end:
// the tabs before it give that tab room for its few letters and "…" in
// margin (down to the tight one), never in text; where the margins are not
// enough it shows no label. A tab that fits, or one that already has the
// room, changes nothing.
TEST(TabStripLayout, ATabCutAtTheEndKeepsItsFewLetters) {
    // The row runs from 3 to 367 (364 wide); tabs 2 apart.
    struct Case {
        const char* name;
        std::vector<float> tabs, few;
        std::vector<float> widths, insets;
        bool label = true;  // whether the cut tab shows its few letters
    };
    for (const Case& c : {
             // 2 px of room for the third: 38 more, only 24 in the margins.
             Case{"margins short",
                  {166, 166, 100},
                  {40, 40, 40},
                  {154, 154, 100},
                  {6, 6, 12},
                  false},
             // 22 px short: margins alone, 11 from each.
             Case{"margins", {150, 166, 100}, {30, 30, 40}, {139, 155, 100}, {6.5, 6.5, 12}},
             // Room enough already.
             Case{"room", {120, 120, 200}, {30, 30, 40}, {120, 120, 200}, {12, 12, 12}},
             // Everything fits.
             Case{"fits", {100, 100}, {30, 30}, {100, 100}, {12, 12}},
         }) {
        SCOPED_TRACE(c.name);
        TabStripInput in = bar(c.tabs);
        in.min_label_widths = c.few;
        const TabStripLayout l = lay_out_tab_strip(in);
        ASSERT_EQ(l.tab_width.size(), c.widths.size());
        for (std::size_t i = 0; i < c.widths.size(); ++i) {
            EXPECT_NEAR(l.tab_width[i], c.widths[i], 0.01) << i;
            EXPECT_NEAR(l.label_inset[i], c.insets[i], 0.01) << i;
        }
        // The cut tab's label room holds its few letters, or it shows none.
        for (std::size_t i = 0; i < l.tab_x.size(); ++i) {
            const TabLabelBox box = tab_label_box(l, 0, i, l.tab_width[i]);
            if (box.cut == TabLabelBox::Cut::end) {
                if (c.label) {
                    EXPECT_GE(box.width + 0.01, c.few[i]) << i;
                } else {
                    EXPECT_EQ(box.width, 0) << i;
                }
            }
        }
    }
    // Without the few letters' widths the tabs keep their own.
    const TabStripLayout plain = lay_out_tab_strip(bar({166, 166, 100}));
    EXPECT_EQ(plain.tab_width, (std::vector<float>{166, 166, 100}));
}

// A row too short for its tabs scrolls and cuts no label in view: five long
// tabs (the centre group in Japanese) some 100 px short show each tab whole
// that lies in view, at the start, scrolled part way and at the end, and
// the chosen one brought into view is whole too.
TEST(TabStripLayout, AScrolledRowShowsTheLabelsInViewWhole) {
    TabStripInput in = bar({110, 150, 130, 90, 140});  // 620 + 8 of gaps in 364
    in.min_label_widths = {40, 40, 40, 40, 40};
    for (float content_x : {0.0f, 60.0f, 130.0f, 400.0f}) {
        SCOPED_TRACE(content_x);
        in.content_x = content_x;
        const TabStripLayout l = lay_out_tab_strip(in);
        int whole = 0;
        for (std::size_t i = 0; i < l.tab_x.size(); ++i) {
            const TabLabelBox box = tab_label_box(l, content_x, i, l.tab_width[i]);
            if (box.cut != TabLabelBox::Cut::none) continue;
            ++whole;
            EXPECT_GE(box.width + 0.01f, in.tab_widths[i] - kTabTextMargin)
                << "the label of tab " << i << " is cut in view";
        }
        EXPECT_GT(whole, 0);
    }
    for (std::size_t tab = 0; tab < in.tab_widths.size(); ++tab) {
        SCOPED_TRACE(tab);
        const float to = show_tab_at(in, 0, tab);
        TabStripInput at = in;
        at.content_x = to;
        const TabStripLayout l = lay_out_tab_strip(at);
        const TabLabelBox box = tab_label_box(l, to, tab, l.tab_width[tab]);
        EXPECT_EQ(box.cut, TabLabelBox::Cut::none);
        EXPECT_GE(box.width + 0.01f, in.tab_widths[tab] - kTabTextMargin);
    }
}

// A row short of room by no more than the margins its tabs can give shows
// every label whole: each tab gives margin alike, down to the whole-row
// one, and no text is cut. Past that the row cuts as before.
TEST(TabStripLayout, ARowShortByLessThanItsMarginsShowsEveryLabelWhole) {
    // The row is 364 wide; tabs 2 apart, so four take 6 of gaps.
    struct Case {
        const char* name;
        std::vector<float> tabs;
        float give;  // per tab; negative: the margins are not enough
    };
    for (const Case& c : {
             Case{"8 short each", {100, 110, 120, 60}, 8},
             Case{"at the whole-row margin", {100, 110, 120, 92}, 16},
             Case{"a pixel past it", {100, 110, 120, 93}, -1},
         }) {
        SCOPED_TRACE(c.name);
        TabStripInput in = bar(c.tabs);
        in.min_label_widths = std::vector<float>(c.tabs.size(), 40);
        const TabStripLayout l = lay_out_tab_strip(in);
        ASSERT_EQ(l.tab_width.size(), c.tabs.size());
        bool cut = false;
        for (std::size_t i = 0; i < c.tabs.size(); ++i) {
            const TabLabelBox box = tab_label_box(l, 0, i, l.tab_width[i]);
            cut = cut || box.cut != TabLabelBox::Cut::none ||
                  box.width + 0.01f < c.tabs[i] - kTabTextMargin;
            if (c.give >= 0) {
                EXPECT_NEAR(l.tab_width[i], c.tabs[i] - c.give, 0.01) << i;
                EXPECT_NEAR(l.label_inset[i], (kTabTextMargin - c.give) / 2, 0.01) << i;
            }
        }
        EXPECT_EQ(cut, c.give < 0);
        if (c.give >= 0) {
            EXPECT_LE(l.tab_x.back() + l.tab_width.back(), l.view_width + 0.01f);
        }
    }
}

// A label in full view gets at least its whole width, to the last bit: the
// bar draws its text cut with "…" in a box a hair short of it, so the
// margins a short row gives (in floats) must not leave it a rounding short.
// Labels of a wide script at a middle window width, row after row of widths.
TEST(TabStripLayout, ALabelInViewIsNeverARoundingShortOfItsWidth) {
    const std::vector<float> tabs = {104, 152, 120, 88, 168};
    int rows_given_margin = 0;
    for (float width = 560; width <= 720; width += 0.25f) {
        SCOPED_TRACE(width);
        TabStripInput in = bar(tabs);
        in.width = width;
        in.min_label_widths = std::vector<float>(tabs.size(), 40);
        const TabStripLayout l = lay_out_tab_strip(in);
        ASSERT_EQ(l.tab_width.size(), tabs.size());
        if (l.label_inset[0] < kTabTextMargin / 2) ++rows_given_margin;
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            const TabLabelBox box = tab_label_box(l, 0, i, l.tab_width[i]);
            if (box.cut != TabLabelBox::Cut::none) continue;
            EXPECT_GE(box.width, tabs[i] - kTabTextMargin) << "tab " << i;
            // Still in its tab, centred there.
            EXPECT_NEAR(box.x + box.width / 2, l.view_x + l.tab_x[i] + l.tab_width[i] / 2, 0.01)
                << "tab " << i;
        }
    }
    EXPECT_GT(rows_given_margin, 0) << "no row was short of room";
}

// The room the tab cut at the row's end gets follows the scroll: the tabs
// in view before it give, at the offset the row is at; a tab that gave at
// the start has its whole label back once the row is scrolled to where the
// cut tab has room of its own, and tabs before the view keep theirs.
TEST(TabStripLayout, TheRoomGivenToTheCutTabFollowsTheScroll) {
    // The row runs from 3 to 367 (364 wide) over tabs at 0, 168, 336 and
    // 438; it scrolls up to 238.
    TabStripInput in = bar({166, 166, 100, 100});
    in.min_label_widths = {40, 40, 40, 40};
    // At 0 the third and at 100 the fourth is cut with no room: 12 of
    // margin from each tab in view before it, which is not enough, so it
    // shows no label and theirs stay whole.
    struct Case {
        const char* name;
        float content_x;
        std::vector<float> widths, insets;
        std::size_t cut;
        bool label;  // whether the cut tab shows its few letters
    };
    for (const Case& c : {
             Case{"at the start", 0, {154, 154, 100, 100}, {6, 6, 12, 12}, 2, false},
             // The third tab has 62 px before "›": nobody gives.
             Case{"scrolled to room", 60, {166, 166, 100, 100}, {12, 12, 12, 12}, 2, true},
             Case{"the next one cut", 100, {166, 154, 88, 100}, {12, 6, 6, 12}, 3, false},
             Case{"at the end", 238, {166, 166, 100, 100}, {12, 12, 12, 12}, 4, true},
         }) {
        SCOPED_TRACE(c.name);
        in.content_x = c.content_x;
        const TabStripLayout l = lay_out_tab_strip(in);
        ASSERT_EQ(l.tab_width.size(), c.widths.size());
        for (std::size_t i = 0; i < c.widths.size(); ++i) {
            EXPECT_NEAR(l.tab_width[i], c.widths[i], 0.01) << i;
            EXPECT_NEAR(l.label_inset[i], c.insets[i], 0.01) << i;
        }
        // The tabs before the cut one end in view; the cut one shows its
        // few letters where the margins made it room, else none.
        for (std::size_t i = 0; i < l.tab_x.size() && i <= c.cut; ++i) {
            const TabLabelBox box = tab_label_box(l, c.content_x, i, l.tab_width[i]);
            EXPECT_EQ(box.cut == TabLabelBox::Cut::end, i == c.cut) << i;
            if (i == c.cut) {
                if (c.label) {
                    EXPECT_GE(box.width + 0.01, 40) << i;
                } else {
                    EXPECT_EQ(box.width, 0) << i;
                }
            }
        }
    }
}

// A tab brought into view where the tabs' room differs from where the row
// was (tabs that gave room at the start have it back once before the view)
// lies whole and clear of the marks in the layout the row gets there.
TEST(TabStripLayout, ATabBroughtIntoViewIsWholeInTheLayoutAtItsOffset) {
    TabStripInput in = bar({166, 166, 100, 100});
    in.min_label_widths = {40, 40, 40, 40};
    struct Case {
        float from;
        std::size_t tab;
    };
    for (const Case& c : {Case{0, 3}, Case{0, 2}, Case{238, 0}, Case{238, 1}, Case{60, 3}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " tab " << c.tab);
        const float to = show_tab_at(in, c.from, c.tab);
        in.content_x = to;
        const TabStripLayout l = lay_out_tab_strip(in);
        const HiddenEnds ends = hidden_tab_ends(l, to);
        EXPECT_GE(l.tab_x[c.tab], to + (ends.start ? kHiddenEndShade : 0) - 0.5f) << "at " << to;
        EXPECT_LE(l.tab_x[c.tab] + l.tab_width[c.tab],
                  to + l.view_width - (ends.end ? kHiddenEndShade : 0) + 0.5f)
            << "at " << to;
        EXPECT_EQ(tab_label_box(l, to, c.tab, l.tab_width[c.tab]).cut, TabLabelBox::Cut::none);
        EXPECT_FLOAT_EQ(show_tab(l, to, c.tab), to) << "settled";
    }
}

// The marks of the ends that hide tabs take presses, which scroll the row
// to the tab the mark hides, brought whole into view past the mark.
TEST(TabStripLayout, AMarkScrollsToTheTabItHides) {
    // Row 364 wide over tabs at 0, 202 and 404, 200 wide each.
    const std::vector<float> widths{200, 200, 200};
    const std::vector<int> indices{0, 1, 2};
    const TabStripLayout l = lay_out_tab_strip(bar(widths));
    struct Case {
        float content_x, x;
        EndMark mark;
        float to;
    };
    for (const Case& c : {
             Case{0, 360, EndMark::end, 402 + kHiddenEndShade - 364},  // the second tab's end
             Case{0, 10, EndMark::none, 0},                            // no mark at the start
             Case{52, 10, EndMark::start, 0},                          // back to the start
             Case{52, 360, EndMark::end, 604 + kHiddenEndShade - 364},
             Case{240, 10, EndMark::start, 202 - kHiddenEndShade},  // the second tab, past the mark
             Case{240, 360, EndMark::none, 240},                    // the end is in view
         }) {
        SCOPED_TRACE(testing::Message() << c.content_x << " at " << c.x);
        EXPECT_EQ(end_mark_at(l, c.content_x, c.x, 15), c.mark);
        if (c.mark != EndMark::none) {
            EXPECT_FLOAT_EQ(scroll_past_mark(l, c.content_x, c.mark), c.to);
            EXPECT_EQ(tab_strip_hit(l, widths, indices, c.content_x, c.x, 15), -2)
                << "a mark is no tab";
        }
    }
    EXPECT_EQ(end_mark_at(l, 52, 10, 1), EndMark::none) << "above the row";
    // A mark takes only the primary button: for a right press it is the
    // tab under it.
    EXPECT_EQ(tab_strip_hit(l, widths, indices, 52, 10, 15, false), 0);
    EXPECT_EQ(tab_strip_hit(l, widths, indices, 0, 360, 15, false), 1);
}

// A tab brought into view lies clear of the marks the ends show then: its
// label is not drawn under the "‹" or "›" (a row at its start or its end
// shows no mark there).
TEST(TabStripLayout, ATabBroughtIntoViewLiesClearOfTheMarks) {
    // Row 364 wide over tabs at 0, 202 and 404, 200 wide each; it scrolls
    // up to 304.
    const TabStripLayout l = lay_out_tab_strip(bar({200, 200, 200}));
    struct Case {
        float content_x;
        std::size_t tab;
        float to;
    };
    for (const Case& c : {
             Case{0, 0, 0},                            // already seen
             Case{0, 1, 402 + kHiddenEndShade - 364},  // its end comes in, short of "›"
             Case{240, 1, 202 - kHiddenEndShade},      // its start comes in, past "‹"
             Case{200, 1, 202 - kHiddenEndShade},      // in the row, but under "‹"
             Case{52, 0, 0},                           // the first: the start shows no mark
             Case{0, 2, 604 + kHiddenEndShade - 364},
             Case{100, 1, 100},  // seen clear of both marks
         }) {
        SCOPED_TRACE(testing::Message() << c.content_x << " tab " << c.tab);
        const float to = show_tab(l, c.content_x, c.tab);
        EXPECT_FLOAT_EQ(to, c.to);
        const TabLabelBox box = tab_label_box(l, to, c.tab, l.tab_width[c.tab]);
        EXPECT_EQ(box.cut, TabLabelBox::Cut::none) << "the label shows whole";
    }
}

// A label in the row but under a mark is cut with "…" at that end; a cut
// label with less room than its few letters and "…" shows nothing rather
// than a lone "…".
TEST(TabStripLayout, ALabelUnderAMarkIsCutAndASliverShowsNone) {
    using Cut = TabLabelBox::Cut;
    // Tight margins: the tabs gave margin to the third (154, 154, 100 wide
    // at 0, 156 and 312; insets of 6, 6 and 12).
    TabStripInput tight = bar({166, 166, 100});
    tight.min_label_widths = {40, 40, 40};
    // Roomy tabs: 200 wide at 0, 202 and 404, insets of 12.
    TabStripInput roomy = bar({200, 200, 200});
    roomy.min_label_widths = {40, 40, 40};
    struct Case {
        const char* name;
        const TabStripInput* in;
        float content_x;
        std::size_t tab;
        float x, width;
        Cut cut;
    };
    for (const Case& c : {
             // The row scrolled to the second tab's edge: its label would
             // start under "‹".
             Case{"under the start mark", &tight, 156, 1, 3 + kHiddenEndShade,
                  3 + 154 - 6 - 3 - kHiddenEndShade, Cut::start},
             Case{"clear of it", &tight, 156 - kHiddenEndShade, 1, 3 + kHiddenEndShade + 6, 142,
                  Cut::none},
             // 34 px of the first tab's label past "‹": too few for "Abc…".
             Case{"a sliver at the start", &roomy, 140, 0, 0, 0, Cut::start},
             Case{"enough at the start", &roomy, 120, 0, 3 + kHiddenEndShade, 54, Cut::start},
             // 14 px of the third tab's label before "›".
             Case{"a sliver at the end", &roomy, 80, 2, 0, 0, Cut::end},
         }) {
        SCOPED_TRACE(c.name);
        const TabStripLayout l = lay_out_tab_strip(*c.in);
        const TabLabelBox box = tab_label_box(l, c.content_x, c.tab, l.tab_width[c.tab]);
        EXPECT_EQ(box.cut, c.cut);
        EXPECT_NEAR(box.width, c.width, 0.01);
        if (c.width > 0) {
            EXPECT_NEAR(box.x, c.x, 0.01);
        }
    }
}

}  // namespace
}  // namespace zyv::dock
