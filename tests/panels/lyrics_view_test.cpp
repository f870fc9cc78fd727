// The lyrics panel's view on the offscreen platform, found by objectName,
// over a fake store, player and clock: the empty face and its button, the
// synced sheet glided so the active line sits in the middle, only the lines
// near the view built in full, a click on a line seeking. Screenshots land
// in the build folder's screenshots/.
#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <deque>
#include <map>

#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "library/lyrics/lrc.h"
#include "panel_api/panel_api_support.h"
#include "panel_kit/kit_test_support.h"
#include "panels/lyrics/lyrics_panel.h"
#include "panels/panels.h"

namespace zyv::panels::lyrics {
namespace {

// The fixture puts a real LyricsPanel and its QML in a window, with the song, its lyrics, the
// position and the time held as plain members. The callbacks from make() read those members at
// call time, so a test steers the panel by assigning path, position or clock and then calling
// frame() or render(). Background work waits in jobs until settle() runs it on the test's own
// thread. A test calls make(), show() and settle() in that order, then finds items by name and
// measures them. The panel and the window are locals of the test, so both are gone before the
// fixture members they lean on.
class LyricsView : public ::testing::Test {
protected:
    void SetUp() override { panel_api::testing::gui_app(); }
    std::shared_ptr<LyricsPanel> make(LyricsConfig config) {
        LyricsDeps d;
        // Nothing runs here: a job only takes effect once settle() drains the queue, so the panel
        // stays without its result until then.
        d.run = [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
        d.now = [this] { return clock; };
        d.load = [this](const library::LyricsKey& key) {
            LoadedLyrics out;
            // A key missing from the store leaves out.lyrics unset, and that is how a test gets a
            // track without lyrics.
            if (auto it = store.find(key.text); it != store.end()) {
                library::SavedLyrics s;
                s.raw = it->second;
                s.parsed = library::parse_lyrics(it->second);
                out.lyrics = s;
            }
            return out;
        };
        d.is_marked = [](const library::LyricsKey&) { return false; };
        d.lrclib_enabled = [] { return true; };
        d.target = [this](const library::TrackLocation& at,
                          const std::optional<services::LiveTitle>&) {
            services::LyricsRequest r;
            // The file path becomes the key's text that load looks up, so store entries have to be
            // keyed by the same string as path.
            r.identity = {library::LyricsKeyKind::File, at.path};
            r.facts = {"Ann", title, "", 200};
            return std::optional<services::LyricsRequest>(r);
        };
        d.now_playing = [this]() -> std::optional<services::NowPlaying> {
            // An empty path stands for no track at all, which differs from a track whose path has
            // no entry in the store.
            if (path.empty()) return std::nullopt;
            services::NowPlaying n;
            n.item = {path, "local", 0};
            n.position = position;
            return n;
        };
        d.is_playing = [] { return false; };
        // A seek is only written down. It doesn't move position, so after a click the song still
        // stands where the test put it.
        d.seek = [this](double s) { seeks.push_back(s); };
        return std::make_shared<LyricsPanel>(*dock::find_panel_kind("lyrics"),
                                             panel_api::PanelContext{}, std::move(config),
                                             std::move(d));
    }
    std::unique_ptr<QObject> show(QObject* panel) {
        // Assigning here destroys the engine of an earlier show(), so the window made from that
        // engine must already be gone. The loop in the first test meets this because root dies at
        // the end of each pass.
        engine = test::make_kit_engine();
        install_panels(*engine);
        QQmlComponent component(engine.get());
        component.setData(QByteArray(R"(
            import QtQuick
            Window {
                id: win
                width: 480; height: 400
                property var thePanel
                Loader {
                    anchors.fill: parent
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/LyricsPanel.qml",
                                                     {panel: win.thePanel})
                }
            }
        )"),
                          QUrl("qrc:/zyv-test/LyricsView.qml"));
        // thePanel goes in as an initial property so that it is set before the Loader's
        // onCompleted reads it. The window gets a bare pointer, so the caller must keep the panel
        // alive longer than the returned root.
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"thePanel", QVariant::fromValue(panel)}}));
        // ASSERT macros need a function returning void, so a failure is only recorded here and
        // each caller asserts on root itself.
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (auto* w = qobject_cast<QQuickWindow*>(root.get())) {
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return root;
    }
    void settle() {
        // A job can post events and handling those can queue further jobs, so one pass may not be
        // enough. Four rounds let such chains run out while still ending if work keeps coming.
        for (int i = 0; i < 4; ++i) {
            while (!jobs.empty()) {
                // The job is taken off the queue before it runs, so it can push new jobs without
                // disturbing the one being called.
                auto job = std::move(jobs.front());
                jobs.pop_front();
                job();
            }
            QCoreApplication::processEvents();
        }
    }
    static void save(QQuickWindow* window, const QString& name) {
        const QString dir = QStringLiteral(ZYV_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(test::grab_window(window).save(dir + "/" + name + ".png"));
    }

    std::unique_ptr<QQmlEngine> engine;
    std::deque<std::function<void()>> jobs;
    std::map<std::string, std::string> store;
    std::vector<double> seeks;
    std::string path = "/m/a.flac";
    std::string title = "Song";
    double position = 0, clock = 10;
};

