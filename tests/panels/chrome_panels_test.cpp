// The chrome panels' rules without a window: button ids (the wrap at the
// top included), the strip's clean-up and looks for a snapshot, the
// editor's list and case edits, a strip that tells its view only about
// changed looks; the menu panel's keys as a table over a stand-in menu;
// the window controls' pieces for the window's facts and style switch; the
// queue widget's refresh rule, card and opener.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMetaProperty>
#include <QQuickWindow>
#include <QSignalSpy>

#include <functional>
#include <limits>

#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "design/state/design_state.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/icu/icu.h"
#include "i18n/messages.h"
#include "panel_api/panel/panel_config.h"
#include "panel_api/panel_api_support.h"
#include "panel_kit/actions/keymap_rows.h"
#include "panel_kit/rows/settings_search.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/common/chrome_pages.h"
#include "panels/controls/controls_panel.h"
#include "panels/menu/menu_panel.h"
#include "panels/queue_widget/open_queue.h"
#include "panels/queue_widget/queue_widget_panel.h"
#include "panels/window_controls/window_controls_panel.h"
#include "playback/streams/icy.h"
#include "services/catalogue/library.h"
#include "services/discord_presence/discord_presence.h"
#include "services/lastfm/scrobbler.h"

namespace zyv::panels {
namespace {

using namespace controls;
// Adding one to this id wraps to 0, the value that stands for a button without an id yet.
constexpr std::uint64_t kTop = std::numeric_limits<std::uint64_t>::max();

// Action and state are neighbouring strings that both default to empty, so swapping them compiles
// and quietly tests something else.
CustomButton button(std::uint64_t id, std::string action = "", std::string state = "",
                    std::vector<ButtonCase> cases = {}) {
    return CustomButton{id, std::move(action), std::move(state), std::move(cases)};
}

// Keeps the list order, so one comparison covers both the numbering and the position of the
// buttons.
std::vector<std::uint64_t> ids_of(const std::vector<CustomButton>& buttons) {
    std::vector<std::uint64_t> out;
    for (const auto& b : buttons) out.push_back(b.id);
    return out;
}

// Labels, blocked commands and clicks are looked up in these rows, so a test that depends on them
// installs them before it builds its panel or strip. The true flag on toggle_zoom marks it as
// blocked: a click on the strip does not run it and the command picker leaves such rows out.
void install_rows() {
    panel_kit::install_keymap_rows({{"toggle_playback", "toggle_playback", false},
                                    {"cycle_loop", "cycle_loop", false},
                                    {"ab_repeat", "ab_repeat", false},
                                    {"toggle_mute", "toggle_mute", false},
                                    {"toggle_zoom", "toggle_zoom", true}});
}

// ---------------------------------------------------------------- controls

TEST(ControlsIds, FreshIdsCountUpAndNeverWrapToZero) {
    // In the first case the largest stored id is 5. The first 5 keeps its id, 0 becomes 6, the
    // second 5 becomes 7 and 3 stays, so a repeated id is replaced at its later place and the
    // order does not move.
    const struct {
        std::vector<std::uint64_t> stored;
        std::vector<std::uint64_t> after;
    } cases[] = {
        {{5, 0, 5, 3}, {5, 6, 7, 3}},
        {{0, 0}, {1, 2}},
        {{2, 9, 0}, {2, 9, 10}},
        // The largest id is the top: counting would wrap, so the smallest
        // free ids above 0 are taken.
        {{kTop, 0, kTop, 1}, {kTop, 2, 3, 1}},
        {{kTop - 1, 0, 0, 0}, {kTop - 1, kTop, 1, 2}},
    };
    for (const auto& c : cases) {
        std::vector<CustomButton> buttons;
        for (auto id : c.stored) buttons.push_back(button(id));
        // Works in place. Strip entries refer to buttons by id, so the first holder of an id must
        // keep it or stored entries would lose their button.
        normalise_button_ids(buttons);
        EXPECT_EQ(ids_of(buttons), c.after);
    }
    ControlsConfig config;
    // With the largest id taken, counting up is impossible. 1 is in use, so the next two buttons
    // get the smallest free ids, 2 and then 3.
    config.buttons = {button(kTop), button(1)};
    EXPECT_EQ(add_custom_button(config), 2u);
    EXPECT_EQ(add_custom_button(config), 3u);
    EXPECT_TRUE(config.items.empty());  // new buttons wait in the tray
}

// Removes an entry whose id has no button and any later repeat of an id, while spacers and
// dividers may stand as often as they like.
TEST(ControlsStrip, CleanUpKeepsPiecesAndOneReferencePerExistingButton) {
    const std::vector<CustomButton> buttons = {button(3), button(5)};
    const std::vector<WellItem> stored = {std::uint64_t(3), WellPiece::spacer,  std::uint64_t(9),
                                          std::uint64_t(3), WellPiece::divider, WellPiece::spacer};
    // 9 goes because no button has it, the second 3 goes because the first one is kept, and button
    // 5 is not added although no entry names it.
    const std::vector<WellItem> want = {std::uint64_t(3), WellPiece::spacer, WellPiece::divider,
                                        WellPiece::spacer};
    EXPECT_EQ(clean_strip(stored, buttons), want);
}

// The operations take a place in the button list, not an id, and report false when there is
// nothing to do.
TEST(ControlsStrip, ListOperationsAndTheirEdges) {
    ControlsConfig c;
    c.buttons = {button(1), button(2), button(3)};
    c.items = {std::uint64_t(1), WellPiece::spacer, std::uint64_t(2), WellPiece::divider,
               std::uint64_t(3)};
    // The first button cannot go up, the last cannot go down and place 3 is past the end of three
    // buttons. The check below shows that the refused calls left the list alone.
    EXPECT_FALSE(move_button_up(c, 0));
    EXPECT_FALSE(move_button_down(c, 2));
    EXPECT_FALSE(remove_button(c, 3));
    EXPECT_EQ(ids_of(c.buttons), (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_TRUE(move_button_up(c, 2));
    EXPECT_EQ(ids_of(c.buttons), (std::vector<std::uint64_t>{1, 3, 2}));
    // Place 0 holds id 1. Removing the button also takes its entry out of the strip, so no entry
    // is left pointing at nothing.
    EXPECT_TRUE(remove_button(c, 0));
    EXPECT_EQ(ids_of(c.buttons), (std::vector<std::uint64_t>{3, 2}));
    const std::vector<WellItem> left = {WellPiece::spacer, std::uint64_t(2), WellPiece::divider,
                                        std::uint64_t(3)};
    // The remaining entries keep their order. Moving button 3 in the list above did not move it on
    // the strip, because the two orders are independent.
    EXPECT_EQ(c.items, left);
}

// A look is found in two steps: the state reader turns the snapshot into a case key, then the
// matching case gives icon, colour and tip. Whatever cannot be resolved falls back instead of
// failing.
TEST(ControlsLooks, StateReadersAndLookRules) {
    install_rows();
    StateSnapshot s;
    // 1 reads as "all" and, as the reader test further down shows, 2 reads as "one".
    s.loop_mode = 1;
    s.playing = true;
    // Names must match exactly: "Accent" with a capital gives the plain "text" colour, and an icon
    // path with a trailing space gives the dashed square. A button without a command or without
    // cases is shown as unconfigured, whatever icon it may carry.
    const struct {
        CustomButton b;
        const char* icon;
        const char* color;
        std::string tip;
    } cases[] = {
        // Repeat is "all" but the button only has off and one: the first case.
        {button(1, "cycle_loop", "player.repeat",
                {{"off", "icons/repeat.svg", "text_faint", ""},
                 {"one", "icons/repeat-1.svg", "accent", "One"}}),
         "icons/repeat.svg", "text_faint", "cycle_loop"},
        {button(1, "toggle_playback", "player.playback",
                {{"paused", "icons/play.svg", "text", ""},
                 {"playing", "icons/pause.svg", "Accent", "Hold"}}),
         "icons/pause.svg", "text", "Hold"},
        {button(1, "toggle_playback", "", {{"", "icons/heart.svg ", "accent", ""}}),
         "icons/square-dashed.svg", "accent", ""},
        {button(1, "", "player.playback", {{"playing", "icons/pause.svg", "accent", "x"}}),
         "icons/square-dashed.svg", "text_muted", i18n::tr("panel-controls-unconfigured")},
        {button(1, "toggle_playback"), "icons/square-dashed.svg", "text_muted",
         i18n::tr("panel-controls-unconfigured")},
        {button(1, "no_such_action", "no.state", {{"", "icons/play.svg", "", ""}}),
         "icons/play.svg", "text", "no_such_action"},
    };
    for (const auto& c : cases) {
        // An unknown state such as "no.state" gives no key, and the button's first case is then
        // used.
        const auto look = resolve_button_look(c.b, read_button_state(c.b.state, s));
        EXPECT_EQ(look.icon, c.icon) << c.b.state << " " << c.b.action;
        EXPECT_EQ(look.color, c.color) << c.b.state << " " << c.b.action;
        // "cycle_loop" and the empty string in the table stand for the command's own label, since
        // a case without a tip shows that label. A command outside the keymap has no translation
        // and is shown by its raw name.
        const std::string tip =
            c.tip == "cycle_loop" || c.tip.empty() ? action_label(c.b.action) : c.tip;
        EXPECT_EQ(look.tooltip, tip) << c.b.state << " " << c.b.action;
    }
    EXPECT_EQ(action_label("toggle_playback"), i18n::tr("keymap-toggle-playback"));
    // Makes sure a real translation was found, because a lookup that fell back to the command name
    // would make the tooltip checks above prove nothing.
    EXPECT_NE(action_label("toggle_playback"), "toggle_playback");
}

// A reader answering with a key its own row does not list would make the button fall back to its
// first case without any error. Both extremes of the snapshot are tried to catch that.
TEST(ControlsLooks, EveryReaderAnswersOneOfItsOwnCases) {
    StateSnapshot on;
    on.playing = on.engine_running = on.shuffle = on.muted = on.stop_after = on.crossfade = true;
    // The fields with several modes are set to 2, so their readers are driven off their first
    // answer, as the "one" for repeat below shows.
    on.loop_mode = 2;
    on.ab_loop = 2;
    on.continuation = 2;
    on.replaygain = 2;
    on.light_theme = on.design_mode = on.resize_lock = on.mini = on.hide_menubar = true;
    on.milkdrop_lock = on.watch_folders = on.eq = true;
    // The two halves disagree on purpose, which brings the reader to its "half" answer.
    on.favourite = StateSnapshot::Favourite{true, false};
    // A row added to or removed from the table needs this number changed too, and a field set
    // above if the new reader looks at one.
    ASSERT_EQ(button_state_table().size(), 37u);
    for (const StateSnapshot& s : {StateSnapshot{}, on}) {
        for (const auto& row : button_state_table()) {
            const auto key = read_button_state(row.key, s);
            ASSERT_TRUE(key) << row.key;
            const bool own = std::any_of(row.cases.begin(), row.cases.end(),
                                         [&](const StateCase& c) { return c.key == *key; });
            EXPECT_TRUE(own) << row.key << " -> " << *key;
            // The default icons have to be in the icon table, because a button drawn with any
            // other file shows the dashed square.
            for (const auto& c : row.cases) EXPECT_TRUE(is_button_icon(c.icon)) << c.icon;
        }
    }
    EXPECT_EQ(*read_button_state("player.repeat", on), "one");
    // The switch is stored the other way round from the question asked: hide_menubar being true
    // reads as "hidden".
    EXPECT_EQ(*read_button_state("app.menubar", on), "hidden");
    EXPECT_EQ(*read_button_state("player.stop", StateSnapshot{}), "idle");
    // Neither an empty key nor one with a different capital matches a row, and both give no value
    // rather than some default.
    EXPECT_FALSE(read_button_state("", on));
    EXPECT_FALSE(read_button_state("player.Repeat", on));
}

TEST(ControlsLooks, FavouriteReaderOverItsPairs) {
    using F = StateSnapshot::Favourite;
    // Without a pair the answer is "none". With only the first half known, that half decides. With
    // both known they must agree, and {true, false} as well as {false, true} give "half".
    const struct {
        std::optional<F> pair;
        const char* want;
    } cases[] = {
        {std::nullopt, "none"},   {F{true, std::nullopt}, "on"}, {F{false, std::nullopt}, "off"},
        {F{true, true}, "on"},    {F{false, false}, "off"},      {F{false, true}, "half"},
        {F{true, false}, "half"},
    };
    for (const auto& c : cases) {
        StateSnapshot s;
        s.favourite = c.pair;
        EXPECT_EQ(read_favourite_state(s), c.want);
    }
}

// Choosing a state rebuilds the case list from that state's table row, carrying over the cases
// whose key the new state also has.
TEST(ControlsEditor, CasesFollowThePickedStateKeepingTheUsersOwn) {
    CustomButton b = button(10);
    // A button without cases would count as unconfigured, so picking a command adds one case with
    // an empty key, no icon yet and the plain text colour.
    pick_button_action(b, "toggle_mute");
    ASSERT_EQ(b.cases.size(), 1u);
    EXPECT_EQ(b.cases[0], (ButtonCase{"", "", "text", ""}));
    // The missing icon gives the dashed square while the colour already comes from the case.
    // Without that case it would be "text_muted".
    const auto preview = resolve_button_look(b, std::nullopt);
    EXPECT_EQ(preview.icon, "icons/square-dashed.svg");
    EXPECT_EQ(preview.color, "text");

    // "off" also exists for repeat and is kept with its icon, colour and tip. "on" does not, so it
    // is dropped, and "all" and "one" arrive with the table's icons and colours.
    b.cases = {{"off", "icons/flag.svg", "border", "mine"}, {"on", "", "", ""}};
    pick_button_state(b, "player.repeat");
    ASSERT_EQ(b.cases.size(), 3u);
    EXPECT_EQ(b.cases[0], (ButtonCase{"off", "icons/flag.svg", "border", "mine"}));
    EXPECT_EQ(b.cases[1], (ButtonCase{"all", "icons/repeat.svg", "accent", ""}));
    EXPECT_EQ(b.cases[2], (ButtonCase{"one", "icons/repeat-1.svg", "accent", ""}));
    EXPECT_EQ(b.action, "toggle_mute");  // a command already set stays

    // With the state cleared there is no key left to match, so the user's "off" case goes too and
    // a single blank case takes its place.
    pick_button_state(b, "");
    EXPECT_EQ(b.cases, (std::vector<ButtonCase>{{"", "", "text", ""}}));
    EXPECT_TRUE(b.state.empty());

    // This button has no command yet, so picking the state also fills in the command that belongs
    // to it.
    CustomButton fresh = button(3);
    pick_button_state(fresh, "player.mute");
    EXPECT_EQ(fresh.action, "toggle_mute");
    EXPECT_EQ(case_title(fresh, fresh.cases[0]), i18n::tr("button-state-mute-muted"));
    // A key the state does not know has no title of its own and is shown as the case that applies
    // at all times.
    EXPECT_EQ(case_title(fresh, ButtonCase{"gone", "", "", ""}),
              i18n::tr("button-editor-case-always"));
}

// resolve_strip always leaves something to click: a strip with nothing to show gets one
// placeholder entry. The last argument tells whether commands bound to a position can work.
TEST(ControlsStrip, ResolvedStripPlaceholderAndStreamingLock) {
    install_rows();
    ControlsConfig c;
    EXPECT_EQ(resolve_strip(c, {}, true).front().object_name, "custom-button-empty");
    c.buttons = {
        button(4, "ab_repeat", "player.ab_repeat", {{"off", "icons/flag.svg", "accent", ""}}),
        button(kTop, "toggle_playback", "", {{"", "icons/play.svg", "", ""}})};
    // No button has the id 9, so the strip is empty after its clean-up and gets the same
    // placeholder as a strip without entries.
    c.items = {std::uint64_t(9)};
    auto empty = resolve_strip(c, {}, true);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].object_name, "custom-button-empty");
    EXPECT_EQ(empty[0].look.icon, "icons/square-dashed.svg");
    EXPECT_EQ(empty[0].look.tooltip, i18n::tr("panel-controls-unconfigured"));

    c.items = {std::uint64_t(4), WellPiece::spacer, std::uint64_t(kTop)};
    // With the last argument false the ab_repeat button is locked and its tooltip gives the reason
    // instead of the command. toggle_playback on the same strip stays usable.
    auto streaming = resolve_strip(c, {}, false);
    ASSERT_EQ(streaming.size(), 3u);
    EXPECT_TRUE(streaming[0].disabled);
    EXPECT_EQ(streaming[0].look.tooltip, i18n::tr("position-bound-streaming"));
    // The id is written as an unsigned decimal. A signed conversion on the way would turn the
    // largest id into -1, and clicks find their button by this name.
    EXPECT_EQ(streaming[2].object_name, "custom-button-18446744073709551615");
    EXPECT_FALSE(streaming[2].disabled);
    // The same strip is free again as soon as the argument is true, so the lock is worked out on
    // each call and not stored in the config.
    EXPECT_FALSE(resolve_strip(c, {}, true)[0].disabled);
}

// The Layout page gets one chip per button followed by the two pieces. The codes run the other
// way: 0 and 1 belong to the pieces and the buttons start at 2.
TEST(ControlsStrip, ChipsOfTheLayoutPage) {
    install_rows();
    ControlsConfig c;
    // One button has an icon and no command, the other a command and no cases, so the label and
    // the icon are each seen falling back separately.
    c.buttons = {button(7, "", "", {{"", "icons/play.svg", "", ""}}), button(8, "toggle_mute")};
    const auto chips = controls_arrange_chips(c);
    ASSERT_EQ(chips.size(), 4u);
    EXPECT_EQ(chips[0].name, "b7");
    EXPECT_EQ(chips[0].label, i18n::tr("button-editor-unnamed"));
    EXPECT_EQ(chips[0].icon, "icons/play.svg");
    EXPECT_EQ(chips[1].icon, "icons/square-dashed.svg");
    EXPECT_EQ(chips[1].label, action_label("toggle_mute"));
    // Pieces may be placed many times. A button may stand on the strip once, in line with what
    // clean_strip keeps.
    EXPECT_TRUE(chips[2].repeatable && chips[3].repeatable);
    EXPECT_EQ(chips[3].name, "head-piece-divider");
    // Buttons are coded by place after the two pieces, whatever their ids.
    EXPECT_EQ(chips[0].value, 2u);
    // The second button is at place 1, which gives 2 + 1 = 3. Its id 8 plays no part in the code.
    EXPECT_EQ(chips[1].value, 3u);
    EXPECT_EQ(chips[2].value, 0u);
    EXPECT_EQ(chips[3].value, 1u);
}

TEST(ControlsStrip, ChipLabelsAndIconsTable) {
    install_rows();
    // Label and icon are resolved separately: the label from the action alone, the icon from the
    // first case alone.
    const struct {
        CustomButton button;
        std::string key, label, icon;
    } cases[] = {
        // An empty action is "No command" whatever the cases say.
        {button(1, "", "player.playback", {{"", "icons/pause.svg", "", ""}}), "b1",
         i18n::tr("button-editor-unnamed"), "icons/pause.svg"},
        // Not a keymap action: the text as typed, untrimmed.
        {button(2, " my action ", "", {{"", "icons/play.svg", "", ""}}), "b2", " my action ",
         "icons/play.svg"},
        {button(3, "toggle_mute"), "b3", action_label("toggle_mute"), "icons/square-dashed.svg"},
        {button(4, "toggle_mute", "", {{"", "", "", ""}}), "b4", action_label("toggle_mute"),
         "icons/square-dashed.svg"},
        // Letter case and files outside the table fall back.
        {button(5, "x", "", {{"", "icons/Play.svg", "", ""}}), "b5", "x",
         "icons/square-dashed.svg"},
        {button(6, "x", "", {{"", "/tmp/play.svg", "", ""}}), "b6", "x", "icons/square-dashed.svg"},
        // Only the first case counts.
        {button(7, "x", "", {{"a", "nope.svg", "", ""}, {"b", "icons/play.svg", "", ""}}), "b7",
         "x", "icons/square-dashed.svg"},
        {button(18446744073709551615u, "x"), "b18446744073709551615", "x",
         "icons/square-dashed.svg"},
    };
    for (const auto& c : cases) {
        ControlsConfig config;
        // The same button is put in twice to show that the chip's name comes from the id, so both
        // places give the same name.
        config.buttons = {c.button, c.button};
        const auto chips = controls_arrange_chips(config);
        ASSERT_EQ(chips.size(), 4u) << c.key;
        EXPECT_EQ(chips[0].name, c.key);
        EXPECT_EQ(chips[1].name, c.key) << "the same id, the same key";
        EXPECT_EQ(chips[0].label, c.label) << c.key;
        EXPECT_EQ(chips[0].icon, c.icon) << c.key;
        // Even a button that is listed twice is not offered as a repeatable piece.
        EXPECT_FALSE(chips[0].repeatable) << c.key;
    }
    // No buttons: only the editor's spacer and divider.
    const auto none = controls_arrange_chips(ControlsConfig{});
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[0].name, "head-piece-spacer");
}

// A panel of three buttons whose outside calls are replaced by records: the snapshot, the commands
// run and the requests to open the settings all live in the fixture, so no player or window is
// needed.
class ControlsPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        install_rows();
        ControlsConfig c;
        // The second button is stored with id 0 and becomes 7, one above the largest id 6. The
        // strip below already names 7, so the ids have to be settled before the strip is resolved
        // or that entry would be dropped.
        c.buttons = {button(5, "toggle_playback", "player.playback",
                            {{"playing", "icons/pause.svg", "text", ""},
                             {"paused", "icons/play.svg", "text", ""}}),
                     button(0, "toggle_zoom", "", {{"", "icons/play.svg", "", ""}}),
                     button(6, "", "", {{"", "icons/play.svg", "", ""}})};
        c.items = {std::uint64_t(5), std::uint64_t(6), std::uint64_t(7)};
        panel = std::make_shared<ControlsPanel>(*dock::find_panel_kind("custom controls"),
                                                panel_api::PanelContext{}, c);
        // The panel asks for the snapshot instead of holding one, so a test changes the member and
        // then calls refresh.
        panel->set_snapshot_source([this] { return snapshot; });
        // Returning true tells the panel that the command was handled.
        panel->set_action_runner([this](std::string_view a, QQuickItem*) {
            ran.emplace_back(a);
            return true;
        });
        panel->set_settings_opener([this] { ++settings_opened; });
    }
    StateSnapshot snapshot;
    std::shared_ptr<ControlsPanel> panel;
    std::vector<std::string> ran;
    int settings_opened = 0;
};

