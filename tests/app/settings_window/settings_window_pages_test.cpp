// The settings window's Playback, Development and Workspace pages without
// QML: what each row shows and where its choices go (the player, the live
// setters, the stored settings, the packages folder); and the notice the
// pages' copy buttons leave.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The workspace fixture first: it brings the settings record before Qt.
#include "app/workspace/workspace_support.h"

#include <QQuickWindow>

#include "app/integrations/kwin/kwin.h"
#include "app/settings_window/application_page.h"
#include "app/settings_window/confirm.h"
#include "app/settings_window/playback_page.h"
#include "app/settings_window/settings_window.h"
#include "app/settings_window/shader_mirror.h"
#include "app/settings_window/workspace_files.h"
#include "app/settings_window/workspace_page.h"
#include "app/startup/display_session.h"
#include "app/workspace/window_shader.h"
#include "app/workspaces/package_store.h"
#include "base/atomic_file.h"
#include "core/panel/dock_state.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_changes.h"
#include "core/store/settings_store.h"
#include "dock/tree/stack_panel.h"
#include "dock/tree/tab_panel.h"
#include "i18n/locales.h"
#include "i18n/time_texts.h"
#include "library/support/temp_dir.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_api/toast/toast.h"
#include "panel_kit/slider/slider_spec.h"
#include "panel_kit/windows/window_registry.h"
#include "services/player/player.h"

namespace zyv::settings_window {
namespace {

namespace fs = std::filesystem;

// Base of the page tests. The expected texts below are English, so a locale left selected by an
// earlier test would make them fail; selecting it again before each test keeps the tests
// independent of their order.
class PagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
    }
};

// The shown item whose key ends with `tail`; null when none.
const panel_api::SettingsItems::Item* item_of(const SettingsWindow& w, const QString& tail) {
    // Keys are matched by their end because the front part holds the page and section. The tails
    // passed in begin with a bar, which anchors them at the last part of the key. The pointer goes
    // into the window's own item list, so the tests look an item up again after a press or a new
    // value instead of keeping it.
    for (const auto& it : w.shown().items())
        if (it.key.endsWith(tail)) return &it;
    // Null is an ordinary answer here: many tests use it to show that a row is absent.
    return nullptr;
}

// Returns a copy of the key, which stays usable when the rows are rebuilt, unlike the pointer from
// item_of. A row that is not shown gives an empty string, so tests check for that before they send
// the key back to the window.
QString key_of(const SettingsWindow& w, const QString& tail) {
    const auto* it = item_of(w, tail);
    return it ? it->key : QString();
}

// A player without an engine: its modes are stored and read all the same.
class PlaybackPage : public PagesTest {
protected:
    // Hides the base SetUp, so it has to call it for the locale. The context holds a bare pointer
    // to the player; the fixture owns the player, and so keeps it alive longer than the windows
    // that the tests create on their own stack.
    void SetUp() override {
        PagesTest::SetUp();
        services::PlayerEnv env;
        env.library_db = dir / "library.db";
        player = std::make_unique<services::Player>(std::move(env));
        context.player = player.get();
    }
    // Declared before the player on purpose: members are destroyed in reverse order, so the player
    // is gone before the folder with its database is removed.
    library::testing_support::TempDir dir;
    std::unique_ptr<services::Player> player;
    panel_api::PanelContext context;
};

// Where low equals high the result is exact: values under 30, over 43200 or not a number have one
// right answer. The other cases accept any multiple of the step near the input, so 1003 may give
// 960, 1020 or 1080, and the test does not fix which way the function rounds.
TEST(LiveBuffer, DraggedValuesSnapToTheTimeStepsAndStayInRange) {
    struct Case {
        float dragged;
        std::uint32_t low, high, step;
    };
    // The NAN case matters because comparisons with it are false, so a plain clamp would let it
    // through, and converting it to an integer is undefined. It has to end at the low bound, 30.
    for (const Case& c : {Case{30, 30, 30, 1}, Case{43200, 43200, 43200, 1}, Case{5, 30, 30, 1},
                          Case{1e9f, 43200, 43200, 1}, Case{NAN, 30, 30, 1},
                          Case{101.7f, 95, 105, 5}, Case{1003, 960, 1080, 60},
                          Case{7000, 6900, 7200, 300}, Case{30000, 29700, 30600, 900}}) {
        const std::uint32_t v = live_buffer_value(c.dragged);
        EXPECT_GE(v, c.low) << c.dragged;
        EXPECT_LE(v, c.high) << c.dragged;
        // The step grows with the value: 5 seconds near 100, 60 near 1000, 300 near 7000 and 900
        // near 30000. The exact cases pass 1 as their step, which any number satisfies.
        EXPECT_EQ(v % c.step, 0u) << c.dragged << " gave " << v;
    }
}

// The range follows from the length: 900 seconds at 16,000 and 40,000 bytes a second give 14.4 MB
// and 36.0 MB. A playing stream adds its own figure, 60 times 24,000 = 1.44 MB, shown as 1.4 MB.
// Units are decimal, which is why the 32 MiB floor reads as 33.6 MB.
TEST(LiveBuffer, TheDescriptionAddsThePlayingStreamAndTheCapWhenKnown) {
    i18n::select_locale(std::string("en-CA"));
    // Each part is a sentence of its own, so the joined text reads as sentences.
    const std::string lead =
        "How far back a live stream is kept, so it can be paused and rewound. Uses about ";
    struct Case {
        std::uint32_t secs;
        std::optional<double> rate;
        std::optional<std::uint64_t> memory;
        std::string text;
    };
    // A rate of zero or below counts as unknown and adds no sentence, the same as no rate at all.
    // In the last case a tenth of the memory would be just 100 KB, so the floor takes over.
    for (const Case& c : {
             Case{900, std::nullopt, std::nullopt, lead + "14.4 MB to 36.0 MB of memory."},
             Case{900, 0.0, std::nullopt, lead + "14.4 MB to 36.0 MB of memory."},
             Case{900, -5.0, std::nullopt, lead + "14.4 MB to 36.0 MB of memory."},
             Case{60, 24000.0, std::nullopt,
                  lead + "960 KB to 2.4 MB of memory. 1.4 MB for the stream playing now."},
             // A tenth of 8 GB; a small machine still gets 32 MiB.
             Case{30, std::nullopt, 8'000'000'000ull,
                  lead + "480 KB to 1.2 MB of memory. Never more than 800.0 MB."},
             Case{30, std::nullopt, 1'000'000ull,
                  lead + "480 KB to 1.2 MB of memory. Never more than 33.6 MB."},
         })
        EXPECT_EQ(live_buffer_description(c.secs, c.rate, c.memory), c.text) << c.secs;
}

// Each choice has to arrive in three places: the running player, the stored settings and the row
// as it is shown next. Checking one alone would miss a setter that updates the player but forgets
// the store, or the reverse.
TEST_F(PlaybackPage, QueueChoicesGoToThePlayerAndAreStored) {
    SettingsWindow w(context, {});
    w.selectPage(int(SettingsPage::Playback));
    const QString keep = key_of(w, QStringLiteral("|settings-playback-keep-playing"));
    ASSERT_FALSE(keep.isEmpty());
    // The value sent is the position of the choice in its list: 0 is off and 2 is weighted.
    w.setValue(keep, 2);
    EXPECT_EQ(player->settings().session.continuation, core::ContinuationMode::weighted);
    EXPECT_EQ(core::load_settings().session.continuation, core::ContinuationMode::weighted);
    EXPECT_EQ(item_of(w, QStringLiteral("|settings-playback-keep-playing"))->row.value, 2.0f);
    w.setValue(keep, 0);
    EXPECT_EQ(player->settings().session.continuation, core::ContinuationMode::off);

    // Similar is stored, but without similar ordering Random shows as current.
    const QString order = key_of(w, QStringLiteral("|settings-playback-play-order"));
    ASSERT_FALSE(order.isEmpty());
    w.setValue(order, 1);
    EXPECT_EQ(core::load_settings().session.shuffle_mode, core::ShuffleMode::similar);
    // The stored wish and the mode in effect are kept apart. The store says similar either way,
    // while the player and the row follow whether similar ordering can be had at the moment.
    EXPECT_EQ(player->similar_shuffle_active(), services::similar_available());
    EXPECT_EQ(item_of(w, QStringLiteral("|settings-playback-play-order"))->row.value,
              services::similar_available() ? 1.0f : 0.0f);
    // Without similar ordering the row already shows 0 at this point, yet choosing 0 still has to
    // replace the stored similar with random. A setter that compared with the shown value would
    // skip the write.
    w.setValue(order, 0);
    EXPECT_EQ(core::load_settings().session.shuffle_mode, core::ShuffleMode::random);
}

TEST_F(PlaybackPage, SectionsComeInOrderWithTheirIcons) {
    SettingsWindow w(context, {});
    w.selectPage(int(SettingsPage::Playback));
    // Only section headers are collected, as pairs of title id and icon. Comparing the whole
    // vector checks order, number and icons at once, so a new or moved section fails here until
    // the list is updated.
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& it : w.shown().items())
        if (it.section) shown.emplace_back(it.head.title_id, it.head.icon);
    const std::vector<std::pair<std::string, std::string>> want{
        {"settings-playback-section-queue", "icons/list-music.svg"},
        {"settings-playback-section-stepping", "icons/move-horizontal.svg"},
        {"settings-playback-section-streaming", "icons/radio.svg"},
        {"settings-playback-section-startup", "icons/play.svg"},
        {"settings-playback-section-ratings", "icons/star.svg"}};
    EXPECT_EQ(shown, want);
}

