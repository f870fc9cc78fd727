// The biography panel: its record, the credits of an artist tag, the sheet's
// text pieces, top tracks matched to a temporary library, and the panel's
// look-ups, chips, header rotation, links and menu over a fake artist
// service (nothing reaches the network or a plugin).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <mutex>
#include <set>

#include "base/log.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/library_rig.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/loads/loaded_images.h"
#include "panels/biography/artist_credits.h"
#include "panels/biography/biography_config.h"
#include "panels/biography/biography_kinds.h"
#include "panels/biography/biography_panel.h"
#include "panels/biography/biography_settings.h"
#include "panels/biography/biography_texts.h"
#include "panels/biography/top_tracks.h"
#include "panels/common/saved_config.h"
#include "services/selection/selection.h"
#include "support/comma_locale.h"

namespace zyv::panels::biography {
namespace {

using core::Json;
using panel_api::testing::wait_for;

// A refused record adds a non-fatal failure and yields the defaults, so the calling test runs on.
// A comparison with the defaults can then pass, but the test has already failed here.
BiographyConfig read(const std::string& text) {
    auto r = core::config_from_json<BiographyConfig>(Json::parse(text));
    EXPECT_TRUE(r) << text << ": " << (r ? "" : r.error().message);
    return r ? *r : BiographyConfig{};
}

TEST(BiographyConfig, DefaultsKeyOrderPresetsAndNonFiniteHeights) {
    EXPECT_EQ(read("{}"), BiographyConfig{});
    // Setting one field and comparing whole records checks two things at once: the key reaches its
    // own field, and each key missing from the JSON keeps its default.
    BiographyConfig one;
    one.name_source = ArtistNameSource::album_artist;
    EXPECT_EQ(read(R"({"name_source": "album_artist"})"), one);

    // The title is set so that a chrome key is written at all. The list below holds "title" and
    // then the panel's own keys, while "locked", another chrome key, is left out because it was
    // not set.
    BiographyConfig c;
    c.chrome.title = "Who";
    const Json written = *core::config_to_json(c);
    std::vector<std::string> keys;
    for (const auto& [k, v] : written.items()) keys.push_back(k);
    // The vectors compare names and order together, so adding, removing or moving a key in the
    // written record fails here. A new option needs its place in this list.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"title",         "source",        "name_source",
                                        "portrait",      "header_aspect", "header_fill",
                                        "header_blur",   "header_height", "header_overlay",
                                        "header_banner", "header_fanart", "cycle",
                                        "cycle_secs",    "background",    "background_opacity",
                                        "profile",       "flag",          "stats",
                                        "tags",          "top_tracks",    "top_tracks_count",
                                        "similar"}));
    // The round trip goes through text, so it also covers what printing and parsing do to the
    // float fields, not just the in-memory JSON.
    EXPECT_EQ(read(written.dump()), c);
    auto bad = core::config_from_json<BiographyConfig>(Json::parse(R"({"cycle_secs": "ten"})"));
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message, "invalid type: string \"ten\", expected u64");

    const auto presets = biography_presets();
    ASSERT_EQ(presets.size(), 4u);
    EXPECT_EQ(presets[0].first, "biography-preset-reader");
    EXPECT_EQ(presets[3].first, "biography-preset-compact");
    // A preset carries the panel's own options and leaves the chrome at its defaults, so no title
    // or lock comes from one.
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
        // An empty optional means the text is refused and the old height stays. It differs from a
        // height that was read and then clamped.
        std::optional<float> height;
    };
    // Numbers are clamped to 40..4000: "12" is raised to 40 and "9000" lowered to 4000. Spaces
    // around the text are ignored, and a comma counts as the decimal point, so "12,5e1" is 12.5
    // times 10, or 125.
    for (const Case& k : std::vector<Case>{{" 250 ", 250.0f},
                                           {"9000", 4000.0f},
                                           {"12", 40.0f},
                                           {"12,5e1", 125.0f},
                                           {"nan", std::nullopt},
                                           {"wide", std::nullopt},
                                           {"", std::nullopt}})
        EXPECT_EQ(parse_header_height(k.text), k.height) << k.text;
    // NaN compares false with both ends of a range, so a clamp alone lets it through. The setters
    // must refuse non-finite values first, which leaves the default height of 200 and opacity of
    // 40 in place.
    BiographyConfig f;
    set_header_height(f, std::numeric_limits<float>::quiet_NaN());
    set_background_opacity(f, std::numeric_limits<float>::infinity());
    EXPECT_EQ(f.header_height, 200.0f);
    EXPECT_EQ(f.background_opacity, 40.0f);
    // The height used for drawing is held to the same 40..4000 range on its own, whatever number
    // it is handed: 10 draws as 40 and 10000 as 4000.
    EXPECT_EQ(drawn_header_height(10.0f), 40.0f);
    EXPECT_EQ(drawn_header_height(10000.0f), 4000.0f);
}

TEST(BiographyConfig, WrongFormsFailWithTheirExactError) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The cases differ in kind: a string in place of the whole record, a negative whole number
    // (right type, wrong value), a fraction where an integer belongs (wrong type), null for a
    // float, and a word for a boolean. The messages keep "invalid value" and "invalid type" apart.
    for (const Case& k : {
             Case{R"("poster")",
                  R"(invalid type: string "poster", expected struct BiographyConfig)"},
             Case{R"({"top_tracks_count": -1})", "invalid value: integer `-1`, expected u64"},
             Case{R"({"cycle_secs": 2.5})", "invalid type: floating point `2.5`, expected u64"},
             Case{R"({"header_height": null})", "invalid type: unit value, expected f32"},
             Case{R"({"flag": "yes"})", R"(invalid type: string "yes", expected a boolean)"},
         }) {
        auto r = core::config_from_json<BiographyConfig>(Json::parse(k.json));
        ASSERT_FALSE(r) << k.json;
        EXPECT_EQ(r.error().message, k.error) << k.json;
    }
    // Chrome keys alone leave every own key at its default.
    auto chrome_only = read(R"({"title": "Who", "locked": true})");
    EXPECT_EQ(chrome_only.chrome.title, "Who");
    // Clearing the chrome before the comparison leaves just the panel's own keys to differ from
    // the defaults.
    chrome_only.chrome = {};
    EXPECT_EQ(chrome_only, BiographyConfig{});
}

