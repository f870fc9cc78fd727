// The menubar's state machine: Alt taps on a clock, keyboard navigation with
// wrap-around, access letters, pointer presses, the hidden bar and the
// compact form.

#include <gtest/gtest.h>

#include "app/workspace/menubar/menu_nav.h"
#include "app/workspace/menubar/menubar_rows.h"
#include "panel_kit/actions/key_chord.h"

namespace zyv::workspace {
namespace {

namespace keys = panel_kit::keys;

// The real menus; every submenu has three rows, and in New Window from
// Panel (Window, item 2) the first row opens a list of two.
class Rows : public MenuRowSource {
public:
    // Highlights asserted below, such as 0, 2 and 13, are indexes into this list with headings
    // counted, so a row added to or removed from the real menus shifts them.
    std::vector<panel_kit::AppMenuRow> entries(std::size_t menu) const override {
        return panel_kit::application_menu_entries(menu, {});
    }
    // The same three rows come back for any other pair, even an entry that is a plain action.
    // Right on such an entry is still expected to move to the next menu, so whether an entry opens
    // a submenu cannot be read from this list being empty.
    std::vector<NavRow> submenu_rows(std::size_t menu, std::size_t item) const override {
        if (menu == 3 && item == 2) return {{true}, {false}, {false}};
        return {{}, {}, {}};
    }
    // Two rows let one "down" move from index 0 to 1, the last number in the nested ChosenRow
    // checked below.
    std::vector<NavRow> nested_rows(std::size_t, std::size_t, std::size_t) const override {
        return {{}, {}};
    }
};

// GoogleTest builds a new fixture for each test, so open menus, pins and tap times never carry
// over. `rows` must stay declared before `nav`: members are constructed in declaration order, and
// `nav` is given `rows`.
class Nav : public ::testing::Test {
protected:
    Nav() : nav(rows) {
        // Titles are in bar order, so a position here is the menu number used throughout: 0 is
        // Application, 5 is Panels. An earlier title has first claim on a letter: Window takes "w"
        // and leaves Workspace "o", and "p" goes to Playback, not Panels. The MenuNav objects that
        // tests make themselves get no letters.
        nav.set_mnemonics(panel_kit::menu_mnemonics(
            {"Application", "Library", "Playback", "Window", "Workspace", "Panels"}));
    }
    // Alt pressed at `down` and released at `up` (ms).
    void tap(std::int64_t down, std::int64_t up) {
        // Each call passes the whole set of modifiers now held, not the one that changed, so 0
        // means that all are up.
        nav.on_modifiers(keys::kAlt, down);
        nav.on_modifiers(0, up);
    }
    // True means the menubar took the key, false that it is left to the window. A row that is run
    // lands in `chosen`, which nothing here clears between calls.
    bool key(const char* name, std::uint8_t modifiers = 0) {
        return nav.menu_nav_key(name, modifiers, &chosen);
    }
    Rows rows;
    MenuNav nav;
    std::optional<ChosenRow> chosen;
};

// A tap is judged from the sequence of modifier masks: Alt has to go down with nothing else held,
// gain no companion, and be up again within 400 ms.
TEST_F(Nav, AltTapsOnAVisibleBar) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::uint8_t, std::int64_t>> changes;
        bool nav_after;
    };
    // A mask of Alt alone is not enough to start a tap. In the Control case the masks run Ctrl,
    // Ctrl+Alt, Alt, none: the step at 80 ms reads as Alt alone but follows a mask that was not
    // empty. Once everything is up the slate is clean, so in the case of a tap after a shift chord
    // the press at 700 and release at 800 count as a 100 ms tap.
    const Case cases[] = {
        {"a tap enters", {{keys::kAlt, 0}, {0, 399}}, true},
        {"0.4 s exactly still counts", {{keys::kAlt, 0}, {0, 400}}, true},
        {"held 0.5 s does nothing", {{keys::kAlt, 0}, {0, 500}}, false},
        {"alt with shift does nothing",
         {{keys::kAlt, 0}, {keys::kAlt | keys::kShift, 50}, {0, 100}},
         false},
        {"alt with ctrl does nothing", {{keys::kAlt | keys::kCtrl, 0}, {0, 100}}, false},
        // Control let go before Alt leaves Alt held alone: still no tap.
        {"ctrl then alt, ctrl up first",
         {{keys::kCtrl, 0}, {keys::kCtrl | keys::kAlt, 30}, {keys::kAlt, 80}, {0, 120}},
         false},
        {"ctrl joins a held alt and leaves",
         {{keys::kAlt, 0}, {keys::kAlt | keys::kCtrl, 30}, {keys::kAlt, 80}, {0, 120}},
         false},
        {"alt held while shift comes and goes",
         {{keys::kShift, 0}, {keys::kShift | keys::kAlt, 30}, {keys::kAlt, 60}, {0, 90}},
         false},
        // With Shift held the Alt key comes as the platform key; once Shift is
        // let go the same key reads as Alt, which never went down alone.
        {"alt pressed under shift, shift up first",
         {{keys::kShift, 0}, {keys::kShift | keys::kSuper, 30}, {keys::kAlt, 60}, {0, 90}},
         false},
        {"alt pressed under the platform key, that key up first",
         {{keys::kSuper, 0}, {keys::kSuper | keys::kAlt, 30}, {keys::kAlt, 60}, {0, 90}},
         false},
        {"alt pressed under the function key, that key up first",
         {{keys::kFn, 0}, {keys::kFn | keys::kAlt, 30}, {keys::kAlt, 60}, {0, 90}},
         false},
        {"a tap after a shift chord still counts",
         {{keys::kShift, 0},
          {keys::kShift | keys::kSuper, 30},
          {keys::kAlt, 60},
          {0, 90},
          {keys::kAlt, 700},
          {0, 800}},
         true},
        {"a second tap leaves", {{keys::kAlt, 0}, {0, 100}, {keys::kAlt, 1000}, {0, 1100}}, false},
        {"a fast double tap toggles twice",
         {{keys::kAlt, 0}, {0, 100}, {keys::kAlt, 200}, {0, 300}},
         false},
    };
    for (const Case& c : cases) {
        // A new object for each case, since every table starts its clock at 0 and expects
        // navigation to be off.
        MenuNav fresh(rows);
        for (auto [mods, at] : c.changes) fresh.on_modifiers(mods, at);
        EXPECT_EQ(fresh.menu_nav(), c.nav_after) << c.what;
        // These getters return optionals, so EXPECT_FALSE checks that there is no value. An open
        // menu 0 would still fail here.
        EXPECT_FALSE(fresh.open_menu()) << c.what << ": nothing opens on a tap";
        EXPECT_FALSE(fresh.menu_highlight()) << c.what;
    }
}