// Both queue choices are cards that explain each entry; Similar is offered
// only while similar ordering is available.
TEST_F(PlaybackPage, QueueChoicesAreCardsWithDescriptionsAndSimilarOnlyWhenAvailable) {
    struct Case {
        bool analysis, embeddings;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        // The two flags are set before the window is made, so the rows it builds already see them.
        // They belong to the process and not to the window, which is why they are cleared after
        // the loop.
        core::set_acoustic_analysis(c.analysis);
        core::set_embeddings_ready(c.embeddings);
        SettingsWindow w(context, {});
        w.selectPage(int(SettingsPage::Playback));
        struct Block {
            const char* row;
            std::vector<std::string> titles;
        };
        for (const Block& b : {Block{"settings-playback-play-order", {"Random", "Similar"}},
                               Block{"settings-playback-keep-playing",
                                     {"Off", "Continue", "Weighted"}}}) {
            // The same checks run for both rows, whichever case is active: an unavailable Similar
            // stays in the list and is merely disabled, so the number of cards does not change.
            const QString key = key_of(w, QStringLiteral("|") + b.row);
            ASSERT_FALSE(key.isEmpty()) << b.row;
            const QVariantMap extra = w.shown().extra(key);
            EXPECT_EQ(extra.value("element").toString(), "option-cards") << b.row;
            const QVariantList options = extra.value("options").toList();
            ASSERT_EQ(options.size(), qsizetype(b.titles.size())) << b.row;
            for (qsizetype i = 0; i < options.size(); ++i) {
                const QVariantMap o = options[i].toMap();
                EXPECT_EQ(o.value("title").toString().toStdString(), b.titles[std::size_t(i)]);
                // A card's value must equal its position, since that number is what the page
                // receives through setValue and turns into a mode.
                EXPECT_EQ(o.value("value").toInt(), i) << b.row;
                EXPECT_FALSE(o.value("description").toString().isEmpty())
                    << b.row << " " << b.titles[std::size_t(i)];
            }
        }
        const QVariantList order =
            w.shown().extra(key_of(w, QStringLiteral("|settings-playback-play-order")))
                .value("options")
                .toList();
        // Random has to stay open in both cases, so there is a play order to choose even when
        // Similar is closed.
        EXPECT_TRUE(order[0].toMap().value("enabled").toBool());
        // No plugin offers radio here: the descriptions alone decide.
        EXPECT_EQ(order[1].toMap().value("enabled").toBool(), c.analysis && c.embeddings);
    }
    core::set_acoustic_analysis(false);
    core::set_embeddings_ready(false);
}

// Runs the snapping through the whole path: the dragged number goes to the window, the player
// keeps the snapped one, and the row shows what the player kept. Thus 10 is stored as 30 and 50000
// as 43200.
TEST_F(PlaybackPage, TheLiveBufferSliderStoresSnappedValuesAtItsEnds) {
    SettingsWindow w(context, {});
    w.selectPage(int(SettingsPage::Playback));
    const QString key = key_of(w, QStringLiteral("|settings-playback-live-buffer"));
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(w.shown().extra(key).value("element").toString(), "time-slider");
    struct Case {
        double dragged;
        std::uint32_t stored;
    };
    for (const Case& c : {Case{10, 30}, Case{43200, 43200}, Case{50000, 43200}, Case{30, 30}}) {
        w.setValue(key, c.dragged);
        EXPECT_EQ(player->live_buffer_secs(), c.stored) << c.dragged;
        EXPECT_EQ(item_of(w, QStringLiteral("|settings-playback-live-buffer"))->row.value,
                  float(c.stored));
    }
    // Two values between the ends, checked by their step alone: 101 lies where steps are 5
    // seconds, 1003 where they are a minute.
    w.setValue(key, 101);
    EXPECT_EQ(player->live_buffer_secs() % 5, 0u) << player->live_buffer_secs();
    w.setValue(key, 1003);
    EXPECT_EQ(player->live_buffer_secs() % 60, 0u) << player->live_buffer_secs();
}

TEST_F(PlaybackPage, StartupAndRatingRowsSetTheLiveValuesAndStoreThem) {
    // Stored as on first, so that switching it off below is a real change whatever the settings
    // held before.
    core::update_settings([](core::Settings& s) { s.restore_last_track = true; });
    SettingsWindow w(context, {});
    w.selectPage(int(SettingsPage::Playback));
    const QString restore = key_of(w, QStringLiteral("|settings-playback-restore-last-session"));
    ASSERT_FALSE(restore.isEmpty());
    w.setValue(restore, 0);
    EXPECT_FALSE(core::load_settings().restore_last_track);
    EXPECT_EQ(item_of(w, QStringLiteral("|settings-playback-restore-last-session"))->row.value,
              0.0f);

    w.setValue(key_of(w, QStringLiteral("|settings-playback-rating-scale")), 1);
    EXPECT_EQ(core::rating_style(), core::RatingStyle::numeric);
    EXPECT_EQ(core::load_settings().look.bundle.appearance.rating_style,
              core::RatingStyle::numeric);
    // The current value is read and then inverted, so the test works from either starting state
    // and does not rely on a default.
    const bool dots = core::rating_dots();
    w.setValue(key_of(w, QStringLiteral("|settings-playback-unrated-dots")), dots ? 0 : 1);
    EXPECT_EQ(core::rating_dots(), !dots);
    EXPECT_EQ(core::load_settings().look.bundle.appearance.rating_dots, !dots);
}

TEST_F(PlaybackPage, SteppingRowsShowThePlayersClampedValuesAndSetThem) {
    // A player that starts from a stored length that is no number (the
    // store keeps a preview below the range from reaching it at all).
    core::update_settings([](core::Settings& s) {
        // The fixture's player was built before these values were stored. The test therefore
        // stores them first and then builds a second player that starts from them.
        s.step_ms = NAN;
        s.step_preview_ms = 3;
    });
    services::PlayerEnv env;
    env.library_db = dir / "library.db";
    // The new player is built before the old one is destroyed by the assignment. From then on the
    // pointer in the context is stale, so it has to be set again before a window is made from that
    // context.
    player = std::make_unique<services::Player>(std::move(env));
    context.player = player.get();
    SettingsWindow w(context, {});
    w.selectPage(int(SettingsPage::Playback));
    const QString step = key_of(w, QStringLiteral("|settings-playback-step"));
    const QString preview = key_of(w, QStringLiteral("|settings-playback-step-preview"));
    ASSERT_FALSE(step.isEmpty());
    ASSERT_FALSE(preview.isEmpty());
    // A stored length that is no number falls back to 25 ms, and the row shows that value and not
    // the stored one.
    EXPECT_EQ(item_of(w, QStringLiteral("|settings-playback-step"))->row.value, 25.0f);
    EXPECT_EQ(item_of(w, QStringLiteral("|settings-playback-step-preview"))->row.value,
              player->step_preview_ms());
    EXPECT_GE(player->step_preview_ms(), 10.0f);
    EXPECT_EQ(item_of(w, QStringLiteral("|settings-playback-step"))->row.unit, "ms");
    // A key press on either slider moves one ms, as the strip steps it.
    for (const auto& [id, from] : {std::pair{"|settings-playback-step", 25.0f},
                                   std::pair{"|settings-playback-step-preview", 100.0f}}) {
        // The key step is worked out as a fraction of the slider, as the control does it: take the
        // fraction of the start value, add or subtract one key step, and turn the sum back into a
        // value. From 25 that must give exactly 26 and 24, from 100 exactly 101 and 99.
        const auto& row = item_of(w, QString::fromUtf8(id))->row;
        panel_kit::SliderSpec spec;
        spec.min = row.min;
        spec.max = row.max;
        spec.fine_step = row.fine_step;
        const float at = panel_kit::slider_fraction(spec, from);
        const float step = panel_kit::slider_key_step(spec);
        EXPECT_EQ(panel_kit::slider_value_at(spec, at + step), from + 1) << id;
        EXPECT_EQ(panel_kit::slider_value_at(spec, at - step), from - 1) << id;
    }

    // Counts the player's change signals, to show that one accepted change gives one signal and an
    // unchanged value gives none.
    int notices = 0;
    QObject::connect(player.get(), &services::Player::changed, [&] { ++notices; });
    struct Case {
        const QString* key;
        double dragged;
        float step, preview;
    };
    // The last two columns are the state after the case, so they carry over: a preview dragged to
    // 1 becomes 10 and stays 10 while the step is moved, until the last case sets it to 250. The
    // step is held between 1 and 5000.
    for (const Case& c : {Case{&preview, 1, 25, 10}, Case{&step, 40, 40, 10},
                          Case{&step, 9000, 5000, 10}, Case{&step, 0, 1, 10},
                          Case{&preview, 250, 1, 250}}) {
        w.setValue(*c.key, c.dragged);
        EXPECT_EQ(player->step_ms(), c.step) << c.dragged;
        EXPECT_EQ(player->step_preview_ms(), c.preview) << c.dragged;
    }
    // Five cases and five signals, so values that had to be clamped count as changes too, once
    // each.
    EXPECT_EQ(notices, 5);
    // The value it already has changes nothing.
    w.setValue(step, 1);
    EXPECT_EQ(notices, 5);
}

// The words typed are mostly not in the row's id, as with timeshift or nudge. No page is selected
// first, and the hits belong to more than one page: beta finds a Development row, the others
// Playback rows. Nudge and audition tell the two similar stepping rows apart.
TEST_F(PlaybackPage, TheSearchKeepsTheRowsItsWordsName) {
    SettingsWindow w(context, {});
    struct Case {
        const char* text;
        std::vector<const char*> kept;
        std::vector<const char*> dropped;
    };
    for (const Case& c :
         {Case{"timeshift", {"|settings-playback-live-buffer"}, {"|settings-playback-play-order"}},
          Case{"weighted",
               {"|settings-playback-keep-playing"},
               {"|settings-playback-play-order", "|settings-playback-unrated-dots"}},
          Case{"nudge", {"|settings-playback-step"}, {"|settings-playback-step-preview"}},
          Case{"audition", {"|settings-playback-step-preview"}, {"|settings-playback-step"}},
          Case{"beta", {"|settings-development-experimental-panels"}, {}},
          // A matching section title keeps all its rows.
          Case{"ratings",
               {"|settings-playback-rating-scale", "|settings-playback-unrated-dots"},
               {"|settings-playback-live-buffer"}}}) {
        // One window serves all cases, so each new text also has to replace the result of the one
        // before and bring back rows that it had hidden.
        w.set_search_text(c.text);
        for (const char* k : c.kept) EXPECT_TRUE(item_of(w, k)) << c.text << " " << k;
        for (const char* k : c.dropped) EXPECT_FALSE(item_of(w, k)) << c.text << " " << k;
    }
}

