// The grading prelude on the GPU, pixel by pixel: a shader made by
// with_grade_prelude grades one colour handed in through the free slots
// (13 to 15) under theme values written by write_grade_slots, and the
// readback (linear light, as the prelude works) is checked against what
// each mode means. Each case is its own ShaderEffect in one window.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVector4D>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "design/color.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_kit/grade/grade_theme.h"
#include "ui_test_support.h"

namespace {

using zyv::design::Color;
using zyv::panel_kit::grade_theme;
using Rgb = std::array<float, 3>;  // linear light

// Grades one known colour per case on the GPU and checks the pixel that comes back. A row of
// kCases is packed into sixteen slots, handed to a ShaderEffect as four vectors, graded by the one
// program the cells share, and read from the centre of its cell in a single grabbed frame. The
// row's own predicate then judges the result, with the OKLab helpers where lightness or hue
// matters and a plain channel comparison elsewhere. Theme colours are encoded and pass through
// linear_of before comparison, while pixels and readings are linear already.
constexpr char kSource[] =
    "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
    "    return vec4<f32>(grade(params.signals[3].yzw), 1.0);\n"
    "}\n";

// OKLab of a linear colour, by the published definition: the test's own
// yardstick for lightness and hue.
Rgb oklab(const Rgb& c) {
    // Each row of weights sums to 1, so a grey gives three equal roots: white comes out with
    // lightness 1 and almost no chroma. The input has to be linear; encoded values would give a
    // wrong lightness.
    const float l = std::cbrt(0.4122214708f * c[0] + 0.5363325363f * c[1] + 0.0514459929f * c[2]);
    const float m = std::cbrt(0.2119034982f * c[0] + 0.6806995451f * c[1] + 0.1073969566f * c[2]);
    const float s = std::cbrt(0.0883024619f * c[0] + 0.2817188376f * c[1] + 0.6299787005f * c[2]);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
            1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}
// The angle is in radians from -pi to pi. It means little for a grey, whose two chroma terms are
// near zero, so the cases ask for it only where colour is expected.
float hue_of(const Rgb& c) {
    const Rgb lab = oklab(c);
    return std::atan2(lab[2], lab[1]);
}
float hue_gap(float a, float b) {
    // Takes the short way round the circle: 3.1 and -3.1 differ by 6.2, which the remainder brings
    // to about -0.08, so the gap is 0.08 and not nearly a full turn.
    const float d = std::remainder(a - b, 2.0f * std::numbers::pi_v<float>);
    return std::abs(d);
}
// The sRGB decoding curve for one channel: 0.1 becomes about 0.010 and 0.6 about 0.32.
float linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
Rgb linear_of(Color c) {
    return {linear(c.r), linear(c.g), linear(c.b)};
}
// The tolerance applies to each channel alone and allows two steps of the 8-bit frame plus
// rounding. It is about 0.0098, just under kDark's linear 0.010, so a black left at 0 still fails
// against kDark.
bool near(const Rgb& a, const Rgb& b, float tolerance = 2.5f / 255) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}
std::string text(const Rgb& c) {
    return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

const Color kDark{0.1f, 0.1f, 0.1f, 1.0f};
const Color kLight{0.95f, 0.95f, 0.95f, 1.0f};
const Color kAccent{0.2f, 0.5f, 0.9f, 1.0f};
const Color kGreyAccent{0.6f, 0.6f, 0.6f, 1.0f};
const Rgb kBlack{0, 0, 0}, kWhite{1, 1, 1};
// Three different channels, so an exchange of two of them would show.
const Rgb kSome{0.2f, 0.4f, 0.6f};
const Rgb kRed{0.8f, 0.1f, 0.1f};
const Rgb kBlue{0, 0, 1};
// Has to stand above kCases, which copies it into tint_hue while the table is being initialised;
// within one file such values are set up in the order they are written.
const float kGreenHue = hue_of({0.1f, 0.8f, 0.1f});

// One row of the table. background, accent and cover are encoded colours, pixel is linear, and
// tint_hue is an angle in radians as hue_of gives it. holds receives the linear reading and
// decides the case; an empty cover means the theme has none.
struct Case {
    const char* what;
    std::uint8_t mode;
    Color background, accent;
    std::optional<Color> cover;
    Rgb pixel;
    float tint_hue, tint_amount;
    std::function<bool(const Rgb& out)> holds;
};

const Case kCases[] = {
    {"mode 0 keeps the picture's colours",
     0,
     kLight,
     kAccent,
     {},
     kSome,
     0,
     0,
     [](const Rgb& out) { return near(out, kSome); }},
    {"mode 1 on a dark theme changes nothing",
     1,
     kDark,
     kAccent,
     {},
     kSome,
     0,
     0,
     [](const Rgb& out) { return near(out, kSome); }},
    {"mode 1 on a light theme turns black white",
     1,
     kLight,
     kAccent,
     {},
     kBlack,
     0,
     0,
     [](const Rgb& out) { return near(out, kWhite); }},
    {"mode 1 on a light theme turns white black",
     1,
     kLight,
     kAccent,
     {},
     kWhite,
     0,
     0,
     [](const Rgb& out) { return near(out, kBlack); }},
    // Turned over, blue is far out of gamut: its lightness and hue stay and
    // its chroma is cut until it fits.
    {"mode 1 fits a turned blue into the gamut",
     1,
     kLight,
     kAccent,
     {},
     kBlue,
     0,
     0,
     [](const Rgb& out) {
         // Blue's lightness is about 0.45, so turned over it should be about 0.55. The last
         // condition asks for a chroma above 0.1 (0.01 squared), because a result cut all the way
         // to grey could meet the lightness and still be wrong.
         const float want = 1.0f - oklab(kBlue)[0];
         return std::abs(oklab(out)[0] - want) < 0.03f &&
                hue_gap(hue_of(out), hue_of(kBlue)) < 0.1f &&
                oklab(out)[1] * oklab(out)[1] + oklab(out)[2] * oklab(out)[2] > 0.01f;
     }},
    {"mode 2 puts black on the background",
     2,
     kDark,
     kAccent,
     {},
     kBlack,
     0,
     0,
     [](const Rgb& out) { return near(out, linear_of(kDark)); }},
    {"mode 2 puts white on the accent",
     2,
     kDark,
     kAccent,
     {},
     kWhite,
     0,
     0,
     [](const Rgb& out) { return near(out, linear_of(kAccent)); }},
    {"mode 3 puts black on a grey background",
     3,
     kDark,
     kAccent,
     {},
     kBlack,
     0,
     0,
     [](const Rgb& out) { return near(out, linear_of(kDark)); }},
    // White ramps to the accent's lightness at the cover's hue: a green cover
    // makes it green, where mode 2 would give the blue accent.
    {"mode 3 ramps white toward the cover's hue", 3, kDark, kAccent, Color{0.1f, 0.8f, 0.1f, 1.0f},
     kWhite, 0, 0,
     [](const Rgb& out) {
         // The cover is encoded while kGreenHue comes from the same three numbers taken as linear;
         // the two hues lie only about 0.01 apart, well inside the 0.1 allowed.
         return hue_gap(hue_of(out), kGreenHue) < 0.1f &&
                std::abs(oklab(out)[0] - oklab(linear_of(kAccent))[0]) < 0.03f;
     }},
    // A red pixel shows it: mode 2 ramps by lightness alone to a grey, where
    // the cover ramp would keep the pixel's own chroma.
    {"mode 3 with a grey accent and no cover is mode 2",
     3,
     kDark,
     kGreyAccent,
     {},
     kRed,
     0,
     0,
     [](const Rgb& out) {
         // Comparing the reading with its own green channel tests for grey without fixing the
         // level. The level then has to lie clearly between the ends of the ramp, from about 0.03
         // to 0.30.
         return near(out, Rgb{out[1], out[1], out[1]}) && out[1] > linear_of(kDark)[1] + 0.02f &&
                out[1] < linear_of(kGreyAccent)[1] - 0.02f;
     }},
    {"a tint of amount 0 leaves the colour",
     0,
     kDark,
     kAccent,
     {},
     kRed,
     kGreenHue,
     0,
     [](const Rgb& out) { return near(out, kRed); }},
    {"a full tint turns the hue all the way",
     0,
     kDark,
     kAccent,
     {},
     kRed,
     kGreenHue,
     1,
     [](const Rgb& out) {
         // Lightness is checked beside the hue, since a tint should turn the colour without making
         // it brighter or darker.
         return hue_gap(hue_of(out), kGreenHue) < 0.08f &&
                std::abs(oklab(out)[0] - oklab(kRed)[0]) < 0.03f;
     }},
    {"a tint above 1 counts as 1",
     0,
     kDark,
     kAccent,
     {},
     kRed,
     kGreenHue,
     3,
     [](const Rgb& out) { return hue_gap(hue_of(out), kGreenHue) < 0.08f; }},
    {"half a tint turns half way",
     0,
     kDark,
     kAccent,
     {},
     kRed,
     kGreenHue,
     0.5f,
     [](const Rgb& out) {
         // Despite its name this is the whole signed turn, halved on the next line. Red lies near
         // 0.41 and green near 2.50, so the turn is about 2.09 and the expected hue about 1.45.
         const float half = std::remainder(kGreenHue - hue_of(kRed), 2 * std::numbers::pi_v<float>);
         return hue_gap(hue_of(out), hue_of(kRed) + half / 2) < 0.08f;
     }},
};

TEST(ShaderGrade, EachModeGradesThePixelAsItSays) {
    auto built = zyv::panel_api::build_shader_program(
        1, zyv::panel_kit::with_grade_prelude(kSource), {}, std::nullopt);
    ASSERT_TRUE(built.has_value()) << built.error().message;
    const auto* program = zyv::panel_api::shader_program(1, *built);
    ASSERT_TRUE(program);
    QVariantList cells;
    for (const Case& c : kCases) {
        std::array<float, 16> slots{};
        // The theme is written first, and the tint and pixel slots are set after it, so the values
        // of the case are the ones that stand. The backgrounds are greys, so the red channel alone
        // tells light (0.95) from dark (0.1).
        zyv::panel_kit::write_grade_slots(
            grade_theme(c.mode, c.background.r > 0.5f, c.background, c.accent, c.cover), slots);
        slots[1] = c.tint_hue;
        slots[2] = c.tint_amount;
        for (int i = 0; i < 3; ++i) slots[13 + i] = c.pixel[i];
        QVariantMap cell{{"vertex", QUrl::fromLocalFile(program->vertex_qsb)},
                         {"fragment", QUrl::fromLocalFile(program->passes[0].fragment_qsb)}};
        // Slot n becomes component n % 4 of vector n / 4: slot 13 is the y of signals3, where
        // kSource starts reading. The keys must match the names the QML below reads from
        // modelData.
        for (int v = 0; v < 4; ++v)
            cell.insert(
                "signals" + QString::number(v),
                QVector4D(slots[4 * v], slots[4 * v + 1], slots[4 * v + 2], slots[4 * v + 3]));
        cells.push_back(cell);
    }
    QQmlEngine engine;
    // Set before the component is created, because the window's width and the Repeater both read
    // it.
    engine.rootContext()->setContextProperty("cells", cells);
    QQmlComponent component(&engine);
    // The magenta ground makes a cell that drew nothing stand out, and the small black plate gives
    // the three texture inputs something to sample.
    component.setData(QByteArray(R"(
        import QtQuick
        import QtQuick.Window
        Window {
            width: 20 * cells.length; height: 20; color: "#ff00ff"; visible: true
            Rectangle { id: plate; width: 4; height: 4; color: "black" }
            ShaderEffectSource { id: blank; sourceItem: plate; hideSource: true; width: 4; height: 4 }
            Row {
                Repeater {
                    model: cells
                    ShaderEffect {
                        width: 20; height: 20
                        vertexShader: modelData.vertex
                        fragmentShader: modelData.fragment
                        property size resolution: Qt.size(20, 20)
                        property real time: 0
                        property real delta: 0
                        property vector4d mouse
                        property vector4d user_meta0
                        property vector4d user_meta1
                        property variant tex0: blank
                        property variant tex1: blank
                        property variant tex2: blank
                        property vector4d signals0: modelData.signals0
                        property vector4d signals1: modelData.signals1
                        property vector4d signals2: modelData.signals2
                        property vector4d signals3: modelData.signals3
                    }
                }
            }
        })"),
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    QImage frame = zyv::test::grab_first_frame(window);
    ASSERT_FALSE(frame.isNull());
    frame = frame.convertToFormat(QImage::Format_RGB32);
    // The frame may hold more pixels than the window has units. At a scale of 2 the centre of cell
    // 3 is at (60 + 10) * 2 = 140.
    const double scale = double(frame.width()) / window->width();
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const QRgb p = frame.pixel(int((20 * i + 10) * scale), int(10 * scale));
        // Only divided by 255, not decoded: the shader returns its linear values straight into the
        // frame.
        const Rgb out{qRed(p) / 255.0f, qGreen(p) / 255.0f, qBlue(p) / 255.0f};
        EXPECT_TRUE(kCases[i].holds(out)) << kCases[i].what << ": " << text(out);
    }
    // Kept until after the readback, since the cells draw from this program's files.
    zyv::panel_api::release_shader_program(1, *built);
}

}  // namespace