TEST_F(Nav, KeysAndPointerSpoilATap) {
    nav.on_modifiers(keys::kAlt, 0);
    // Typed keys do not show up in the modifier masks, so they are reported by a call of their
    // own. Without it this would be a valid 100 ms tap.
    nav.key_seen();
    nav.on_modifiers(0, 100);
    EXPECT_FALSE(nav.menu_nav()) << "a key typed between Alt down and up";

    // The button stays down across the whole Alt press. After its release the same gesture works
    // again, which shows that the pointer spoils only taps made while it is held.
    nav.pointer_pressed(10);
    nav.on_modifiers(keys::kAlt, 200);
    nav.on_modifiers(0, 300);
    EXPECT_FALSE(nav.menu_nav()) << "Alt with a pointer button held";
    nav.pointer_released();
    tap(400, 450);
    EXPECT_TRUE(nav.menu_nav());
}

TEST_F(Nav, HiddenBarPinsOnADoubleTap) {
    nav.set_hidden(true);
    EXPECT_FALSE(nav.revealed());
    nav.on_modifiers(keys::kAlt, 0);
    EXPECT_TRUE(nav.revealed()) << "shown while Alt is held";
    nav.on_modifiers(0, 100);
    EXPECT_FALSE(nav.revealed()) << "one tap alone changes nothing";
    EXPECT_FALSE(nav.menu_nav());

    tap(300, 350);  // within 500 ms of the first tap
    EXPECT_TRUE(nav.pinned());
    EXPECT_TRUE(nav.menu_nav());
    EXPECT_TRUE(nav.revealed());
    EXPECT_EQ(nav.key_context(), "Workspace MenuNav");

    // The last tap ended at 350, far more than 500 ms ago, so this one starts a new pair instead
    // of completing the old one. The tap at 2300 completes it and removes the pin. The later pairs
    // are seconds apart for the same reason.
    tap(2000, 2100);
    EXPECT_TRUE(nav.pinned()) << "a single tap leaves the pin";
    tap(2300, 2400);
    EXPECT_FALSE(nav.pinned());
    EXPECT_FALSE(nav.menu_nav());
    EXPECT_FALSE(nav.revealed());

    // Escape with nothing open unpins; so does leaving the hovered strip.
    tap(5000, 5050);
    tap(5100, 5150);
    ASSERT_TRUE(nav.pinned());
    EXPECT_TRUE(key("escape"));
    EXPECT_FALSE(nav.pinned());
    tap(8000, 8050);
    tap(8100, 8150);
    // The pointer has to enter the strip before it can leave it, and it is the leaving that drops
    // the pin.
    nav.reveal_hovered(true);
    nav.reveal_hovered(false);
    EXPECT_FALSE(nav.pinned());
    EXPECT_FALSE(nav.revealed());
    // Showing the bar again drops a pin.
    tap(9000, 9050);
    tap(9100, 9150);
    nav.set_hidden(false);
    EXPECT_FALSE(nav.pinned());
}

