// The metadata panel's saved record, its field catalogue, the facts a
// projection scan gives and the value of every kind of field.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "i18n/format.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/projection/source_labels.h"
#include "panel_api/library_rig.h"
#include "panels/metadata/field_catalog.h"
#include "panels/metadata/field_values.h"
#include "panels/metadata/metadata_config.h"

namespace zyv::panels::metadata {
namespace {

using core::Json;
using zyv::library::testing_support::TrackSeed;

// Parses the text and runs it through the record's codec. A refusal is recorded with the codec's
// own words and a default-constructed record comes back, so a caller goes on to its comparisons
// and never dereferences an error.
MetadataConfig read(const std::string& text) {
    auto r = core::config_from_json<MetadataConfig>(Json::parse(text));
    EXPECT_TRUE(r) << text << ": " << (r ? "" : r.error().message);
    return r ? *r : MetadataConfig{};
}

TEST(MetadataConfig, ReadsDefaultsAndWritesEveryOwnKeyInOrder) {
    const auto d = read("{}");
    EXPECT_EQ(d, metadata_config_default());
    // Vector equality compares order as well as content, so this pins the sequence in which the
    // fourteen default fields are drawn, not just which ones are on.
    EXPECT_EQ(d.shown,
              (std::vector<std::string>{"title_sort", "artist_sort", "album", "album_sort",
                                        "album_artist", "album_artist_sort", "disc", "track",
                                        "genre", "year", "duration", "bpm", "codec", "bitrate"}));
    EXPECT_EQ(d.cover_opacity, 30.0f);

    // An empty list stays empty; missing keys keep their defaults.
    const auto partial = read(R"({"fields": [], "display": "table", "title": "Tags"})");
    EXPECT_TRUE(partial.shown.empty());
    EXPECT_EQ(partial.display, MetadataDisplay::table);
    EXPECT_EQ(partial.chrome.title, "Tags");
    EXPECT_EQ(partial.source, MetadataSource::playing);

    // One chrome key is moved off its default. The expected list starts with "locked" and holds no
    // other chrome key such as "title", while the record's own keys all appear although they still
    // have their initial values.
    MetadataConfig c;
    c.chrome.locked = true;
    std::vector<std::string> keys;
    // The document gets a name of its own so that it outlives the loop below; items() called on a
    // temporary could leave the loop walking a destroyed value.
    const Json written = *core::config_to_json(c);
    for (const auto& [k, v] : written.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"locked", "source", "align", "valign", "cover",
                                              "cover_opacity", "hide_empty", "display", "stripes",
                                              "row_borders", "fields"}));
    // The round trip goes through text, not just through the Json value, and must bring back the
    // changed chrome flag along with the record's own fields.
    EXPECT_EQ(read(core::config_to_json(c)->dump()), c);

    auto bad = core::config_from_json<MetadataConfig>(Json::parse(R"({"display": "grid"})"));
    // A fatal check, because the next line reads error(), which may only be asked of a failed
    // result. The message has to name the word that was not recognised, here "grid".
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().message.find("grid"), std::string::npos) << bad.error().message;
}

