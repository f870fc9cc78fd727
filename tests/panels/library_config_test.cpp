// The library, filter and search panel records through the panel codec:
// defaults, what is left out, the exact error texts, and the round trips;
// the column catalogue, header columns, sort marks and header layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/store/live_settings.h"
#include "panels/filter/filter_config.h"
#include "panels/library/columns/column_catalog.h"
#include "panels/library/columns/library_config.h"
#include "panels/search/search_config.h"

namespace zyv::panels::library::columns {
namespace {

using core::Json;
using P = HeadPiece;

// Parses a JSON text and hands the tree to the record's reader, so each case exercises reading
// from a tree and not from raw text. The record type cannot be deduced from the text and is named
// at the call, as in read<LibraryConfig>. The result holds either the record or an error whose
// message the cases search.
template <class C>
base::Result<C> read(std::string_view text) {
    return core::config_from_json<C>(Json::parse(text));
}

TEST(LibraryConfigCodec, EmptyObjectIsTheDefaultAndWritesBackWithoutTheOptionalKeys) {
    auto c = read<LibraryConfig>("{}");
    ASSERT_TRUE(c) << c.error().message;
    EXPECT_EQ(*c, LibraryConfig{});
    EXPECT_EQ(c->head_text, 14.f);
    EXPECT_EQ(c->query_source, QuerySource::global);
    auto out = core::config_to_json(*c);
    ASSERT_TRUE(out);
    for (auto key :
         {"row_height", "head_height", "density", "collapsed", "header_year", "header_details"})
        EXPECT_FALSE(out->contains(key)) << key;
    // The count takes the record as 37 keys, and the six checked above are left out, which leaves
    // 31. The unset sort_key is still written, as null, so it is one of the 31. A field added to
    // the record changes this number, and an optional one that is omitted while unset also belongs
    // in the list above.
    EXPECT_EQ(out->size(), 37u - 6u);
    EXPECT_TRUE((*out)["sort_key"].is_null());
    EXPECT_EQ((*out)["query"], "");
    EXPECT_EQ((*out)["column_layout"], Json::array());
    auto again = core::config_from_json<LibraryConfig>(*out);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *c);
}

TEST(LibraryConfigCodec, KeysAreWrittenInTheirOrderAfterTheChrome) {
    LibraryConfig c;
    c.chrome.title = "Mine";
    // The checks below go by position, so both optional values are filled: an unset row_height
    // would be left out, and another key would then stand at index 4.
    c.row_height = 28;
    auto out = core::config_to_json(c);
    ASSERT_TRUE(out);
    std::vector<std::string> keys;
    for (auto& [k, v] : out->items()) keys.push_back(k);
    ASSERT_GE(keys.size(), 5u);
    EXPECT_EQ(keys[0], "title");
    EXPECT_EQ(keys[1], "query");
    EXPECT_EQ(keys[4], "row_height");
    EXPECT_EQ(keys.back(), "sort_on_click");
}

TEST(LibraryConfigCodec, ValuesOfTheirForms) {
    // A text and a part of the message it must fail with. The part is searched for inside the
    // message, so the message may say more around it.
    struct Case {
        const char* text;
        const char* error;  // empty: reads
    };
    const Case cases[] = {
        {R"({"row_height": null})", ""},
        {R"({"row_height": 28})", ""},
        {R"({"row_spacing": 2})", ""},
        {R"({"scroll_row": -1})", "invalid value"},
        {R"({"scroll_row": 3.5})", "invalid type"},
        {R"({"row_spacing": null})", "invalid type"},
        {R"({"column_layout": [["title", 420]]})", ""},
        {R"({"column_layout": [{"key": "title", "width": 300, "label": null, "x": 1}]})", ""},
        {R"({"column_layout": [{"key": "title"}]})", "missing field `width`"},
        {R"({"column_layout": [{"width": 3}]})", "missing field `key`"},
        {R"({"column_layout": [["title"]]})",
         "invalid length 1, expected struct ColumnSpec with 3 elements"},
        {R"({"column_layout": [["title", 1, "a", 2]]})",
         "invalid length 4, expected fewer elements in array"},
        {R"({"collapsed": {"album": [true, [["a", "b"]], 3]}})",
         "invalid length 3, expected fewer elements in array"},
        {R"({"collapsed": {"mood": {"all": true}}})", "unknown variant `mood`"},
        {R"({"collapsed": {"album": {"except": [["a"]]}}})",
         "data did not match any variant of untagged enum GroupName"},
        {R"({"collapsed": {"genre": {"except": [3]}}})",
         "data did not match any variant of untagged enum GroupName"},
        {R"({"header_compact": ["artist", "cover"]})", "unknown variant `cover`"},
        {R"({"header_lines": [["artist"], ["albums"]]})", "unknown variant `albums`"},
        {R"({"query": "a", "query": "b"})", ""},  // a tree keeps the later value
    };
    for (const auto& c : cases) {
        auto r = read<LibraryConfig>(c.text);
        // What is streamed after an expectation is evaluated only when that expectation fails, so
        // r.error() is not asked of a result that holds a record. The other branch asserts that
        // there is an error before its message is searched.
        if (*c.error == 0) {
            EXPECT_TRUE(r) << c.text << ": " << r.error().message;
        } else {
            ASSERT_FALSE(r) << c.text;
            EXPECT_NE(r.error().message.find(c.error), std::string::npos)
                << c.text << ": " << r.error().message;
        }
    }
}

TEST(LibraryConfigCodec, ColumnsAndCollapseStatesRoundTrip) {
    // Three spellings of a column are mixed here: an array of key and width, an object with a null
    // label and an object with a label. A null label reads as no label, which is why the second
    // column is written back with key and width alone. The collapse states likewise come once as
    // an object and once as a pair of flag and exceptions.
    auto c = read<LibraryConfig>(R"({
        "column_layout": [["title", 420], {"key": "artist", "width": 300, "label": null},
                          {"key": "album", "width": 200, "label": "Record"}],
        "collapsed": {"genre": {"all": false, "except": ["Jazz"]},
                      "album": [true, [["Ann", "Blue"]]]},
        "sort_key": "similar", "header_lines": [[], ["album", "spacer"]]})");
    ASSERT_TRUE(c) << c.error().message;
    ASSERT_EQ(c->column_layout.size(), 3u);
    EXPECT_EQ(c->column_layout[0], (ColumnSpec{"title", 420, std::nullopt}));
    EXPECT_EQ(c->column_layout[2].label, "Record");
    // The size is asserted before the lookups below, because [] on a map adds a default entry for
    // a key that is missing and the count would then prove nothing.
    ASSERT_EQ(c->collapsed.size(), 2u);
    EXPECT_TRUE(c->collapsed[GroupBy::album].all);
    const std::vector<GroupName> names{zyv::library::AlbumGroupName{"Ann", "Blue"}};
    EXPECT_EQ(c->collapsed[GroupBy::album].except, names);
    auto out = core::config_to_json(*c);
    ASSERT_TRUE(out);
    EXPECT_EQ((*out)["column_layout"][1], Json::parse(R"({"key": "artist", "width": 300.0})"));
    EXPECT_EQ((*out)["column_layout"][2]["label"], "Record");
    // Album first: the entries follow the grouping's variant order.
    EXPECT_EQ((*out)["collapsed"].dump(),
              Json::parse(R"({"album": {"all": true, "except": [["Ann", "Blue"]]},
                              "genre": {"all": false, "except": ["Jazz"]}})")
                  .dump());
    auto again = core::config_from_json<LibraryConfig>(*out);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *c);
    // A name read as a plain text differs from the same text as an album pair.
    EXPECT_NE(GroupName(std::string("Jazz")), GroupName(zyv::library::AlbumGroupName{"Jazz", ""}));
}