TEST_F(Nav, ArrowsWrapThroughMenusAndRows) {
    // Starts navigation without going through taps: the first menu has the focus and none is open
    // yet.
    nav.set_menu_nav(true);
    EXPECT_TRUE(key("down"));
    EXPECT_EQ(nav.open_menu(), 0u);
    EXPECT_EQ(nav.menu_highlight(), 0u) << "Settings";
    EXPECT_TRUE(key("up"));
    EXPECT_EQ(nav.menu_highlight(), 13u) << "up on the first entry wraps to Exit";
    EXPECT_TRUE(key("down"));
    EXPECT_EQ(nav.menu_highlight(), 0u);
    EXPECT_TRUE(key("down"));
    EXPECT_EQ(nav.menu_highlight(), 2u) << "the heading is skipped";

    // With a menu open, left and right take the open menu along, wrapping over six: 0 goes to 5,
    // then 5 back to 0.
    EXPECT_TRUE(key("left"));
    EXPECT_EQ(nav.open_menu(), 5u) << "left on the first menu opens the sixth";
    EXPECT_TRUE(key("right"));
    EXPECT_EQ(nav.open_menu(), 0u) << "right on an action moves to the next menu";

    // Closing the menu keeps the focus on it, so the "up" below reopens menu 0, this time at its
    // last entry.
    nav.menu_escape();
    EXPECT_FALSE(nav.open_menu());
    EXPECT_TRUE(nav.menu_nav()) << "Escape closes one level at a time";
    EXPECT_TRUE(key("up"));
    EXPECT_EQ(nav.menu_highlight(), 13u) << "up opens the focused menu at its last entry";
}

