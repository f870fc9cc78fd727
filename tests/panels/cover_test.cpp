// The cover panel and the disc images: the record and presets, the disc
// builder's pixels and its shape cache, the spin and fade on an injected
// clock, and the panel over a fake loader: generations, the cross-fade
// rule, the pictures it lets go, reloads on disc changes, menu and settings
// rows.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QImage>

#include <cmath>
#include <deque>
#include <functional>
#include <set>

#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "panel_api/panel_api_support.h"
#include "panel_api/shaders/panel_shader.h"
#include "panels/art/art_config.h"
#include "panels/cover/cover_config.h"
#include "panels/cover/cover_motion.h"
#include "panels/cover/cover_panel.h"
#include "panels/cover/cover_picture.h"
#include "panels/cover/cover_settings.h"
#include "panels/discs/disc_image.h"
#include "panels/lyrics/lyrics_config.h"

namespace zyv::panels::cover {
namespace {

using core::Json;

TEST(CoverConfig, DefaultsAllKeysPresetsAndNonFiniteValues) {
    auto r = core::config_from_json<CoverConfig>(Json::parse(R"({"title":"Art"})"));
    ASSERT_TRUE(r);
    CoverConfig expected;
    // Chrome is copied from the result, so the comparison below says nothing about it and holds
    // the remaining fields to their defaults.
    expected.chrome = r->chrome;
    EXPECT_EQ(*r, expected);
    EXPECT_EQ(r->align, Align::left);
    const auto json = core::config_to_json(cover_config_default());
    ASSERT_TRUE(json);
    std::vector<std::string> keys;
    for (const auto& [k, v] : json->items()) keys.push_back(k);
    // Comparing vectors pins the order of the keys as well as their names, so renaming, adding or
    // moving a key in the saved record fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"source", "art", "align", "stretch", "spin",
                                              "spin_rpm", "spin_ramp", "disc_style"}));
    const auto presets = cover_presets();
    ASSERT_EQ(presets.size(), 4u);
    EXPECT_EQ(presets[0].first, "cover-preset-turntable");
    EXPECT_EQ(presets[0].second.disc_style, DiscStyle::vinyl);
    EXPECT_FLOAT_EQ(presets[0].second.spin_rpm, 33);
    EXPECT_EQ(presets[1].first, "cover-preset-cd-player");
    EXPECT_FLOAT_EQ(presets[1].second.spin_ramp, 0.5f);
    EXPECT_EQ(presets[2].second.art, ArtPick::disc);
    EXPECT_EQ(presets[3].first, "cover-preset-preview");
    EXPECT_EQ(presets[3].second.source, TrackSource::selected);
    EXPECT_FALSE(presets[3].second.spin);
    for (const auto& [id, c] : presets) EXPECT_EQ(c.align, Align::center) << id;
    CoverConfig c;
    // NaN comes out of the setter as 10, while the settings test further down sends 500 and gets
    // 60.
    set_spin_rpm(c, NAN);
    EXPECT_FLOAT_EQ(c.spin_rpm, 10);
    // Written straight to the field, so the infinity reaches the writer. The writer leaves the key
    // out, and reading the record back then fills in the default of 2.
    c.spin_ramp = INFINITY;
    auto back = core::config_from_json<CoverConfig>(*core::config_to_json(c));
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->spin_ramp, 2.0f) << "a non-finite value is left out, not written null";
}

// The format differs from the ARGB32 that the disc builder returns, so the byte checks below also
// cover the conversion between the two.
QImage filled(int w, int h, QColor color) {
    QImage i(w, h, QImage::Format_RGBA8888);
    i.fill(color);
    return i;
}

