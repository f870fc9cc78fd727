// The tray's menu and its picture.

#include <gtest/gtest.h>

#include <QImage>

#include "app/integrations/tray/tray_menu.h"
#include "app/integrations/tray/tray_picture.h"
#include "i18n/locales.h"

namespace zyv::integrations::tray {
namespace {

// Checks the tray's menu entries and its picture as plain values, without a bus or a running tray.
// The menu tests select the program-wide locale before they read labels, and both leave en-CA
// selected. The picture tests give reduce_picture images whose result can be worked out by hand,
// then examine the built-in picture that tray_picture hands out.
TEST(TrayMenu, EntriesFollowTheTrackAndThePlayingFlag) {
    i18n::select_locale(std::string("en-CA"));
    struct Case {
        bool has_track, playing;
        const char* second;
        bool second_enabled;
    };
    const Case cases[] = {
        {false, false, "Play", false},
        {true, true, "Pause", true},
        {true, false, "Play", true},
    };
    for (const auto& c : cases) {
        const auto menu = tray_menu(c.has_track, c.playing);
        EXPECT_EQ(menu[0].label, "Open");
        EXPECT_TRUE(menu[0].enabled);
        EXPECT_EQ(menu[0].command, TrayCommand::Open);
        EXPECT_EQ(menu[1].label, c.second) << c.has_track << c.playing;
        EXPECT_EQ(menu[1].enabled, c.second_enabled) << c.has_track << c.playing;
        EXPECT_EQ(menu[1].command, TrayCommand::TogglePlayback);
        EXPECT_TRUE(menu[2].separator);
        EXPECT_EQ(menu[3].label, "Quit");
        EXPECT_EQ(menu[3].command, TrayCommand::Quit);
        // Ids are the position plus one: Open 1, Play/Pause 2, the separator 3, Quit 4. The peer
        // tests click entries by these numbers.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(menu[i].id, i + 1);
    }
}

TEST(TrayMenu, LabelsFollowTheActiveLanguage) {
    i18n::select_locale(std::string("de"));
    EXPECT_EQ(tray_menu(false, false)[0].label, "Öffnen");
    // Going back also shows that labels are looked up on each call and not kept from the first
    // language used.
    i18n::select_locale(std::string("en-CA"));
    EXPECT_EQ(tray_menu(false, false)[0].label, "Open");
}

TEST(TrayPicture, EachPixelIsThePlainMeanOfItsBlockAndArgbRotatesTheBytes) {
    // 128 x 128: each 2 x 2 block of the left half is two opaque red and two
    // transparent pixels; the right half is opaque (10, 20, 30).
    QImage image(128, 128, QImage::Format_RGBA8888);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            uchar* p = image.scanLine(y) + x * 4;
            if (x < 64) {
                // The sum of x and y alternates like a chessboard, so every 2 x 2 block holds
                // exactly two red pixels.
                const bool red = (x + y) % 2 == 0;
                p[0] = red ? 255 : 0, p[1] = 0, p[2] = 0, p[3] = red ? 255 : 0;
            } else {
                p[0] = 10, p[1] = 20, p[2] = 30, p[3] = 255;
            }
        }
    const TrayPicture out = reduce_picture(image);
    ASSERT_EQ(out.width, 64);
    ASSERT_EQ(out.height, 64);
    ASSERT_EQ(out.rgba.size(), 64u * 64u * 4u);
    // Row 5, column 3 of the result covers source columns 6 and 7, in the chequered half; column
    // 40 below covers 80 and 81, in the opaque half.
    const std::uint8_t* left = &out.rgba[(5 * 64 + 3) * 4];
    // A mean weighted by alpha would leave red at 255 here; 128 pins the unweighted one.
    EXPECT_EQ(left[0], 128);  // (255 + 255 + 0 + 0) / 4, rounded
    EXPECT_EQ(left[3], 128);
    const std::uint8_t* right = &out.rgba[(5 * 64 + 40) * 4];
    EXPECT_EQ((std::array<int, 4>{right[0], right[1], right[2], right[3]}),
              (std::array<int, 4>{10, 20, 30, 255}));
    const std::uint8_t* argb = &out.argb[(5 * 64 + 40) * 4];
    EXPECT_EQ((std::array<int, 4>{argb[0], argb[1], argb[2], argb[3]}),
              (std::array<int, 4>{255, 10, 20, 30}));
}

TEST(TrayPicture, KeepsTheAspectRatioWithinTheBox) {
    struct Case {
        int w, h, ow, oh;
    };
    // 100 x 300 gives a width of 100 * 64 / 300 = 21.3, so 21. 10 x 10 is enlarged to fill the
    // box, and 4000 x 2 would be 0.03 high but is held at 1.
    const Case cases[] = {
        {200, 100, 64, 32}, {100, 300, 21, 64}, {10, 10, 64, 64}, {4000, 2, 64, 1}};
    for (const auto& c : cases) {
        QImage image(c.w, c.h, QImage::Format_RGBA8888);
        image.fill(Qt::white);
        const TrayPicture out = reduce_picture(image);
        EXPECT_EQ(out.width, c.ow) << c.w << "x" << c.h;
        EXPECT_EQ(out.height, c.oh) << c.w << "x" << c.h;
        EXPECT_EQ(out.argb.size(), std::size_t(c.ow) * c.oh * 4);
    }
}

TEST(TrayPicture, TheBuiltInPictureIs64SquareWithAlphaFirst) {
    const TrayPicture& picture = tray_picture();
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 64);
    ASSERT_EQ(picture.argb.size(), 16384u);
    // The corners of the logo's rounded tile are transparent, its middle is not.
    EXPECT_EQ(picture.argb[0], 0);
    // Alpha comes first in argb, so this offset is the alpha byte of the pixel at row 32, column
    // 32.
    EXPECT_GT(picture.argb[(32 * 64 + 32) * 4], 200);
    for (std::size_t i = 0; i < picture.argb.size(); i += 4)
        ASSERT_EQ(picture.argb[i], picture.rgba[i + 3]) << i;
    // The same address twice: the picture is one shared object, not built per call.
    EXPECT_EQ(&picture, &tray_picture());
}

TEST(TrayPicture, TheBuiltInEmblemIsWhite) {
    // Hosts show it among monochrome icons: every fully covered pixel is white.
    const TrayPicture& picture = tray_picture();
    std::size_t covered = 0;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        if (picture.rgba[i + 3] != 255) continue;
        ++covered;
        for (std::size_t c = 0; c < 3; ++c) ASSERT_EQ(picture.rgba[i + c], 255) << i / 4;
    }
    // Without a fully covered pixel the loop would check nothing and still pass.
    EXPECT_GT(covered, 100u);
}

}  // namespace
}  // namespace zyv::integrations::tray
