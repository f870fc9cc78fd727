// Panel shaders are compiled while the program runs: a fragment shader is baked
// with Qt Shader Tools, written as a .qsb file (the only form ShaderEffect loads
// in Qt 6.4) and drawn by a ShaderEffect through the OpenGL path.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtShaderTools/private/qshaderbaker_p.h>

#include <memory>

#include "ui_test_support.h"

namespace {

// ShaderEffect fills qt_Matrix and qt_Opacity by name, and its default vertex stage supplies
// qt_TexCoord0 at location 0. The left half comes out red and the right half blue, with no green
// anywhere, so the window's background can be told apart.
constexpr const char* kFragment = R"(#version 440
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};
void main() {
    vec4 left = vec4(1.0, 0.0, 0.0, 1.0);
    vec4 right = vec4(0.0, 0.0, 1.0, 1.0);
    fragColor = (qt_TexCoord0.x < 0.5 ? left : right) * qt_Opacity;
}
)";

// On failure the returned shader is invalid and the reason is in the log. The log pointer is
// written unconditionally and must not be null.
QShader bake(const char* source, QString* log) {
    QShaderBaker baker;
    baker.setGeneratedShaderVariants({QShader::StandardShader});
    // One package carries SPIR-V and GLSL for both ES and desktop contexts, so the OpenGL path can
    // pick the variant its context accepts.
    baker.setGeneratedShaders({
        {QShader::SpirvShader, QShaderVersion(100)},
        {QShader::GlslShader, QShaderVersion(100, QShaderVersion::GlslEs)},
        {QShader::GlslShader, QShaderVersion(120)},
        {QShader::GlslShader, QShaderVersion(150)},
    });
    baker.setSourceString(source, QShader::FragmentStage);
    QShader shader = baker.bake();
    *log = baker.errorMessage();
    return shader;
}

TEST(ShaderBake, BrokenSourceReportsAnError) {
    QString log;
    QShader shader = bake("#version 440\nvoid main() { undefined_call(); }\n", &log);
    EXPECT_FALSE(shader.isValid());
    EXPECT_FALSE(log.isEmpty());
}

TEST(ShaderBake, BakedShaderDrawsInAShaderEffect) {
    QString log;
    QShader shader = bake(kFragment, &log);
    ASSERT_TRUE(shader.isValid()) << log.toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("split.frag.qsb");
    {
        // The file closes at the end of this block, which flushes it before ShaderEffect reads it.
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(shader.serialized());
    }

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QByteArray(R"(
        import QtQuick
        import QtQuick.Window
        Window {
            width: 200; height: 100; color: "#00ff00"
            property alias source: effect.fragmentShader
            ShaderEffect { id: effect; anchors.fill: parent }
        })"),
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(window, nullptr);
    // The path is known only at run time, so it goes in through the alias, before the first frame
    // is grabbed.
    window->setProperty("source", QUrl::fromLocalFile(path));

    QImage frame = zyv::test::grab_first_frame(window);
    ASSERT_FALSE(frame.isNull());
    // With RGB32 the pixels read as opaque and compare exactly with qRgb values.
    frame = frame.convertToFormat(QImage::Format_RGB32);
    const int w = frame.width(), h = frame.height();
    // The samples sit at a quarter and three quarters of the width, x 50 and 150 in a frame 200
    // wide, well away from the colour edge at 100.
    EXPECT_EQ(frame.pixel(w / 4, h / 2), qRgb(255, 0, 0));
    EXPECT_EQ(frame.pixel(3 * w / 4, h / 2), qRgb(0, 0, 255));
    // The window's own green must be covered everywhere.
    EXPECT_EQ(zyv::test::count_near(frame, qRgb(0, 255, 0)), 0);
}

}  // namespace