/// The B, G, R, A bytes of one pixel.
std::vector<int> bytes_at(const QImage& i, int x, int y) {
    // Four bytes per pixel holds just for 32-bit formats. ARGB32 is one 0xAARRGGBB word, which a
    // little-endian machine stores as B, G, R, A. The caller keeps x and y inside the image, as
    // nothing is checked here.
    const unsigned char* p = i.constScanLine(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(DiscImage, SizesCropsHolesLabelsAndByteOrder) {
    using discs::build_disc_image;
    // Left and right 200 columns red, the middle square green: only green stays.
    QImage wide = filled(1200, 800, Qt::red);
    for (int y = 0; y < 800; ++y)
        for (int x = 200; x < 1000; ++x) wide.setPixelColor(x, y, Qt::green);
    auto disc = build_disc_image(wide, DiscStyle::off);
    ASSERT_TRUE(disc);
    // The 800 px middle square is scaled down to 512, while the 300 px picture further down keeps
    // its size.
    EXPECT_EQ(disc->size(), QSize(512, 512));
    EXPECT_EQ(disc->format(), QImage::Format_ARGB32);
    EXPECT_EQ(bytes_at(*disc, 256, 30), (std::vector<int>{0, 255, 0, 255}));
    // Tells a crop from a squeeze: if the whole width were pressed into 512 px, the red strip
    // would cover 200 / 1200 x 512 = 85 px on the left, and x = 30 would be red.
    EXPECT_EQ(bytes_at(*disc, 30, 256), (std::vector<int>{0, 255, 0, 255}));
    EXPECT_EQ(bytes_at(*disc, 0, 0)[3], 0) << "outside the circle";

    auto red = build_disc_image(filled(300, 300, Qt::red), DiscStyle::off);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->size(), QSize(300, 300));
    // Red is the third byte here; a builder that swapped red and blue would give 255 first.
    EXPECT_EQ(bytes_at(*red, 150, 150), (std::vector<int>{0, 0, 255, 255}));

    // A single pixel still gives a disc, though a fully transparent one. A null picture gives no
    // disc at all.
    auto one = build_disc_image(filled(1, 1, Qt::blue), DiscStyle::off);
    ASSERT_TRUE(one);
    EXPECT_EQ(bytes_at(*one, 0, 0)[3], 0);
    EXPECT_FALSE(build_disc_image(QImage(), DiscStyle::cd));

    // The CD's hole: 0.132 x 255.5 = 33.7 px; transparent well inside it.
    const auto mask = discs::disc_mask(DiscStyle::cd, 512);
    // The mask is one byte per pixel, row after row without padding, so pixel (x, y) sits at y *
    // 512 + x.
    auto at = [&](int x, int y) { return int(mask[std::size_t(y) * 512 + std::size_t(x)]); };
    EXPECT_EQ(at(255, 255), 0);
    // Offsets of 31 and 40 px lie on either side of the 33.7 px radius, far enough from it that
    // the treatment of the edge pixels doesn't matter.
    EXPECT_EQ(at(255 + 31, 255), 0);
    EXPECT_EQ(at(255 + 40, 255), 255);
    EXPECT_EQ(at(255 + 100, 255), 255);
    EXPECT_EQ(discs::disc_mask(DiscStyle::off, 512)[255 * 512 + 255], 255) << "no hole";
    const auto vinyl_mask = discs::disc_mask(DiscStyle::vinyl, 512);
    // Offsets 4 and 10 bracket the vinyl hole. At 10 px the CD mask would still be transparent, so
    // the pair also tells the two styles apart.
    EXPECT_EQ(vinyl_mask[255 * 512 + 255 + 4], 0) << "the small spindle hole";
    EXPECT_EQ(vinyl_mask[255 * 512 + 255 + 10], 255);

    // Vinyl: the label shows in the record's window, the grooves around it.
    auto vinyl = build_disc_image(filled(512, 512, Qt::red), DiscStyle::vinyl);
    ASSERT_TRUE(vinyl);
    // The label is centred, so it spans 256 - 84 = 172 to 340, and x = 216 falls well inside it.
    const auto label = bytes_at(*vinyl, 256 - 40, 256);
    EXPECT_EQ(label, (std::vector<int>{0, 0, 255, 255})) << "inside the 168 px label";
    // x = 106 is left of the label's edge at 172. The source is red all over, so red here would
    // mean the picture shows through the record.
    const auto groove = bytes_at(*vinyl, 256 - 150, 256);
    EXPECT_EQ(groove[3], 255);
    EXPECT_LT(groove[2], 60) << "dark record, no red";
    // Pixel (174, 174) is inside the label's square but about 82 x 1.41 = 116 px from the centre,
    // beyond the 84 px half side. A square label drawn on top of the record would show red here.
    const auto corner_of_label = bytes_at(*vinyl, 172 + 2, 172 + 2);
    EXPECT_LT(corner_of_label[2], 60) << "the record hides the label's corners";
}

TEST(DiscImage, TheShapeCacheKeepsTheLastUsed) {
    // Four slots, filled by sides 10 to 13 in the loop below, so the next new shape has to push
    // one out.
    discs::DiscShapeCache cache(4);
    std::vector<std::shared_ptr<const discs::DiscShape>> first;
    for (int side = 10; side < 14; ++side) first.push_back(cache.get(DiscStyle::off, side));
    // This hit also makes side 10 the most recently used, which leaves side 11 as the oldest. In a
    // cache that dropped entries by age of insertion, side 10 would go instead.
    EXPECT_EQ(cache.get(DiscStyle::off, 10), first[0]) << "a hit is the same entry";
    cache.get(DiscStyle::cd, 20);  // evicts side 11, the least recently used
    EXPECT_EQ(cache.size(), 4u);
    EXPECT_EQ(cache.get(DiscStyle::off, 10), first[0]);
    // Asking for 11 again is a miss and pushes out another entry, so the size stays at 4.
    const auto again = cache.get(DiscStyle::off, 11);
    // The vector `first` still owns the evicted shape. That keeps its memory in use, so the new
    // shape can't land on the same address and the pointer comparison is reliable.
    EXPECT_NE(again, first[1]) << "built anew";
    EXPECT_EQ(again->mask, first[1]->mask) << "with the same result";
    EXPECT_EQ(cache.size(), 4u);
}

// The saved records of the cover, lyrics and shelf kinds: what a key of the
// wrong form, range or variant does to the whole record, and how numbers
// come back.
TEST(PanelRecords, WrongKeysFailTheRecordWithTheCommonMessage) {
    // `error` is the start of the expected message, not the whole of it, so the list of accepted
    // names or types that follows can change freely.
    struct Case {
        const char* kind;
        const char* json;
        const char* error;  // empty: reads
    };
    // Wrong type and wrong range give different messages: 2.5 for a whole number fails by type,
    // while 300 and -1 have the right type and fail by value.
    const Case cases[] = {
        {"cover", R"({"spin_rpm": "fast"})", "invalid type: string \"fast\", expected"},
        {"cover", R"({"stretch": 1})", "invalid type: integer `1`, expected a boolean"},
        {"cover", R"({"source": "library"})", "unknown variant `library`, expected"},
        {"lyrics", R"({"source": "library"})", "unknown variant `library`, expected"},
        {"lyrics", R"({"spin": true})", ""},
        {"art", R"({"query": null})", "invalid type: unit value, expected a string"},
        {"art", R"({"visible": 300})", "invalid value: integer `300`, expected"},
        {"art", R"({"visible": 2.5})", "invalid type: floating point `2.5`, expected"},
        {"art", R"({"center": 2.5})", "invalid type: floating point `2.5`, expected"},
        {"art", R"({"center": -1})", "invalid value: integer `-1`, expected"},
        {"art", R"({"center": 12})", ""},
        {"cover", R"([])", "invalid type: sequence, expected struct CoverConfig"},
    };
    // A kind other than "cover" or "lyrics" falls through to the art record, so a misspelt kind in
    // the table would be read as art.
    for (const auto& c : cases) {
        const Json json = Json::parse(c.json);
        std::string error;
        if (std::string(c.kind) == "cover") {
            auto r = core::config_from_json<CoverConfig>(json);
            if (!r) error = r.error().message;
        } else if (std::string(c.kind) == "lyrics") {
            auto r = core::config_from_json<lyrics::LyricsConfig>(json);
            if (!r) error = r.error().message;
        } else {
            auto r = core::config_from_json<art::ArtConfig>(json);
            if (!r) error = r.error().message;
        }
        // `rfind` with position 0 can match only at the very start, which makes it a prefix test.
        // The rows without an error demand that the record reads.
        if (*c.error == 0)
            EXPECT_EQ(error, "") << c.kind << " " << c.json;
        else
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.kind << " " << c.json << ": " << error;
    }

    // An integer speed reads as a float and is written back as a number.
    auto cover = core::config_from_json<CoverConfig>(Json::parse(R"({"spin_rpm": 33})"));
    ASSERT_TRUE(cover);
    EXPECT_FLOAT_EQ(cover->spin_rpm, 33.0f);
    auto written = core::config_to_json(*cover);
    ASSERT_TRUE(written);
    EXPECT_TRUE((*written)["spin_rpm"].is_number());
    EXPECT_DOUBLE_EQ((*written)["spin_rpm"].get<double>(), 33.0);

    // The 32-bit defaults go out in their own digits and narrow back on the way in.
    const auto lyrics = core::config_to_json(lyrics::default_lyrics_config());
    ASSERT_TRUE(lyrics);
    EXPECT_FALSE(lyrics->contains("font"));
    // Compared exactly on purpose. 1.9f widened to double is about 1.89999998, which isn't equal
    // to 1.9, so a writer that merely widened the float would fail here.
    EXPECT_EQ((*lyrics)["line_spacing"].get<double>(), 1.9);
    EXPECT_EQ((*lyrics)["word_dim"].get<double>(), 0.6);
    auto back = core::config_from_json<lyrics::LyricsConfig>(*lyrics);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->line_spacing, 1.9f);
    EXPECT_EQ(back->word_dim, 0.6f);
}