TEST(FilterAndSearchConfigCodec, DefaultsErrorsAndRoundTrips) {
    using filter::FilterConfig;
    using search::SearchConfig;
    auto f = read<FilterConfig>("{}");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->columns,
              (std::vector<core::ColumnKind>{core::ColumnKind::artist, core::ColumnKind::album}));
    // A list given as empty stays empty and is written back as an empty array. The artist and
    // album pair fills in when the key is missing, so a panel whose columns were all removed does
    // not get them back on reading.
    auto empty = read<FilterConfig>(R"({"columns": [], "title": "F"})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->columns.empty());
    EXPECT_EQ(empty->chrome.title, "F");
    auto written = core::config_to_json(*empty);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->dump(), R"({"title":"F","columns":[]})");
    auto bad = read<FilterConfig>(R"({"columns": ["artist", "mood"]})");
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().message.find("unknown variant `mood`"), std::string::npos);

    auto s = read<SearchConfig>("{}");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->chips, search::ChipPlacement::inline_);
    EXPECT_EQ(core::config_to_json(*s)->dump(), R"({"chips":"inline"})");
    auto below = read<SearchConfig>(R"({"chips": "below"})");
    ASSERT_TRUE(below);
    EXPECT_EQ(below->chips, search::ChipPlacement::below);
    EXPECT_FALSE(read<SearchConfig>(R"({"chips": "above"})"));
    EXPECT_FALSE(read<SearchConfig>(R"({"chips": true})"));
}

