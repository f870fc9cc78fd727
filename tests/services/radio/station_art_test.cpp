// Station art: the query from a live title, the best candidate scoring at
// least 0.5 (the earlier on a tie), one download and its 2 MiB cap.

#include <gtest/gtest.h>

#include <mutex>

#include "base/log.h"
#include "net/providers/matching.h"
#include "services/radio/station_art.h"

namespace zyv::services {
namespace {

// A title of 100 words: a candidate holding the first n of them scores n / 100.
std::string words(int n) {
    // Builds "w0 w1 w2" and so on. A shorter result is the beginning of a longer one, so words(49)
    // shares exactly 49 words with words(100).
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? " w" : "w") + std::to_string(i);
    return out;
}

// The share is a percentage: against the query of ArtRig, 70 gives a score of 0.70.
net::CoverCandidate candidate(int share, std::string url) {
    net::CoverCandidate c;
    c.title = words(share);
    c.image_url = std::move(url);
    return c;
}

// The callbacks read these fields through this each time they run, so a test can change one
// between two runs of the same rig. The query can be dereferenced unchecked because neither of its
// two parts is blank.
struct ArtRig {
    net::TrackQuery query = *station_art_query("Ada Falls", words(100));
    bool enabled = true;
    int searches = 0;
    base::Result<std::vector<net::CoverCandidate>> found = std::vector<net::CoverCandidate>{};
    std::vector<std::string> downloads;
    std::size_t size = 100;
    bool download_fails = false;

    StationArtDeps deps() {
        StationArtDeps d;
        d.enabled = [this] { return enabled; };
        d.search = [this](const net::TrackQuery&) {
            ++searches;
            return found;
        };
        d.download = [this](const std::string& url) -> base::Result<std::vector<std::uint8_t>> {
            // Noted before the failure is returned, so a refused download still counts as tried.
            downloads.push_back(url);
            if (download_fails) return base::fail("refused");
            return std::vector<std::uint8_t>(size, 7);
        };
        return d;
    }
    std::optional<std::vector<std::uint8_t>> run() { return radio_station_art(query, deps()); }
};

// Collects the debug lines of the art service. Log level and sink are shared by the whole process,
// so the destructor puts back the Info level and an empty sink.
struct DebugLines {
    std::mutex mutex;
    std::vector<std::string> lines;
    DebugLines() {
        base::set_log_level(base::LogLevel::Debug);
        base::set_log_sink([this](const base::LogRecord& r) {
            // Lines of other targets are dropped, as they would upset the exact counts in the
            // tests.
            if (r.target != kRadioArtTarget) return;
            std::lock_guard lock(mutex);
            lines.emplace_back(r.text);
        });
    }
    ~DebugLines() {
        // The sink captures this, so it is removed before the mutex and the lines are destroyed.
        base::set_log_sink({});
        base::set_log_level(base::LogLevel::Info);
    }
    // Polls for about a second, 200 times 5 ms, in case lines reach the sink after the call that
    // logged them has returned. On a timeout it returns what has come so far, and the caller's
    // size check reports the shortfall.
    std::vector<std::string> wait_for(std::size_t n) {
        for (int i = 0; i < 200; ++i) {
            {
                std::lock_guard lock(mutex);
                if (lines.size() >= n) return lines;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::lock_guard lock(mutex);
        return lines;
    }
};

TEST(StationArtQuery, BlankArtistOrTitleGivesNone) {
    EXPECT_FALSE(station_art_query("  ", "Home"));
    EXPECT_FALSE(station_art_query("Ada Falls", ""));
    const auto q = station_art_query("  Ada Falls ", "\tHome  ");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->artist, "Ada Falls");
    EXPECT_EQ(q->title, "Home");
    // Album and duration stay unset, as a live title carries neither.
    EXPECT_TRUE(q->album.empty());
    EXPECT_FALSE(q->duration);
}

TEST(StationArt, SwitchedOffProvidersAreNotAsked) {
    ArtRig rig;
    rig.enabled = false;
    EXPECT_FALSE(rig.run());
    // The switch is read before the search, so no request goes out.
    EXPECT_EQ(rig.searches, 0);
}

TEST(StationArt, TheBestCandidateFromHalfAScoreUpIsDownloaded) {
    struct Case {
        std::vector<int> shares;
        std::optional<std::size_t> chosen;
    };
    const std::vector<Case> cases = {
        {{49, 70, 70}, 1},                    // a tie keeps the earlier
        {{30}, std::nullopt}, {{30, 50}, 1},  // exactly half qualifies
        {{49}, std::nullopt}, {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        ArtRig rig;
        std::vector<net::CoverCandidate> list;
        for (std::size_t i = 0; i < c.shares.size(); ++i) {
            // The address ends in the candidate's position, so the recorded download tells which
            // one was chosen.
            list.push_back(candidate(c.shares[i], "http://img.example/" + std::to_string(i)));
            // Checks the score itself first, so that a change in the matching rules fails here and
            // not as a puzzling choice below.
            ASSERT_FLOAT_EQ(net::match_score(rig.query, list.back()), float(c.shares[i]) / 100);
        }
        rig.found = list;
        const auto got = rig.run();
        EXPECT_EQ(got.has_value(), c.chosen.has_value());
        if (c.chosen) {
            EXPECT_EQ(rig.downloads,
                      std::vector<std::string>{"http://img.example/" + std::to_string(*c.chosen)});
        } else {
            EXPECT_TRUE(rig.downloads.empty());
        }
    }
}

TEST(StationArt, FailuresYieldNoneAndOnlyTheChosenIsTried) {
    // Created before the rigs, so that the sink is in place when the first failure is logged.
    DebugLines log;
    ArtRig failing_search;
    failing_search.found = base::fail("no route");
    EXPECT_FALSE(failing_search.run());

    ArtRig failing_fetch;
    failing_fetch.found =
        std::vector{candidate(90, "http://img.example/a"), candidate(80, "http://img.example/b")};
    failing_fetch.download_fails = true;
    EXPECT_FALSE(failing_fetch.run());
    // The candidate scoring 0.80 would qualify too, but it is not tried after the better one
    // fails.
    EXPECT_EQ(failing_fetch.downloads, std::vector<std::string>{"http://img.example/a"});

    const auto lines = log.wait_for(2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "radio art: search failed: no route");
    EXPECT_EQ(lines[1], "radio art: fetch failed: refused");
}

TEST(StationArt, ImagesPast2MiBAreRefused) {
    DebugLines log;
    ArtRig rig;
    rig.found = std::vector{candidate(100, "http://img.example/a")};
    rig.size = kStationArtCap;
    const auto kept = rig.run();
    ASSERT_TRUE(kept);
    // The cap is 2 * 1024 * 1024 bytes, and an image of exactly that size is kept.
    EXPECT_EQ(kept->size(), 2097152u);
    rig.size = kStationArtCap + 1;
    EXPECT_FALSE(rig.run());
    const auto lines = log.wait_for(1);
    // Only the second run logs; the image at the cap passed without a line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "radio art: 2097153 bytes is past the cap");
}

}  // namespace
}  // namespace zyv::services