// Where the picture lands in its box, and the radius a theme option draws.
TEST(CoverPicture, PictureRectAndRadius) {
    // The offset of (10, 20) makes a result that forgets the box's own position fail.
    const QRectF box(10, 20, 300, 200);
    struct Case {
        QSizeF picture;
        bool stretch;
        QRectF want;
    };
    // First row worked out: the scale is the smaller of 300 / 150 = 2 and 200 / 300 = 0.667,
    // giving 100 x 200, and x = 10 + (300 - 100) / 2 = 110. The 3 x 2 row shows that small
    // pictures are scaled up too.
    const Case cases[] = {
        {{150, 300}, false, {110, 20, 100, 200}},  // portrait: full height, centred
        {{600, 200}, false, {10, 70, 300, 100}},   // wide: full width, centred
        {{3, 2}, false, {10, 20, 300, 200}},       // the box's own shape
        {{150, 300}, true, box},                   // stretched: the whole box
        {{0, 300}, false, {}},                     // no picture
    };
    for (const auto& c : cases)
        EXPECT_EQ(picture_rect(box, c.picture, c.stretch), c.want)
            << c.picture.width() << "x" << c.picture.height();
    // An empty box gives an empty rectangle even when stretching, where the box itself would
    // otherwise be returned.
    EXPECT_EQ(picture_rect(QRectF(0, 0, 0, 50), {10, 10}, true), QRectF()) << "an empty box";

    EXPECT_EQ(picture_radius(std::nullopt), 0.0);
    EXPECT_EQ(picture_radius(12.5f), 12.5);
    EXPECT_EQ(picture_radius(0.0f), 0.0);
    // Negative, NaN and infinite radii all come out as 0, the same as no radius set, so a bad
    // theme value draws square corners.
    EXPECT_EQ(picture_radius(-3.0f), 0.0);
    EXPECT_EQ(picture_radius(std::nanf("")), 0.0);
    EXPECT_EQ(picture_radius(INFINITY), 0.0);
}