// refresh compares the resolved looks with those already shown and writes to the view only on a
// difference, so frequent calls do not rebuild the buttons.
TEST_F(ControlsPanelTest, BuildsWithFreshIdsAndWritesTheViewOnlyWhenALookChanges) {
    EXPECT_EQ(ids_of(panel->config().buttons), (std::vector<std::uint64_t>{5, 7, 6}));
    ASSERT_EQ(panel->strip().size(), 3u);
    // A default snapshot is not playing, which picks the "paused" case although it is listed
    // second.
    EXPECT_EQ(panel->strip()[0].look.icon, "icons/play.svg");
    const auto writes = panel->strip_writes();
    snapshot.seams = true;  // read but shown by no button
    panel->refresh();
    EXPECT_EQ(panel->strip_writes(), writes);
    panel->refresh();
    EXPECT_EQ(panel->strip_writes(), writes);
    snapshot.playing = true;
    panel->refresh();
    // Only the first button follows the playback state, and its change costs one write for the
    // whole strip.
    EXPECT_EQ(panel->strip_writes(), writes + 1);
    EXPECT_EQ(panel->strip()[0].look.icon, "icons/pause.svg");
    // The entries given to the view must follow the strip kept in C++. An up-to-date strip with
    // stale entries would leave the old icon on screen.
    EXPECT_EQ(panel->entries()[0].toMap()["icon"].toString(), "icons/pause.svg");
    EXPECT_EQ(panel->entries()[0].toMap()["id"].toString(), "5");
}