// Which pictures the header offers: the banner when asked for, the fan-art
// when asked for, else the portrait; only the first without rotation.
TEST(HeaderImages, BannerFanartPortraitAndRotation) {
    // Distinct bytes give distinct ids; nothing here is decoded.
    auto picture = [](std::uint8_t tag) {
        // The tag is the first byte of the made-up file, which the loop below reads back to tell
        // which picture was offered.
        return HeaderPicture{panel_kit::make_loaded_image({tag, 1, 2, 3}, "png"), std::nullopt,
                             16.0f / 9.0f};
    };
    ShownFacts all;
    all.portrait = picture(1);
    all.banner = picture(2);
    all.fanarts = {picture(3), picture(4)};
    ShownFacts portrait_only;
    portrait_only.portrait = picture(1);
    const ShownFacts none;
    struct Case {
        bool banner, fanart, cycle;
        const ShownFacts* facts;
        std::vector<std::uint8_t> shown;  // the pictures' tags, in order
    };
    // With everything on, the list is the banner and then the fan-art, 2, 3, 4. Turning the cycle
    // off cuts it to 2. The portrait stands in when nothing asked for is at hand, so fan-art
    // without any gives 1, while a banner alone gives 2 and no portrait after it. No facts give an
    // empty list, which callers must be ready for.
    for (const Case& k : std::vector<Case>{
             {false, true, true, &all, {3, 4}},
             {true, true, true, &all, {2, 3, 4}},
             {true, true, false, &all, {2}},
             {false, false, true, &all, {1}},
             {true, false, true, &all, {2}},
             {false, true, true, &portrait_only, {1}},
             {true, true, true, &none, {}},
         }) {
        BiographyConfig c;
        c.header_banner = k.banner;
        c.header_fanart = k.fanart;
        c.cycle = k.cycle;
        std::vector<std::uint8_t> got;
        for (const auto& h : header_images(c, *k.facts)) got.push_back(h.image->bytes.front());
        EXPECT_EQ(got, k.shown) << "banner " << k.banner << " fanart " << k.fanart << " cycle "
                                << k.cycle;
    }
}

TEST(ArtistCredits, SplitsATagIntoItsNames) {
    // These are folded keys, not spellings: lower case, with the comma and the ampersand gone.
    // "Earth, Wind & Fire" has to fold to "earth wind fire" to be found here.
    const std::set<std::string> library = {"earth wind fire", "x y", "x", "y"};
    auto known = [&](std::string_view n) { return library.contains(artist_key(n)); };
    using V = std::vector<std::string>;
    struct Case {
        std::string tag;
        V names;
    };
    // Marks such as "feat.", ";" and "/" part names outright. An ampersand may belong to a name,
    // so the whole credit comes first and its parts follow. A name the library knows whole stays
    // whole. Repeated names are kept, so "A; A" gives two, and an empty part adds nothing, as in
    // "A &   ".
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
    // One decimal is kept for a short figure and dropped when it is zero: 1234 gives "1.2k" and
    // 1000 gives "1k". At three digits before the unit there is none, so 123456 gives "123k".
    const std::vector<Count> counts{{0, "0"},       {999, "999"},     {1000, "1k"},
                                    {1234, "1.2k"}, {123456, "123k"}, {2500000, "2.5M"},
                                    {1000000, "1M"}};
    for (const Count& c : counts) EXPECT_EQ(compact_count(c.n), c.text) << c.n;
    {
        // A decimal-comma desktop still reads "1.2k", and "1k" without ",0".
        const zyv::test::CommaLocale comma;
        // The check is skipped where the helper has no comma locale to offer. The surrounding
        // block ends the helper's life before the program's language is changed below, so the two
        // sources of a separator are tested apart.
        if (comma) {
            for (const Count& c : counts)
                EXPECT_EQ(compact_count(c.n), c.text) << c.n << " under " << comma.name();
        }
    }
    // The program's language gives the separator.
    i18n::select_locale(std::string("de"));
    const std::vector<Count> german{
        {1234, "1,2k"}, {1000, "1k"}, {2500000, "2,5M"}, {123456, "123k"}};
    for (const Count& c : german) EXPECT_EQ(compact_count(c.n), c.text) << c.n << " in German";
    // The chosen language belongs to the whole process. Without this switch back, the later tests
    // that expect English messages would read German ones.
    i18n::select_locale(std::string("en-CA"));
    // The code is trimmed and raised to upper case, then each letter becomes its regional
    // indicator: J is U+1F1EF and P is U+1F1F5. Anything but two letters gives an empty text.
    EXPECT_EQ(flag_text(" jp "), "\U0001F1EF\U0001F1F5");
    EXPECT_EQ(flag_text("J1"), "");
    EXPECT_EQ(flag_text("JPN"), "");

    // The same profile is filled in step by step. A start year alone reads as still active, so
    // once the group is marked disbanded with no end year the text must be empty. The end year
    // then brings back a span, 1990 to 2001.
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
    // Ranges are byte offsets into the plain text, before any escaping, and the end is exclusive:
    // "Ayu" is 26 to 29 and "More" 31 to 35, the end of the text. They come unsorted here, so the
    // function has to order them. The range from 27 falls inside the one ending at 29 and is
    // dropped, as is the one reaching 99.
    const std::vector<BioLink> links = {
        {31, 35, "https://x.test/more (a)"},  // "More"
        {26, 29, "https://x.test/a b"},       // "Ayu"
        {27, 33, "https://x.test/overlap"},   // starts inside the one before
        {30, 99, "https://x.test/out"},       // past the end
    };
    // Spaces and brackets in an address are percent-encoded, since either could end a Markdown
    // link early. A dropped range loses its link but never its text.
    EXPECT_EQ(bio_markdown(text, links),
              "Formed in Tokyo \\(1990\\) by [Ayu](https://x.test/a%20b). "
              "[More](https://x.test/more%20%28a%29)");
    const std::string kana = "ヒカル";                                // 3 bytes a character
    // The first character takes bytes 0 to 3, so a link starting at byte 1 would cut it and leave
    // broken UTF-8. The link goes and the text comes back unchanged.
    EXPECT_EQ(bio_markdown(kana, {{1, 3, "https://x.test"}}), kana);  // splits a character
}