TEST_F(Nav, SubmenusOpenOnRightAndCloseOnLeft) {
    nav.set_menu_nav(true);
    nav.open(3);  // Window
    key("down");
    key("down");
    // An assertion that stops the test, because the steps after it need item 2 of menu 3, the one
    // place where Rows supplies a row that opens a further list.
    ASSERT_EQ(nav.menu_highlight(), 2u) << "New Window from Panel";
    key("right");
    EXPECT_EQ(nav.submenu(), 2u);
    EXPECT_EQ(nav.submenu_highlight(), 0u) << "its first row highlighted";
    key("up");
    EXPECT_EQ(nav.submenu_highlight(), 2u) << "wraps";
    // From row 2 this wraps to row 0, the opener, so that Enter has a list to open rather than a
    // command to run.
    key("down");
    key("enter");
    EXPECT_EQ(nav.nested_submenu(), 0u) << "Enter on an opener acts as right";
    EXPECT_EQ(nav.nested_highlight(), 0u);
    key("right");
    EXPECT_EQ(nav.nested_submenu(), 0u) << "nothing deeper";
    key("down");
    key("space");
    ASSERT_TRUE(chosen);
    // The numbers are menu 3, its entry 2, submenu row 0 and nested row 1: the path just walked,
    // with the last "down" moving from 0 to 1.
    EXPECT_EQ(*chosen, (ChosenRow{ChosenRow::Level::nested, 3, 2, 0, 1}));
    EXPECT_FALSE(nav.menu_nav()) << "running a row ends navigation";
    EXPECT_FALSE(nav.open_menu());

    nav.set_menu_nav(true);
    nav.open(3);
    key("down");
    key("down");
    key("right");
    key("left");
    EXPECT_FALSE(nav.submenu());
    EXPECT_EQ(nav.open_menu(), 3u);
    // The submenu is already closed, so two presses are enough: one for the menu, one for
    // navigation itself.
    key("escape");
    key("escape");
    EXPECT_FALSE(nav.menu_nav());
}

TEST_F(Nav, EnterRunsACommandEntry) {
    nav.set_menu_nav(true);
    key("enter");
    EXPECT_EQ(nav.open_menu(), 0u) << "Enter with no menu open opens the focused one";
    key("enter");
    ASSERT_TRUE(chosen);
    // At entry level only the menu and the entry matter, and the two deeper indexes stay 0.
    EXPECT_EQ(*chosen, (ChosenRow{ChosenRow::Level::entry, 0, 0, 0, 0}));
    EXPECT_FALSE(nav.menu_nav());
}

TEST_F(Nav, LettersOpenTheirMenuAndOthersAreSwallowed) {
    EXPECT_FALSE(key("w")) << "nothing is taken outside navigation";
    nav.set_menu_nav(true);
    EXPECT_TRUE(key("o"));
    EXPECT_EQ(nav.open_menu(), 4u) << "Workspace takes its second letter";
    // No title has this letter. The key is still taken and the open menu stays, so stray typing
    // does not reach the window during navigation.
    EXPECT_TRUE(key("z"));
    EXPECT_EQ(nav.open_menu(), 4u);
    // A letter also switches straight from one open menu to another, here from 4 to 2.
    EXPECT_TRUE(key("p", keys::kShift));
    EXPECT_EQ(nav.open_menu(), 2u) << "Shift may be held";
    EXPECT_FALSE(key("l", keys::kCtrl)) << "with Control it goes to the window";
    EXPECT_TRUE(key("f5")) << "a named key that does nothing is swallowed too";
}

TEST_F(Nav, WithNoMenuOpenTheFocusWrapsAndEscapeUnwindsOneLevelAtATime) {
    nav.set_menu_nav(true);
    EXPECT_TRUE(key("left"));
    EXPECT_EQ(nav.menu_focus(), 5u) << "left on the first menu moves to the sixth";
    EXPECT_FALSE(nav.open_menu()) << "nothing was open, nothing opens";
    EXPECT_TRUE(key("right"));
    EXPECT_EQ(nav.menu_focus(), 0u) << "right on the sixth wraps to the first";
    EXPECT_FALSE(nav.open_menu());

    // Three levels deep: Window, New Window from Panel, its first row's list.
    nav.open(3);
    key("down");
    key("down");
    key("right");
    key("right");
    // Confirms that all three levels are open, since each Escape below is expected to remove
    // exactly one, deepest first.
    ASSERT_EQ(nav.nested_submenu(), 0u);
    key("escape");
    EXPECT_FALSE(nav.nested_submenu());
    EXPECT_EQ(nav.submenu(), 2u);
    key("escape");
    EXPECT_FALSE(nav.submenu());
    EXPECT_EQ(nav.open_menu(), 3u);
    key("escape");
    EXPECT_FALSE(nav.open_menu());
    EXPECT_TRUE(nav.menu_nav());
    EXPECT_TRUE(key("escape"));
    EXPECT_FALSE(nav.menu_nav()) << "the fourth ends navigation";
}

