// The station directory without its view: the genre and detail texts, which
// of two overlapping searches lands, failures clearing stale rows, and what
// Add and Add and Play do to library.db, the marks and the player.

#include <gtest/gtest.h>

#include <QThreadPool>

#include <atomic>
#include <future>
#include <map>
#include <mutex>

#include "app/station_directory/station_directory.h"
#include "i18n/locales.h"
#include "library/stations/stations.h"
#include "library_rig.h"
#include "panel_api_support.h"
#include "services/player/player_rig.h"

namespace zyv::station_directory {
namespace {

using panel_api::testing::wait_for;
using Outcome = base::Result<std::vector<net::DirectoryStation>>;

// Fields not passed keep their defaults; tests that need a country, codec, bitrate or icon set
// them on the returned value.
net::DirectoryStation station(std::string name, std::string url, std::string tags = {}) {
    net::DirectoryStation s;
    s.name = std::move(name);
    s.url = std::move(url);
    s.tags = std::move(tags);
    return s;
}

// Tags are split at commas and trimmed, and blank pieces are skipped: " , ,  soul , funk" gives
// two blanks, then "soul". With blanks only, the genre is empty.
TEST(StationTexts, GenreIsTheFirstNonBlankTag) {
    const struct {
        const char* tags;
        const char* genre;
    } cases[] = {
        {"jazz,smooth", "jazz"}, {" , ,  soul , funk", "soul"}, {"", ""}, {" , ", ""},
        {"  rock  ", "rock"},    {",,news", "news"},
    };
    for (const auto& c : cases) EXPECT_EQ(station_genre(c.tags), c.genre) << c.tags;
}

TEST(StationTexts, DetailJoinsThePartsThatArePresent) {
    // The line contains translated text, so the locale is fixed before anything is compared.
    i18n::select_locale(std::string("en-CA"));
    const struct {
        const char* country;
        const char* codec;
        // Zero means the bitrate is unknown and drops that part, so GB, MP3 and 0 give "GB, MP3"
        // with no trailing comma.
        std::uint16_t kbps;
        const char* line;
    } cases[] = {
        {"GB", "MP3", 128, "GB, MP3, 128 kbps"},
        {"GB", "MP3", 0, "GB, MP3"},
        {"", "", 0, ""},
        {"", "AAC", 64, "AAC, 64 kbps"},
        {"DE", "", 0, "DE"},
    };
    for (const auto& c : cases) {
        auto s = station("x", "http://x/");
        s.country_code = c.country;
        s.codec = c.codec;
        s.bitrate = c.kbps;
        EXPECT_EQ(station_detail(s), c.line) << c.country << "|" << c.codec << "|" << c.kbps;
    }
}

// A directory whose answers the test hands out, one text at a time.
class ScriptedDirectory {
public:
    // The search callback captures this object, so it has to outlive the StationDirectory using
    // it. In the fixture below it is a member, while the directory is a local of each test.
    DirectoryDeps deps() {
        DirectoryDeps d;
        d.search = [this](const std::string& text, std::size_t limit) {
            std::shared_future<Outcome> answer;
            {
                // The lock covers only the noting of the request and the taking of its future.
                // Waiting for the answer with the lock held would keep answer() from ever
                // delivering it.
                std::lock_guard lock(mutex_);
                asked_.push_back(text + "/" + std::to_string(limit));
                // A promise hands out its future once and throws on a second request, so a test
                // may search each text only once per ScriptedDirectory.
                answer = promise(text).get_future().share();
            }
            return answer.get();
        };
        // Reports that no icon was stored, so adding a station that names one causes no icon
        // download in these tests.
        d.fetch_icon = [](const std::string&, const std::string&, const services::ThumbDb&) {
            return false;
        };
        return d;
    }
    // May come before or after the search for that text, since whichever side is first creates the
    // promise. A second answer for the same text would throw.
    void answer(const std::string& text, Outcome outcome) {
        std::lock_guard lock(mutex_);
        promise(text).set_value(std::move(outcome));
    }
    // Returns a copy, because search threads may still be appending to the list while the test
    // looks at it.
    std::vector<std::string> asked() {
        std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    // The caller must hold mutex_ while it uses the reference. Entries are never erased, and a map
    // does not move its elements when it grows, so the reference stays valid.
    std::promise<Outcome>& promise(const std::string& text) { return promises_[text]; }
    std::mutex mutex_;
    std::map<std::string, std::promise<Outcome>> promises_;
    std::vector<std::string> asked_;
};

class DirectoryWindow : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        i18n::select_locale(std::string("en-CA"));
        // Written before the catalogue is opened, so that its first load already contains a saved
        // station for the tests to find.
        add({.source = "radio", .path = "https://saved.example/live", .title = "Saved FM"});
        open_catalogue();
        context.library = catalogue.get();
    }
    std::string genre_of(const std::string& url) {
        return text("SELECT genre FROM tracks WHERE source = 'radio' AND path = '" + url + "'");
    }
    panel_api::PanelContext context;
    ScriptedDirectory scripted;
};

TEST_F(DirectoryWindow, OnlyTheNewestSearchLandsAndAFailureClearsStaleRows) {
    StationDirectory w(context, scripted.deps());
    EXPECT_EQ(w.body(), "idle");
    w.search("   ");
    EXPECT_EQ(w.generation(), 0u) << "a blank text searches nothing";

    // The blanks are trimmed before the directory is asked, which is why the answer further down
    // is filed under "jazz".
    w.search(" jazz ");
    EXPECT_TRUE(w.searching());
    w.search("soul");
    EXPECT_EQ(w.generation(), 2u);
    // Both searches must have reached the directory before either is answered, so that they truly
    // overlap and the older one is still waiting when the newer lands.
    ASSERT_TRUE(wait_for([&] { return scripted.asked().size() == 2; }));
    scripted.answer("soul", std::vector{station("Soul One", "http://soul/1")});
    ASSERT_TRUE(wait_for([&] { return !w.searching(); }));
    // The older search finishing later changes nothing.
    scripted.answer("jazz", std::vector{station("Jazz", "http://jazz/1")});
    // The late answer has to travel all the way: first the search thread ends, then the event loop
    // delivers what it posted. Without both steps the checks below could pass before the stale
    // result had a chance to do harm.
    directory_pool().waitForDone();
    QCoreApplication::processEvents();
    ASSERT_EQ(w.results().size(), 1u);
    EXPECT_EQ(w.searched_text(), "soul");
    EXPECT_EQ(w.body(), "results");
    auto asked = scripted.asked();
    // The two searches run on different threads and may be noted in either order.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"jazz/50", "soul/50"})) << "trimmed, limit 50";

    // A new search hides the rows behind the searching text; its failure clears them.
    w.search("news");
    EXPECT_EQ(w.body(), "searching");
    EXPECT_EQ(w.body_text(), "Searching radio-browser.info...");
    EXPECT_EQ(w.results().size(), 1u) << "kept until the search ends";
    // The list is never cleared, so the count includes the two searches before this one.
    ASSERT_TRUE(wait_for([&] { return scripted.asked().size() == 3; }));
    scripted.answer("news", base::fail("no connection"));
    ASSERT_TRUE(wait_for([&] { return !w.searching(); }));
    EXPECT_TRUE(w.results().empty());
    EXPECT_FALSE(w.searched_text());
    EXPECT_EQ(w.body(), "message");
    EXPECT_EQ(w.body_text(), "The directory service didn't answer: no connection");

    w.search("nothing");
    ASSERT_TRUE(wait_for([&] { return scripted.asked().size() == 4; }));
    // An empty answer is a success, so it leads to the "none" body with the searched text in it,
    // where a failure leads to "message".
    scripted.answer("nothing", std::vector<net::DirectoryStation>{});
    ASSERT_TRUE(wait_for([&] { return !w.searching(); }));
    EXPECT_EQ(w.body(), "none");
    EXPECT_EQ(w.body_text(), "Nothing on the directory service matches \"nothing\"");
}

// A search runs at once, whatever work the program's shared threads are
// busy with: on them it waited behind every job queued before it, and the
// window said nothing for minutes.
TEST_F(DirectoryWindow, ASearchDoesNotWaitBehindTheSharedThreadsWork) {
    QThreadPool& shared = *QThreadPool::globalInstance();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> busy = 0;
    const int threads = shared.maxThreadCount();
    // Takes up every thread of the shared pool with a job that blocks until released. Each job
    // gets its own copy of the shared future, but the counter by reference, so the jobs must be
    // finished before the test returns.
    for (int i = 0; i < threads; ++i)
        shared.start([released, &busy] {
            ++busy;
            released.wait();
        });
    ASSERT_TRUE(wait_for([&] { return busy.load() == threads; })) << "every shared thread busy";
    StationDirectory w(context, scripted.deps());
    w.search("jazz");
    EXPECT_EQ(w.body(), "searching");
    // The outcome is kept and the threads are let go before it is asserted: a failed ASSERT_TRUE
    // returns at once and would skip the release.
    const bool asked = wait_for([&] { return scripted.asked().size() == 1; });
    release.set_value();
    ASSERT_TRUE(asked) << "the search waited for the shared threads";
    scripted.answer("jazz", base::fail("no connection"));
    ASSERT_TRUE(wait_for([&] { return !w.searching(); }));
    EXPECT_EQ(w.body_text(), "The directory service didn't answer: no connection");
    shared.waitForDone();
}

TEST_F(DirectoryWindow, AddWritesTheStationMarksItAndAddAndPlayPlaysIt) {
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = db_path();
    services::Player player(std::move(env));
    context.player = &player;
    StationDirectory w(context, scripted.deps());
    EXPECT_TRUE(w.saved("https://saved.example/live")) << "read on opening";

    w.search("mix");
    ASSERT_TRUE(wait_for([&] { return !scripted.asked().empty(); }));
    // A loopback URL, so the attempt to play it stays on this machine; the checks need the station
    // only in the queue, not sounding.
    auto icon = station("Icon FM", "http://127.0.0.1:1/icon", "pop");
    icon.favicon = "  http://127.0.0.1:1/i.png ";
    // Row 0 tests the skipping of blank tags, row 1 is the one to be played, and row 2 is already
    // in the library and must show as added from the start.
    scripted.answer("mix", std::vector{station("Two Genres", "http://two.example/a", " , ,soul,funk"),
                                       icon, station("Saved FM", "https://saved.example/live")});
    ASSERT_TRUE(wait_for([&] { return !w.searching(); }));
    auto* rows = qobject_cast<QAbstractItemModel*>(w.results_object());
    ASSERT_EQ(rows->rowCount(), 3);
    // Finds the role by its name, so the check does not depend on the number behind it.
    const int added = rows->roleNames().key("added");
    EXPECT_FALSE(rows->index(0, 0).data(added).toBool());
    EXPECT_TRUE(rows->index(2, 0).data(added).toBool());

    w.add_station(3, true);  // past the end: nothing
    w.add_station(0, false);
    EXPECT_EQ(genre_of("http://two.example/a"), "soul");
    EXPECT_TRUE(rows->index(0, 0).data(added).toBool()) << "marked once written";
    EXPECT_FALSE(player.queue_view()) << "Add alone plays nothing";

    w.add_station(1, true);
    EXPECT_EQ(genre_of("http://127.0.0.1:1/icon"), "pop");
    EXPECT_EQ(text("SELECT title FROM tracks WHERE path = 'http://127.0.0.1:1/icon'"), "Icon FM");
    // The queue is filled some time after add_station returns, so the view may at first be missing
    // or empty.
    ASSERT_TRUE(wait_for([&] {
        auto view = player.queue_view();
        return view && !view->first.empty();
    }));
    const auto played = player.queue_view()->first.front().item;
    EXPECT_EQ(played.path, "http://127.0.0.1:1/icon");
    EXPECT_EQ(played.source, "radio");
    // One station from SetUp and the two added here; the call with index 3 wrote no row.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE source = 'radio'"), 3);
}

TEST_F(DirectoryWindow, AFailedWriteIsLoggedAndPlaysNothingAndOutsideSavesShowAfterALoad) {
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = db_path();
    services::Player player(std::move(env));
    context.player = &player;
    StationDirectory w(context, scripted.deps());
    w.search("x");
    ASSERT_TRUE(wait_for([&] { return !scripted.asked().empty(); }));
    scripted.answer("x", std::vector{station("Refused", "http://127.0.0.1:1/refused"),
                                     station("Elsewhere", "http://elsewhere/")});
    ASSERT_TRUE(wait_for([&] { return !w.searching(); }));

    // Refuses inserts for this single URL, so the write fails inside the database while the other
    // station can still be saved later.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON tracks WHEN NEW.path = 'http://127.0.0.1:1/refused' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Capturing starts only now, after the search, so the one expected line can come only from the
    // add.
    panel_api::testing::LogLines log{"zyv::station_directory"};
    w.add_station(0, true);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines().front().starts_with(
        "WARN station directory: writing http://127.0.0.1:1/refused failed: "))
        << log.lines().front();
    EXPECT_FALSE(w.saved("http://127.0.0.1:1/refused"));
    EXPECT_FALSE(player.queue_view()) << "nothing plays";

    // Saved by someone else: the mark shows after the catalogue's next load.
    const library::StationEntry other{"http://elsewhere/", "Elsewhere", ""};
    // Writes a span of one entry straight to the database, past the StationDirectory, which
    // therefore still reports it as not saved.
    ASSERT_TRUE(library::save_stations(conn(), {&other, 1}));
    EXPECT_FALSE(w.saved("http://elsewhere/"));
    // The reload finishes in the background, so the mark is waited for rather than checked at
    // once.
    catalogue->catalog_refresh_or_defer();
    ASSERT_TRUE(wait_for([&] { return w.saved("http://elsewhere/"); }));
}

}  // namespace
}  // namespace zyv::station_directory
