// The visualizers' shared colouring rule and choice lists, and their
// straight fill of thin bars into an image.
#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "panels/common/image_fill.h"
#include "panels/common/viz_canvas_item.h"
#include "panels/common/viz_gradient.h"

namespace zyv::panels {
namespace {

using core::GradientMode;
using design::Color;

design::Palette palette() {
    design::Palette p = design::dark_palette();
    p.accent = {0.8f, 0.2f, 0.0f, 1.0f};
    p.highlight = {0.0f, 1.0f, 0.4f, 0.6f};
    p.text_faint = {0.5f, 0.5f, 0.5f, 0.9f};
    return p;
}

void expect_color(Color got, Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-5) << what;
    EXPECT_NEAR(got.g, want.g, 1e-5) << what;
    EXPECT_NEAR(got.b, want.b, 1e-5) << what;
    EXPECT_NEAR(got.a, want.a, 1e-5) << what;
}

// The two custom ends run opposite ways: the colour channels climb from 0 to 1 while alpha falls
// from 1 to 0. A blend position of f therefore reads back directly as red f and alpha 1 - f.
const Color kBase{0, 0, 0, 1}, kTip{1, 1, 1, 0};

TEST(VizGradient, EndsOfEachMode) {
    const auto p = palette();
    // The theme ramp starts from the palette's text_faint colour but with an alpha of 0.4. The
    // palette above gives text_faint an alpha of 0.9, so passing that through unchanged would fail
    // here.
    const Color faint{0.5f, 0.5f, 0.5f, 0.4f};
    // Cover runs from accent towards highlight and ends 85 % of the way there, computed per
    // channel as accent + 0.85 * (highlight - accent). With this palette that is about red 0.12,
    // green 0.88, blue 0.34 and alpha 0.66, so alpha is blended like the colours.
    const Color cover_end{0.8f + 0.85f * -0.8f, 0.2f + 0.85f * 0.8f, 0.85f * 0.4f,
                          1.0f + 0.85f * -0.4f};
    struct Case {
        GradientMode mode;
        float t;
        Color want;
        const char* what;
    };
    // Positions of -0.5 and 3 lie outside the ramp and must give the end colours, not an
    // extrapolation. The curve stays at 1, so only the choice of ends is tested here.
    for (const Case& c : {
             Case{GradientMode::theme, -0.5f, faint, "theme below 0"},
             Case{GradientMode::theme, 0, faint, "theme at 0 has alpha 0.4"},
             Case{GradientMode::theme, 3, p.accent, "theme above 1 is accent"},
             Case{GradientMode::cover, -0.5f, p.accent, "cover below 0"},
             Case{GradientMode::cover, 3, cover_end, "cover stops at 85 %"},
             Case{GradientMode::custom, -0.5f, kBase, "custom below 0"},
             Case{GradientMode::custom, 3, kTip, "custom above 1"},
             Case{GradientMode::off, 0, p.accent, "off at 0"},
             Case{GradientMode::off, 0.7f, p.accent, "off at 0.7"},
         })
        expect_color(gradient_color(c.mode, kBase, kTip, c.t, 1.0f, p), c.want, c.what);
}

TEST(VizGradient, CurveIsClamped) {
    const auto p = palette();
    struct Case {
        float curve, factor;
    };
    // The curve is an exponent on the position, held between 0.25 and 4. At position 0.5, a curve
    // of 2 gives 0.25, a curve of 0 counts as 0.25 and gives about 0.84, and a curve of 9 counts
    // as 4 and gives 0.0625.
    for (const Case& c : {Case{2, 0.25f}, Case{0, std::pow(0.5f, 0.25f)},
                          Case{9, std::pow(0.5f, 4.0f)}, Case{1, 0.5f}}) {
        const Color got = gradient_color(GradientMode::custom, kBase, kTip, 0.5f, c.curve, p);
        EXPECT_NEAR(got.r, c.factor, 1e-5) << c.curve;
        EXPECT_NEAR(got.a, 1 - c.factor, 1e-5) << c.curve;
    }
    // With the gradient off, neither the position nor an out-of-range curve may change the accent.
    expect_color(gradient_color(GradientMode::off, kBase, kTip, 0.3f, 9, p), p.accent, "off");
}

TEST(VizGradient, ChoiceLists) {
    struct Case {
        std::vector<panel_api::SettingChoice> list;
        std::vector<std::string> ids;
    };
    for (const Case& c : {
             Case{gradient_choices(),
                  {"panel-size-off", "spectrum-gradient-theme", "spectrum-gradient-cover",
                   "shader-pick-custom"}},
             Case{orientation_choices(),
                  {"valign-bottom", "valign-top", "side-left", "side-right"}},
             Case{symmetry_choices(),
                  {"shader-pick-none", "spectrum-symmetry-forward", "spectrum-symmetry-reverse"}},
             Case{style_choices(),
                  {"spectrum-style-bars", "spectrum-style-blocks", "spectrum-style-line"}},
             Case{label_choices(),
                  {"panel-size-off", "spectrum-labels-pitch", "spectrum-labels-frequency"}},
         }) {
        // The sizes must match before the loop below indexes both lists by the same i.
        ASSERT_EQ(c.list.size(), c.ids.size());
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            EXPECT_EQ(c.list[i].label_id, c.ids[i]);
            // Each value equals its row number, so reordering a choice list without its
            // enumeration fails here.
            EXPECT_EQ(c.list[i].value, int(i)) << "values are the enumeration's order";
            EXPECT_FALSE(c.list[i].label.empty());
        }
    }
}

