// Another program's playlist parser writes M3U, PLS and XSPF files that our
// reader must take in order, and reads back every file our writer makes.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "library/scanner/playlist_files.h"
#include "library/support/temp_dir.h"

extern char** environ;

namespace zyv::library {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

const fs::path kPeer = fs::path(ZYV_SOURCE_DIR) / "tests/library/scanner/playlist_peer.py";

// Runs the peer with an argument vector; its standard output, or none when
// it fails.
std::optional<std::string> run_peer(const Strings& args) {
    Strings full = {"/usr/bin/python3", kPeer.string()};
    full.insert(full.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : full) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; spawned == 0 && (n = ::read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PlaylistPeer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists("/usr/bin/python3") || !run_peer({"parse", "/dev/null"}).has_value())
            GTEST_SKIP() << "the playlist parser peer is not installed (scripts/setup)";
        const fs::path music = dir_ / "Music & Co";
        fs::create_directories(music / "Café #2");
        for (const char* name : {"01 Intro.flac", "Café #2/02 Été & Hiver.mp3", "03 #1 Hit.ogg",
                                 "04 Ünïcödé — dash.opus"}) {
            std::ofstream(music / name) << "x";
            tracks_.push_back((music / name).string());
        }
    }
    testing_support::TempDir dir_;
    Strings tracks_;
};

TEST_F(PlaylistPeer, FilesItWritesReadAsTheTracksInOrder) {
    for (const char* kind : {"m3u", "pls", "xspf"}) {
        const fs::path file = dir_ / (std::string("peer.") + kind);
        Strings args = {"write", kind, file.string()};
        for (const auto& t : tracks_) {
            args.push_back(t);
            args.push_back(fs::path(t).stem().string());
        }
        ASSERT_TRUE(run_peer(args)) << kind;
        Strings got = read_playlist(slurp(file));
        // The peer's M3U holds paths relative to the file's folder.
        for (auto& g : got)
            if (!g.empty() && g.front() != '/') g = (dir_.path() / g).lexically_normal().string();
        EXPECT_EQ(got, tracks_) << kind << "\n" << slurp(file);
    }
}

TEST_F(PlaylistPeer, ItReadsOurExportsBackToTheSameLocationsAndTitles) {
    std::vector<PlaylistFileEntry> entries;
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        entries.push_back({tracks_[i], "Title & <" + std::to_string(i) + ">",
                           i % 2 ? "" : "Artist é", static_cast<std::int64_t>(60 + i)});
    entries[1].title = "Two\nlines";  // a line break must not split the entry
    struct Case {
        const char* ext;
        PlaylistFormat format;
    } cases[] = {{"m3u8", PlaylistFormat::M3u},
                 {"pls", PlaylistFormat::Pls},
                 {"xspf", PlaylistFormat::Xspf}};
    for (const auto& c : cases) {
        const fs::path file = dir_ / (std::string("ours.") + c.ext);
        std::ofstream(file, std::ios::binary) << write_playlist(c.format, entries);
        const auto out = run_peer({"parse", file.string()});
        ASSERT_TRUE(out) << c.ext;
        const auto parsed = nlohmann::json::parse(*out);
        ASSERT_EQ(parsed.size(), entries.size()) << c.ext << "\n" << slurp(file);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& e = entries[i];
            EXPECT_EQ(parsed[i]["location"], e.path) << c.ext << " " << i;
            // The line formats carry one display text; XSPF keeps the artist apart.
            std::string title = e.title;
            if (c.format != PlaylistFormat::Xspf) {
                std::replace(title.begin(), title.end(), '\n', ' ');
                if (!e.artist.empty()) title = e.artist + " - " + title;
            }
            EXPECT_EQ(parsed[i]["title"], title) << c.ext << " " << i;
        }
    }
}

}  // namespace
}  // namespace zyv::library
