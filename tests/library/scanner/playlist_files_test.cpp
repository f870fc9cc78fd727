/*
 * Checks how playlist text in three formats becomes a list of locations, how entries are written
 * so that they read back, and how launch arguments and playlists expand into audio files. The
 * reading and writing tests work on strings, some loaded from fixture files under ZYV_SOURCE_DIR.
 * The launch tests create real files in a temporary folder, since their results depend on what
 * exists on disk. A location may end in # and a sub-track number: the text functions keep it,
 * while the expansion to files strips it.
 */
#include "library/scanner/playlist_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "library/scanner/launch_paths.h"
#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Extensions match in either case, and a bare "m3u" is a name without an extension. Content is
// judged after leading blanks are skipped; text with no known opening, even a blank one, counts as
// M3U.
TEST(PlaylistFiles, FormatsByExtensionAndByContent) {
    EXPECT_EQ(playlist_format_for_path("/a/b.M3U8"), PlaylistFormat::M3u);
    EXPECT_EQ(playlist_format_for_path("b.Pls"), PlaylistFormat::Pls);
    EXPECT_EQ(playlist_format_for_path("b.xspf"), PlaylistFormat::Xspf);
    EXPECT_EQ(playlist_format_for_path("b.txt"), std::nullopt);
    EXPECT_EQ(playlist_format_for_path("m3u"), std::nullopt);
    EXPECT_FALSE(is_playlist_path("/a/b.flac"));
    EXPECT_EQ(detect_playlist_format("\n  [Playlist]\nFile1=x"), PlaylistFormat::Pls);
    EXPECT_EQ(detect_playlist_format("<?xml?>"), PlaylistFormat::Xspf);
    EXPECT_EQ(detect_playlist_format("  \n"), PlaylistFormat::M3u);
}

TEST(PlaylistFiles, ReadsEachFormat) {
    // The byte order mark, the carriage returns, the comment and blank lines and the spaces around
    // a path must not reach the result.
    EXPECT_EQ(
        read_playlist(
            "\xEF\xBB\xBF#EXTM3U\r\n#EXTINF:123,Artist - Title\r\n  /music/a.flac  \r\n\r\nb.mp3"),
        (Strings{"/music/a.flac", "b.mp3"}));
    // Entries follow their number and not their text or place, so File10 comes last. File+5 counts
    // as 5 and ties with File5, and the two stay in file order. Keys without a usable number and
    // entries with an empty value are dropped.
    EXPECT_EQ(
        read_playlist("[playlist]\nFile2=two\nFile10=ten\n file3 = three \nFile1=one\nFile=none\n"
                      "Title1=t\nFile4=\nFilex=bad\nFile-1=neg\nFile+5=five\nFile5=five again\n"),
        (Strings{"one", "two", "three", "five", "five again", "ten"}));
    EXPECT_EQ(read_playlist("[playlist]"), Strings{});
    EXPECT_EQ(read_playlist(""), Strings{});
    // Just the first location of a track counts, and blank ones are skipped. The host localhost
    // means this machine, while another host keeps its URL as written. The byte %FF is not valid
    // UTF-8 and comes back as the replacement character U+FFFD.
    EXPECT_EQ(read_playlist(R"(<?xml version="1.0" encoding="UTF-8"?>
<playlist version="1" xmlns="http://xspf.org/ns/0/"><trackList>
<track><location>file:///music/A%20B.flac</location><location>second</location></track>
<track><title>no location</title></track>
<track><location>  </location></track>
<track><location>https://example.org/s.mp3</location></track>
<track><location>file://localhost/m/x.flac#3</location></track>
<track><location>file://otherhost/m/y.flac</location></track>
<track><location>file:///m/%FF.flac</location></track>
</trackList></playlist>)"),
              (Strings{"/music/A B.flac", "https://example.org/s.mp3", "/m/x.flac#3",
                       "file://otherhost/m/y.flac", "/m/\xEF\xBF\xBD.flac"}));
    EXPECT_EQ(read_playlist("<playlist><track><location>a</location></track>"),
              Strings{});  // not well-formed
    // The text of an entity declared in the document must not turn up as a location.
    EXPECT_EQ(
        read_playlist("<!DOCTYPE x [<!ENTITY e \"boom\">]><playlist><track><location>&e;</location>"
                      "</track></playlist>"),
        Strings{});
}

