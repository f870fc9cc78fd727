/*
 * Searches the iTunes albums for cover candidates and derives both picture addresses of each from
 * the one small artwork address in the answer. A query without a search term sends nothing and
 * gives an empty list, as does an answer without a "results" list; a failed request is an error.
 */
#include "net/itunes/itunes.h"

#include <fmt/format.h>

#include "net/addresses.h"
#include "net/providers/album_term.h"
#include "net/providers/web.h"

namespace zyv::net {

// Replaces each size mark and leaves the rest as it is: with size 1000, "a/100x100bb.jpg" becomes
// "a/1000x1000bb.jpg". An address without the mark comes back unchanged.
std::string itunes_artwork_url(std::string_view url, unsigned size) {
    static constexpr std::string_view kSmall = "100x100bb";
    const std::string sized = fmt::format("{0}x{0}bb", size);
    std::string out;
    out.reserve(url.size() + 8);
    std::size_t at = 0;
    for (;;) {
        const std::size_t hit = url.find(kSmall, at);
        if (hit == std::string_view::npos) break;
        out.append(url.substr(at, hit - at));
        out += sized;
        // Goes on behind the mark just replaced, so the text in between is copied once.
        at = hit + kSmall.size();
    }
    out.append(url.substr(at));
    return out;
}

base::Result<std::vector<CoverCandidate>> itunes_album_search(const TrackQuery& query) {
    const std::string term = album_search_term(query);
    if (term.empty()) return std::vector<CoverCandidate>{};
    auto answer = web_json_get(service_address(Service::itunes) + "/search",
                               {{"term", term}, {"entity", "album"}, {"limit", "8"}});
    if (!answer) return base::fail(answer.error());
    std::vector<CoverCandidate> out;
    const core::Json* results = json_member(*answer, "results");
    if (!results || !results->is_array()) return out;
    for (const auto& album : *results) {
        const core::Json* art = json_member(album, "artworkUrl100");
        // An album without a textual address is left out, and get_ref below relies on the value
        // being a string.
        if (!art || !art->is_string()) continue;
        // Used as given, even when blank: the address is the service's own.
        const auto& address = art->get_ref<const std::string&>();
        CoverCandidate c;
        c.thumb_url = itunes_artwork_url(address, 256);
        c.image_url = itunes_artwork_url(address, 1000);
        c.title = json_member_text(album, "collectionName");
        c.artist = json_member_text(album, "artistName");
        c.provider = "itunes";
        // The size asked for in image_url, not one reported by the service.
        c.width = c.height = 1000;
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace zyv::net
