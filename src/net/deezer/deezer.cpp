/*
 * Searches Deezer for an artist's portrait and for album covers, asking for at most eight hits
 * each time. Both searches build their address with search_url and take the hits from the "data"
 * list, treating an answer without that list as an empty success. They differ in how they fail:
 * the portrait search passes on the error of web_json_get, while the album search goes through
 * described_get, which words the failure itself.
 */
#include "net/deezer/deezer.h"

#include <fmt/format.h>

#include "http/form.h"
#include "i18n/text_util.h"
#include "net/addresses.h"
#include "net/providers/album_term.h"
#include "net/providers/matching.h"
#include "net/providers/web.h"

namespace zyv::net {
namespace {

std::string search_url(std::string_view what) {
    return service_address(Service::deezer) + "/search/" + std::string(what);
}

// The album search words a failed call the way the cover editor shows it:
// the address first, then the failure with libcurl's own words.
base::Result<core::Json> described_get(const std::string& url) {
    http::curl::Request request;
    request.url = url;
    auto read = read_success_body(request);
    // Comes first so that an error status is reported as such, whatever became of the body. The
    // address shown is the one that answered; after a redirect the requested one is added in
    // brackets.
    if (const auto& refused = read.head; refused && refused->status >= 400) {
        const std::string& final_url = refused->url.empty() ? url : refused->url;
        std::string text = fmt::format("{}: status code {}", final_url, refused->status);
        if (refused->redirects > 0) text += fmt::format(" (redirected from {})", url);
        return base::fail(std::move(text));
    }
    // Tested before read.got, so an answer over the cap gets this text whatever read.got holds.
    if (read.over) return base::fail(fmt::format("the answer exceeds the {} byte cap", kTextCap));
    if (!read.got)
        return base::fail(fmt::format("{}: {}", url, failure_description(read.got.error())));
    return parse_json(repair_utf8(std::move(read.body)));
}

// The pointer refers into `answer`, which must stay alive while the list is walked.
const core::Json* data_array(const core::Json& answer) {
    const core::Json* data = json_member(answer, "data");
    return data && data->is_array() ? data : nullptr;
}

}  // namespace

base::Result<std::optional<std::string>> deezer_artist_search(const std::string& name) {
    const std::string trimmed(i18n::text::trim(name));
    if (trimmed.empty()) return std::optional<std::string>{};
    auto answer = web_json_get(search_url("artist"), {{"q", trimmed}, {"limit", "8"}});
    if (!answer) return base::fail(answer.error());
    const core::Json* data = data_array(*answer);
    if (!data) return std::optional<std::string>{};
    const std::string wanted = normalize_match_text(trimmed);
    for (const auto& artist : *data) {
        // A match without a usable picture does not end the search; a later artist of the same
        // name may still supply one.
        if (normalize_match_text(json_member_text(artist, "name")) != wanted) continue;
        std::string picture = json_member_text(artist, "picture_xl");
        if (picture.empty()) picture = json_member_text(artist, "picture_big");
        // "/artist//" is an address without an image identifier: a placeholder.
        if (!picture.empty() && picture.find("/artist//") == std::string::npos)
            return std::optional<std::string>(std::move(picture));
    }
    return std::optional<std::string>{};
}

base::Result<std::vector<CoverCandidate>> deezer_album_search(const TrackQuery& query) {
    const std::string term = album_search_term(query);
    if (term.empty()) return std::vector<CoverCandidate>{};
    auto answer =
        described_get(http::with_query(search_url("album"), {{"q", term}, {"limit", "8"}}));
    if (!answer) return base::fail(answer.error());
    std::vector<CoverCandidate> out;
    const core::Json* data = data_array(*answer);
    if (!data) return out;
    for (const auto& album : *data) {
        std::string xl = json_member_text(album, "cover_xl");
        // The largest cover is required, while a missing "cover_big" is made good by using the
        // large one as thumbnail too.
        if (xl.empty()) continue;
        CoverCandidate c;
        c.thumb_url = json_member_text(album, "cover_big");
        // Has to copy before the next line moves xl away, or the thumbnail could be left empty.
        if (c.thumb_url.empty()) c.thumb_url = xl;
        c.image_url = std::move(xl);
        c.title = json_member_text(album, "title");
        if (const core::Json* artist = json_member(album, "artist"))
            c.artist = json_member_text(*artist, "name");
        c.provider = "deezer";
        // Set as fixed values; the size is not read from the answer.
        c.width = c.height = 1000;
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace zyv::net