// A copy button of the pages writes the clipboard and says so with the one
// "copied" notice, a success: copying again puts it in the first's place
// instead of stacking another.
TEST_F(PagesTest, CopyButtonsLeaveOneCopiedNoticeHoweverOftenTheyCopy) {
    // The desktop operations are shared by the whole process. They are saved here and put back at
    // the end, because the replacement below writes into a local vector that does not outlive this
    // test.
    const panel_api::DesktopOps saved = panel_api::desktop_ops();
    std::vector<std::string> copied;
    panel_api::DesktopOps ops = saved;
    // Only the text copy is replaced; the remaining operations keep the saved behaviour.
    ops.copy_text = [&](const std::string& text) { copied.push_back(text); };
    panel_api::set_desktop_ops(ops);
    core::update_settings([](core::Settings& s) { s.mcp_enabled = true; });
    struct Copy {
        const char* what;
        SettingsPage page;
        const char* key_tail;
    };
    for (const Copy& c :
         {Copy{"control socket", SettingsPage::Application, "|settings-application-socket-path"},
          Copy{"MCP client configuration", SettingsPage::Mcp, "|settings-page-mcp"}}) {
        SCOPED_TRACE(c.what);
        copied.clear();
        // Each case registers a window of its own, so its stack of notices starts empty and the
        // count of one belongs to this case alone. The window has to be registered before the
        // press, as the notice is later read by this id.
        QQuickWindow shown_in;
        const auto id = panel_kit::register_window(&shown_in);
        SettingsWindow w({}, {});
        w.selectPage(int(c.page));
        const QString key = key_of(w, QString::fromUtf8(c.key_tail));
        ASSERT_FALSE(key.isEmpty());
        w.press(key, QStringLiteral("copy"));
        w.press(key, QStringLiteral("copy"));
        // Both presses must really copy. Without this check, a second press that did nothing would
        // also leave a single notice.
        ASSERT_EQ(copied.size(), 2u);
        EXPECT_FALSE(copied[0].empty());
        const panel_api::ToastStack* toasts = panel_api::toast_stack_of(id);
        ASSERT_TRUE(toasts);
        EXPECT_EQ(toasts->entries().size(), 1u);
        // Goes on to the next case, because reading the last entry of an empty stack is undefined.
        // The expectation above has already recorded the failure, and the cleanup after the loop
        // still runs.
        if (toasts->entries().empty()) continue;
        const panel_api::Toast& shown = toasts->entries().back().toast;
        EXPECT_EQ(shown.key, "copied");
        EXPECT_EQ(shown.kind, panel_api::ToastKind::Success);
        EXPECT_EQ(shown.message, "Copied to clipboard");
    }
    core::update_settings([](core::Settings& s) { s.mcp_enabled = false; });
    panel_api::set_desktop_ops(saved);
}

TEST_F(PagesTest, TheExperimentalSwitchSetsTheLiveFlagAndStoresIt) {
    SettingsWindow w({}, {});
    w.selectPage(int(SettingsPage::Development));
    const QString key = key_of(w, QStringLiteral("|settings-development-experimental-panels"));
    ASSERT_FALSE(key.isEmpty());
    // Works from whatever the flag is now and asks for the opposite, so the check does not depend
    // on the default.
    const bool was = core::experimental();
    w.setValue(key, was ? 0 : 1);
    EXPECT_EQ(core::experimental(), !was);
    EXPECT_EQ(core::load_settings().experimental, !was);
    // Without a player the Playback page keeps the rows that need none.
    w.selectPage(int(SettingsPage::Playback));
    // This window was made with an empty context. The live buffer belongs to the player and
    // disappears with it, while the rating scale is a setting of its own and stays.
    EXPECT_FALSE(item_of(w, QStringLiteral("|settings-playback-live-buffer")));
    EXPECT_TRUE(item_of(w, QStringLiteral("|settings-playback-rating-scale")));
}

// ---- the Workspace page

using workspace::testing::dump_of;
using workspace::testing::LogCapture;
using workspace::testing::tree_shape;

// Every package a case stores is named with this prefix and removed after.
constexpr const char* kPrefix = "pages-";

// Gives the workspace tests a packages folder without packages from other cases. Tests store
// packages under the shared prefix, open the page and then look at its rows.
class WorkspacePage : public workspace::testing::WorkspaceTest {
protected:
    // Cleans before the test as well as after it, because a run that was broken off may have left
    // packages behind that would show up as extra rows or taken names.
    void SetUp() override {
        WorkspaceTest::SetUp();
        remove_own_packages();
    }
    void TearDown() override { remove_own_packages(); }
    // Removes entries that have both a file and the test prefix. An entry without a path has no
    // file to delete. The rfind call with position 0 is a test for the beginning of the name, so a
    // name with the prefix further on is left alone.
    static void remove_own_packages() {
        for (const auto& e : workspaces::scan_workspace_folder(core::workspaces_dir()))
            if (e.path && e.name.rfind(kPrefix, 0) == 0) fs::remove(*e.path);
    }
    // A stored package named `name` with `meta` as its card.
    static void store(const std::string& name, core::WorkspaceMeta meta = {}) {
        core::WorkspaceBundle b;
        b.name = name;
        b.meta = std::move(meta);
        // A fatal assertion leaves only this helper and not the test that called it, so after a
        // failed save the test goes on and fails again where it looks for the package.
        ASSERT_TRUE(workspaces::save_workspace_bundle(core::workspaces_dir(), b));
    }
    // Selecting the page also builds its rows. Tests that need a workspace window, or none,
    // therefore set it before they call this.
    static SettingsWindow* open(SettingsWindow& w) {
        w.selectPage(int(SettingsPage::Workspace));
        return &w;
    }
    // Takes the end of a key, as item_of does, and gives the map of values that the row's own
    // element reads, such as its buttons, byline or chips.
    static QVariantMap extra(const SettingsWindow& w, const QString& tail) {
        return w.shown().extra(key_of(w, tail));
    }
    // The buttons of a list row: id and whether it is enabled.
    static std::vector<std::pair<std::string, bool>> buttons(const SettingsWindow& w,
                                                             const QString& tail) {
        // The order of the buttons is kept, so comparing the result checks their order together
        // with their state.
        std::vector<std::pair<std::string, bool>> out;
        for (const QVariant& b : extra(w, tail).value("buttons").toList())
            out.emplace_back(b.toMap().value("id").toString().toStdString(),
                             b.toMap().value("enabled").toBool());
        return out;
    }
};

using Buttons = std::vector<std::pair<std::string, bool>>;

// The Panel Presets hint: running text with the two menu entries as chips,
// saying where a preset comes from and that it stays with this workspace.
TEST_F(WorkspacePage, ThePanelPresetsHintSaysWhereAPresetComesFromAndWhereItLives) {
    i18n::select_locale(std::string("en-CA"));
    SettingsWindow w({}, {});
    open(w);
    // Rebuilds the sentence from its segments. A segment with a key is a chip and is put in
    // brackets, the others are plain text, and single spaces join them. The line therefore reads
    // as a user would see it, with the chips at their places.
    std::string line;
    for (const QVariant& seg : extra(w, "|panel-presets-hint").value("segments").toList()) {
        const QVariantMap m = seg.toMap();
        line += (line.empty() ? "" : " ") +
                (m.contains("key") ? "[" + m.value("key").toString().toStdString() + "]"
                                   : m.value("text").toString().toStdString());
    }
    EXPECT_EQ(line,
              "One configured panel each, saved from a panel's own menu and added back from "
              "[Add Panel] then [Presets] in any panel menu. They belong to this workspace "
              "only; another workspace won't have them.");
}

// Apply and Overwrite need a workspace window to act on, while Export and Delete work on stored
// data. That is the rule behind the enabled flags here, and it is the same for packages and for
// layouts.
TEST_F(WorkspacePage, WithTheWindowClosedApplyAndOverwriteAreOffAndTheTreeIsAbsent) {
    store("pages-Mine");
    core::update_settings([](core::Settings& s) {
        s.look.bundle.layouts = {{"Main", core::Json::object(), std::nullopt}};
    });
    SettingsWindow w({}, {});
    // Set explicitly, so the test does not depend on which workspace a new settings window starts
    // with.
    w.record().workspace = nullptr;
    open(w);
    EXPECT_EQ(buttons(w, "|workspace-row:pages-Mine"),
              (Buttons{{"apply", false}, {"export", true}, {"overwrite", false}, {"delete", true}}));
    EXPECT_EQ(buttons(w, "|preset-row:Main"),
              (Buttons{{"apply", false}, {"export", true}, {"overwrite", false}, {"delete", true}}));
    EXPECT_TRUE(item_of(w, "|settings-workspace-composition-hint"));
    EXPECT_TRUE(item_of(w, "|settings-workspace-composition-closed"));
    EXPECT_FALSE(item_of(w, "|tree-row0"));
    // No window to take a layout from; a whole look is still saved from the settings.
    std::map<std::string, Buttons> heads;
    for (const auto& it : w.shown().items())
        if (it.section)
            for (const auto& b : it.head.buttons)
                heads[it.head.title_id].emplace_back(b.id, b.enabled);
    EXPECT_EQ(heads["settings-workspace-section-layouts"],
              (Buttons{{"workspace-save-current", false}, {"workspace-import", true}}));
    EXPECT_EQ(heads["settings-workspace-section-workspaces"],
              (Buttons{{"workspace-save-current", true}, {"workspace-import", true}}));
    // The role chips still change the settings.
    w.press(key_of(w, "|preset-row:Main"), "primary");
    EXPECT_EQ(core::load_settings().look.bundle.primary_layout, std::optional<std::string>("Main"));
}