// What the sheet draws of a biography is the text it was given: markup,
// entities and Markdown's own signs in a web answer stay characters, and
// nothing in it becomes an image to load.
TEST(BiographyTexts, OutsideTextIsDrawnLiterally) {
    // Each entry is one form that Markdown or its embedded HTML would otherwise act on: tags,
    // images and links, entities, a heading, a list, an underlined title, a quote, emphasis, a
    // table bar, a comment and a script.
    const std::vector<std::string> texts = {
        "Probe <b>bold</b> <i>it</i> &amp; Co",
        "<img src=\"http://127.0.0.1:9/x.png\"> and <a href=\"http://127.0.0.1:9/\">here</a>",
        "![pixel](http://127.0.0.1:9/y.png) [site](http://127.0.0.1:9/)",
        "&#60;b&#62; &lt;i&gt; &copy; &nbsp;",
        "# not a heading",
        "1. not a list",
        "Title\n===",
        "> not a quote",
        "*stars* _under_ `tick` ~~strike~~ a|b",
        "<!-- hidden --> <script>x</script>",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        // The parser the sheet's Text uses for its Markdown form.
        QTextDocument doc;
        doc.setMarkdown(QString::fromStdString(bio_markdown(text, {})));
        // A single line break is a space in Markdown, as in every paragraph.
        std::string drawn = text;
        // The expected text has the same change made to it, so "Title\n===" must come out as
        // "Title ===" and not as a heading with its underline swallowed.
        std::ranges::replace(drawn, '\n', ' ');
        EXPECT_EQ(doc.toPlainText().toStdString(), drawn);
        // The document's HTML writes a literal "<" as an entity, so "<img" in it means a real
        // image element, one that would be loaded when drawn.
        EXPECT_FALSE(doc.toHtml().contains(QLatin1String("<img")));
    }
    // A link's text is drawn literally too, and keeps its address.
    const std::string linked = "see <b>&amp;</b>";
    // The link starts at byte 4, after "see ", and covers all of the markup. Escaping must
    // therefore work inside the link's brackets as well as outside them.
    QTextDocument doc;
    doc.setMarkdown(
        QString::fromStdString(bio_markdown(linked, {{4, linked.size(), "https://x.test/a"}})));
    EXPECT_EQ(doc.toPlainText().toStdString(), linked);
    EXPECT_TRUE(doc.toHtml().contains(QLatin1String("href=\"https://x.test/a\"")));
    // An address that would end the link early stays one link, its text
    // drawn as written.
    QTextDocument broken;
    // A line break, an angle bracket, a backquote and a backslash in the address come out as %0A,
    // %3C, %60 and %5C. Left raw, they could end the address and turn its rest into markup of its
    // own.
    broken.setMarkdown(QString::fromStdString(
        bio_markdown(linked, {{4, linked.size(), "https://x.test/\n<img src=x.png`\\"}})));
    EXPECT_EQ(broken.toPlainText().toStdString(), linked);
    EXPECT_TRUE(broken.toHtml().contains(
        QLatin1String("href=\"https://x.test/%0A%3Cimg%20src=x.png%60%5C\"")))
        << broken.toHtml().toStdString();
}

// Nothing here runs by itself: a look-up waits in a queue until the test calls run_all(), and the
// header's clock moves when the test sets it. Tests can so stop between asking and answering. An
// answer reaches the panel some time after its job ran, which is why they wait for the face or
// name to change.
class BiographyRig : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        context.selection = &selection;
    }
    // Adds one row and returns its id for the selection. Either artist may be empty, as the tests
    // for missing tags need.
    std::int64_t track(std::string path, std::string title, std::string artist,
                       std::string album_artist) {
        return add({.path = "/m/" + path,
                    .title = std::move(title),
                    .artist = std::move(artist),
                    .album_artist = std::move(album_artist)});
    }
    // Comes between the last track() and make(): the rows go in first, then the context gets the
    // opened catalogue, then a panel is built on that context.
    void open() {
        open_catalogue();
        context.library = catalogue.get();
    }
    /// Three fan-art pictures of 8 x 4 px, told apart by their colour.
    static std::vector<services::artists::ArtistImage> fanarts(const std::string& name) {
        std::vector<services::artists::ArtistImage> out;
        for (int i = 0; i < 3; ++i) {
            QImage picture(8, 4, QImage::Format_RGB32);
            // Red depends on the length of the name and green on the index: "Ann" gives 120 with
            // 0, 80 and 160, "Bo" gives 80. Names of equal length get identical pictures, so "Ann"
            // and "Zed" cannot be told apart by them.
            picture.fill(QColor(int(name.size()) * 40 % 256, i * 80, 200));
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
            services::artists::ArtistImage image;
            image.image = services::artists::EncodedImage{
                std::make_shared<const std::vector<std::uint8_t>>(png.begin(), png.end()),
                services::artists::ImageFormat::Png};
            image.aspect = 2.0f;
            out.push_back(image);
        }
        return out;
    }
    // The source is forced to the selected track whatever the given record says, so
    // selection_set() decides which artist the panel shows.
    std::shared_ptr<BiographyPanel> make(BiographyConfig config = {}) {
        config.source = TrackSource::selected;
        BiographyDeps deps;
        // Jobs are kept and not started, so a test can count the look-ups asked for and change the
        // panel while they are pending.
        deps.run = [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
        deps.now_ms = [this] { return now_ms; };
        deps.fetch =
            [this](const std::string& name,
                   bool force) -> base::Result<std::optional<services::artists::ArtistBiography>> {
            // The name is noted before any outcome is chosen, so failed and empty look-ups count
            // as asked too. It arrives in the tag's spelling, while messages and log lines use the
            // lower-cased key.
            asked.push_back(name + (force ? " (forced)" : ""));
            // The three outcomes stay distinct: an error, a success holding nothing, and a
            // biography. The match is on the ending, so "Café  Offline" fails as well.
            if (name.ends_with("Offline")) return base::fail("no connection");
            if (name == "Nobody") return std::optional<services::artists::ArtistBiography>{};
            services::artists::ArtistBiography b;
            b.info.name = name;
            b.info.url = "https://www.last.fm/music/" + name;
            b.info.bio = "About " + name;
            b.info.similar = {"Ann", "Zed", "Cy"};
            b.info.top_tracks = std::vector<services::artists::TopTrack>{
                {"Hit", 10, 1, ""}, {"Gone", 5, 1, ""}, {"Duet", 4, 1, ""}};
            b.backgrounds = fanarts(name);
            return b;
        };
        return std::make_shared<BiographyPanel>(*dock::find_panel_kind("biography"), context,
                                                std::move(config), std::move(deps));
    }
    // Each job leaves the queue before it runs, so a job may queue another and the loop will take
    // that too. Jobs run in the order they were asked for, on the test's own thread. A look-up
    // queued later, when an answer lands, needs another call.
    void run_all() {
        while (!jobs.empty()) {
            auto job = std::move(jobs.front());
            jobs.pop_front();
            job();
        }
    }
    static std::string text(const QString& s) { return s.toStdString(); }

    services::Selection selection;
    panel_api::PanelContext context;
    // The panel's callbacks reach these members through the fixture, which outlives the panels
    // because each test holds its panel as a local.
    std::deque<std::function<void()>> jobs;
    std::vector<std::string> asked;
    std::int64_t now_ms = 0;
};

