#pragma once
// Cover art for the song a station plays now, found by the in-band artist and
// title alone: one search over the enabled cover providers, the best match
// scoring at least 0.5, one download of at most 2 MiB. Nothing is kept here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "net/providers/records.h"

namespace zyv::services {

inline constexpr std::string_view kRadioArtTarget = "zyv_services::radio_art";
inline constexpr std::size_t kStationArtCap = 2097152;
inline constexpr float kStationArtMinScore = 0.5f;

/// Artist and title trimmed, album empty; none when either is empty.
std::optional<net::TrackQuery> station_art_query(std::string_view artist, std::string_view title);

/// What the search goes through; the program's providers by default.
struct StationArtDeps {
    std::function<bool()> enabled;
    std::function<base::Result<std::vector<net::CoverCandidate>>(const net::TrackQuery&)> search;
    std::function<base::Result<std::vector<std::uint8_t>>(const std::string& url)> download;
};

/// The bytes as the provider sent them; none on any failure. Blocking.
std::optional<std::vector<std::uint8_t>> radio_station_art(const net::TrackQuery& query,
                                                           const StationArtDeps& deps = {});

}  // namespace zyv::services
