/*
 * Derives a short display name from a playable location: the last path component of a file, the
 * last address piece of a stream, or an item's own display text. An empty string means that no
 * name could be derived.
 */
#include "library/projection/playable_label.h"

#include <vector>

#include "library/projection/text_helpers.h"

namespace zyv::library {

std::string stream_label(std::string_view address) {
    // Query and fragment go first, so a slash or "://" inside them can't be taken for part of the
    // path.
    address = address.substr(0, address.find_first_of("?#"));
    if (const auto scheme = address.find("://"); scheme != std::string_view::npos)
        address.remove_prefix(scheme + 3);
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= address.size(); ++i) {
        // The end of the text closes the last piece like a slash does. Empty pieces are skipped,
        // so "host/live/" still gives "live".
        if (i == address.size() || address[i] == '/') {
            if (i > start) pieces.push_back(address.substr(start, i - start));
            start = i + 1;
        }
    }
    if (pieces.empty()) return {};
    return std::string(pieces.back());  // the last piece after the host, else the host
}

std::string playable_label(const PlayableLocation& location) {
    if (const auto* file = std::get_if<PlayableFile>(&location)) {
        // "/music/album/" and "/music/album/." name the folder "album": the
        // slashes and "." after the last component are not components.
        std::string_view text = file->path.native();
        // Endings can be mixed, so one character goes per round: "album/./" becomes "album/.",
        // "album/", then "album". The size check keeps a lone "/", which has no filename and gives
        // an empty label.
        for (;;) {
            if (text.size() > 1 && text.back() == '/')
                text.remove_suffix(1);
            else if (text.size() > 1 && text.ends_with("/."))
                text.remove_suffix(1);
            else
                break;
        }
        const auto name = std::filesystem::path(text).filename();
        if (name.empty() || name == "." || name == "..") return {};
        return lossy_utf8(name.native());
    }
    if (const auto* stream = std::get_if<PlayableStream>(&location))
        return stream_label(stream->address);
    if (const auto* item = std::get_if<PlayableItem>(&location)) return item->display;
    return {};
}

}  // namespace zyv::library