TEST_F(WorkspacePage, ABuiltInRowOffersOnlyItsChevronBadgeAndApply) {
    // Uses the first built-in entry, whatever its name, so the test holds when the list of
    // built-ins changes. It must not be empty, since its first element is read below.
    const auto builtins = workspaces::builtin_workspace_entries();
    ASSERT_FALSE(builtins.empty());
    SettingsWindow w({}, {});
    open(w);
    const QString tail = QString::fromStdString("|workspace-row:" + builtins[0].name);
    const QVariantMap e = extra(w, tail);
    EXPECT_EQ(e.value("badge").toString(), "Built-in");
    EXPECT_EQ(e.value("chevron").toString(), "icons/chevron-right.svg");
    EXPECT_EQ(buttons(w, tail).size(), 1u);
    EXPECT_EQ(buttons(w, tail)[0].first, "apply");
    // Its card is read-only: no inputs, no Save Card.
    w.press(key_of(w, tail), "chevron");
    EXPECT_EQ(extra(w, tail).value("chevron").toString(), "icons/chevron-down.svg");
    EXPECT_FALSE(w.record().card_editable);
    EXPECT_FALSE(item_of(w, "|card:author"));
    EXPECT_FALSE(item_of(w, "|card-save"));
}

TEST_F(WorkspacePage, BylinesShowTrimmedAuthorsAndBlankOnesNone) {
    core::WorkspaceMeta padded, blank;
    // Two stored authors, one with spaces around it and one of spaces only. The first has to be
    // trimmed for display, and the second has to count as no author.
    padded.author = "  Ann Lee ";
    blank.author = "   ";
    store("pages-Padded", padded);
    store("pages-Blank", blank);
    SettingsWindow w({}, {});
    open(w);
    EXPECT_EQ(extra(w, "|workspace-row:pages-Padded").value("byline").toString(), "by Ann Lee");
    // Asks whether the value exists at all: a row for a blank author has no byline entry, not an
    // empty one.
    EXPECT_FALSE(extra(w, "|workspace-row:pages-Blank").contains("byline"));
    EXPECT_EQ(stored_workspace_authors().count("pages-Blank"), 0u);
}

TEST_F(WorkspacePage, SaveCurrentTrimsTheNameAndAsksBeforeReplacing) {
    SettingsWindow w({}, {});
    open(w);
    // The test reads the name field through this one reference the whole time. It stays valid only
    // while saving empties the text in place and does not remove the entry.
    auto& field = w.record().fields[std::string(kWorkspaceNameField)];
    field = "  pages-Evening  ";
    save_current_workspace(w);
    // The file is named after the trimmed name, and the emptied field is the sign that the save
    // went through.
    EXPECT_TRUE(fs::exists(core::workspaces_dir() / "pages-Evening.json"));
    EXPECT_EQ(field, "");
    EXPECT_FALSE(w.record().confirm);
    // The same name again is now taken, so the save stops at a question. The typed name stays in
    // the field until the answer comes, which lets the user cancel and change it.
    field = "pages-Evening";
    save_current_workspace(w);
    ASSERT_TRUE(w.record().confirm);
    EXPECT_EQ(w.record().confirm->kind, PendingConfirm::Kind::OverwriteWorkspace);
    EXPECT_EQ(w.record().confirm->name, "pages-Evening");
    EXPECT_EQ(field, "pages-Evening");
    EXPECT_EQ(w.confirm_view().value("title").toString(), "Overwrite workspace \"pages-Evening\"?");
    // Answering yes carries out the save that was held back, and only then is the field emptied.
    w.confirm_pending(0);
    EXPECT_EQ(field, "");
    // A blank name does nothing at all.
    field = "   ";
    save_current_workspace(w);
    EXPECT_FALSE(w.record().confirm);
}

TEST_F(WorkspacePage, TheCardSavesTrimmedTextsAndTheBylineFollows) {
    core::WorkspaceMeta meta;
    // The card offers no way to change this date in the test, so it shows whether a save keeps the
    // parts of the stored card that were not edited.
    meta.created = "2024-03-05";
    meta.version = "1";
    store("pages-Card", meta);
    SettingsWindow w({}, {});
    open(w);
    w.press(key_of(w, "|workspace-row:pages-Card"), "chevron");
    ASSERT_TRUE(w.record().card_editable);
    // Opening the card copies the stored texts into the window's fields. Editing changes those
    // copies, and the package itself is not written before the save press.
    EXPECT_EQ(w.record().fields[card_field("version")], "1");
    EXPECT_TRUE(item_of(w, "|card:author"));
    w.setText(key_of(w, "|card:author"), "  Bo  ");
    w.setText(key_of(w, "|card:version"), "");
    // The package is loaded from the folder again, so the checks see what was written and not what
    // the window still holds. An emptied version has to be stored as empty and must not fall back
    // to the old 1.
    w.press(key_of(w, "|card-save"), "save");
    const auto saved = workspaces::load_workspace_package("pages-Card");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->meta.author, "Bo");
    EXPECT_EQ(saved->meta.version, "");
    EXPECT_EQ(saved->meta.created, "2024-03-05");
    EXPECT_EQ(extra(w, "|workspace-row:pages-Card").value("byline").toString(), "by Bo");
    // Deleting the package whose card is open closes the card and the row goes.
    w.press(key_of(w, "|workspace-row:pages-Card"), "delete");
    EXPECT_FALSE(w.record().expanded_workspace);
    EXPECT_FALSE(item_of(w, "|workspace-row:pages-Card"));
    EXPECT_FALSE(item_of(w, "|card:author"));
}

TEST(WorkspaceCard, TheDateLineNamesTheDatesThereAre) {
    i18n::select_locale(std::string("en-CA"));
    struct Case {
        const char* created;
        const char* updated;
        std::optional<std::string> line;
    };
    // The expected day comes from the same function, so the cases do not depend on how the locale
    // writes a date. The two checks after it make sure that it really was formatted and still
    // names the year.
    const std::string day = format_stored_date("2024-03-05");
    EXPECT_NE(day, "2024-03-05");
    EXPECT_NE(day.find("2024"), std::string::npos);
    // A created date of one space counts as none. Text that is no date is shown as it is, and so
    // is 2024-02-30, which has the right shape but is not a day in the calendar.
    for (const Case& c : {Case{"", "", std::nullopt}, Case{"2024-03-05", "", "Created " + day},
                          Case{" ", "2024-03-05", "Updated " + day},
                          Case{"2024-03-05", "2024-03-05", "Created " + day + ", updated " + day},
                          Case{"last spring", "", "Created last spring"},
                          Case{"2024-02-30", "", "Created 2024-02-30"}}) {
        core::WorkspaceMeta m;
        m.created = c.created;
        m.updated = c.updated;
        EXPECT_EQ(card_date_line(m), c.line) << c.created << "|" << c.updated;
    }
}

// A stored date with one-digit parts reads as that date; one the calendar has
// not is padded; anything else stays as stored.
TEST(WorkspaceCard, StoredDatesReadOneOrTwoDigitPartsAndPadWhatTheCalendarLacks) {
    i18n::select_locale(std::string("en-CA"));
    // The assertion after this makes the cases meaningful: if the full date were returned
    // unformatted, they could not tell a parsed date from a raw one.
    const std::string jan5 = format_stored_date("2024-01-05");
    ASSERT_NE(jan5, "2024-01-05");
    struct Case {
        const char* stored;
        std::string shown;
    };
    // Three groups of input. One or two digits that form a real day give the formatted date, also
    // with spaces around. Digits that form no real day, such as month 13, are padded to two
    // places. Three digits, an empty part, a fourth part or another separator leave the text as
    // stored.
    for (const Case& c :
         {Case{"2024-1-5", jan5}, Case{" 2024-01-5 ", jan5}, Case{"2024-2-30", "2024-02-30"},
          Case{"2024-13-5", "2024-13-05"}, Case{"2024-001-05", "2024-001-05"},
          Case{"2024/01/05", "2024/01/05"}, Case{"2024-01-05-1", "2024-01-05-1"},
          Case{"soon", "soon"}, Case{"2024--5", "2024--5"}})
        EXPECT_EQ(format_stored_date(c.stored), c.shown) << c.stored;
}

TEST_F(WorkspacePage, AnEmptyReadOnlyCardSaysSoAndNothingElse) {
    store("pages-Bare");
    SettingsWindow w({}, {});
    open(w);
    // Opened by a direct call with true, which gives the read-only card, although a stored
    // package's own chevron opens it for editing. The direct call does not refresh the rows, so
    // the rebuild after it is needed.
    toggle_workspace_card(w, "pages-Bare", true);
    w.rebuild();
    EXPECT_TRUE(item_of(w, "|card-empty"));
    EXPECT_FALSE(item_of(w, "|card-dates"));
    EXPECT_FALSE(item_of(w, "|card-line:author"));
}

// A card's lines are values beside their labels, a long description whole.
TEST_F(WorkspacePage, ACardsDescriptionIsAWholeValueBesideItsLabel) {
    core::WorkspaceMeta meta;
    meta.author = "Ann";
    // At 300 characters, any shortening on the way from the package to the row would show in the
    // comparison below.
    meta.description = std::string(300, 'x');
    store("pages-Told", meta);
    SettingsWindow w({}, {});
    open(w);
    toggle_workspace_card(w, "pages-Told", true);
    w.rebuild();
    EXPECT_EQ(extra(w, "|card-line:author").value("value").toString(), "Ann");
    EXPECT_EQ(extra(w, "|card-line:description").value("value").toString().toStdString(),
              meta.description);
}

