// The equaliser profile text: the filter line reader, the profile reader's
// band mapping, interpolation and limits, the writer's round trip; the
// results index reader and its ranked search.

#include <gtest/gtest.h>

#include <cmath>

#include "net/autoeq/index.h"
#include "net/autoeq/profile_text.h"

namespace zyv::net {
namespace {

// Checks the text side of the equaliser profiles and the results index, with strings in and values
// out and no network. Filter lines are read first on their own, then through the profile reader
// that spreads them over ten bands, and last through the writer, whose output is fed back to both
// readers. The index tests go from single lines to the ranked search over parsed entries. This
// constant is the Q expected wherever a filter line gives none that can be read.
constexpr float kRoot2 = 1.4142135f;

TEST(FilterLine, Table) {
    struct Case {
        const char* line;
        std::optional<ParametricFilter> want;
    };
    // Frequency and gain must both be readable and the filter must be ON. Q alone has a fallback.
    // Units may touch the number, and case does not matter. The filter kind, PK or LSC, leaves no
    // trace in the result.
    const Case cases[] = {
        {"Filter 1: ON PK Fc 105 Hz Gain -3.5 dB Q 0.70", ParametricFilter{105, -3.5f, 0.7f}},
        {"Filter 2: ON LSC Fc 105Hz Gain 6.2dB", ParametricFilter{105, 6.2f, kRoot2}},
        {"filter 2: on lsc fc 105hz gain 6.2db q 2", ParametricFilter{105, 6.2f, 2.0f}},
        {"Filter 3: OFF PK Fc 100 Hz Gain 3 dB Q 1", std::nullopt},
        {"Filter 4: ON PK Fc 100 Hz Q 1", std::nullopt},      // no gain
        {"Filter 5: ON PK Fc x Hz Gain 3 dB", std::nullopt},  // unreadable frequency
        {"Filter 6: ON PK Fc 100 Hz Gain 3 dB Q wide", ParametricFilter{100, 3, kRoot2}},
        {"Filter 7: ON PK Fc 50 Hz Fc 60 Gain 1 dB",
         ParametricFilter{60, 1, kRoot2}},                            // later wins
        {"Filter 8: ON PK Fc 50 Hz Fc bad Gain 1 dB", std::nullopt},  // ...also when unreadable
        {"Filter 9: ON PK Fc +1e3 Hz Gain -1dB", ParametricFilter{1000, -1, kRoot2}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_filter_line(c.line), c.want) << c.line;
}

TEST(ParametricFilters, OrderCommentsAndAbsence) {
    // Mixed line ends, indentation and trailing spaces are deliberate here. The OFF filter drops
    // out and the other two keep their order.
    auto got = parse_parametric_filters(
        "# name\r\nPreamp: -3 dB\n  Filter 1: ON PK Fc 100 Hz Gain 1 dB Q 1  \n"
        "Filter 2: OFF PK Fc 200 Hz Gain 2 dB\nFILTER 3: ON PK Fc 300 Hz Gain 3 dB Q 3\r\n");
    ASSERT_TRUE(got);
    ASSERT_EQ(got->size(), 2u);
    EXPECT_EQ((*got)[0], (ParametricFilter{100, 1, 1}));
    EXPECT_EQ((*got)[1], (ParametricFilter{300, 3, 3}));
    // A text without a usable filter gives no list at all, not an empty one, even when it holds
    // frequency and gain points.
    EXPECT_FALSE(parse_parametric_filters("# only\n1000,2\n"));
    EXPECT_FALSE(parse_parametric_filters(""));
}

// The band each filter frequency lands in, the other bands staying 0.
TEST(Profile, FiltersGoToTheNearestBand) {
    struct Case {
        float freq;
        std::size_t band;
    };
    // Nearest is meant on a log axis. Between 32 and 64 Hz the split is at sqrt(32 * 64), about
    // 45.25, so 45 goes to band 0 and 46 to band 1, while a linear middle of 48 would put both in
    // band 0. Zero and negative frequencies, which have no logarithm, go to the lowest band.
    const Case cases[] = {{45, 0},   {46, 1},    {90, 2}, {100, 2}, {3000, 7},
                          {1000, 5}, {20000, 9}, {0, 0},  {-5, 0}};
    for (const Case& c : cases) {
        const std::string text =
            "Filter 1: ON PK Fc " + std::to_string(c.freq) + " Hz Gain -3.5 dB";
        auto p = parse_autoeq_profile("x", text);
        ASSERT_TRUE(p) << c.freq;
        for (std::size_t b = 0; b < 10; ++b)
            EXPECT_EQ(p->gains[b], b == c.band ? -3.5f : 0.0f) << c.freq << " band " << b;
    }
}

TEST(Profile, LaterFilterWinsGainsClampedPreampNot) {
    // The second Preamp line is unreadable and leaves the -14 standing, which is also kept beyond
    // the 12 dB limit of the gains. 1000 and 1100 Hz share band 5, where the later 15 replaces 2
    // and is cut to 12. At 30 Hz, -20 is cut to -12 in band 0.
    auto p = parse_autoeq_profile("HD",
                                  "Preamp: -14 dB\nPreamp: x\n"
                                  "Filter 1: ON PK Fc 1000 Hz Gain 2 dB\n"
                                  "Filter 2: ON PK Fc 1100 Hz Gain 15 dB\n"
                                  "Filter 3: ON PK Fc 30 Hz Gain -20 dB\n"
                                  "GraphicEQ: 20 5; 20000 5\n");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, "HD");
    EXPECT_TRUE(p->has_preamp);
    EXPECT_EQ(p->preamp, -14.0f);
    EXPECT_EQ(p->gains[5], 12.0f);
    EXPECT_EQ(p->gains[0], -12.0f);
    EXPECT_EQ(p->gains[9], 0.0f);  // the graphic points are ignored beside filters
}

TEST(Profile, PointsInterpolateOnALogAxis) {
    // The header line is skipped, a comma or a space may separate the numbers, and the points need
    // not come in rising order.
    auto p = parse_autoeq_profile("x", "frequency,raw\n100,10\n20 0\n");
    ASSERT_TRUE(p);
    // For 32 Hz between 20 Hz at 0 dB and 100 Hz at 10 dB: 10 * ln(32/20) / ln(100/20) = 2.92. For
    // 64 Hz the same sum gives 7.23. Bands above the last point hold its gain.
    EXPECT_NEAR(p->gains[0], 2.92f, 0.01f);
    EXPECT_NEAR(p->gains[1], 7.23f, 0.01f);
    for (std::size_t b = 2; b < 10; ++b) EXPECT_EQ(p->gains[b], 10.0f);
    EXPECT_FALSE(p->has_preamp);

    // A single point leaves nothing to interpolate between, so its gain fills every band.
    auto one = parse_autoeq_profile("x", "1000 3\n");
    ASSERT_TRUE(one);
    for (float g : one->gains) EXPECT_EQ(g, 3.0f);

    // The unreadable piece is skipped without losing its neighbours. Band 0 comes to about -17.3
    // dB before the limit cuts it to -12.
    auto graphic = parse_autoeq_profile("x", "GraphicEQ: 20 -20; junk; 20000 20");
    ASSERT_TRUE(graphic);
    EXPECT_EQ(graphic->gains[0], -12.0f);
    EXPECT_EQ(graphic->gains[9], 12.0f);
    EXPECT_LT(graphic->gains[4], graphic->gains[6]);
}

TEST(Profile, PreampAloneAndNothing) {
    // A preamp alone is enough for a valid profile with flat gains. The texts in the loop below
    // hold neither preamp, points nor an active filter, and fail.
    auto p = parse_autoeq_profile("x", "PREAMP: -6dB\n");
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->has_preamp);
    EXPECT_EQ(p->preamp, -6.0f);
    for (float g : p->gains) EXPECT_EQ(g, 0.0f);
    for (const char* text :
         {"", "# a comment\n\nfrequency,raw\n", "Filter 1: OFF PK Fc 100 Hz Gain 3 dB"}) {
        auto none = parse_autoeq_profile("x", text);
        ASSERT_FALSE(none) << text;
        EXPECT_EQ(none.error().message, "no valid filter settings found in profile");
    }
}

TEST(PresetText, WritesAndReadsBack) {
    EXPECT_EQ(format_eq_preset_text("HD 600", {{105, -3.5f, 0.7f}}, true, -6.2f),
              "# HD 600\nPreamp: -6.2 dB\nFilter 1: ON PK Fc 105.0 Hz Gain -3.50 dB Q 0.70\n");
    std::vector<ParametricFilter> bands;
    // The odd steps give gains and Q values with more digits than the writer prints, so the
    // read-back really meets rounding. The gains run from -6 to about 5.1 dB.
    for (std::size_t b = 0; b < 10; ++b)
        bands.push_back({kAutoEqBands[b], float(b) * 1.237f - 6.0f, 0.5f + float(b) * 0.333f});
    const std::string text = format_eq_preset_text("Mine", bands, true, 1.0f);
    EXPECT_NE(text.find("Preamp: 1.0 dB\n"), std::string::npos);
    auto back = parse_parametric_filters(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 10u);
    for (std::size_t b = 0; b < 10; ++b) {
        // Each tolerance is half of the last printed digit: one decimal for the frequency, two for
        // gain and Q.
        EXPECT_NEAR((*back)[b].freq, bands[b].freq, 0.05f);
        EXPECT_NEAR((*back)[b].gain, bands[b].gain, 0.005f);
        EXPECT_NEAR((*back)[b].q, bands[b].q, 0.005f);
    }
    auto profile = parse_autoeq_profile("Mine", text);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->preamp, 1.0f);
    // A flat band writes no "-0.00".
    EXPECT_EQ(format_eq_preset_text("F", {{32, -0.001f, kRoot2}}, false, 0),
              "# F\nFilter 1: ON PK Fc 32.0 Hz Gain 0.00 dB Q 1.41\n");
}