TEST(CoverMotion, SpinRampsFadesAndPublishedAspects) {
    // Arguments after the state are seconds since the last step, turns per minute, ramp in
    // seconds, and whether to spin. Thirty steps of 0.1 s fill the 3 s ramp, ending at 33 x 2 pi /
    // 60 = 3.46 radians per second.
    Spin s;
    for (int i = 0; i < 30; ++i) step_spin(s, 0.1, 33, 3, true);
    EXPECT_NEAR(s.speed, 33 * 6.2831855 / 60, 1e-4);
    Spin half;
    for (int i = 0; i < 15; ++i) step_spin(half, 0.1, 33, 3, true);
    EXPECT_NEAR(half.speed, s.speed / 2, 1e-3) << "rising linearly";
    const float angle = s.angle;
    for (int i = 0; i < 30; ++i) step_spin(s, 0.1, 33, 3, false);
    EXPECT_NEAR(s.speed, 0, 1e-4) << "at rest after the 3 s ramp";
    // Thirty float steps may leave a tiny speed behind. One more step takes that up, so the next
    // one can report false, meaning nothing moves any more.
    step_spin(s, 0.1, 33, 3, false);
    EXPECT_FALSE(step_spin(s, 0.1, 33, 3, false));
    EXPECT_FLOAT_EQ(s.speed, 0);
    EXPECT_NE(s.angle, angle) << "it coasted";
    // A ramp of 0 reaches full speed within a single step, so the ramp must not be divided by
    // blindly.
    Spin instant;
    step_spin(instant, 0.016, 45, 0, true);
    EXPECT_NEAR(instant.speed, 45 * 6.2831855 / 60, 1e-4);
    // At 60 turns per minute the disc covers 2 pi radians a second, so the capped 0.1 s step turns
    // it 0.628 radians. The full 2 s would give 12.57.
    Spin hitch{0, 1.0f};
    step_spin(hitch, 2.0, 60, 0, true);
    EXPECT_NEAR(hitch.angle, 0.1 * 2 * M_PI, 1e-4) << "a 2 s hitch advances 0.1 s";
    // A NaN or negative speed counts as no spin: the step reports no motion and leaves the angle
    // untouched, so NaN can't get into the state.
    Spin broken;
    EXPECT_FALSE(step_spin(broken, 0.1, NAN, 2, true));
    EXPECT_FALSE(step_spin(broken, 0.1, -5, 2, true));
    EXPECT_EQ(broken.angle, 0);

    // Input is seconds into a 0.35 s fade, output an eased blend clamped at 1. A quarter of the
    // way, t = 0.25, gives 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625, where a linear fade would give
    // 0.25.
    EXPECT_FLOAT_EQ(fade_blend(0), 0);
    EXPECT_FLOAT_EQ(fade_blend(0.175), 0.5f);
    EXPECT_FLOAT_EQ(fade_blend(1), 1);
    EXPECT_NEAR(fade_blend(0.35 / 4), 0.15625, 1e-6);
    // The last argument is the stretch option. It matters for a picture, which publishes -1 when
    // stretched and its own aspect otherwise; the placeholder and the disc stay square with it on.
    EXPECT_FLOAT_EQ(published_aspect(ArtShown::nothing, 2, false), 0);
    EXPECT_FLOAT_EQ(published_aspect(ArtShown::placeholder, 2, true), 1);
    EXPECT_FLOAT_EQ(published_aspect(ArtShown::disc, 2, true), 1);
    EXPECT_FLOAT_EQ(published_aspect(ArtShown::picture, 2, true), -1);
    EXPECT_FLOAT_EQ(published_aspect(ArtShown::picture, 0.5f, false), 0.5f);
}

