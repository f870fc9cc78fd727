// The biography panel's record, the credits of an artist tag, the sheet's
// text pieces and top tracks matched to a temporary library.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "i18n/messages.h"
#include "panel_api/library_rig.h"
#include "panels/biography/artist_credits.h"
#include "panels/biography/biography_config.h"
#include "panels/biography/biography_texts.h"
#include "panels/biography/top_tracks.h"

namespace zyv::panels::biography {
namespace {

using core::Json;

BiographyConfig read(const std::string& text) {
    auto r = core::config_from_json<BiographyConfig>(Json::parse(text));
    EXPECT_TRUE(r) << text << ": " << (r ? "" : r.error().message);
    return r ? *r : BiographyConfig{};
}

TEST(BiographyConfig, DefaultsKeyOrderPresetsAndNonFiniteHeights) {
    EXPECT_EQ(read("{}"), BiographyConfig{});
    BiographyConfig one;
    one.name_source = ArtistNameSource::album_artist;
    EXPECT_EQ(read(R"({"name_source": "album_artist"})"), one);

    BiographyConfig c;
    c.chrome.title = "Who";
    const Json written = *core::config_to_json(c);
    std::vector<std::string> keys;
    for (const auto& [k, v] : written.items()) keys.push_back(k);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"title",         "source",        "name_source",
                                        "portrait",      "header_aspect", "header_fill",
                                        "header_blur",   "header_height", "header_overlay",
                                        "header_banner", "header_fanart", "cycle",
                                        "cycle_secs",    "background",    "background_opacity",
                                        "profile",       "flag",          "stats",
                                        "tags",          "top_tracks",    "top_tracks_count",
                                        "similar"}));
    EXPECT_EQ(read(written.dump()), c);
    auto bad = core::config_from_json<BiographyConfig>(Json::parse(R"({"cycle_secs": "ten"})"));
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message, "invalid type: string \"ten\", expected u64");

    const auto presets = biography_presets();
    ASSERT_EQ(presets.size(), 4u);
    EXPECT_EQ(presets[0].first, "biography-preset-reader");
    EXPECT_EQ(presets[3].first, "biography-preset-compact");
    for (const auto& [name, p] : presets) {
        EXPECT_EQ(p.chrome, core::PanelChrome{}) << name;
        EXPECT_FALSE(p.stats) << name;
    }
    EXPECT_EQ(presets[1].second.header_height, 360.0f);
    EXPECT_EQ(presets[2].second.top_tracks_count, 10u);
    EXPECT_FALSE(presets[3].second.header_fanart);

    // "nan" once passed the clamp and was saved as null; now nothing changes.
    struct Case {
        std::string text;
        std::optional<float> height;
    };
    for (const Case& k : std::vector<Case>{{" 250 ", 250.0f},
                                           {"9000", 4000.0f},
                                           {"12", 40.0f},
                                           {"12,5e1", 125.0f},
                                           {"nan", std::nullopt},
                                           {"wide", std::nullopt},
                                           {"", std::nullopt}})
        EXPECT_EQ(parse_header_height(k.text), k.height) << k.text;
    BiographyConfig f;
    set_header_height(f, std::numeric_limits<float>::quiet_NaN());
    set_background_opacity(f, std::numeric_limits<float>::infinity());
    EXPECT_EQ(f.header_height, 200.0f);
    EXPECT_EQ(f.background_opacity, 40.0f);
    EXPECT_EQ(drawn_header_height(10.0f), 40.0f);
    EXPECT_EQ(drawn_header_height(10000.0f), 4000.0f);
}

TEST(ArtistCredits, SplitsATagIntoItsNames) {
    const std::set<std::string> library = {"earth wind fire", "x y", "x", "y"};
    auto known = [&](std::string_view n) { return library.contains(artist_key(n)); };
    using V = std::vector<std::string>;
    struct Case {
        std::string tag;
        V names;
    };
    for (const Case& c : std::vector<Case>{
             {"A feat. B", {"A", "B"}},
             {"A FT. B", {"A", "B"}},
             {"A featuring B ft C", {"A", "B", "C"}},
             {"A; B/C", {"A", "B", "C"}},
             {"A & B", {"A & B", "A", "B"}},
             {"A & B & C", {"A & B & C", "A", "B", "C"}},
             {"A &   ", {"A &"}},
             {"Earth, Wind & Fire", {"Earth, Wind & Fire"}},
             {"X, Y", {"X", "Y"}},  // every part known alone: not joined
             {"P, Q", {"P", "Q"}},
             {"A; A", {"A", "A"}},
             {"  ", {}},
         })
        EXPECT_EQ(split_artist_credits(c.tag, known), c.names) << c.tag;
}