TEST_F(WorkspacePage, LayoutRolesMoveAndDeletingThePrimaryClearsItEverywhere) {
    core::update_settings([](core::Settings& s) {
        // The two layouts are empty objects, because this test is about roles and names. The
        // window is made with an empty layout for the same reason.
        s.look.bundle.layouts = {{"A", core::Json::object(), std::nullopt},
                                 {"B", core::Json::object(), std::nullopt}};
    });
    auto ws = make(workspace::LayoutChoice::empty());
    SettingsWindow w({}, {});
    w.record().workspace = ws.get();
    open(w);
    // Reads the role chips of a row as flags, primary first and mini second.
    auto chips = [&](const char* tail) {
        std::vector<bool> out;
        for (const QVariant& c : extra(w, tail).value("chips").toList())
            out.push_back(c.toMap().value("active").toBool());
        return out;
    };
    w.press(key_of(w, "|preset-row:A"), "primary");
    w.press(key_of(w, "|preset-row:A"), "mini");
    EXPECT_EQ(chips("|preset-row:A"), (std::vector<bool>{true, true}));
    // Only one layout can be primary, so giving the role to B takes it from A. The mini role is
    // separate and stays with A, which leaves A with {false, true} and B with {true, false}.
    w.press(key_of(w, "|preset-row:B"), "primary");
    EXPECT_EQ(chips("|preset-row:A"), (std::vector<bool>{false, true}));
    EXPECT_EQ(chips("|preset-row:B"), (std::vector<bool>{true, false}));
    // The open workspace window has to learn of the new role as well, not just the settings.
    EXPECT_EQ(ws->primary_layout_name(), std::optional<std::string>("B"));
    w.press(key_of(w, "|preset-row:B"), "primary");  // again: no primary at all
    EXPECT_FALSE(core::load_settings().look.bundle.primary_layout);
    w.press(key_of(w, "|preset-row:B"), "primary");
    // The primary name is held in the page's record, the stored settings and the workspace window.
    // All three have to drop it, or one of them would go on naming a layout that is gone. The mini
    // role on A is not touched.
    w.press(key_of(w, "|preset-row:B"), "delete");
    EXPECT_FALSE(w.record().primary_layout);
    EXPECT_FALSE(core::load_settings().look.bundle.primary_layout);
    EXPECT_FALSE(ws->primary_layout_name());
    EXPECT_EQ(ws->mini_layout_name(), std::optional<std::string>("A"));
    EXPECT_FALSE(item_of(w, "|preset-row:B"));
}

TEST_F(WorkspacePage, SavingALayoutUnderATakenNameWaitsForTheConfirmation) {
    core::update_settings([](core::Settings& s) {
        // Stored before the workspace is made, so that it opens with a panel in it. Its dump then
        // differs from the empty object of Main, which is how the test sees whether Main was
        // overwritten.
        s.look.layout = dump_of(test::stack(0, {}, {test::tabs({test::leaf("one")})}));
        s.look.bundle.layouts = {{"Main", core::Json::object(), std::nullopt}};
    });
    auto ws = make();
    SettingsWindow w({}, {});
    w.record().workspace = ws.get();
    open(w);
    auto& field = w.record().fields[std::string(kLayoutNameField)];
    field = " Main ";
    // The typed name has spaces around it and still counts as taken, so names are compared after
    // trimming. Until the answer, both the stored layout and the text as typed stay unchanged.
    save_current_layout(w);
    ASSERT_TRUE(w.record().confirm);
    EXPECT_EQ(w.record().confirm->kind, PendingConfirm::Kind::OverwriteLayout);
    EXPECT_EQ(core::load_settings().look.bundle.layouts[0].dump, core::Json::object());
    EXPECT_EQ(field, " Main ");
    w.confirm_pending(0);
    EXPECT_NE(core::load_settings().look.bundle.layouts[0].dump, core::Json::object());
    EXPECT_EQ(field, "");
    // A free name needs no question: the layout is added at once and the field is emptied.
    field = "Second";
    save_current_layout(w);
    EXPECT_EQ(core::load_settings().look.bundle.layouts.size(), 2u);
    EXPECT_EQ(field, "");

    // Overwriting with the window gone keeps the layout and still empties the field.
    const auto before = core::load_settings().look.bundle.layouts[1];
    field = "typed";
    w.record().workspace = nullptr;
    // The question is put directly, as if the window had closed while the dialog was open.
    // Confirming then finds no workspace.
    w.ask({PendingConfirm::Kind::OverwriteLayout, {}, "Second", {}, false});
    w.confirm_pending(0);
    EXPECT_EQ(core::load_settings().look.bundle.layouts[1], before);
    EXPECT_EQ(field, "");
}

TEST_F(WorkspacePage, PresetRowsNameTheirKindAndAreDeletedFromTheirOwnPool) {
    core::update_settings([](core::Settings& s) {
        // Three kinds of preset: a panel name that the program does not know, shown in title case
        // with a general icon; no panel name at all, shown as an unknown panel; and a known panel
        // with an icon of its own.
        s.look.bundle.panel_presets = {{"Same", core::Json{{"panel_name", "pages kind"}}},
                                       {"Bare", core::Json::object()},
                                       {"Known", core::Json{{"panel_name", "spacer"}}}};
        // A second preset called Same in the global pool. The equal names make sure that a delete
        // goes by the pool of the row and not by the name alone.
        s.presets.panel_presets = {{"Same", core::Json{{"panel_name", "pages kind"}}}};
    });
    SettingsWindow w({}, {});
    open(w);
    const QVariantMap queue = extra(w, "|panel-preset-row:Same");
    EXPECT_EQ(queue.value("icon").toString(), "icons/copy.svg");
    EXPECT_EQ(queue.value("kind").toString(), "Pages Kind");
    EXPECT_EQ(extra(w, "|panel-preset-row:Bare").value("kind").toString(), "Unknown panel");
    EXPECT_EQ(extra(w, "|panel-preset-row:Known").value("icon").toString(),
              "icons/square-dashed.svg");
    ASSERT_TRUE(item_of(w, "|global-preset-row:Same"));
    w.press(key_of(w, "|global-preset-row:Same"), "delete");
    EXPECT_TRUE(core::load_settings().presets.panel_presets.empty());
    // All three presets of the workspace must still be there, and the global section shows its
    // empty line once its last row is gone.
    EXPECT_EQ(core::load_settings().look.bundle.panel_presets.size(), 3u);
    EXPECT_TRUE(item_of(w, "|panel-preset-row:Same"));
    EXPECT_TRUE(item_of(w, "|settings-workspace-global-presets-empty"));
}

TEST_F(WorkspacePage, ASearchForSplitsKeepsOnlyTheComposition) {
    SettingsWindow w({}, {});
    open(w);
    w.toggle_scope();
    w.set_search_text("splits");
    // The loop below would also pass on an empty list, so this makes sure that the search found
    // something. The rows carry their section's id inside their key, which is what the loop looks
    // for.
    ASSERT_GT(w.shown().rowCount(), 0);
    for (const auto& it : w.shown().items())
        EXPECT_TRUE(it.key.contains("settings-workspace-section-composition")) << it.key.toStdString();
}

TEST(LayoutFloats, NumbersRoundToSinglePrecisionAndTheRestStays) {
    // 0.30000001192092896 is what single precision 0.3 looks like as a double; rounding gives 0.3
    // back. 123456789.0 has no exact single precision form and becomes 123456790.0. 1e300 is too
    // large for that type and has to stay as it is, as do integers, strings, booleans and null.
    core::Json v = core::Json::parse(
        R"({"size": 0.30000001192092896, "version": 1, "name": "x", "list": [0.1, 2, true, null],
            "deep": {"a": 1e-40, "b": 12345.678, "c": 123456789.0, "d": 0.00001, "e": 1e300}})");
    round_layout_floats(v);
    EXPECT_EQ(core::dump_compact(v),
              R"({"size":0.3,"version":1,"name":"x","list":[0.1,2,true,null],)"
              R"("deep":{"a":1e-40,"b":12345.678,"c":123456790.0,"d":1e-5,"e":1e300}})");
}

TEST_F(WorkspacePage, ExportsLeaveAnEmptyCardOutAndRoundTheirLayouts) {
    core::WorkspaceBundle b;
    b.name = "pages-Out";
    // The size is again a widened 0.3, to show that the export rounds the numbers inside the
    // layouts.
    b.layouts = {{"Main", core::Json{{"size", 0.30000001192092896}}, std::nullopt}};
    const core::Json empty = core::Json::parse(workspace_export_text(b));
    EXPECT_FALSE(empty.contains("meta"));
    EXPECT_FALSE(empty.contains("$schema"));
    EXPECT_EQ(empty["layouts"][0]["dump"]["size"].dump(), "0.3");
    // The version has to be the first key of the exported text, so the order in which the export
    // adds its keys matters.
    EXPECT_EQ(empty.begin().key(), "version");
    // An author of a single space is enough for the card to be written. The export leaves the card
    // out when it is truly empty and does not trim its texts first.
    b.meta.author = " ";
    EXPECT_TRUE(core::Json::parse(workspace_export_text(b)).contains("meta"));
}