TEST(ResolvedLooks, ClampsAndDefaults) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::optional<float> row;
        std::optional<Density> density;
        std::optional<float> head;
        float head_text;
        float rounding;
        float want_row, want_head, want_text, want_rounding;
    };
    // Finite values are clamped: 500 becomes 138 and 5 becomes 18, with the head height following
    // the row height while it is unset. A density stands in for a missing row height, 40 for
    // comfortable and 30 for compact, and a head of 300 stops at 234. Values that are not finite
    // are replaced, not clamped: an infinite row height gives the default 26, not 138, and a text
    // size of minus infinity gives 16.
    const Case cases[] = {
        {500.f, {}, {}, 14, 0, 138, 138, 14, 0},
        {5.f, {}, {}, 14, 0, 18, 18, 14, 0},
        {{}, Density::comfortable, {}, 14, 0, 40, 40, 14, 0},
        {{}, Density::compact, 300.f, 200, 8, 30, 234, 104, 8},
        {{}, {}, {}, nan, nan, 26, 26, 16, 0},
        {inf, {}, nan, -inf, inf, 26, 26, 16, 0},
    };
    for (const auto& c : cases) {
        LibraryConfig config;
        config.row_height = c.row;
        config.density = c.density;
        config.head_height = c.head;
        config.head_text = c.head_text;
        config.art_rounding = c.rounding;
        auto r = resolve_looks(config);
        EXPECT_EQ(r.row_height, c.want_row);
        EXPECT_EQ(r.head_height, c.want_head);
        EXPECT_EQ(r.head_text, c.want_text);
        EXPECT_EQ(r.art_rounding, c.want_rounding);
    }
}

TEST(ColumnCatalog, EntriesAndSortFields) {
    auto cat = library_column_catalog();
    ASSERT_EQ(cat.size(), 26u);
    EXPECT_EQ(cat[0].key, "cover");
    EXPECT_EQ(cat[1].label, "#");
    EXPECT_EQ(cat[25].key, "similar");
    EXPECT_EQ(cat[2].label, "Title");
    EXPECT_FALSE(column_sort_field("cover"));
    EXPECT_FALSE(column_sort_field("favourite"));
    EXPECT_FALSE(column_sort_field("similar"));
    EXPECT_FALSE(column_sort_field("mood"));
    // The similarity column can be sorted although it has no sort field, so the two questions are
    // asked separately: column_sort_field alone would make it look like the cover, which cannot be
    // sorted.
    EXPECT_TRUE(column_sortable("similar"));
    EXPECT_EQ(column_sort_field("bpm"), SortColumn::Bpm);
    // The gain column sorts by album or track gain according to a setting shared by the whole
    // process. The old mode is put back at the end so that later tests in the same run do not
    // inherit this one's; the checks between are EXPECTs, which do not leave the test early.
    const auto before = core::live_replaygain_mode();
    core::set_live_replaygain_mode(core::GainModeSetting::album);
    EXPECT_EQ(column_sort_field("gain"), SortColumn::AlbumGain);
    core::set_live_replaygain_mode(core::GainModeSetting::track);
    EXPECT_EQ(column_sort_field("gain"), SortColumn::TrackGain);
    core::set_live_replaygain_mode(before);
}

TEST(ColumnCatalog, HeaderColumnsFromLayouts) {
    auto def = header_columns({}, std::nullopt, {});
    std::vector<std::string> keys;
    for (const auto& c : def) keys.push_back(c.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"track", "title", "artist", "album", "bitrate",
                                              "duration", "rating"}));
    EXPECT_EQ(def[1].width, 420.f);
    EXPECT_TRUE(def[0].align_end);
    EXPECT_EQ(def[0].mark, SortMark::unsorted);

    // The unknown key mood is dropped, so three stored columns give two. The cover column takes
    // its label from the map and has no mark at all, because it cannot be sorted; that differs
    // from SortMark::unsorted, which a sortable column carries while the order is another column's
    // or nobody's.
    auto cols = header_columns({{"mood", 10, {}}, {"cover", 36, {}}, {"title", 300, "Named"}},
                               SortState{"title", true}, {{"cover", "Art"}});
    ASSERT_EQ(cols.size(), 2u);
    EXPECT_EQ(cols[0].label, "Art");
    EXPECT_FALSE(cols[0].mark);
    // The column's stored label is not read: the panel puts it in the map.
    EXPECT_EQ(cols[1].label, "Title");
    EXPECT_EQ(cols[1].mark, SortMark::descending);

    auto marked = header_columns({}, SortState{"title", false}, {});
    // Marking column 2 also resets the mark the title had from the sort state, so that one header
    // at a time shows a direction.
    set_column_sort_marks(marked, 2, SortMark::ascending);
    EXPECT_EQ(marked[1].mark, SortMark::unsorted);
    EXPECT_EQ(marked[2].mark, SortMark::ascending);
}