// Builds panels on fakes that read and write the fixture's members: a test sets what is playing,
// renders, then runs the queued jobs when it chooses. The fakes capture `this`, so a panel has to
// be gone before the fixture is, as the panels local to a test body are.
class CoverRig : public ::testing::Test {
protected:
    void SetUp() override { panel_api::testing::gui_app(); }
    std::shared_ptr<CoverArtPanel> make(CoverConfig config = {}) {
        CoverDeps d;
        // Jobs are queued rather than run, which lets a test change the track while earlier loads
        // are still waiting.
        d.run = [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
        d.now = [this] { return clock; };
        d.load = [this](const std::string& path, bool, library::CoverKind kind,
                        std::optional<DiscStyle> disc) {
            // Recorded before the outcome is decided, so loads that find nothing are counted as
            // well.
            asked.push_back(path + (disc ? " disc" : ""));
            LoadedArt art;
            // A path containing "bare" stands for a track without a picture: the result is empty,
            // with neither image nor disc.
            if (path.find("bare") != std::string::npos) return art;
            // Each load its own picture: the bytes name the path and the ask.
            const std::string text = path + char('0' + int(kind)) + (disc ? "d" : "");
            // The plain bytes aren't a real PNG. They do for telling pictures apart, but a test
            // that decodes them has to set `real_pictures` first.
            art.image = real_pictures ? picture_of(text)
                                      : panel_kit::make_loaded_image({text.begin(), text.end()},
                                                                     "png");
            art.aspect = 1.5f;
            const std::string disc_text = text + "x";
            if (disc)
                art.disc =
                    panel_kit::make_loaded_image({disc_text.begin(), disc_text.end()}, "png");
            return art;
        };
        d.fetch = [this](const std::string& source, const std::string& path,
                         std::optional<DiscStyle>) {
            fetched.push_back(source + " " + path);
            LoadedArt art;
            // "nofetch" in the path makes the fetch come back empty. "bare-nofetch" therefore
            // fails at both steps, and "bare-2" at the load alone.
            if (path.find("nofetch") != std::string::npos) return art;
            art.image = picture_of("full " + path);
            return art;
        };
        d.station_art = [this] { return station; };
        d.now_playing = [this]() -> std::optional<services::NowPlaying> {
            // An empty path means nothing is playing, which is how the fixture starts.
            if (playing_path.empty()) return std::nullopt;
            services::NowPlaying n;
            n.item = {playing_path, playing_source, 0};
            n.live = live;
            return n;
        };
        d.is_playing = [this] { return playing; };
        return std::make_shared<CoverArtPanel>(*dock::find_panel_kind("cover art"), context,
                                               std::move(config), std::move(d));
    }
    void settle() {
        // Processing events delivers a finished job's result, and that result may queue another
        // job, as a remote track's thumbnail is followed by a fetch. Hence several rounds; a chain
        // longer than three would be left unfinished.
        for (int i = 0; i < 3; ++i) {
            while (!jobs.empty()) {
                auto job = std::move(jobs.front());
                // Taken off the queue before it runs; jobs added meanwhile are picked up by the
                // same loop.
                jobs.pop_front();
                job();
            }
            QCoreApplication::processEvents();
        }
    }
    // A small PNG of its own colour for each text, which the image provider
    // can decode.
    static panel_kit::SharedImage picture_of(const std::string& text) {
        QImage img(4, 4, QImage::Format_RGB32);
        // The colour comes from a hash of the text, so equal texts give equal bytes and, through
        // them, equal image ids. The remote test relies on this to recognise a fetched cover.
        img.fill(QColor::fromRgb(QRgb(qHash(QByteArray::fromStdString(text)))));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        return panel_kit::make_loaded_image({bytes.begin(), bytes.end()}, "png");
    }
    panel_api::PanelContext context;
    std::deque<std::function<void()>> jobs;
    std::vector<std::string> asked, fetched;
    std::string playing_path, playing_source = "local";
    bool live = false;
    std::optional<services::RemoteCover> station;
    // Seconds, moved forward by the tests alone, so fades and spins land on exact values.
    double clock = 50;
    bool playing = true;
    bool real_pictures = false;
};

TEST_F(CoverRig, LoadsCrossFadesAndPublishesTheAspect) {
    auto p = make();
    EXPECT_EQ(p->current_kind().toStdString(), "no-track");
    EXPECT_FLOAT_EQ(panel_api::panel_shader_value(p->panel_id()), 1) << "the placeholder's square";
    playing_path = "/m/a.flac";
    p->render();
    // The second track is rendered before the first load has run, so both loads are waiting and
    // the result for a.flac is outdated by the time it arrives.
    playing_path = "/m/b.flac";
    p->render();
    // This second passes before the loads land. The blend of 0.5 after a further 0.175 s shows
    // that the fade is timed from the landing, not from the request.
    clock += 1;
    settle();
    EXPECT_EQ(asked, (std::vector<std::string>{"/m/a.flac", "/m/b.flac"}));
    ASSERT_EQ(p->current_kind().toStdString(), "cover") << "the newest load landed";
    const auto b = p->current_art().image;
    EXPECT_FLOAT_EQ(panel_api::panel_shader_value(p->panel_id()), 1.5f)
        << "the panel's own shader reads the art's shape";
    // The layer below is the starting placeholder and not a.flac, whose late result was dropped
    // without being shown.
    EXPECT_EQ(p->previous_art().kind, CoverArt::Kind::no_track);
    EXPECT_TRUE(p->animating());
    clock += 0.175;
    p->frame();
    EXPECT_FLOAT_EQ(p->blend(), 0.5f);
    EXPECT_DOUBLE_EQ(p->previous_opacity(), 1.0) << "an opaque picture fades in over the old";
    clock += 1;
    p->frame();
    EXPECT_FALSE(p->animating());

    // A, then B and C within 0.35 s: B goes at once, A fades out under C.
    playing_path = "/m/c.flac";
    p->render();
    settle();
    // 0.1 s is less than the 0.35 s fade, so c.flac is still coming in when the next result lands.
    // In the letters above, A is b.flac, B is c.flac and C is the track without art.
    clock += 0.1;
    playing_path = "/m/bare.flac";
    p->render();
    settle();
    EXPECT_EQ(p->current_kind().toStdString(), "no-art");
    EXPECT_EQ(p->previous_art().image, b) << "the art fading out stays";
    EXPECT_DOUBLE_EQ(p->previous_opacity(), 1.0);
    EXPECT_FLOAT_EQ(p->blend(), 0.0f) << "a fresh fade";

    // The published shape goes with the panel.
    const std::uint64_t id = p->panel_id();
    EXPECT_FLOAT_EQ(panel_api::panel_shader_value(id), 1) << "no art: the placeholder";
    p.reset();
    EXPECT_FLOAT_EQ(panel_api::panel_shader_value(id), 0);
}

// Track after track, some changed within the fade and some after it, each
// picture drawn as the view draws it: what the panel lets go leaves neither
// a name nor a decoded form behind, and the panel gone, nothing of its own.
TEST_F(CoverRig, PicturesLetGoLeaveNothingBehind) {
    real_pictures = true;
    panel_kit::LoadedImageProvider provider;
    // Counts are compared with this starting point, so entries already held elsewhere don't upset
    // the test.
    const auto before = panel_kit::loaded_image_counts();
    auto p = make();
    for (int i = 0; i < 300; ++i) {
        playing_path = "/m/" + std::to_string(i) + (i % 7 == 0 ? "bare" : "") + ".flac";
        p->render();
        settle();
        for (const QString& url : {p->current_picture_url(), p->previous_picture_url()}) {
            if (url.isEmpty()) continue;
            // The last part of the URL is the name the provider looks up. Requesting it decodes
            // the picture, which creates the decoded form that must later disappear.
            QSize size;
            ASSERT_FALSE(provider.requestImage(url.section('/', -1), &size, {}).isNull());
        }
        // Every third track is followed after 0.1 s, in the middle of its fade, and the others
        // after the fade is over, so both ways of dropping a picture are used.
        clock += i % 3 == 0 ? 0.1 : 1.0;
        p->frame();
    }
    // The last track is 299, and 299 % 7 = 5, so the run ends on a track that has a picture.
    ASSERT_EQ(p->current_kind().toStdString(), "cover");
    // At most the two layers' pictures (the loaded one is the current one).
    const auto held = panel_kit::loaded_image_counts();
    EXPECT_LE(held.known, before.known + 2);
    EXPECT_LE(held.decoded, before.decoded + 2);
    p.reset();
    const auto after = panel_kit::loaded_image_counts();
    // Exact equality: with the panel gone there is no allowance for the two layers any more.
    EXPECT_EQ(after.known, before.known);
    EXPECT_EQ(after.decoded, before.decoded);
}

// A PNG of `w` x `h` as the player's now-playing art holds it.
services::RemoteCover station_picture(int w, int h, std::uint64_t id) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return {std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end()), "png",
            id};
}