TEST_F(WorkspacePage, AWorkspaceExportGoesToThePickedFileAndAFailedWriteIsLogged) {
    store("pages-Ship");
    library::testing_support::TempDir out;
    // What the save dialog answers. The seam below reads this variable at each press, so the test
    // can change it between exports.
    std::optional<fs::path> answer = out / "ship.json";
    std::string proposed;
    WindowSeams seams;
    // Stands in for the file dialog: it notes the proposed file name and answers at once, so the
    // export has finished by the time the press returns.
    seams.pick_save = [&](std::string name, WindowSeams::PathAnswer a) {
        proposed = name;
        a(answer);
    };
    SettingsWindow w({}, seams);
    open(w);
    w.press(key_of(w, "|workspace-row:pages-Ship"), "export");
    EXPECT_EQ(proposed, "pages-Ship.json");
    const auto text = base::read_file(out / "ship.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(core::Json::parse(*text)["name"], "pages-Ship");
    EXPECT_NE(text->back(), '\n');

    // The parent folder does not exist, so opening the file for writing fails. The log line must
    // name both the package and the target, since it is how the failure is checked here.
    answer = out / "missing" / "ship.json";
    LogCapture log;
    w.press(key_of(w, "|workspace-row:pages-Ship"), "export");
    EXPECT_TRUE(log.has("workspace pages-Ship: exporting to " + answer->string() + ": "));
    answer.reset();  // cancelled: nothing written, nothing logged
    LogCapture quiet;
    w.press(key_of(w, "|workspace-row:pages-Ship"), "export");
    EXPECT_TRUE(quiet.lines().empty());

    LogCapture heavy;
    // Calls the check directly with sizes: 5 MiB warns, 4 MiB does not. The single logged line
    // shows that the limit is at least 4 MiB and below 5.
    warn_heavy_export("big", 5u << 20);
    warn_heavy_export("small", 4u << 20);
    ASSERT_EQ(heavy.lines().size(), 1u);
    EXPECT_TRUE(heavy.has("workspace big: exported at 5.0 MiB, heavier than a look usually runs."));
}

// A heavy package warns only when it is written: a cancelled pick is silent.
TEST_F(WorkspacePage, AHeavyExportWarnsOnlyOnceThePickIsAnswered) {
    core::WorkspaceMeta meta;
    // A description of 5 MiB makes the whole package heavy. The rest of the file adds little, so
    // the log still says 5.0 MiB.
    meta.description = std::string(5u << 20, 'x');
    store("pages-Heavy", meta);
    library::testing_support::TempDir out;
    std::optional<fs::path> answer;
    WindowSeams seams;
    seams.pick_save = [&](std::string, WindowSeams::PathAnswer a) { a(answer); };
    SettingsWindow w({}, seams);
    open(w);
    {
        // Lives in a block of its own, so that this capture has ended before the one for the
        // written export begins.
        LogCapture cancelled;
        w.press(key_of(w, "|workspace-row:pages-Heavy"), "export");
        EXPECT_TRUE(cancelled.lines().empty());
    }
    answer = out / "heavy.json";
    LogCapture written;
    w.press(key_of(w, "|workspace-row:pages-Heavy"), "export");
    EXPECT_TRUE(fs::exists(out / "heavy.json"));
    EXPECT_TRUE(written.has("workspace pages-Heavy: exported at 5.0 MiB"));
}

TEST_F(WorkspacePage, ImportedLayoutsGetFreeNamesAndLoseTheirShaderPaths) {
    core::update_settings([](core::Settings& s) {
        // Both the plain name and its first numbered form are taken, so an imported Night has to
        // go on counting and becomes Night (3).
        s.look.bundle.layouts = {{"Night", core::Json::object(), std::nullopt},
                                 {"Night (2)", core::Json::object(), std::nullopt}};
    });
    library::testing_support::TempDir in;
    core::dock::DockAreaState state;
    state.center = test::stack(0, {}, {test::tabs({test::leaf("one")})});
    // A dump made by the real serializer, so the import below meets the structure that a saved
    // layout has.
    core::Json dump = *core::dock::dock_area_state_serialize(state);
    // The leaf's own configuration carries a panel shader with a local path.
    std::function<bool(core::Json&)> give_shader = [&](core::Json& node) {
        // Searches the dump from the top for the first test panel that has a configuration, adds
        // the shader there and stops. It returns whether one was found, and the assertion after it
        // relies on that: without a shader in the dump, the later path check would prove nothing.
        if (node.is_object() && node.value("panel_name", "") == "test" && node.contains("info") &&
            node["info"].contains("panel")) {
            node["info"]["panel"]["shader"] = core::Json{
                {"enabled", true}, {"source", "fn main() {}"}, {"path", "/home/x/s.wgsl"}};
            return true;
        }
        if (node.is_object() || node.is_array())
            for (auto& child : node)
                if (give_shader(child)) return true;
        return false;
    };
    ASSERT_TRUE(give_shader(dump)) << dump.dump();
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(in / name) << text;
        return in / name;
    };
    const auto night = write("Night.json", dump.dump());
    // The name of an imported layout comes from the file name without its extension. Here that is
    // a single space, which leaves no usable name, so the layout is called imported.
    const auto blank = write(" .json", dump.dump());
    const auto array = write("list.json", "[1, 2]");
    // A JSON object that is not a layout. It passes the check for an object and has to be refused
    // later, unlike the array, which is refused at that check.
    const auto other = write("other.json", R"({"version": 1})");
    const auto broken = write("broken.json", "{");

    std::optional<fs::path> answer;
    WindowSeams seams;
    seams.pick_open = [&](WindowSeams::PathAnswer a) { a(answer); };
    SettingsWindow w({}, seams);
    open(w);
    // Header buttons are pressed through the section's own key, which is built here from its
    // parts: a leading s, the number of the page and the id of the section title.
    const QString header = QStringLiteral("s|") + QString::number(int(SettingsPage::Workspace)) +
                           QStringLiteral("|settings-workspace-section-layouts");
    {
        // Files that are no layout add nothing, and the log names each and why.
        LogCapture log;
        // Four ways to fail: an array, an object without a layout, text that does not parse, and a
        // file that was never written. Each must leave a log line with its path.
        for (const auto& p : {array, other, broken, in / "gone.json"}) {
            answer = p;
            w.press(header, "workspace-import");
            EXPECT_TRUE(log.has("layout import from " + p.string() + ": ")) << p;
        }
        EXPECT_TRUE(log.has(array.string() + ": not a JSON object"));
        // Counts only the lines about refused imports, so that other messages in the log do not
        // disturb the numbers.
        auto refusals = [&] {
            const auto lines = log.lines();
            return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
                return line.find("layout import from ") != std::string::npos;
            });
        };
        EXPECT_EQ(refusals(), 4);
        answer.reset();
        w.press(header, "workspace-import");
        EXPECT_EQ(refusals(), 4) << "a cancelled dialog says nothing";
    }
    // Still the two layouts from the start: a refused or cancelled import must not add an entry.
    EXPECT_EQ(core::load_settings().look.bundle.layouts.size(), 2u);

    for (const auto& p : {night, blank}) {
        answer = p;
        w.press(header, "workspace-import");
    }
    const auto layouts = core::load_settings().look.bundle.layouts;
    ASSERT_EQ(layouts.size(), 4u);
    EXPECT_EQ(layouts[2].name, "Night (3)");
    EXPECT_EQ(layouts[3].name, "imported");
    EXPECT_FALSE(layouts[2].size);
    // The local path must be gone while the shader's source stays. The path would mean nothing on
    // another computer, and the source is what the shader runs from.
    EXPECT_EQ(layouts[2].dump.dump().find("/home/x/s.wgsl"), std::string::npos);
    EXPECT_NE(layouts[2].dump.dump().find("fn main() {}"), std::string::npos);
    EXPECT_TRUE(item_of(w, "|preset-row:Night (3)"));
}

TEST_F(WorkspacePage, TheApplyDialogNamesABuiltInPackageAsItsRowDoes) {
    // A locale other than English is needed here: the stored name (Default) and the name shown to
    // the user are then different, and the title has to use the shown one.
    i18n::select_locale(std::string("de"));
    SettingsWindow w({}, {});
    w.ask({PendingConfirm::Kind::ApplyWorkspace, {}, "(Default)", {}, false});
    EXPECT_EQ(w.confirm_view().value("title").toString(),
              QString::fromUtf8("„(Standard)“ anwenden?"));
    // The locale belongs to the process, so English is selected again for the tests that follow.
    i18n::select_locale(std::string("en-CA"));
}

TEST_F(WorkspacePage, TheApplyDialogOffersShadersOnlyWhenTheyAreAtStake) {
    SettingsWindow w({}, {});
    // An apply request with no unapproved shaders: two buttons, the second one primary, and a
    // narrow dialog.
    PendingConfirm plain{PendingConfirm::Kind::ApplyWorkspace, {}, "Calm", {}, false};
    plain.summary.name = "Calm";
    plain.summary.byline = "by Ann";
    w.ask(plain);
    QVariantMap view = w.confirm_view();
    EXPECT_EQ(view.value("title").toString(), "Apply \"Calm\"?");
    EXPECT_EQ(view.value("lines").toList(), QVariantList{QStringLiteral("by Ann")});
    EXPECT_FALSE(view.value("wide").toBool());
    ASSERT_EQ(view.value("buttons").toList().size(), 2);
    EXPECT_TRUE(view.value("buttons").toList()[1].toMap().value("primary").toBool());

    // A copy of the first request, so the differences below come from the two changes alone: it
    // was imported, and it brings shaders that have not been approved.
    PendingConfirm shaded = plain;
    shaded.imported = true;
    shaded.summary.unapproved = {{"A", "a()"}, {"B", "b()"}};
    w.ask(shaded);
    view = w.confirm_view();
    EXPECT_EQ(view.value("title").toString(), "Imported \"Calm\"");
    EXPECT_TRUE(view.value("wide").toBool());
    const auto b = view.value("buttons").toList();
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(b[1].toMap().value("label").toString(), "Without Shaders");
    // Applying without the shaders is offered as a plain button. The user therefore has three ways
    // out, and the label of the last one says that it also approves.
    EXPECT_FALSE(b[1].toMap().value("primary").toBool());
    EXPECT_EQ(b[2].toMap().value("label").toString(), "Approve and Apply");
    EXPECT_TRUE(view.value("closing").toList()[0].toString().contains("A, B"));
    // Enter must not confirm while shaders wait for approval; that takes a deliberate press on a
    // button. The request is still open afterwards and is ended by the cancel below.
    EXPECT_FALSE(w.confirmEnter());
    w.cancel_confirm();
    EXPECT_FALSE(w.record().confirm);
}

