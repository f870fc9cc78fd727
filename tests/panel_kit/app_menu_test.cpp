// The application menu table, command identifiers and access letters.

#include <gtest/gtest.h>

#include "i18n/messages.h"
#include "panel_kit/actions/app_menu.h"

namespace zyv::panel_kit {
namespace {

// The parser takes the test for valid panel kinds as an argument. This one admits two names, which
// is why panel:spectrum parses below and panel:unknown does not.
bool known_kind(std::string_view kind) {
    return kind == "spectrum" || kind == "waveform";
}

TEST(CommandIds, ParseExactTextOnly) {
    struct Case {
        const char* id;
        std::optional<MenubarCommand> command;
    };
    // The second member is an index into the sleep choices, not a number of minutes: off is 0, 15
    // is 1 and 90 is 4, while 45 is not among the choices and is refused. The third member holds
    // the panel kind and is empty for the other commands.
    const Case cases[] = {
        {"next", MenubarCommand{MenuAction::next_track, 0, {}}},
        {"stop", MenubarCommand{MenuAction::stop_playback, 0, {}}},
        {"close-window", MenubarCommand{MenuAction::close_window, 0, {}}},
        {"sleep:off", MenubarCommand{MenuAction::sleep, 0, {}}},
        {"sleep:15", MenubarCommand{MenuAction::sleep, 1, {}}},
        {"sleep:90", MenubarCommand{MenuAction::sleep, 4, {}}},
        {"panel:spectrum", MenubarCommand{MenuAction::add_panel, 0, "spectrum"}},
        {"sleep:45", std::nullopt},
        {"sleep:", std::nullopt},
        {"Next", std::nullopt},
        {"next ", std::nullopt},
        {"panel:", std::nullopt},
        {"panel:unknown", std::nullopt},
        {"", std::nullopt},
        // Commands without an identifier are reached only from menus.
        {"settings", std::nullopt},
        {"quit", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_command_id(c.id, known_kind), c.command) << c.id;
}

TEST(CommandIds, EveryIdentifierRoundTrips) {
    int with_id = 0;
    for (int a = 0; a < kMenuActionCount; ++a) {
        // Sleep is tried with its five choices, 0 to 4, and the other actions with choice 0 alone.
        // Adding a panel needs a kind that known_kind accepts, or its identifier would not parse
        // back.
        for (std::uint8_t choice = 0; choice < (a == int(MenuAction::sleep) ? 5 : 1); ++choice) {
            MenubarCommand command{MenuAction(a), choice,
                                   a == int(MenuAction::add_panel) ? "waveform" : ""};
            auto id = command_id(command);
            if (!id) continue;
            ++with_id;
            EXPECT_EQ(parse_command_id(*id, known_kind), command) << *id;
        }
    }
    // 41 commands, five without an identifier, the sleep command with five.
    EXPECT_EQ(with_id, 41 - 5 + 4);
}

TEST(AppMenu, TableShapeAndKeyNames) {
    const auto menus = app_menu_table();
    ASSERT_EQ(menus.size(), 6u);
    // These are the raw table sizes, headings included. The last menu has 12 items here, though
    // fewer rows come out once its conditions are applied.
    const std::size_t counts[] = {14, 13, 15, 11, 7, 12};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(menus[i].items.size(), counts[i]) << i;
    EXPECT_EQ(menu_action_key_name(MenuAction::sleep, 0), "sleep_off");
    // Among the sleep choices, 0 has a fixed key name and 3 has none. Choice 0 in turn has no
    // duration, while choice 2 gives 1800 seconds, or 30 minutes.
    EXPECT_EQ(menu_action_key_name(MenuAction::sleep, 3), std::nullopt);
    EXPECT_EQ(menu_action_key_name(MenuAction::add_panel, 0), std::nullopt);
    EXPECT_EQ(menu_action_key_name(MenuAction::quit, 0), "quit");
    EXPECT_EQ(sleep_choice_seconds(2), 1800);
    EXPECT_EQ(sleep_choice_seconds(0), std::nullopt);
    // Every label and title is a message the English locale has.
    for (const AppMenu& menu : menus) {
        EXPECT_TRUE(i18n::try_tr(menu.title)) << menu.title;
        for (const AppMenuItem& item : menu.items)
            EXPECT_TRUE(i18n::try_tr(item.label)) << item.label;
    }
}

TEST(AppMenu, PanelsRowsFollowExperimentalAndPlugins) {
    struct Case {
        MenuRowEnv env;
        std::size_t rows;
        std::size_t plugins_child;  // drawn index of the Plugins item
    };
    // The first flag adds a row ahead of the Plugins item and moves its index from 10 to 11; the
    // second adds the Plugins row itself and leaves the index alone. With both set there are 11
    // rows, the last at drawn index 11, because the heading takes a child position but is not a
    // row.
    const Case cases[] = {
        {{false, false}, 9, 10},
        {{true, false}, 10, 11},
        {{false, true}, 10, 10},
        {{true, true}, 11, 11},
    };
    for (const Case& c : cases) {
        auto rows = application_menu_entries(5, c.env);
        EXPECT_EQ(rows.size(), c.rows);
        EXPECT_EQ(menu_child_index(5, 11, c.env), c.plugins_child);
        for (const auto& row : rows) EXPECT_NE(row.source->kind, MenuItemKind::heading);
        EXPECT_EQ(rows.back().source->kind == MenuItemKind::plugin_panels, c.env.plugin_groups);
    }
    // There are six menus, so index 6 is one past the end and gives an empty list.
    EXPECT_TRUE(application_menu_entries(6, {}).empty());
    // Headings count as drawn children: Exit is the 14th child of Application.
    EXPECT_EQ(menu_child_index(0, 13, {}), 13u);
}

TEST(AppMenu, MnemonicsTakeTheNextFreeLetter) {
    struct Case {
        std::vector<std::string> titles;
        std::vector<std::string> letters;
        std::vector<std::size_t> offsets;
    };
    // Letters are compared in lower case and offsets count UTF-8 bytes. Workspace finds w taken by
    // Window and uses o at 1; Panels finds p and a taken and uses n at 2. In the second list é is
    // taken and two bytes long, so écouter gets c at 2. A title with no free letter gets an empty
    // one and its own length as offset, as "--" and the last "ab" show. Digits count too.
    const Case cases[] = {
        {{"Application", "Library", "Playback", "Window", "Workspace", "Panels"},
         {"a", "l", "p", "w", "o", "n"},
         {0, 0, 0, 0, 1, 2}},
        {{"Éditer", "écouter", "--", "1 Two"}, {"é", "c", "", "1"}, {0, 2, 2, 0}},
        {{"Ab", "AB", "ab"}, {"a", "b", ""}, {0, 1, 2}},
        // A capital whose lower case is two characters (i and a combining
        // dot) takes the first of them: the letter a typed "i" matches.
        {{"\u0130zmir", "ix"}, {"i", "x"}, {0, 1}},
    };
    for (const Case& c : cases) {
        auto m = menu_mnemonics(c.titles);
        ASSERT_EQ(m.size(), c.titles.size());
        for (std::size_t i = 0; i < m.size(); ++i) {
            EXPECT_EQ(m[i].letter, c.letters[i]) << c.titles[i];
            EXPECT_EQ(m[i].offset, c.offsets[i]) << c.titles[i];
        }
    }
}

}  // namespace
}  // namespace zyv::panel_kit