TEST_F(ControlsPanelTest, ClicksRunTheCommandOpenSettingsOrDoNothing) {
    // The button is found through its object name, "custom-button-" followed by the id.
    panel->click("custom-button-5", nullptr);
    EXPECT_EQ(ran, (std::vector<std::string>{"toggle_playback"}));
    // Button 7 holds the blocked toggle_zoom. The click does nothing at all: it runs no command
    // and does not open the settings either, as the count of 1 below confirms.
    panel->click("custom-button-7", nullptr);  // kept to the focused element
    EXPECT_EQ(ran.size(), 1u);
    panel->click("custom-button-6", nullptr);  // no command yet
    EXPECT_EQ(settings_opened, 1);
    EXPECT_EQ(ran.size(), 1u);
}

// The application's switches a button can show are read from where the
// program keeps them, so a bound button follows them.
TEST(ControlsSnapshot, TheApplicationsSwitchesAreReadLive) {
    // These settings belong to the process and not to the panel, so they are kept here and put
    // back at the end for the tests that run later.
    const core::BackdropVisualConfig visual_before = core::backdrop_visual_config();
    const auto pass_before = core::shader_pass_config();
    const bool all_windows_before = design::backdrop_all_windows();
    // Each row pairs a state key with the setter of the real switch and the two words the reader
    // must answer. The words are not always on and off, see the lock.
    const struct {
        const char* key;
        std::function<void(bool)> set;
        const char* on;
        const char* off;
    } cases[] = {
        {"app.post_shader", [](bool on) { core::set_window_shader_on(on); }, "on", "off"},
        {"app.backdrop_shader",
         [](bool on) {
             core::PostShaderConfig c;
             c.enabled = on;
             core::set_shader_pass_config(c);
         },
         "on", "off"},
        {"app.backdrop_all_windows", [](bool on) { design::set_backdrop_all_windows(on); }, "on",
         "off"},
        {"app.capture", [](bool on) { playback::streams::set_capture_streams_enabled(on); }, "on",
         "off"},
        {"app.milkdrop_backdrop",
         [](bool on) {
             // The visual config holds several of the switches under test, so it is read, changed
             // in one field and stored again. A fresh config would reset the others.
             auto c = core::backdrop_visual_config();
             c.look.enabled = on;
             core::set_backdrop_visual_config(c);
         },
         "on", "off"},
        {"app.milkdrop_hard_cuts",
         [](bool on) {
             auto c = core::backdrop_visual_config();
             c.hard_cuts = on;
             core::set_backdrop_visual_config(c);
         },
         "on", "off"},
        {"app.milkdrop_lock",
         [](bool on) {
             auto c = core::backdrop_visual_config();
             c.locked = on;
             core::set_backdrop_visual_config(c);
         },
         "locked", "unlocked"},
    };
    // No snapshot source is set here, so gather_snapshot reads the real switches.
    ControlsPanel panel(*dock::find_panel_kind("custom controls"), panel_api::PanelContext{},
                        ControlsConfig{});
    for (const auto& c : cases) {
        // Going through both values makes the switch change at least once whatever it was set to
        // before.
        for (const bool on : {true, false}) {
            c.set(on);
            // The snapshot is gathered anew after every change. One taken before the loop would
            // keep answering with the old values.
            const auto state = read_button_state(c.key, panel.gather_snapshot());
            ASSERT_TRUE(state) << c.key;
            EXPECT_EQ(*state, on ? c.on : c.off) << c.key;
        }
    }
    core::set_backdrop_visual_config(visual_before);
    core::set_shader_pass_config(pass_before);
    design::set_backdrop_all_windows(all_windows_before);
}

// The presence and scrobbling switches are the presence service's and the
// scrobbler's: a strip following them is drawn again when either tells it
// changed, with nothing else moving.
TEST(ControlsSnapshot, ThePresenceAndTheScrobblerRedrawTheStrip) {
    // The presence service reads this local through the function below, so changing the field
    // changes what its next reload sees. It is declared first because it has to outlive the
    // service.
    core::DiscordSettings discord;
    services::discord_presence::PresenceEnv env;
    env.settings = [&] { return discord; };
    services::DiscordPresence presence(nullptr, nullptr, nullptr, env);
    services::Scrobbler scrobbler(services::ScrobblerEnv{});
    // The context borrows both services by pointer, which is why they are declared before the
    // panel and destroyed after it.
    panel_api::PanelContext context;
    context.discord = &presence;
    context.lastfm = &scrobbler;
    ControlsConfig config;
    config.buttons = {button(1, "toggle_discord", "app.discord",
                             {{"on", "icons/gamepad-2.svg", "accent", ""},
                              {"off", "icons/gamepad-2.svg", "text_faint", ""}})};
    config.items = {std::uint64_t(1)};
    ControlsPanel panel(*dock::find_panel_kind("custom controls"), context, config);
    // Reads the colour from the entries the view receives, so the checks cover the whole way from
    // the service's signal to the screen data.
    auto colour = [&] { return panel.entries().front().toMap()["color"].toString(); };
    EXPECT_EQ(colour(), "text_faint");
    discord.enabled = true;
    // Nothing calls refresh on the panel. The new colour can only come from the panel listening to
    // the service.
    presence.reload();
    EXPECT_EQ(colour(), "accent");
    discord.enabled = false;
    presence.reload();
    EXPECT_EQ(colour(), "text_faint");

    // Compared with the scrobbler's own answer and not with a fixed word, so the check does not
    // depend on how the scrobbler starts.
    EXPECT_EQ(read_button_state("app.scrobbling", panel.gather_snapshot()),
              scrobbler.scrobbling() ? "on" : "off");
    // Emitting the signal by hand changes no state, so no button would look different. Counting
    // the snapshots read is what shows that the panel reacted, and that it did so once.
    const auto reads = panel.snapshots_read();
    Q_EMIT scrobbler.changed();
    EXPECT_EQ(panel.snapshots_read(), reads + 1);
}

// Folder watching is the catalogue's own field: switching it redraws a strip
// that follows it.
TEST(ControlsSnapshot, WatchingFoldersRedrawsTheStrip) {
    // A directory of its own under the temporary home keeps this catalogue apart from those of
    // other tests.
    const auto dir = core::testing::temp_home() / "controls-watch";
    std::filesystem::create_directories(dir);
    // Has to come before the library is built: the test relies on starting with watching switched
    // off, and without roots there are no folders to work through.
    core::update_settings([](core::Settings& s) {
        s.library_roots.clear();
        s.watch_library = false;
    });
    services::Library library(services::CatalogueSetup{dir});
    panel_api::PanelContext context;
    context.library = &library;
    ControlsConfig config;
    config.buttons = {button(
        1, "toggle_watch_folders", "app.watch_folders",
        {{"on", "icons/folder.svg", "accent", ""}, {"off", "icons/folder.svg", "text_faint", ""}})};
    config.items = {std::uint64_t(1)};
    ControlsPanel panel(*dock::find_panel_kind("custom controls"), context, config);
    auto colour = [&] { return panel.entries().front().toMap()["color"].toString(); };
    EXPECT_EQ(colour(), "text_faint");
    // Goes through the library and not through the settings, because the library is what tells the
    // panel. The colour has to change without a refresh call.
    library.catalog_set_watch_library(true);
    EXPECT_EQ(colour(), "accent");
    library.catalog_set_watch_library(false);
    EXPECT_EQ(colour(), "text_faint");
}

// Unlike the fixture, this panel gets no settings opener, so the click takes the built-in way. The
// log line is the evidence that it got there.
TEST(ControlsSettings, AButtonWithoutACommandOpensThePanelSettingsWithoutAHook) {
    // Has to exist before the click, since it collects the lines logged while it lives.
    panel_api::testing::LogLines log{std::string(panel_api::kPanelTarget)};
    ControlsConfig c;
    c.buttons = {button(6, "", "", {{"", "icons/play.svg", "", ""}})};
    c.items = {std::uint64_t(6)};
    auto panel = std::make_shared<ControlsPanel>(*dock::find_panel_kind("custom controls"),
                                                 panel_api::PanelContext{}, c);
    panel->click("custom-button-6", nullptr);
    // The settings opener ran: without a window engine in this test its
    // child window cannot be made, and says so.
    ASSERT_EQ(log.lines().size(), 1u);
    // rfind with position 0 tests only the start of the line, so the text after this prefix is
    // free to differ.
    EXPECT_EQ(log.lines()[0].rfind("WARN failed to open child window", 0), 0u) << log.lines()[0];
}