TEST_F(Nav, ControlAltSuperOrFunctionHeldLeaveTheKeyToTheWindow) {
    nav.set_menu_nav(true);
    // One object goes through all sixteen pairs, so the checks inside the loop also ensure that
    // each pair starts from the same state: navigation on, nothing open.
    for (std::uint8_t held : {keys::kCtrl, keys::kAlt, keys::kSuper, keys::kFn})
        for (const char* name : {"down", "enter", "escape", "l"}) {
            EXPECT_FALSE(key(name, held)) << name << " with " << int(held);
            EXPECT_FALSE(nav.open_menu());
            EXPECT_TRUE(nav.menu_nav());
        }
    EXPECT_TRUE(key("down", keys::kShift)) << "Shift does not count";
    EXPECT_EQ(nav.open_menu(), 0u);
}

// The pointer opens and closes menus; keyboard navigation starts and ends
// only through Alt, Escape and presses below the bar.
TEST_F(Nav, ThePointerLeavesKeyboardNavigationAsItWas) {
    // Pressed with navigation off, so the menu opens without a highlight and the arrows, letters
    // and Space stay with the window. Escape is the one key tried here that the menu still takes.
    nav.title_pressed(1);
    EXPECT_EQ(nav.open_menu(), 1u);
    EXPECT_FALSE(nav.menu_nav());
    EXPECT_EQ(nav.key_context(), "Workspace");
    EXPECT_FALSE(nav.menu_highlight());
    EXPECT_FALSE(key("space")) << "Space stays the window's";
    EXPECT_FALSE(key("down"));
    EXPECT_FALSE(key("l"));
    EXPECT_TRUE(key("escape")) << "Escape closes a menu the pointer opened";
    EXPECT_FALSE(nav.open_menu());
    EXPECT_FALSE(nav.menu_nav());
    EXPECT_FALSE(key("escape")) << "nothing left to close";
    EXPECT_FALSE(key("space"));

    nav.title_pressed(1);
    nav.title_pressed(4);
    EXPECT_EQ(nav.open_menu(), 4u) << "another title switches menus";
    nav.title_pressed(4);
    EXPECT_FALSE(nav.open_menu()) << "the open title closes its menu";
    EXPECT_FALSE(nav.menu_nav());

    // Opened while navigation runs: the menu takes the keys, and closing
    // it with the pointer leaves navigation on.
    tap(0, 50);
    ASSERT_TRUE(nav.menu_nav());
    nav.title_pressed(2);
    EXPECT_EQ(nav.open_menu(), 2u);
    EXPECT_TRUE(nav.menu_highlight()) << "opened for the keys, at its first entry";
    EXPECT_TRUE(nav.menu_nav());
    EXPECT_TRUE(key("right"));
    EXPECT_EQ(nav.open_menu(), 3u);
    // The menu was reached with the arrow key, yet pressing its title closes it just as if the
    // pointer had opened it.
    nav.title_pressed(3);
    EXPECT_FALSE(nav.open_menu());
    EXPECT_TRUE(nav.menu_nav());
    EXPECT_TRUE(key("escape"));
    EXPECT_FALSE(nav.menu_nav());

    // The compact form's button, both ways.
    MenuNav compact(rows);
    // 200 px is far too little for a bar that needs 700, which puts this object into the compact
    // form.
    compact.measured(0.0, 200, 700);
    compact.menu_button_pressed();
    EXPECT_TRUE(compact.root_list_open());
    EXPECT_FALSE(compact.menu_nav());
    // Hovering a row of the root list opens its menu without a press, and navigation stays off.
    compact.root_row_hovered(2);
    EXPECT_EQ(compact.open_menu(), 2u);
    std::optional<ChosenRow> none;
    EXPECT_TRUE(compact.menu_nav_key("escape", 0, &none));
    EXPECT_FALSE(compact.open_menu());
    EXPECT_TRUE(compact.root_list_open()) << "back to the root list";
    EXPECT_TRUE(compact.menu_nav_key("escape", keys::kShift, &none));
    EXPECT_FALSE(compact.root_list_open());
    EXPECT_FALSE(compact.menu_nav());
    // The button toggles: the second press closes the list that the first one opened.
    compact.menu_button_pressed();
    compact.menu_button_pressed();
    EXPECT_FALSE(compact.root_list_open());
    EXPECT_FALSE(compact.menu_nav());
    compact.menu_button_pressed();
    EXPECT_FALSE(compact.menu_nav_key("escape", keys::kCtrl, &none))
        << "Ctrl+Escape is the window's";
}

