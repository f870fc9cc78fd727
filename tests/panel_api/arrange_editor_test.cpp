// The arrangement editor's QML on the offscreen platform: chips dragged with
// the mouse onto another chip, a row's end zone, the add-row zone and the
// pool, the buttons, and a second editor of the same pieces that neither
// takes nor lights up for the first one's drags. The host stores what the
// handler gets and gives it back, as a panel does when it redraws.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>

#include "i18n/locales.h"
#include "panel_api/arrangement/arrange_editor.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/controls/focus_visible.h"
#include "panel_kit/kit_test_support.h"

namespace zyv::panel_api {
namespace {

enum class P : std::uint8_t { artist, album, year, genre, spacer };
constexpr PieceRow<P> kTable[] = {
    {P::artist, "icons/mic.svg", "head-piece-artist", false},
    {P::album, "icons/disc-3.svg", "head-piece-album", false},
    {P::year, "icons/calendar.svg", "head-piece-year", false},
    {P::genre, "icons/tag.svg", "head-piece-genre", false},
    {P::spacer, "icons/move-horizontal.svg", "head-piece-spacer", true},
};

using Rows = PieceRows<P>;

QStringList& warnings() {
    static QStringList all;
    return all;
}

void record(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings().push_back(text);
}

// A panel's part: it stores the rows and redraws its editor from them.
struct Host {
    Rows rows;
    int calls = 0;
    std::unique_ptr<ArrangeEditorModel> editor;
    Host(const char* key, Rows start, std::optional<std::size_t> limit) : rows(std::move(start)) {
        editor = std::make_unique<ArrangeEditorModel>(
            key, prepare_chips<P>(kTable), arrange_codes(rows), limit, [this](ArrangeRows next) {
                ++calls;
                this->rows = arrange_pieces<P>(next);
                editor->set_rows(std::move(next));
            });
    }
};

void save(QQuickWindow* window, const std::string& name) {
    const QString dir = QStringLiteral(ZYV_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(image.save(dir + "/" + QString::fromStdString(name) + ".png"));
}

class ArrangeEditorView : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        engine_ = std::make_unique<QQmlEngine>();
        install_panel_windows(*engine_);
        warnings().clear();
        previous_ = qInstallMessageHandler(record);
    }
    void TearDown() override {
        root_.reset();
        qInstallMessageHandler(previous_);
        EXPECT_TRUE(warnings().isEmpty()) << warnings().join("\n").toStdString();
    }
    QQuickWindow* show(ArrangeEditorModel& one, ArrangeEditorModel& two) {
        engine_->rootContext()->setContextProperty("editorOne", &one);
        engine_->rootContext()->setContextProperty("editorTwo", &two);
        QString errors;
        root_ = test::create_qml(*engine_,
                                 "import QtQuick\nimport Zyv.Kit\nimport Zyv.PanelApi\n"
                                 "Window { width: 520; height: 640\n"
                                 "Column { width: 500; spacing: 24\n"
                                 "ArrangeEditor { width: 500; editor: editorOne }\n"
                                 "ArrangeEditor { width: 500; editor: editorTwo } } }",
                                 &errors);
        EXPECT_TRUE(root_) << errors.toStdString();
        auto* window = qobject_cast<QQuickWindow*>(root_.get());
        if (window) test::grab_window(window);
        return window;
    }
    QQuickItem* in(const QString& editor, const QString& name) {
        auto* e = test::find_named(root_.get(), editor);
        return e ? test::find_named(e, name) : nullptr;
    }
    static QPoint centre(QQuickItem* item) {
        return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
    }
    // Presses on `from`, moves in steps and lets go over `to`.
    void drag(QQuickItem* from, QQuickItem* to, QQuickItem* watch = nullptr, bool* lit = nullptr) {
        ASSERT_TRUE(from);
        ASSERT_TRUE(to);
        auto* window = from->window();
        window->grabWindow();
        const QPoint a = centre(from) - QPoint(int(from->width() / 2) - 6, 0);
        const QPoint b = centre(to);
        const QColor resting = watch ? watch->property("color").value<QColor>() : QColor();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, a);
        for (int i = 1; i <= 8; ++i) {
            const QPointF at = a + (b - a) * i / 8;
            QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &move);
        }
        // The drag reports its moves to the drop zones in a posted event.
        QCoreApplication::processEvents();
        // Lit: its colour changed while the chip is held over it.
        if (watch && lit) *lit = watch->property("color").value<QColor>() != resting;
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, b);
        window->grabWindow();
    }
    void click(QQuickItem* item) {
        ASSERT_TRUE(item);
        item->window()->grabWindow();
        QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre(item));
    }

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> root_;
    QtMessageHandler previous_ = nullptr;
};