// Follows one button from its creation to its removal, checking after each edit that the resolved
// strip has followed without being set again.
TEST_F(ControlsPanelTest, EditorEditsReachTheStrip) {
    const auto id = panel->add_button();
    // The fixture's ids are 5, 7 and 6 after they were settled, so the next one is 7 + 1 = 8.
    EXPECT_EQ(id, 8u);
    // A new button starts unfolded in the editor, so its fields are open to be filled in.
    EXPECT_TRUE(panel->unfolded().count(id));
    // The same id is given twice. The clean-up keeps the first, which leaves two entries: the
    // button and the divider.
    panel->set_items({std::uint64_t(id), std::uint64_t(id), WellPiece::divider});
    ASSERT_EQ(panel->strip().size(), 2u);
    EXPECT_EQ(panel->strip()[0].object_name, "custom-button-8");
    EXPECT_EQ(panel->strip()[0].look.icon, "icons/square-dashed.svg");
    // The edit runs on the panel's own copy of the button. Picking the state also brings in its
    // cases, so the dashed square can be replaced by a real icon.
    panel->edit_button(id, [](CustomButton& b) { pick_button_state(b, "player.mute"); });
    snapshot.muted = true;
    panel->refresh();
    EXPECT_EQ(panel->strip()[0].look.icon, "icons/volume-x.svg");
    // 3 is the place of the fourth button and not an id. The id has to leave the unfolded set as
    // well, because it can be handed out again later.
    EXPECT_TRUE(panel->remove(3));
    EXPECT_FALSE(panel->unfolded().count(id));
    // The button's entry has gone with it, so the divider moves to the front.
    EXPECT_EQ(panel->strip()[0].kind, StripEntry::Kind::divider);
}

// The alignment moves the strip without changing a button: the view still
// hears of it through the property it binds.
TEST_F(ControlsPanelTest, TheAlignmentReachesTheViewThoughNoButtonChanged) {
    // The signal is taken from the property's own declaration, the same one a binding in the view
    // listens to. Waiting for a signal named by hand could pass while the binding hears nothing.
    const QMetaObject* meta = panel->metaObject();
    const QMetaProperty align = meta->property(meta->indexOfProperty("align"));
    ASSERT_TRUE(align.hasNotifySignal());
    QSignalSpy told(panel.get(), align.notifySignal());
    const auto writes = panel->strip_writes();
    // The panel starts at center, so the list begins with right and every step is a real change.
    // The numbers are what the view receives: left 0, center 1, right 2.
    const struct {
        core::Align align;
        int shown;
    } cases[] = {{core::Align::right, 2}, {core::Align::left, 0}, {core::Align::center, 1}};
    ASSERT_EQ(panel->config().align, core::Align::center);
    int expected = 0;
    for (const auto& c : cases) {
        panel->set_align(c.align);
        // Exactly one signal per change. The count is cumulative because the spy is not cleared
        // between the steps.
        EXPECT_EQ(told.count(), ++expected) << c.shown;
        EXPECT_EQ(align.read(panel.get()).toInt(), c.shown);
    }
    EXPECT_EQ(panel->strip_writes(), writes) << "the buttons are not written again";
    panel->set_align(core::Align::center);
    EXPECT_EQ(told.count(), expected) << "the same alignment again is no change";
}

// -------------------------------------------------------------------- menu

using menu::MenuPanelRow;
using K = MenuPanelRow::Kind;

// Without a log the row has no run function, which suits headings and openers. With one, running
// the row notes its label, so the log must outlive the rows.
MenuPanelRow row(K kind, std::size_t item, std::string label,
                 std::vector<std::string>* log = nullptr) {
    MenuPanelRow r;
    r.kind = kind;
    r.item = item;
    r.label = label;
    if (log) r.run = [log, label] { log->push_back(label); };
    return r;
}

// Menu 0: two actions around a heading. Menu 4 (Workspace): Apply and Save
// open packages, then Import, a heading and a layouts opener. Menu 3: an
// action and the panel window opener whose popup holds two group openers.
struct StandIn {
    // The functions from source() capture this object, so it has to stay alive and in place for as
    // long as a menu uses them.
    std::vector<std::string> log;
    menu::MenuRowSource source() {
        menu::MenuRowSource s;
        s.menu = [this](std::size_t m) -> std::vector<MenuPanelRow> {
            if (m == 0)
                return {row(K::action, 0, "Settings", &log), row(K::heading, 1, "Tuning"),
                        row(K::action, 2, "Equalizer", &log)};
            if (m == 3)
                return {row(K::action, 0, "New Window", &log), row(K::submenu, 1, "From Panel")};
            if (m == 4)
                return {row(K::submenu, 0, "Apply Workspace"), row(K::submenu, 1, "Save Workspace"),
                        row(K::action, 2, "Import", &log), row(K::heading, 3, "Layouts"),
                        row(K::submenu, 4, "Apply Layout")};
            return {};
        };
        // Save Workspace (item 1) and Apply Layout (item 4) get no rows although they are openers.
        // The key table uses the latter to open an empty popup.
        s.popup = [this](std::size_t m, std::size_t item) -> std::vector<MenuPanelRow> {
            if (m == 4 && item == 0)
                return {row(K::action, 0, "apply:Studio", &log),
                        row(K::action, 1, "apply:Mini", &log)};
            if (m == 3 && item == 1)
                return {row(K::submenu, 0, "Controls"), row(K::submenu, 1, "Widgets")};
            return {};
        };
        // The item goes unnamed because menu 3 has a single popup with groups. The group number
        // alone picks the rows, and only Widgets has any.
        s.group = [this](std::size_t m, std::size_t, std::size_t g) -> std::vector<MenuPanelRow> {
            if (m == 3 && g == 1) return {row(K::action, 0, "window:queue widget", &log)};
            return {};
        };
        return s;
    }
};

using menu::MenuNavState;
constexpr auto none = std::nullopt;

// The arguments follow the levels from the outside in: the list of menus, the rows of one menu,
// its popup, then a group. Levels left out are expected to be closed.
MenuNavState nav_state(bool open, std::optional<std::size_t> open_menu,
                       std::optional<std::size_t> menu_cursor,
                       std::optional<std::size_t> row_cursor = none,
                       std::optional<std::size_t> open_item = none,
                       std::optional<std::size_t> popup_cursor = none,
                       std::optional<std::size_t> open_group = none,
                       std::optional<std::size_t> group_cursor = none) {
    MenuNavState s;
    s.open = open;
    s.open_menu = open_menu;
    s.menu_cursor = menu_cursor;
    s.row_cursor = row_cursor;
    s.open_item = open_item;
    s.popup_cursor = popup_cursor;
    s.open_group = open_group;
    s.group_cursor = group_cursor;
    return s;
}

TEST(MenuPanelKeys, TransitionsOfTheKeyTable) {
    // Each row replays its lead-in keys from a closed menu, sends one more and compares the full
    // state. For the last row, four downs reach menu 3, enter opens it on row 0, down goes to row
    // 1, right opens its popup, down goes to Widgets, enter opens that group and space runs its
    // row.
    const struct {
        const char* name;
        std::vector<std::string> before;  // keys from closed
        std::string key;
        std::uint8_t mods;
        // Whether the panel used the key. While the menu is open a plain letter is swallowed, but
        // a key with Ctrl, Alt or Super is passed on so that shortcuts keep working. Shift changes
        // nothing.
        bool consumed;
        MenuNavState after;
        // Left empty, it also demands that the keys ran no row.
        std::vector<std::string> performed;
    } cases[] = {
        {"closed down opens on menu 0", {}, "down", 0, true, nav_state(true, none, 0)},
        {"closed space opens", {}, "space", 0, true, nav_state(true, none, 0)},
        {"closed up is not ours", {}, "up", 0, false, nav_state(false, none, none)},
        {"closed letter is not ours", {}, "a", 0, false, nav_state(false, none, none)},
        {"up after opening wraps to 5", {"down"}, "up", 0, true, nav_state(true, none, 5)},
        {"shift down moves like down",
         {"down"},
         "down",
         menu::kModShift,
         true,
         nav_state(true, none, 1)},
        {"ctrl down passes", {"down"}, "down", menu::kModCtrl, false, nav_state(true, none, 0)},
        {"alt enter passes", {"down"}, "enter", menu::kModAlt, false, nav_state(true, none, 0)},
        {"super escape passes",
         {"down"},
         "escape",
         menu::kModSuper,
         false,
         nav_state(true, none, 0)},
        {"a letter is swallowed", {"down"}, "x", 0, true, nav_state(true, none, 0)},
        {"enter opens the menu on its first row",
         {"down"},
         "enter",
         0,
         true,
         nav_state(true, 0, 0, 0)},
        {"down skips the heading", {"down", "enter"}, "down", 0, true, nav_state(true, 0, 0, 2)},
        {"down on the last row wraps",
         {"down", "enter", "down"},
         "down",
         0,
         true,
         nav_state(true, 0, 0, 0)},
        {"up on the first row wraps", {"down", "enter"}, "up", 0, true, nav_state(true, 0, 0, 2)},
        {"left from rows keeps the menu",
         {"down", "enter"},
         "left",
         0,
         true,
         nav_state(true, 0, 0)},
        {"escape from rows closes the menu only",
         {"down", "enter"},
         "escape",
         0,
         true,
         nav_state(true, none, 0)},
        {"down on the list switches the open menu",
         {"down", "enter", "left"},
         "down",
         0,
         true,
         nav_state(true, 1, 1)},
        {"left on the bare list closes", {"down"}, "left", 0, true, nav_state(false, none, none)},
        {"escape on the bare list closes",
         {"down"},
         "escape",
         0,
         true,
         nav_state(false, none, none)},
        {"right on an action runs it",
         {"down", "enter"},
         "right",
         0,
         true,
         nav_state(false, none, none),
         {"Settings"}},
        {"right opens a package list on its first",
         {"down", "down", "down", "down", "down", "enter"},
         "right",
         0,
         true,
         nav_state(true, 4, 4, 0, 0, 0)},
        {"right again applies that package",
         {"down", "down", "down", "down", "down", "enter", "right"},
         "right",
         0,
         true,
         nav_state(false, none, none),
         {"apply:Studio"}},
        {"up on a popup wraps to its last",
         {"down", "down", "down", "down", "down", "enter", "right"},
         "up",
         0,
         true,
         nav_state(true, 4, 4, 0, 0, 1)},
        {"left closes the popup",
         {"down", "down", "down", "down", "down", "enter", "right"},
         "left",
         0,
         true,
         nav_state(true, 4, 4, 0)},
        {"an empty popup opens without a cursor",
         {"down", "down", "down", "down", "down", "enter", "down", "down", "down"},
         "right",
         0,
         true,
         nav_state(true, 4, 4, 4, 4)},
        {"a group opener opens its group",
         {"down", "down", "down", "down", "enter", "down", "right", "down"},
         "enter",
         0,
         true,
         nav_state(true, 3, 3, 1, 1, 1, 1, 0)},
        {"escape closes the group",
         {"down", "down", "down", "down", "enter", "down", "right", "down", "enter"},
         "escape",
         0,
         true,
         nav_state(true, 3, 3, 1, 1, 1)},
        {"a group row runs",
         {"down", "down", "down", "down", "enter", "down", "right", "down", "enter"},
         "space",
         0,
         true,
         nav_state(false, none, none),
         {"window:queue widget"}},
    };
    for (const auto& c : cases) {
        // New rows and a new navigation for every case, so neither the log nor an open menu leaks
        // into the next one.
        StandIn rows;
        const auto source = rows.source();
        menu::MenuPanelNav nav(source);
        // The navigation only hands over the chosen row. Running it is left to this callback, and
        // the check is needed because headings and openers have no run function.
        nav.on_perform([](const MenuPanelRow& r) {
            if (r.run) r.run();
        });
        // Stops on a lead-in key that is not taken, since the state compared below would otherwise
        // belong to a different path.
        for (const auto& k : c.before) ASSERT_TRUE(nav.key(k, 0)) << c.name << " at " << k;
        EXPECT_EQ(nav.key(c.key, c.mods), c.consumed) << c.name;
        const auto& s = nav.state();
        EXPECT_EQ(s.open, c.after.open) << c.name;
        EXPECT_EQ(s.open_menu, c.after.open_menu) << c.name;
        EXPECT_EQ(s.menu_cursor, c.after.menu_cursor) << c.name;
        EXPECT_EQ(s.row_cursor, c.after.row_cursor) << c.name;
        EXPECT_EQ(s.open_item, c.after.open_item) << c.name;
        EXPECT_EQ(s.popup_cursor, c.after.popup_cursor) << c.name;
        EXPECT_EQ(s.open_group, c.after.open_group) << c.name;
        EXPECT_EQ(s.group_cursor, c.after.group_cursor) << c.name;
        EXPECT_EQ(rows.log, c.performed) << c.name;
    }
}