// Every channel value under every kind of source alpha: each covered pixel
// is the source plus the destination times (255 - alpha) / 255, rounded to
// the nearest; the pixels around the rectangle stay as they were.
TEST(ImageFill, SourceOverRoundsEveryChannelAndKeepsTheRest) {
    for (const int alpha : {1, 2, 77, 128, 200, 254, 255}) {
        // The width of 256 lets x serve as a channel value. Pixels in this format hold colours
        // already multiplied by alpha, so no channel may exceed its alpha: the translucent row 1
        // uses x / 2, x and x / 3 under alpha x.
        QImage image(256, 4, QImage::Format_ARGB32_Premultiplied);
        for (int x = 0; x < 256; ++x) {
            image.setPixel(x, 0, qRgba(x, 255 - x, (x * 7) % 256, 255));
            image.setPixel(x, 1, qRgba(x / 2, x, x / 3, x));
            image.setPixel(x, 2, qRgba(x, x, x, 255));
            image.setPixel(x, 3, qRgba(255 - x, x, 0, 255));
        }
        const QImage before = image.copy();
        const QColor colour(200, 40, 255, alpha);
        {
            // The painter lives in its own block so that it has finished with the image before any
            // pixel is read back.
            QPainter p(&image);
            // This covers columns 1 to 254 of rows 0 to 2. Columns 0 and 255 and the whole of row
            // 3 stay as a border that shows a fill reaching too far.
            fill_rect(p, QRectF(1, 0, 254, 3), colour);
        }
        const QRgb src = qPremultiply(colour.rgba());
        const int keep = 255 - alpha;
        // The source is premultiplied, so only the destination is scaled. With alpha 128, red 200
        // becomes 100, and a destination red of 51 keeps round(51 * 127 / 255) = 25, which makes
        // 125.
        auto over = [keep](int s, int d) { return s + int(std::lround(d * keep / 255.0)); };
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 256; ++x) {
                const QRgb was = before.pixel(x, y), got = image.pixel(x, y);
                if (y == 3 || x == 0 || x == 255) {
                    ASSERT_EQ(got, was) << "outside at " << x << "," << y << " alpha " << alpha;
                    continue;
                }
                const QRgb want = qRgba(over(qRed(src), qRed(was)), over(qGreen(src), qGreen(was)),
                                        over(qBlue(src), qBlue(was)), over(alpha, qAlpha(was)));
                ASSERT_EQ(got, want) << x << "," << y << " alpha " << alpha;
            }
    }
}

