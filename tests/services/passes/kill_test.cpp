// A process killed in the middle of a conversion or a bake: every audio file
// stays whole, and no destination's name holds a partial file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "services/passes/bake/bake_pass.h"
#include "services/passes/convert/conversion.h"

namespace zyv::services::passes {
namespace {

namespace fs = std::filesystem;
using library::testing_support::TempDir;
using namespace std::chrono_literals;

std::string output_of(const std::string& cmd) {
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    ::pclose(p);
    return out;
}

// The decoded audio's checksum; empty when the file does not decode to its end.
std::string audio_md5(const fs::path& p) {
    return output_of("ffmpeg -nostdin -v error -xerror -i '" + p.string() +
                     "' -map 0:a -f md5 - 2>/dev/null");
}

bool make_tone(const fs::path& p, int seconds) {
    return library::testing_support::run_tool(
        {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "sine=frequency=440:duration=" + std::to_string(seconds) + ":sample_rate=44100", "-ac",
         "2", p.string()});
}

// Runs `work` in a child process and kills it without warning once `ready`
// holds (looked at every 5 ms).
void run_and_kill(const std::function<void()>& work, const std::function<bool()>& ready) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        work();
        ::_exit(0);
    }
    while (!ready()) std::this_thread::sleep_for(5ms);
    if (pid > 0) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the work ended before the kill; make it longer";
}

TEST(KilledMidway, ConversionLeavesSourcesWholeAndNoPartialDestination) {
    TempDir dir;
    std::vector<ConvertItem> items;
    std::vector<std::string> sums;
    for (int i = 0; i < 8; ++i) {
        const fs::path src = dir / ("s" + std::to_string(i) + ".flac");
        ASSERT_TRUE(make_tone(src, 60));
        sums.push_back(audio_md5(src));
        items.push_back({src, dir / "out" / ("d" + std::to_string(i) + ".mp3"), {}, std::nullopt});
    }
    run_and_kill(
        [&] {
            ConvertStatus status;
            run_conversion(items, std::size_t{1}, "ffmpeg", status, 2);
        },
        [&] { return fs::exists(items[1].destination); });
    // The orphaned ffmpeg children finish their hidden files; nobody renames them.
    std::this_thread::sleep_for(6s);
    std::size_t whole = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(audio_md5(items[i].source), sums[i]) << items[i].source;
        if (!fs::exists(items[i].destination)) continue;
        ++whole;
        // A destination that exists is complete: it decodes, and to the full length.
        const std::string length =
            output_of("ffprobe -v error -show_entries format=duration -of csv=p=0 '" +
                      items[i].destination.string() + "'");
        EXPECT_NEAR(std::stod(length.empty() ? "0" : length), 60.0, 0.2) << items[i].destination;
    }
    EXPECT_LT(whole, items.size()) << "the kill came after the run";
}

TEST(KilledMidway, BakeLeavesEveryFileWhole) {
    TempDir dir;
    std::vector<library::BakeFile> plan;
    std::vector<std::string> sums;
    library::TagEdit lyric;
    lyric.field.kind = library::TagFieldKind::Lyrics;
    lyric.value = std::string(200000, 'l');
    for (int i = 0; i < 40; ++i) {
        const fs::path f = dir / ("b" + std::to_string(i) + ".flac");
        ASSERT_TRUE(make_tone(f, 30));
        sums.push_back(audio_md5(f));
        plan.push_back({f.string(), {lyric}});
    }
    const auto first_size = fs::file_size(plan.front().path);
    run_and_kill(
        [&] {
            BakeStatus status;
            run_bake(plan, status, 2);
        },
        [&] {
            // The first file rewritten: the run is under way.
            return fs::file_size(plan.front().path) != first_size;
        });
    for (std::size_t i = 0; i < plan.size(); ++i)
        EXPECT_EQ(audio_md5(plan[i].path), sums[i]) << plan[i].path;
}

}  // namespace
}  // namespace zyv::services::passes
