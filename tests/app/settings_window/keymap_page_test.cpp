// The Keymap page without QML: the stored text of a recorded keystroke, the
// recording's keys (a modifier alone, Escape with and without modifiers), the
// rows with their chips, clash lines and reset states, the Defaults section's
// buttons, its search, and the undo that recording or removing a chord drops.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QVariantList>

#include <optional>
#include <string>
#include <vector>

#include "app/actions/app_actions.h"
#include "app/keymap/keymap.h"
#include "app/keymap/keymap_table.h"
#include "app/settings_window/keymap_page.h"
#include "app/settings_window/settings_window.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "services/catalogue/catalogue_support.h"

namespace zyv::settings_window {
namespace {

namespace keys = panel_kit::keys;
using Overrides = keymap::Overrides;

class KeymapPage : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        i18n::select_locale(std::string("en-CA"));
        // A function's static is initialised once per process, so the actions are registered by
        // whichever test runs first and not again by the later ones.
        static const bool once = [] {
            app_actions::register_app_actions();
            keymap::init();
            return true;
        }();
        (void)once;
        // Overrides left by the previous test are cleared before the bindings and the window are
        // built, so both begin from the defaults.
        store({});
        keymap::build_key_bindings();
        w.emplace(panel_api::PanelContext{}, WindowSeams{});
        w->selectPage(int(SettingsPage::Keymap));
    }
    void TearDown() override { w.reset(); }

    // Replaces the whole map behind the window's back. A test that next reads rows depending on it
    // calls rebuild() first.
    static void store(const Overrides& overrides) {
        core::update_settings([&](core::Settings& s) { s.keymap = overrides; });
    }
    // Loads the settings again on each call, so the checks see what was really stored and not the
    // window's own state.
    static Overrides stored() { return core::load_settings().keymap; }

    // The key of the shown item whose key ends with `tail`; empty when none.
    QString key_of(const QString& tail) const {
        // Callers begin the tail with a bar, so an id that merely ends in the same letters does
        // not match.
        for (const auto& it : w->shown().items())
            if (it.key.endsWith(tail)) return it.key;
        return {};
    }
    QString row_key(std::string_view id) const {
        // The row is dereferenced unchecked, so the id has to be one in the keymap table.
        return key_of(QLatin1Char('|') + QString::fromStdString(keymap::find_row(id)->label_id()));
    }
    QVariantMap row_view(std::string_view id) const { return w->shown().extra(row_key(id)); }
    std::vector<std::string> chips(std::string_view id) const {
        std::vector<std::string> out;
        for (const QVariant& c : row_view(id).value("chips").toList())
            out.push_back(c.toMap().value("text").toString().toStdString());
        return out;
    }
    std::vector<std::string> clashes(std::string_view id) const {
        std::vector<std::string> out;
        for (const QVariant& c : row_view(id).value("clashes").toList())
            out.push_back(c.toString().toStdString());
        return out;
    }
    bool button_enabled(const char* row, const char* button) const {
        for (const QVariant& b : w->shown().extra(key_of(row)).value("buttons").toList())
            if (b.toMap().value("id").toString() == QLatin1String(button))
                return b.toMap().value("enabled").toBool();
        // A missing button fails the test by itself; otherwise the false returned here would
        // satisfy every check that a button is disabled.
        ADD_FAILURE() << "no button " << button << " on " << row;
        return false;
    }
    // Does what a user does: asks the row for a new chord, then presses the key. The result is
    // that of the key press, not whether a chord was stored.
    bool record(std::string_view id, std::string key, std::uint8_t mods, int qt_key = 0) {
        w->press(row_key(id), QStringLiteral("add"));
        return press_key(std::move(key), mods, qt_key);
    }
    bool press_key(std::string key, std::uint8_t mods, int qt_key = 0) {
        panel_kit::KeyInput input;
        // An empty key in the chord stands for a modifier pressed alone; the modifier itself then
        // comes in qt_key.
        input.chord = keys::Chord{std::move(key), mods};
        input.qt_key = qt_key;
        input.modifiers = mods;
        return record_chord_key(*w, input);
    }

    // Optional so that the window can be built after SetUp has prepared the settings, and anew for
    // each test.
    std::optional<SettingsWindow> w;
};

