/*
 * Answers with a portrait from the nearest source: the thumbnail file, then the stored picture,
 * then a Last.fm search and download. What a later source yields is written to the files, so the
 * next call stops earlier. An empty file is a settled "no picture", while a failed search or
 * download writes nothing and is tried again on the next call.
 */
#include "services/artists/portrait_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cmath>
#include <system_error>

#include "library/text_trim.h"

namespace zyv::services::artists {
namespace {

// The view borrows the bytes and must not outlive them.
std::string_view as_text(const Bytes& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::optional<Bytes> thumbnail_from(const Bytes& picture, const ArtistPaths& paths) {
    auto thumb = make_portrait_thumbnail(picture);
    if (!thumb) {
        // The picture stays; it is not downloaded again.
        mark_no_picture(paths.thumbnail);
        return std::nullopt;
    }
    write_cache_file(paths.thumbnail, as_text(*thumb));
    return thumb;
}

}  // namespace

std::optional<Bytes> make_portrait_thumbnail(const Bytes& picture) {
    QImage image;
    if (picture.empty() ||
        !image.loadFromData(reinterpret_cast<const uchar*>(picture.data()), int(picture.size())) ||
        image.isNull())
        return std::nullopt;
    // The smaller ratio makes both sides fit: 1000 × 500 gives min(0.256, 0.512), so 256 × 128.
    const double ratio =
        std::min(double(kPortraitSide) / image.width(), double(kPortraitSide) / image.height());
    // A 2000 × 2 strip would round to a height of 0 (2 × 0.128 = 0.256); the floor of 1 keeps the
    // image valid.
    const int w = std::max(1, int(std::lround(image.width() * ratio)));
    const int h = std::max(1, int(std::lround(image.height() * ratio)));
    image = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB888);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) ||
        !image.save(&buffer, "JPG", kPortraitQuality))
        return std::nullopt;
    return Bytes(jpeg.begin(), jpeg.end());
}

void mark_no_picture(const std::filesystem::path& path) {
    write_cache_file(path, {});
}

// Takes the track and release records along, as they lie in subfolders of this folder. The marks
// of no picture go too, so those artists are searched again.
void clear_artist_cache(const ArtistDeps& deps) {
    std::error_code ec;
    std::filesystem::remove_all(deps.folder(), ec);
}

base::Result<std::optional<Bytes>> artist_thumbnail(std::string_view name_in,
                                                    const ArtistDeps& deps) {
    const std::string name(library::trim_unicode(name_in));
    if (name.empty()) return std::optional<Bytes>();
    const ArtistPaths paths = artist_paths(name, deps);
    if (auto thumb = read_cache_file(paths.thumbnail)) {
        if (thumb->empty()) return std::optional<Bytes>();
        return std::optional(Bytes(thumb->begin(), thumb->end()));
    }
    if (auto picture = read_cache_file(paths.picture)) {
        if (picture->empty()) {
            mark_no_picture(paths.thumbnail);
            return std::optional<Bytes>();
        }
        return thumbnail_from(Bytes(picture->begin(), picture->end()), paths);
    }
    // Asked only after both files, so stored portraits still show with Last.fm off. No mark is
    // written, as nothing was learned about the artist.
    if (!deps.lastfm_enabled()) return std::optional<Bytes>();
    auto address = deps.picture_address(name);
    if (!address) return base::fail(address.error());
    if (!*address) {
        mark_no_picture(paths.picture);
        mark_no_picture(paths.thumbnail);
        return std::optional<Bytes>();
    }
    auto picture = deps.download(**address);
    if (!picture) return base::fail(picture.error());
    write_cache_file(paths.picture, as_text(*picture));
    return thumbnail_from(*picture, paths);
}

}  // namespace zyv::services::artists
