#pragma once
// The preset browser's thumbnail image cache. Tiles show their thumbnail
// with an Image whose source is `thumb_url` and whose `cache` is off, so the
// decoded image lives here only (at most 240 of them, least recently used
// out first) and a texture goes with its image element. The image provider
// of the address hands each request over to the cache of its browser on the
// UI thread; a miss reads and decodes the file on a pool thread, once per
// key however many tiles wait for it. Built by the browser on the UI thread.

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "panel_api/preset_browser/thumb_store.h"

class QQmlEngine;

namespace zyv::panel_api::preset_browser {

/// One request for an image: made on Qt's image reader thread, answered on
/// the UI thread. The response may go before the answer comes; the lock keeps
/// it alive while it is told.
struct ThumbWaiter {
    std::mutex mutex;
    QObject* response = nullptr;  // the provider's response, while it lives
    QImage image;                 // null after a failure
    bool answered = false;
    /// The first answer counts; later ones are dropped.
    void answer(QImage result);
};

class ThumbCache : public QObject {
    Q_OBJECT
public:
    explicit ThumbCache(QObject* parent = nullptr);
    ~ThumbCache() override;

    /// The address of `file` through this cache.
    QString thumb_url(const QString& file) const;
    /// Forgets failed files (the source's revision moved); returns whether
    /// any was forgotten, so their tiles ask again.
    bool forget_failed() { return store_.forget_failed() > 0; }
    const ThumbStore& store() const { return store_; }
    /// Loads started so far (each one read of a file).
    std::uint64_t loads_started() const { return loads_; }

    /// The cache a `thumb_url` names, or null. UI thread.
    static ThumbCache* find(std::uint64_t id);
    /// Answers `waiter` now (a stored image, a failure) or when its load ends.
    void request(const QString& file, std::shared_ptr<ThumbWaiter> waiter);

Q_SIGNALS:
    /// A load ended (either way); the views showing the file draw again.
    void loaded(quint64 key);

private:
    void finish_load(std::uint64_t key, std::optional<QImage> image);

    struct Alive;
    std::shared_ptr<Alive> alive_;
    std::uint64_t id_;
    ThumbStore store_;
    std::unordered_map<std::uint64_t, std::vector<std::shared_ptr<ThumbWaiter>>> waiting_;
    std::uint64_t loads_ = 0;
};

/// Puts the cache's image provider into the engine of the QML object that
/// holds it; the browser's view holds one.
class PresetThumbProvider : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
public:
    using QObject::QObject;
    void classBegin() override;
    void componentComplete() override {}
};

void install_preset_thumbs(QQmlEngine& engine);

}  // namespace zyv::panel_api::preset_browser
