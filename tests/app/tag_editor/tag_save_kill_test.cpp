// A tag editor save killed with SIGKILL at random moments, twenty times over
// forty FLAC, MP3, M4A and Opus files on four workers: every file is still
// there and reads back wholly as it was or wholly as the save wanted, its
// audio unchanged; after a restart the next save leaves no temporary copy.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <thread>

#include "app/tags/editor/save_pool.h"
#include "library/support/kill_child.h"
#include "tag_fixtures.h"

namespace zyv::tags::editor {
namespace {

namespace fs = std::filesystem;
using library::tag_testing::decode_hash;
using library::tag_testing::make_tone;
using library::tag_testing::python;

constexpr int kFiles = 40;
constexpr int kRounds = 20;

// One line per path: its album and title as mutagen reads them.
constexpr const char* kRead = R"PY(
import sys, mutagen
for p in sys.argv[1:]:
    t = mutagen.File(p).tags
    def first(keys):
        for k in keys:
            if t is not None and k in t:
                v = t[k]
                v = v.text[0] if hasattr(v, 'text') else v[0]
                return v.decode() if isinstance(v, bytes) else str(v)
        return ''
    print(first(['TALB', 'album', '\xa9alb']) + '|' + first(['TIT2', 'title', '\xa9nam']))
)PY";

std::vector<std::string> read_pairs(const std::vector<fs::path>& paths) {
    std::vector<std::string> args;
    for (const auto& p : paths) args.push_back(p.string());
    const std::string out = python(kRead, args).value_or("");
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < out.size()) {
        const auto nl = out.find('\n', from);
        lines.push_back(out.substr(from, nl - from));
        if (nl == std::string::npos) break;
        from = nl + 1;
    }
    return lines;
}

// The decoded audio of each file, eight decoders at a time.
std::vector<std::string> audio_hashes(const std::vector<fs::path>& paths) {
    std::vector<std::string> out(paths.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> pool;
    for (int w = 0; w < 8; ++w)
        pool.emplace_back([&] {
            for (std::size_t i; (i = next++) < paths.size();)
                out[i] = decode_hash(paths[i]).value_or("unreadable");
        });
    pool.clear();
    return out;
}

std::vector<SaveJob> jobs_for(const std::vector<fs::path>& paths, const std::string& version) {
    std::vector<SaveJob> jobs;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string title = "T" + std::to_string(i) + " " + version;
        jobs.push_back({paths[i],
                        {{{library::TagFieldKind::Album, {}, {}}, version},
                         {{library::TagFieldKind::Title, {}, {}}, title}},
                        0});
    }
    return jobs;
}

std::string pair_of(std::size_t i, const std::string& version) {
    return version + "|T" + std::to_string(i) + " " + version;
}

TEST(TagEditorSaveKill, EveryFileWhollyOldOrNew) {
    library::testing_support::TempDir dir;
    std::vector<fs::path> paths;
    const char* exts[] = {"flac", "mp3", "m4a", "opus"};
    for (int i = 0; i < kFiles; ++i) {
        const std::string ext = exts[i % 4];
        const fs::path p = dir / ("song" + std::to_string(i) + "." + ext);
        std::vector<std::string> extra;
        if (ext == "opus") extra = {"-c:a", "libopus"};
        ASSERT_TRUE(
            make_tone(p, {{"album", "v0"}, {"title", "T" + std::to_string(i) + " v0"}}, extra))
            << p;
        paths.push_back(p);
    }
    const auto audio = audio_hashes(paths);
    std::vector<std::string> now(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) now[i] = pair_of(i, "v0");
    ASSERT_EQ(read_pairs(paths), now);

    std::mt19937 random(67);
    for (int round = 1; round <= kRounds; ++round) {
        const std::string version = "v" + std::to_string(round);
        const auto jobs = jobs_for(paths, version);
        const int units = std::uniform_int_distribution<int>(0, 24)(random);
        const auto delay =
            std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 12)(random));
        library::testing_support::run_and_kill(
            [&jobs](int fd) {
                run_save_jobs(jobs, [fd] { (void)!::write(fd, "j", 1); });
                ::pause();  // the kill always lands on a live process
            },
            units, delay);
        const auto pairs = read_pairs(paths);
        ASSERT_EQ(pairs.size(), paths.size()) << "round " << round;
        std::vector<fs::path> changed;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            ASSERT_TRUE(fs::exists(paths[i])) << paths[i] << " round " << round;
            const std::string wanted = pair_of(i, version);
            EXPECT_TRUE(pairs[i] == now[i] || pairs[i] == wanted)
                << paths[i] << " round " << round << ": " << pairs[i];
            if (pairs[i] != now[i]) changed.push_back(paths[i]);
            now[i] = pairs[i];
        }
        // Only a rewritten file could have lost its audio.
        const auto after = audio_hashes(changed);
        for (std::size_t c = 0; c < changed.size(); ++c) {
            const auto at = std::find(paths.begin(), paths.end(), changed[c]) - paths.begin();
            EXPECT_EQ(after[c], audio[static_cast<std::size_t>(at)]) << changed[c];
        }
    }
    // The restart: the next save of each file runs to its end.
    const auto jobs = jobs_for(paths, "final");
    const SaveOutcome out = run_save_jobs(jobs);
    EXPECT_EQ(out.failed, static_cast<std::size_t>(kFiles / 4)) << "the Opus files take no writes";
    std::size_t left = 0;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().extension() == ".zyv-write") ++left;
    EXPECT_EQ(left, 0u);
    const auto pairs = read_pairs(paths);
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i].extension() != ".opus") {
            EXPECT_EQ(pairs[i], pair_of(i, "final")) << paths[i];
        }
    EXPECT_EQ(audio_hashes(paths), audio);
}

}  // namespace
}  // namespace zyv::tags::editor
