#pragma once
// What the thumbnail service and remote cover art share: the thumbs.db
// handle, a plugin item to be pictured, the pictures views draw and the
// answer of a look-up.

#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/thumbs/thumb_store.h"

namespace zyv::services {

/// The one thumbs.db connection of the process behind its lock. Storing art
/// holds the lock for the whole store; look-ups take it per statement.
using ThumbDb = library::ThumbStore;
using ImageBytes = std::vector<std::uint8_t>;

/// A plugin item pictured without a library row.
struct RemoteItem {
    std::string source;  // "plugin:" + id
    std::string key;     // the plugin's own key of the item
    bool operator==(const RemoteItem&) const = default;
};

/// source, "|", key: the cache key of a plugin item in memory and in thumbs.db.
std::string item_key_text(std::string_view source, std::string_view key);

/// A decoded thumbnail shared by every view that shows it. `id` is the
/// FNV-1a hash of the JPEG bytes it was decoded from, so identical bytes
/// give one picture.
struct Picture {
    QImage image;
    std::uint64_t id = 0;
};
using SharedPicture = std::shared_ptr<const Picture>;

/// Decodes JPEG thumbnail bytes; none when they do not decode. Any thread.
SharedPicture decode_picture(const ImageBytes& bytes);

struct ThumbLookup {
    enum class State : std::uint8_t { Ready, Loading, Missing };
    State state = State::Missing;
    SharedPicture picture;  // set for Ready only

    static ThumbLookup ready(SharedPicture p) { return {State::Ready, std::move(p)}; }
    static ThumbLookup loading() { return {State::Loading, nullptr}; }
    static ThumbLookup missing() { return {State::Missing, nullptr}; }
};

}  // namespace zyv::services