TEST_F(BiographyRig, TopTracksMatchByTitleAndCredit) {
    track("1.flac", "Hit!", "Ann", "Ann");
    track("2.flac", "hit", "Ann", "Ann");           // a later row of the same title
    track("3.flac", "Duet", "Bo feat. Ann", "Bo");  // Ann as a guest
    track("4.flac", "Gone", "Other", "Other");
    track("5.flac", "Solo", "Someone", "Ann");  // Ann's album
    track("6.flac", "Wind", "Earth, Wind & Fire", "Earth, Wind & Fire");
    open_catalogue();
    const auto& p = *catalogue->projection();
    // Stands for a library that knows no artist, so no credit is kept whole on the strength of its
    // name.
    auto none = [](std::string_view) { return false; };
    // The answer has one entry for each title asked, in the same order, empty where nothing
    // matches. Titles are compared in folded form, so "Hit" finds "Hit!" and "solo" finds "Solo".
    const auto ids =
        match_top_tracks(p, {artist_key("Ann"), ""}, {"Hit", "Gone", "Duet", "", "solo"}, none);
    ASSERT_EQ(ids.size(), 5u);
    ASSERT_TRUE(ids[0] && ids[2] && ids[4]);
    // Two rows fold to the same title, and the first in the catalogue's order is taken.
    EXPECT_EQ(*ids[0], p.ids[0]);
    EXPECT_EQ(*ids[2], p.ids[2]);
    // The track's own artist is Someone; the match comes from the album artist.
    EXPECT_EQ(*ids[4], p.ids[4]);
    EXPECT_FALSE(ids[1]);  // "Gone" is another artist's
    EXPECT_FALSE(ids[3]);  // an empty title never matches
    // Commas split a name the library does not know; "Wind" is then an artist.
    EXPECT_TRUE(match_top_tracks(p, {artist_key("Wind")}, {"Wind"}, none)[0]);
    // Once the library knows the full name, the credit is no longer split at its comma. "Wind"
    // then stops being an artist of that track, and the whole name finds it instead.
    const std::set<std::string> held = {artist_key("Earth, Wind & Fire")};
    auto known = [&](std::string_view n) { return held.contains(artist_key(n)); };
    EXPECT_FALSE(match_top_tracks(p, {artist_key("Wind")}, {"Wind"}, known)[0]);
    EXPECT_TRUE(match_top_tracks(p, {"", artist_key("Earth, Wind & Fire")}, {"Wind"}, known)[0]);
    // The first number is how many are wanted, the second how many there are. The result is raised
    // to at least 1 and capped at what exists: 0 of 7 shows 1, and 20 of 7 shows 7.
    EXPECT_EQ(shown_top_tracks(0, 7), 1u);
    EXPECT_EQ(shown_top_tracks(20, 7), 7u);
}

