#include "panel_kit/loads/local_loads.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>

namespace zyv::panel_kit {

namespace {

// A reply that failed before anything was sent: it reports the failure and
// its end from the event loop, as a real reply does, so its reader has
// connected by then.
class RefusedReply : public QNetworkReply {
public:
    RefusedReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request,
                 QObject* parent)
        : QNetworkReply(parent) {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        // Opened first: opening clears the error text.
        QNetworkReply::open(QIODevice::ReadOnly);
        setError(ContentAccessDenied, QStringLiteral("network loads are off"));
        setFinished(true);
        QMetaObject::invokeMethod(
            this,
            [this] {
                Q_EMIT errorOccurred(ContentAccessDenied);
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    }
    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

// Lives on the thread of whoever made it (the engine makes one per loader
// thread).
class RefusingNetworkAccess : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice*) override {
        return new RefusedReply(op, request, this);
    }
};

class RefusingFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override {
        return new RefusingNetworkAccess(parent);
    }
};

}  // namespace

void refuse_network_loads(QQmlEngine& engine) {
    // Called from the engine's loader threads too, so it keeps no state.
    static RefusingFactory factory;
    if (!engine.networkAccessManagerFactory()) engine.setNetworkAccessManagerFactory(&factory);
}

}  // namespace zyv::panel_kit
