// The three walls' saved records: defaults of `{}`, key order, the scroll
// key written only when set, exact errors, and non-finite floats kept out
// of the saved object.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "panels/grid/grid_config.h"
#include "panels/grid/grid_presets.h"

namespace zyv::panels::grid {
namespace {

using core::Json;

// Reads a record from text. A refusal is reported with the text and the error but does not stop
// the test; the default C{} comes back instead, so a later comparison with defaults may still pass
// while the test is already marked as failed.
template <class C>
C read(const std::string& text) {
    auto r = core::config_from_json<C>(Json::parse(text));
    EXPECT_TRUE(r) << text << ": " << (r ? "" : r.error().message);
    return r ? *r : C{};
}

// Gives the reader's message, or an empty string when the record was accepted. A case that wrongly
// reads therefore fails its search, because no expected word can be found in "".
template <class C>
std::string error_of(const std::string& text) {
    auto r = core::config_from_json<C>(Json::parse(text));
    return r ? "" : r.error().message;
}

// Collects the top-level keys in the order the written object yields them, so comparing the result
// with a list checks order as well as presence. The object is held in a named local because
// items() refers to it while the loop runs; a temporary could be gone by then.
template <class C>
std::vector<std::string> keys_of(const C& c) {
    std::vector<std::string> keys;
    const Json written = *core::config_to_json(c);
    for (const auto& [k, v] : written.items()) keys.push_back(k);
    return keys;
}

TEST(GridConfig, EmptyObjectsReadAsEachKindsDefaults) {
    const auto album = read<GridConfig>("{}");
    // This compares the reader with the struct's own initialisers, and both sides would move
    // together if a default were edited. The literal values below pin the defaults themselves,
    // which matters because saved records that lack a key take whatever the default is.
    EXPECT_EQ(album, GridConfig{});
    EXPECT_EQ(album.tile, 192.0f);
    EXPECT_EQ(album.rounding, 0.0f);
    EXPECT_EQ(album.gap, 0.0f);
    EXPECT_FALSE(album.labels);
    EXPECT_TRUE(album.label_artist);
    // One expectation for six switches: if any one of them were on by default, the whole
    // expression would be true and the check would fail.
    EXPECT_FALSE(album.label_genre || album.label_year || album.label_added ||
                 album.label_last_played || album.label_duration || album.label_tracks);
    EXPECT_EQ(album.sort, GridSort::artist);
    EXPECT_TRUE(album.vertical);

    const auto genre = read<GenreGridConfig>("{}");
    EXPECT_EQ(genre.query, "");
    EXPECT_FALSE(genre.search);
    EXPECT_EQ(genre.query_source, QuerySource::global);
    EXPECT_FALSE(genre.letters);
    EXPECT_EQ(genre.letters_side, LetterSide::end);
    // The walls do not share these numbers: the album wall starts at tile 192, rounding 0 and gap
    // 0, the genre wall at 160, 12 and 8, and the artist wall at 160, 100 and 8. A default moved
    // into common code must keep those differences.
    EXPECT_EQ(genre.tile, 160.0f);
    EXPECT_TRUE(genre.pick_filters);
    EXPECT_EQ(genre.dim, 60.0f);
    EXPECT_EQ(genre.face, TileFace::tinted);
    EXPECT_EQ(genre.rounding, 12.0f);
    EXPECT_EQ(genre.gap, 8.0f);
    EXPECT_TRUE(genre.labels && genre.counts);
    EXPECT_EQ(genre.label_align, TitleAlign::left);
    EXPECT_EQ(genre.scroll, 0u);

    const auto artist = read<ArtistGridConfig>("{}");
    EXPECT_EQ(artist.group, ArtistGroup::album_artist);
    EXPECT_FALSE(artist.portraits);
    EXPECT_EQ(artist.rounding, 100.0f);
    EXPECT_EQ(artist.tile, 160.0f);
    EXPECT_EQ(artist.gap, 8.0f);
}

TEST(GridConfig, KeysAreWrittenInTheirOrderAfterTheChrome) {
    GridConfig album;
    // Title and scroll are set because neither is written at its default. With both present the
    // list shows the two ends of the record: the chrome's title comes first and scroll last.
    album.chrome.title = "Walls";
    album.scroll = 37;
    EXPECT_EQ(keys_of(album), (std::vector<std::string>{"title",
                                                        "query",
                                                        "search",
                                                        "query_source",
                                                        "vertical",
                                                        "sort",
                                                        "letters",
                                                        "letters_compact",
                                                        "letters_side",
                                                        "tile",
                                                        "follow_playing",
                                                        "resume_playing",
                                                        "smooth_follow",
                                                        "dim_playing",
                                                        "desaturate_playing",
                                                        "dim_always",
                                                        "dim",
                                                        "rounding",
                                                        "gap",
                                                        "labels",
                                                        "label_align",
                                                        "label_artist",
                                                        "label_genre",
                                                        "label_year",
                                                        "label_added",
                                                        "label_last_played",
                                                        "label_duration",
                                                        "label_tracks",
                                                        "scroll"}));
    // A default record starts at query, with no title, and ends at counts, with no scroll.
    // Compared with the album wall it has group, pick_filters, portraits and counts, and it lacks
    // sort and the label switches for single fields such as label_year.
    EXPECT_EQ(keys_of(ArtistGridConfig{}),
              (std::vector<std::string>{
                  "query",          "search",        "query_source",    "group",
                  "vertical",       "letters",       "letters_compact", "letters_side",
                  "tile",           "pick_filters",  "portraits",       "follow_playing",
                  "resume_playing", "smooth_follow", "dim_playing",     "desaturate_playing",
                  "dim_always",     "dim",           "rounding",        "gap",
                  "labels",         "label_align",   "counts"}));
    // The genre wall's own key, face, stands between dim and rounding. The comparison is by
    // position, so a new key has to be added here at the place where it is written, not just
    // somewhere in the list.
    EXPECT_EQ(keys_of(GenreGridConfig{}), (std::vector<std::string>{"query",
                                                                    "search",
                                                                    "query_source",
                                                                    "vertical",
                                                                    "letters",
                                                                    "letters_compact",
                                                                    "letters_side",
                                                                    "tile",
                                                                    "pick_filters",
                                                                    "follow_playing",
                                                                    "resume_playing",
                                                                    "smooth_follow",
                                                                    "dim_playing",
                                                                    "desaturate_playing",
                                                                    "dim_always",
                                                                    "dim",
                                                                    "face",
                                                                    "rounding",
                                                                    "gap",
                                                                    "labels",
                                                                    "label_align",
                                                                    "counts"}));
}

TEST(GridConfig, RoundTripsAndScroll) {
    GridConfig album;
    album.chrome.locked = true;
    album.query = "beat";
    album.sort = GridSort::plays;
    // 208.5 has an exact binary form, so it survives the way from float to text and back unchanged
    // and the whole-record comparison below can be exact.
    album.tile = 208.5f;
    album.scroll = 37;
    const Json written = *core::config_to_json(album);
    EXPECT_EQ(written["scroll"], Json(37));
    // Equality alone is not enough here, since JSON numbers 37 and 37.0 compare equal. The stored
    // type matters because the reader refuses a scroll written as a float, as the 12.0 case in the
    // wrong-form test shows.
    EXPECT_TRUE(written["scroll"].is_number_integer());
    // The record goes through dumped text rather than the object in memory, so the test covers the
    // form that is saved. The locked flag set above lies in the chrome part and has to come back
    // too.
    EXPECT_EQ(read<GridConfig>(written.dump()), album);

    GenreGridConfig genre;
    genre.face = TileFace::gradient;
    genre.label_align = TitleAlign::center;
    EXPECT_FALSE(core::config_to_json(genre)->contains("scroll"));
    EXPECT_EQ(read<GenreGridConfig>(core::config_to_json(genre)->dump()), genre);

    ArtistGridConfig artist;
    artist.group = ArtistGroup::artist;
    artist.portraits = true;
    EXPECT_EQ(read<ArtistGridConfig>(core::config_to_json(artist)->dump()), artist);

    // A whole number is accepted for a float key. The opposite does not hold: a float is refused
    // for the unsigned scroll, even when its value is whole.
    EXPECT_EQ(read<GridConfig>(R"({"tile": 200})").tile, 200.0f);
    // A key of another wall changes nothing.
    EXPECT_EQ(read<GridConfig>(R"({"face": "color"})"), GridConfig{});
    // Sort belongs to the album wall and is missing from the genre wall's key list. Keys a wall
    // does not know are skipped without an error, and the rest of the record keeps its defaults.
    EXPECT_EQ(read<GenreGridConfig>(R"({"sort": "year"})"), GenreGridConfig{});
}

// One bad value refuses the record as a whole; the reader does not fall back to the default for
// that key alone. This is what separates a known key with a wrong value from an unknown key, which
// is ignored.
TEST(GridConfig, AWrongFormFailsTheRecord) {
    struct Case {
        const char* text;
        const char* contains;
    };
    for (const Case c : {
             // The cases mark the edges of what is accepted. A null gap is an error although a
             // missing gap means the default, 1 does not stand for true, 12.0 is no integer, and
             // -1 does not fit an unsigned value. For the enums the message quotes the rejected
             // word.
             Case{R"({"tile": "big"})", "f32"},
             Case{R"({"vertical": 1})", "bool"},
             Case{R"({"gap": null})", "f32"},
             Case{R"({"scroll": 12.0})", "u64"},
             Case{R"({"scroll": -1})", "u64"},
             Case{R"({"letters_side": "left"})", "unknown variant `left`"},
             Case{R"({"sort": "title"})", "unknown variant `title`"},
         }) {
        const std::string error = error_of<GridConfig>(c.text);
        EXPECT_NE(error.find(c.contains), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(GridConfig, NonFiniteFloatsNeverReachTheSavedObject) {
    const float inf = std::numeric_limits<float>::infinity();
    GenreGridConfig genre;
    // The setters ignore what is not finite.
    set_tile(genre, inf);
    // The three refused calls must leave the old values standing, which here are the defaults 160,
    // 8 and 12. The finite dim of 30 is the counter-check: it proves that a setter does store what
    // it is given.
    set_gap(genre, std::nanf(""));
    set_rounding(genre, -inf);
    set_dim(genre, 30.0f);
    EXPECT_EQ(genre.tile, 160.0f);
    EXPECT_EQ(genre.gap, 8.0f);
    EXPECT_EQ(genre.rounding, 12.0f);
    EXPECT_EQ(genre.dim, 30.0f);

    // A value set past them is left out, so the object reads back.
    genre.tile = inf;
    // Assigning the field directly goes round the setters, so this part tests the writer's own
    // guard. Infinity and NaN have no JSON form, and a null in their place would be refused on
    // reading, as the null gap is above.
    genre.rounding = std::nanf("");
    const Json written = *core::config_to_json(genre);
    EXPECT_FALSE(written.contains("tile"));
    EXPECT_FALSE(written.contains("rounding"));
    // The two keys left out read as defaults, 160 and 12, while dim keeps its 30. A non-finite
    // value thus costs that one setting and not the whole record.
    const auto back = read<GenreGridConfig>(written.dump());
    EXPECT_EQ(back.tile, 160.0f);
    EXPECT_EQ(back.rounding, 12.0f);
    EXPECT_EQ(back.dim, 30.0f);
}

TEST(GridConfig, BuiltInPresetsAreWholeRecordsWithoutAPlace) {
    // The lambda is generic because the three preset lists hold different config types. A failed
    // ASSERT leaves just this call of the lambda, so the other walls are still checked.
    const auto check = [](const auto& presets, std::size_t count) {
        ASSERT_EQ(presets.size(), count);
        for (const auto& [name, config] : presets) {
            auto json = core::config_to_json(config);
            ASSERT_TRUE(json) << name;
            // Scroll is written when it has been set, so its absence shows that a preset carries
            // no position. Applying one then brings no stored place from another wall's contents.
            EXPECT_FALSE(json->contains("scroll")) << name;
            EXPECT_EQ((*json)["query"], "") << name;
            EXPECT_EQ((*json)["query_source"], "global") << name;
            EXPECT_FALSE(json->contains("title")) << name << ": the chrome stays default";
        }
    };
    const auto genres = genre_grid_builtin_presets();
    const auto artists = artist_grid_builtin_presets();
    const auto albums = album_grid_builtin_presets();
    check(genres, 5);
    check(artists, 5);
    check(albums, 5);
    // What sets each preset apart, read back from its saved form.
    const auto saved = [](const auto& config) { return *core::config_to_json(config); };
    // Presets are addressed by position from here on, so inserting or reordering one moves the
    // indices these lines rely on. The saved form is compared, where enums appear as lower-case
    // words and sizes as numbers.
    EXPECT_EQ(saved(genres[0].second)["face"], "mosaic");
    EXPECT_EQ(saved(genres[0].second)["dim"], 75.0);
    EXPECT_EQ(saved(genres[0].second)["desaturate_playing"], true);
    EXPECT_EQ(saved(genres[4].second)["face"], "color");
    EXPECT_EQ(saved(genres[3].second)["vertical"], false);
    EXPECT_EQ(saved(artists[4].second)["portraits"], true);
    EXPECT_EQ(saved(artists[4].second)["gap"], 16.0);
    EXPECT_EQ(saved(artists[1].second)["letters_compact"], true);
    EXPECT_EQ(saved(albums[4].second)["sort"], "added");
    EXPECT_EQ(saved(albums[4].second)["label_added"], true);
    EXPECT_EQ(saved(albums[2].second)["label_duration"], true);
    EXPECT_EQ(saved(albums[2].second)["search"], true);
    // These two keys belong to the artist and genre walls. The check uses contains because it asks
    // whether the key was written at all, not which value it has.
    EXPECT_FALSE(saved(albums[0].second).contains("pick_filters"));
    EXPECT_FALSE(saved(albums[0].second).contains("counts"));
}

}  // namespace
}  // namespace zyv::panels::grid