// A value of the wrong form fails the whole record with the codec's words;
// a key of another kind is left to the chrome and dropped.
TEST(MetadataConfig, WrongFormsFailWithTheirExactError) {
    // One refused record: the input text and the complete message expected for it. Both point at
    // string literals, which live as long as the program.
    struct Case {
        const char* json;
        const char* error;
    };
    for (const Case& k : {
             Case{"[]", "invalid type: sequence, expected struct MetadataConfig"},
             Case{R"({"fields": "title"})", R"(invalid type: string "title", expected a sequence)"},
             Case{R"({"fields": null})", "invalid type: unit value, expected a sequence"},
             Case{R"({"fields": ["album", 3]})", "invalid type: integer `3`, expected a string"},
             Case{R"({"cover": 1})", "invalid type: integer `1`, expected a boolean"},
             Case{R"({"cover_opacity": "30"})", R"(invalid type: string "30", expected f32)"},
         }) {
        auto r = core::config_from_json<MetadataConfig>(Json::parse(k.json));
        ASSERT_FALSE(r) << k.json;
        // Full equality, not a search for a part, so the messages are fixed to the letter,
        // including how each wrong value is quoted: a string in double quotes, an integer in
        // backticks.
        EXPECT_EQ(r.error().message, k.error) << k.json;
    }
    const auto other = read(R"({"spin": true, "title": "Facts", "source": "library"})");
    EXPECT_EQ(other.chrome.title, "Facts");
    EXPECT_EQ(other.source, MetadataSource::library);
    // The expected record is the default with two changes. Comparing whole records proves that
    // "spin" altered nothing, while "title" reached the chrome and "source" the record's own
    // field.
    auto want = metadata_config_default();
    want.chrome.title = "Facts";
    want.source = MetadataSource::library;
    EXPECT_EQ(other, want);
}

TEST(MetadataConfig, OpacitySetterAndLayerClamp) {
    MetadataConfig c;
    // Neither call may store its value. One check after both is enough: had either been taken, the
    // opacity would now be NaN or infinity and the comparison with 30 would fail.
    set_cover_opacity(c, std::numeric_limits<float>::quiet_NaN());
    set_cover_opacity(c, std::numeric_limits<float>::infinity());
    EXPECT_EQ(c.cover_opacity, 30.0f);
    set_cover_opacity(c, 250.0f);
    EXPECT_EQ(c.cover_opacity, 250.0f);  // kept as stored, clamped when drawn
    // The stored figure is a percentage and the layer wants a fraction: 30 gives 0.3, 250 would
    // give 2.5 and is held at 1, and -5 is held at 0. The middle case is compared with a float
    // tolerance because 0.3 has no exact float form.
    EXPECT_EQ(cover_layer_opacity(250.0f), 1.0f);
    EXPECT_EQ(cover_layer_opacity(-5.0f), 0.0f);
    EXPECT_FLOAT_EQ(cover_layer_opacity(30.0f), 0.3f);
}

TEST(MetadataConfig, PresetsInTheirOrderWithTheirChanges) {
    const auto presets = metadata_presets();
    ASSERT_EQ(presets.size(), 5u);
    std::vector<std::string> names;
    for (const auto& [name, c] : presets) {
        names.push_back(name);
        // A preset changes what the panel shows, never its frame: the chrome of each one must
        // equal an untouched chrome.
        EXPECT_EQ(c.chrome, core::PanelChrome{}) << name;
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"metadata-preset-tagging", "metadata-preset-technical",
                                        "metadata-preset-listening", "metadata-preset-minimal",
                                        "metadata-preset-overview"}));
    // The fixed positions used from here on rely on the fatal size check and on the name list
    // above, which ties index 0 to tagging, 2 to listening, 3 to minimal and 4 to overview.
    const auto& tagging = presets[0].second;
    EXPECT_EQ(tagging.display, MetadataDisplay::table);
    EXPECT_TRUE(tagging.stripes && tagging.row_borders);
    EXPECT_EQ(tagging.source, MetadataSource::selected);
    EXPECT_EQ(tagging.shown.size(), 15u);
    EXPECT_EQ(presets[2].second.cover_opacity, 45.0f);
    EXPECT_TRUE(presets[2].second.cover);
    EXPECT_EQ(presets[3].second.align, Align::center);
    EXPECT_EQ(presets[4].second.source, MetadataSource::library);
    EXPECT_EQ(presets[4].second.shown, default_field_keys());
}

