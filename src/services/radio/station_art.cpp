/*
 * Turns an in-band artist and title into a provider query, then into image bytes, in a chain where
 * a failing step ends with no art. The steps run in order: the switch, the search, the scoring,
 * the download and the size check. Failed searches, failed downloads and oversized images leave a
 * debug line.
 */
#include "services/radio/station_art.h"

#include "base/log.h"
#include "net/providers/cover_search.h"
#include "net/providers/matching.h"
#include "net/providers/switches.h"
#include "net/providers/web.h"

namespace zyv::services {
namespace {

std::string_view trim(std::string_view s) {
    constexpr std::string_view blank = " \t\n\r\f\v";
    const auto start = s.find_first_not_of(blank);
    if (start == std::string_view::npos) return {};
    return s.substr(start, s.find_last_not_of(blank) - start + 1);
}

}  // namespace

// Trimming comes before the empty test, so an artist of blanks counts as missing. The query owns
// copies and may outlive the views.
std::optional<net::TrackQuery> station_art_query(std::string_view artist, std::string_view title) {
    artist = trim(artist);
    title = trim(title);
    // A stream title without " - " has no artist, so no art.
    if (artist.empty() || title.empty()) return std::nullopt;
    net::TrackQuery q;
    q.artist = std::string(artist);
    q.title = std::string(title);
    return q;
}

std::optional<std::vector<std::uint8_t>> radio_station_art(const net::TrackQuery& query,
                                                           const StationArtDeps& deps) {
    // Asked first, so a switched-off lookup sends no search.
    const bool on = deps.enabled ? deps.enabled() : net::cover_lookup_enabled();
    if (!on) return std::nullopt;
    auto found = deps.search ? deps.search(query) : net::find_cover_art(query);
    if (!found) {
        base::log_debug(kRadioArtTarget, "radio art: search failed: {}", found.error().message);
        return std::nullopt;
    }
    // Points into `found`, which must stay alive and unchanged until the download has used the
    // address. With scores 0.4, 0.7 and 0.7, the first misses the minimum, the second is taken and
    // the third does not replace it.
    const net::CoverCandidate* best = nullptr;
    float best_score = 0;
    for (const auto& candidate : *found) {
        const float score = net::match_score(query, candidate);
        // Strictly greater: on a tie the providers' earlier candidate stays.
        if (score >= kStationArtMinScore && (!best || score > best_score)) {
            best = &candidate;
            best_score = score;
        }
    }
    if (!best) return std::nullopt;
    auto bytes =
        deps.download ? deps.download(best->image_url) : net::fetch_image_bytes(best->image_url);
    if (!bytes) {
        base::log_debug(kRadioArtTarget, "radio art: fetch failed: {}", bytes.error().message);
        return std::nullopt;
    }
    // Exactly 2097152 bytes still pass.
    if (bytes->size() > kStationArtCap) {
        base::log_debug(kRadioArtTarget, "radio art: {} bytes is past the cap", bytes->size());
        return std::nullopt;
    }
    return std::move(*bytes);
}

}  // namespace zyv::services
