#pragma once
// Pictures loaded in the background (covers, thumbnails) as the renderer
// gets them: encoded bytes with their format, named by the bytes' hash, so
// two loads of the same picture are the same image. QML draws one through
// "image://zyv-loaded/<id as 16 hex digits>", which decodes it once and
// keeps the decoded form until the image is released.

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QObject>
#include <QQuickImageProvider>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zyv::panel_kit {

struct LoadedImage {
    std::uint64_t id = 0;  // 64-bit FNV-1a of the bytes
    std::string format;    // "png", "jpeg", "webp", "gif", "svg", "bmp", "tiff"
    std::vector<std::uint8_t> bytes;
};
using SharedImage = std::shared_ptr<const LoadedImage>;

inline constexpr const char* kLoadedImageProviderId = "zyv-loaded";

/// A shared image of the bytes, known to the provider while it lives. Any
/// thread.
SharedImage make_loaded_image(std::vector<std::uint8_t> bytes, std::string format);

/// The URL QML draws it by; empty for none.
QString loaded_image_url(const SharedImage& image);

/// Drops the decoded form of image `id` from the cache. Any thread.
void release_loaded_image(std::uint64_t id);
/// Whether a decoded form of `id` is cached (for tests).
bool loaded_image_cached(std::uint64_t id);
/// How many images are known by id, and how many decoded forms are kept
/// (for tests).
struct LoadedImageCounts {
    std::size_t known = 0, decoded = 0;
};
LoadedImageCounts loaded_image_counts();

class LoadedImageProvider final : public QQuickImageProvider {
public:
    LoadedImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

}  // namespace zyv::panel_kit