TEST_F(LyricsView, TheSheetGlidesToTheMiddleBuildsItsBandAndSeeks) {
    std::string lrc;
    for (int i = 0; i < 60; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "[%02d:%02d.00]Line number %d\n", (i * 4) / 60,
                      (i * 4) % 60, i);
        lrc += line;
    }
    store["/m/a.flac"] = lrc;
    // Both looks go through the same steps, as the larger bold font and the word styling change
    // line heights and so the scroll needed to centre a line.
    for (const bool karaoke : {false, true}) {
        SCOPED_TRACE(karaoke ? "karaoke" : "plain look");
        LyricsConfig c;
        if (karaoke) {
            c.font_size = 24;
            c.bold = true;
            c.fade_lines = true;
            c.word_by_word = true;
            c.word_style = WordStyle::build;
            c.dim = 0.35f;
        }
        auto panel = make(c);
        auto root = show(panel.get());
        ASSERT_TRUE(root);
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        settle();
        ASSERT_EQ(panel->face().toStdString(), "synced");
        position = 41;  // line 10
        auto* lines = test::find_named(root.get(), "lyrics-lines");
        ASSERT_TRUE(lines);
        // At least five frames run because the glide may not be pending until the panel has
        // noticed the new position. The cap of 200, about 3.3 seconds of fake time, ends the loop
        // if the glide never settles.
        for (int i = 0; i < 200 && (i < 5 || panel->glide_pending()); ++i) {
            clock += 1.0 / 60;
            panel->frame();
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(panel->current_line(), std::optional<std::size_t>(10));
        EXPECT_FALSE(panel->glide_pending());
        // A frame lays the column out: the events alone may leave the new
        // line items unplaced while the scroll has already arrived.
        window->grabWindow();
        auto* active = test::find_named(root.get(), "lyrics-line-10");
        ASSERT_TRUE(active);
        // Mapping into the view's coordinates takes the scroll into account, so the value compares
        // directly with half the view's height.
        const double middle = active->mapToItem(lines, QPointF(0, active->height() / 2)).y();
        EXPECT_NEAR(middle, lines->height() / 2, 1.0)
            << "the active line in the middle; scroll " << panel->lines_scroll() << " contentY "
            << lines->property("contentY").toDouble() << " y " << active->y() << " h "
            << active->height() << " pad " << panel->end_pad_px() << " first y "
            << test::find_named(root.get(), "lyrics-line-0")->y();
        // A line outside the band still has its named item, so finding it proves nothing about the
        // band; lineBuilt tells the two apart.
        auto* far = test::find_named(root.get(), "lyrics-line-55");
        ASSERT_TRUE(far);
        EXPECT_FALSE(far->property("lineBuilt").toBool()) << "far lines are spacers";
        EXPECT_TRUE(test::find_named(root.get(), "lyrics-line-11")->property("lineBuilt").toBool());
        save(window, karaoke ? "lyrics-karaoke" : "lyrics-synced");

        auto* next = test::find_named(root.get(), "lyrics-line-12");
        ASSERT_TRUE(next);
        // The list belongs to the fixture and carries over between the two passes, so it is
        // emptied for the exact comparison below.
        seeks.clear();
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            next->mapToScene(QPointF(next->width() / 2, next->height() / 2)).toPoint());
        EXPECT_EQ(seeks, (std::vector<double>{48.0}));

        // A track without lyrics: the empty face with its button.
        path = "/m/b.flac";
        panel->render();
        settle();
        auto* notice = test::find_named(root.get(), "lyrics-notice");
        ASSERT_TRUE(notice);
        EXPECT_TRUE(test::wait_until([&] { return notice->isVisible(); }));
        EXPECT_EQ(notice->property("text").toString().toStdString(),
                  i18n::tr("lyrics-no-lyrics-notice"));
        EXPECT_TRUE(test::find_named(root.get(), "lyrics-face-button")->isVisible());
        save(window, karaoke ? "lyrics-empty-karaoke" : "lyrics-empty");
        // Put the shared state back so the second pass starts on the track with lyrics, at its
        // beginning.
        path = "/m/a.flac";
        position = 0;
    }
}

