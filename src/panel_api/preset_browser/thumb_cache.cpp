/*
 * Loads and shares decoded thumbnails for two kinds of caller: image items that call request
 * directly, and Qt's image provider, which posts to the UI thread first. A request is answered at
 * once from the store or parked in waiting_ under the file's key. The first miss starts a read on
 * a pool thread, whose result is queued back to finish_load to answer the parked waiters. The
 * store, waiting_ and the table of caches have no lock and belong to the UI thread; the mutexes
 * guard the waiters and the link from pool threads to the cache.
 */
#include "panel_api/preset_browser/thumb_cache.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QThreadPool>
#include <QUrl>

#include <atomic>
#include <mutex>
#include <utility>

namespace zyv::panel_api::preset_browser {

namespace {

constexpr char kProviderId[] = "zyv-preset-thumbs";

std::unordered_map<std::uint64_t, ThumbCache*>& caches() {
    static std::unordered_map<std::uint64_t, ThumbCache*> all;
    return all;
}

// Starts at 1 and does not reuse a number, so 0 can stand for no cache, and an address that
// outlives its cache finds nothing rather than another cache.
std::uint64_t next_id() {
    static std::uint64_t id = 0;
    return ++id;
}

}  // namespace

class ThumbResponse : public QQuickImageResponse {
public:
    explicit ThumbResponse(std::shared_ptr<ThumbWaiter> waiter) : waiter_(std::move(waiter)) {
        std::lock_guard lock(waiter_->mutex);
        waiter_->response = this;
    }
    // Taking the lock waits out an answer that is just signalling this response; a later answer
    // sees null and signals nobody.
    ~ThumbResponse() override {
        std::lock_guard lock(waiter_->mutex);
        waiter_->response = nullptr;
    }
    QQuickTextureFactory* textureFactory() const override {
        std::lock_guard lock(waiter_->mutex);
        return waiter_->image.isNull()
                   ? nullptr
                   : QQuickTextureFactory::textureFactoryForImage(waiter_->image);
    }
    QString errorString() const override {
        std::lock_guard lock(waiter_->mutex);
        // Shown nowhere: a tile without its thumbnail keeps its empty box.
        return waiter_->answered && waiter_->image.isNull() ? QStringLiteral("no image")
                                                            : QString();
    }

private:
    std::shared_ptr<ThumbWaiter> waiter_;
};

void ThumbWaiter::answer(QImage result) {
    std::function<void()> then;
    {
        std::lock_guard lock(mutex);
        if (answered) return;
        answered = true;
        image = std::move(result);
        if (response) Q_EMIT static_cast<QQuickImageResponse*>(response)->finished();
        // The callback is taken out under the lock but run after it, because it may lock the same
        // mutex, which is not recursive.
        then = std::exchange(told, {});
    }
    if (then) then();
}

bool parse_thumb_id(const QString& id, std::uint64_t& cache, QString& file) {
    const int slash = id.indexOf('/');
    // "3/a%2Fb.png" gives cache 3 and file "a/b.png": slashes within the file are encoded, so the
    // first plain one ends the number. An id with no slash, or with nothing before it, is refused.
    if (slash <= 0) return false;
    bool ok = false;
    cache = id.left(slash).toULongLong(&ok);
    if (!ok) return false;
    file = QUrl::fromPercentEncoding(id.mid(slash + 1).toUtf8());
    return true;
}

namespace {

class ThumbProvider : public QQuickAsyncImageProvider {
public:
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize&) override {
        auto waiter = std::make_shared<ThumbWaiter>();
        auto* response = new ThumbResponse(waiter);
        std::uint64_t cache = 0;
        QString file;
        if (!parse_thumb_id(id, cache, file)) cache = 0;
        // The table of caches is read only on the UI thread, hence the hop. A malformed id has
        // become 0 here and is answered with a null image, so its response still finishes.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [cache, file, waiter] {
                if (ThumbCache* c = ThumbCache::find(cache)) {
                    c->request(file, waiter);
                } else {
                    waiter->answer({});
                }
            },
            Qt::QueuedConnection);
        return response;
    }
};

}  // namespace

// Lets a pool thread hand a decoded image back only while the cache lives.
struct ThumbCache::Alive {
    std::mutex mutex;
    ThumbCache* cache = nullptr;
};

ThumbCache::ThumbCache(QObject* parent)
    : QObject(parent), alive_(std::make_shared<Alive>()), id_(next_id()) {
    alive_->cache = this;
    caches()[id_] = this;
}

ThumbCache::~ThumbCache() {
    {
        std::lock_guard lock(alive_->mutex);
        alive_->cache = nullptr;
    }
    caches().erase(id_);
    // Parked waiters get a null image, since no load can answer them any more and their responses
    // would never finish.
    for (auto& [key, list] : waiting_)
        for (auto& waiter : list) waiter->answer({});
}

ThumbCache* ThumbCache::find(std::uint64_t id) {
    auto it = caches().find(id);
    return it == caches().end() ? nullptr : it->second;
}

QString ThumbCache::thumb_url(const QString& file) const {
    // The file goes in last, because a later arg call could take percent sequences in it for place
    // markers.
    return QStringLiteral("image://%1/%2/%3")
        .arg(QLatin1String(kProviderId))
        .arg(id_)
        .arg(QString::fromUtf8(QUrl::toPercentEncoding(file)));
}

void ThumbCache::request(const QString& file, std::shared_ptr<ThumbWaiter> waiter) {
    const std::uint64_t key = thumb_key(file);
    auto found = store_.lookup(key);
    switch (found.answer) {
        case ThumbStore::Answer::Ready: waiter->answer(std::move(found.image)); return;
        case ThumbStore::Answer::Failed: waiter->answer({}); return;
        case ThumbStore::Answer::Pending: waiting_[key].push_back(std::move(waiter)); return;
        case ThumbStore::Answer::Load: break;
    }
    waiting_[key].push_back(std::move(waiter));
    ++loads_;
    std::shared_ptr<Alive> alive = alive_;
    QThreadPool::globalInstance()->start([alive, key, file] {
        QImageReader reader(file);
        reader.setDecideFormatFromContent(true);
        QImage image = reader.read();
        std::optional<QImage> result;
        if (!image.isNull()) result = std::move(image);
        // Held while posting, so the destructor, which takes the same lock, cannot run on between
        // the check and the call.
        std::lock_guard lock(alive->mutex);
        if (!alive->cache) return;
        // Queued to the cache: dropped with it if it goes before this runs.
        QMetaObject::invokeMethod(
            alive->cache, [cache = alive->cache, key, result] { cache->finish_load(key, result); },
            Qt::QueuedConnection);
    });
}

void ThumbCache::finish_load(std::uint64_t key, std::optional<QImage> image) {
    // Evicted images go from here; an image element that shows one keeps its
    // own texture until it goes itself.
    store_.complete(key, image);
    // The list is taken out before anyone is answered, as a callback may make a new request and
    // change waiting_.
    auto list = std::move(waiting_[key]);
    waiting_.erase(key);
    for (auto& waiter : list) waiter->answer(image ? *image : QImage());
    Q_EMIT loaded(quint64(key));
}

void install_preset_thumbs(QQmlEngine& engine) {
    // The engine owns the provider it is given; a second call for the same engine finds it and
    // adds none.
    if (!engine.imageProvider(QLatin1String(kProviderId)))
        engine.addImageProvider(QLatin1String(kProviderId), new ThumbProvider);
}

void PresetThumbProvider::classBegin() {
    if (QQmlEngine* engine = qmlEngine(this)) install_preset_thumbs(*engine);
}

}  // namespace zyv::panel_api::preset_browser
