// Quick play on the synthetic library of a million tracks: one keystroke,
// from the field's change to its results landing on the UI thread, against
// the bare track search it runs (search_row_set) on the same text; and the
// share of that keystroke spent on the UI thread (the change and the
// landing), which the search on the pool leaves free.
//
// ZYV_BENCH_TRACKS overrides the track count; ZYV_BENCH_DIR the folder that
// caches the generated databases (default: the system temporary folder);
// ZYV_BENCH_DEBUG prints each keystroke's parts (the three searches alone).

#include <stdlib.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/quick_play/quick_play.h"
#include "core/store/settings_store.h"
#include "library/projection/search.h"
#include "library/projection/visibility.h"
#include "projection/catalogue_bench.h"
#include "services/catalogue/library.h"

namespace fs = std::filesystem;
using namespace zyv;
using bench::Clock;
using bench::median;
using bench::ms_between;
using bench::pump_until;

namespace {

[[noreturn]] void fail(const char* what, const std::string& why) {
    bench::bench_fail("quick_play", what, why);
}

// Notes when a queued call reaches the application object: the start of an
// answer's delivery from the pool.
class DeliveryClock : public QObject {
public:
    explicit DeliveryClock(Clock::time_point& at) : at_(at) {}
    bool eventFilter(QObject* target, QEvent* event) override {
        if (target == QCoreApplication::instance() && event->type() == QEvent::MetaCall)
            at_ = Clock::now();
        return false;
    }

private:
    Clock::time_point& at_;
};

}  // namespace

int main(int argc, char** argv) {
    const fs::path dir = bench::make_bench_home("quick-play");
    QGuiApplication app(argc, argv);
    const auto owned = bench::open_bench_catalogue("quick_play", dir);
    services::Library& catalogue = *owned;
    const auto projection = catalogue.projection();

    panel_api::PanelContext context;
    context.library = &catalogue;
    quick_play::QuickPlay prompt(context);
    if (!pump_until([&] { return !prompt.busy(); }, std::chrono::seconds(60)))
        fail("prompt", "the first search never landed");

    // The UI thread's part of a keystroke: the change, then the landing
    // (from the queued answer's delivery to the prompt's change signal). The
    // answer is delivered to the application object.
    Clock::time_point delivered_at, landed_at;
    double landing_ms = 0;
    QObject::connect(&prompt, &quick_play::QuickPlay::changed, [&] {
        if (!prompt.busy()) landed_at = Clock::now();
    });
    DeliveryClock delivery(delivered_at);
    app.installEventFilter(&delivery);

    // Typing words letter by letter, as a user would.
    const std::vector<std::string> words = {"the", "love", "night", "a", "blue", "mar"};
    std::vector<double> ours, reference, ui;
    for (int round = 0; round < 4; ++round)
        for (const std::string& word : words)
            for (std::size_t n = 1; n <= word.size(); ++n) {
                const std::string text = word.substr(0, n);
                // Whichever runs second finds the first one's work in the
                // search caches, so the two take turns going first.
                std::vector<library::RowIndex> rows;
                auto bare = [&] {
                    const auto r0 = Clock::now();
                    rows = library::search_row_set(*projection, text);
                    reference.push_back(ms_between(r0, Clock::now()));
                };
                if (round % 2 == 1) bare();
                const auto t0 = Clock::now();
                prompt.edit(QString::fromStdString(text));
                const auto t1 = Clock::now();
                // The pool answers while the UI thread sleeps in its loop, as
                // an idle window's does (a spinning wait would take a core
                // from the search it times); the landing is timed from the
                // answer's delivery.
                while (prompt.busy())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                const auto t2 = Clock::now();
                landing_ms = ms_between(delivered_at, landed_at);
                ours.push_back(ms_between(t0, t2));
                ui.push_back(ms_between(t0, t1) + landing_ms);

                if (round % 2 == 0) bare();
                const auto f0 = Clock::now();
                (void)library::search_albums(*projection, text);
                const auto f1 = Clock::now();
                (void)library::search_album_artists(*projection, text);
                const auto f2 = Clock::now();
                (void)quick_play::find_results(*projection, *catalogue.order(), text, nullptr, 1);
                const auto f3 = Clock::now();
                if (std::getenv("ZYV_BENCH_DEBUG"))
                    fmt::print(
                        "{}: ours {:.2f} rows {:.2f} albums {:.2f} artists {:.2f} all {:.2f} ui "
                        "{:.2f}\n",
                        text, ours.back(), reference.back(), ms_between(f0, f1), ms_between(f1, f2),
                        ms_between(f2, f3), ui.back());
                if (rows.size() != prompt.results().tracks->size())
                    fail("search", "the prompt's tracks differ from search_row_set's");
            }

    // The hop alone: a task that finds nothing, started on the same pool and
    // answered to the application object the same way, waited on as above.
    // The keystroke cannot take less than the search plus this hop, as long
    // as the search stays off the UI thread.
    std::vector<double> hops;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        bool answered = false;
        const auto h0 = Clock::now();
        QThreadPool::globalInstance()->start([&answered] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [&answered] { answered = true; },
                Qt::QueuedConnection);
        });
        while (!answered) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        hops.push_back(ms_between(h0, Clock::now()));
    }

    const double ms = median(ours);
    const double ref = median(reference);
    const double hop = median(hops);
    fmt::print(
        "quick_play/keystroke-1m: {:.1f} ms ratio {:.2f} vs search-row-set (slowest keystroke "
        "{:.1f} ms, search's {:.1f} ms)\n",
        ms, ms / std::max(ref, 1e-3), *std::max_element(ours.begin(), ours.end()),
        *std::max_element(reference.begin(), reference.end()));
    fmt::print(
        "quick_play/keystroke-past-hop-1m: {:.2f} ms ratio {:.2f} vs search-row-set (hop alone "
        "{:.3f} ms)\n",
        std::max(ms - hop, 0.0), std::max(ms - hop, 0.0) / std::max(ref, 1e-3), hop);
    const double ui_ms = median(ui);
    fmt::print("quick_play/keystroke-ui-1m: {:.2f} ms ratio {:.2f} vs target-1\n", ui_ms, ui_ms);
    bench::remove_bench_home(dir, "quick-play");
    return 0;
}