TEST_F(CoverRig, RemoteTracksShowTheirThumbnailThenTheFullCover) {
    playing_source = "subsonic:home";
    playing_path = "song-7";
    auto p = make();
    // The local step: the cached thumbnail, before the source is asked.
    while (!jobs.empty()) {
        auto job = std::move(jobs.front());
        jobs.pop_front();
        job();
    }
    // One delivery by hand instead of settle(), whose further rounds would also run the fetch and
    // replace the thumbnail before it can be looked at.
    QCoreApplication::processEvents();
    ASSERT_EQ(p->current_kind().toStdString(), "cover");
    EXPECT_EQ(asked, (std::vector<std::string>{"song-7"}));
    const auto thumb = p->current_art().image;
    settle();
    EXPECT_EQ(fetched, (std::vector<std::string>{"subsonic:home song-7"}));
    ASSERT_TRUE(p->current_art().image);
    EXPECT_NE(p->current_art().image, thumb) << "the full cover replaced the thumbnail";
    // Ids are compared because the expected picture is a separate object made from the same bytes.
    EXPECT_EQ(p->current_art().image->id, picture_of("full song-7")->id);

    // No thumbnail: the disc icon until the fetch brings one, kept when it fails.
    playing_path = "bare-nofetch";
    p->render();
    settle();
    EXPECT_EQ(p->current_kind().toStdString(), "no-art");
    playing_path = "bare-2";
    p->render();
    settle();
    ASSERT_EQ(p->current_kind().toStdString(), "cover");
    EXPECT_EQ(p->current_art().image->id, picture_of("full bare-2")->id);
    // Both fetches of the remote part are counted by now, so an increase after this point could
    // come only from the local file.
    const auto local_fetches = fetched.size();
    playing_source = "local";
    playing_path = "/m/a.flac";
    p->render();
    settle();
    EXPECT_EQ(fetched.size(), local_fetches) << "a file's own picture is never fetched";
}