TEST_F(BiographyRig, ResolvesTheArtistAndLandsOnlyTheNewestLookup) {
    const auto duo = track("1.flac", "Hit", "Ann feat. Bo", "Ann");
    const auto solo = track("2.flac", "Gone", "Bo", "Bo");
    const auto none = track("3.flac", "Quiet", "", "");
    const auto album_only = track("5.flac", "Alone", "", "Cy");
    open();
    auto panel = make();
    EXPECT_EQ(panel->face(), "message");
    EXPECT_EQ(text(panel->message()), i18n::tr("content-no-track"));

    selection.selection_set({duo}, 1);
    EXPECT_EQ(panel->credit_names(), (std::vector<std::string>{"Ann", "Bo"}));
    EXPECT_EQ(panel->face(), "loading");
    EXPECT_EQ(text(panel->message()), i18n::tr("biography-looking-up", {{"name", "Ann"}}));
    ASSERT_EQ(panel->credit_chips().size(), 2);
    EXPECT_TRUE(panel->credit_chips()[0].toMap()["active"].toBool());
    panel->pickCredit(1);  // Bo, while Ann's look-up runs
    EXPECT_EQ(panel->shown_artist(), "Bo");
    // Picking another credit does not cancel the first look-up. Both jobs will run, and the panel
    // has to sort out the answers when they come.
    EXPECT_EQ(jobs.size(), 2u);
    run_all();
    // Ann's answer carries an old generation and is dropped; Bo's lands.
    ASSERT_TRUE(wait_for([&] { return panel->face() == "sheet"; }));
    EXPECT_EQ(text(panel->name()), "Bo");
    EXPECT_TRUE(panel->credit_chips()[1].toMap()["active"].toBool());
    panel->compose();
    EXPECT_TRUE(jobs.empty());  // shown already: no second fetch
    EXPECT_EQ(asked, (std::vector<std::string>{"Ann", "Bo"}));

    // A top track the library holds plays; the others are missed.
    const auto top = panel->top_tracks();
    ASSERT_EQ(top.size(), 3);
    EXPECT_TRUE(top[0].toMap()["matched"].toBool());   // "Hit" credits Bo as a guest
    EXPECT_TRUE(top[1].toMap()["matched"].toBool());   // "Gone" is Bo's own
    EXPECT_FALSE(top[2].toMap()["matched"].toBool());  // "Duet" is not in the library
    EXPECT_EQ(text(top[0].toMap()["count"].toString()), "10");
    // The click selects the matched track, and the panel follows the selection. It is now on that
    // track, whose single credit is Bo, before the next step goes back to the first track.
    panel->topTrackClicked(1, 1);  // one click selects the track alone
    EXPECT_EQ(selection.ids(), std::vector<services::TrackId>{solo});
    EXPECT_TRUE(panel->top_tracks()[1].toMap()["selected"].toBool());
    selection.selection_set({duo}, 1);  // another track: the first credit again
    EXPECT_EQ(panel->shown_artist(), "Ann");
    // Ann was fetched once, but that answer was dropped as outdated, so she has to be asked for
    // again.
    ASSERT_EQ(jobs.size(), 1u);  // Ann's facts were never kept
    panel->pickCredit(1);
    EXPECT_EQ(text(panel->name()), "Bo");  // still at hand: no fetch
    EXPECT_EQ(jobs.size(), 1u);
    // Ann's answer lands while Bo shows: it is kept, and Bo is asked again.
    run_all();
    // Going back to Bo needed no fetch, so Ann's look-up is still the newest and its answer is
    // accepted. It takes the place of Bo's facts, which leaves the shown artist without any: the
    // face returns to "loading" and a new job is queued. That job appears after the first
    // run_all(), hence the second one.
    ASSERT_TRUE(wait_for([&] { return panel->face() == "loading"; }));
    run_all();
    ASSERT_TRUE(wait_for([&] { return panel->face() == "sheet"; }));
    EXPECT_EQ(asked, (std::vector<std::string>{"Ann", "Bo", "Ann", "Bo"}));

    // Similar artists walk a trail; the credited name's chip empties it.
    panel->openArtist("Zed");
    EXPECT_EQ(panel->shown_artist(), "Zed");
    run_all();
    ASSERT_TRUE(wait_for([&] { return text(panel->name()) == "Zed"; }));
    panel->openArtist("Cy");
    EXPECT_EQ(panel->trail_chips().size(), 2);
    // Going back to an entry keeps it and drops what follows, so the trail of Zed and Cy becomes
    // Zed alone.
    panel->backTo(0);
    EXPECT_EQ(panel->trail_chips().size(), 1);
    EXPECT_EQ(panel->shown_artist(), "Zed");
    // The name is compared in folded form with the credits. A match leaves the trail and shows the
    // tag's spelling, "Bo", not the one passed in.
    panel->openArtist("bo");  // the credited artist, spelled otherwise
    EXPECT_TRUE(panel->trail_chips().isEmpty());
    EXPECT_EQ(panel->shown_artist(), "Bo");
    panel->openArtist("Zed");
    // Off the credits, no credit chip is in force; a click still picks one.
    ASSERT_EQ(panel->credit_chips().size(), 2);
    for (const auto& chip : panel->credit_chips())
        EXPECT_FALSE(chip.toMap()["active"].toBool())
            << chip.toMap()["name"].toString().toStdString();
    panel->pickCredit(0);
    EXPECT_TRUE(panel->trail_chips().isEmpty());
    EXPECT_TRUE(panel->credit_chips()[0].toMap()["active"].toBool());
    EXPECT_EQ(panel->shown_artist(), "Ann");

    // A library change keeps the credit chosen and the trail; another track resets them.
    panel->openArtist("Zed");
    // The same track is still selected after the event, so the panel must refresh its library
    // matches without treating this as a new track.
    Q_EMIT catalogue->library_event(services::LibraryEvent::Changed);
    EXPECT_EQ(panel->shown_artist(), "Zed");
    selection.selection_set({solo}, 1);
    EXPECT_TRUE(panel->trail_chips().isEmpty());
    EXPECT_TRUE(panel->credit_chips().isEmpty());  // one credit: no chips
    EXPECT_EQ(panel->shown_artist(), "Bo");

    selection.selection_set({none}, 1);
    EXPECT_EQ(text(panel->message()), i18n::tr("biography-no-artist-tag"));
    // The setting still prefers the track's artist, which is empty here, so the album artist is
    // used. A set but empty tag counts as missing.
    selection.selection_set({album_only}, 1);  // the other tag stands in
    EXPECT_EQ(panel->shown_artist(), "Cy");
    panel->set_name_source(ArtistNameSource::album_artist);
    selection.selection_set({duo}, 1);
    // The album artist of this track is just "Ann", so the guest named in the artist tag is no
    // longer among the credits.
    EXPECT_EQ(panel->credit_names(), std::vector<std::string>{"Ann"});
}

TEST_F(BiographyRig, FailuresAndNothingFoundAreNotRetriedUntilRefreshed) {
    const auto offline = track("4.flac", "Lost", "Offline", "");
    const auto nobody = track("5.flac", "Who", "Nobody", "");
    open();
    std::mutex lock;
    std::vector<std::string> warnings;
    // The sink refers to two locals of this test and may be called from another thread, hence the
    // lock. It must be removed before they go out of scope. Other levels and targets are skipped
    // so unrelated log lines cannot disturb the count.
    base::set_log_sink([&](const base::LogRecord& r) {
        if (r.level != base::LogLevel::Warn || r.target != "zyv_panels::biography") return;
        std::lock_guard<std::mutex> hold(lock);
        warnings.emplace_back(r.text);
    });
    auto panel = make();
    selection.selection_set({offline}, 1);
    run_all();
    ASSERT_TRUE(wait_for([&] { return panel->face() == "message"; }));
    EXPECT_EQ(text(panel->message()), "Couldn't load offline: no connection");
    // The line is the catalogue's, in the language of the moment it is drawn,
    // the reason included.
    i18n::select_locale(std::string("ja"));
    panel->compose();
    const std::string in_japanese = text(panel->message());
    // The text was copied first, so the language can go back before the checks. Everything after
    // this line expects English again.
    i18n::select_locale(std::string("en-CA"));
    EXPECT_EQ(in_japanese, "offline を読み込めませんでした: 接続がありません");
    const auto before = asked.size();
    panel->compose();
    EXPECT_EQ(asked.size(), before);  // a failure is not retried by drawing
    // A refresh asks again despite the remembered failure and passes the force flag on to the
    // service. The old message gives way to "loading" at once, before the job runs.
    panel->refresh_biography();
    EXPECT_EQ(panel->face(), "loading");
    run_all();
    EXPECT_EQ(asked.back(), "Offline (forced)");
    ASSERT_TRUE(wait_for([&] { return panel->face() == "message"; }));

    selection.selection_set({nobody}, 1);
    run_all();
    // Finding nobody is a successful look-up with an empty result. It has a message of its own and
    // logs no warning, so the two lines expected below are the two failed attempts for the offline
    // artist.
    ASSERT_TRUE(wait_for([&] {
        return text(panel->message()) == i18n::tr("biography-not-found", {{"name", "Nobody"}});
    }));
    base::set_log_sink({});
    std::lock_guard<std::mutex> hold(lock);
    EXPECT_EQ(warnings, (std::vector<std::string>{"biography: offline: no connection",
                                                  "biography: offline: no connection"}));
}