// The keyboard opens the menu at the button's lower left corner, the pointer opens it where it
// stands. Either way the choice of an earlier opening is gone.
TEST(MenuPanelKeys, OpensUnderTheButtonAndTheMouseOpensAtThePointer) {
    StandIn rows;
    const auto source = rows.source();
    menu::MenuPanelNav nav(source);
    // No button bounds were given yet, so the anchor stays at the origin.
    nav.key("enter", 0);
    EXPECT_EQ(nav.state().anchor_x, 0);
    EXPECT_EQ(nav.state().anchor_y, 0);
    // Keys open the menu only from closed. Without this the next "down" would just move the cursor
    // and leave the anchor as it was.
    nav.close();
    // Left edge 30, top 4 and height 24, so the menu starts at x 30 and y 4 + 24 = 28.
    nav.set_button_bounds({30, 4, 24, 24});
    nav.key("down", 0);
    EXPECT_EQ(nav.state().anchor_x, 30);
    EXPECT_EQ(nav.state().anchor_y, 28);
    nav.on_perform([](const MenuPanelRow& r) {
        if (r.run) r.run();
    });
    // Puts the cursor on a menu first, so that the reset done by open_at has something to clear.
    nav.hover_menu(2);
    nav.open_at(100, 7);
    EXPECT_FALSE(nav.state().open_menu);  // opening resets the levels
    EXPECT_FALSE(nav.state().menu_cursor);
    EXPECT_EQ(nav.state().anchor_x, 100);
    EXPECT_EQ(nav.state().anchor_y, 7);
    nav.hover_menu(4);
    EXPECT_EQ(nav.state().menu_cursor, 4u);
    nav.hover_row(1, 0);  // Apply Workspace opens its popup without a cursor
    EXPECT_EQ(nav.state().open_item, 0u);
    // A popup opened by the pointer has no cursor, while the keyboard puts it on the first row.
    EXPECT_FALSE(nav.state().popup_cursor);
    nav.hover_row(1, 2);  // an action row closes it
    EXPECT_FALSE(nav.state().open_item);
    // Pressing an action runs it and closes every level, like enter does.
    nav.press_row(1, 2);
    EXPECT_EQ(rows.log, (std::vector<std::string>{"Import"}));
    EXPECT_FALSE(nav.state().open);
}

TEST(MenuPanelPlacement, PopupSides) {
    using menu::Rect;
    // A popup needs 240. A parent at x 240 and 160 wide ends at 400: a viewport of 640 leaves
    // exactly 240 and it opens to the right, 639 leaves one too few and it opens to the left. At x
    // 239 the left side is too narrow as well, so it stays on the right.
    const struct {
        std::optional<Rect> parent, grandparent;
        double viewport;
        bool left;
    } cases[] = {
        {Rect{239, 0, 160, 100}, std::nullopt, 400, false},  // under 240: always right
        {Rect{240, 0, 160, 100}, std::nullopt, 640, false},  // exactly room for 240
        {Rect{240, 0, 160, 100}, std::nullopt, 639, true},
        {Rect{300, 0, 180, 100}, Rect{480, 0, 160, 100}, 4000, true},  // the parent opened left
        {Rect{300, 0, 180, 100}, Rect{100, 0, 160, 100}, 4000, false},
        {std::nullopt, std::nullopt, 100, false},
    };
    // With a grandparent the direction is carried on: a parent at 300 beside a grandparent at 480
    // was opened to the left, so the next popup goes left too, even in a viewport of 4000. Without
    // a parent the answer is right.
    for (const auto& c : cases)
        EXPECT_EQ(menu::popup_opens_left(c.parent, c.grandparent, c.viewport), c.left)
            << (c.parent ? c.parent->x : -1) << " in " << c.viewport;
}

// The same navigation seen through the panel, with Qt's modifiers and the rows as the view gets
// them.
TEST(MenuPanelTest, ChosenRowsRunOnceAndTheKeyContextFollows) {
    StandIn rows;
    auto source = std::make_shared<const menu::MenuRowSource>(rows.source());
    menu::MenuPanel panel(*dock::find_panel_kind("menu"), {}, {}, source);
    // The key context changes with the menu. It has to be "MenuNav" only while the menu is open,
    // or the arrow keys would be claimed from the rest of the window.
    EXPECT_EQ(panel.key_context(), "FocusedControl");
    EXPECT_TRUE(panel.keyDown("down", 0));
    EXPECT_EQ(panel.key_context(), "MenuNav");
    // Qt's modifier has to be translated for the navigation, which passes Ctrl combinations on.
    EXPECT_FALSE(panel.keyDown("down", Qt::ControlModifier));
    panel.keyDown("enter", 0);
    // Heading included: the view is given the rows the cursor skips as well.
    EXPECT_EQ(panel.menu_rows().size(), 3);
    panel.keyDown("enter", 0);
    EXPECT_EQ(rows.log, (std::vector<std::string>{"Settings"}));
    EXPECT_FALSE(panel.is_open());
    // Without a source the table's rows show and choose nothing.
    menu::MenuPanel bare(*dock::find_panel_kind("menu"), {}, {});
    bare.keyDown("down", 0);
    bare.keyDown("enter", 0);
    EXPECT_GT(bare.menu_rows().size(), 3);
    // Choosing a row closes the menu even though there is nothing to run behind it.
    bare.keyDown("enter", 0);
    EXPECT_FALSE(bare.is_open());
}

