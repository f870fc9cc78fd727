/*
 * Checks how radio stations are saved, listed and removed as rows of the tracks table, how listens
 * find their track again, and how stream URLs, playlist text and genre strings are parsed. The
 * station and relink tests run against a freshly migrated database from the shared fixture and
 * look at the result with plain SQL. The parsing tests need no database. The genre test changes a
 * setting that outlives it, so it has to put that setting back.
 */
#include "library/stations/stations.h"

#include <gtest/gtest.h>

#include "library/genre/genre_split.h"
#include "library/listens/relink.h"
#include "library/scanner/playlist_text.h"
#include "library/stations/stream_url.h"
#include "library/support/library_fixture.h"

namespace zyv::library {
namespace {

// Gives these tests their own suite name. gtest builds a new fixture object for each test, so no
// rows carry over between them.
class Stations : public testing_support::LibraryDb {};

TEST_F(Stations, SaveKeepsIdAndTakesTheNewName) {
    // A blank name falls back to the last part of the URL path, here "live". A URL without a path,
    // like the second one saved below, is titled by its host and port.
    const StationEntry first[] = {{"http://radio.example:8000/live", "  ", "Jazz"}};
    ASSERT_TRUE(save_stations(conn(), first));
    EXPECT_EQ(text("SELECT title || '|' || remote_url || '|' || remote_live FROM tracks"),
              "live|http://radio.example:8000/live|1");
    const auto id = integer("SELECT id FROM tracks");
    const StationEntry second[] = {{"http://radio.example:8000/live", "Jazz FM", "Jazz"},
                                   {"http://other.example:8000", "", ""}};
    ASSERT_TRUE(save_stations(conn(), second));
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 2);
    // The row is found by URL and updated in place, so other rows that refer to the track by id
    // stay valid after a rename.
    EXPECT_EQ(integer("SELECT id FROM tracks WHERE title = 'Jazz FM'"), id);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE title = 'other.example:8000'"), 1);
}

TEST_F(Stations, FactsFillOnlyGapsAndResaveClearsThem) {
    const StationEntry s[] = {{"http://r/a", "A", ""}};
    ASSERT_TRUE(save_stations(conn(), s));
    // The dereferenced value tells whether a row changed. The first call fills three empty fields;
    // the next three find no gap to fill or bring no facts, and so return false.
    EXPECT_TRUE(*fill_station_facts(conn(), "http://r/a", {"Rock", "mp3", 128}));
    EXPECT_FALSE(*fill_station_facts(conn(), "http://r/a", {"Rock", "mp3", 128}));
    EXPECT_FALSE(*fill_station_facts(conn(), "http://r/a", {}));
    EXPECT_FALSE(*fill_station_facts(conn(), "http://r/a", {"Pop", "aac", 64}));
    EXPECT_EQ(text("SELECT genre || codec || bitrate FROM tracks"), "Rockmp3128");
    ASSERT_TRUE(save_stations(conn(), s));
    // Saving again empties the genre and codec and sets the bitrate to 0, so the next call can
    // fill them. That call returns true although its genre is empty, because the codec and bitrate
    // are enough.
    EXPECT_EQ(text("SELECT genre || '|' || codec || '|' || bitrate FROM tracks"), "||0");
    EXPECT_TRUE(*fill_station_facts(conn(), "http://r/a", {"", "mp3", 128}));
    // An unknown URL is a successful call that changed nothing, not an error.
    EXPECT_FALSE(*fill_station_facts(conn(), "http://r/none", {"x", "y", 1}));
}

TEST_F(Stations, ListingsOrderByTitleThenPath) {
    const StationEntry s[] = {{"http://r/b", "Same", ""}, {"http://r/a", "Same", ""}, {"http://r/c", "Alpha", ""}};
    ASSERT_TRUE(save_stations(conn(), s));
    auto rows = station_rows(conn());
    ASSERT_TRUE(rows);
    std::vector<std::string> paths;
    for (const auto& r : *rows) paths.push_back(r.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"http://r/c", "http://r/a", "http://r/b"}));
    EXPECT_EQ(source_track_titles(conn())->size(), 3u);
}

TEST_F(Stations, RemovingTakesExactlyTheRadioTrackOfThatUrl) {
    // One URL is a prefix of the other, so a removal that matched on prefixes would take both.
    const StationEntry s[] = {{"http://r/a", "A", ""}, {"http://r/ab", "B", ""}};
    ASSERT_TRUE(save_stations(conn(), s));
    add({.source = "local", .path = "http://r/a"});  // same text, not a station
    ASSERT_TRUE(remove_station(conn(), "http://r/a"));
    // The inner query fixes the row order before group_concat joins the rows, so the result can be
    // compared as one string.
    EXPECT_EQ(text("SELECT group_concat(source || '|' || path, ' ') FROM "
                   "(SELECT source, path FROM tracks ORDER BY path, source)"),
              "local|http://r/a radio|http://r/ab");
    EXPECT_TRUE(remove_station(conn(), "http://r/none")) << "a missing station is no error";
    auto rows = station_rows(conn());
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front().id, integer("SELECT id FROM tracks WHERE path = 'http://r/ab'"));
}

