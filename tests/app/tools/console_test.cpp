// The console over the process's real logger: what it shows and counts, the
// level filters, Follow, Copy and Clear, and its lines model.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <optional>
#include <string>
#include <tuple>

#include "app/tools/console/console_window.h"
#include "base/log.h"
#include "core/logging/logger.h"
#include "i18n/locales.h"
#include "panel_api/desktop/desktop_ops.h"
#include "services/player/player_rig.h"

namespace zyv::tools::console {
namespace {

using base::LogLevel;

// The time is fixed so that whole copied lines can be compared with literals.
core::LogLine line(LogLevel level, std::string text) {
    return {level, "12:00:01", std::move(text)};
}

TEST(ConsoleLines, FiltersCopyAndEmptyTexts) {
    // One info, two warn and one error line: filtering to warn must keep both matches in their
    // order, though an error stands between them.
    const std::vector<core::LogLine> held{line(LogLevel::Info, "a"), line(LogLevel::Warn, "b"),
                                          line(LogLevel::Error, "c"), line(LogLevel::Warn, "d")};
    struct Case {
        const char* name;
        LevelFilter filter;
        std::string copied;
    };
    const Case cases[] = {
        {"all levels",
         {},
         "12:00:01  INFO a\n12:00:01  WARN b\n12:00:01 ERROR c\n12:00:01  WARN d\n"},
        {"only warn, padded to five", {false, true, false}, "12:00:01  WARN b\n12:00:01  WARN d\n"},
        {"nothing shown copies nothing", {false, false, false}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(copy_text(visible_lines(held, c.filter)), c.copied) << c.name;
    // The first number is the lines held, the second the lines shown. It separates a log with
    // nothing in it from one whose lines are hidden by the level buttons.
    EXPECT_EQ(empty_message_id(0, 0), "console-empty-none");
    EXPECT_EQ(empty_message_id(3, 0), "console-empty-filtered");
    EXPECT_EQ(empty_message_id(3, 1), "");
}

TEST(ConsoleLines, ARingShiftKeepsTheLinesInBetween) {
    const auto a = line(LogLevel::Info, "a"), b = line(LogLevel::Warn, "b"),
               c = line(LogLevel::Info, "c"), d = line(LogLevel::Error, "d");
    using Lines = std::vector<core::LogLine>;
    struct Case {
        const char* name;
        Lines shown, next;
        // The number of rows gone from the top of shown after which the rest is the beginning of
        // next. No value means that no such overlap exists and the rows cannot simply be moved.
        std::optional<std::size_t> dropped;
    };
    // Matching the first line alone is not enough. From {a, b, a, c} to {a, c, d}, dropping 0
    // fails at the second line, as b is not c; dropping 2 leaves {a, c}, which opens the new list,
    // so the answer is 2. From {a, b, c} to {a, c} no drop fits.
    const Case cases[] = {
        {"a line added", {a, b}, {a, b, c}, 0},
        {"a full ring drops its oldest", {a, b, c}, {b, c, d}, 1},
        {"two in, two out", {a, b, c}, {c, d, a}, 2},
        {"nothing new", {a, b}, {a, b}, 0},
        {"the same first line later on", {a, b, a, c}, {a, c, d}, 2},
        {"cleared", {a, b}, {}, std::nullopt},
        {"first lines", {}, {a}, std::nullopt},
        {"a filter changed the lines", {a, b, c}, {a, c}, std::nullopt},
        {"nothing shared", {a, b}, {c, d}, std::nullopt},
    };
    for (const Case& k : cases) EXPECT_EQ(ring_shift(k.shown, k.next), k.dropped) << k.name;
}

class ConsoleWindowTest : public ::testing::Test {
protected:
    // The logger is installed once for the whole suite. Its folder is static so that it stays
    // until the process ends and the logger does not lose it between tests.
    static void SetUpTestSuite() {
        services::testing::app();
        static playback::testing::TempDir dir;
        core::install_logger(dir.path);
        i18n::select_locale(std::string("en-CA"));
    }
    void SetUp() override {
        // The kept lines belong to the process-wide logger, so those of an earlier test would be
        // counted in this one.
        core::clear_log_lines();
        // Copy and reveal are replaced by functions that record their argument, so the tests can
        // read the result and leave the real clipboard and file manager alone.
        panel_api::set_desktop_ops({[this](const std::string& text) { copied = text; },
                                    {},
                                    [this](const std::filesystem::path& p) { revealed = p; },
                                    {}});
    }
    std::string copied;
    std::filesystem::path revealed;
};

TEST_F(ConsoleWindowTest, ANewConsoleShowsEveryKeptLineAndFollows) {
    base::log_info("zyv::test", "one");
    base::log_warn("zyv::test", "two");
    ConsoleWindow w;
    // The tester watches every change the model announces from here on and aborts the test at the
    // first breach of Qt's model rules. It is declared after the window, so it goes first.
    QAbstractItemModelTester tester(qobject_cast<QAbstractItemModel*>(w.lines_model()),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(w.model().rowCount(), 2);
    EXPECT_EQ(w.count_text(), "2 lines");
    EXPECT_TRUE(w.follow() && w.show_error() && w.show_warn() && w.show_info());
    const QModelIndex last = w.model().index(1);
    EXPECT_EQ(last.data(ConsoleLinesModel::TextRole).toString(), "two");
    EXPECT_EQ(last.data(ConsoleLinesModel::LevelRole).toInt(), int(LogLevel::Warn));

    // Stands for the user scrolling by hand, which switches Follow off until it is toggled on
    // again.
    w.userMoved();
    EXPECT_FALSE(w.follow());
    base::log_info("zyv::test", "three");
    // Polled by hand so that the result is known at once: true when the log has changed since the
    // last look, false on the second call with nothing new.
    EXPECT_TRUE(w.poll());
    EXPECT_EQ(w.model().rowCount(), 3);
    EXPECT_FALSE(w.follow()) << "new lines do not take the view back";
    EXPECT_FALSE(w.poll()) << "an unchanged revision copies nothing";
    w.toggle("follow");
    EXPECT_TRUE(w.follow());
}

TEST_F(ConsoleWindowTest, FiltersCountOnlyTheShownLinesAndCopyTakesThem) {
    base::log_info("zyv::test", "only info");
    ConsoleWindow w;
    w.toggle("info");
    // The info line is still held but hidden, so the count is 0 and the text speaks of levels, not
    // of an empty log.
    EXPECT_EQ(w.count_text(), "0 lines");
    EXPECT_EQ(w.empty_text(), "Nothing at these levels");
    base::log_warn("zyv::test", "careful");
    ASSERT_TRUE(w.poll());
    EXPECT_EQ(w.count_text(), "1 line");
    // Hides a level that has no lines here, so the warning is still the one line that Copy takes.
    w.toggle("error");
    w.copy();
    // The line carries the real time, so only its length and the part after the eight characters
    // of the clock can be compared. The length is checked first, since substr throws when the text
    // is shorter than the start position.
    ASSERT_EQ(copied.size(), std::string("12:00:01  WARN careful\n").size());
    EXPECT_EQ(copied.substr(8), "  WARN careful\n");
    w.reveal();
    EXPECT_EQ(revealed.filename(), "zyv.log");
}

TEST_F(ConsoleWindowTest, ClearEmptiesAtOnceAndTheNextLineIsTheOnlyOne) {
    base::log_info("zyv::test", "before");
    ConsoleWindow w;
    // The rows go in the call itself, with no poll between. The logger's list is emptied too, or
    // the next poll would bring "before" back.
    w.clear();
    EXPECT_EQ(w.model().rowCount(), 0);
    EXPECT_EQ(w.empty_text(), "Nothing logged yet");
    EXPECT_TRUE(core::log_lines_snapshot().empty()) << "the logger's own list is emptied";
    base::log_error("zyv::test", "after");
    // The window's own poll timer brings it.
    ASSERT_TRUE(services::testing::wait_until([&] { return w.model().rowCount() == 1; }));
    EXPECT_EQ(w.model().index(0).data(ConsoleLinesModel::TextRole).toString(), "after");
}

TEST_F(ConsoleWindowTest, TheRingKeepsTheNewest4000) {
    for (int i = 0; i < 4005; ++i) base::log_info("zyv::test", "line {}", i);
    ConsoleWindow w;
    EXPECT_EQ(w.model().rowCount(), 4000);
    EXPECT_EQ(w.count_text(), "4,000 lines");
    EXPECT_EQ(w.model().index(0).data(ConsoleLinesModel::TextRole).toString(), "line 5");

    // A new line moves the full ring by one row: one out at the top, one in
    // at the bottom, and the view's other rows stay.
    QAbstractItemModelTester tester(const_cast<ConsoleLinesModel*>(&w.model()));
    // Qt reports first and last row inclusively, so a single row has first equal to last and adds
    // 1.
    int resets = 0, removed = 0, inserted = 0;
    QObject::connect(&w.model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&w.model(), &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int first, int last) { removed += last - first + 1; });
    QObject::connect(&w.model(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
    base::log_warn("zyv::test", "the newest");
    ASSERT_TRUE(w.poll());
    // No reset is as important as the two counts: a reset would also end with the right lines, but
    // would give up the rows that stay.
    EXPECT_EQ(std::tie(resets, removed, inserted), std::make_tuple(0, 1, 1));
    EXPECT_EQ(w.model().rowCount(), 4000);
    EXPECT_EQ(w.model().index(0).data(ConsoleLinesModel::TextRole).toString(), "line 6");
    EXPECT_EQ(w.model().index(3999).data(ConsoleLinesModel::TextRole).toString(), "the newest");
    // The model was changed row by row, so it is compared as a whole with a fresh reading of the
    // logger's lines under the default filter.
    EXPECT_EQ(w.model().lines(), visible_lines(core::log_lines_snapshot(), {}));
    // Hiding the info lines leaves the one warning, however the rows get there.
    w.toggle("info");
    ASSERT_EQ(w.model().rowCount(), 1);
    EXPECT_EQ(w.model().index(0).data(ConsoleLinesModel::TextRole).toString(), "the newest");
    w.toggle("info");
    // Showing info again has to bring back the full 4000 lines in the logger's order, with the
    // warning at its place at the end.
    EXPECT_EQ(w.model().lines(), visible_lines(core::log_lines_snapshot(), {}));
}

}  // namespace
}  // namespace zyv::tools::console
