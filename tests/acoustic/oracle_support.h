#pragma once
// The acoustic suites' shared pieces: synthetic network weights written by
// the numpy oracle, raw sample files, and a log catcher.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"
#include "playback/audio_fixtures.h"

namespace zyv::acoustic::testing {

inline std::string oracle_script() {
    return std::string(ZYV_SOURCE_DIR) + "/tests/acoustic/panns_oracle.py";
}

/// Synthetic CNN10 weights under the model's tensor names, one file per option set,
/// made on first use in `dir`.
inline std::filesystem::path oracle_weights(const playback::testing::TempDir& dir,
                                            const std::string& name,
                                            const std::vector<std::string>& options = {}) {
    const auto path = dir / (name + ".safetensors");
    if (!std::filesystem::exists(path)) {
        std::vector<std::string> argv = {"/usr/bin/python3", oracle_script(), "weights",
                                         path.string()};
        argv.insert(argv.end(), options.begin(), options.end());
        EXPECT_TRUE(playback::testing::run_tool(argv))
            << "the numpy oracle could not write " << name;
    }
    return path;
}

template <class T>
void write_raw(const std::filesystem::path& path, const std::vector<T>& values) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(values.data()),
            std::streamsize(values.size() * sizeof(T)));
}

template <class T>
std::vector<T> read_raw(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    std::vector<T> out(std::size_t(f.tellg()) / sizeof(T));
    f.seekg(0);
    f.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size() * sizeof(T)));
    return out;
}

/// Collects every log record while it lives (at Debug and above).
class LogCatcher {
public:
    LogCatcher() {
        base::set_log_level(base::LogLevel::Debug);
        base::set_log_sink([this](const base::LogRecord& r) {
            std::lock_guard lock(mutex_);
            records_.push_back({r.level, std::string(r.target), std::string(r.text)});
        });
    }
    ~LogCatcher() {
        base::set_log_sink({});
        base::set_log_level(base::LogLevel::Info);
    }
    struct Record {
        base::LogLevel level;
        std::string target, text;
    };
    std::vector<Record> records() const {
        std::lock_guard lock(mutex_);
        return records_;
    }
    /// The texts of the records of one level and target.
    std::vector<std::string> texts(base::LogLevel level, const std::string& target) const {
        std::vector<std::string> out;
        for (const auto& r : records())
            if (r.level == level && r.target == target) out.push_back(r.text);
        return out;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Record> records_;
};

}  // namespace zyv::acoustic::testing
