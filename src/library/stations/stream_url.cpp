/*
 * Classifies a URL by its scheme and then by how its path ends, working on a trimmed, lower-cased
 * copy.
 */
#include "library/stations/stream_url.h"

#include <string>

#include "library/text_trim.h"

namespace zyv::library {

StreamUrlKind classify_stream_url(std::string_view url) {
    std::string s(trim_unicode(url));
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    if (s.rfind("http://", 0) != 0 && s.rfind("https://", 0) != 0) return StreamUrlKind::NotStream;
    // With no '?' or '#' the whole text is kept. "live.pls?x=1" is judged as "live.pls", whereas
    // "live?f=a.pls" counts as direct.
    const std::string_view head = std::string_view(s).substr(0, s.find_first_of("?#"));
    auto ends = [&](std::string_view suffix) {
        return head.size() >= suffix.size() && head.substr(head.size() - suffix.size()) == suffix;
    };
    if (ends(".m3u8")) return StreamUrlKind::Hls;
    if (ends(".m3u") || ends(".pls")) return StreamUrlKind::Playlist;
    return StreamUrlKind::Direct;
}

}  // namespace zyv::library