// A disabled row can still hold the keyboard cursor, so the refusal has to happen when the row is
// chosen, on both the key path and the pointer path.
TEST(MenuPanelTest, RowsTheMenubarDisablesRunNeitherByKeyNorByPointer) {
    std::vector<std::string> log;
    menu::MenuRowSource s;
    s.menu = [&log](std::size_t m) -> std::vector<MenuPanelRow> {
        if (m != 0) return {};
        // The row keeps its run function, so the enabled flag is the one thing that can hold it
        // back.
        auto off = row(K::action, 0, "Settings", &log);
        off.enabled = false;
        return {off, row(K::action, 1, "Equalizer", &log)};
    };
    // Popup and group are filled in although no row opens one, because calling an empty
    // std::function throws.
    s.popup = [](std::size_t, std::size_t) { return std::vector<MenuPanelRow>{}; };
    s.group = [](std::size_t, std::size_t, std::size_t) { return std::vector<MenuPanelRow>{}; };
    menu::MenuPanel panel(*dock::find_panel_kind("menu"), {}, {},
                          std::make_shared<const menu::MenuRowSource>(std::move(s)));
    panel.keyDown("down", 0);
    panel.keyDown("enter", 0);
    ASSERT_EQ(panel.menu_rows().size(), 2);
    EXPECT_FALSE(panel.menu_rows()[0].toMap()["enabled"].toBool());
    panel.keyDown("enter", 0);  // the cursor stands on the disabled Settings
    panel.pressRow(1, 0);
    // log.front() is evaluated only when the check fails, and then the log has an entry to name.
    EXPECT_TRUE(log.empty()) << log.front();
    // The menu is still open after the two refused choices, so the enabled row beside them can be
    // pressed right away.
    panel.pressRow(1, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Equalizer"}));
}

// ---------------------------------------------------------- window controls

using window_controls::WindowControlsConfig;
using enum core::WindowControl;

// The names in drawing order, which lets one comparison cover both which pieces are drawn and
// where.
std::vector<std::string> names_of(const std::vector<window_controls::DrawnPiece>& pieces) {
    std::vector<std::string> out;
    for (const auto& p : pieces) out.push_back(p.object_name);
    return out;
}

// The config says which pieces the user wants and the facts say which of them make sense in this
// window. A piece that does not apply is left out without touching the config.
TEST(WindowControlsPieces, DrawnForTheWindowsFacts) {
    // The variants below are copies of this one, each with a single circumstance changed.
    WindowFacts full;
    full.workspace = true;
    full.active_layout = "Main";
    full.mini_layout = "Mini";
    WindowFacts on_mini = full;
    on_mini.active_layout = "Mini";
    WindowFacts no_mini = full;
    no_mini.mini_layout.reset();
    WindowFacts flatpak = on_mini;
    // With this session kind the pin is not drawn. Kind 1 with KWin connected below does draw it.
    flatpak.session_kind = 2;
    WindowFacts kwin = on_mini;
    kwin.session_kind = 1;
    kwin.kwin_connected = true;
    // With the mini-only flag the pin shows on the layout "Mini" and not on "Main". Without a mini
    // layout the mini toggle goes, and with empty facts neither of the two is drawn. A second
    // close is skipped here too, while spacers repeat.
    const struct {
        std::vector<core::WindowControl> items;
        bool pin_mini_only;
        WindowFacts facts;
        std::vector<std::string> drawn;
    } cases[] = {
        {{pin, mini, minimize, maximize, close},
         false,
         full,
         {"pin-toggle", "mini-toggle", "minimize", "maximize", "close"}},
        {{pin, mini, close}, true, full, {"mini-toggle", "close"}},
        {{pin, mini, close}, true, on_mini, {"pin-toggle", "mini-toggle", "close"}},
        {{pin, mini, close}, false, no_mini, {"pin-toggle", "close"}},
        {{pin, close}, false, flatpak, {"close"}},
        {{pin, close}, false, kwin, {"pin-toggle", "close"}},
        {{close, spacer, close, spacer}, false, full, {"close", "spacer", "spacer"}},
        {{pin, mini, close}, false, WindowFacts{}, {"close"}},
    };
    for (const auto& c : cases) {
        WindowControlsConfig config;
        config.items = c.items;
        config.pin_mini_only = c.pin_mini_only;
        EXPECT_EQ(names_of(window_controls::drawn_pieces(config, c.facts)), c.drawn);
    }
    auto config = window_controls::window_controls_default();
    config.items = {pin, mini};
    // Set after the copies were made, so on_mini is still unpinned and gives the other look
    // further down.
    full.pinned = true;
    auto pieces = window_controls::drawn_pieces(config, full);
    EXPECT_EQ(pieces[0].color, "accent");
    EXPECT_EQ(pieces[0].tip_id, "window-controls-pin-tip-off");
    // On the main layout the toggle offers to shrink the window. On the mini layout the same piece
    // offers the way back, with the opposite icon.
    EXPECT_EQ(pieces[1].icon, "icons/minimize-2.svg");
    EXPECT_EQ(pieces[1].tip_id, "mini-tip-shrink");
    pieces = window_controls::drawn_pieces(config, on_mini);
    EXPECT_EQ(pieces[0].color, "text_muted");
    EXPECT_EQ(pieces[1].icon, "icons/maximize-2.svg");
    EXPECT_EQ(pieces[1].tip_id, "mini-tip-back");
}

// Each style has its own order for minimize, maximize and close. Switching rearranges these
// buttons only if they stand in the order of the style being left, and the other pieces keep their
// places.
TEST(WindowControlsStyle, SwitchingReordersOnlyTheDefaultOrder) {
    const struct {
        std::vector<core::WindowControl> before;
        core::ChromeStyle to;
        std::vector<core::WindowControl> after;
    } cases[] = {
        {{pin, minimize, maximize, close},
         core::ChromeStyle::traffic,
         {pin, close, minimize, maximize}},
        {{minimize, spacer, close}, core::ChromeStyle::traffic, {close, spacer, minimize}},
        {{close, minimize, maximize}, core::ChromeStyle::traffic, {close, minimize, maximize}},
        {{maximize, minimize},
         core::ChromeStyle::traffic,
         {maximize, minimize}},  // the user's own order
    };
    // In {minimize, spacer, close} the buttons hold places 0 and 2. Those two are filled again in
    // the order close, minimize and the spacer stays at place 1. The style itself is stored in
    // every case, also when the order is left alone.
    for (const auto& c : cases) {
        WindowControlsConfig config;
        config.items = c.before;
        window_controls::switch_style(config, c.to);
        EXPECT_EQ(config.items, c.after);
        EXPECT_EQ(config.style, c.to);
    }
    // The way back works by the same rule, starting from the order that belongs to the traffic
    // style.
    WindowControlsConfig back;
    back.style = core::ChromeStyle::traffic;
    back.items = {close, minimize, maximize};
    window_controls::switch_style(back, core::ChromeStyle::icons);
    EXPECT_EQ(back.items, (std::vector<core::WindowControl>{minimize, maximize, close}));
}

// Removing a piece and adding it again must not push it to the end of the row.
TEST(WindowControlsPanelTest, MenuTogglesAPieceBackWhereItStood) {
    auto owner = std::make_shared<window_controls::WindowControlsPanel>(
        *dock::find_panel_kind("window controls"), panel_api::PanelContext{},
        window_controls::window_controls_default());
    auto& panel = *owner;
    panel.toggle_piece(maximize);
    EXPECT_EQ(panel.config().items, (std::vector<core::WindowControl>{minimize, close}));
    // Maximize returns between minimize and close although the panel no longer holds its former
    // place in the list.
    panel.toggle_piece(maximize);
    EXPECT_EQ(panel.config().items, (std::vector<core::WindowControl>{minimize, maximize, close}));
    EXPECT_EQ(window_controls::mini_toggle_preset().items,
              (std::vector<core::WindowControl>{mini}));
    // The popup menu: a check entry per piece but the spacer, then Traffic Lights.
    auto menu = panel.popup_menu({}, panel_api::kNoWindow);
    std::vector<std::string> ids;
    // An entry without an id shows as "-", the separator in front of Traffic Lights.
    for (const auto& e : menu.entries()) ids.push_back(e.id.empty() ? "-" : e.id);
    // Only the first seven entries are the panel's own concern here, so any that follow are not
    // compared.
    ASSERT_GE(ids.size(), 7u);
    EXPECT_EQ(
        std::vector<std::string>(ids.begin(), ids.begin() + 7),
        (std::vector<std::string>{"window-controls-pin", "window-controls-mini-toggle",
                                  "window-controls-minimize", "window-controls-maximize",
                                  "window-controls-close", "-", "window-controls-traffic-lights"}));
    // checked is a function and may be missing on a plain entry, so it is tested before it is
    // called below.
    ASSERT_TRUE(menu.entries()[0].checked && menu.entries()[2].checked);
    // The default has no pin but does have minimize, so the check marks follow the pieces in the
    // config.
    EXPECT_FALSE(menu.entries()[0].checked());
    EXPECT_TRUE(menu.entries()[2].checked());
    EXPECT_TRUE(menu.entries()[2].icon.empty());
    ASSERT_TRUE(menu.entries()[6].checked);
    EXPECT_FALSE(menu.entries()[6].checked());
    // The entry goes through the same style switch as the settings: the buttons are rearranged
    // along with the style.
    menu.entries()[6].action();
    EXPECT_EQ(panel.config().style, core::ChromeStyle::traffic);
    EXPECT_EQ(panel.config().items, (std::vector<core::WindowControl>{close, minimize, maximize}));
    panel.set_style(core::ChromeStyle::icons);
    // 12 px and 28 per piece other than a spacer.
    EXPECT_EQ(panel.min_size().width, 12 + 3 * 28);
    // A spacer adds nothing to the minimum, which stays at 12 + 84 = 96.
    panel.toggle_piece(spacer);
    EXPECT_EQ(panel.min_size().width, 12 + 3 * 28);
}

// ------------------------------------------------------------- queue widget

TEST(QueueWidgetTest, RedrawsOnlyWhenTheQueueOrTheAudibleEntryMoves) {
    // The panel gets an empty context, so the facts passed to refresh are its whole input.
    queue_widget::QueueWidgetPanel panel(*dock::find_panel_kind("queue widget"), {}, {});
    const auto start = panel.redraws();
    // Each step is compared with the one before it, so their order matters. The first value
    // changes with the queue, the second with the audible entry, and the third is the number still
    // to come.
    const struct {
        queue_widget::QueueFacts facts;
        bool redraw;
    } steps[] = {
        {{std::nullopt, std::nullopt, 0}, false},  // as built: nothing plays
        {{1, 4, 6}, true},
        {{1, 4, 6}, false},  // a position tick
        {{1, 5, 5}, true},   // the next entry is audible
        {{2, 5, 9}, true},   // entries were added
        {{std::nullopt, std::nullopt, 0}, true},
    };
    auto redraws = start;
    for (const auto& s : steps) {
        panel.refresh(s.facts);
        if (s.redraw) ++redraws;
        EXPECT_EQ(panel.redraws(), redraws);
        // Checked only after a redraw, since the number is taken over together with it.
        if (s.redraw) {
            EXPECT_EQ(panel.upcoming(), s.facts.upcoming);
        }
    }
    // The badge writes the number out in full, without shortening it, and an empty queue shows no
    // badge instead of a 0.
    panel.refresh({3, 1, 1000});
    EXPECT_EQ(panel.badge(), "1000");
    panel.refresh({4, 1, 0});
    EXPECT_TRUE(panel.badge().isEmpty());
}

TEST(QueueWidgetTest, CardRemainderAndClick) {
    queue_widget::QueueWidgetPanel panel(*dock::find_panel_kind("queue widget"), {}, {});
    // The card has room for 12 entries: with 12 nothing is left over and with 13 one is.
    for (auto [count, more] : {std::pair<std::uint64_t, std::uint64_t>{12, 0}, {13, 1}, {0, 0}}) {
        // Adding 10 gives every step a different first value, so each refresh counts as a changed
        // queue and is not skipped.
        panel.refresh({count + 10, 0, count});
        EXPECT_EQ(panel.tooltip().more, more) << count;
    }
    EXPECT_EQ(queue_widget::more_line(1), i18n::tr("queue-widget-more", {{"count", "1"}}));
    // With nothing left over there is no line at all, rather than one that says 0 more.
    EXPECT_TRUE(queue_widget::more_line(0).empty());

    auto entries = panel.popup_menu({}, panel_api::kNoWindow).entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].id, "queue-widget-clear-queue");
    // The loop above ended on a count of 0, so there is nothing to clear.
    EXPECT_FALSE(entries[0].enabled);  // nothing upcoming
    panel.refresh({99, 0, 3});
    EXPECT_TRUE(panel.popup_menu({}, panel_api::kNoWindow).entries()[0].enabled);

    // Notes the modal flag of each click that gets through, so the length of the list also shows
    // which clicks were ignored.
    std::vector<bool> clicks;
    panel.set_clicker([&](const panel_api::PanelContext&, bool modal) { clicks.push_back(modal); });
    panel.click();
    panel.set_always_modal(true);
    panel.click();
    // With opening on click switched off the third press calls nothing, even though the modal
    // option is still on.
    panel.set_open_on_click(false);
    panel.click();
    EXPECT_EQ(clicks, (std::vector<bool>{false, true}));
}

