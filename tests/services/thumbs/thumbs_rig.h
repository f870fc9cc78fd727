#pragma once
// The thumbnail service on in-memory fakes: fetches that wait until the test
// runs them, a timer on a fake clock, a thumbs.db in a temporary folder and
// small JPEGs made with QImage.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "library/support/images.h"
#include "services/player/player_rig.h"
#include "services/thumbs/thumbs.h"

namespace zyv::services::testing {

/// Jobs handed to the background, run when the test says so.
struct HeldJobs {
    std::deque<std::function<void()>> jobs;
    void run_one() {
        auto job = std::move(jobs.front());
        jobs.pop_front();
        job();
        QCoreApplication::processEvents();  // the landing
    }
    void run_all() {
        while (!jobs.empty()) run_one();
    }
};

/// Timers on a clock the test moves.
struct FakeTimers {
    struct Due {
        std::chrono::milliseconds at;
        std::function<void()> f;
    };
    std::chrono::milliseconds now{0};
    std::vector<Due> due;
    void advance(std::chrono::milliseconds by) {
        now += by;
        for (std::size_t i = 0; i < due.size();) {
            if (due[i].at <= now) {
                auto f = std::move(due[i].f);
                due.erase(due.begin() + std::ptrdiff_t(i));
                f();
            } else {
                ++i;
            }
        }
    }
};

inline std::vector<std::uint8_t> jpeg(unsigned rgb, int size = 32) {
    return library::testing_support::make_image(size, size, "JPG", rgb);
}

inline std::optional<ThumbDb> open_temp_thumbs(const TempDir& dir) {
    auto conn = library::open_thumbs_db(dir / "thumbs.db");
    if (!conn) return std::nullopt;
    return std::make_shared<library::ThumbCache>(std::move(*conn));
}

/// A service whose fetches answer from `art` (none for a key without art).
struct ThumbsRig {
    TempDir dir;
    HeldJobs held;
    FakeTimers timers;
    std::map<std::string, std::optional<std::vector<std::uint8_t>>> art;
    std::vector<std::string> fetched;  // keys, in the order the fetches ran
    std::unique_ptr<Thumbs> thumbs;

    explicit ThumbsRig(bool with_db = true, QPointer<Library> catalogue = {}) {
        const auto library_db = catalogue ? catalogue->db_path() : dir / "library.db";
        app();
        ThumbsDeps deps;
        if (with_db) deps.db = open_temp_thumbs(dir);
        deps.fetch = [this](const ThumbDb&, const std::string& key,
                            const std::optional<RemoteItem>&) {
            fetched.push_back(key);
            auto it = art.find(key);
            return it == art.end() ? std::nullopt : it->second;
        };
        deps.run_background = [this](std::function<void()> job) {
            held.jobs.push_back(std::move(job));
        };
        deps.run_later = [this](std::chrono::milliseconds delay, std::function<void()> f) {
            timers.due.push_back({timers.now + delay, std::move(f)});
        };
        deps.library_db = library_db;
        thumbs = std::make_unique<Thumbs>(catalogue, std::move(deps));
    }
    ThumbLookup::State state(const std::string& key) { return thumbs->thumbnail(key).state; }
};

}  // namespace zyv::services::testing