TEST(BiographyTexts, CountsFlagsYearsAndText) {
    struct Count {
        std::uint64_t n;
        std::string text;
    };
    for (const Count& c : std::vector<Count>{{0, "0"},
                                             {999, "999"},
                                             {1000, "1k"},
                                             {1234, "1.2k"},
                                             {123456, "123k"},
                                             {2500000, "2.5M"},
                                             {1000000, "1M"}})
        EXPECT_EQ(compact_count(c.n), c.text) << c.n;
    EXPECT_EQ(flag_text(" jp "), "\U0001F1EF\U0001F1F5");
    EXPECT_EQ(flag_text("J1"), "");
    EXPECT_EQ(flag_text("JPN"), "");

    services::artists::ArtistProfile p;
    EXPECT_EQ(active_years(p), "");
    p.formed = 1990;
    EXPECT_EQ(active_years(p), i18n::tr("biography-active-since", {{"from", "1990"}}));
    p.disbanded = true;
    EXPECT_EQ(active_years(p), "");
    p.ended = 2001;
    EXPECT_EQ(active_years(p),
              i18n::tr("biography-active-between", {{"from", "1990"}, {"to", "2001"}}));

    using services::artists::BioLink;
    const std::string text = "Formed in Tokyo (1990) by Ayu. More";
    EXPECT_EQ(bio_markdown(text, {}), "Formed in Tokyo \\(1990\\) by Ayu. More");
    const std::vector<BioLink> links = {
        {31, 35, "https://x.test/more (a)"},  // "More"
        {26, 29, "https://x.test/a b"},       // "Ayu"
        {27, 33, "https://x.test/overlap"},   // starts inside the one before
        {30, 99, "https://x.test/out"},       // past the end
    };
    EXPECT_EQ(bio_markdown(text, links),
              "Formed in Tokyo \\(1990\\) by [Ayu](https://x.test/a%20b). "
              "[More](https://x.test/more%20%28a%29)");
    const std::string kana = "ヒカル";                                // 3 bytes a character
    EXPECT_EQ(bio_markdown(kana, {{1, 3, "https://x.test"}}), kana);  // splits a character
}

class BiographyRig : public panel_api::testing::LibraryRig {
protected:
    std::int64_t track(std::string path, std::string title, std::string artist,
                       std::string album_artist) {
        return add({.path = "/m/" + path,
                    .title = std::move(title),
                    .artist = std::move(artist),
                    .album_artist = std::move(album_artist)});
    }
};

TEST_F(BiographyRig, TopTracksMatchByTitleAndCredit) {
    track("1.flac", "Hit", "Ann", "Ann");
    track("2.flac", "hit", "Ann", "Ann");           // a later row of the same title
    track("3.flac", "Duet", "Bo feat. Ann", "Bo");  // Ann as a guest
    track("4.flac", "Gone", "Other", "Other");
    open_catalogue();
    const auto& p = *catalogue->projection();
    const auto ids = match_top_tracks(p, artist_key("Ann"), {"Hit", "Gone", "Duet", ""});
    ASSERT_EQ(ids.size(), 4u);
    ASSERT_TRUE(ids[0] && ids[2]);
    EXPECT_EQ(*ids[0], p.ids[0]);
    EXPECT_EQ(*ids[2], p.ids[2]);
    EXPECT_FALSE(ids[1]);
    EXPECT_FALSE(ids[3]);
    EXPECT_EQ(shown_top_tracks(0, 7), 1u);
    EXPECT_EQ(shown_top_tracks(20, 7), 7u);
}

}  // namespace
}  // namespace zyv::panels::biography
