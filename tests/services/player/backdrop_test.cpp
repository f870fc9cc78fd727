// The now-playing art: analysis of cover bytes, the player-following service
// and the panels' cross-fade.

#include <QBuffer>
#include <QImage>

#include <fstream>

#include "core/settings/paths.h"
#include "services/player/backdrop.h"
#include "services/player/player_rig.h"

namespace zyv::services::testing {
namespace {

std::vector<std::uint8_t> png_of(const QImage& image) {
    // The buffer writes straight into `data`. PNG is lossless, so the exact colours set by a test
    // reach the analysis.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

QImage halves(QColor left, QColor right, int w = 64, int h = 64) {
    QImage image(w, h, QImage::Format_RGB32);
    // For an even width the seam lies between columns w/2 - 1 and w/2.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixelColor(x, y, x < w / 2 ? left : right);
    return image;
}

TEST(AnalyseArt, ScalesToFitAndFindsTheDominantHues) {
    auto wide = analyse_art(png_of(halves(Qt::red, Qt::blue, 256, 64)));
    ASSERT_TRUE(wide);
    // The longer side becomes 128 and the ratio is kept: 256 by 64 gives 128 by 32.
    EXPECT_EQ(wide->image->pixels.width(), 128);
    EXPECT_EQ(wide->image->pixels.height(), 32);
    EXPECT_TRUE(wide->colors.primary);
    EXPECT_TRUE(wide->colors.secondary);

    auto grey = analyse_art(png_of(halves(QColor(90, 90, 90), QColor(160, 160, 160))));
    ASSERT_TRUE(grey);
    EXPECT_TRUE(grey->image);
    // Greys have no hue, so there is no colour to offer, but the lightness is still measured: the
    // mean of 90 and 160 is about 0.49 of full white.
    EXPECT_FALSE(grey->colors.primary);
    EXPECT_FALSE(grey->colors.secondary);
    EXPECT_GT(grey->colors.mean_lightness, 0.3f);

    // Two reds a bin apart: one colour.
    auto close = analyse_art(png_of(halves(QColor(220, 30, 30), QColor(220, 60, 30))));
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->colors.primary);
    EXPECT_FALSE(close->colors.secondary);

    auto tiny = analyse_art(png_of(halves(Qt::green, Qt::green, 2, 1)));
    ASSERT_TRUE(tiny);
    // Small covers are scaled up to the same 128, here from 2 by 1 to 128 by 64.
    EXPECT_EQ(tiny->image->pixels.width(), 128);
    EXPECT_EQ(tiny->image->pixels.height(), 64);
    // Each analysis gives its image an id of its own, by which images can be told apart.
    EXPECT_NE(tiny->image->id, wide->image->id);
    // Bytes that do not decode as an image give no result.
    EXPECT_FALSE(analyse_art({1, 2, 3, 4}));
}

TEST(AnalyseArt, TheBackdropIsBlurredAndInBgraOrder) {
    // Blurring a single flat colour leaves it as it is, so the bytes can be checked exactly.
    auto a = analyse_art(png_of(halves(Qt::red, Qt::red)));
    ASSERT_TRUE(a);
    const uchar* px = a->image->pixels.constScanLine(10);
    EXPECT_EQ(px[2], 255);  // red in the third byte
    EXPECT_EQ(px[0], 0);
    // And drawn as red: the image's format says what its bytes hold.
    EXPECT_EQ(a->image->pixels.pixelColor(10, 10), QColor(Qt::red));
    auto edge = analyse_art(png_of(halves(Qt::black, Qt::white)));
    // 64 by 64 was scaled to 128 by 128, so the seam lies between columns 63 and 64. At 4 bytes a
    // pixel, 4 * 63 is the last column of the black half, which would be near 0 without the blur.
    const uchar* row = edge->image->pixels.constScanLine(64);
    // Right at the seam the blur mixes both halves.
    EXPECT_GT(row[4 * 63], 40);
    EXPECT_LT(row[4 * 63], 215);
}

TEST(StationArtRequest, BothTextsTrimmedAndNeeded) {
    auto r = station_art_request("  Artist ", "Song\t");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->artist, "Artist");
    EXPECT_EQ(r->title, "Song");
    // A text of blanks is empty once trimmed, and one text alone makes no request.
    EXPECT_FALSE(station_art_request("Artist", "  "));
}

std::shared_ptr<const ArtImage> image(std::uint64_t id) {
    auto i = std::make_shared<ArtImage>();
    i->id = id;
    return i;
}

TEST(BackdropFade, FadesInOutAndRestartsOnAChange) {
    // The fade takes its time from the caller, so the test moves the clock by adding to t0 and
    // never waits.
    const auto t0 = std::chrono::steady_clock::now();
    auto fade = backdrop_fade_new(t0);
    auto rest = backdrop_fade_step(fade, nullptr, t0);
    EXPECT_FALSE(rest.wants_frame);
    EXPECT_FALSE(rest.scrim);

    std::vector<std::uint64_t> released;
    // Records the images the fade has let go of, in order.
    auto release = [&](std::shared_ptr<const ArtImage> i) { released.push_back(i->id); };
    auto in = backdrop_fade_step(fade, image(1), t0, release);
    EXPECT_TRUE(in.wants_frame);
    EXPECT_FLOAT_EQ(in.current_opacity, 0.0f);
    // Passing the current image again means no change, and the fade simply goes on. 175 ms is its
    // midpoint.
    auto half = backdrop_fade_step(fade, fade.current, t0 + std::chrono::milliseconds(175), release);
    EXPECT_NEAR(half.current_opacity, 0.5f, 0.01f);
    // A change while fading in: image 1 gives way, image 2 fades in from the start.
    auto change = backdrop_fade_step(fade, image(2), t0 + std::chrono::milliseconds(200), release);
    // Image 1 had not fully appeared, so it is released at once instead of fading out beside image
    // 2; that is why there is no previous image below.
    EXPECT_EQ(released, std::vector<std::uint64_t>{1});
    EXPECT_EQ(change.current->id, 2u);
    EXPECT_FALSE(change.previous);
    auto settled = backdrop_fade_step(fade, fade.current, t0 + std::chrono::seconds(1), release);
    EXPECT_FALSE(settled.wants_frame);
    EXPECT_FLOAT_EQ(settled.current_opacity, 1.0f);
    // Fading to nothing: the image fades out under the scrim, then leaves.
    auto out = backdrop_fade_step(fade, nullptr, t0 + std::chrono::seconds(2), release);
    // The image moves from current to previous and starts leaving at full opacity. It is released
    // only when the fade is over, in the step a second later.
    EXPECT_EQ(out.previous->id, 2u);
    EXPECT_FLOAT_EQ(out.previous_opacity, 1.0f);
    EXPECT_TRUE(out.scrim);
    auto gone = backdrop_fade_step(fade, nullptr, t0 + std::chrono::seconds(3), release);
    EXPECT_FALSE(gone.previous);
    EXPECT_FALSE(gone.scrim);
    EXPECT_EQ(released, (std::vector<std::uint64_t>{1, 2}));
}

TEST(NowPlayingArt, LocalCoversAreAnalysedOnceForIdenticalBytes) {
    app();
    TempDir dir;
    // Both tracks lie in one folder and so share the cover.png written below.
    const auto a = make_tone(dir, "a.wav", 1.0), b = make_tone(dir, "b.wav", 1.0);
    auto cover = png_of(halves(Qt::red, Qt::blue));
    {
        std::ofstream out(dir / "cover.png", std::ios::binary);
        out.write(reinterpret_cast<const char*>(cover.data()), std::streamsize(cover.size()));
    }
    MemoryDevices devices;
    PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = dir / "library.db";
    Player player(std::move(env));
    int colour_sets = 0;
    // Only calls that carry colours are counted; the callback can also be called with none.
    // Declared after the player, the art is destroyed before it.
    NowPlayingArt art(player, nullptr, [&](std::optional<ArtColors> c) { colour_sets += c ? 1 : 0; });
    player.play_items({local(a), local(b)}, 0);
    ASSERT_TRUE(wait_until([&] { return art.backdrop() != nullptr; }));
    const auto generation = art.image_generation();
    const auto first = art.backdrop();
    // The first tone lasts one second, so the player moves on to the second by itself.
    ASSERT_TRUE(wait_until([&] { return player.now_playing() && player.now_playing()->item.path == b; }));
    // Leaves time for a needless second analysis to finish; without the wait the checks below
    // could pass too early.
    spin(200ms);
    EXPECT_EQ(art.image_generation(), generation);  // same cover bytes: no new analysis
    EXPECT_EQ(art.backdrop(), first);
    EXPECT_EQ(colour_sets, 1);
    EXPECT_FALSE(art.remote_cover());
    player.stop();
    // Stopping clears the backdrop, though not necessarily at once, hence the wait. The key then
    // says that nothing is shown.
    ASSERT_TRUE(wait_until([&] { return art.backdrop() == nullptr; }));
    EXPECT_TRUE(std::holds_alternative<ArtKey::None>(art.key().value));
}

}  // namespace
}  // namespace zyv::services::testing