TEST_F(Nav, PressesBelowTheBandEndNavigation) {
    struct Case {
        double y;
        bool over_popup;
        bool nav_after;
    };
    // A press on an open popup is its row's: the menu stays for the row to run.
    for (Case c : {Case{30.0, false, true}, Case{31.0, false, false}, Case{0.0, false, true},
                   Case{200.0, true, true}}) {
        MenuNav fresh(rows);
        fresh.set_menu_nav(true);
        fresh.open(1);
        fresh.pointer_pressed(c.y, c.over_popup);
        EXPECT_EQ(fresh.menu_nav(), c.nav_after) << c.y;
        EXPECT_EQ(fresh.open_menu().has_value(), c.nav_after) << c.y;
        // The button counts as held even when the press has just ended navigation, so the release
        // must be reported in each case.
        EXPECT_TRUE(fresh.pointer_down());
        fresh.pointer_released();
        EXPECT_FALSE(fresh.pointer_down());
    }
}

TEST_F(Nav, CompactFormAndItsRootList) {
    // The result tells whether the form changed, not which form is in force: both a bar that keeps
    // fitting and one that stays compact give false.
    EXPECT_FALSE(nav.measured(std::nullopt, 300, 500)) << "not measured yet";
    EXPECT_FALSE(nav.measured(0.0, 800, 700));
    EXPECT_FALSE(nav.collapsed());
    EXPECT_FALSE(nav.measured(0.0, 711.5, 700)) << "0.5 px past the end still fits";
    nav.set_menu_nav(true);
    nav.open(2);
    // The limits checked here put the need at 700 + 12 = 712 px, with half a pixel of tolerance:
    // 711.5 still fits, 711.4 does not.
    EXPECT_TRUE(nav.measured(0.0, 711.4, 700));
    EXPECT_TRUE(nav.collapsed());
    EXPECT_FALSE(nav.open_menu()) << "a switch closes every menu";
    // Going back takes 8 px more than the 712 needed, so 719 stays compact and 720 does not, which
    // keeps the bar from flickering between forms at the limit. The need still comes from the 700
    // measured in the full form, not from the 100 passed now.
    EXPECT_FALSE(nav.measured(0.0, 719, 100)) << "7 px wider than needed stays compact";
    EXPECT_TRUE(nav.measured(0.0, 720, 100));
    EXPECT_FALSE(nav.collapsed());

    // Navigation in the compact form walks the root list first.
    MenuNav compact(rows);
    compact.measured(0.0, 200, 700);
    compact.set_menu_nav(true);
    EXPECT_TRUE(compact.root_list_open());
    // Moves the focus within the root list from 0 to 1 and opens nothing. In the full form the
    // same step down would open a menu.
    compact.menu_move(+1);
    EXPECT_EQ(compact.menu_focus(), 1u);
    EXPECT_FALSE(compact.open_menu());
    compact.menu_right();
    EXPECT_EQ(compact.open_menu(), 1u);
    // Differs from the full form, where right on a plain entry goes on to the next menu.
    compact.menu_right();
    EXPECT_EQ(compact.open_menu(), 1u) << "right on a plain row does nothing";
    compact.menu_left();
    EXPECT_FALSE(compact.open_menu());
    EXPECT_TRUE(compact.root_list_open());
    compact.menu_right();
    compact.menu_escape();
    EXPECT_TRUE(compact.root_list_open()) << "back to the root list";
}