TEST(FieldCatalog, FortyFourKeysWithLabelsAndThirteenEditFields) {
    const auto catalog = metadata_field_catalog();
    ASSERT_EQ(catalog.size(), 44u);
    EXPECT_EQ(catalog.front().key, "title_sort");
    EXPECT_EQ(catalog.back().key, "added");
    EXPECT_EQ(catalog.back().label, i18n::tr("columns-scanned"));
    for (const auto& f : catalog) EXPECT_EQ(f.label.find("⟦"), std::string::npos) << f.key;
    // Keys are matched exactly. "title" and "comment" are things the edit form can change but not
    // fields the panel lists, and "Album" fails on its capital although "album" is a key.
    EXPECT_EQ(find_field("title"), nullptr);
    EXPECT_EQ(find_field("comment"), nullptr);
    EXPECT_EQ(find_field("Album"), nullptr);
    ASSERT_NE(find_field("mb_date"), nullptr);
    EXPECT_EQ(find_field("mb_date")->lookup, Lookup::musicbrainz);

    const auto edit = metadata_edit_fields();
    ASSERT_EQ(edit.size(), 13u);
    using K = zyv::library::TagFieldKind;
    // Positions matter here, not just the set of kinds: the edit form is addressed by index, so
    // setEditText(0, ...) means the title and setEditText(1, ...) its sort name. Reordering this
    // list would send typed text to another tag.
    EXPECT_EQ(edit[0].field.kind, K::Title);
    EXPECT_EQ(edit[1].field.kind, K::TitleSort);
    EXPECT_EQ(edit[7].field.kind, K::AlbumArtistSort);
    EXPECT_EQ(edit[12].field.kind, K::Comment);
}

// Rows are seeded through track() first, then the catalogue is opened, and only then can
// facts_of() find them in the projection.
class TrackFactsScan : public panel_api::testing::LibraryRig {
protected:
    // The defaults put a track on disc 1 of "LP" by "Ada", so a test spells out just what sets a
    // track apart. The extra text holds column assignments, for example codec = 'MP3', bitrate =
    // 320.
    std::int64_t track(std::string path, std::string title, std::int64_t ms, std::string extra = {},
                       std::string album = "LP", int disc = 1, std::string artist = "Ada") {
        // The artist is copied, not moved, because the same string fills both the artist and the
        // album artist.
        return add(TrackSeed{.path = "/m/" + path,
                             .title = std::move(title),
                             .artist = artist,
                             .album_artist = artist,
                             .album = std::move(album),
                             .disc_no = disc,
                             .duration_ms = ms,
                             .extra = std::move(extra)});
    }
    // Turns a track id into its row of the projection and scans from there. An id without a live
    // row is recorded as a failure and yields empty facts, so the caller's own checks still run.
    TrackFacts facts_of(std::int64_t id) {
        const auto& p = *catalogue->projection();
        auto row = live_row_of(p, id);
        EXPECT_TRUE(row);
        return row ? scan_track_facts(p, *row) : TrackFacts{};
    }
};

// The panel shows its labels side by side under the track's title: in every
// language no two fields read alike, and none reads like the title itself
// (German once called the track number "Titel").
TEST(FieldCatalog, NoTwoLabelsReadAlikeInAnyLanguage) {
    for (const auto& locale : i18n::LOCALES) {
        SCOPED_TRACE(locale.code);
        i18n::select_locale(std::string(locale.code));
        // The set starts with the title's label, so a field that reads like it fails on insertion
        // just as two equal fields do. A fresh set per language keeps words of different languages
        // from clashing.
        std::set<std::string> seen = {i18n::tr("info-item-title")};
        for (const MetadataField& f : metadata_field_catalog())
            EXPECT_TRUE(seen.insert(f.label).second) << f.key << " reads \"" << f.label << "\"";
    }
    // Puts the language back, so that tests running later in this process are not left in the last
    // locale of the list.
    i18n::select_locale(std::string("en-CA"));
}

