#include "library/lyrics/bake_file.h"

#include <taglib/fileref.h>
#include <taglib/tfilestream.h>
#include <taglib/tpropertymap.h>

#include "library/text_trim.h"

namespace zyv::library {

std::optional<std::string> bake_file(const std::filesystem::path& path) {
    try {
        // Read-only: a file opened for writing, even unchanged, tells every
        // folder watcher that it was written when it closes, and the
        // catalogue's resync makes each lyrics panel read the file again.
        TagLib::FileStream stream(path.c_str(), true);
        if (!stream.isOpen()) return std::nullopt;
        TagLib::FileRef ref(&stream, false);
        if (ref.isNull()) return std::nullopt;
        const TagLib::PropertyMap props = ref.file()->properties();
        for (const char* key : {"LYRICS", "UNSYNCEDLYRICS"}) {
            const auto it = props.find(key);
            if (it == props.end()) continue;
            for (const TagLib::String& value : it->second) {
                std::string text = value.to8Bit(true);
                if (!is_blank(text)) return text;
            }
        }
    } catch (...) {
    }
    return std::nullopt;
}

}  // namespace zyv::library