// A ramp filled straight into the image is the linear gradient the painter
// fills from the base edge to the opposite one: every edge, fractional
// bounds, translucent ends over a patterned background.
TEST(ImageFill, RampMatchesThePaintersGradient) {
    struct Case {
        Qt::Edge base;
        QRectF rect;
        QColor at_base, at_tip;
    };
    // The cases cover each base edge. The last one is only two pixels tall and ends exactly on the
    // image's bottom row, 98 + 2 = 100.
    const Case cases[] = {
        {Qt::BottomEdge, QRectF(3.3, 2.6, 5, 90.2), QColor(255, 0, 0), QColor(255, 0, 0, 64)},
        {Qt::TopEdge, QRectF(10, 0, 3, 60.5), QColor(20, 200, 90, 230), QColor(250, 30, 10, 40)},
        {Qt::LeftEdge, QRectF(0.5, 40.25, 70.5, 6), QColor(0, 0, 255), QColor(255, 255, 0)},
        {Qt::RightEdge, QRectF(12, 70, 100, 7.5), QColor(90, 90, 90, 102), QColor(255, 255, 255)},
        {Qt::BottomEdge, QRectF(50, 98, 3, 2), QColor(200, 40, 255), QColor(200, 40, 255, 64)},
    };
    for (const auto& c : cases) {
        QImage ours(128, 100, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x)
                ours.setPixel(x, y, qRgba((x * 2) % 256, (y * 5) % 256, (x + y) % 256, 255));
        // Both fills start from identical pixels, so a translucent end blends over the same
        // background in each image.
        QImage theirs = ours.copy();
        {
            QPainter p(&ours);
            fill_ramp(p, c.rect, c.base, c.at_base, c.at_tip);
        }
        {
            QPainter p(&theirs);
            const QRectF& r = c.rect;
            QLinearGradient g;
            // Stop 0 lies on the base edge and stop 1 on the opposite one. For a bottom base the
            // gradient line therefore runs upwards, from r.bottom() to r.top().
            switch (c.base) {
                case Qt::BottomEdge: g = QLinearGradient(0, r.bottom(), 0, r.top()); break;
                case Qt::TopEdge: g = QLinearGradient(0, r.top(), 0, r.bottom()); break;
                case Qt::LeftEdge: g = QLinearGradient(r.left(), 0, r.right(), 0); break;
                case Qt::RightEdge: g = QLinearGradient(r.right(), 0, r.left(), 0); break;
            }
            g.setColorAt(0, c.at_base);
            g.setColorAt(1, c.at_tip);
            p.fillRect(r, QBrush(g));
        }
        int worst = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
                worst =
                    std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        // Two steps per channel leave room for different rounding. The whole image is compared, so
        // painting outside the rectangle counts as well.
        EXPECT_LE(worst, 2) << "edge " << int(c.base) << " at " << c.rect.x() << "," << c.rect.y();
    }
}

// A canvas that wants motion asks for its next frame one refresh after its
// last render, not as soon as the swap comes back: without vsync that came at
// once, and a lone spectrum redrew at 75 to 95 frames a second.
TEST(FrameWait, WaitsOutTheRestOfARefresh) {
    struct Case {
        double since_s, hz;
        int expected;
    };
    // What is left of the refresh is rounded up: at 60 Hz a refresh is 16.67 ms, so 5 ms after a
    // render leaves 11.67 and gives 12, and 1.17 left gives 2. A remainder as small as 0.47 ms
    // gives 0, as does an overdue frame. A rate of zero, below zero or NaN counts as 60 Hz, while
    // a NaN elapsed time means no wait.
    const Case cases[] = {
        {0.0, 60.0, 17}, {0.005, 60.0, 12},       {0.0155, 60.0, 2},       {0.0162, 60.0, 0},
        {0.02, 60.0, 0}, {0.0, 144.0, 7},         {0.004, 144.0, 3},       {0.0, 0.0, 17},
        {0.0, -1.0, 17}, {0.0, std::nan(""), 17}, {std::nan(""), 60.0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frame_wait_ms(c.since_s, c.hz), c.expected)
            << c.since_s << " s after the render at " << c.hz << " Hz";
}

}  // namespace
}  // namespace zyv::panels