TEST_F(TrackFactsScan, TotalsRanksAndCopies) {
    // Lengths sit on both sides of the copy limit. Against 200000 ms, 201500 is 1500 ms apart and
    // still a copy, while 201501 is 1501 ms apart and is not.
    const auto shown = track("a.flac", "Song", 200000, "codec = 'FLAC'");
    const auto same_case = track("b.mp3", "SONG", 201500, "codec = 'MP3', bitrate = 320");
    const auto apart = track("c.mp3", "song", 201501);  // 1501 ms apart: not a copy
    const auto other_disc = track("d.flac", "Other", 100000, "", "LP", 2);
    track("e.flac", "Song", 200000, "", "", 1);  // the same song without an album
    const auto unplayed = track("f.flac", "Other", 5000, "", "Single", 1, "Bo");
    open_catalogue();
    const auto& p = *catalogue->projection();
    // Play counts are written straight into the opened projection, so this has to come after
    // open_catalogue(). The row is taken without a check because the ids used here were seeded
    // above.
    auto plays = [&](std::int64_t id, std::uint32_t n) { p.plays.store(*live_row_of(p, id), n); };
    plays(shown, 3);
    plays(same_case, 5);
    plays(apart, 5);
    plays(other_disc, 9);

    const auto f = facts_of(shown);
    EXPECT_EQ(f.title, "Song");
    EXPECT_EQ(f.plays, 3u);
    // The total covers one disc of one album: the track on disc 2 is left out, and so is the one
    // with no album, even though that one counts as a copy below.
    EXPECT_EQ(f.track_total, 3u);  // a, b and c on disc 1 of LP
    ASSERT_TRUE(f.rank);
    // A rank is one more than the number of tracks with more plays. Counts of 5, 5 and 9 beat 3,
    // which makes 4.
    EXPECT_EQ(*f.rank, 4u);          // three tracks played more
    ASSERT_EQ(f.copies.size(), 2u);  // b by its folded title, and e
    EXPECT_EQ(f.copies[0], (TrackCopy{"MP3", 320}));

    // A track that was never played has no rank at all, which is different from being last.
    EXPECT_FALSE(facts_of(unplayed).rank);
    EXPECT_EQ(facts_of(unplayed).track_total, 1u);
    // Just the track with 9 plays is ahead, so both tracks with 5 stand at 2.
    EXPECT_EQ(facts_of(same_case).rank, 2u);  // c has the same count: they share a rank
    EXPECT_EQ(facts_of(other_disc).rank, 1u);
}

