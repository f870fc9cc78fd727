// The scene graph's texture atlas as the program sizes it, in a window of the
// program's default size on a real display.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSGTextureProvider>

#include <memory>

#include "app/startup/texture_atlas.h"
#include "panel_kit/kit_test_support.h"

namespace {

// A square picture of the side its id names.
class Squares final : public QQuickImageProvider {
public:
    Squares() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        const int side = id.toInt();
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkCyan);
        if (size) *size = image.size();
        return image;
    }
};

TEST(TextureAtlas, SmallPicturesShareA512AtlasAndLargerOnesHaveTheirOwnTexture) {
    QQmlEngine engine;
    engine.addImageProvider("squares", new Squares);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Window {
            width: 1280; height: 720; visible: true
            Image { objectName: "icon"; source: "image://squares/16" }
            Image { objectName: "cover"; x: 100; source: "image://squares/200" }
        })",
                      QUrl("qrc:/zyv-test/Atlas.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(window, nullptr);
    if (window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        GTEST_SKIP() << "the software renderer has no atlas";
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++frames; });
    ASSERT_TRUE(zyv::test::wait_until([&] { return frames > 0; }));

    // The basic render loop renders on this thread, so the textures may be
    // read here.
    auto texture_of = [&](const char* name) -> QSGTexture* {
        auto* item = root->findChild<QQuickItem*>(name);
        return item && item->textureProvider() ? item->textureProvider()->texture() : nullptr;
    };
    QSGTexture* icon = texture_of("icon");
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->isAtlasTexture());
    const QRectF part = icon->normalizedTextureSubRect();
    EXPECT_DOUBLE_EQ(16 / part.width(), 512);
    EXPECT_DOUBLE_EQ(16 / part.height(), 512);
    QSGTexture* cover = texture_of("cover");
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->isAtlasTexture());
    EXPECT_EQ(cover->textureSize(), QSize(200, 200));
}

TEST(TextureAtlas, ASizeGivenInTheEnvironmentIsKept) {
    // main set the sizes before this test ran; a second call changes nothing,
    // as the first left a size a user had set.
    qputenv("QSG_ATLAS_WIDTH", "1024");
    zyv::startup::size_texture_atlas();
    EXPECT_EQ(qgetenv("QSG_ATLAS_WIDTH"), "1024");
    EXPECT_EQ(qgetenv("QSG_ATLAS_HEIGHT"), "512");
    EXPECT_EQ(qgetenv("QSG_ATLAS_SIZE_LIMIT"), "128");
}

}  // namespace

int main(int argc, char** argv) {
    qunsetenv("QSG_ATLAS_WIDTH");
    qunsetenv("QSG_ATLAS_HEIGHT");
    qunsetenv("QSG_ATLAS_SIZE_LIMIT");
    zyv::startup::size_texture_atlas();
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