TEST_F(ArrangeEditorView, DragsAndButtonsGiveTheArrangements) {
    Host one("library-head-lines", {{P::artist, P::album, P::year}}, 3);
    Host two("playlists-head-meta", {{P::genre}}, 1);
    ASSERT_TRUE(show(*one.editor, *two.editor));
    const QString e = "library-head-lines";
    // Row chips are named by piece and row × 65536 + position.
    ASSERT_TRUE(in(e, "head-piece-artist:0"));
    EXPECT_TRUE(in(e, "add-row")->isVisible());
    EXPECT_FALSE(in("playlists-head-meta", "add-row")->isVisible()) << "a single list";

    struct Step {
        const char* what;
        std::function<void()> act;
        Rows after;
    } steps[] = {
        {"artist onto year: before it",
         [&] { drag(in(e, "head-piece-artist:0"), in(e, "head-piece-year:2")); },
         {{P::album, P::artist, P::year}}},
        {"album to the end zone",
         [&] { drag(in(e, "head-piece-album:0"), in(e, "arrange-end-0")); },
         {{P::artist, P::year, P::album}}},
        {"the only way to a second row: the add-row zone",
         [&] { drag(in(e, "head-piece-year:1"), in(e, "add-row")); },
         {{P::artist, P::album}, {P::year}}},
        {"a pool chip onto a chip",
         [&] { drag(in(e, "head-piece-genre"), in(e, "head-piece-year:65536")); },
         {{P::artist, P::album}, {P::genre, P::year}}},
        {"a row chip onto the pool leaves the arrangement",
         [&] { drag(in(e, "head-piece-genre:65536"), in(e, "arrange-pool")); },
         {{P::artist, P::album}, {P::year}}},
        {"close on a chip",
         [&] { click(test::find_named(in(e, "head-piece-year:65536"), "icons/close.svg")); },
         {{P::artist, P::album}, {}}},
        {"an empty row among two is removed by its button",
         [&] { click(in(e, "arrange-remove-row-1")); },
         {{P::artist, P::album}}},
        {"plus on a pool chip: its catalogue place in the first row lacking it",
         [&] { click(test::find_named(in(e, "head-piece-year"), "icons/plus.svg")); },
         {{P::artist, P::album, P::year}}},
        {"the spacer stays in the pool and goes in again",
         [&] {
             click(test::find_named(in(e, "head-piece-spacer"), "icons/plus.svg"));
             click(test::find_named(in(e, "head-piece-spacer"), "icons/plus.svg"));
         },
         {{P::artist, P::album, P::year, P::spacer, P::spacer}}},
    };
    int shot = 0;
    for (auto& step : steps) {
        const int before = one.calls;
        step.act();
        EXPECT_TRUE(test::wait_until([&] { return one.calls > before; })) << step.what;
        EXPECT_EQ(one.rows, step.after) << step.what;
        // The two-row arrangement and the last one, as a user sees them.
        if (one.rows.size() == 2 && !one.rows[1].empty() && shot == 0)
            save(in(e, "head-piece-artist:0")->window(),
                 "arrange-editor-" + std::to_string(++shot));
    }
    save(in(e, "head-piece-artist:0")->window(), "arrange-editor-" + std::to_string(++shot));
    EXPECT_FALSE(in(e, "arrange-remove-row-0")->isVisible()) << "the last row stays";

    // The other editor of the same pieces: it neither lights up nor takes
    // the first one's chip.
    bool lit = true;
    auto* target = in("playlists-head-meta", "head-piece-genre:0");
    const int calls = one.calls;
    drag(in(e, "head-piece-artist:0"), target, target, &lit);
    EXPECT_FALSE(lit);
    // A drop lands as an update after its event: one that came would be in
    // once the events queued by the drop ran.
    QCoreApplication::processEvents();
    EXPECT_EQ(two.calls, 0);
    EXPECT_EQ(one.calls, calls);
    EXPECT_EQ(two.rows, (Rows{{P::genre}}));
    EXPECT_EQ(one.rows, (Rows{{P::artist, P::album, P::year, P::spacer, P::spacer}}))
        << "dropped nowhere of its own";
    // While over its own editor's chip, the chip lights up.
    drag(in(e, "head-piece-artist:0"), in(e, "head-piece-year:2"), in(e, "head-piece-year:2"),
         &lit);
    EXPECT_TRUE(lit);
}

