/*
 * Sends records through the logging calls and checks which ones reach an installed sink, and in
 * what form. Sink and level are shared by the whole process, so the test resets both before it
 * ends.
 */
#include "base/log.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace zyv::base {
namespace {

struct Captured {
    LogLevel level;
    std::string target, text;
};

TEST(Log, RecordsReachTheInstalledSinkFilteredByLevel) {
    std::mutex m;
    std::vector<Captured> got;
    set_log_sink([&](const LogRecord& r) {
        std::lock_guard lock(m);
        // Copies target and text into strings the test owns, to be read after the logging call has
        // returned.
        got.push_back({r.level, std::string(r.target), std::string(r.text)});
    });
    set_log_level(LogLevel::Info);
    log_info("zyv_core::settings", "loaded {} files", 6);
    log_debug("zyv_core::settings", "hidden {}", 1);
    log_error("zyv_playback::rt", "underrun");
    set_log_level(LogLevel::Debug);
    log_debug("zyv_core::settings", "shown");
    // The sink refers to m and got on this stack, so it must be removed before they go.
    set_log_sink({});
    set_log_level(LogLevel::Info);

    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].level, LogLevel::Info);
    EXPECT_EQ(got[0].target, "zyv_core::settings");
    EXPECT_EQ(got[0].text, "loaded 6 files");
    EXPECT_EQ(got[1].level, LogLevel::Error);
    EXPECT_EQ(got[2].text, "shown");
}

TEST(Log, LevelNames) {
    EXPECT_EQ(level_name(LogLevel::Warn), "WARN");
    EXPECT_EQ(level_name(LogLevel::Trace), "TRACE");
}

}  // namespace
}  // namespace zyv::base
