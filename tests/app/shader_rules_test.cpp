// WGSL's results where GLSL's differ, drawn: each tiny shader is built and
// baked by build_shader_program and drawn by a ShaderEffect from its .qsb
// files; it paints green when the rule holds on the GPU, red otherwise.
// The values come from the varying uv, so nothing folds at translation.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

#include "panel_api/shaders/shader_program.h"
#include "ui_test_support.h"

namespace {

// Checks WGSL semantics by letting each rule judge itself on the GPU. source_of places a rule's
// expression in the condition of a small shader, the test builds one program per rule and lays
// them out as a row of cells in one window, and the centre of each cell is read from a single
// frame. The loop that reads the frame walks kRules in the same order as the loop that filled the
// cells, so the index alone ties a colour to its rule.
struct Rule {
    const char* what;
    const char* check;  // a bool expression over `zero`, an i32 0, and `fzero`, an f32 0
};

// The operands are picked so that another reading gives another answer: -7 % 3 is -1 when
// truncated but 2 when floored, a shift by 33 masked to five bits is a shift by 1 and gives 2, and
// clamp(5, 3, 1) is min(max(5, 3), 1) = 1. A new row must be a bool expression and should involve
// zero or fzero, or it may be folded before it reaches the GPU.
const Rule kRules[] = {
    {"integer remainder truncates", "(-7 + zero) % 3 == -1"},
    {"float remainder truncates", "(-7.5 + fzero) % 2.0 == -1.5"},
    {"float to integer saturates", "i32(3e9 + fzero) == 2147483647"},
    {"integer division by zero gives the dividend", "(1 + zero) / zero == 1"},
    {"select takes false then true", "select(0.0, 1.0, zero == 0) == 1.0"},
    {"switch picks its case", "pick(2 + zero) == 2"},
    {"the minimum over -1 is the minimum", "(-2147483647 - 1 + zero) / (zero - 1) == -2147483647 - 1"},
    {"the minimum's remainder by -1 is 0", "(-2147483647 - 1 + zero) % (zero - 1) == 0"},
    {"shift counts are masked", "(1 << u32(33 + zero)) == 2"},
    {"an index past the end reads the last element", "array(1, 2, 3)[5 + zero] == 3"},
    {"an endless loop ends with the loop budget", "spin(zero) == 1"},
    {"continue runs the continuing block, which sees the body's names", "rounds(zero) == 66"},
    {"a remainder takes the dividend's sign", "(7 + zero) % -3 == 1 && (7.5 + fzero) % -2.0 == 1.5"},
    {"NaN converts to 0", "i32(sqrt(fzero - 1.0)) == 0 && u32(sqrt(fzero - 1.0)) == 0u"},
    {"float to u32 saturates", "u32(fzero - 3.5) == 0u && u32(fzero + 5e9) == 4294967295u"},
    {"a negative index reads the first element", "array(1, 2, 3)[zero - 1] == 1"},
    {"round takes halves to even", "round(fzero + 2.5) == 2.0 && round(fzero - 0.5) == 0.0"},
    {"clamp is min of max", "clamp(fzero + 5.0, 3.0, 1.0) == 1.0"},
};

// uv.x is not negative inside a cell, so min(uv.x, 0.0) is 0 there, yet the translator can't know
// it. spin(0) sets n to 1 and would never leave its loop unaided. rounds(0) adds 10 for each i
// from 0 to 5 and leaves with i at 6, so 60 + 6 = 66; the continues at 2 and 4 must still run the
// step, or i would stick.
std::string source_of(const Rule& rule) {
    return std::string(
               "fn pick(v: i32) -> i32 {\n"
               "    switch v { case 1: { return 10; } case 2, 3: { return 2; } default: { return "
               "0; } }\n"
               "}\n"
               "fn spin(v: i32) -> i32 { var n = v; while n >= 0 { n = n | 1; } return n; }\n"
               "fn rounds(v: i32) -> i32 {\n"
               "    var i = v;\n"
               "    var n = 0;\n"
               "    loop {\n"
               "        let step = 1;\n"
               "        n += 10;\n"
               "        switch i { case 2: { continue; } default: { } }\n"
               "        if i == 4 { continue; }\n"
               "        continuing { i += step; break if i >= 6; }\n"
               "    }\n"
               "    return n + i;\n"
               "}\n"
               "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
               "    let fzero = min(uv.x, 0.0);\n"
               "    let zero = i32(fzero);\n"
               "    if (") +
           rule.check +
           ") { return vec4<f32>(0.0, 1.0, 0.0, 1.0); }\n"
           "    return vec4<f32>(1.0, 0.0, 0.0, 1.0);\n"
           "}\n";
}

TEST(ShaderRules, EveryRuleDrawsGreen) {
    QVariantList cells;
    for (const Rule& rule : kRules) {
        auto built = zyv::panel_api::build_shader_program(1, source_of(rule), {}, std::nullopt);
        // A rule that doesn't build ends the whole test here, with its name in the message, since
        // the window needs every cell.
        ASSERT_TRUE(built.has_value()) << rule.what << ": " << built.error().message;
        const auto* program = zyv::panel_api::shader_program(1, *built);
        ASSERT_TRUE(program);
        // Only the file locations are copied into the cell, so the program pointer isn't needed
        // after this turn of the loop.
        cells.push_back(
            QVariantMap{{"vertex", QUrl::fromLocalFile(program->vertex_qsb)},
                        {"fragment", QUrl::fromLocalFile(program->passes[0].fragment_qsb)}});
    }
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("cells", cells);
    QQmlComponent component(&engine);
    // The blue ground differs from both answers: a cell that stays blue drew nothing, while a red
    // one ran and found its rule broken.
    component.setData(QByteArray(R"(
        import QtQuick
        import QtQuick.Window
        Window {
            width: 40 * cells.length; height: 40; color: "#0000ff"; visible: true
            Rectangle { id: plate; width: 4; height: 4; color: "black" }
            ShaderEffectSource { id: blank; sourceItem: plate; hideSource: true; width: 4; height: 4 }
            Row {
                Repeater {
                    model: cells
                    ShaderEffect {
                        width: 40; height: 40
                        vertexShader: modelData.vertex
                        fragmentShader: modelData.fragment
                        property variant tex0: blank
                        property variant tex1: blank
                        property variant tex2: blank
                        property point resolution: Qt.point(40, 40)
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
    // RGB32 reads back with full alpha, as qRgb gives it, so the comparison below can be exact.
    frame = frame.convertToFormat(QImage::Format_RGB32);
    const double scale = double(frame.width()) / window->width();
    for (std::size_t i = 0; i < std::size(kRules); ++i) {
        const QPoint centre(int((40 * i + 20) * scale), int(20 * scale));
        // No tolerance is needed, as channels of 0 and 1 land exactly on 0 and 255. EXPECT lets
        // the remaining rules report after one fails.
        EXPECT_EQ(frame.pixel(centre), qRgb(0, 255, 0)) << kRules[i].what;
    }
}

}  // namespace