// The modifiers come out in one fixed order whatever order the flags are combined in. The hard
// case is "ctrl--", where the last dash is the key and the one before it the separator.
TEST(RecordedChord, ModifiersAreWrittenFnCtrlAltSuperShiftAndParseBack) {
    struct Case {
        keys::Chord chord;
        const char* text;
    };
    for (const Case& c : {
             Case{{"k", keys::kShift}, "shift-k"},
             Case{{"k", keys::kShift | keys::kCtrl | keys::kAlt | keys::kSuper | keys::kFn},
                  "fn-ctrl-alt-super-shift-k"},
             Case{{"escape", keys::kShift}, "shift-escape"},
             Case{{"-", keys::kCtrl}, "ctrl--"},
             Case{{"f5", 0}, "f5"},
         }) {
        EXPECT_EQ(recorded_chord_text(c.chord), c.text);
        EXPECT_EQ(keys::parse_chord(c.text), c.chord) << c.text;
    }
}

TEST_F(KeymapPage, RecordingTakesTheFirstRealKeyAndEscapeAloneCancels) {
    struct Case {
        const char* name;
        std::string key;  // empty: a modifier pressed alone
        std::uint8_t mods;
        bool still_recording;
        // No value means that no entry is stored and the defaults apply, which differs from an
        // empty list, an action with no chords. An entry holds the full list, so adding shift-k to
        // the default gives "space" and "shift-k".
        std::optional<std::vector<std::string>> stored;  // toggle_playback's entry
    };
    const std::vector<Case> cases{
        {"shift alone", "", keys::kShift, true, std::nullopt},
        {"escape", "escape", 0, false, std::nullopt},
        {"shift-escape", "escape", keys::kShift, false,
         std::vector<std::string>{"space", "shift-escape"}},
        {"ctrl-escape", "escape", keys::kCtrl, false,
         std::vector<std::string>{"space", "ctrl-escape"}},
        {"its own chord again", "space", 0, false, std::vector<std::string>{"space"}},
        {"shift-k", "k", keys::kShift, false, std::vector<std::string>{"space", "shift-k"}},
    };
    for (const Case& c : cases) {
        store({});
        // The key counts as taken in each case, even for a lone modifier or the Escape that
        // cancels, so neither reaches the ordinary bindings.
        EXPECT_TRUE(record("toggle_playback", c.key, c.mods, c.key.empty() ? Qt::Key_Shift : 0))
            << c.name;
        EXPECT_EQ(w->record().keymap_recording.has_value(), c.still_recording) << c.name;
        EXPECT_EQ(row_view("toggle_playback").value("recording").toBool(), c.still_recording)
            << c.name;
        const Overrides now = stored();
        const auto it = now.find("toggle_playback");
        EXPECT_EQ(it == now.end() ? std::nullopt : std::optional(it->second), c.stored) << c.name;
        // The lone modifier leaves its recording open. Ending it here gives the next case a clean
        // start and lets the check after the loop find nothing recording.
        cancel_chord_recording(*w);
    }
    // Nothing records: the key is left to the bindings.
    EXPECT_FALSE(press_key("k", 0));
}

TEST_F(KeymapPage, ARecordingMovesToTheLastRowAskedAndCancelEndsIt) {
    w->press(row_key("toggle_playback"), QStringLiteral("add"));
    w->press(row_key("toggle_mute"), QStringLiteral("add"));
    // One recording exists at a time: asking on a second row ends the first without storing
    // anything.
    EXPECT_FALSE(row_view("toggle_playback").value("recording").toBool());
    EXPECT_TRUE(row_view("toggle_mute").value("recording").toBool());
    w->press(row_key("toggle_mute"), QStringLiteral("cancel"));
    EXPECT_FALSE(w->record().keymap_recording);
    EXPECT_TRUE(stored().empty());
}

TEST_F(KeymapPage, AChordOnTwoActionsShowsTheClashOnBothAndTheRowCountsOnce) {
    // Taken before any clash exists, to show at the end that clash lines add no rows.
    const std::size_t rows = w->shown().rowCount();
    ASSERT_TRUE(record("toggle_playback", "k", keys::kShift));
    // A chord held by one action is no clash; the line appears once the second action takes it as
    // well.
    EXPECT_TRUE(clashes("toggle_mute").empty());
    ASSERT_TRUE(record("toggle_mute", "k", keys::kShift));
    const std::string play = keymap::find_row("toggle_playback")->label();
    const std::string mute = keymap::find_row("toggle_mute")->label();
    EXPECT_EQ(clashes("toggle_mute"),
              std::vector<std::string>{"Shift+K is also " + play + "; only one of them will fire"});
    EXPECT_EQ(clashes("toggle_playback"),
              std::vector<std::string>{"Shift+K is also " + mute + "; only one of them will fire"});
    // The recorded chord is added after the default one, and chips show the display form,
    // "Shift+K" for the stored "shift-k".
    EXPECT_EQ(chips("toggle_mute"), (std::vector<std::string>{"Ctrl+Shift+M", "Shift+K"}));

    // Both chords of a row used elsewhere: two lines, still one row.
    store({{"toggle_mute", {"shift-k", "ctrl-r"}}, {"toggle_playback", {"shift-k"}}});
    // The store was changed directly, so the rows have to be built again before their clashes are
    // read.
    w->rebuild();
    EXPECT_EQ(clashes("toggle_mute").size(), 2u);
    EXPECT_EQ(w->shown().rowCount(), rows);
}

