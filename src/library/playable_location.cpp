/*
 * Turns a location into a short display text by cutting strings only, without touching the disk or
 * network.
 */
#include "library/playable_location.h"

namespace zyv::library {

std::string playable_label(const PlayableLocation& location) {
    if (const auto* u = std::get_if<UrlLocation>(&location)) {
        std::string_view s = u->url;
        // Cut first, so that a slash inside the query is not taken for a path separator.
        s = s.substr(0, s.find_first_of("?#"));
        if (const auto scheme = s.find("://"); scheme != std::string_view::npos) s.remove_prefix(scheme + 3);
        std::string_view last;
        while (!s.empty()) {
            const auto slash = s.find('/');
            const std::string_view seg = s.substr(0, slash);
            // Empty segments are skipped, so "host/a/b.mp3/" still gives "b.mp3".
            if (!seg.empty()) last = seg;
            if (slash == std::string_view::npos) break;
            s.remove_prefix(slash + 1);
        }
        return std::string(last);
    }
    if (const auto* p = std::get_if<std::filesystem::path>(&location)) return p->filename().string();
    return {};
}

}  // namespace zyv::library
