// Lyrics identities of local files, station songs and other sources, the
// look-up request, the plugin that can supply lyrics, and where lyrics are saved.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "base/hash.h"
#include "core/store/settings_store.h"
#include "lyrics/data_home.h"
#include "services/lyrics/lyrics_target.h"

namespace zyv::services {
namespace {

using Kind = library::LyricsKeyKind;
using Where = library::LyricsLocationKind;

// One row of the identity table. The key's initialisers run path, source, sub-track, and an empty
// want means that the row has no identity at all.
struct IdentityCase {
    ItemKey key;
    std::optional<LiveTitle> live;
    std::optional<LyricsIdentity> want;
};

TEST(LyricsIdentity, FilesSongsAndTracks) {
    // Expected text of a station song: the first part of the title, a 0x01 byte, then the second
    // part. Both are lower-cased and trimmed, so "  QUIET Lake " with "  Home " gives the same
    // text as "Quiet Lake" with "home".
    const std::string song = std::string("song:quiet lake\x01") + "home";
    // Two stations playing one song share an identity, because the stream address does not enter
    // the text. A blank or missing part of the live title leaves a station without identity. For
    // other sources a sub-track of 0 adds nothing, while 2 appends "#2". A local file drops its
    // sub-track, so track 3 of album.flac has the identity of the whole file. The source is
    // compared with its case: "Local" is treated as a foreign source.
    const std::vector<IdentityCase> cases = {
        {{"http://a.example/live", "radio", 0},
         LiveTitle{"  QUIET Lake ", "  Home "},
         LyricsIdentity{Kind::Text, song}},
        {{"http://b.example/other", "radio", 0},
         LiveTitle{"Quiet Lake", "home"},
         LyricsIdentity{Kind::Text, song}},
        {{"http://a.example/live", "radio", 0}, LiveTitle{"", "Home"}, std::nullopt},
        {{"http://a.example/live", "radio", 0}, LiveTitle{"Quiet Lake", " \t"}, std::nullopt},
        {{"http://a.example/live", "radio", 0}, std::nullopt, std::nullopt},
        {{"song-7", "subsonic:home", 0},
         std::nullopt,
         LyricsIdentity{Kind::Text, "track:subsonic:home|song-7"}},
        {{"k", "plugin:x", 2}, std::nullopt, LyricsIdentity{Kind::Text, "track:plugin:x|k#2"}},
        {{"/m/album.flac", "local", 3}, std::nullopt, LyricsIdentity{Kind::File, "/m/album.flac"}},
        {{"/m/a.flac", "Local", 0},
         std::nullopt,
         LyricsIdentity{Kind::Text, "track:Local|/m/a.flac"}},
    };
    for (const auto& c : cases) {
        const auto got = lyrics_identity(c.key, c.live);
        // Both sides must agree on being present before the fields are compared. A mismatch ends
        // the test at this row, and the source and path in the message tell which row it was.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.key.source << " " << c.key.path;
        if (got) {
            EXPECT_EQ(got->kind, c.want->kind);
            EXPECT_EQ(got->text, c.want->text);
        }
    }
}

// Covers the overload that takes the choice and the folder as arguments, so nothing here depends
// on stored settings.
TEST(LyricsSaveTarget, TheChoiceAppliesToLocalFilesOnly) {
    const std::filesystem::path folder = "/data/lyrics";
    const LyricsIdentity file{Kind::File, "/m/a.flac"};
    const LyricsIdentity bare{Kind::File, "/m/noext"};
    const LyricsIdentity id{Kind::Text, "track:subsonic:home|song-7"};
    // Expected file in the lyrics folder: the 64-bit FNV-1a hash of the identity's text as 16
    // lower-case hex digits, plus ".lrc". The kind is not hashed. Lyrics already saved under such
    // names are found again only while both the hash and the format stay as they are.
    auto in_store = [&](const LyricsIdentity& i) {
        return folder / fmt::format("{:016x}.lrc", base::fnv1a64(i.text));
    };
    EXPECT_EQ(lyrics_save_target(file, core::LyricsSave::tag, folder).kind, Where::Tag);
    EXPECT_EQ(lyrics_save_target(file, core::LyricsSave::sidecar, folder),
              (library::LyricsLocation{Where::Sidecar, "/m/a.lrc"}));
    // A path without an extension gets ".lrc" appended, where "/m/a.flac" has its extension
    // replaced.
    EXPECT_EQ(lyrics_save_target(bare, core::LyricsSave::sidecar, folder).path, "/m/noext.lrc");
    EXPECT_EQ(lyrics_save_target(file, core::LyricsSave::store, folder),
              (library::LyricsLocation{Where::Folder, in_store(file)}));
    // A text identity names no file on disk that could carry a tag or have a sidecar next to it,
    // so each of the three choices ends in the folder.
    for (auto save : {core::LyricsSave::tag, core::LyricsSave::sidecar, core::LyricsSave::store})
        EXPECT_EQ(lyrics_save_target(id, save, folder),
                  (library::LyricsLocation{Where::Folder, in_store(id)}));

    // A hash with leading zeros keeps them: the name is always 16 digits.
    for (int i = 0;; ++i) {
        // Tries texts until one hashes below 2^60, which makes the top hex digit 0. About one hash
        // value in sixteen is that small, so the search ends after a few rounds.
        const LyricsIdentity small{Kind::Text, "track:x|" + std::to_string(i)};
        if (base::fnv1a64(small.text) >= (std::uint64_t(1) << 60)) continue;
        const auto name =
            lyrics_save_target(small, core::LyricsSave::store, folder).path.filename().string();
        // 16 digits and the 4 characters of ".lrc". Without zero padding this name would be
        // shorter and would not match the one computed by in_store.
        EXPECT_EQ(name.size(), 20u);
        EXPECT_EQ(name.front(), '0');
        EXPECT_EQ(name, in_store(small).filename().string());
        break;
    }
}

// Covers the overload that takes just the identity and gets the choice and the folder from the
// settings and the data folder.
TEST(LyricsSaveTarget, TheStoredChoiceIsReadAtEachCall) {
    testing::data_home();
    const LyricsIdentity file{Kind::File, "/m/a.flac"};
    core::update_settings(
        [](core::Settings& s) { s.accounts.providers.lyrics_save = core::LyricsSave::sidecar; });
    EXPECT_EQ(lyrics_save_target(file).path, "/m/a.lrc");
    // The second change has to show in the very next call. A choice remembered from the first call
    // would still answer with the sidecar path.
    core::update_settings(
        [](core::Settings& s) { s.accounts.providers.lyrics_save = core::LyricsSave::store; });
    const auto stored = lyrics_save_target(file);
    EXPECT_EQ(stored.kind, Where::Folder);
    EXPECT_EQ(stored.path.parent_path(), core::lyrics_dir());
    // The literal is split after \x01 because a hex escape takes in as many hex digits as follow:
    // "\x01b" would be the single byte 0x1B, not the separator and the letter b.
    EXPECT_EQ(lyrics_save_target(LyricsIdentity{Kind::Text,
                                                "song:a\x01"
                                                "b"})
                  .path.parent_path(),
              core::lyrics_dir());
}

// Rows are matched by track id, and ids may repeat. For id 7, row 1 is marked removed, so its 5000
// ms are ignored and row 2 supplies 241500 ms, which becomes 241.5 seconds.
TEST(LyricsFacts, DurationFromTheListedRowOnly) {
    library::Projection p;
    p.ids = {4, 7, 7, 9};
    p.duration_ms = {1000, 5000, 241500, 0};
    p.removed = {0, 1, 0};  // shorter than the rows: the rest are listed
    TrackSummary t;
    t.artist = "Ada Falls";
    t.title = "Home";
    t.album = "Shore";
    const auto seven = lyrics_facts_of(std::pair<TrackId, TrackSummary>{7, t}, &p);
    EXPECT_EQ(seven,
              (LyricsFacts{"Ada Falls", "Home", "Shore", 241.5}));  // the removed row is skipped
    // No duration in three cases: the row of id 9 holds 0, which counts as unknown; id 5 is in no
    // row; and there is no projection to look in. Artist, title and album do not depend on the
    // projection.
    EXPECT_FALSE(lyrics_facts_of(std::pair<TrackId, TrackSummary>{9, t}, &p).duration);
    EXPECT_FALSE(lyrics_facts_of(std::pair<TrackId, TrackSummary>{5, t}, &p).duration);
    EXPECT_FALSE(lyrics_facts_of(std::pair<TrackId, TrackSummary>{7, t}, nullptr).duration);
    EXPECT_EQ(lyrics_facts_of(std::nullopt, &p), LyricsFacts{});
}

TEST(LyricsRequest, LiveTitlesReplaceTheCatalogueAndPluginsAddTheirLabel) {
    const LyricsFacts known{"Catalogue", "Name", "Album", 200.0};
    // Stands in for the look-up of plugins that can supply lyrics: it knows one source and answers
    // with its display name.
    auto labels = [](std::string_view source) -> std::optional<std::string> {
        if (source == "plugin:x") return "X Music";
        return std::nullopt;
    };
    // A live title takes over artist and title, and the album and the 200 seconds are dropped with
    // them, since they describe the catalogue entry and not the song on air.
    const auto live = lyrics_request({"http://a.example/live", "radio", 0},
                                     LiveTitle{"Ada", "Home"}, known, labels);
    ASSERT_TRUE(live);
    EXPECT_EQ(live->facts, (LyricsFacts{"Ada", "Home", "", std::nullopt}));
    EXPECT_FALSE(live->plugin);
    // A station without a live title gives no request, even though catalogue facts are at hand.
    EXPECT_FALSE(
        lyrics_request({"http://a.example/live", "radio", 0}, std::nullopt, known, labels));

    // The byte 0xFF cannot occur in UTF-8. In the plugin's copy of the key it becomes U+FFFD, the
    // bytes EF BF BD, so the plugin is handed valid text.
    const auto plugin = lyrics_request({"k\xff", "plugin:x", 0}, std::nullopt, known, labels);
    ASSERT_TRUE(plugin);
    EXPECT_EQ(plugin->facts, known);
    EXPECT_EQ(plugin->plugin, (LyricsPlugin{"plugin:x", "k\xEF\xBF\xBD", "X Music"}));
    // A source without a label still yields a request, with the plugin part left empty.
    EXPECT_FALSE(lyrics_request({"k", "plugin:y", 0}, std::nullopt, known, labels)->plugin);
}

core::PluginRecord record(std::string id, bool enabled) {
    core::PluginRecord r;
    r.id = std::move(id);
    r.enabled = enabled;
    return r;
}

TEST(PluginLyricsLabel, SwitchedOnLoadedAndOfferingLyrics) {
    // The record with the empty id sits at index 2, which the erase further down relies on.
    core::AccountsState accounts;
    accounts.plugins = {record("on", true), record("off", false), record("", true)};
    // Answers for any id but "gone", which plays a plugin that is not loaded; "plain" is loaded
    // but offers no lyrics. It would also answer for "off" and "unknown", so their refusals below
    // must come from the records.
    auto cap_of = [](std::string_view id) -> std::optional<zyv::plugins::SourceCap> {
        zyv::plugins::SourceCap cap;
        cap.label = "Label " + std::string(id);
        cap.lyrics = id != "plain";
        if (id == "gone") return std::nullopt;
        return cap;
    };
    EXPECT_EQ(plugin_lyrics_label("plugin:on", accounts, cap_of), "Label on");
    EXPECT_EQ(plugin_lyrics_label("plugin:", accounts, cap_of), "Label ");
    // In turn: switched off, no record, no colon after the prefix, another kind of source, and an
    // empty source.
    for (const char* none : {"plugin:off", "plugin:unknown", "plugin", "subsonic:on", ""})
        EXPECT_FALSE(plugin_lyrics_label(none, accounts, cap_of)) << none;
    accounts.plugins.push_back(record("plain", true));
    accounts.plugins.push_back(record("gone", true));
    EXPECT_FALSE(plugin_lyrics_label("plugin:plain", accounts, cap_of));
    EXPECT_FALSE(plugin_lyrics_label("plugin:gone", accounts, cap_of));
    // Removes the record with the empty id. The capability look-up would still answer for it, so
    // this shows that a matching record is needed as well.
    accounts.plugins.erase(accounts.plugins.begin() + 2);
    EXPECT_FALSE(plugin_lyrics_label("plugin:", accounts, cap_of));
}

}  // namespace
}  // namespace zyv::services