TEST(HeadLayout, EffectiveLayouts) {
    struct Case {
        std::vector<P> compact;
        std::vector<std::vector<P>> lines;
        std::optional<bool> year, details;
        std::vector<P> want_compact;
        std::vector<std::vector<P>> want_lines;
    };
    // A repeated piece is dropped from its line while spacers and dividers may repeat. An empty
    // compact list or an empty list of lines takes the defaults; given lines are cut or padded
    // with empty ones to three. The two older switches act on the default layout here: year false
    // removes the year from the compact header and from the first line, and details false takes
    // out genre and quality but keeps tracks and time.
    const Case cases[] = {
        {{P::artist, P::spacer, P::artist, P::spacer},
         {},
         {},
         {},
         {P::artist, P::spacer, P::spacer},
         {{P::artist, P::spacer, P::year},
          {P::album, P::spacer, P::genre, P::quality, P::tracks, P::time},
          {}}},
        {{},
         {{P::artist}, {P::album}, {P::year}, {P::genre}},
         {},
         {},
         {P::artist, P::album, P::spacer, P::year},
         {{P::artist}, {P::album}, {P::year}}},
        {{}, {{P::time}}, {}, {}, {P::artist, P::album, P::spacer, P::year}, {{P::time}, {}, {}}},
        // Every line is cleaned like the compact header; spacers and dividers repeat.
        {{},
         {{P::artist, P::spacer, P::album, P::spacer, P::artist, P::divider, P::divider},
          {P::time, P::time}},
         {},
         {},
         {P::artist, P::album, P::spacer, P::year},
         {{P::artist, P::spacer, P::album, P::spacer, P::divider, P::divider}, {P::time}, {}}},
        {{},
         {},
         true,
         false,
         {P::artist, P::album, P::spacer, P::year},
         {{P::artist, P::spacer, P::year}, {P::album, P::spacer, P::tracks, P::time}, {}}},
        {{},
         {},
         false,
         {},
         {P::artist, P::album, P::spacer},
         {{P::artist, P::spacer},
          {P::album, P::spacer, P::genre, P::quality, P::tracks, P::time},
          {}}},
    };
    for (const auto& c : cases) {
        LibraryConfig config;
        config.header_compact = c.compact;
        config.header_lines = c.lines;
        config.header_year = c.year;
        config.header_details = c.details;
        auto got = effective_head_layout(config);
        EXPECT_EQ(got.compact, c.want_compact);
        EXPECT_EQ(got.lines, c.want_lines);
    }
    // The drawn lines: the filled ones in order, or one (empty) line.
    const std::vector<std::pair<std::vector<std::vector<P>>, std::vector<std::uint8_t>>> drawn = {
        {{{}, {P::album}, {}}, {1}},
        {{{P::artist}, {}, {P::album}}, {0, 2}},
        {{{}, {}, {}}, {0}},
        {{{P::artist}, {P::album}, {P::time}}, {0, 1, 2}},
    };
    // The result holds indexes into the three lines: artist, nothing, album gives 0 and 2. Three
    // empty lines still give index 0, so a header block is at least one line high.
    // header_line_count differs, as it also counts an empty line that stands before a filled one.
    for (const auto& [lines, want] : drawn) EXPECT_EQ(drawn_header_lines(lines), want);
    // The lines in use, as the editor shows them: up to the last filled one.
    EXPECT_EQ(header_line_count({{}, {P::album}, {}}), 2);
    EXPECT_EQ(header_line_count({{}, {}, {}}), 1);
}

TEST(LayoutPresets, FiveLayoutsThatRoundTrip) {
    auto presets = library_layout_presets();
    ASSERT_EQ(presets.size(), 5u);
    EXPECT_EQ(presets[2].first, "library-preset-dj");
    EXPECT_EQ(presets[2].second.sort_key, "bpm");
    EXPECT_EQ(presets[2].second.column_layout[2], (ColumnSpec{"bpm", 56, std::nullopt}));
    EXPECT_EQ(presets[4].second.column_layout.size(), 10u);
    // Every preset must survive being written and read back unchanged, as it is an ordinary
    // library record and is held to the same codec.
    for (const auto& [id, config] : presets) {
        auto json = core::config_to_json(config);
        ASSERT_TRUE(json);
        auto back = core::config_from_json<LibraryConfig>(*json);
        ASSERT_TRUE(back) << id;
        EXPECT_EQ(*back, config) << id;
    }
    // One ordinary piece comes back as three entries: itself, the spacer and then an entry that is
    // drawn as a line and may be used more than once.
    auto items = with_separator_items({{"play", "x", "icons/play.svg"}});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].key, "spacer");
    EXPECT_TRUE(items[2].line && items[2].repeatable);
}

}  // namespace
}  // namespace zyv::panels::library::columns
