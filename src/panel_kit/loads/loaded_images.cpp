/*
 * Keeps a process-wide registry of encoded images by content hash, and of their decoded forms.
 * make_loaded_image() enters an image, its URL carries the id to the provider, and the provider
 * decodes it on a cache miss. One mutex guards both maps; the decoding itself runs outside it.
 */
#include "panel_kit/loads/loaded_images.h"

#include <QBuffer>
#include <QImageReader>

#include <map>
#include <mutex>

#include <fmt/format.h>

#include "base/hash.h"

namespace zyv::panel_kit {
namespace {

struct Registry {
    std::mutex lock;
    // Weak, so the registry does not keep the encoded bytes alive.
    std::map<std::uint64_t, std::weak_ptr<const LoadedImage>> known;
    // Independent of `known`: a decoded form can still be drawn after the encoded image has died,
    // until it is released by id.
    std::map<std::uint64_t, QImage> decoded;
};

// Never destroyed: images held by other statics may die after it would.
Registry& registry() {
    static auto* r = new Registry;
    return *r;
}

// The last holder gone, the image's name goes too, so a panel that shows
// picture after picture leaves no dead names behind. A newer live image of
// the same bytes keeps its name.
void forget(const LoadedImage* image) {
    const std::uint64_t id = image->id;
    delete image;
    auto& r = registry();
    std::lock_guard lock(r.lock);
    if (auto it = r.known.find(id); it != r.known.end() && it->second.expired()) r.known.erase(it);
}

}  // namespace

SharedImage make_loaded_image(std::vector<std::uint8_t> bytes, std::string format) {
    // Declared before the lock, so it is destroyed after the unlock. On the duplicate path this
    // copy dies at return and runs forget(), which takes the same non-recursive mutex.
    std::shared_ptr<LoadedImage> image(new LoadedImage, forget);
    // The hash has to be taken before `bytes` is moved from.
    image->id =
        base::fnv1a64(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    image->format = std::move(format);
    image->bytes = std::move(bytes);
    auto& r = registry();
    std::lock_guard lock(r.lock);
    // A new id gets an empty entry here and a dead image an expired one; both lock to null and are
    // then overwritten.
    if (auto existing = r.known[image->id].lock()) return existing;
    r.known[image->id] = image;
    return image;
}

QString loaded_image_url(const SharedImage& image) {
    if (!image) return {};
    return QStringLiteral("image://%1/%2")
        .arg(QLatin1String(kLoadedImageProviderId))
        .arg(QString::fromStdString(fmt::format("{:016x}", image->id)));
}

void release_loaded_image(std::uint64_t id) {
    auto& r = registry();
    std::lock_guard lock(r.lock);
    r.decoded.erase(id);
    // A live image keeps its name, so a later request can decode it again.
    if (auto it = r.known.find(id); it != r.known.end() && it->second.expired()) r.known.erase(it);
}

bool loaded_image_cached(std::uint64_t id) {
    auto& r = registry();
    std::lock_guard lock(r.lock);
    return r.decoded.contains(id);
}

LoadedImageCounts loaded_image_counts() {
    auto& r = registry();
    std::lock_guard lock(r.lock);
    return {r.known.size(), r.decoded.size()};
}

LoadedImageProvider::LoadedImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage LoadedImageProvider::requestImage(const QString& id, QSize* size, const QSize& requested) {
    bool ok = false;
    const std::uint64_t key = id.toULongLong(&ok, 16);
    if (!ok) return {};
    auto& r = registry();
    // Held outside the locked block, so the bytes survive the decoding and a last reference is
    // dropped without the mutex held.
    SharedImage image;
    {
        std::lock_guard lock(r.lock);
        // The cache holds the full-size picture and scales a copy per request: 400 by 200 asked
        // for at 100 by 100 comes back as 100 by 50, while `size` reports 400 by 200.
        if (auto it = r.decoded.find(key); it != r.decoded.end()) {
            if (size) *size = it->second.size();
            return requested.isValid()
                       ? it->second.scaled(requested, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                       : it->second;
        }
        if (auto it = r.known.find(key); it != r.known.end()) image = it->second.lock();
    }
    if (!image) return {};
    QByteArray bytes(reinterpret_cast<const char*>(image->bytes.data()),
                     qsizetype(image->bytes.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, QByteArray::fromStdString(image->format));
    QImage decoded = reader.read();
    if (decoded.isNull()) return {};
    {
        // Two threads may both miss and decode the same id; the later store replaces the earlier
        // with the same picture.
        std::lock_guard lock(r.lock);
        r.decoded[key] = decoded;
    }
    if (size) *size = decoded.size();
    return requested.isValid()
               ? decoded.scaled(requested, Qt::KeepAspectRatio, Qt::SmoothTransformation)
               : decoded;
}

}  // namespace zyv::panel_kit