TEST_F(Nav, DeactivationForgetsAHeldAlt) {
    nav.set_hidden(true);
    nav.on_modifiers(keys::kAlt, 0);
    ASSERT_TRUE(nav.revealed());
    nav.on_deactivated();
    EXPECT_FALSE(nav.revealed()) << "a release lost to the window manager";
    // The late release must not count as a first tap. If it did, the tap ending at 150 would fall
    // within 500 ms of it and pin the bar.
    nav.on_modifiers(0, 50);
    tap(100, 150);
    EXPECT_FALSE(nav.pinned()) << "the forgotten press was no tap";
}

TEST(LibraryStatus, SummaryWithTheSelection) {
    struct Case {
        bool activity;
        std::optional<SelectionSummary> selection;
        const char* text;
    };
    // Lengths are in milliseconds: 3725000 is 3600 + 120 + 5 seconds, shown as 1:02:05, and 65000
    // is 1:05 with no hour part. An unknown length leaves just the count. A running activity or a
    // selection of zero tracks drops the brackets altogether.
    const Case cases[] = {
        {false, std::nullopt, "12 tracks"},
        {false, SelectionSummary{3, std::nullopt}, "12 tracks (3 selected)"},
        {false, SelectionSummary{3, 3725000}, "12 tracks (3 selected / 1:02:05)"},
        {false, SelectionSummary{1, 65000}, "12 tracks (1 selected / 1:05)"},
        {true, SelectionSummary{3, 3725000}, "12 tracks"},
        {false, SelectionSummary{0, 0}, "12 tracks"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(library_status_text("12 tracks", c.activity, c.selection), c.text) << c.text;
}

TEST(PopupPlace, DropDownsAndSubmenusStayInside) {
    // Under its title, kept 8 px inside the window.
    auto under = dropdown_place(101, 0, 200, 300, 1280, 720);
    EXPECT_DOUBLE_EQ(under.x, 101);
    // The 30 is the height of the bar's band, so the list starts right below it.
    EXPECT_DOUBLE_EQ(under.y, 30);
    EXPECT_DOUBLE_EQ(dropdown_place(0, 0, 200, 300, 1280, 720).x, 8);
    EXPECT_DOUBLE_EQ(dropdown_place(1200, 0, 200, 300, 1280, 720).x, 1280 - 200 - 8);
    // Fitting the bottom edge would need 720 - 900 - 8 = -188, so the top margin wins and the list
    // runs out at the bottom.
    EXPECT_DOUBLE_EQ(dropdown_place(0, 0, 200, 900, 1280, 720).y, 8) << "taller than the window";

    struct Case {
        double parent_x;
        double window_width;
        bool parent_left;
        bool opens_left;
    };
    // The opener's list is 180 px wide. At 300 it ends at 480, and a 719 px window leaves 239 px,
    // one short of the 240 needed, so the submenu goes left. At 200 in a 500 px window only 120 px
    // are left, but the left side is too narrow as well, so it stays right. The last case has 900
    // px free and still follows its parent.
    const Case cases[] = {
        {300, 300 + 180 + 239, false, true},   // starts past 240 px, too little room
        {300, 300 + 180 + 240, false, false},  // exactly the room it needs
        {200, 500, false, false},              // 200 px from the edge: always right
        {200, 1280, true, true},               // its parent opened to the left
    };
    for (const Case& c : cases) {
        auto p = side_place(100, c.parent_x, 180, c.parent_left, 180, 200, c.window_width, 720);
        EXPECT_EQ(p.opens_left, c.opens_left) << c.parent_x << " in " << c.window_width;
        // The opener row is at 100. A height of 200 from there fits easily in 720, so no clamping
        // alters the result.
        EXPECT_DOUBLE_EQ(p.y, 95) << "5 px above the opener row";
    }
}

}  // namespace
}  // namespace zyv::workspace