TEST_F(CoverRig, ALiveStationShowsThePlayersPicture) {
    playing_source = "radio";
    playing_path = "http://radio.example/stream";
    live = true;
    station = station_picture(200, 100, 41);
    CoverConfig c;
    c.stretch = true;
    auto p = make(c);
    settle();
    EXPECT_TRUE(asked.empty()) << "a station's picture is never read from files";
    ASSERT_EQ(p->current_kind().toStdString(), "station-art");
    // 200 / 100 = 2, taken from the picture's own size. The published value below is -1 all the
    // same, because the panel stretches.
    EXPECT_FLOAT_EQ(p->current_art().aspect, 2.0f);
    EXPECT_FALSE(p->current_picture_url().isEmpty());
    EXPECT_FLOAT_EQ(panel_api::panel_shader_value(p->panel_id()), -1) << "stretched";
    clock += 1;
    p->render();
    // The extra second has ended the first fade. Had the second render started a new one, the
    // blend would be back at 0.
    EXPECT_FLOAT_EQ(p->blend(), 1.0f) << "the same picture starts no fade";
    station.reset();
    p->render();
    // No settle() is needed: the station's picture is asked for during the render, not through a
    // queued load.
    EXPECT_EQ(p->current_kind().toStdString(), "no-station-art");

    // The station, not playing live: its placeholder, from the load's fallback.
    live = false;
    playing_path = "http://radio.example/bare-nofetch";
    p->render();
    settle();
    EXPECT_EQ(p->current_kind().toStdString(), "no-station-art");
}

TEST_F(CoverRig, DiscRequestsReloadOnlyWhenTheyChangeAndTheDiscSpins) {
    playing_path = "/m/a.flac";
    CoverConfig c;
    c.art = ArtPick::disc;
    auto p = make(c);
    settle();
    // Later counts are relative to this, so the test doesn't depend on how many loads the start
    // takes.
    const auto loads = asked.size();
    // Picking the disc artwork isn't a request for a round disc image; that takes spinning or a
    // disc style, as the next steps show.
    EXPECT_FALSE(p->disc_request());
    p->set_spin(true);
    settle();
    EXPECT_EQ(p->disc_request(), std::optional<DiscStyle>(DiscStyle::off));
    ASSERT_EQ(asked.size(), loads + 1);
    EXPECT_EQ(asked.back(), "/m/a.flac disc") << "reloaded as a plain round disc";
    EXPECT_TRUE(p->current_disc());
    p->set_disc_style(DiscStyle::cd);
    settle();
    EXPECT_EQ(asked.size(), loads + 2);
    p->set_disc_style(DiscStyle::cd);
    // With the cd style set, the request is the same whether the disc spins or not, so neither of
    // these two calls loads anything.
    p->set_spin(false);
    settle();
    EXPECT_EQ(asked.size(), loads + 2) << "the disc request stayed cd";
    p->set_spin(true);
    // Ten frames of 0.1 s, since a single step counts for no more than 0.1 s however far the clock
    // has moved.
    for (int i = 0; i < 10; ++i) {
        clock += 0.1;
        p->frame();
    }
    EXPECT_GT(p->spin().angle, 0);
    EXPECT_TRUE(p->animating());
    p->set_spin(false);
    EXPECT_EQ(p->spin().angle, 0) << "turning spin off resets the disc";
    p->set_artwork(ArtPick::back);
    settle();
    // Another artwork means another picture, so this reload comes without any change to the disc
    // settings.
    EXPECT_EQ(asked.size(), loads + 3);
}

