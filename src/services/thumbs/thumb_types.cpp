/*
 * Builds the text key plugin items are cached under, and turns JPEG bytes into pictures that views
 * can share.
 */
#include "services/thumbs/thumb_types.h"

#include "base/hash.h"

namespace zyv::services {

std::string item_key_text(std::string_view source, std::string_view key) {
    std::string out;
    out.reserve(source.size() + 1 + key.size());
    out.append(source).append("|").append(key);
    return out;
}

SharedPicture decode_picture(const ImageBytes& bytes) {
    QImage image;
    if (bytes.empty() || !image.loadFromData(bytes.data(), int(bytes.size()), "JPEG") ||
        image.isNull())
        return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->image = std::move(image);
    // The id comes from the encoded bytes, not the pixels, so two encodings of one image count as
    // two pictures.
    picture->id =
        base::fnv1a64(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return picture;
}

}  // namespace zyv::services