TEST(FieldValues, TableOfValues) {
    TrackFacts t;
    t.title = "Song";
    t.artist = "Ada";
    t.album_artist = "Ada";
    t.artist_sort = "Ada";
    t.album_artist_sort = "Ada";
    t.track = 7;
    t.track_total = 1;
    t.bpm = 127.5f;
    t.gain_track = 0.0f;
    t.gain_album = -6.5f;
    t.plays = 1;
    t.rating = 45;
    t.bitrate = 320;
    t.copies = {{"MP3", 320}, {"FLAC", 0}};
    t.bookmarks = {"intro", "3:07"};
    ValueInputs in;
    // The inputs point at the facts and do not own them. The changes made to t further down are
    // therefore seen through the same inputs, and t has to outlive them.
    in.facts = &t;
    in.path = "/m/x/a.flac";
    const std::string none;
    // The expected text has three meanings: absent for a field that gives no row, empty for a row
    // that holds an EmptyValue, and otherwise the exact text the row copies.
    struct Case {
        std::string key;
        std::optional<std::string> text;  // none: no row; "" : Empty
    };
    // Some roundings and units to know: 127.5 shows as 128, a rating of 45 as 4.5, a gain of zero
    // still gets its plus sign, and a copy with bitrate 0 shows just its codec. Track 7 with a
    // total of 1 is plain "07".
    for (const Case& c : std::vector<Case>{
             {"track", "07"},
             {"bpm", "128"},
             {"gain_track", "+" + i18n::format_decimal(2, 0.0) + " dB"},
             {"gain_album", "-" + i18n::format_decimal(2, 6.5) + " dB"},
             {"album_artist", std::nullopt},       // equal to the artist
             {"album_artist_sort", std::nullopt},  // equal to the artist sort
             {"title_sort", std::nullopt},         // empty
             {"disc", ""},
             {"year", ""},
             {"rating", "4.5"},
             {"bitrate", i18n::format_integer(320) + " kbps"},
             {"copies", "MP3 " + i18n::format_integer(320) + " kbps, FLAC"},
             {"bookmarks", "intro, 3:07"},
             {"file", "a.flac"},
             {"folder", "/m/x"},
             {"rank", ""},
             {"comment", std::nullopt},
             {"size", ""},  // no file facts and none pending
         }) {
        const auto v = field_value(c.key, in);
        // Fields without a row are settled first, since the checks after this dereference the
        // value.
        if (!c.text) {
            EXPECT_FALSE(v) << c.key;
            continue;
        }
        ASSERT_TRUE(v) << c.key;
        // The kind of value is tested instead of its text, because a loading value also copies as
        // an empty string and would pass a plain comparison.
        if (c.text->empty())
            EXPECT_TRUE(std::holds_alternative<EmptyValue>(*v)) << c.key;
        else
            EXPECT_EQ(copy_text(*v), *c.text) << c.key;
    }
    // With more than one track on the disc the number gains its total: "07" of "12" in place of
    // "07" alone.
    t.track_total = 12;
    EXPECT_EQ(copy_text(*field_value("track", in)),
              i18n::tr("metadata-track-of", {{"track", "07"}, {"total", "12"}}));
    t.bpm_measured = true;
    EXPECT_EQ(copy_text(*field_value("bpm", in)),
              i18n::tr("metadata-field-bpm-measured", {{"bpm", "128"}}));

    // Without facts only the path and look-up rows remain.
    ValueInputs bare;
    // The file name comes from the path alone, so it needs no facts. The list of missing tags does
    // need them and gives no row rather than reporting everything as missing.
    bare.path = "/m/x/a.flac";
    EXPECT_FALSE(field_value("album", bare));
    EXPECT_FALSE(field_value("missing", bare));
    EXPECT_TRUE(field_value("file", bare));
}

TEST(FieldValues, LookupStatesAndLastfmUser) {
    services::artists::TrackStats stats;
    stats.listeners = 1200;
    stats.loved = true;
    stats.user_plays = 4;
    stats.tags = {"rock", "indie", "live"};
    stats.tags_scope = "artist";
    ValueInputs in;
    in.path = "/m/a.flac";
    in.stats.pending = true;
    EXPECT_TRUE(std::holds_alternative<LoadingValue>(*field_value("lastfm_listeners", in)));
    // The middle member points at the answer, without owning it, and the last one tells whether it
    // is still awaited. A null answer that is no longer pending reads as empty, not as loading.
    in.stats = {true, nullptr, false};  // answered: nothing found
    EXPECT_TRUE(std::holds_alternative<EmptyValue>(*field_value("lastfm_listeners", in)));
    in.stats = {true, &stats, false};
    EXPECT_EQ(copy_text(*field_value("lastfm_listeners", in)), i18n::format_integer(1200));
    // The stats already say loved and four plays, yet both rows stay empty until a Last.fm user is
    // set, since these two values belong to a listener and not to the track.
    EXPECT_TRUE(std::holds_alternative<EmptyValue>(*field_value("lastfm_loved", in)));
    EXPECT_TRUE(std::holds_alternative<EmptyValue>(*field_value("lastfm_user_plays", in)));
    in.lastfm_user = true;
    EXPECT_EQ(copy_text(*field_value("lastfm_loved", in)), i18n::tr("metadata-loved-yes"));
    const auto tags = *field_value("lastfm_tags", in);
    ASSERT_TRUE(std::holds_alternative<ListValue>(tags));
    EXPECT_EQ(std::get<ListValue>(tags).note, i18n::tr("metadata-tags-scope-artist"));
    EXPECT_EQ(copy_text(tags), "rock, indie, live");

    // Only the title is filled in, so the list of missing tags below has something to name.
    TrackFacts t;
    t.title = "x";
    FileFacts file;
    file.cover = CoverKind::folder;
    file.cover_file = "cover.jpg";
    file.cover_width = 500;
    file.cover_height = 400;
    file.lyrics = LyricsKind::synced;
    in.facts = &t;
    in.file = {true, &file, false};
    EXPECT_EQ(copy_text(*field_value("cover", in)),
              i18n::tr("metadata-cover-folder", {{"file", "cover.jpg"}, {"px", "500x400"}}));
    EXPECT_EQ(copy_text(*field_value("lyrics", in)), i18n::tr("metadata-lyrics-synced"));
    // The list names artist, album, genre, year and track gain in this order. The title is set and
    // absent from it, and the unset track and disc numbers are not reported.
    const std::string missing = copy_text(*field_value("missing", in));
    EXPECT_EQ(missing, i18n::tr("head-piece-artist") + ", " + i18n::tr("head-piece-album") + ", " +
                           i18n::tr("head-piece-genre") + ", " + i18n::tr("head-piece-year") +
                           ", " + i18n::tr("metadata-field-gain-track"));
}