TEST_F(BiographyRig, TheLookupKeyKeepsTheLettersMarks) {
    // The tag has two spaces and an accent. The key lowers the case and joins the spaces but keeps
    // the accent: "café offline". Folding it away would let two artists whose names differ by a
    // mark share one look-up.
    const auto cafe = track("6.flac", "Lost", "Café  Offline", "");
    const auto bjork = track("7.flac", "Joga", "Björk", "");
    open();
    std::mutex lock;
    std::vector<std::string> warnings;
    base::set_log_sink([&](const base::LogRecord& r) {
        if (r.level != base::LogLevel::Warn || r.target != "zyv_panels::biography") return;
        std::lock_guard<std::mutex> hold(lock);
        warnings.emplace_back(r.text);
    });
    auto panel = make();
    selection.selection_set({cafe}, 1);
    run_all();
    ASSERT_TRUE(wait_for([&] { return panel->face() == "message"; }));
    EXPECT_EQ(text(panel->message()), "Couldn't load café offline: no connection");
    selection.selection_set({bjork}, 1);
    run_all();
    ASSERT_TRUE(wait_for([&] { return panel->face() == "sheet"; }));
    EXPECT_EQ(text(panel->bio_name()), "biography-bio-björk");
    // Matching against the library still folds the marks away.
    EXPECT_EQ(artist_key("Bjork"), artist_key("Björk"));
    base::set_log_sink({});
    std::lock_guard<std::mutex> hold(lock);
    EXPECT_EQ(warnings, std::vector<std::string>{"biography: café offline: no connection"});
}

TEST_F(BiographyRig, HeaderStepsRotatesAndReleasesReplacedPictures) {
    const auto ann = track("1.flac", "Hit", "Ann", "Ann");
    const auto bo = track("2.flac", "Gone", "Bo", "Bo");
    open();
    auto panel = make();
    selection.selection_set({ann}, 1);
    run_all();
    ASSERT_TRUE(wait_for([&] { return panel->face() == "sheet"; }));
    ASSERT_EQ(panel->header_count(), 3);
    const QString first = panel->header_url();
    // Decode every picture as the window would, so their release shows.
    panel_kit::LoadedImageProvider provider;
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < 3; ++i) {
        // The last part of the address is the picture's id in hexadecimal, the form the provider
        // takes. The cache is asked with the same id as a number.
        const QString url = panel->header_url();
        const QString id = url.section('/', -1);
        QSize size;
        (void)provider.requestImage(id, &size, {});
        ids.push_back(id.toULongLong(nullptr, 16));
        EXPECT_TRUE(panel_kit::loaded_image_cached(ids.back()));
        panel->stepHeader(1);
        // Ends the fade that the step began, so each round starts with no previous picture still
        // held.
        panel->fadeDone();
    }
    EXPECT_EQ(panel->header_url(), first);  // +1 from the last is the first
    panel->stepHeader(-1);                  // -1 from the first is the last
    EXPECT_EQ(panel->header_index(), 2u);
    EXPECT_FALSE(panel->previous_header_url().isEmpty());  // fading from the first
    panel->fadeDone();
    EXPECT_TRUE(panel->previous_header_url().isEmpty());

    // Ten seconds after the last change the header moves on; a step restarts the clock.
    now_ms = 9'000;
    panel->headerTick();
    EXPECT_EQ(panel->header_index(), 2u);
    now_ms = 8'000;
    // The step goes from index 2 round to 0 and restarts the count at 8000. At 17500 that makes
    // 9500 ms, too few; at 18000 it is exactly 10000 ms, which is enough to move on to 1.
    panel->stepHeader(1);
    now_ms = 17'500;
    panel->headerTick();
    EXPECT_EQ(panel->header_index(), 0u);
    now_ms = 18'000;
    panel->headerTick();
    EXPECT_EQ(panel->header_index(), 1u);

    // Without rotation only the first picture shows, with no arrows.
    panel->toggle(&BiographyConfig::cycle);
    EXPECT_EQ(panel->header_count(), 1);
    EXPECT_FALSE(panel->cycling());
    panel->toggle(&BiographyConfig::cycle);

    // Another artist's facts replace these: none of these pictures stays decoded.
    selection.selection_set({bo}, 1);
    run_all();
    ASSERT_TRUE(wait_for([&] { return text(panel->name()) == "Bo"; }));
    EXPECT_EQ(panel->header_index(), 0u);
    // The pictures were decoded above because a cache that never held them would pass this check
    // for nothing. Bo's pictures differ in bytes from Ann's, so they have other ids and cannot
    // keep these entries in use.
    for (auto id : ids) EXPECT_FALSE(panel_kit::loaded_image_cached(id)) << id;
}

