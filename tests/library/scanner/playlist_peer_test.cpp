// Another program's playlist parser writes M3U, PLS and XSPF files that our
// reader must take in order, and reads back every file our writer makes.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "library/scanner/playlist_files.h"
#include "library/support/playlist_peer.h"
#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

using testing_support::run_playlist_peer;

// Binary mode hands over the bytes as they are on disk, line ends included, so read_playlist sees
// exactly what was written. A file that can't be opened gives an empty string rather than an
// error.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PlaylistPeer : public ::testing::Test {
protected:
    // When the peer is missing, GTEST_SKIP leaves SetUp at once and the test body is not run, so a
    // running test can count on four entries in tracks_.
    void SetUp() override {
        if (!testing_support::playlist_peer_available())
            GTEST_SKIP() << "the playlist parser peer is not installed (scripts/setup)";
        const fs::path music = dir_ / "Music & Co";
        fs::create_directories(music / "Café #2");
        // Each name holds something a playlist format may trip over: spaces, an ampersand that XML
        // must escape, a # that starts a fragment in a URI, and letters outside ASCII, in the
        // folder as well as in the files.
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
        // The peer takes the verb, the format and the output file, then a path and a title for
        // each track.
        Strings args = {"write", kind, file.string()};
        for (const auto& t : tracks_) {
            args.push_back(t);
            args.push_back(fs::path(t).stem().string());
        }
        ASSERT_TRUE(run_playlist_peer(args)) << kind;
        Strings got = read_playlist(slurp(file));
        // The peer's M3U holds paths relative to the file's folder.
        for (auto& g : got)
            if (!g.empty() && g.front() != '/') g = (dir_.path() / g).lexically_normal().string();
        EXPECT_EQ(got, tracks_) << kind << "\n" << slurp(file);
    }
}

TEST_F(PlaylistPeer, ItReadsOurExportsBackToTheSameLocationsAndTitles) {
    std::vector<PlaylistFileEntry> entries;
    // Odd entries have no artist, so both forms of the display text are met.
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
        // The unnamed stream is flushed and closed at the end of this statement, before the peer
        // opens the file.
        std::ofstream(file, std::ios::binary) << write_playlist(c.format, entries);
        const auto out = run_playlist_peer({"parse", file.string()});
        ASSERT_TRUE(out) << c.ext;
        const auto parsed = nlohmann::json::parse(*out);
        // An entry split in two shows up here as a count that is too high, and stopping here keeps
        // parsed[i] within range below.
        ASSERT_EQ(parsed.size(), entries.size()) << c.ext << "\n" << slurp(file);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& e = entries[i];
            EXPECT_EQ(parsed[i]["location"], e.path) << c.ext << " " << i;
            // The line formats carry one display text; XSPF keeps the artist apart.
            std::string title = e.title;
            // For M3U and PLS, entry 0 is expected as "Artist é - Title & <0>" and entry 1,
            // without an artist, as "Two lines". XSPF must return the line break unchanged.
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