TEST(PlaylistFiles, WritesEachFormat) {
    // The second entry has no title, artist or length. M3U and PLS then write a length of -1, and
    // XSPF leaves those elements out.
    const std::vector<PlaylistFileEntry> entries = {
        {"/music/x y.flac#3", "T&1", "A<b>", 61},
        {"rel.flac#4", "", "", 0},
    };
    EXPECT_EQ(write_playlist(PlaylistFormat::M3u, entries),
              "#EXTM3U\n#EXTINF:61,A<b> - T&1\n/music/x y.flac#3\n#EXTINF:-1,\nrel.flac#4\n");
    EXPECT_EQ(write_playlist(PlaylistFormat::Pls, entries),
              "[playlist]\nFile1=/music/x y.flac#3\nTitle1=A<b> - T&1\nLength1=61\n"
              "File2=rel.flac#4\nTitle2=\nLength2=-1\nNumberOfEntries=2\nVersion=2\n");
    const std::string xspf = write_playlist(PlaylistFormat::Xspf, entries);
    // XSPF durations are in milliseconds, so 61 seconds become 61000. The space is escaped but the
    // # of the sub-track stays bare, and a relative path gets no file scheme.
    EXPECT_EQ(xspf,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\">\n"
              "  <trackList>\n"
              "    <track>\n"
              "      <location>file:///music/x%20y.flac#3</location>\n"
              "      <title>T&amp;1</title>\n"
              "      <creator>A&lt;b&gt;</creator>\n"
              "      <duration>61000</duration>\n"
              "    </track>\n"
              "    <track>\n"
              "      <location>rel.flac#4</location>\n"
              "    </track>\n"
              "  </trackList>\n"
              "</playlist>\n");
    // What is written reads back to the same locations.
    EXPECT_EQ(read_playlist(xspf), (Strings{"/music/x y.flac#3", "rel.flac#4"}));
    EXPECT_EQ(read_playlist(write_playlist(PlaylistFormat::Pls, entries)),
              (Strings{"/music/x y.flac#3", "rel.flac#4"}));
}

TEST(PlaylistFiles, LocalFileUrlsBecomePathsInEveryFormat) {
    // Other programs write file URLs into M3U and PLS too; a URL kept as
    // written would be taken for a relative path and match nothing.
    const Strings expected = {"/m/A B.flac", "/m/é & #1.ogg", "/m/x.flac#2",
                              "file://host/m/y.flac", "http://s.example/a.mp3"};
    // An escaped # belongs to the name and a bare one starts the suffix: %231 decodes to "#1",
    // while "#2" passes through. The scheme matches in either case, and the PLS text lists its
    // fifth entry first to show that the numbers set the order.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"m3u",
         "#EXTM3U\nfile:///m/A%20B.flac\nFILE://localhost/m/%C3%A9%20&%20%231.ogg\n"
         "file:///m/x.flac#2\nfile://host/m/y.flac\nhttp://s.example/a.mp3\n"},
        {"pls",
         "[playlist]\nFile5=http://s.example/a.mp3\nFile1=file:///m/A%20B.flac\n"
         "File2=file://localhost/m/%C3%A9%20&%20%231.ogg\nFile3=file:///m/x.flac#2\n"
         "File4=file://host/m/y.flac\n"},
        {"xspf",
         "<playlist xmlns=\"http://xspf.org/ns/0/\"><trackList>"
         "<track><location>file:///m/A%20B.flac</location></track>"
         "<track><location>file://localhost/m/%C3%A9%20&amp;%20%231.ogg</location></track>"
         "<track><location>file:///m/x.flac#2</location></track>"
         "<track><location>file://host/m/y.flac</location></track>"
         "<track><location>http://s.example/a.mp3</location></track>"
         "</trackList></playlist>"},
    };
    for (const auto& c : cases) EXPECT_EQ(read_playlist(c.text), expected) << c.name;
}

TEST(PlaylistFiles, LineBreaksStayInsideTheirEntry) {
    // A raw line break would end the line in M3U and PLS, and the rest would be read as a line of
    // its own.
    const std::vector<PlaylistFileEntry> entries = {
        {"/m/two\nlines.flac", "Title\r\nmore", "Art\nist", 5},
        {"rel\nbroken.flac", "gone", "", 1},
        {"/m/plain.flac", "Plain", "", 7},
    };
    // Each CR or LF in a title or artist becomes one space, hence two in "Title  more". An
    // absolute path with a break is written as a file URL with %0A. A relative path has no such
    // form, so its entry is left out together with its title.
    EXPECT_EQ(write_playlist(PlaylistFormat::M3u, entries),
              "#EXTM3U\n#EXTINF:5,Art ist - Title  more\nfile:///m/two%0Alines.flac\n"
              "#EXTINF:7,Plain\n/m/plain.flac\n");
    // Numbering closes up over the dropped entry: the third one becomes File2, and the count is 2.
    EXPECT_EQ(write_playlist(PlaylistFormat::Pls, entries),
              "[playlist]\nFile1=file:///m/two%0Alines.flac\nTitle1=Art ist - Title  more\n"
              "Length1=5\nFile2=/m/plain.flac\nTitle2=Plain\nLength2=7\nNumberOfEntries=2\n"
              "Version=2\n");
    // Comparing the two ends holds whether or not a format keeps the relative entry between them.
    for (auto format : {PlaylistFormat::M3u, PlaylistFormat::Pls, PlaylistFormat::Xspf}) {
        const Strings back = read_playlist(write_playlist(format, entries));
        EXPECT_EQ(back.front(), "/m/two\nlines.flac");
        EXPECT_EQ(back.back(), "/m/plain.flac");
    }
}