TEST_F(BiographyRig, SimilarChipsFilterTheLibraryAndTagsFilterGenres) {
    const auto ann = track("1.flac", "Hit", "Ann", "Ann");
    track("2.flac", "Zzz", "Zed", "Various");
    open();
    // Declared before the panel, so the query outlives it, and put into the context before make()
    // builds the panel.
    panel_api::query::SharedQuery query;
    context.query = &query;
    BiographyConfig config;
    config.name_source = ArtistNameSource::album_artist;  // album-artist spellings first
    auto panel = make(config);
    selection.selection_set({ann}, 1);
    run_all();
    ASSERT_TRUE(wait_for([&] { return panel->face() == "sheet"; }));
    const auto similar = panel->similar();
    ASSERT_EQ(similar.size(), 3);
    // "held" says the library has the artist and "filter" that a click can filter by it. Zed
    // counts although he is a track artist under the album artist "Various".
    EXPECT_TRUE(similar[0].toMap()["held"].toBool());    // Ann, an album artist
    EXPECT_TRUE(similar[1].toMap()["filter"].toBool());  // Zed, a track artist
    EXPECT_FALSE(similar[2].toMap()["held"].toBool());   // Cy: faint, no search glyph
    EXPECT_FALSE(similar[2].toMap()["filter"].toBool());
    using F = zyv::library::FilterField;
    // Without a filter, or without a group for the field, the result is empty, so a removed value
    // and one that was never set read the same.
    auto values = [&](F field) {
        std::vector<std::string> out;
        if (query.filter())
            for (const auto& g : query.filter()->fields)
                if (g.field == field) out = g.values;
        return out;
    };
    panel->toggleSimilarFilter(1);
    EXPECT_EQ(values(F::Artist), std::vector<std::string>{"Zed"});
    // The field follows the spelling that was found. Ann is an album artist, which this
    // configuration prefers, so she filters AlbumArtist while Zed went to Artist. The two groups
    // stand side by side, and toggling Zed again removes his alone.
    panel->toggleSimilarFilter(0);
    EXPECT_EQ(values(F::AlbumArtist), std::vector<std::string>{"Ann"});
    panel->toggleSimilarFilter(1);
    EXPECT_TRUE(values(F::Artist).empty());
    panel->toggleSimilarFilter(2);  // not held: nothing to filter
    panel->tagClicked("rock");
    EXPECT_EQ(values(F::Genre), std::vector<std::string>{"rock"});
}

TEST_F(BiographyRig, LinksMenuUnknownPlaysAndRestoredRecords) {
    const auto ann = track("1.flac", "Hit", "Ann", "Ann");
    open();
    std::vector<std::string> opened;
    // The desktop operations are shared by the whole process. The copy is put back as soon as the
    // calls are made, so that later tests do not write into this test's local list.
    auto ops = panel_api::desktop_ops();
    auto saved = ops;
    ops.open_url = [&](const std::string& url) { opened.push_back(url); };
    panel_api::set_desktop_ops(ops);
    auto panel = make();
    selection.selection_set({ann}, 1);
    run_all();
    ASSERT_TRUE(wait_for([&] { return panel->face() == "sheet"; }));
    panel->openLink("https://www.last.fm/music/Bo");
    panel->openLink("file:///etc/passwd");
    panel->openLink("javascript:alert(1)");
    panel->openSource();
    panel_api::set_desktop_ops(saved);
    // Four calls lead to two openings: the file and javascript addresses come from outside text
    // and must never reach the desktop. The second entry is the artist's own page, from
    // openSource().
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.last.fm/music/Bo",
                                                "https://www.last.fm/music/Ann"}));

    // With no plugin running a missed top track says so.
    panel->playUnknownTopTrack(2, 0, QPointF(10, 10));
    EXPECT_EQ(text(panel->notice()), i18n::tr("history-no-plugins"));
    EXPECT_FALSE(panel->picker_shown());

    auto menu = panel->popup_menu({}, 0);
    // The list holds the top level of the menu. find() also reaches entries below it, as
    // "source-follow-playing" further down shows.
    EXPECT_EQ(menu.ids(), (std::vector<std::string>{"source-track", "biography-header-image",
                                                    "biography-keep-aspect", "biography-fill-width",
                                                    "biography-cycle", "biography-background", "-",
                                                    "biography-refresh"}));
    const auto* keep = menu.find("biography-keep-aspect");
    ASSERT_TRUE(keep && keep->checked);
    EXPECT_TRUE(keep->checked());
    keep->action();
    EXPECT_FALSE(panel->config().header_aspect);
    keep->action();
    EXPECT_TRUE(panel->config().header_aspect);
    menu.find("source-follow-playing")->action();
    EXPECT_EQ(panel->config().source, TrackSource::playing);
    const auto forced = asked.size();
    // Following the playing track would leave no Ann to refresh, so the source goes back first.
    // The count then grows by exactly one, which shows that switching there and back asked for
    // nothing by itself.
    panel->set_source(TrackSource::selected);
    menu.find("biography-refresh")->action();
    run_all();
    EXPECT_EQ(asked.size(), forced + 1);
    EXPECT_EQ(asked.back(), "Ann (forced)");
    // A right click on a missed row puts Play From first.
    panel->setUnknownTarget(2);
    EXPECT_EQ(panel->popup_menu({}, 0).ids().front(), "history-no-plugins");
    panel->set_header_height_text(" nan ");
    EXPECT_EQ(panel->config().header_height, 200.0f);
    panel->set_header_height_text(" 250 ");
    EXPECT_EQ(panel->config().header_height, 250.0f);

    core::dock::PanelState state;
    state.panel_name = "biography";
    // Builds a panel the way a saved layout does, through the kind's factory. The cast gives null
    // if the factory made another sort of panel, which the callers assert on.
    auto restore = [&](const char* json) {
        const core::dock::PanelInfo info = core::dock::PanelPayload{Json::parse(json)};
        return std::dynamic_pointer_cast<BiographyPanel>(
            biography_panel_factory()({}, state, info));
    };
    auto good = restore(R"({"cycle_secs": 30, "top_tracks_count": 3})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->config().cycle_secs, 30u);
    EXPECT_EQ(good->config().top_tracks_count, 3u);
    auto bad = restore(R"({"header_height": null})");
    ASSERT_TRUE(bad);
    // One bad key makes the whole saved record fall back to the defaults, but a panel still
    // appears, so the layout keeps its place.
    EXPECT_EQ(bad->config(), BiographyConfig{});
    auto copy = std::dynamic_pointer_cast<BiographyPanel>(good->duplicate());
    EXPECT_EQ(copy->config(), good->config());
}