TEST_F(Stations, SaveRelinksOrphanedListens) {
    const auto old_id = add({.source = "radio", .path = "http://r/a"});
    sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre, path, source) "
        "VALUES (" + std::to_string(old_id) + ", 1, 't', 'a', 'b', '', 'http://r/a', 'radio')");
    // The listen outlives its track and keeps the old id. Its title 't' differs from the station
    // name 'A', so source and path are what can join them again.
    sql("DELETE FROM tracks");
    const StationEntry s[] = {{"http://r/a", "A", ""}};
    ASSERT_TRUE(save_stations(conn(), s));
    EXPECT_EQ(integer("SELECT COUNT(*) FROM listens l JOIN tracks t ON t.id = l.track_id"), 1);
}

TEST_F(Stations, RelinkByKeyPathAndByTags) {
    const auto cue = add({.path = "/m/a.flac", .sub = 2});
    const auto tagged = add({.path = "/m/new.flac", .title = "T", .artist = "A", .album = "B"});
    // Listens 1 to 3 point at ids that do not exist. The first is found by its key, path plus "#"
    // and sub number; the second by title, artist and album; the third by nothing. Listen 4 has a
    // valid id but an outdated source and path.
    sql("INSERT INTO listens (id, track_id, played_at, title, artist, album, genre, path, source) VALUES "
        "(1, 900, 1, '', '', '', '', '/m/a.flac#2', 'local'),"
        "(2, 901, 1, 'T', 'A', 'B', '', '/m/old.flac', 'local'),"
        "(3, 902, 1, '', '', '', '', '/gone', 'local'),"
        "(4, " + std::to_string(tagged) + ", 1, 'T', 'A', 'B', '', 'stale', 'plugin:x')");
    auto n = relink_listens(conn());
    ASSERT_TRUE(n);
    // Listens 1 and 2 got a new track id and are counted. Listen 4 only has its source and path
    // brought into line with its track, which does not add to the count.
    EXPECT_EQ(*n, 2);
    EXPECT_EQ(integer("SELECT track_id FROM listens WHERE id = 1"), cue);
    EXPECT_EQ(text("SELECT track_id || '|' || path FROM listens WHERE id = 2"),
              std::to_string(tagged) + "|/m/new.flac");
    EXPECT_EQ(text("SELECT source || '|' || path FROM listens WHERE id = 4"), "local|/m/new.flac");
    EXPECT_EQ(integer("SELECT track_id FROM listens WHERE id = 3"), 902);
    sql("DELETE FROM listens WHERE id = 3");
    // With the unmatched listen gone, a second run finds nothing left to relink, so relinking can
    // be repeated without further effect.
    EXPECT_FALSE(*relink_listens(conn()));
}

struct UrlCase {
    const char* url;
    StreamUrlKind kind;
};

class StreamUrl : public testing::TestWithParam<UrlCase> {};

TEST_P(StreamUrl, Classifies) { EXPECT_EQ(classify_stream_url(GetParam().url), GetParam().kind) << GetParam().url; }

// Outer blanks and letter case are ignored, and a query or fragment is cut off before the
// extension is judged, so "List.PLS?x=1" is a playlist. "http:/s/a" fails because a stream URL
// needs both slashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, StreamUrl,
    testing::Values(UrlCase{"http://s/live.mp3", StreamUrlKind::Direct},
                    UrlCase{"  HTTPS://S/List.PLS?x=1 ", StreamUrlKind::Playlist},
                    UrlCase{"http://s/a.m3u#frag", StreamUrlKind::Playlist},
                    UrlCase{"http://s/a.M3U8?token", StreamUrlKind::Hls},
                    UrlCase{"ftp://s/a.mp3", StreamUrlKind::NotStream},
                    UrlCase{"/music/a.mp3", StreamUrlKind::NotStream},
                    UrlCase{"http:/s/a", StreamUrlKind::NotStream}));

TEST(StationFromUrl, KeepsTheUrlAsGiven) {
    const auto e = station_from_url(" HTTP://S/Live ", " Name ");
    ASSERT_TRUE(e);
    // Only the name is trimmed. The URL is accepted despite its blanks and capitals but is stored
    // unchanged.
    EXPECT_EQ(e->url, " HTTP://S/Live ");
    EXPECT_EQ(e->name, "Name");
    EXPECT_FALSE(station_from_url("http://s/x.pls?y", "n"));
}

