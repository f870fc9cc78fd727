// Text as the program draws it, in a window on a real display: from glyph
// masks, not distance fields, unless the environment says otherwise.
#include <gtest/gtest.h>

#include <QtQuick/private/qquickitem_p.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/startup/glyph_masks.h"
#include "panel_kit/kit_test_support.h"

namespace {

// The type names of the nodes under `node` that draw glyphs.
void glyph_nodes(QSGNode* node, std::vector<std::string>& out) {
    for (QSGNode* child = node->firstChild(); child; child = child->nextSibling()) {
        const std::string name = typeid(*child).name();
        if (name.find("GlyphNode") != std::string::npos) out.push_back(name);
        glyph_nodes(child, out);
    }
}

TEST(GlyphMasks, TextIsDrawnFromGlyphMasks) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Window {
            width: 320; height: 120; visible: true
            Text { objectName: "label"; text: "Meadow amber 0:08"; font.pixelSize: 13 }
            Text { objectName: "heading"; y: 40; text: "Amber"; font.pixelSize: 17; font.bold: true }
        })",
                      QUrl("qrc:/zyv-test/GlyphMasks.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(window, nullptr);
    if (window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        GTEST_SKIP() << "the software renderer draws text with its painter";
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++frames; });
    ASSERT_TRUE(zyv::test::wait_until([&] { return frames > 0; }));

    // The basic render loop renders on this thread: the nodes may be read here.
    for (const char* name : {"label", "heading"}) {
        auto* text = root->findChild<QQuickItem*>(name);
        ASSERT_NE(text, nullptr) << name;
        QSGNode* node = QQuickItemPrivate::get(text)->paintNode;
        ASSERT_NE(node, nullptr) << name;
        std::vector<std::string> glyphs;
        glyph_nodes(node, glyphs);
        ASSERT_FALSE(glyphs.empty()) << name;
        for (const std::string& type : glyphs)
            EXPECT_EQ(type.find("DistanceField"), std::string::npos) << name << ": " << type;
    }
}

TEST(GlyphMasks, ASettingGivenInTheEnvironmentIsKept) {
    // main chose the masks before this test ran; a user's own choice stays.
    const QByteArray chosen = qgetenv("QML_DISABLE_DISTANCEFIELD");
    qputenv("QML_DISABLE_DISTANCEFIELD", "0");
    zyv::startup::draw_text_from_glyph_masks();
    EXPECT_EQ(qgetenv("QML_DISABLE_DISTANCEFIELD"), "0");
    qputenv("QML_DISABLE_DISTANCEFIELD", chosen);
    EXPECT_EQ(chosen, "1");
}

}  // namespace

int main(int argc, char** argv) {
    qunsetenv("QML_DISABLE_DISTANCEFIELD");
    zyv::startup::draw_text_from_glyph_masks();
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
