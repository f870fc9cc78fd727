// The playlists and history records: defaults of an empty object, the keys
// written and their order, values of the wrong form, and the looks the
// playlists panel takes from its record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "panel_api/track_ui/track_columns.h"
#include "panels/history/history_config.h"
#include "panels/playlists/playlists_config.h"

namespace zyv::panels {
namespace {

using core::Json;

// The own keys of a written object, in written order (chrome keys left out).
std::vector<std::string> own_keys(const Json& object, const std::vector<std::string>& own) {
    // Walks the written object, not the list of names, so the result keeps the object's own order
    // and comparing it with a list checks presence and order together.
    std::vector<std::string> out;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(own.begin(), own.end(), it.key()) != own.end()) out.push_back(it.key());
    return out;
}

TEST(PlaylistsConfigCodec, EmptyObjectIsTheDefaultAndWritesEveryKeyButTheHeights) {
    using namespace playlists;
    auto c = playlists_config_from_json(Json::object());
    ASSERT_TRUE(c) << c.error().message;
    EXPECT_TRUE(c->expanded.empty());
    EXPECT_EQ(c->headers, Headers::off);
    EXPECT_EQ(c->columns, panel_api::visible_column_ids(panel_api::playlists_track_columns()));
    // The catalogue's answer above would follow a change of its defaults; this list pins the
    // defaults themselves.
    EXPECT_EQ(c->columns,
              (std::vector<std::string>{"number", "name", "artist", "rating", "favourite"}));
    EXPECT_EQ(c->query_source, QuerySource::global);
    EXPECT_FALSE(c->row_height);
    EXPECT_EQ(c->head_text, 16.f);
    EXPECT_TRUE(c->header_art && c->stripes && c->row_borders);
    EXPECT_FALSE(c->follow_playing || c->header_flush || c->compact_plays);

    auto out = core::config_to_json(*c);
    ASSERT_TRUE(out);
    // The full set of own keys, heights included. row_height and head_height are unset here and an
    // unset value is not written, so they are taken out before the comparison.
    const std::vector<std::string> order = {
        "expanded",         "reversed",      "headers",      "columns",        "search",
        "query_source",     "query",         "row_height",   "head_height",    "row_spacing",
        "head_text",        "art_rounding",  "art_side",     "art_margin",     "header_gap_above",
        "header_gap_below", "header_art",    "header_flush", "header_compact", "header_name_line",
        "header_meta_line", "compact_plays", "stripes",      "row_borders",    "follow_playing",
        "resume_playing",   "smooth_follow", "scroll_row"};
    std::vector<std::string> without_heights = order;
    std::erase(without_heights, "row_height");
    std::erase(without_heights, "head_height");
    EXPECT_EQ(own_keys(*out, order), without_heights);
    EXPECT_EQ((*out)["expanded"].dump(), "[]");
    EXPECT_EQ((*out)["columns"].dump(), R"(["number","name","artist","rating","favourite"])");
    EXPECT_EQ((*out)["query"].dump(), R"("")");
    EXPECT_EQ((*out)["head_text"].dump(), "16.0");
    auto back = playlists_config_from_json(*out);
    ASSERT_TRUE(back);
    // Reading what was written and writing it again must give the same text, so nothing is lost or
    // reordered on the way.
    EXPECT_EQ(core::config_to_json(*back)->dump(), out->dump());
}

TEST(PlaylistsConfigCodec, ValuesReadAndRefused) {
    using namespace playlists;
    // 9223372036854775807 is the largest 64-bit signed number and must survive unrounded; one more
    // is refused further down. A null height reads as unset, and the unknown key group_by is
    // passed over in reading and gone from what is written.
    const Json text = Json::parse(R"({"expanded": [3, -7], "reversed": [9223372036854775807],
        "columns": [], "row_height": null, "head_height": 40, "header_compact": ["art", "spacer"],
        "scroll_row": 12, "group_by": "album", "headers": "expanded"})");
    auto c = playlists_config_from_json(text);
    ASSERT_TRUE(c) << c.error().message;
    EXPECT_EQ(c->expanded, (std::vector<std::int64_t>{3, -7}));
    EXPECT_EQ(c->reversed.front(), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(c->columns.empty());  // an empty array is no columns, not the default
    EXPECT_FALSE(c->row_height);
    EXPECT_EQ(c->head_height, 40.f);
    EXPECT_EQ(c->scroll_row, 12u);
    EXPECT_EQ(c->headers, Headers::expanded);
    auto out = core::config_to_json(*c);
    ASSERT_TRUE(out);
    EXPECT_EQ((*out)["columns"].dump(), "[]");
    EXPECT_EQ((*out)["header_compact"].dump(), R"(["art","spacer"])");
    EXPECT_FALSE(out->contains("row_height"));
    EXPECT_FALSE(out->contains("group_by"));

    // One fault to a record: a fraction and a string where an integer belongs, an integer one past
    // the 64-bit range, a number among column names, null for a switch, a negative row, and two
    // words their enumerations lack. null is refused for stripes although row_height takes it,
    // since a switch has no unset state.
    for (const char* bad : {R"({"expanded": [2.5]})", R"({"expanded": ["3"]})",
                            R"({"reversed": [9223372036854775808]})", R"({"columns": [1]})",
                            R"({"stripes": null})", R"({"scroll_row": -1})",
                            R"({"headers": "sometimes"})", R"({"header_meta_line": ["cover"]})"})
        EXPECT_FALSE(playlists_config_from_json(Json::parse(bad))) << bad;
}

TEST(PlaylistsLooks, SizesAreClampedAndTheHeadingFollowsTheRow) {
    using namespace playlists;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Wanted sizes traced: an unset row is 24; 10 rises to 18 and 200 falls to 138; the text stays
    // within 8 to 104. An unset heading takes the row after its clamp, so row 10 gives heading 18.
    // A heading of 300 stops at 234, while an infinite one counts as unset and follows the row,
    // 30. A NaN row or text gives the default, 24 or 16.
    struct Case {
        std::optional<float> row, head;
        float text;
        float want_row, want_head, want_text;
    } cases[] = {
        {std::nullopt, std::nullopt, 16, 24, 24, 16},
        {10, std::nullopt, 200, 18, 18, 104},
        {200, std::nullopt, 1, 138, 138, 8},
        {nan, 300, nan, 24, 234, 16},
        {30, inf, 12, 30, 30, 12},
    };
    for (const auto& c : cases) {
        PlaylistsConfig config;
        config.row_height = c.row;
        config.head_height = c.head;
        config.head_text = c.text;
        const auto looks = playlists_looks(config);
        EXPECT_EQ(looks.row_height, c.want_row);
        EXPECT_EQ(looks.head_height, c.want_head);
        EXPECT_EQ(looks.head_text, c.want_text);
    }
    // The other sizes have bounds too: a spacing of 500 stops at 128, a margin of -3 at 0, and a
    // NaN gap becomes 0.
    PlaylistsConfig gaps;
    gaps.row_spacing = 500;
    gaps.art_margin = -3;
    gaps.header_gap_below = nan;
    gaps.art_rounding = 300;  // as stored: the library table clamps it, this panel does not
    const auto g = playlists_looks(gaps);
    EXPECT_EQ(g.row_spacing, 128);
    EXPECT_EQ(g.art_margin, 0);
    EXPECT_EQ(g.header_gap_below, 0);
    EXPECT_EQ(g.art_rounding, 300);
}

TEST(PlaylistsLooks, PieceListsDropRepeatsButSpacers) {
    using namespace playlists;
    using P = HeadPiece;
    // The first of each repeated piece is kept and later ones fall out; spacers and dividers may
    // repeat. So divider, year, divider, year loses just the second year. An empty list takes the
    // default pieces given as second argument.
    EXPECT_EQ(taken_pieces({P::artist, P::artist, P::spacer, P::spacer}, default_name_pieces()),
              (std::vector<P>{P::artist, P::spacer, P::spacer}));
    EXPECT_EQ(taken_pieces({P::divider, P::year, P::divider, P::year}, {}),
              (std::vector<P>{P::divider, P::year, P::divider}));
    EXPECT_EQ(taken_pieces({}, default_meta_pieces()),
              (std::vector<P>{P::album, P::spacer, P::genre, P::quality, P::tracks, P::time}));
}

TEST(HistoryConfigCodec, EmptyObjectRoundTripsWithTheExactText) {
    using namespace history;
    auto c = history_config_from_json(Json::object());
    ASSERT_TRUE(c) << c.error().message;
    EXPECT_EQ(c->view, HistoryView::recent);
    EXPECT_EQ(c->never_sort, NeverSort::browse);
    EXPECT_EQ(c->columns, panel_api::visible_column_ids(panel_api::history_track_columns()));
    auto out = core::config_to_json(*c);
    ASSERT_TRUE(out);
    const std::vector<std::string> own = {"view",       "headers",      "never_sort",
                                          "never_desc", "columns",      "stripes",
                                          "search",     "query_source", "query"};
    EXPECT_EQ(own_keys(*out, own), own);
    // The own keys are copied into a fresh object, so the exact text can be compared whatever
    // chrome keys the panel writes beside them.
    Json only_own = Json::object();
    for (const auto& k : own) only_own[k] = (*out)[k];
    EXPECT_EQ(only_own.dump(),
              R"({"view":"recent","headers":"off","never_sort":"browse","never_desc":false,)"
              R"("columns":["name","artist","plays","lastplayed","rating","favourite"],)"
              R"("stripes":true,"search":false,"query_source":"global","query":""})");

    auto never = history_config_from_json(
        Json::parse(R"({"view": "never", "never_sort": "added", "never_desc": true,
                        "columns": ["x"], "title": "Mine"})"));
    ASSERT_TRUE(never) << never.error().message;
    // The number behind the sort is pinned as well as its name, and a column id such as "x" is
    // kept as read.
    EXPECT_EQ(static_cast<int>(never->never_sort), 7);
    EXPECT_EQ(never->columns, std::vector<std::string>{"x"});
    auto back = history_config_from_json(*core::config_to_json(*never));
    ASSERT_TRUE(back);
    EXPECT_EQ(core::config_to_json(*back)->dump(), core::config_to_json(*never)->dump());
    EXPECT_EQ(back->chrome.title, "Mine");
    for (const char* bad : {R"({"stripes": 1})", R"({"columns": "name"})", R"({"view": null})",
                            R"({"never_sort": "date"})", R"({"columns": [3]})"})
        EXPECT_FALSE(history_config_from_json(Json::parse(bad))) << bad;
}

}  // namespace
}  // namespace zyv::panels