TEST(Index, LinesTable) {
    struct Case {
        const char* line;
        std::optional<AutoEqEntry> want;
    };
    // The name ends at "](", so it may hold square brackets itself. A bracket pair inside the path
    // belongs to it, while a stray closing bracket after it is dropped. A missing "by" leaves the
    // source empty. A name or path that is empty, also after taking off "./", voids the line.
    const Case cases[] = {
        {"- [Acme X1](./lab/over-ear/Acme%20X1) by lab",
         AutoEqEntry{"Acme X1", "lab/over-ear/Acme%20X1", "lab"}},
        {"- [Acme X1 [B]](./lab/in-ear/Acme%20X1%20(B)) by lab",
         AutoEqEntry{"Acme X1 [B]", "lab/in-ear/Acme%20X1%20(B)", "lab"}},
        {"- [Acme X2](lab/Acme%20X2)", AutoEqEntry{"Acme X2", "lab/Acme%20X2", ""}},
        {"  - [Acme X3](./x)) by someone \r", AutoEqEntry{"Acme X3", "x", "someone"}},
        {"* [Acme X1](./lab/Acme%20X1)", std::nullopt},
        {"- [Acme X1]", std::nullopt},
        {"- [Acme X1] (./a)", std::nullopt},
        {"- [Acme X1](./a", std::nullopt},
        {"- [](./lab/x)", std::nullopt},
        {"- [X]()", std::nullopt},
        {"- [X](./)", std::nullopt},
        {"# Index", std::nullopt},
    };
    for (const Case& c : cases) {
        auto got = parse_autoeq_index(c.line);
        if (!c.want) {
            EXPECT_TRUE(got.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(got.size(), 1u) << c.line;
        EXPECT_EQ(got[0], *c.want) << c.line;
    }
    // Headings and prose between the entries are passed over without ending the list.
    EXPECT_EQ(parse_autoeq_index("# Title\n- [A](./a)\nprose\n- [B](b) by x\n").size(), 2u);
}

// Copies the names out in hit order, so one comparison covers both the choice and the ranking.
std::vector<std::string> names(const std::vector<const AutoEqEntry*>& hits) {
    std::vector<std::string> out;
    for (const AutoEqEntry* e : hits) out.push_back(e->name);
    return out;
}

TEST(IndexSearch, RanksThenNames) {
    const std::vector<AutoEqEntry> entries = {
        {"Acme X1", "a", "lab"},   {"X1", "b", "other"},
        {"X1 Pro", "c", "lab"},    {"Acme Studio X1 Lite", "d", "lab"},
        {"Zeta", "e", "Crinacle"}, {"Zeta Longer Name", "f", "crinacle"},
        {"Ab", "g", "crinacle"}};
    using V = std::vector<std::string>;
    // An exact name comes first, then a name starting with the query, then names holding it
    // further in. The last two tie on that, and the alphabet puts "Acme Studio X1 Lite" before
    // "Acme X1".
    EXPECT_EQ(names(search_autoeq_index(entries, "x1", 100)),
              (V{"X1", "X1 Pro", "Acme Studio X1 Lite", "Acme X1"}));
    EXPECT_EQ(names(search_autoeq_index(entries, "  ACME x1 ", 100)),
              (V{"Acme X1", "Acme Studio X1 Lite"}));
    // Terms apart in the query: the rank compares the whole query text.
    EXPECT_EQ(names(search_autoeq_index(entries, "acme  x1", 100)),
              (V{"Acme X1", "Acme Studio X1 Lite"}));
    // The double space keeps the query from being found as a whole, so the rank is the name's
    // length plus 3: 7 + 3 = 10 here, and 19 + 3 = 22 below. Lower ranks come first.
    EXPECT_EQ(autoeq_match_rank("acme x1", "acme  x1"), 10u);
    EXPECT_EQ(autoeq_match_rank("acme studio x1 lite", "acme x1"), 22u);
    // A term found only in the source; shortest names first.
    EXPECT_EQ(names(search_autoeq_index(entries, "crinacle", 100)),
              (V{"Ab", "Zeta", "Zeta Longer Name"}));
    // The limit is applied after ranking: "X1" is only the second entry in the list but heads the
    // hits.
    EXPECT_EQ(names(search_autoeq_index(entries, "x1", 2)), (V{"X1", "X1 Pro"}));
    // A blank query ranks nothing and returns the first entries in list order.
    EXPECT_EQ(names(search_autoeq_index(entries, "   ", 3)), (V{"Acme X1", "X1", "X1 Pro"}));
    EXPECT_TRUE(search_autoeq_index(entries, "nothing", 100).empty());
}

}  // namespace
}  // namespace zyv::net