TEST_F(WorkspacePage, ApplyingWithoutAWindowInstallsThePackageAndDropsLayoutEdits) {
    core::WorkspaceBundle b;
    b.name = "pages-Apply";
    b.layouts = {{"Main", core::Json::object(), std::nullopt}};
    b.primary_layout = "Main";
    ASSERT_TRUE(workspaces::save_workspace_bundle(core::workspaces_dir(), b));
    core::update_settings([](core::Settings& s) {
        // An edit recorded for a layout of the old look. The new package brings its own layouts,
        // so the edit has nothing left to apply to and must be gone afterwards.
        core::record_layout_edit(s.look, "Old", core::LayoutEdit{});
    });
    SettingsWindow w({}, {});
    w.record().workspace = nullptr;
    w.ask({PendingConfirm::Kind::ApplyWorkspace, {}, "pages-Apply", {}, false});
    // With no workspace window, applying means writing the package into the settings. The record's
    // primary layout is checked as well, since the page has to show the new role at once.
    w.confirm_pending(0);
    const auto s = core::load_settings();
    EXPECT_EQ(s.look.bundle.name, "pages-Apply");
    EXPECT_TRUE(s.look.layout_edits.empty());
    EXPECT_EQ(w.record().primary_layout, std::optional<std::string>("Main"));
}

// ---- the Application page's pin of the mini layout

