#pragma once
// A web server on 127.0.0.1 for the tests that show the program fetches
// nothing: it answers every request 404 and keeps the request lines it read.
// Served by the test's own event loop (UI thread); link Qt6::Network.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <map>
#include <string>
#include <vector>

namespace zyv::test {

class RequestLogServer {
public:
    RequestLogServer() {
        listening_ = server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    QByteArray& got = buffers_[s];
                    got += s->readAll();
                    if (!got.contains("\r\n\r\n")) return;
                    requests_.push_back(got.left(got.indexOf("\r\n")).toStdString());
                    buffers_.erase(s);
                    s->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
                    buffers_.erase(s);
                    s->deleteLater();
                });
            }
        });
    }
    bool listening() const { return listening_; }
    quint16 port() const { return server_.serverPort(); }
    /// The request lines ("GET /x.png HTTP/1.1") in the order they came.
    const std::vector<std::string>& requests() const { return requests_; }
    /// They, one a line, for a failure message.
    std::string listed() const {
        std::string out;
        for (const auto& r : requests_) out += "\n  " + r;
        return out;
    }

private:
    QTcpServer server_;
    bool listening_ = false;
    std::map<QTcpSocket*, QByteArray> buffers_;
    std::vector<std::string> requests_;
};

}  // namespace zyv::test
