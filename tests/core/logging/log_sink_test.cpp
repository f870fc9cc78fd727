/*
 * Tests the log sink by comparing the places a record can land in: standard error, logs/zyv.log
 * with its older generation, and the ring in memory. The sink tests open one on a fresh scratch
 * folder, send standard error into a file there, write records through log() and read everything
 * back. The last test goes through the process-wide logger instead. Its installation and its
 * counters outlast a single step, so the steps there depend on their order.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "support/scratch_folder.h"

namespace zyv::core {
namespace {

namespace fs = std::filesystem;

class TempDir : public zyv::test::ScratchFolder {
public:
    TempDir() : ScratchFolder("zyv-log-") {}
};

// Sends standard error to a file for the life of the object, so the lines the
// sink writes there can be read back.
class CapturedStderr {
public:
    explicit CapturedStderr(const fs::path& file) : file_(file) {
        // dup2 below closes the descriptor it replaces, so the real standard error is kept under a
        // second number first.
        saved_ = ::dup(STDERR_FILENO);
        int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~CapturedStderr() { restore(); }
    // Ends the capture before reading. Anything written to standard error after the first call
    // goes to the real one, and a second call reads the same file again.
    std::string text() {
        restore();
        std::ifstream in(file_);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    void restore() {
        // A negative saved_ means there is nothing to put back. This lets text() and then the
        // destructor both call restore() without closing a descriptor twice.
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    fs::path file_;
    int saved_ = -1;
};

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

void log(LogSink& sink, base::LogLevel level, const std::string& text) {
    sink.write({level, "zyv::test", text});
}

TEST(LogSink, LineFormatOnStderrAndInTheFile) {
    TempDir dir;
    auto sink = log_sink_new(dir.path());
    CapturedStderr err(dir.path() / "stderr");
    log(*sink, base::LogLevel::Info, "scan finished");
    log(*sink, base::LogLevel::Warn, "odd tag");
    log(*sink, base::LogLevel::Error, "device lost");
    // The sink itself drops Debug and Trace, so three of the five records remain.
    log(*sink, base::LogLevel::Debug, "never");
    log(*sink, base::LogLevel::Trace, "never either");
    std::string on_stderr = err.text();
    std::string in_file = read(dir.path() / "logs" / "zyv.log");
    EXPECT_EQ(on_stderr, in_file);
    auto lines = split_lines(in_file);
    ASSERT_EQ(lines.size(), 3u);
    // Eight characters of time and one space: that is why substr(9) below starts at the level.
    const std::regex time("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9] ");
    // Levels are right-aligned in five characters, so INFO and WARN carry a leading space and
    // ERROR does not.
    const char* rest[] = {" INFO scan finished", " WARN odd tag", "ERROR device lost"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(std::regex_search(lines[i], time)) << lines[i];
        EXPECT_EQ(lines[i].substr(9), rest[i]);
    }
    auto ring = sink->snapshot();
    ASSERT_EQ(ring.size(), 3u);
    EXPECT_EQ(ring[2].level, base::LogLevel::Error);
    EXPECT_EQ(ring[2].text, "device lost");
    // Both copies must carry the same stamp. A second clock reading for the ring could be a second
    // later.
    EXPECT_EQ(ring[2].time, lines[2].substr(0, 8));
}

TEST(LogSink, OpeningCreatesTheFolderAndCountsWhatIsThere) {
    TempDir dir;
    {
        auto sink = log_sink_new(dir.path());
        EXPECT_TRUE(sink->has_file());
        EXPECT_EQ(sink->written(), 0u);
        EXPECT_TRUE(fs::is_regular_file(dir.path() / "logs" / "zyv.log"));
        EXPECT_TRUE(sink->snapshot().empty());
        EXPECT_EQ(sink->lines(), 0u);
    }
    // The first sink is gone by now, so the second has to take its starting count from the size on
    // disk.
    std::ofstream(dir.path() / "logs" / "zyv.log", std::ios::trunc) << std::string(1500, 'x');
    auto sink = log_sink_new(dir.path());
    EXPECT_EQ(sink->written(), 1500u);
    CapturedStderr err(dir.path() / "stderr");
    log(*sink, base::LogLevel::Info, "abc");
    // The length of a line does not depend on the time shown, so a fixed stamp will do: 15
    // characters of time and level, 3 of text and a newline add 19 bytes.
    EXPECT_EQ(sink->written(),
              1500u + format_log_line(base::LogLevel::Info, "00:00:00", "abc").size());
    EXPECT_EQ(fs::file_size(dir.path() / "logs" / "zyv.log"), sink->written());
}

TEST(LogSink, WithoutAFileLinesStillReachTheRing) {
    TempDir dir;
    // A plain file with the folder's name keeps the folder from being created, which leaves the
    // sink without a file.
    std::ofstream(dir.path() / "logs") << "a file where the folder should be";
    auto sink = log_sink_new(dir.path());
    EXPECT_FALSE(sink->has_file());
    CapturedStderr err(dir.path() / "stderr");
    log(*sink, base::LogLevel::Warn, "still kept");
    EXPECT_EQ(sink->written(), 0u);
    ASSERT_EQ(sink->snapshot().size(), 1u);
    EXPECT_EQ(sink->snapshot()[0].text, "still kept");
    EXPECT_NE(err.text().find(" WARN still kept\n"), std::string::npos);
}

TEST(LogSink, RingKeepsTheNewest4000) {
    TempDir dir;
    auto sink = log_sink_new(dir.path());
    CapturedStderr err(dir.path() / "stderr");
    // One record more than the ring holds pushes out just the oldest: the front becomes 2, while
    // lines() still counts all 4001.
    for (int i = 1; i <= 4001; ++i) log(*sink, base::LogLevel::Info, std::to_string(i));
    auto lines = sink->snapshot();
    ASSERT_EQ(lines.size(), 4000u);
    EXPECT_EQ(lines.front().text, "2");
    EXPECT_EQ(lines.back().text, "4001");
    EXPECT_EQ(sink->lines(), 4001u);
}

TEST(LogSink, ClearThenOneRecord) {
    TempDir dir;
    auto sink = log_sink_new(dir.path());
    CapturedStderr err(dir.path() / "stderr");
    for (int i = 0; i < 5; ++i) log(*sink, base::LogLevel::Info, "x");
    std::uint64_t before = sink->lines();
    sink->clear_lines();
    log(*sink, base::LogLevel::Info, "after");
    auto lines = sink->snapshot();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "after");
    // The clear moves the count by one and the record after it by another: 5 becomes 7.
    EXPECT_EQ(sink->lines(), before + 2);
    // The file is not the ring: clearing leaves it whole.
    EXPECT_EQ(split_lines(read(dir.path() / "logs" / "zyv.log")).size(), 6u);
}

TEST(LogSink, RotatesAtTwoMebibytes) {
    TempDir dir;
    auto logs = dir.path() / "logs";
    fs::create_directories(logs);
    // With the newline this is 2,097,001 bytes, 151 short of two mebibytes, so one line of 77
    // bytes fits and the second passes the limit.
    std::ofstream(logs / "zyv.log") << std::string(2'097'000, 'o') << '\n';
    std::ofstream(logs / "zyv.log.1") << "an older generation\n";
    auto sink = log_sink_new(dir.path());
    CapturedStderr err(dir.path() / "stderr");
    const std::string text(60, 'm');  // 60 + 15 bytes a line
    int crossing = 0;
    for (int i = 1; i <= 3; ++i) {
        log(*sink, base::LogLevel::Info, text + std::to_string(i));
        // The seeded generation is only 20 bytes long, so a size over 100 shows that the rotation
        // has replaced it with the big file.
        if (!crossing && fs::exists(logs / "zyv.log.1") && read(logs / "zyv.log.1").size() > 100)
            crossing = i;
    }
    // 2,097,001 + 3 lines of 77 bytes passes 2,097,151 on the second line.
    ASSERT_EQ(crossing, 2);
    // The line that crosses the limit still belongs to the old file; the next one starts the new
    // file, and written() starts over with it.
    auto old = read(logs / "zyv.log.1");
    EXPECT_EQ(old.size(), 2'097'001u + 2 * 77);
    EXPECT_EQ(split_lines(old).back().substr(9), " INFO " + text + "2");
    auto current = split_lines(read(logs / "zyv.log"));
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0].substr(9), " INFO " + text + "3");
    EXPECT_EQ(sink->written(), 77u);
}

TEST(LogSink, FileAndRingKeepOneOrderAcrossThreads) {
    TempDir dir;
    auto sink = log_sink_new(dir.path());
    CapturedStderr err(dir.path() / "stderr");
    {
        // The threads join when the vector leaves this block, so all 8 times 600 lines are written
        // before anything is read.
        std::vector<std::jthread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < 600; ++i)
                    log(*sink, base::LogLevel::Info, fmt::format("t{} n{}", t, i));
            });
    }
    auto file = split_lines(read(dir.path() / "logs" / "zyv.log"));
    ASSERT_EQ(file.size(), 4800u);
    auto ring = sink->snapshot();
    ASSERT_EQ(ring.size(), 4000u);
    for (std::size_t i = 0; i < ring.size(); ++i)
        ASSERT_EQ(file[800 + i].substr(15), ring[i].text) << i;
    // Each thread's own lines stay in its order.
    std::vector<int> next(8, 0);
    for (const auto& l : file) {
        // With the text at column 15, the thread's digit is at 16 and the n at 18: "t3 n12" gives
        // thread 3 and "n12".
        int t = l[16] - '0';
        ASSERT_EQ(l.substr(18), "n" + std::to_string(next[t]++)) << l;
    }
}

// One process-wide installation, so one test holds every step of it.
TEST(Logger, InstallOnceThenEveryRecordFlowsThroughIt) {
    TempDir dir;
    // These empty answers hold only as long as nothing in the process has installed the logger
    // yet.
    EXPECT_TRUE(log_lines_snapshot().empty());
    EXPECT_EQ(log_revision(), 0u);
    EXPECT_EQ(installed_log_file_path(), std::nullopt);
    clear_log_lines();  // nothing installed: nothing happens
    EXPECT_EQ(log_revision(), 0u);
    EXPECT_EQ(log_lines_generation(), 0u);

    // Starting from Trace makes sure that the Info level seen below was set by the installation.
    base::set_log_level(base::LogLevel::Trace);
    ASSERT_TRUE(install_logger(dir.path()));
    EXPECT_EQ(base::log_level(), base::LogLevel::Info);
    TempDir other;
    // A second installation is refused, keeps the first path in force and does not even create a
    // folder under the other root.
    EXPECT_FALSE(install_logger(other.path()));
    EXPECT_EQ(installed_log_file_path(), dir.path() / "logs" / "zyv.log");

    CapturedStderr err(dir.path() / "stderr");
    base::log_info("zyv::test", "hello {}", 42);
    base::log_debug("zyv::test", "dropped before the sink");
    base::log_warn("zyv::test", "careful");
    auto lines = log_lines_snapshot();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "hello 42");
    EXPECT_EQ(lines[1].level, base::LogLevel::Warn);
    EXPECT_EQ(log_revision(), 2u);
    auto file = split_lines(read(dir.path() / "logs" / "zyv.log"));
    ASSERT_EQ(file.size(), 2u);
    // Cutting at 8 keeps the space after the time, hence two spaces before INFO.
    EXPECT_EQ(file[0].substr(8), "  INFO hello 42");
    EXPECT_FALSE(fs::exists(other.path() / "logs"));
    EXPECT_EQ(log_lines_generation(), 0u);  // appended lines are no clears
    clear_log_lines();
    EXPECT_TRUE(log_lines_snapshot().empty());
    // Two records and one clear make 3. The revision moves for both, the generation for clears
    // alone.
    EXPECT_EQ(log_revision(), 3u);
    EXPECT_EQ(log_lines_generation(), 1u);
    clear_log_lines();  // an empty buffer still counts the clear
    EXPECT_EQ(log_lines_generation(), 2u);
    base::set_log_sink({});
}

}  // namespace
}  // namespace zyv::core