// A sheet wheeled away by hand while not following glides back once following
// is on again, and a later seek still moves it.
TEST_F(LyricsView, AWheeledSheetGlidesBackWhenFollowingAgain) {
    std::string lrc;
    for (int i = 0; i < 40; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "[%02d:%02d.00]Line number %d\n", (i * 4) / 60,
                      (i * 4) % 60, i);
        lrc += line;
    }
    store[path] = lrc;
    auto panel = make(LyricsConfig{});
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    settle();
    ASSERT_EQ(panel->face().toStdString(), "synced");
    auto* lines = test::find_named(root.get(), "lyrics-lines");
    ASSERT_TRUE(lines);
    const auto glide = [&] {
        for (int i = 0; i < 300 && (i < 5 || panel->glide_pending()); ++i) {
            clock += 1.0 / 60;
            panel->frame();
            QCoreApplication::processEvents();
        }
        window->grabWindow();
    };
    // Returns an empty string when the line's middle is within one pixel of the view's middle,
    // otherwise a description. Comparing with "" then prints the positions on failure.
    const auto centre_fault = [&](int index) -> std::string {
        auto* line = test::find_named(root.get(), "lyrics-line-" + QString::number(index));
        if (!line) return "no line";
        const double middle = line->mapToItem(lines, QPointF(0, line->height() / 2)).y();
        if (std::abs(middle - lines->height() / 2) <= 1.0) return "";
        return "line " + std::to_string(index) + " at " + std::to_string(middle) + " of " +
               std::to_string(lines->height()) + ", contentY " +
               std::to_string(lines->property("contentY").toDouble()) + ", panel " +
               std::to_string(panel->lines_scroll());
    };
    position = 21;  // line 5
    glide();
    ASSERT_EQ(centre_fault(5), "");

    panel->toggle_follow();
    // Frames run after the switch so the panel has taken it in before the wheel arrives.
    glide();
    const QPointF at(lines->width() / 2, lines->height() / 2);
    const QPointF scene = lines->mapToScene(at);
    for (int notch = 0; notch < 12; ++notch) {
        // A negative angle delta scrolls down the sheet, so contentY grows with each notch.
        QWheelEvent wheel(scene, window->mapToGlobal(scene.toPoint()), {}, {0, -120}, Qt::NoButton,
                          {}, Qt::NoScrollPhase, false);
        // A hand-made event has no time of its own; spacing them 50 ms apart makes them separate
        // notches in order.
        wheel.setTimestamp(ulong(1000 + notch * 50));
        QCoreApplication::sendEvent(window, &wheel);
    }
    ASSERT_TRUE(test::wait_until([&] {
        return !lines->property("moving").toBool() && lines->property("contentY").toDouble() > 300;
    })) << "the sheet stays where the wheel took it: contentY "
        << lines->property("contentY").toDouble() << ", panel " << panel->lines_scroll();
    EXPECT_TRUE(seeks.empty()) << "the wheel scrolls when not following";

    panel->toggle_follow();
    glide();
    EXPECT_EQ(centre_fault(5), "") << "back to the active line";
    position = 61;  // line 15
    glide();
    EXPECT_EQ(centre_fault(15), "") << "and on with the song";
}

// The panel's font and weight reach every text it shows, the note without a
// track as much as the lines.
TEST_F(LyricsView, TheNoteWithoutATrackTakesThePanelsFont) {
    path.clear();
    LyricsConfig c;
    c.font = "DejaVu Serif";
    c.bold = true;
    auto panel = make(c);
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    settle();
    ASSERT_EQ(panel->face().toStdString(), "none");
    auto* note = test::find_named(root.get(), "lyrics-no-track");
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->property("text").toString().toStdString(), i18n::tr("content-no-track"));
    const auto font = note->property("font").value<QFont>();
    // QFont::family() gives the family that was asked for, not the one matched, so this holds on
    // machines without that font.
    EXPECT_EQ(font.family().toStdString(), "DejaVu Serif");
    EXPECT_EQ(font.weight(), QFont::Bold);
}

// A song's name and plain lyrics holding markup are drawn as written, on the pinned header,
// on the sheet's lines and as the empty face's name: no tag styles them, no image loads.
TEST_F(LyricsView, MarkupInTheSongsNameAndItsLinesIsDrawnAsWritten) {
    const std::string awkward =
        R"(<i>My</i> &amp; Lyrics <img src="http://127.0.0.1:9/x.png"> <b>bold</b>)";
    // Set before the panel exists, because target copies the title into its request when called.
    title = awkward;
    // No time stamps, so the sheet is plain and not synced. The markup is the second line, hence
    // index 1 in the lookup below.
    store[path] = "First line\n" + awkward + "\n";
    LyricsConfig c;
    c.show_title = true;
    // Without this option the empty face shows the fixed notice, as in the first test.
    c.show_name = true;
    auto panel = make(c);
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    settle();
    ASSERT_EQ(panel->face().toStdString(), "plain");
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->grabWindow();
    const QString written = QString::fromStdString(awkward);
    EXPECT_EQ(
        test::drawn_as_written_fault(test::find_named(root.get(), "lyrics-pinned-title"), written),
        "");
    EXPECT_EQ(
        test::drawn_as_written_fault(test::find_named(root.get(), "lyrics-plain-line-1"), written),
        "");
    save(window, "lyrics-markup-plain");

    // A track without lyrics shows its name instead of the notice.
    path = "/m/b.flac";
    // The song changed only in the fixture, so render() makes the panel look again and settle()
    // runs the load that follows.
    panel->render();
    settle();
    ASSERT_EQ(panel->face().toStdString(), "empty");
    window->grabWindow();
    EXPECT_EQ(test::drawn_as_written_fault(test::find_named(root.get(), "lyrics-notice"), written),
              "");
}

}  // namespace
}  // namespace zyv::panels::lyrics