TEST_F(KeymapPage, RemovingTheOnlyDefaultChordLeavesTheActionUnboundAndRestorable) {
    EXPECT_TRUE(row_view("toggle_playback").value("atDefaults").toBool());
    w->press(row_key("toggle_playback"), QStringLiteral("remove:space"));
    // The entry stays, with an empty list. Were it erased instead, the default chord would come
    // back.
    EXPECT_EQ(stored().at("toggle_playback"), std::vector<std::string>{});
    EXPECT_TRUE(chips("toggle_playback").empty());
    EXPECT_FALSE(row_view("toggle_playback").value("atDefaults").toBool());
    w->press(row_key("toggle_playback"), QStringLiteral("restore"));
    // Restoring erases the entry rather than writing the defaults into it.
    EXPECT_FALSE(stored().count("toggle_playback"));
    EXPECT_EQ(chips("toggle_playback"), std::vector<std::string>{"Space"});
    EXPECT_TRUE(button_enabled("|settings-keymap-undo-last", "undo"));
}

TEST_F(KeymapPage, ARowAtItsDefaultsResetsNothing) {
    // An entry equal to the defaults counts as at them.
    store({{"toggle_playback", {"space"}}});
    w->rebuild();
    // The chords are compared by value, so the mere presence of an entry does not make a row count
    // as changed.
    EXPECT_TRUE(row_view("toggle_playback").value("atDefaults").toBool());
    w->press(row_key("toggle_playback"), QStringLiteral("restore"));
    // Restoring here changes nothing: the entry is not even erased, and no undo is offered for a
    // reset that did nothing.
    EXPECT_EQ(stored().at("toggle_playback"), std::vector<std::string>{"space"});
    EXPECT_FALSE(button_enabled("|settings-keymap-undo-last", "undo"));
}

TEST_F(KeymapPage, RestoreEveryChordThenUndoAndWhatDropsTheUndo) {
    EXPECT_FALSE(button_enabled("|settings-keymap-restore-all", "restore"));
    EXPECT_FALSE(button_enabled("|settings-keymap-undo-last", "undo"));
    // The second id belongs to no row of the table. It must come back with the undo too, so the
    // copy has to hold the whole map and not just the rows shown.
    const Overrides mine{{"toggle_playback", {"k"}}, {"gone_from_this_build", {"ctrl-q"}}};
    store(mine);
    w->rebuild();
    EXPECT_TRUE(button_enabled("|settings-keymap-restore-all", "restore"));
    w->press(key_of("|settings-keymap-restore-all"), QStringLiteral("restore"));
    EXPECT_TRUE(stored().empty());
    EXPECT_FALSE(button_enabled("|settings-keymap-restore-all", "restore"));
    w->press(key_of("|settings-keymap-undo-last"), QStringLiteral("undo"));
    EXPECT_EQ(stored(), mine);
    // An undo can be used once; after it there is no copy left to go back to.
    EXPECT_FALSE(button_enabled("|settings-keymap-undo-last", "undo"));

    // A chord recorded after the reset drops the undo.
    w->press(key_of("|settings-keymap-restore-all"), QStringLiteral("restore"));
    ASSERT_TRUE(record("toggle_mute", "k", keys::kShift));
    EXPECT_FALSE(button_enabled("|settings-keymap-undo-last", "undo"));
    // The press goes straight to the window object, past the disabled look of the button, so the
    // undo itself has to do nothing. A copy still held would bring back the earlier overrides
    // here.
    w->press(key_of("|settings-keymap-undo-last"), QStringLiteral("undo"));
    EXPECT_EQ(stored(), (Overrides{{"toggle_mute", {"ctrl-shift-m", "shift-k"}}}));

    // So does a chord removed after a row's reset.
    store(mine);
    w->rebuild();
    w->press(row_key("toggle_playback"), QStringLiteral("restore"));
    EXPECT_TRUE(button_enabled("|settings-keymap-undo-last", "undo"));
    // The chord removed is on a different row from the one reset, yet it drops the undo all the
    // same.
    w->press(row_key("toggle_mute"), QStringLiteral("remove:ctrl-shift-m"));
    EXPECT_FALSE(button_enabled("|settings-keymap-undo-last", "undo"));
}

