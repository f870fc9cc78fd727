// The shared query and the query completions on a library of 1,000,000
// tracks: one keystroke from the shared query's set_text to fresh rows in
// three following panels, against one search of the projection for the same
// text; and one keystroke of an artist value, over more than 100,000
// artists, against one prefix scan of the artist pool.

#include <stdlib.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/settings_store.h"
#include "library/projection/search.h"
#include "library/store/library_db.h"
#include "panel_api/query/query_follower.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/suggest/completions.h"
#include "projection/synthetic_library.h"
#include "services/catalogue/library.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::int64_t kTracks = 1'000'000;
constexpr std::string_view kPrefix = "/tmp/zyv-bench-panel-api-";
std::filesystem::path g_folder;  // the bench's own, removed on every exit

void remove_folder() {
    std::error_code ec;
    if (g_folder.string().starts_with(kPrefix)) std::filesystem::remove_all(g_folder, ec);
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void fail(const char* what, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", what, why.c_str());
    remove_folder();
    std::exit(1);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double median_ms(int runs, const std::function<void()>& f) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        f();
        t.push_back(ms_since(start));
    }
    return median(std::move(t));
}

// Albums of 8 to 14 tracks share an artist; numbering the artist by each run
// of 8 ids gives 125,000 distinct artists of the generated names.
void widen_artists(const std::filesystem::path& db) {
    auto conn = zyv::library::open_library_connection(db);
    if (!conn) fail("open", conn.error().message);
    if (auto r = conn->exec("UPDATE tracks SET artist = artist || ' ' || (id / 8)"); !r)
        fail("artists", r.error().message);
}

struct Keystroke {
    double total_ms = 0;  // set_text to rows in all three followers
    double ui_ms = 0;     // of which on the UI thread
};

// One keystroke: the UI thread's share is the set_text call (the followers
// start their work) and the event-loop turns that take the results in.
Keystroke keystroke(zyv::panel_api::query::SharedQuery& shared,
                    std::vector<zyv::panel_api::query::QueryFollower*>& followers,
                    const std::string& text) {
    std::size_t arrived = 0;
    std::vector<QMetaObject::Connection> links;
    for (auto* f : followers)
        links.push_back(QObject::connect(f, &zyv::panel_api::query::QueryFollower::rows_changed,
                                         [&] { ++arrived; }));
    Keystroke k;
    const auto start = Clock::now();
    shared.set_text(text);
    k.ui_ms = ms_since(start);
    const auto until = Clock::now() + std::chrono::seconds(30);
    while (arrived < followers.size()) {
        if (Clock::now() > until) fail("keystroke", "rows of \"" + text + "\" never came");
        const std::size_t before = arrived;
        const auto turn = Clock::now();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (arrived != before) k.ui_ms += ms_since(turn);
        if (arrived < followers.size()) QThread::yieldCurrentThread();
    }
    k.total_ms = ms_since(start);
    for (auto& l : links) QObject::disconnect(l);
    return k;
}

}  // namespace

int main(int argc, char** argv) {
    char home[] = "/tmp/zyv-bench-panel-api-XXXXXX";
    if (!mkdtemp(home)) fail("temp", "mkdtemp");
    const std::filesystem::path dir = home;
    g_folder = dir;
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    QCoreApplication app(argc, argv);
    zyv::core::update_settings([](zyv::core::Settings& s) {
        s.library_roots.clear();
        s.watch_library = false;
    });
    const auto data = dir / "library";
    std::filesystem::create_directories(data);
    if (auto r = zyv::bench::write_synthetic_library(data / "library.db", kTracks); !r)
        fail("library", r.error().message);
    widen_artists(data / "library.db");

    zyv::services::Library catalogue(zyv::services::CatalogueSetup{data});
    const auto until = Clock::now() + std::chrono::minutes(3);
    while (!(catalogue.idle() && catalogue.projection()) && Clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    if (!catalogue.projection() || catalogue.projection()->ids.size() != std::size_t(kTracks))
        fail("load", "the projection did not load");
    const auto p = catalogue.projection();

    // ---- one keystroke into the shared query, three panels following it
    {
        zyv::panel_api::query::SharedQuery shared;
        zyv::panel_api::query::QueryFollower a, b, c;
        std::vector<zyv::panel_api::query::QueryFollower*> followers{&a, &b, &c};
        for (auto* f : followers) {
            f->set_source(zyv::panel_api::query::QuerySource::global);
            f->set_shared_query(&shared);
            f->set_library(&catalogue);
        }
        // The followers' first rows, from set_library.
        const auto first = Clock::now() + std::chrono::minutes(1);
        while (!(a.rows() && b.rows() && c.rows()) && Clock::now() < first)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!(a.rows() && b.rows() && c.rows())) fail("followers", "no first rows");
        // A word typed letter by letter, then a field query.
        const std::vector<std::string> texts{
            "l", "lo", "lov", "love", "love n", "love ni", "love nig", "artist:ka", "artist:kal"};
        std::vector<double> ours, ui, reference;
        for (int round = 0; round < 5; ++round)
            for (const auto& t : texts) {
                (void)keystroke(shared, followers, "zzzz");
                const Keystroke k = keystroke(shared, followers, t);
                ours.push_back(k.total_ms);
                ui.push_back(k.ui_ms);
                reference.push_back(
                    median_ms(1, [&] { (void)zyv::library::search_rows(*p, t).size(); }));
            }
        const double total = median(ours), share = median(ui), ref = median(reference);
        std::printf(
            "panel_api/shared-query-keystroke: %.2f ms ratio %.2f vs search-row-set (UI thread "
            "%.3f ms, slowest %.2f ms, one search %.2f ms)\n",
            total, total / ref, share, *std::max_element(ours.begin(), ours.end()), ref);
    }

    // ---- one keystroke of an artist value
    {
        auto completions = zyv::panel_api::suggest::query_completions_for(&catalogue);
        if (!completions) fail("completions", "no provider");
        const auto& folded = p->artist_pool.folded_names;
        if (folded.size() < 100'000) fail("artists", std::to_string(folded.size()) + " only");
        // A common start, a rarer one, one found nowhere and two common letters
        // that seldom stand together.
        const std::vector<std::string> typed{"artist:k", "artist:kalo", "artist:qz", "artist:eo"};
        double worst = 0, worst_ref = 1;
        std::size_t listed = 0;
        for (const auto& t : typed) {
            const std::string value = t.substr(7);
            const double ours =
                median_ms(31, [&] { listed = completions->completions(t, t.size()).size(); });
            std::size_t hits = 0;
            const double ref = median_ms(31, [&] {
                hits = 0;
                for (const auto& name : folded) hits += name.starts_with(value);
            });
            if (ours > worst) {
                worst = ours;
                worst_ref = ref;
            }
            std::fprintf(stderr, "  %s: %.3f ms, %zu listed; pool scan %.3f ms, %zu prefixed\n",
                         t.c_str(), ours, listed, ref, hits);
        }
        std::printf(
            "panel_api/completions-artist: %.3f ms ratio %.2f vs pool-scan (%zu artists, slowest "
            "of %zu keystrokes)\n",
            worst, worst / worst_ref, folded.size(), typed.size());
    }

    remove_folder();
    return 0;
}