TEST_F(BiographyRig, SettingsRowsFollowTheOptionsAndTheSearch) {
    open();
    auto panel = make();
    // The section is built anew on each call from the panel's present record, so a row shown or
    // hidden by the last write is seen by the next call.
    auto section = [&](const std::string& query) {
        return biography_settings_section(*panel, panel_kit::settings_search(query));
    };
    auto ids = [&](const std::string& query) {
        std::vector<std::string> out;
        if (auto s = section(query))
            for (const auto& r : s->rows) out.push_back(r.id);
        return out;
    };
    // Writes through the row's own callback, as the settings window's controls would. A row that
    // is hidden at the moment fails the test, so each call also proves that its row is there.
    auto set = [&](const std::string& id, float value) {
        auto s = section("");
        ASSERT_TRUE(s);
        for (auto& r : s->rows)
            if (r.id == id) {
                ASSERT_TRUE(r.set) << id;
                r.set(value);
                return;
            }
        ADD_FAILURE() << "no row " << id;
    };
    // The defaults: 19 rows, no Fit with Blurred Fill, no Background Opacity.
    EXPECT_EQ(
        ids(""),
        (std::vector<std::string>{
            "source-track", "biography-name-source", "biography-header-image",
            "biography-keep-aspect", "biography-fill-width", "biography-header-height",
            "biography-header-overlay", "biography-header-banner", "biography-header-fanart",
            "biography-cycle", "biography-cycle-interval", "biography-background",
            "biography-profile", "biography-flag", "biography-stats", "biography-tags",
            "biography-top-tracks", "biography-top-tracks-count", "biography-similar-artists"}));
    EXPECT_EQ(ids("timer"), std::vector<std::string>{"biography-cycle-interval"});
    EXPECT_EQ(ids("qqqzzz"), std::vector<std::string>{});
    // The Track row answers to the words of every panel's follow-mode row.
    for (const char* word : {"playing", "selected", "selection", "follow"}) {
        const auto found = ids(word);
        EXPECT_EQ(std::count(found.begin(), found.end(), "source-track"), 1) << word;
    }
    // The switches carry no keywords: their descriptions are what a search finds.
    EXPECT_EQ(ids("TheAudioDB"),
              (std::vector<std::string>{"biography-header-banner", "biography-header-fanart",
                                        "biography-profile"}));
    EXPECT_EQ(ids("crossfade"), std::vector<std::string>{"biography-cycle"});
    // This copies the row out, since the section it came from is gone at the end of the statement.
    // The search for the same word above already showed that a row exists.
    const auto interval = section("timer")->rows.front();
    ASSERT_EQ(interval.choices.size(), 5u);
    EXPECT_EQ(interval.choices[0].label, i18n::tr("biography-seconds", {{"count", "5"}}));

    // Keep aspect and fill width both on: no height row.
    set("biography-fill-width", 1);
    EXPECT_TRUE(panel->config().header_fill);
    const auto filled = ids("");
    EXPECT_EQ(std::count(filled.begin(), filled.end(), "biography-header-height"), 0);
    // Aspect off: the blur row instead of fill width, and the height row back.
    set("biography-keep-aspect", 0);
    const auto off = ids("");
    EXPECT_EQ(std::count(off.begin(), off.end(), "biography-fill-width"), 0);
    EXPECT_EQ(std::count(off.begin(), off.end(), "biography-header-blur"), 1);
    EXPECT_EQ(std::count(off.begin(), off.end(), "biography-header-height"), 1);
    EXPECT_EQ(ids("timer").size(), 1u);
    set("biography-cycle", 0);
    // The interval row leaves the search results too, so a search cannot bring up an option that
    // has no effect at present.
    EXPECT_TRUE(ids("timer").empty());  // only while cycling

    // The writes: each clamped or refused as the record wants.
    set("biography-header-height", 9000);
    // A finite height out of range is clamped to 4000. The NaN written next is refused outright,
    // so the value stays 4000 and does not fall back to the default of 200.
    EXPECT_EQ(panel->config().header_height, 4000.0f);
    set("biography-header-height", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(panel->config().header_height, 4000.0f);
    set("biography-background", 1);
    set("biography-background-opacity", 62.6f);
    // The opacity is rounded to a whole number, 62.6 to 63. Its row exists only while the
    // background is on, so that switch has to be set first; the interval below depends on the
    // cycle switch in the same way.
    EXPECT_EQ(panel->config().background_opacity, 63.0f);
    set("biography-cycle", 1);
    set("biography-cycle-interval", 30);
    EXPECT_EQ(panel->config().cycle_secs, 30u);
    set("biography-top-tracks-count", 10);
    EXPECT_EQ(panel->config().top_tracks_count, 10u);
    set("source-track", 0);
    EXPECT_EQ(panel->config().source, TrackSource::playing);
    set("biography-name-source", 1);
    EXPECT_EQ(panel->config().name_source, ArtistNameSource::album_artist);
}

// The panel settings window shows the section on the kind's Content page.
TEST_F(BiographyRig, ItsSettingsWindowShowsTheContentPage) {
    open();
    auto panel = make();
    panel_api::PanelSettingsController window(panel, nullptr);
    window.selectPage(panel_api::kFirstKindPage);
    std::vector<std::string> rows;
    // Section headings share the list with the rows and carry no option, so they are skipped
    // before counting.
    for (const auto& it : window.shown().items())
        if (!it.section) rows.push_back(it.row.id);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "source-track");
    EXPECT_EQ(rows.back(), "biography-similar-artists");
    // The same 19 rows that the section gives for a default record: the window neither adds any to
    // this page nor loses one.
    EXPECT_EQ(rows.size(), 19u);
    window.set_search_text("timer");
    // The list is read again after a redraw, so that it reflects the search text set just before.
    window.redraw();
    rows.clear();
    for (const auto& it : window.shown().items())
        if (!it.section) rows.push_back(it.row.id);
    EXPECT_EQ(rows, std::vector<std::string>{"biography-cycle-interval"});
}

}  // namespace
}  // namespace zyv::panels::biography
