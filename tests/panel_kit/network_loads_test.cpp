// The program's QML engines fetch nothing from the network: an address in a
// rich text's markup or an image's source reaches no server.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QQuickItem>
#include <QTcpServer>
#include <QTcpSocket>

#include "kit_test_support.h"
#include "qml_warnings.h"

namespace zyv::panel_kit {
namespace {

// A web server on 127.0.0.1 that answers every request 404 and keeps the
// request lines it read.
class CountingServer {
public:
    CountingServer() {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    buffer_[s] += s->readAll();
                    if (!buffer_[s].contains("\r\n\r\n")) return;
                    requests_.push_back(buffer_[s].left(buffer_[s].indexOf("\r\n")).toStdString());
                    s->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }
    const std::vector<std::string>& requests() const { return requests_; }

private:
    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> buffer_;
    std::vector<std::string> requests_;
};

TEST(NetworkLoads, RichTextImagesAndImageSourcesReachNoServer) {
    CountingServer server;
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
    EXPECT_TRUE(server.requests().empty()) << server.requests().front();
}

}  // namespace
}  // namespace zyv::panel_kit
