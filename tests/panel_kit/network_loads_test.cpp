// The program's QML engines fetch nothing from the network: an address in a
// rich text's markup or an image's source reaches no server.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "kit_test_support.h"
#include "qml_warnings.h"
#include "support/request_log_server.h"

namespace zyv::panel_kit {
namespace {

TEST(NetworkLoads, RichTextImagesAndImageSourcesReachNoServer) {
    test::RequestLogServer server;
    ASSERT_TRUE(server.listening());
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    auto engine = test::make_kit_engine();
    // Both failed loads are reported by the engine itself.
    test::ExpectQmlWarning image_failed(QStringLiteral("QML Image: network loads are off"));
    test::ExpectQmlWarning text_failed(QStringLiteral("QML Text: network loads are off"));
    QString errors;
    const QString qml = QStringLiteral(
                            "import QtQuick\n"
                            "Item {\n"
                            "  width: 200; height: 100\n"
                            "  Text { textFormat: Text.RichText\n"
                            "         text: 'Probe <img src=\"%1/x.png\"> <b>bold</b>' }\n"
                            "  Image { objectName: 'image'; source: '%1/y.png' }\n"
                            "}\n")
                            .arg(base);
    auto root = test::create_qml(*engine, qml.toUtf8(), &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* image = test::find_named(root.get(), QStringLiteral("image"));
    ASSERT_TRUE(image);
    // Both loads have ended, failed, when the engine has reported both.
    ASSERT_TRUE(test::wait_until([&] {
        return image->property("status").toInt() == 3 && text_failed.seen() > 0;  // Image.Error
    })) << "the loads did not end";
    EXPECT_TRUE(server.requests().empty()) << server.listed();
}

}  // namespace
}  // namespace zyv::panel_kit