// A widget restored with its window's layout, before the window had an id,
// opens the queue of the window it is pressed in: two windows' widgets do
// not share one.
TEST(QueueWidgetTest, AClickOpensTheQueueOfTheWindowItIsIn) {
    // Windows need the application object, which these tests otherwise do
    // without; kept for the rest of the run.
    static int argc = 1;
    // The application keeps referring to argc and argv for as long as it lives, so they are static
    // and not locals that end with the test.
    static char name[] = "test_panels_chrome_panels";
    static char* argv[] = {name, nullptr};
    // Qt allows one application object per process, so an existing one is used.
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    queue_widget::QueueWidgetPanel panel(*dock::find_panel_kind("queue widget"), {}, {},
                                         panel_api::kNoWindow);
    std::vector<panel_api::WindowId> asked;
    // The hook is shared by the whole process. Returning true says that the window showed its
    // queue, so no separate window is opened.
    queue_widget::set_queue_modal([&](panel_api::WindowId id) {
        asked.push_back(id);
        return true;
    });
    QQuickWindow first, second;
    // Only a registered window has an id, and the click finds it from the window it is given.
    const panel_api::WindowId a = panel_kit::register_window(&first);
    const panel_api::WindowId b = panel_kit::register_window(&second);
    panel.click(&first);
    panel.click(&second);
    // The hook refers to a local list, so it has to be removed before the test ends.
    queue_widget::set_queue_modal({});
    EXPECT_EQ(asked, (std::vector<panel_api::WindowId>{a, b}));
}

// One run through the fallbacks: the docked queue first, then a pop-out that is still open, and a
// new pop-out last. The openers are replaced by records, so the steps show what was tried and in
// which order.
TEST(OpenQueueTest, DockedPanelFirstThenOnePopOutReused) {
    std::vector<std::string> steps;
    bool docked = true;
    // The pop-outs taken to be open. Clearing it plays the user closing them.
    std::set<panel_api::WindowId> open;
    queue_widget::QueueOpeners o;
    o.front_docked = [&](const panel_api::PanelContext&) {
        steps.push_back("front");
        return docked;
    };
    // The remembered id is checked here before it is used again, because the window behind it may
    // be gone.
    o.alive = [&](panel_api::WindowId id) { return open.count(id) > 0; };
    o.activate = [&](panel_api::WindowId id) { steps.push_back("activate " + std::to_string(id)); };
    panel_api::WindowId next = 500;
    // Hands out 500, then 501, so the steps tell a new window from one that was brought to the
    // front.
    o.pop_out = [&](const panel_api::PanelContext&) {
        open.insert(next);
        steps.push_back("pop " + std::to_string(next));
        return next++;
    };
    const panel_api::WindowId window = 9001;
    // The docked panel takes this call and nothing is opened. The next call asks for the modal
    // way, skips the docked panel and opens 500. With nothing docked, the third tries the dock,
    // then activates 500, and the last has to open 501.
    queue_widget::open_queue({}, false, window, o);
    queue_widget::open_queue({}, true, window, o);
    docked = false;
    queue_widget::open_queue({}, false, window, o);
    open.clear();  // the pop-out was closed
    queue_widget::open_queue({}, true, window, o);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"front", "pop 500", "front", "activate 500", "pop 501"}));
}