struct ListCase {
    // Becomes the last part of the test's name, so it must be unique in the list and use only
    // letters, digits and underscores.
    const char* name;
    std::string text;
    std::vector<StationEntry> expected;
};

class StationList : public testing::TestWithParam<ListCase> {};

// The whole list is compared, so order counts. Broken XML yields an empty list even when one
// location was already complete, and so does a document with a DOCTYPE, whose entity is not
// expanded into a station.
TEST_P(StationList, Parses) { EXPECT_EQ(parse_station_list(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, StationList,
    testing::Values(
        ListCase{"bom_pls", "\xEF\xBB\xBF\r\n[Playlist]\r\nFile1=http://a/1\r\n", {{"http://a/1", "", ""}}},
        ListCase{"m3u_titles",
                 "#EXTM3U\n#EXTINF:-1,Radio One\n\nhttp://a/1\nhttp://a/2\n#EXTINF:-1,Gone\nhttp://a/x.pls\n"
                 "ftp://a/3\nhttp://a/4\n#extinf:0,lower\nhttp://a/5\n",
                 {{"http://a/1", "Radio One", ""}, {"http://a/2", "", ""}, {"http://a/4", "", ""},
                  {"http://a/5", "", ""}}},
        ListCase{"pls_order",
                 "[playlist]\nFile2=http://b\nFile1=http://a\nTitle1=A\nTitle1=Again\nNumberOfEntries=2\n",
                 {{"http://a", "A", ""}, {"http://b", "", ""}}},
        ListCase{"pls_keys",
                 "[playlist]\nfile01=http://one\nFile=http://none\nFilex=http://x\nFile-1=http://neg\n"
                 "File+2=http://two\nFile 3=http://three\nFile4=\nFile5\n",
                 {{"http://one", "", ""}, {"http://two", "", ""}, {"http://three", "", ""}}},
        ListCase{"xspf",
                 "<?xml version=\"1.0\"?><playlist xmlns=\"http://xspf.org/ns/0/\"><trackList>"
                 "<track><title>T</title><location>\n http://x/1 </location></track>"
                 "<track><location>http://x/list.m3u</location></track></trackList></playlist>",
                 {{"http://x/1", "", ""}}},
        ListCase{"xml_broken", "<playlist><location>http://x/1</location>", {}},
        ListCase{"xml_doctype",
                 "<?xml version=\"1.0\"?><!DOCTYPE p [<!ENTITY u \"http://x/1\">]>"
                 "<playlist><location>&u;</location></playlist>",
                 {}},
        ListCase{"empty", "", {}}, ListCase{"blank", " \n\t\n", {}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(PlaylistText, KindAndLocations) {
    EXPECT_EQ(playlist_text_kind("\n  [PLAYLIST]"), PlaylistTextKind::Pls);
    EXPECT_EQ(playlist_text_kind("  <x/>"), PlaylistTextKind::Xml);
    // Text that is neither a full "[playlist]" header nor XML falls back to M3U, so an incomplete
    // header does too.
    EXPECT_EQ(playlist_text_kind("[playlis"), PlaylistTextKind::M3u);
    // Locations are collected at any depth, in document order.
    EXPECT_EQ(xspf_locations("<a><location>1</location><b><location>2</location></b></a>"),
              (std::vector<std::string>{"1", "2"}));
}

TEST(GenreSplit, SeparatorRuleIsFixedAtCreation) {
    // The splitter is taken by value because next_genre advances it; the caller's copy stays at
    // its start.
    auto all = [](GenreSplit s) {
        std::vector<std::string> out;
        while (auto g = next_genre(s)) out.emplace_back(*g);
        return out;
    };
    set_split_genre_compounds(false);
    EXPECT_EQ(all(split_genres("Rock; Pop")), (std::vector<std::string>{"Rock", "Pop"}));
    EXPECT_EQ(all(split_genres(" Jazz/Funk, Soul ")), (std::vector<std::string>{"Jazz/Funk, Soul"}));
    EXPECT_TRUE(all(split_genres(";;")).empty());
    EXPECT_TRUE(all(split_genres("  ;  ")).empty());
    EXPECT_TRUE(all(split_genres("")).empty());
    // Created while compounds stay whole and read after the switch, this splitter must still
    // return "a/b" as one genre.
    GenreSplit started = split_genres("a/b");
    set_split_genre_compounds(true);
    EXPECT_EQ(all(split_genres("Jazz/Funk, Soul")), (std::vector<std::string>{"Jazz", "Funk", "Soul"}));
    EXPECT_EQ(all(started), (std::vector<std::string>{"a/b"}));
    // The setting is shared by the process, so leaving it on would change the results of later
    // tests.
    set_split_genre_compounds(false);
}

}  // namespace
}  // namespace zyv::library
