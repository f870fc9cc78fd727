#pragma once
// A clean data folder for every test (HOME and XDG_DATA_HOME point into a
// temporary folder for the whole process) and a capture of the store's log.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "base/log.h"
#include "core/settings/paths.h"
#include "core/temp_home.h"

namespace zyv::core::testing {

struct Logged {
    base::LogLevel level;
    std::string target;
    std::string text;
};

class StoreLog {
public:
    StoreLog() {
        base::set_log_sink([this](const base::LogRecord& r) {
            std::lock_guard lock(mutex_);
            lines_.push_back({r.level, std::string(r.target), std::string(r.text)});
        });
    }
    ~StoreLog() { base::set_log_sink({}); }
    std::vector<Logged> all() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    /// Texts logged under zyv_core::settings at `level`.
    std::vector<std::string> texts(base::LogLevel level) {
        std::vector<std::string> out;
        for (const auto& l : all())
            if (l.level == level && l.target == "zyv_core::settings") out.push_back(l.text);
        return out;
    }
    std::vector<std::string> warnings() { return texts(base::LogLevel::Warn); }

private:
    std::mutex mutex_;
    std::vector<Logged> lines_;
};

inline void write_text(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline unsigned file_mode(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

inline ino_t inode_of(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_ino;
}

/// Empties the data folder before each test.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kTempHomeReady);
        dir = data_dir();
        // Emptying a folder is only ever done inside this process's own
        // temporary home.
        ASSERT_EQ(dir.string().rfind(temp_home().string() + "/", 0), 0u) << dir;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
            std::filesystem::remove_all(entry, ec);
    }
    std::filesystem::path dir;
};

}  // namespace zyv::core::testing
