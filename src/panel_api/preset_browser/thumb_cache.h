#pragma once
// The preset browser's thumbnail image cache. Tiles show their thumbnail
// with a PresetThumbImage whose source is `thumb_url`, which asks this cache
// for it, so the decoded image lives here (at most 240 of them, least
// recently used out first) and in the tiles that show it. An image element
// given the address goes through the image provider, which hands each
// request over to the cache of its browser on the UI thread; a miss reads
// and decodes the file on a pool thread, once per key however many tiles
// wait for it. Built by the browser on the UI thread.

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>

#include <cstdint>
#include <functional>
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
    /// Run on the UI thread once answered, for a waiter made there.
    std::function<void()> told;
    /// The first answer counts; later ones are dropped.
    void answer(QImage result);
};

/// The cache and file a `thumb_url` names ("<cache>/<file>" after the
/// scheme and provider); false when it names none.
bool parse_thumb_id(const QString& id, std::uint64_t& cache, QString& file);

class ThumbCache : public QObject {
    Q_OBJECT
public:
    explicit ThumbCache(QObject* parent = nullptr);
    ~ThumbCache() override;

    /// The address of `file` through this cache.
    QString thumb_url(const QString& file) const;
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