TEST_F(WorkspacePage, MiniOnTopPinsOnlyTheWindowsShowingTheMiniLayoutAndIsStored) {
    const std::string mini = "pages-Mini";
    // Stored as not pinned first, so the row starts at 0 and the later change is a real one.
    core::set_layout_pinned(mini, false);
    auto showing = make(), other = make();
    SettingsWindow w({}, {});
    w.selectPage(int(SettingsPage::Application));
    const QString row = QStringLiteral("|settings-application-mini-on-top");
    // The window the page acts on has no mini layout: no row.
    w.record().workspace = showing.get();
    w.rebuild();
    EXPECT_FALSE(item_of(w, row));

    // Both workspaces know the same mini layout, and just one of them is showing it. This
    // separates having a mini layout from being on it, and only the second may pin a window.
    for (auto* ws : {showing.get(), other.get()}) ws->set_package_layout_names("Main", mini);
    showing->set_active_layout_name(mini);
    other->set_active_layout_name(std::string("Main"));
    QQuickWindow first, second;
    // Real windows are attached so that the test can read the window flag itself and not just the
    // workspace's own record of being pinned.
    showing->attach(&first);
    other->attach(&second);
    w.rebuild();
    ASSERT_TRUE(item_of(w, row));
    EXPECT_EQ(item_of(w, row)->row.value, 0.0f);

    w.setValue(key_of(w, row), 1);
    EXPECT_TRUE(core::load_settings().windows.placements.at(mini).pinned);
    EXPECT_TRUE(showing->pinned());
    EXPECT_TRUE(first.flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(other->pinned()) << "a window on another layout keeps its own pin";
    EXPECT_FALSE(second.flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(item_of(w, row)->row.value, 1.0f);

    // A window that went away is skipped.
    showing.reset();
    // The row is still listed, because nothing has been rebuilt since the workspace went away. The
    // choice must be stored all the same, and the refresh that follows then drops the row.
    w.setValue(key_of(w, row), 0);
    EXPECT_FALSE(core::load_settings().windows.placements.at(mini).pinned);
    EXPECT_FALSE(item_of(w, row)) << "the page's window is gone";
    // Removes the placement that this test stored, so that other tests do not find one for its
    // layout name.
    core::update_settings([&](core::Settings& s) { s.windows.placements.erase(mini); });
}

TEST_F(WorkspacePage, UnderKwinTheMiniPinIsOfferedOnlyOnceItsScriptAnswers) {
    auto ws = make();
    ws->set_package_layout_names("Main", "pages-Mini");
    SettingsWindow w({}, {});
    w.record().workspace = ws.get();
    w.selectPage(int(SettingsPage::Application));
    const QString row = QStringLiteral("|settings-application-mini-on-top");
    ASSERT_TRUE(item_of(w, row)) << "no display session that keeps windows above by itself";
    // A Wayland session outside a sandbox: KWin's script keeps windows above.
    const auto env = [](const char* name) {
        // Keeps an unset variable apart from an empty one, so that the end of the test can put
        // back exactly what was there.
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto platform = env("QT_QPA_PLATFORM"), wayland = env("WAYLAND_DISPLAY");
    ::setenv("QT_QPA_PLATFORM", "wayland", 1);
    ::setenv("WAYLAND_DISPLAY", "wayland-test", 1);
    // Makes sure that the changed variables are really read as the session this test is about;
    // otherwise the missing row below could have another cause.
    ASSERT_EQ(startup::display_session_kind(), 1);
    integrations::kwin::drop_kwin();
    w.rebuild();
    EXPECT_FALSE(item_of(w, row)) << "no bridge";
    // Installing the bridge alone is not enough. Its record exists but is not ready yet, so a row
    // offered now could set a pin that nothing carries out.
    integrations::kwin::install_kwin({});
    w.rebuild();
    EXPECT_FALSE(item_of(w, row)) << "the script has not polled";
    // Set by hand to stand for the script's first answer, so no KWin is needed.
    integrations::kwin::kwin_record()->ready = true;
    w.rebuild();
    EXPECT_TRUE(item_of(w, row));
    integrations::kwin::drop_kwin();
    // Puts the environment back: a variable that had a value gets it again, one that was unset is
    // removed. Other tests in the process would otherwise see a Wayland session.
    for (const auto& [name, value] : {std::pair{"QT_QPA_PLATFORM", platform},
                                      std::pair{"WAYLAND_DISPLAY", wayland}})
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
}

// ---- the composition tree

class CompositionTree : public WorkspacePage {
protected:
    // The rows as "depth label [buttons]" lines, enabled buttons bare and
    // disabled ones with a "-".
    static std::vector<std::string> rows(const SettingsWindow& w) {
        std::vector<std::string> out;
        for (const auto& it : w.shown().items()) {
            // Skips the rest of the page, such as packages, layouts and hints, so the result holds
            // only the tree, from top to bottom.
            if (!it.key.contains("|tree-row")) continue;
            const QVariantMap e = w.shown().extra(it.key);
            std::string line = std::to_string(e.value("indent").toInt()) + " " + it.row.label;
            for (const QVariant& b : e.value("buttons").toList()) {
                const auto m = b.toMap();
                line += std::string(" ") + (m.value("enabled").toBool() ? "" : "-") +
                        m.value("id").toString().toStdString();
            }
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(CompositionTree, RowsFollowTheDockAndTheArrowsMoveIt) {
    core::update_settings([](core::Settings& s) {
        // A split with three children: a tab group with a alone, a tab group with b and c, and an
        // inner split that holds d. A group with a single panel is shown as that panel, so there
        // is no Tabs row above a or d.
        s.look.layout = dump_of(test::stack(
            0, {}, {test::tabs({test::leaf("a")}), test::tabs({test::leaf("b"), test::leaf("c")}),
                    test::stack(1, {}, {test::tabs({test::leaf("d")})})}));
    });
    auto ws = make();
    SettingsWindow w({}, {});
    w.record().workspace = ws.get();
    open(w);
    // A disabled arrow marks a move with nowhere to go: the first child has no up, the last no
    // down. The panels inside the tab group and the inner split can go left, which takes them out
    // of it.
    EXPECT_EQ(rows(w), (std::vector<std::string>{
                           "0 Split, side by side seams",
                           "1 Test -left -up down lock gear",
                           "1 Tabs -left up down",
                           "2 Test left -up down lock gear",
                           "2 Test left up -down lock gear",
                           "1 Split, stacked seams -left up -down",
                           "2 Test left -up -down lock gear",
                       }));
    EXPECT_EQ(tree_shape(*ws), "H([a] [b*,c] V([d]))");
    // Rows are counted from 0: a is row 1, the tab group row 2, and b and c are rows 3 and 4. The
    // star stays with b, so the move changes the order and not the marked tab.
    w.press(key_of(w, "|tree-row4"), "up");  // c before b
    EXPECT_EQ(tree_shape(*ws), "H([a] [c,b*] V([d]))");
    w.press(key_of(w, "|tree-row1"), "down");  // a after the tab group
    EXPECT_EQ(tree_shape(*ws), "H([c,b*] [a] V([d]))");
    // The number of rows has not changed, so d is still row 6 after the two moves. It was the only
    // panel in the inner split, and the split goes away with it.
    w.press(key_of(w, "|tree-row6"), "left");  // d out of its split
    EXPECT_EQ(tree_shape(*ws).find("V("), std::string::npos) << tree_shape(*ws);
}

TEST_F(CompositionTree, AMoveMadeInTheWorkspaceWindowShowsWithoutATouchHere) {
    core::update_settings([](core::Settings& s) {
        s.look.layout = dump_of(
            test::stack(0, {}, {test::tabs({test::leaf("a")}), test::tabs({test::leaf("b")}),
                                test::tabs({test::leaf("c"), test::leaf("d")})}));
    });
    auto ws = make();
    SettingsWindow w({}, {});
    // Set through the setter and not through the record, as this test depends on the page
    // following the dock. The window must pick up a change that was made elsewhere, with no press
    // or rebuild here.
    w.set_workspace(ws.get());
    open(w);
    const auto before = rows(w);
    ASSERT_EQ(before.size(), 6u);
    EXPECT_EQ(before[1], "1 Test -left -up down lock gear");
    auto root = std::dynamic_pointer_cast<dock::StackPanel>(ws->dock_area()->center().view());
    ASSERT_TRUE(root);
    // The tab group moves to the front: its rows come first now.
    root->move_panel(2, 0);
    test::settle();  // the dock tells of the change once its queued answer ran
    ASSERT_NE(rows(w), before);
    // The group is now the first child, so it is row 1 and its up arrow is off.
    EXPECT_EQ(rows(w)[1], "1 Tabs -left -up down");
    // Another page does not follow the dock.
    w.selectPage(int(SettingsPage::Playback));
    const std::size_t shown = w.shown().rowCount();
    // Moves the group back while the Playback page is showing. The number of rows must not change,
    // since that page shows nothing of the dock.
    root->move_panel(0, 2);
    test::settle();
    EXPECT_EQ(w.shown().rowCount(), shown);
}

TEST_F(CompositionTree, TheSeamsButtonSetsAnOverrideAndClearsItWhenItMatchesTheGlobalFlag) {
    // The global flag is fixed first, because the meaning of each press depends on it. With seams
    // on, the first press asks for off, which needs an override. The second asks for on, which is
    // the global value, so the override is cleared and not stored as on.
    core::set_seams(true);
    core::update_settings([](core::Settings& s) {
        s.look.layout = dump_of(test::stack(0, {}, {test::tabs({test::leaf("a")})}));
    });
    auto ws = make();
    SettingsWindow w({}, {});
    w.record().workspace = ws.get();
    open(w);
    auto root = std::dynamic_pointer_cast<dock::StackPanel>(ws->dock_area()->center().view());
    ASSERT_TRUE(root);
    // Reads the button afresh at each call, as a press replaces the row's values.
    auto seams_button = [&] {
        return extra(w, "|tree-row0").value("buttons").toList()[0].toMap();
    };
    EXPECT_TRUE(seams_button().value("hover").toBool());
    EXPECT_EQ(seams_button().value("icon").toString(), "icons/columns-2.svg");
    w.press(key_of(w, "|tree-row0"), "seams");
    EXPECT_EQ(root->seam_override(), core::SeamsSetting::off);
    EXPECT_FALSE(seams_button().value("hover").toBool());
    EXPECT_EQ(seams_button().value("icon").toString(), "icons/square-dashed.svg");
    w.press(key_of(w, "|tree-row0"), "seams");
    EXPECT_EQ(root->seam_override(), core::SeamsSetting::inherit);
}

TEST_F(CompositionTree, APanelShowsItsTitleItsLockAndOpensItsSettings) {
    core::update_settings([](core::Settings& s) {
        s.look.layout = dump_of(test::stack(0, {}, {test::tabs({test::leaf("a")})}));
    });
    auto ws = make();
    // The panel is reached through the real dock, from the split to the tab group to the panel, so
    // that its title and lock can be set before the page builds its rows.
    auto root = std::dynamic_pointer_cast<dock::StackPanel>(ws->dock_area()->center().view());
    ASSERT_TRUE(root);
    auto tabs = std::dynamic_pointer_cast<dock::TabPanel>(root->stack_panel_children()[0]);
    ASSERT_TRUE(tabs);
    auto panel = std::dynamic_pointer_cast<test::TestPanel>(tabs->panels()[0]);
    ASSERT_TRUE(panel);
    panel->set_title("Queue");
    panel->set_locked(true);
    SettingsWindow w({}, {});
    w.record().workspace = ws.get();
    open(w);
    const auto* row = item_of(w, "|tree-row1");
    ASSERT_TRUE(row);
    // A panel with a title of its own shows the title and its kind in brackets. The panels of the
    // other tree tests have none and show the kind alone.
    EXPECT_EQ(row->row.label, "Queue (Test)");
    const auto b = extra(w, "|tree-row1").value("buttons").toList();
    ASSERT_GE(b.size(), 2);
    // The button list of a panel ends with lock and gear, so the lock is the last but one.
    // Counting from the end leaves the test independent of the arrows before them.
    EXPECT_EQ(b[b.size() - 2].toMap().value("icon").toString(), "icons/lock.svg");
    EXPECT_FALSE(b[b.size() - 2].toMap().value("hover").toBool());
    w.press(key_of(w, "|tree-row1"), "gear");
    // The panel counts how often it was asked to open its settings, which shows that the press
    // reached this very panel, and once.
    EXPECT_EQ(panel->settings_opened_, 1);
}

// The window shaders through a workspace window of the fixture.
class WindowShaders : public workspace::testing::WorkspaceTest {
protected:
    // The backdrop's error and its live configuration are held for the whole process and not by a
    // window, so both are cleared before each test and again after it.
    void SetUp() override {
        WorkspaceTest::SetUp();
        workspace::set_backdrop_shader_error(std::nullopt);
        core::set_shader_pass_config(std::nullopt);
    }
    void TearDown() override {
        workspace::set_backdrop_shader_error(std::nullopt);
        core::set_shader_pass_config(std::nullopt);
        // Loading a backdrop also stores it in the settings, so the stored one has to be removed
        // too.
        core::update_settings([](core::Settings& s) { s.look.bundle.backdrop_shader.reset(); });
    }
    // Binary mode writes the bytes exactly as given. The tests compare the loaded source with the
    // text they wrote, and one of them needs a byte that is not valid UTF-8.
    static void write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    library::testing_support::TempDir dir;
};

TEST_F(WindowShaders, TheOverlayCopyIsTakenOnlyWhenTheSettingInEffectMoves) {
    auto ws = make();
    core::PostShaderConfig a;
    // Values are given for several fields, so that a copy which forgets one of them is noticed
    // below.
    a.path = dir / "a.frag";
    a.all_windows = true;
    a.routes = {core::Route{true, 3, "glow", 0, 2}};
    a.manual = {{1, 0.5f}};
    core::update_settings([&](core::Settings& s) { s.post_shader = a; });
    // Storing alone does not put the shader into effect; this call does. The settings window made
    // next then copies it when it is built.
    workspace::refresh_window_shader(*ws);

    SettingsWindow w({}, {});
    EXPECT_EQ(w.record().screen_shader.path, a.path);
    EXPECT_TRUE(w.record().screen_shader.all_windows);
    EXPECT_EQ(w.record().screen_shader.routes, a.routes);
    EXPECT_EQ(w.record().screen_shader.manual, a.manual);
    // The page's own edit stays over renders and over a refresh that
    // changes nothing.
    w.record().screen_shader.source = "edited here";
    w.rebuild();
    workspace::refresh_window_shader(*ws);
    w.rebuild();
    EXPECT_EQ(w.record().screen_shader.source, "edited here");

    core::PostShaderConfig b = a;
    // The second setting has an inline source and no path. The page therefore has to clear its old
    // path as well, which a copy of just the filled-in fields would miss.
    b.path.reset();
    b.source = "void main() {}";
    b.run_when_idle = true;
    core::update_settings([&](core::Settings& s) { s.post_shader = b; });
    workspace::refresh_window_shader(*ws);
    w.rebuild();
    EXPECT_EQ(w.record().screen_shader.source, b.source);
    EXPECT_FALSE(w.record().screen_shader.path);
    EXPECT_TRUE(w.record().screen_shader.run_when_idle);
}

TEST_F(WindowShaders, ABackdropFileThatCannotBeReadShowsWhyAndChangesNothing) {
    SettingsWindow w({}, {});
    const fs::path missing = dir / "missing.frag";
    load_backdrop_shader_file(w, missing);
    EXPECT_EQ(workspace::backdrop_shader_error(),
              "reading " + missing.string() + ": No such file or directory");
    EXPECT_FALSE(core::shader_pass_config());
    // The byte e9 is an accented letter in Latin-1, but here it is not valid UTF-8. The file can
    // be opened and still has to be refused, with the same beginning of the message as a missing
    // one.
    write(dir / "latin1.frag", "// caf\xe9\n");
    load_backdrop_shader_file(w, dir / "latin1.frag");
    EXPECT_TRUE(workspace::backdrop_shader_error()->starts_with(
        "reading " + (dir / "latin1.frag").string() + ": "));
    EXPECT_FALSE(core::shader_pass_config());
    // Without a file to reload, a reload does nothing.
    workspace::set_backdrop_shader_error(std::nullopt);
    reload_backdrop_shader_file(w);
    EXPECT_FALSE(workspace::backdrop_shader_error());
}

TEST_F(WindowShaders, ABackdropFileKeepsTheSwitchesAndDropsThePoolShader) {
    SettingsWindow w({}, {});
    // The text is this test's own, so the approval checked below comes from loading the file.
    const std::string text = "// a backdrop of the test's own\nvoid main() { }\n";
    write(dir / "b.frag", text);

    // Never configured: the file with All Windows on and the shader off.
    load_backdrop_shader_file(w, dir / "b.frag");
    auto live = core::shader_pass_config();
    ASSERT_TRUE(live);
    // A first load sets up the shader but leaves it off, so picking a file does not change how the
    // windows look until the user switches it on.
    EXPECT_FALSE(live->enabled);
    EXPECT_TRUE(live->all_windows);
    EXPECT_FALSE(live->run_when_idle);
    EXPECT_EQ(live->source, text);
    EXPECT_EQ(live->path, dir / "b.frag");
    EXPECT_TRUE(panel_api::shader_source_approved(text));
    // The live configuration and the stored one have to be equal, or a restart would bring back
    // something else than what is shown now.
    EXPECT_EQ(core::load_settings().look.bundle.backdrop_shader, live);

    // A configuration that names a shader from the pool, with each switch opposite to what a first
    // load gives. That makes it visible whether loading a file keeps the user's switches or resets
    // them.
    core::PostShaderConfig pooled;
    pooled.enabled = true;
    pooled.name = "Pool Shader";
    pooled.all_windows = false;
    pooled.run_when_idle = true;
    pooled.routes = {core::Route{true, 1, "warp", 0, 1}};
    pooled.manual = {{2, 0.25f}};
    core::set_shader_pass_config(pooled);
    load_backdrop_shader_file(w, dir / "b.frag");
    live = core::shader_pass_config();
    ASSERT_TRUE(live);
    // The name has to go because the file now provides the source. The switches, routes and manual
    // values belong to the user's setup and stay.
    EXPECT_FALSE(live->name);
    EXPECT_TRUE(live->enabled);
    EXPECT_FALSE(live->all_windows);
    EXPECT_TRUE(live->run_when_idle);
    EXPECT_EQ(live->routes, pooled.routes);
    EXPECT_EQ(live->manual, pooled.manual);
    EXPECT_EQ(live->source, text);

    // A reload reads the file again.
    write(dir / "b.frag", text + "// changed\n");
    // The reload is given no path: it takes the one that the earlier load left in the
    // configuration, which is why a configuration without a file has nothing to reload.
    reload_backdrop_shader_file(w);
    EXPECT_EQ(core::shader_pass_config()->source, text + "// changed\n");
}

}  // namespace
}  // namespace zyv::settings_window