// Separators are skipped, so positions in this list can differ from those in entries().
std::vector<std::string> ids_of(const panel_api::Menu& m) {
    std::vector<std::string> out;
    for (const auto& e : m.entries())
        if (e.kind != panel_api::MenuEntry::Kind::Separator) out.push_back(e.id);
    return out;
}

TEST_F(CoverRig, MenuAndSettingsRows) {
    auto p = make();
    auto menu = p->popup_menu({}, 0);
    EXPECT_EQ(ids_of(menu),
              (std::vector<std::string>{"source-track", "cover-artwork", "cover-disc-style",
                                        "cover-stretch-to-fill", "cover-spin-disc"}));
    // Index 4 although it is fourth in the list above, because entries() also holds a separator
    // before it. The id check stops the test if the order changes.
    auto& stretch = menu.entries()[4];
    ASSERT_EQ(stretch.id, "cover-stretch-to-fill");
    EXPECT_FALSE(stretch.checked());
    stretch.action();
    // The same entry is asked again after its action: the tick follows the panel's current
    // setting, so an open menu needs no rebuilding.
    EXPECT_TRUE(stretch.checked());
    stretch.action();
    EXPECT_FALSE(p->config().stretch);
    for (auto& e : menu.entries())
        if (e.id == "cover-disc-style") {
            ASSERT_EQ(e.submenu.size(), 3u);
            e.submenu[2].action();
            EXPECT_TRUE(e.submenu[2].checked());
            EXPECT_FALSE(e.submenu[0].checked());
        }
    EXPECT_EQ(p->config().disc_style, DiscStyle::vinyl);
    EXPECT_EQ(p->panel_title(), i18n::tr("cover-title"));

    // Builds the section anew for each query and returns its row ids in order. A query that yields
    // no section gives an empty list.
    auto rows = [&](const std::string& query) {
        std::vector<std::string> out;
        if (auto s = cover_settings_section(*p, panel_kit::settings_search(query)))
            for (const auto& r : s->rows) out.push_back(r.id);
        return out;
    };
    EXPECT_EQ(rows(""),
              (std::vector<std::string>{"source-track", "cover-artwork", "align-row",
                                        "cover-stretch", "cover-disc-style", "cover-spin"}));
    EXPECT_EQ(rows("turntable"), (std::vector<std::string>{"cover-spin"}));
    // A search can't bring up the ramp row while spin is off. Turning spin on adds the speed and
    // ramp rows, making 6 + 2 = 8.
    EXPECT_TRUE(rows("acceleration").empty());
    p->set_spin(true);
    EXPECT_EQ(rows("").size(), 8u);
    EXPECT_EQ(rows("acceleration"), (std::vector<std::string>{"cover-spin-ramp"}));
    // Changes the record directly, past the row's limit of 60, as a hand-edited file might.
    p->write([](CoverConfig& c) { c.spin_rpm = 100; });
    auto section = cover_settings_section(*p, panel_kit::settings_search(""));
    ASSERT_TRUE(section);
    auto& speed = section->rows[6];
    ASSERT_EQ(speed.id, "cover-spin-speed");
    EXPECT_FLOAT_EQ(speed.value, 100) << "a hand-written value reads as it is";
    speed.set(31);
    EXPECT_FLOAT_EQ(p->config().spin_rpm, 31);
    // Values set through the row are held to its range, so 500 becomes 60, unlike the 100 written
    // directly above.
    speed.set(500);
    EXPECT_FLOAT_EQ(p->config().spin_rpm, 60);
    // Rounded to tenths, so 2.54 becomes 2.5; the 12 that follows is cut to the maximum of 10.
    section->rows[7].set(2.54f);
    EXPECT_FLOAT_EQ(p->config().spin_ramp, 2.5f);
    section->rows[7].set(12);
    EXPECT_FLOAT_EQ(p->config().spin_ramp, 10);

    // Every row explains itself under its label; the ramp is a strip in
    // tenths of a second like the speed's in whole turns.
    for (const auto& row : section->rows)
        EXPECT_TRUE(row.description && !row.description->empty()) << row.id;
    const auto& ramp = section->rows[7];
    EXPECT_EQ(ramp.kind, panel_api::SettingRow::Kind::Slider);
    EXPECT_EQ(ramp.decimals, 1);
    EXPECT_FLOAT_EQ(ramp.min, 0);
    EXPECT_FLOAT_EQ(ramp.max, 10);
    EXPECT_EQ(ramp.unit, "s");
}

}  // namespace
}  // namespace zyv::panels::cover
