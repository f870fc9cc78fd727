#include "library/tags/read_track.h"

#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

#include "library/unicode_text.h"

namespace zyv::library {

ScannedTrack file_name_row(const std::filesystem::path& path) {
    ScannedTrack row;
    row.title = path.stem().string();
    std::string ext = path.extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    row.codec = ext;
    return row;
}

std::optional<ScannedTrack> read_track_tags(const std::filesystem::path& path) {
    try {
        TagLib::FileRef ref(path.c_str(), true, TagLib::AudioProperties::Average);
        if (ref.isNull()) return std::nullopt;
        ScannedTrack row = file_name_row(path);
        if (const auto* p = ref.audioProperties()) {
            row.duration_ms = static_cast<std::uint32_t>(p->lengthInMilliseconds());
            row.sample_rate = static_cast<std::uint32_t>(p->sampleRate());
            row.bitrate = static_cast<std::uint16_t>(p->bitrate());
        }
        if (auto* t = ref.tag()) {
            if (!t->title().isEmpty()) row.title = t->title().to8Bit(true);
            row.artist = t->artist().to8Bit(true);
            row.album = t->album().to8Bit(true);
        }
        return row;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace zyv::library
