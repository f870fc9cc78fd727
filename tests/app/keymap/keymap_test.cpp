// The keymap: the table, the rebuild from settings.json's overrides, the
// shortcut labels, dispatch by id, the user's edits, resets and clashes.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/actions/app_actions.h"
#include "app/keymap/keymap.h"
#include "app/keymap/overrides.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "i18n/locales.h"
#include "panel_api_support.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/actions/key_matcher.h"
#include "panel_kit/actions/keymap_rows.h"

namespace zyv::keymap {
namespace {

using panel_kit::KeyBindingSpec;

// Evaluated during static initialisation, so temp_home() has run before any test body loads or
// stores settings.
const bool kHome = !core::testing::temp_home().empty();

// Returns a copy of the dispatcher's list in its own order, so a later rebuild does not change a
// list that a test already holds.
std::vector<KeyBindingSpec> installed() {
    return panel_kit::KeyDispatcher::instance().bindings();
}

// The installed bindings of an action, as "keys@context".
std::vector<std::string> bindings_of(std::string_view action) {
    std::vector<std::string> out;
    // A binding without a context is written with "-", as in "alt-f4@-" for quit, so that it
    // cannot be taken for one bound in a named context.
    for (const auto& b : installed())
        if (b.action == action) out.push_back(b.keys + "@" + b.context.value_or("-"));
    return out;
}

// Replaces the whole override map instead of merging into it. It only writes the settings: a test
// that looks at the installed bindings calls build_key_bindings() next, and one that uses a
// KeymapResets page calls reread().
void store(Overrides overrides) {
    core::update_settings([&](core::Settings& s) { s.keymap = overrides; });
}

// Starts each test from the default keymap. The settings and the key dispatcher outlive a single
// test, so overrides left by the one before have to be cleared here.
class Keymap : public ::testing::Test {
protected:
    void SetUp() override {
        // A function-local static runs its initialiser once per process, so the actions are
        // registered and the keymap initialised a single time, however many tests use the fixture.
        static const bool once = [] {
            app_actions::register_app_actions();
            init();
            return true;
        }();
        (void)once;
        // The overrides are emptied before the rebuild because the rebuild takes the keys from the
        // stored settings; the other way round, the last test's overrides would still be
        // installed.
        store({});
        build_key_bindings();
    }
};

TEST_F(Keymap, TableRowsAndActions) {
    const auto table = keymap_table();
    ASSERT_EQ(table.size(), 104u);
    // Both counters add up booleans, one for each matching row.
    std::size_t blocked = 0, workspace = 0;
    for (const KeymapRow& row : table) {
        EXPECT_TRUE(panel_kit::find_action(row.action)) << row.action;
        blocked += row.by_id_blocked();
        workspace += row.context == RowContext::workspace;
        // The guarded-keys test below dereferences the parse result of installed keys without a
        // check, so a default that does not parse has to be caught here.
        for (const auto& key : row.defaults())
            EXPECT_TRUE(panel_kit::keys::parse_keystroke(key)) << row.id << " " << key;
    }
    EXPECT_EQ(blocked, 8u);
    // With the ten guarded rows counted further down, 104 - 84 - 10 leaves ten rows in other
    // contexts, such as stamp_line in the lyrics editor and quit, which has none.
    EXPECT_EQ(workspace, 84u);
    EXPECT_EQ(find_row("open_quick_play")->group, KeymapGroup::library);
    EXPECT_EQ(find_row("toggle_playback")->label_id(), "keymap-toggle-playback");
    // The description is looked up in the selected locale, so the locale is fixed before the
    // wording is compared. The label id above does not depend on it.
    i18n::select_locale(std::string("en-CA"));
    EXPECT_EQ(find_row("tag_genres")->description(),
              "Open the genre tagger over the tracks with no genre");
    // The same 19 that fill indexes 0 to 18 of the installed list, ahead of the first table row.
    EXPECT_EQ(fixed_bindings().size(), 19u);
}

// The rows whose effect is not plain from their label say it under it.
TEST_F(Keymap, RowsThatNeedItCarryADescription) {
    const struct {
        const char* id;
        const char* says;
    } cases[] = {
        {"cue", "Drop a session marker at the playing position. Markers last until zyv closes"},
        {"toggle_design_mode", "Flip whether panels can be rearranged in place"},
        {"toggle_resize_lock", "Flip whether panel resizing is reserved for design mode"},
        {"toggle_seams", "Show or hide the dividers between panels"},
        {"toggle_zoom", "Fill the dock with the last-clicked panel group, or back out of it"},
        {"close_panel", "Close the active panel in the focused panel group"},
        {"next_tab", "Show the next tab in the focused panel group"},
        {"prev_tab", "Show the previous tab in the focused panel group"},
        {"bookmark", "Drop a bookmark at the playing position"},
        {"open_console", "Open the log console"},
        {"go_to_time", "Type a timestamp and jump to it"},
        {"open_signals", "Open the signals window, the pool behind every panel's routes"},
        {"open_power_search",
         "Open a search window over its own query, so a search here leaves the workspace alone"},
    };
    for (const auto& c : cases) {
        const KeymapRow* row = find_row(c.id);
        // An assertion and not an expectation, because the next line dereferences the row.
        ASSERT_TRUE(row) << c.id;
        EXPECT_EQ(row->description(), c.says) << c.id;
    }
}

// same_type() compares which action a value is, not which object: two separate builds of one name
// match, and two names do not, however alike they look.
TEST_F(Keymap, ActionsBuildByNameExceptTheMenuCommand) {
    auto settings = panel_kit::build_action("zyv::OpenSettings");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->same_type(*panel_kit::build_action("zyv::OpenSettings")));
    EXPECT_TRUE(
        panel_kit::build_action("zyv::Cue")->same_type(*panel_kit::build_action("zyv::Cue")));
    EXPECT_FALSE(
        panel_kit::build_action("zyv::Cue")->same_type(*panel_kit::build_action("zyv::CuePrev")));
    // A menu command carries a text to run, and its name alone builds nothing. The failure comes
    // back as an error with a message that names the action.
    auto menu = panel_kit::build_action("zyv::MenuCommand");
    ASSERT_FALSE(menu);
    EXPECT_EQ(menu.error().message, "zyv::MenuCommand cannot be built from JSON");
    // Names outside the "zyv::" prefix are registered in the same registry and build the same way.
    EXPECT_TRUE(panel_kit::build_action("rename::Apply"));
    EXPECT_EQ(panel_kit::find_action("lyrics::StampLine")->documentation,
              "Stamp the cursor's line with the playback position and step on.");
}

// The context depends on the row and on the key text together. A key with Control or Alt types no
// text, so it leaves a guarded context for the plain "Workspace"; a row that is not guarded keeps
// its own context whatever the key.
TEST_F(Keymap, EffectiveContextWidensModifiedChordsOfGuardedRows) {
    struct Case {
        const char* row;
        const char* text;
        std::optional<std::string> context;
    };
    // Shift alone does not widen: shift-m stays guarded, while ctrl-shift-l becomes "Workspace".
    // One row can have both kinds, as seek_forward does with right and alt-right. A text that does
    // not parse keeps the row's guarded context, and a row with no context stays without one.
    const Case cases[] = {
        {"toggle_playback", "space", std::string(kGuardedContext)},
        {"bookmark_named", "shift-m", std::string(kGuardedContext)},
        {"ab_repeat", "ctrl-shift-l", "Workspace"},
        {"seek_forward", "alt-right", "Workspace"},
        {"seek_forward", "right", std::string(kGuardedNavContext)},
        {"toggle_playback", "nonsense-x", std::string(kGuardedContext)},
        {"open_settings", "space", "Workspace"},
        {"quit", "ctrl-q", std::nullopt},
        {"stamp_line", "ctrl-enter", "LyricsEdit"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(effective_context(find_row(c.row)->context_text(), c.text), c.context)
            << c.row << " " << c.text;
}

TEST_F(Keymap, DefaultsInstallInOrderAfterTheFixedOnes) {
    const auto list = installed();
    ASSERT_GE(list.size(), 19u);
    // The order of the list is part of what is checked: the fixed bindings come first and the
    // table's rows follow in table order.
    EXPECT_EQ(list[0], (KeyBindingSpec{"tab", "tag_editor::FieldTab", "TagField"}));
    EXPECT_EQ(list[13].context, "ShaderEditor > Input");
    EXPECT_EQ(list[19],
              (KeyBindingSpec{"space", "zyv::TogglePlayback", std::string(kGuardedContext)}));
    // A row with two default keys installs one binding for each, in the order the table gives
    // them.
    EXPECT_EQ(bindings_of("zyv::OpenSettings"),
              (std::vector<std::string>{"ctrl-,@Workspace", "ctrl-i@Workspace"}));
    EXPECT_EQ(
        bindings_of("zyv::AbRepeat"),
        (std::vector<std::string>{"l@" + std::string(kGuardedContext), "ctrl-shift-l@Workspace"}));
    EXPECT_EQ(bindings_of("zyv::Quit"), (std::vector<std::string>{"alt-f4@-"}));
    // The label shows only the first key of a row: open_settings has ctrl-, and ctrl-i, and reads
    // "Ctrl+,".
    EXPECT_EQ(panel_kit::shortcut_label("open_settings"), "Ctrl+,");
    EXPECT_EQ(panel_kit::shortcut_label("toggle_mute"), "Ctrl+Shift+M");
    EXPECT_EQ(panel_kit::shortcut_label("open_about"), "Shift+F1");
    EXPECT_EQ(panel_kit::shortcut_label("decrease_font_size"), "Ctrl+-");
    EXPECT_EQ(panel_kit::shortcut_label("toggle_zoom"), "Shift+Esc");
    // A row with no key to show gives no label at all, not an empty text.
    EXPECT_EQ(panel_kit::shortcut_label("cue_next"), std::nullopt);
}

TEST_F(Keymap, OverridesReplaceDefaults) {
    // One set of overrides, with the bindings expected for the action in the form bindings_of()
    // gives and the label expected for the row.
    struct Case {
        Overrides overrides;
        const char* action;
        std::vector<std::string> bound;
        const char* id;
        std::optional<std::string> label;
    };
    const std::string g1(kGuardedContext);
    // An entry with an empty list unbinds the row, which differs from having no entry, where the
    // defaults apply. In the bookmark case the two keys of one row land in different contexts: m
    // stays guarded and ctrl-r is widened to "Workspace".
    const Case cases[] = {
        {{{"toggle_playback", {}}}, "zyv::TogglePlayback", {}, "toggle_playback", std::nullopt},
        {{{"open_settings", {"ctrl-shift-o"}}},
         "zyv::OpenSettings",
         {"ctrl-shift-o@Workspace"},
         "open_settings",
         "Ctrl+Shift+O"},
        {{{"bookmark", {"m", "ctrl-r"}}},
         "zyv::AddBookmark",
         {"m@" + g1, "ctrl-r@Workspace"},
         "bookmark",
         "M"},
        // A text that does not parse binds nothing but still labels the row.
        {{{"cue", {"hyper-q", "q"}}}, "zyv::Cue", {"q@" + g1}, "cue", "hyper-q"},
        {{{"no_such_row", {"ctrl-q"}}}, "zyv::Quit", {"alt-f4@-"}, "quit", "Alt+F4"},
    };
    for (const Case& c : cases) {
        // Each case replaces the overrides of the one before, so nothing accumulates over the
        // loop.
        store(c.overrides);
        build_key_bindings();
        EXPECT_EQ(bindings_of(c.action), c.bound) << c.action;
        EXPECT_EQ(panel_kit::shortcut_label(c.id), c.label) << c.id;
        // Other rows keep their defaults.
        EXPECT_EQ(bindings_of("zyv::NextTrack"),
                  (std::vector<std::string>{"ctrl-right@Workspace"}));
    }
    // The override of no row survives in the settings.
    EXPECT_EQ(core::load_settings().keymap.count("no_such_row"), 1u);
    // The play-random binding stays beside the overriding bookmark one.
    store({{"bookmark", {"m", "ctrl-r"}}});
    // Both rows now have ctrl-r in "Workspace". The rebuild installs a key shared by two rows
    // twice and drops neither; clashes are reported by find_clash() instead.
    build_key_bindings();
    EXPECT_EQ(bindings_of("zyv::PlayRandom"), (std::vector<std::string>{"ctrl-r@Workspace"}));
}

TEST_F(Keymap, BindingsAddedOutsideAreCarriedWithOneWarning) {
    panel_api::testing::LogLines log{std::string(kKeymapTarget)};
    // Goes straight to the dispatcher and leaves the settings untouched, so the keymap knows
    // nothing of it until a rebuild meets it. As rebuilds carry it along, the one in SetUp does
    // not remove it for later tests either.
    ASSERT_TRUE(panel_kit::KeyDispatcher::instance().add_binding(
        {"ctrl-alt-k", "zyv::OpenConsole", std::string("Workspace")}));
    // An ordinary edit of another row, made because it rebuilds the bindings. That rebuild is what
    // finds the outside binding and logs it.
    add_binding("cue_next", "ctrl-alt-n");
    EXPECT_EQ(bindings_of("zyv::OpenConsole"),
              (std::vector<std::string>{"f12@Workspace", "ctrl-alt-k@Workspace"}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("ctrl-alt-k"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("carried through the rebind"), std::string::npos);
    // The second rebuild meets the same outside binding, carries it again and stays silent.
    build_key_bindings();
    EXPECT_EQ(log.lines().size(), 1u) << "logged once";
    const auto list = installed();
    EXPECT_EQ(list.back().keys, "ctrl-alt-k") << "after the table's bindings";
}

TEST_F(Keymap, EditsSeedTheDefaultsAndAlwaysSave) {
    // The row has no override yet, so its defaults are copied into the new entry before the key is
    // appended: two defaults and one addition make three. Without the seeding, adding a key would
    // take the defaults away.
    add_binding("open_settings", "ctrl-shift-p");
    EXPECT_EQ(core::load_settings().keymap.at("open_settings"),
              (std::vector<std::string>{"ctrl-,", "ctrl-i", "ctrl-shift-p"}));
    // Adding a key the row already has leaves the list at three.
    add_binding("open_settings", "ctrl-shift-p");
    EXPECT_EQ(core::load_settings().keymap.at("open_settings").size(), 3u);
    EXPECT_EQ(bindings_of("zyv::OpenSettings").size(), 3u);

    // Removing the only key stores an empty list and keeps the entry. Erasing the entry would
    // bring the default space back.
    remove_binding("toggle_playback", "space");
    EXPECT_TRUE(core::load_settings().keymap.at("toggle_playback").empty());
    EXPECT_TRUE(bindings_of("zyv::TogglePlayback").empty());
    EXPECT_FALSE(keymap_is_default(*find_row("toggle_playback"), core::load_settings().keymap));

    // An id of no row is stored (empty-seeded) and binds nothing.
    add_binding("gone_row", "ctrl-9");
    EXPECT_EQ(core::load_settings().keymap.at("gone_row"), (std::vector<std::string>{"ctrl-9"}));
}

// A page holds its own copy of the overrides and at most one earlier state, which the next
// effective reset replaces and an undo uses up.
TEST_F(Keymap, ResetsKeepOneUndoCopy) {
    KeymapResets page;
    store({{"cue", {"q"}}, {"quit", {"ctrl-q"}}});
    build_key_bindings();
    // The overrides were stored without going through the page, so it has to read them again
    // before it resets anything.
    page.reread();

    page.restore_action("open_settings");  // at its defaults: nothing, no undo copy
    EXPECT_FALSE(page.has_undo());

    // The undo copy is now the state with both cue and quit. The reset erases the entry, saves and
    // rebuilds, so the default n is bound again at once.
    page.restore_action("cue");
    EXPECT_EQ(page.overrides(), (Overrides{{"quit", {"ctrl-q"}}}));
    EXPECT_EQ(bindings_of("zyv::Cue"),
              (std::vector<std::string>{"n@" + std::string(kGuardedContext)}));
    page.restore_action("toggle_playback");  // at defaults: keeps the earlier copy
    // This one changes something, so the copy taken before cue was restored is replaced by the
    // state with quit alone.
    page.restore_action("quit");
    EXPECT_TRUE(page.overrides().empty());
    page.undo_last_reset();
    EXPECT_EQ(core::load_settings().keymap, (Overrides{{"quit", {"ctrl-q"}}}))
        << "only the state before the second restore comes back";
    EXPECT_FALSE(page.has_undo());
    page.undo_last_reset();  // nothing left to undo
    EXPECT_EQ(core::load_settings().keymap, (Overrides{{"quit", {"ctrl-q"}}}));

    // One entry belongs to a row and the other to none, to show that restore_all() empties the map
    // and does not walk the table.
    store({{"quit", {"ctrl-q"}}, {"old_row", {"x"}}});
    page.reread();
    page.restore_all();
    EXPECT_TRUE(core::load_settings().keymap.empty()) << "ids of no row go too";
    // The undo brings back the entry of no row as well, hence two.
    page.undo_last_reset();
    EXPECT_EQ(core::load_settings().keymap.size(), 2u);
}

// A clash needs the same key and contexts that can both be active. The candidate key's context is
// the effective one, so the same row can clash on a key with Control and not on a plain one.
TEST_F(Keymap, ClashesNeedOverlappingContexts) {
    struct Case {
        const char* row;
        const char* text;
        Overrides overrides;
        std::optional<std::string> clash;  // the other row's id
    };
    // Bookmark with ctrl-r widens to "Workspace" and meets play_random there. Quit has no context
    // and so overlaps the guarded space of toggle_playback. Ctrl-n clashes with new_window from
    // toggle_playback but not from type_ahead_next, whose context is separate. In the last case
    // previous_track is unbound, which frees ctrl-left.
    const Case cases[] = {
        {"bookmark", "ctrl-r", {}, "play_random"},
        {"bookmark", "m", {}, std::nullopt},
        {"bookmark", "m", {{"cue", {"m"}}}, "cue"},
        {"quit", "space", {}, "toggle_playback"},
        {"toggle_playback", "ctrl-w", {}, "close_window"},
        {"type_ahead_next", "ctrl-n", {}, std::nullopt},
        {"toggle_playback", "ctrl-n", {}, "new_window"},
        {"cue", "f2", {}, "rename_track"},
        {"open_settings", "ctrl-,", {}, std::nullopt},  // its own key
        {"next_track", "ctrl-left", {{"previous_track", {}}}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The overrides are passed in and nothing is stored, so a key can be tried before it is
        // saved. The answer is the other row's label, which is why the expected id is turned into
        // a label below.
        auto clash = find_clash(*find_row(c.row), c.text, c.overrides);
        std::optional<std::string> expected;
        if (c.clash) expected = find_row(*c.clash)->label();
        EXPECT_EQ(clash, expected) << c.row << " " << c.text;
    }
}

// Every default key of the guarded rows against the installed bindings: a
// plain key stands aside for each context that owns the keys (a search
// field, a live type-ahead phrase, menu navigation, a focused control and,
// for the seek and step rows, a navigating panel) and runs its action in the
// bare workspace; a key with Control or Alt runs it everywhere.
TEST_F(Keymap, GuardedKeysStandAsideForEachContextThatOwnsThem) {
    namespace k = panel_kit::keys;
    // A matcher of the test's own, filled from the installed bindings, so the context rules are
    // checked without a window, focus or key events.
    k::KeyMatcher matcher;
    std::vector<k::Binding> bindings;
    for (const auto& spec : installed()) {
        k::Binding b;
        b.chords = *k::parse_keystroke(spec.keys);
        b.action = spec.action;
        // Predicates are parsed with the matcher's own name table, the one the stacks below intern
        // into; a context matches only if both sides get the same id for a name.
        if (spec.context) b.context = k::Predicate::parse(*spec.context, matcher.names());
        bindings.push_back(std::move(b));
    }
    matcher.set_bindings(std::move(bindings));
    // What a keystroke runs with these contexts declared, outermost first.
    auto first_action = [&](const std::string& keys, std::vector<std::string> levels) {
        k::ContextStack stack;
        for (const auto& name : levels) stack.levels.push_back({matcher.names().intern(name)});
        // Only the first chord is pressed. That is enough for single-chord keys, and the check on
        // pending fails if the matcher waits for more.
        auto outcome = matcher.press(k::parse_keystroke(keys)->front(), stack, 0);
        EXPECT_FALSE(outcome.pending) << keys;
        // The fired entries are indexes into the matcher's bindings, and the first is taken as the
        // action that runs. An empty text means that nothing fired.
        return outcome.fired.empty() ? std::string()
                                     : matcher.bindings()[outcome.fired.front()].action;
    };
    const std::vector<std::string> owners = {"SearchInput", "TypeAhead", "MenuNav",
                                             "FocusedControl", "PanelNav"};
    std::size_t rows = 0;
    for (const KeymapRow& row : keymap_table()) {
        if (row.context != RowContext::guarded && row.context != RowContext::guarded_nav) continue;
        ++rows;
        for (const std::string& key : row.defaults()) {
            // A key whose effective context was widened to "Workspace" no longer stands aside for
            // anyone: alt-right on a seek row is not plain, right is.
            const bool plain = effective_context(row.context_text(), key) != "Workspace";
            EXPECT_EQ(first_action(key, {"Workspace"}), row.action) << row.id << " " << key;
            for (const std::string& owner : owners) {
                // PanelNav takes plain keys only from the guarded_nav rows. So space on
                // toggle_playback is excluded for the first four owners and still runs under
                // PanelNav, while right on seek_forward is excluded for all five.
                const bool excluded =
                    plain && (owner != "PanelNav" || row.context == RowContext::guarded_nav);
                const std::string ran = first_action(key, {"Workspace", owner});
                // Not equal, rather than empty, because another binding may own the same key in
                // that context.
                if (excluded)
                    EXPECT_NE(ran, row.action) << row.id << " " << key << " in " << owner;
                else
                    EXPECT_EQ(ran, row.action) << row.id << " " << key << " in " << owner;
            }
            EXPECT_NE(first_action(key, {}), row.action) << row.id << " outside the workspace";
        }
    }
    // Guards the loop itself: if the filter above matched no rows, the other checks would pass
    // without testing anything.
    EXPECT_EQ(rows, 10u) << "six G1 rows and four G2 rows";
}

TEST_F(Keymap, DispatchByIdRefusesBlockedAndUnhandledRows) {
    int runs = 0;
    // The handler runs inside dispatch_by_id(), so the count can be read without processing
    // events.
    ASSERT_TRUE(panel_kit::set_action_handler("zyv::OpenTasks", [&] { ++runs; }));
    EXPECT_TRUE(panel_kit::dispatch_by_id("open_tasks", nullptr));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(panel_kit::dispatch_by_id("next_tab", nullptr)) << "blocked";
    EXPECT_FALSE(panel_kit::dispatch_by_id("no_such_id", nullptr));
    // A runner differs from a handler in that it answers whether it took the action; false makes
    // the dispatch fail as if the row had no handler.
    ASSERT_TRUE(
        panel_kit::set_action_runner("zyv::OpenChat", [](std::string_view) { return false; }));
    EXPECT_FALSE(panel_kit::dispatch_by_id("open_chat", nullptr)) << "not available";
    // Both are cleared because the registry outlives the test, and the first handler holds a
    // reference to the local counter.
    panel_kit::set_action_handler("zyv::OpenTasks", {});
    panel_kit::set_action_runner("zyv::OpenChat", {});
}

}  // namespace
}  // namespace zyv::keymap
