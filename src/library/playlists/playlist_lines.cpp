/*
 * Cuts playlist text into the lines that name entries, without copying, so text must outlive the
 * result.
 */
#include "library/playlists/playlist_lines.h"

#include "library/text_trim.h"

namespace zyv::library {

std::vector<std::string_view> playlist_lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const auto lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = trim_unicode(line);
        // Tested after trimming, so an indented "#" line is dropped too.
        if (!line.empty() && line.front() != '#') out.push_back(line);
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return out;
}

}  // namespace zyv::library