// A main window shows its own queue modal; only a window that is none (a
// pop-out) gets a queue window. Always Open as a Modal skips the docked
// queue, not the modal.
TEST(OpenQueueTest, AMainWindowShowsItsQueueModalBeforeAnyWindowOpens) {
    std::vector<std::string> steps;
    const panel_api::WindowId main_window = 9001, popout = 42;
    queue_widget::QueueOpeners o;
    // Reports that no docked queue was found, so each call that asks here goes on to the next
    // opener.
    o.front_docked = [&](const panel_api::PanelContext&) {
        steps.push_back("front");
        return false;
    };
    // Only the main window can show the modal. The pop-out's refusal is what leads on to a window
    // of its own.
    o.modal = [&](panel_api::WindowId id) {
        steps.push_back("modal " + std::to_string(id));
        return id == main_window;
    };
    // Nothing counts as open, so a pop-out remembered from an earlier test cannot be reused here.
    o.alive = [](panel_api::WindowId) { return false; };
    o.pop_out = [&](const panel_api::PanelContext&) {
        steps.push_back("pop");
        return panel_api::WindowId(600);
    };
    // Tries the dock, then the modal. The second call leaves out the dock, and the third is
    // refused by the modal as well and opens a window.
    queue_widget::open_queue({}, false, main_window, o);
    queue_widget::open_queue({}, true, main_window, o);
    queue_widget::open_queue({}, false, popout, o);
    EXPECT_EQ(steps, (std::vector<std::string>{"front", "modal 9001", "modal 9001", "front",
                                               "modal 42", "pop"}));
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

using namespace controls;

// The section describes the editor as plain data, one card per button in list order, so folding,
// labels and fallbacks can be checked without a view.
TEST(ButtonEditor, CardsForTheSpecCases) {
    // The last number is the group of the command in the picker, and the flag before it marks
    // toggle_zoom as blocked.
    panel_kit::install_keymap_rows(
        {{"toggle_mute", "toggle_mute", false, 0}, {"toggle_zoom", "toggle_zoom", true, 3}});
    ControlsConfig config;
    config.buttons = {CustomButton{2, "toggle_mute", "player.repeat", {}},
                      CustomButton{9, "weird_id", "", {}}};
    // Starting from no cases, this fills in the three defaults for repeat: off, all and one.
    config.buttons[0].cases = cases_for_state({}, "player.repeat");
    const auto id = add_custom_button(config);
    EXPECT_EQ(id, 10u);
    config.buttons[1].cases = {{"", "icons/play.svg", "Accent", ""}};
    // A tooltip field is keyed by button id and case key. This one belongs to a case that button 9
    // does not have.
    TipInputs tips{{{9, "gone"}, "old"}};
    // Brings the fields in line with the cases: the stale one is dropped and missing ones are
    // added. Button 10 has no cases yet and so gets none.
    sync_tip_inputs(tips, config.buttons);
    EXPECT_FALSE(tips.count({9, "gone"}));
    EXPECT_EQ(tips.size(), 4u);  // three repeat cases and one stateless

    // The set holds the ids of the unfolded cards, so of the three only the new button's card is
    // open.
    const auto section = button_editor_section(config, {10}, tips);
    EXPECT_TRUE(section.empty_text.empty());
    ASSERT_EQ(section.cards.size(), 3u);
    const auto& repeat = section.cards[0];
    EXPECT_FALSE(repeat.can_move_up);
    EXPECT_TRUE(repeat.can_move_down);
    EXPECT_EQ(repeat.state_label, i18n::tr("button-state-repeat"));
    ASSERT_EQ(repeat.previews.size(), 3u);
    // The name is made of the button's id and the place of the case: button 2, case 1.
    EXPECT_EQ(repeat.previews[1].object_name, "preview-2-1");
    EXPECT_EQ(repeat.previews[1].look.icon, "icons/repeat.svg");
    EXPECT_EQ(repeat.previews[1].look.color, "accent");
    EXPECT_EQ(repeat.cases[2].title, i18n::tr("button-state-repeat-one"));
    EXPECT_EQ(repeat.cases[0].color_label, "Faint");
    // The icon picker names the case's icon as its list does, or None.
    EXPECT_EQ(repeat.cases[2].icon_label, "repeat 1");

    const auto& weird = section.cards[1];
    // An unknown command keeps its raw name as the card's title so it can be recognised, while the
    // picker has no such entry and shows none.
    EXPECT_EQ(weird.title, "weird_id");
    EXPECT_EQ(weird.command_label, i18n::tr("button-editor-action-none"));
    EXPECT_EQ(weird.cases[0].color_label, "Accent");  // an unknown role shows the first option
    EXPECT_EQ(weird.cases[0].title, i18n::tr("button-editor-case-always"));
    EXPECT_TRUE(weird.cases[0].tip_input);
    EXPECT_EQ(weird.cases[0].icon_label, "play");

    const auto& fresh = section.cards[2];
    EXPECT_EQ(fresh.object_name, "button-10");
    EXPECT_TRUE(fresh.unfolded);
    EXPECT_EQ(fresh.chevron, "icons/chevron-down.svg");
    EXPECT_EQ(fresh.title, i18n::tr("button-editor-unnamed"));
    // With neither a state nor a command there is no state row on the card.
    EXPECT_FALSE(fresh.state_row);
    EXPECT_FALSE(fresh.can_move_down);
    EXPECT_TRUE(fresh.previews.empty());

    // A blocked command that is already stored keeps its name on the card, although the picker
    // does not offer it for new buttons.
    ControlsConfig blocked;
    blocked.buttons = {CustomButton{1, "toggle_zoom", "", {}}};
    blocked.buttons[0].cases = {{"", "", "text", ""}};
    const auto zoom = button_editor_section(blocked, {}, {}).cards[0];
    EXPECT_EQ(zoom.cases[0].icon_label, i18n::tr("button-editor-icon-none"));
    EXPECT_EQ(zoom.title, i18n::tr("keymap-toggle-zoom"));
    EXPECT_EQ(zoom.command_label, i18n::tr("keymap-toggle-zoom"));
    // Without buttons there are no cards and the section shows a text instead.
    EXPECT_EQ(button_editor_section({}, {}, {}).empty_text, i18n::tr("button-editor-empty"));
    EXPECT_EQ(state_picker_label("no.such"), i18n::tr("button-editor-state-none"));
}

TEST(ButtonEditor, CommandListByGroupWithoutBlockedRowsAndItsSearchKeys) {
    // The rows are mixed by group on purpose: 2, 0, 3, 1, 0. The list has to come out as 0, 0, 1,
    // 2, with the two rows of group 0 in the order they were installed and without the blocked
    // close_panel.
    panel_kit::install_keymap_rows({{"open_settings", "open_settings", false, 2},
                                    {"toggle_playback", "toggle_playback", false, 0},
                                    {"close_panel", "close_panel", true, 3},
                                    {"rescan_library", "rescan_library", false, 1},
                                    {"stop_playback", "stop_playback", false, 0}});
    // Read after the rows are installed, since the list is built from them.
    const auto& list = command_catalog();
    std::vector<std::string> values;
    for (const auto& o : list) values.push_back(o.value);
    EXPECT_EQ(values, (std::vector<std::string>{"toggle_playback", "stop_playback",
                                                "rescan_library", "open_settings"}));
    EXPECT_EQ(list[0].icon, "icons/play.svg");
    EXPECT_EQ(list[3].icon, "icons/app-window.svg");
    // The search keys are the command's id, then the words of its label, then the whole label, in
    // lower case.
    const std::string label = i18n::icu::lowercase(i18n::tr("keymap-toggle-playback"));
    ASSERT_GE(list[0].search.size(), 2u);
    EXPECT_EQ(list[0].search.front(), "toggle_playback");
    EXPECT_EQ(list[0].search.back(), label);
    const auto words = panel_kit::split_white_space(label);
    // The id in front and the whole label at the end make two more than the words.
    EXPECT_EQ(list[0].search.size(), words.size() + 2);
}

TEST_F(ControlsPanelTest, TooltipInputsFollowTheCasesAndWriteTheTip) {
    // Called for its side effect: building the section is what brings the tooltip fields in line
    // with the cases.
    panel->editor_section();
    EXPECT_TRUE(panel->tip_inputs().count({5, "playing"}));
    // Button and case are named by id and key and not by their places, so an edit still reaches
    // the right case after the list was reordered.
    panel->edit_tip(5, "playing", "Pause it");
    EXPECT_EQ(panel->config().buttons[0].cases[0].tip, "Pause it");
    snapshot.playing = true;
    // The edited tip belongs to the "playing" case, so it shows only once the snapshot is playing.
    panel->refresh();
    EXPECT_EQ(panel->strip()[0].look.tooltip, "Pause it");
    panel->remove(0);
    // The section is built again before the check, so that the field of the removed button is
    // cleared away.
    panel->editor_section();
    EXPECT_FALSE(panel->tip_inputs().count({5, "playing"}));
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

// Flattens the sections, so the checks depend on the rows and their order and not on how they are
// grouped.
std::vector<std::string> row_ids(const std::vector<panel_api::SettingSection>& sections) {
    std::vector<std::string> out;
    for (const auto& s : sections)
        for (const auto& r : s.rows) out.push_back(r.id);
    return out;
}

// A row is shown if it matches the search and if the present options give it a meaning, so the
// same query can answer differently after a change.
TEST(ChromePages, RowsShownBySearchAndByTheLiveOptions) {
    auto queue = std::make_shared<queue_widget::QueueWidgetPanel>(
        *dock::find_panel_kind("queue widget"), panel_api::PanelContext{},
        queue_widget::QueueWidgetConfig{});
    auto wc = std::make_shared<window_controls::WindowControlsPanel>(
        *dock::find_panel_kind("window controls"), panel_api::PanelContext{},
        window_controls::window_controls_default());
    auto strip = std::make_shared<controls::ControlsPanel>(
        *dock::find_panel_kind("custom controls"), panel_api::PanelContext{},
        controls::ControlsConfig{});
    using V = std::vector<std::string>;
    // Builds the page anew for every query, which is why a change to the config shows up in the
    // next call.
    auto q = [&](const char* query) {
        return row_ids(queue_widget_page(*queue, panel_kit::settings_search(query)));
    };
    auto w = [&](const char* query) {
        return row_ids(window_controls_page(*wc, panel_kit::settings_search(query)));
    };
    auto c = [&](const char* query) {
        return row_ids(controls_page(*strip, panel_kit::settings_search(query)));
    };

    EXPECT_EQ(q(""), (V{"queue-widget-open-on-click", "queue-widget-always-modal"}));
    EXPECT_EQ(q("modal"), (V{"queue-widget-always-modal"}));
    EXPECT_EQ(q("zzz"), V{});
    // The row's setter takes a number, and 0 switches the option off. It writes to the panel
    // itself and not to the page, which is thrown away at once.
    queue_widget_page(*queue, {}).front().rows.front().set(0);
    EXPECT_FALSE(queue->config().open_on_click);
    // How a click opens the queue has no meaning while clicks open nothing, so that row goes.
    EXPECT_EQ(q(""), (V{"queue-widget-open-on-click"}));

    EXPECT_EQ(w(""), (V{"window-controls-style", "window-controls-pieces", "align-row"}));
    // The word belongs to the row about the pin. Without a pin among the pieces that row is
    // absent, and the search cannot bring it up.
    EXPECT_EQ(w("kwin"), V{});
    // Placing the pin is enough to make its row appear, both on the full page and in the search.
    wc->toggle_piece(core::WindowControl::pin);
    EXPECT_EQ(w(""), (V{"window-controls-style", "window-controls-pieces",
                        "window-controls-pin-mini-only", "align-row"}));
    EXPECT_EQ(w("kwin"), (V{"window-controls-pin-mini-only"}));
    EXPECT_EQ(w("macos"), (V{"window-controls-style"}));
    // The style row offers its two looks by name, valued as the style is stored.
    {
        const auto page = window_controls_page(*wc, {});
        const auto& style = page.front().rows.front();
        ASSERT_EQ(style.id, "window-controls-style");
        ASSERT_EQ(style.choices.size(), 2u);
        EXPECT_EQ(style.choices[0].label, i18n::tr("window-controls-style-icons"));
        EXPECT_EQ(style.choices[0].value, int(core::ChromeStyle::icons));
        EXPECT_EQ(style.choices[1].label, i18n::tr("window-controls-traffic-lights"));
        EXPECT_EQ(style.choices[1].value, int(core::ChromeStyle::traffic));
        // Setters take a float for every kind of row, so the stored value of the choice is cast on
        // its way in.
        style.set(float(style.choices[1].value));
        EXPECT_EQ(wc->config().style, core::ChromeStyle::traffic);
        style.set(float(style.choices[0].value));
        EXPECT_EQ(wc->config().style, core::ChromeStyle::icons);
    }
    // The pieces' editor: its catalogue, the list and the handler that stores it.
    {
        using W = core::WindowControl;
        const auto page = window_controls_page(*wc, {});
        const auto& pieces = page.front().rows[1];
        EXPECT_EQ(pieces.editor, "window-controls-items");
        // One entry per window control, with the spacer among them.
        ASSERT_EQ(pieces.catalogue.size(), 6u);
        EXPECT_EQ(pieces.catalogue.front().name, "window-controls-pin");
        // The editor works on codes, so the row has to carry the panel's present pieces translated
        // by the same function.
        EXPECT_EQ(pieces.arrangement,
                  panel_api::arrange_codes(panel_api::PieceRows<W>{wc->config().items}));
        // Close is handed over twice. The panel keeps the first, so the stored list stays within
        // the rule that only spacers repeat.
        pieces.set_arrangement(
            panel_api::arrange_codes(panel_api::PieceRows<W>{{W::close, W::pin, W::close}}));
        EXPECT_EQ(wc->config().items, (std::vector<W>{W::close, W::pin}));
    }

    // The page opens with the buttons' editor, then the alignment and the well.
    EXPECT_EQ(c(""),
              (V{"button-editor-section-buttons", "align-row", "button-editor-section-layout"}));
    EXPECT_EQ(c("tray"), (V{"button-editor-section-layout"}));
    EXPECT_EQ(c("justify"), (V{"align-row"}));
    // The search also finds words that describe what an editor contains, not just the title of its
    // row.
    EXPECT_EQ(c("tooltip"), (V{"button-editor-section-buttons"}));
    EXPECT_EQ(c("preview"), (V{"button-editor-section-buttons"}));
    EXPECT_EQ(controls_page(*strip, {}).front().rows.front().editor, "button-editor");
    // The Content page edits the buttons; the Layout page places them.
    EXPECT_EQ(row_ids(strip->kind_page("Content", {})), (V{"button-editor-section-buttons"}));
    EXPECT_EQ(row_ids(strip->kind_page("Layout", {})),
              (V{"align-row", "button-editor-section-layout"}));
    // A search without a match gives no sections at all, so no empty heading is left on the page.
    EXPECT_TRUE(controls_page(*strip, panel_kit::settings_search("qqq")).empty());
}

// The Layout page's editor over the panel's own buttons: ids 1 and 0 would be
// the divider's and the spacer's codes, so buttons 1 and 2 show that buttons
// and pieces stay apart; an edit writes the strip, and the editor's codes keep
// naming the buttons they were built with after the buttons moved.
TEST(ControlsLayoutPage, EditorOverTheButtonsWritesTheStrip) {
    // The panel reads the command rows, so they are installed before it is built.
    install_rows();
    controls::ControlsConfig config;
    config.buttons = {controls::CustomButton{1, "toggle_mute", "", {}},
                      controls::CustomButton{2, "", "", {}}};
    config.items = {std::uint64_t(2), controls::WellPiece::divider, std::uint64_t(1)};
    auto strip = std::make_shared<controls::ControlsPanel>(
        *dock::find_panel_kind("custom controls"), panel_api::PanelContext{}, config);
    // Returns a copy of the row. That lets the test hold on to an old one while the panel changes
    // underneath it.
    const auto layout = [&] {
        for (const auto& s : strip->kind_page("Layout", {}))
            for (const auto& r : s.rows)
                if (r.id == "button-editor-section-layout") return r;
        // Reports the failure and goes on with an empty row, because an ASSERT cannot be used in a
        // function that returns a value.
        ADD_FAILURE() << "no layout row";
        return panel_api::SettingRow{};
    };
    auto row = layout();
    EXPECT_EQ(row.editor, "controls-items");
    // The strip is a single row, so the editor must not offer a second one.
    EXPECT_EQ(row.row_limit, std::optional<std::size_t>(1));
    ASSERT_EQ(row.catalogue.size(), 4u);
    // Code 0 is the spacer, 1 the divider, 2 the button at place 0 and 3 the one at place 1.
    // Button 2, divider, button 1 therefore reads 3, 1, 2.
    EXPECT_EQ(row.arrangement, (panel_api::ArrangeRows{{3, 1, 2}}));

    // Button 1 dragged to the front, as the editor hands it over.
    row.set_arrangement({{2, 3, 1}});
    using W = std::vector<controls::WellItem>;
    EXPECT_EQ(strip->config().items,
              (W{std::uint64_t(1), std::uint64_t(2), controls::WellPiece::divider}));
    row = layout();
    EXPECT_EQ(row.arrangement, (panel_api::ArrangeRows{{2, 3, 1}}));
    // Spacer, button 1, spacer. Button 2 is not among the codes and so leaves the strip, though it
    // stays in the list of buttons.
    row.set_arrangement({{0, 2, 0}});
    EXPECT_EQ(strip->config().items,
              (W{controls::WellPiece::spacer, std::uint64_t(1), controls::WellPiece::spacer}));

    // The buttons trade places after the row was built: its codes still name
    // the buttons as they stood then.
    row = layout();
    // The buttons now stand as 2, 1, while the row still holds the codes for 1, 2. Its 3 has to
    // mean button 2 and its 2 button 1. Read against the new order the two would be swapped.
    strip->move_down(0);
    row.set_arrangement({{3, 2}});
    EXPECT_EQ(strip->config().items, (W{std::uint64_t(2), std::uint64_t(1)}));
    // A row built now counts by the new places: button 2 is first and gets code 2, button 1 gets
    // 3.
    EXPECT_EQ(layout().arrangement, (panel_api::ArrangeRows{{2, 3}}));
    // One row with nothing in it clears the strip. The old row still works after its earlier use.
    row.set_arrangement({{}});
    EXPECT_TRUE(strip->config().items.empty());
}

}  // namespace
}  // namespace zyv::panels
