#include "services/thumbs/thumbs.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace zyv::services {

Thumbs::Thumbs(std::optional<library::ThumbStore> store, QObject* parent)
    : QObject(parent), store_(std::move(store)) {}

SharedThumb Thumbs::thumbs_image(const std::string& path) {
    if (auto it = ready_.find(path); it != ready_.end()) {
        it->second.used = std::chrono::steady_clock::now();
        return it->second.image;
    }
    if (!store_ || loading_.contains(path)) return nullptr;
    loading_.insert(path);
    QPointer<Thumbs> self(this);
    auto* app = QCoreApplication::instance();
    QThreadPool::globalInstance()->start([self, app, store = *store_, path] {
        SharedThumb image;
        if (auto bytes = library::thumb_get_or_make(store, path)) {
            QImage decoded;
            if (decoded.loadFromData(bytes->data(), int(bytes->size())))
                image = std::make_shared<const QImage>(std::move(decoded));
        }
        if (!app) return;
        QMetaObject::invokeMethod(
            app,
            [self, path, image] {
                if (self) self->loaded(path, image);
            },
            Qt::QueuedConnection);
    });
    return nullptr;
}

void Thumbs::loaded(const std::string& path, SharedThumb image) {
    loading_.erase(path);
    ready_[path] = {std::move(image), std::chrono::steady_clock::now()};
    Q_EMIT changed();
}

SharedThumb thumbs_image(Thumbs* thumbs, const std::string& path) {
    return thumbs ? thumbs->thumbs_image(path) : nullptr;
}

}  // namespace zyv::services
