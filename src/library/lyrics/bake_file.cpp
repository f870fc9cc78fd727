#include "library/lyrics/bake_file.h"

#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

#include "library/text_trim.h"

namespace zyv::library {

std::optional<std::string> bake_file(const std::filesystem::path& path) {
    try {
        TagLib::FileRef ref(path.c_str(), false);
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
