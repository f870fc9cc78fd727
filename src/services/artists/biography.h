#pragma once
// The biography panel's facts about an artist: the Last.fm facts with the
// ten most played tracks, the TheAudioDB profile and the pictures, kept in
// the artists folder and answered from there while current (30 days, the
// same interface language). The files are the whole state: nothing is held
// between calls. Blocking; call it from a background task.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "services/artists/artist_files.h"
#include "services/artists/artist_images.h"
#include "services/artists/artist_records.h"

namespace zyv::services::artists {

inline constexpr std::uint64_t kArtistEntryLife = 2592000;  // 30 days, in seconds
inline constexpr std::size_t kTopTrackCount = 10;

struct ArtistBiography {
    ArtistInfo info;
    ArtistProfile profile;  // the empty profile when the entry has none
    std::vector<ArtistImage> backgrounds;
    ArtistImage portrait;
    ArtistImage banner;
    std::optional<EncodedImage> fanart;  // the main background, even when left out above
};

/// None for an empty name or when no facts are known; a failure only when
/// nothing usable is cached. With `force` every fetch and download runs.
base::Result<std::optional<ArtistBiography>> fetch_artist_biography(
    std::string_view name, bool force, const ArtistDeps& deps = artist_deps());

/// The language part of a locale tag: "en" of "en-CA".
std::string request_language(std::string_view locale);
/// Whether a cached entry may answer without asking Last.fm again.
bool entry_current(const ArtistEntry& entry, std::string_view language,
                   std::optional<std::uint64_t> now);

}  // namespace zyv::services::artists
