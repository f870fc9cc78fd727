// The unknown-play finder: choosing the source, the status texts, playing
// the found track in its list with parts that fail left out, moving the row
// (a failed move only logged), the generation check and the popover's place,
// also offscreen.
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <map>
#include <mutex>

#include "base/log.h"
#include "i18n/messages.h"
#include "panel_kit/kit_test_support.h"
#include "panels/panels.h"
#include "panels/unknown_play/unknown_play.h"

namespace zyv::panels::unknown_play {
namespace {

// The id is what a preferred or remembered choice is matched against; the name is what the status
// texts show, as in "Searching Alpha for Song...".
const UnknownSource kA{"a", "Alpha"};
const UnknownSource kB{"b", "Beta"};

// The rows pin an order: an offered preferred id wins, then an offered remembered one, then a sole
// source. Several sources without a match give NoneChosen, and an empty offer gives NoSource
// whatever ids are known.
TEST(UnknownPlay, SourceChoiceTable) {
    struct Case {
        const char* what;
        std::optional<std::string> preferred;
        std::optional<std::string> remembered;
        std::vector<UnknownSource> offered;
        SourceChoice expected;
    };
    const Case cases[] = {
        {"the only source, nothing remembered", {}, {}, {kA}, kA},
        {"a remembered id no longer offered", {}, "gone", {kA, kB}, NoneChosen{}},
        {"no source: even a preferred id gives none", "a", "a", {}, NoSource{}},
        {"the preferred id beats the remembered", "b", "a", {kA, kB}, kB},
        {"the remembered id when the preferred is not offered", "gone", "a", {kA, kB}, kA},
        {"two sources, nothing known", {}, {}, {kA, kB}, NoneChosen{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(choose_source(c.preferred, c.remembered, c.offered), c.expected) << c.what;
}

// A catalogue of ids 1..9 at "/m/<id>.flac"; a list holding `bad` fails.
struct FakeEnv {
    // The catalogue's ids start at 1, so 0 lets each lookup succeed.
    library::TrackId bad = 0;
    std::vector<services::ItemKey> played;
    // No list here is this long, so a start of 0 in a check proves that play was called and is not
    // just the initial value.
    std::size_t start = 99;
    std::vector<std::pair<library::TrackId, services::ItemKey>> moves;
    std::optional<std::string> move_error;

    // The callbacks hold a pointer to this FakeEnv, so it must stay in place and outlive the
    // environment it returns.
    FinderEnv env() {
        FinderEnv e;
        e.locations = [this](const std::vector<library::TrackId>& ids)
            -> base::Result<std::vector<library::TrackLocation>> {
            std::vector<library::TrackLocation> out;
            for (auto id : ids) {
                // One bad id fails the whole lookup, including ids already resolved: with bad = 2,
                // asking for {1, 2} yields no locations at all.
                if (id == bad) return base::fail("no such track");
                out.push_back({nullptr, "/m/" + std::to_string(id) + ".flac", 0});
            }
            return out;
        };
        e.play = [this](std::vector<services::ItemKey> items, std::size_t s) {
            played = std::move(items);
            start = s;
        };
        e.move = [this](library::TrackId stub, services::ItemKey track,
                        std::function<void(base::Result<void>)> done) {
            // The call is recorded before it is answered, so failed moves are counted too. The
            // answer comes within the call, which lets the tests check the outcome without
            // waiting.
            moves.emplace_back(stub, track);
            if (move_error)
                done(base::fail(*move_error));
            else
                done({});
        };
        return e;
    }
};

std::vector<std::string> paths(const std::vector<services::ItemKey>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.path);
    return out;
}

TEST(UnknownPlay, FoundTrackPlaysInItsListAndTheRowMoves) {
    const services::ItemKey found{"song-7", "plugin:a", 0};
    RowList list;
    // Rows 0 to 2 come before the unknown row at index 3. The empty one among them drops out,
    // leaving tracks 1 and 2 ahead of the found track, so playback starts at 2 and not at 3.
    list.rows = {1, std::nullopt, 2, std::nullopt /* the unknown row */, 3, 4};
    list.index = 3;
    list.stub = 42;

    FakeEnv fake;
    auto env = fake.env();
    // An empty result means there is no status text to show.
    EXPECT_EQ(find_unknown_play(env, Found{found}, list, kA, "Song"), std::nullopt);
    EXPECT_EQ(paths(fake.played), (std::vector<std::string>{"/m/1.flac", "/m/2.flac", "song-7",
                                                            "/m/3.flac", "/m/4.flac"}))
        << "rows without a library track are left out";
    EXPECT_EQ(fake.start, 2u);
    EXPECT_EQ(fake.played[0].source, "local");
    ASSERT_EQ(fake.moves.size(), 1u);
    // The row to move is named by the list's stub, not by its index.
    EXPECT_EQ(fake.moves[0].first, 42u);
    EXPECT_EQ(fake.moves[0].second, found);

    // A part that fails contributes nothing; precomputed ids are used as given.
    FakeEnv failing;
    // Track 2 stands before the unknown row, so the lookup for that part fails and track 1 is lost
    // with it. The found track then comes first, at start 0.
    failing.bad = 2;
    failing.move_error = "database is locked";
    std::vector<std::string> warnings;
    std::mutex m;
    // The sink refers to this test's local variables, so it has to be taken out again before they
    // go out of scope.
    base::set_log_sink([&](const base::LogRecord& r) {
        std::lock_guard lock(m);
        if (r.level == base::LogLevel::Warn)
            warnings.push_back(std::string(r.target) + ": " + std::string(r.text));
    });
    // These ids take the place of the rows behind the index, so tracks 3 and 4 do not show up in
    // what is played.
    list.after = std::vector<library::TrackId>{9};
    auto env2 = failing.env();
    // The failed move still gives no status text, because the track itself was found and played.
    EXPECT_EQ(find_unknown_play(env2, Found{found}, list, kA, "Song"), std::nullopt);
    base::set_log_sink({});
    EXPECT_EQ(paths(failing.played), (std::vector<std::string>{"song-7", "/m/9.flac"}));
    EXPECT_EQ(failing.start, 0u);
    // The failed lookup of the first part adds no warning; the one line comes from the move.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "zyv_panels::unknown_play: moving an unknown row onto its plugin track: database is "
              "locked");
}

TEST(UnknownPlay, MissAndFailureTexts) {
    FakeEnv fake;
    auto env = fake.env();
    const RowList list{{std::nullopt}, 0, {}, {}, 5};
    EXPECT_EQ(find_unknown_play(env, NotFound{}, list, kA, "Song"),
              i18n::tr("history-not-found", {{"source", "Alpha"}, {"title", "Song"}}));
    const auto failed = find_unknown_play(env, Failed{"timed out"}, list, kA, "Song");
    ASSERT_TRUE(failed);
    // Comparing with i18n::tr alone would also pass if the message dropped its arguments on both
    // sides. These two checks show that the source and the reason reach the text.
    EXPECT_NE(failed->find("Alpha"), std::string::npos);
    EXPECT_NE(failed->find("timed out"), std::string::npos);
    EXPECT_EQ(*failed,
              i18n::tr("history-find-failed", {{"source", "Alpha"}, {"reason", "timed out"}}));
    EXPECT_TRUE(fake.played.empty());
    EXPECT_TRUE(fake.moves.empty()) << "nothing moves without a match";
    EXPECT_EQ(unknown_play_finding_text("Alpha", "Song"), "Searching Alpha for Song...");
}

TEST(UnknownPlay, OnlyTheLatestSearchWritesTheStatus) {
    UnknownPlayFinder finder;
    std::vector<std::uint64_t> started;
    auto search = [&](const UnknownSource&, std::uint64_t g) { started.push_back(g); };
    EXPECT_TRUE(finder.start(kA, "One", std::nullopt, search));
    EXPECT_TRUE(finder.start(kA, "Two", std::nullopt, search));
    // Generations count up from 1, one for each search started.
    ASSERT_EQ(started, (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(finder.status, unknown_play_finding_text("Alpha", "Two"));

    FakeEnv fake;
    auto env = fake.env();
    // The list holds just the unknown row, so a match plays alone.
    const RowList list{{std::nullopt}, 0, {}, {}, 5};
    // Generation 1 is outdated once 2 has started. Its NotFound would otherwise replace the text
    // of the search still running.
    EXPECT_FALSE(finder.complete(started[0], env, NotFound{}, list, kA, "One"));
    EXPECT_EQ(finder.status, unknown_play_finding_text("Alpha", "Two"))
        << "the first changes nothing";
    EXPECT_TRUE(finder.complete(started[1], env, Found{{"x", "plugin:a", 0}}, list, kA, "Two"));
    EXPECT_EQ(finder.status, std::nullopt) << "a found track leaves no text";
    EXPECT_EQ(paths(fake.played), (std::vector<std::string>{"x"}));

    // Without a chosen source no search starts.
    UnknownPlayFinder other;
    // With a place to open at, the popover is shown for choosing a source; without one, the next
    // start falls back to a text.
    EXPECT_FALSE(other.start(NoneChosen{}, "S", QPointF(30, 40), search));
    ASSERT_TRUE(other.overlay);
    EXPECT_EQ(other.overlay->anchor, QPointF(30, 40));
    EXPECT_FALSE(other.start(NoneChosen{}, "S", std::nullopt, search));
    EXPECT_EQ(other.status, i18n::tr("history-pick-plugin"));
    // With no source to choose from there is nothing to put in a popover, so the text appears even
    // though an anchor is given.
    EXPECT_FALSE(other.start(NoSource{}, "S", QPointF(1, 1), search));
    EXPECT_EQ(other.status, i18n::tr("history-no-plugins"));
    // Refused starts do not use up a generation.
    EXPECT_EQ(other.generation, 0u);
    EXPECT_EQ(started.size(), 2u);
}

TEST(UnknownPlay, OverlayKeptInsideTheWindow) {
    struct Case {
        QPointF anchor;
        QPointF expected;
    };
    const QSizeF size(100, 50), window(400, 300);
    // An 8 pixel margin is kept on each side. For the anchor (390, 290) the furthest place is 400
    // - 8 - 100 = 292 across and 300 - 8 - 50 = 242 down.
    const Case cases[] = {
        {{20, 30}, {20, 30}},
        {{390, 290}, {292, 242}},  // pushed back from the right and bottom
        {{0, 0}, {8, 8}},
        {{-50, 100}, {8, 100}},
    };
    for (const auto& c : cases) EXPECT_EQ(overlay_position(c.anchor, size, window), c.expected);
    // Here the right-hand limit would be 400 - 8 - 500 = -108, left of the margin; the left margin
    // wins, so the start of the popover stays visible.
    EXPECT_EQ(overlay_position({50, 50}, QSizeF(500, 10), window).x(), 8)
        << "wider than the window";
}

TEST(UnknownPlay, PopoverStaysInsideTheWindowAndTakesThePointer) {
    QQmlEngine engine;
    install_panels(engine);
    QString errors;
    auto root =
        test::create_qml(engine,
                         "import QtQuick\nimport Zyv.Panels\nWindow { width: 300; height: 200\n"
                         " property int below: 0\n"
                         " MouseArea { anchors.fill: parent; onPressed: below++ }\n"
                         " UnknownPlayOverlay { shown: true; anchorPoint: Qt.point(280, 10)\n"
                         "  Rectangle { width: 100; height: 40; color: \"red\" } } }",
                         &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    auto* popover = test::find_named(window->contentItem(), "unknown-play-popover");
    ASSERT_NE(popover, nullptr);
    // The horizontal place depends on the width, which has to follow the red rectangle first.
    ASSERT_TRUE(test::wait_until([&] { return popover->width() == 100; }));
    // Opening at 280 would end at 380 in a window 300 wide, so the popover moves left to 192. Its
    // top at 10 already clears the margin.
    EXPECT_EQ(popover->x(), 300 - 8 - 100);
    EXPECT_EQ(popover->y(), 10);
    auto* blocker = test::find_named(window->contentItem(), "unknown-play-blocker");
    ASSERT_NE(blocker, nullptr);
    // The popover covers 192 to 292 across and 10 to 50 down, so this point is on it and the later
    // one at (20, 150) is well outside.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(250, 30));
    EXPECT_EQ(root->property("below").toInt(), 0) << "the popover takes the press";
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20, 150));
    EXPECT_EQ(root->property("below").toInt(), 1) << "outside it the pointer reaches below";
}

}  // namespace
}  // namespace zyv::panels::unknown_play