TEST(FieldValues, SourceLabels) {
    zyv::library::set_source_labels({{"subsonic:home", "Home Server"}, {"plugin:tube", "Tube"}});
    struct Case {
        std::string source, label;
    };
    // A registered label wins. Without one, "subsonic:" sources fall back to a general name and a
    // plugin shows its raw text. The colon is part of the match, so "subsonicx" is an unknown
    // source and is shown as it stands.
    for (const Case& c : std::vector<Case>{
             {"radio", i18n::tr("metadata-source-radio")},
             {"unknown", i18n::tr("metadata-source-unknown")},
             {"subsonic:home", "Home Server"},
             {"subsonic:attic", i18n::tr("metadata-source-subsonic")},  // no label registered
             {"plugin:tube", "Tube"},
             {"plugin:other", "plugin:other"},
             {"subsonicx", "subsonicx"},
             {"cd", "cd"},
         })
        EXPECT_EQ(source_label(c.source), c.label) << c.source;
    // Empties the label table again; it is shared, and later tests would otherwise see these two
    // names.
    zyv::library::set_source_labels({});
}

TEST(FieldValues, StationRowsOnlyForTheStreamShown) {
    using Tags = services::AudibleStreamTags;
    const std::string station = i18n::tr("metadata-field-station");
    const std::string homepage = i18n::tr("metadata-field-homepage");
    struct Case {
        bool shown;
        std::optional<Tags> tags;
        std::vector<std::pair<std::string, std::string>> rows;  // label, value
    };
    // Station and homepage are trimmed and judged one by one, so a blank station drops its own row
    // and leaves the homepage. The first two tag values, "A" and "B", never become rows.
    for (const Case& c : std::vector<Case>{
             {true, Tags{"A", "B", "  Test FM ", "https://test.fm/\n"},
              {{station, "Test FM"}, {homepage, "https://test.fm/"}}},
             {true, Tags{"A", "B", "Test FM", ""}, {{station, "Test FM"}}},
             {true, Tags{"", "", " \t", "https://test.fm/"}, {{homepage, "https://test.fm/"}}},
             {true, std::nullopt, {}},
             // Another stream plays, or the shown one is not the live entry.
             {false, Tags{"A", "B", "Test FM", "https://test.fm/"}, {}},
         }) {
        std::vector<std::pair<std::string, std::string>> got;
        for (const auto& row : station_rows(c.shown, c.tags)) {
            ASSERT_TRUE(std::holds_alternative<TextValue>(row.value));
            // These rows must not act as filters: a station's name or address is no field of the
            // shared query.
            EXPECT_EQ(row.query, QueryField::none);
            got.emplace_back(row.label, std::get<TextValue>(row.value).text);
        }
        // Comparing the collected pairs also checks the number and order of the rows, and covers
        // the cases that expect none.
        EXPECT_EQ(got, c.rows) << (c.tags ? c.tags->station : "no tags");
    }
}

}  // namespace
}  // namespace zyv::panels::metadata