// The keys alone arrange the chips: Tab reaches every button and the
// add-row zone with the focus ring showing, and Enter or Space does what
// their click does.
TEST_F(ArrangeEditorView, TabReachesTheButtonsAndEnterOrSpaceClicksThem) {
    Host one("seek-items", {{P::artist}}, std::nullopt);
    Host two("playlists-head-meta", {{P::genre}}, 1);
    auto* window = show(*one.editor, *two.editor);
    ASSERT_TRUE(window);
    panel_kit::FocusVisible::instance()->set_shown(true);
    const QString e = "seek-items";
    const auto add_row = [&] { return in(e, "add-row"); };
    const auto button = [&](const char* chip, const char* icon) {
        return [&, chip, icon] { return test::find_named(in(e, chip), icon); };
    };
    // Each step's keys go on to the button at the place of the one it
    // pressed, so that the next Tab goes on from there.
    struct Step {
        const char* what;
        std::function<QQuickItem*()> target;
        Qt::Key key;
        Rows after;
        std::function<QQuickItem*()> keys_after;
    } steps[] = {
        {"the add-row zone", add_row, Qt::Key_Space, {{P::artist}, {}}, add_row},
        {"plus on a pool chip: it stays there, the second row lacking it, and keeps the keys",
         button("head-piece-year", "icons/plus.svg"),
         Qt::Key_Return,
         {{P::artist, P::year}, {}},
         button("head-piece-year", "icons/plus.svg")},
        {"close on a chip: the keys to the chip now at its place",
         button("head-piece-artist:0", "icons/close.svg"),
         Qt::Key_Space,
         {{P::year}, {}},
         button("head-piece-year:0", "icons/close.svg")},
        {"the empty row's remove button: the keys to the add-row zone",
         [&] { return in(e, "arrange-remove-row-1"); },
         Qt::Key_Return,
         {{P::year}},
         add_row},
        {"plus on a pool chip leaving the pool: the keys to the chip now at its place",
         button("head-piece-album", "icons/plus.svg"),
         Qt::Key_Space,
         {{P::album, P::year}},
         button("head-piece-genre", "icons/plus.svg")},
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.what);
        window->grabWindow();
        QQuickItem* target = step.target();
        ASSERT_TRUE(test::tab_to(window, target)) << "Tab never reached it";
        EXPECT_TRUE(test::find_named(target, "focus-ring")->isVisible());
        const int before = one.calls;
        QTest::keyClick(window, step.key);
        EXPECT_TRUE(test::wait_until([&] { return one.calls > before; }));
        EXPECT_EQ(one.rows, step.after);
        EXPECT_TRUE(test::wait_until([&] {
            auto* keys = step.keys_after();
            return keys && keys->hasActiveFocus();
        })) << "the keys went to "
            << (window->activeFocusItem() ? window->activeFocusItem()->objectName().toStdString()
                                          : "nothing");
    }
}

TEST_F(ArrangeEditorView, AnEmptyArrangementShowsOneRowAndEveryChipHidden) {
    Host one("status-items", {}, 1);
    Host two("seek-items", {{}, {}}, std::nullopt);
    ASSERT_TRUE(show(*one.editor, *two.editor));
    EXPECT_TRUE(in("status-items", "arrange-end-0"));
    EXPECT_FALSE(in("status-items", "arrange-row-1"));
    EXPECT_FALSE(in("status-items", "arrange-remove-row-0")->isVisible());
    for (const auto& row : kTable) EXPECT_TRUE(in("status-items", row.label_id)) << row.label_id;
    EXPECT_TRUE(in("seek-items", "arrange-remove-row-1")->isVisible());
}

// A box holding one line of chips sets them in its middle, 4 px in from its
// border, the shown rows and the pool alike.
TEST_F(ArrangeEditorView, OneLineOfChipsSitsInTheMiddleOfItsBox) {
    Host one("library-head-lines", {{P::artist, P::album}}, 3);
    Host two("playlists-head-meta", {{P::genre}}, 1);
    ASSERT_TRUE(show(*one.editor, *two.editor));
    const struct {
        const char* box;
        const char* chip;
    } cases[] = {
        {"arrange-row-0", "head-piece-artist:0"},
        {"arrange-pool", "head-piece-year"},
    };
    for (const auto& c : cases) {
        QQuickItem* box = in("library-head-lines", c.box);
        QQuickItem* chip = in("library-head-lines", c.chip);
        ASSERT_TRUE(box && chip) << c.box;
        ASSERT_LT(chip->height() + 8, box->height()) << c.box << ": room to centre in";
        const double top = chip->mapToItem(box, QPointF(0, 0)).y();
        const double below = box->height() - top - chip->height();
        EXPECT_LE(std::abs(top - below), 1.0) << c.box << " top " << top << " below " << below;
        EXPECT_EQ(top, std::floor(top)) << c.box << ": on a whole pixel";
        // The padding lies inside the 1 px border, on the left as on the right.
        EXPECT_EQ(chip->mapToItem(box, QPointF(0, 0)).x(), 5.0) << c.box;
        auto* flow = box->property("flow").value<QQuickItem*>();
        ASSERT_TRUE(flow) << c.box;
        EXPECT_EQ(flow->width(), box->width() - 10) << c.box;
    }
}

}  // namespace
}  // namespace zyv::panel_api