TEST(PlaylistFiles, HandMadeFilesOfEachFormat) {
    const fs::path dir = fs::path(ZYV_SOURCE_DIR) / "tests/fixtures/playlists";
    // Binary mode keeps the line endings as they are stored. A file that can't be opened gives an
    // empty string.
    const auto read_file = [&](const char* name) {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    struct Case {
        const char* file;
        Strings locations;
    } cases[] = {
        {"windows.m3u",
         {"album/01 First.flac", "..\\other\\02.mp3", "/srv/music/Café & Bar/03 #1.ogg",
          "sub/04.opus"}},
        {"shuffled.pls", {"first.mp3", "/srv/music/second%20kept.ogg", "/srv/music/third.flac"}},
        {"doctype.xspf", {}},
        {"station.xspf",
         {"http://radio.example.org:8000/stream?x=1&y=2", "/srv/music/Très.flac"}},
    };
    for (const auto& c : cases) {
        const std::string text = read_file(c.file);
        // One fixture expects no locations, so without this check a file that can't be read would
        // pass there.
        ASSERT_FALSE(text.empty()) << c.file;
        EXPECT_EQ(read_playlist(text), c.locations) << c.file;
    }
}

TEST(PlaylistFiles, SubTrackSuffix) {
    EXPECT_EQ(split_sub_track_suffix("a.flac#+2"),
              (std::pair<std::string_view, std::uint16_t>{"a.flac", 2}));
    // The last # splits, so an earlier one stays in the name; 65535 is the highest number that
    // fits the 16-bit result.
    EXPECT_EQ(split_sub_track_suffix("a#b.flac#65535")->second, 65535);
    EXPECT_EQ(split_sub_track_suffix("a.flac#0000007")->second, 7);  // leading zeros count for nothing
    // Zero is no sub-track, however many digits it has. Leading zeros don't hide an overflow
    // either: 0065536 is still one too high.
    for (const char* no : {"a.flac#0", "a.flac#-1", "a.flac#+", "a.flac#", "a.flac#65536", "a.flac",
                           "a#1x", "a.flac#000000", "a.flac#0065536", "a.flac#99999999999"})
        EXPECT_FALSE(split_sub_track_suffix(no)) << no;
}

// GoogleTest builds a new fixture object for each test, so no files carry over from one to the
// next.
class LaunchPaths : public ::testing::Test {
protected:
    fs::path touch(const std::string& rel, const std::string& text = "x") {
        const fs::path p = dir_ / rel;
        fs::create_directories(p.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(p) << text;
        return p;
    }
    testing_support::TempDir dir_;
};

TEST_F(LaunchPaths, ArgumentsExpandIntoAudioFiles) {
    const auto a = touch("a.flac"), b = touch("b.mp3");
    touch("d/2.ogg");
    touch("d/1.flac");
    touch("d/notes.txt");
    touch("d/sub/3.flac");
    touch("a.txt");
    const Launch l =
        parse_launch_args({"-e", a.string(), "--new-instance", b.string(), (dir_ / "d").string(),
                           (dir_ / "a.txt").string(), (dir_ / "none.flac").string(), "-E"});
    EXPECT_TRUE(l.enqueue);
    // Files named directly keep the order of the arguments. The folder adds its own audio files by
    // name, although 2.ogg was made first, and sub is not entered. Text files, the missing file
    // and the options leave nothing in the list.
    EXPECT_EQ(l.files, (std::vector<fs::path>{a, b, dir_ / "d/1.flac", dir_ / "d/2.ogg"}));
    EXPECT_FALSE(parse_launch_args({(dir_ / "a.txt").string()}).enqueue);
    EXPECT_TRUE(parse_launch_args({(dir_ / "a.txt").string()}).files.empty());
}

TEST_F(LaunchPaths, PlaylistEntriesResolveAgainstThePlaylistFolder) {
    const auto album = touch("p/album.flac");
    const auto other = touch("x/other.mp3");
    touch("p/sub/t.flac");
    // Sub-tracks 3 and 4 of the album are neighbours and give one file; the album returns after
    // other.mp3 because only repeats in a row are merged. "#0" is no valid suffix, so that line
    // names a file that doesn't exist. The folder and the missing file are dropped too.
    const auto list =
        touch("p/list.m3u", "album.flac#3\nalbum.flac#4\n" + other.string() +
                                "\nalbum.flac#0\nsub\n"
                                "missing.flac#2\nalbum.flac#+2\nsub/t.flac\nnotes.txt\n");
    // Made so that notes.txt is dropped for its type and not for being absent.
    touch("p/notes.txt");
    EXPECT_EQ(collect_audio_files(list),
              (std::vector<fs::path>{album, other, album, dir_ / "p/sub/t.flac"}));
    // A playlist given as an argument expands the same way, to the same four files.
    EXPECT_EQ(parse_launch_args({list.string()}).files.size(), 4u);
    EXPECT_TRUE(collect_audio_files(dir_ / "p/none.m3u").empty());
}

}  // namespace
}  // namespace zyv::library