TEST_F(KeymapPage, TwoRestoresKeepOnlyTheSecondCopy) {
    store({{"toggle_playback", {"k"}}});
    w->rebuild();
    w->press(key_of("|settings-keymap-restore-all"), QStringLiteral("restore"));
    store({{"toggle_mute", {"j"}}});
    w->rebuild();
    w->press(key_of("|settings-keymap-restore-all"), QStringLiteral("restore"));
    // The first restore saved "k" for toggle_playback and the second saved "j" for toggle_mute.
    // Undo brings back just the second, so copies are replaced and not stacked.
    w->press(key_of("|settings-keymap-undo-last"), QStringLiteral("undo"));
    EXPECT_EQ(stored(), (Overrides{{"toggle_mute", {"j"}}}));
}

TEST_F(KeymapPage, TheSearchFindsRowsByTheirWordsAndTheDefaultsByTheirKeywords) {
    struct Case {
        const char* text;
        bool restore_all, undo, playback;
    };
    w->toggle_scope();  // the open page only
    for (const Case& c : {Case{"revert", true, false, false}, Case{"defaults", true, true, false},
                          Case{"toggle_playback", false, false, true},
                          Case{"Space", false, false, true}}) {
        // The four texts reach rows by different ways: a keyword of one button, a keyword shared
        // by both, an action's id, and the text of a chord as its chip shows it.
        w->set_search_text(c.text);
        // An item filtered out by the search has no key, so an empty key means that it is not
        // shown.
        EXPECT_EQ(!key_of("|settings-keymap-restore-all").isEmpty(), c.restore_all) << c.text;
        EXPECT_EQ(!key_of("|settings-keymap-undo-last").isEmpty(), c.undo) << c.text;
        EXPECT_EQ(!row_key("toggle_playback").isEmpty(), c.playback) << c.text;
    }
    // Every action row answers to "shortcut".
    w->set_search_text("shortcut");
    // The row count includes the headers, so they are taken off before comparing with the table. A
    // Defaults row that also matched would break the equality, and so would a change in the number
    // of groups.
    EXPECT_EQ(w->shown().rowCount() - 6, keymap::keymap_table().size());  // six group headers
}

TEST_F(KeymapPage, TheClashIndexAnswersAsTheClashSearch) {
    std::size_t clashes_seen = 0;
    // The three sets cover the plain defaults, a chord stored on two actions, and an action left
    // with no chords beside one given a new chord.
    for (const Overrides& o :
         {Overrides{},
          Overrides{{"toggle_playback", {"ctrl-r", "shift-k"}}, {"toggle_mute", {"shift-k"}}},
          Overrides{{"play_random", {}}, {"type_ahead_next", {"ctrl-g"}}}}) {
        const keymap::ClashIndex index(o);
        const auto table = keymap::keymap_table();
        for (std::size_t i = 0; i < table.size(); ++i) {
            std::vector<std::string> probes = keymap::effective_keys(table[i], o);
            // Besides the action's own chords, each row is asked about five fixed ones it may not
            // have, so the answer for a chord about to be added is compared too.
            for (const char* p : {"ctrl-r", "shift-k", "space", "ctrl-g", "tab"}) probes.push_back(p);
            // The index is asked by position, so its order has to be that of the table.
            const auto keys = index.keys(i);
            EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()),
                      keymap::effective_keys(table[i], o));
            for (const std::string& text : probes) {
                // The plain search is the reference. The index must name the same clash, not just
                // agree that there is one, and must find none where the search finds none.
                const auto want = keymap::find_clash(table[i], text, o);
                EXPECT_EQ(index.find(table[i], text), want) << table[i].id << " " << text;
                clashes_seen += want.has_value();
            }
        }
    }
    // Two lookups that found nothing at all would agree everywhere, so this makes sure that many
    // real clashes were compared.
    EXPECT_GT(clashes_seen, 100u);
}

}  // namespace
}  // namespace zyv::settings_window
