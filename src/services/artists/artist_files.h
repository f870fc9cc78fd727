#pragma once
// The artists folder of the data folder: the file stem of a key text, the
// artist key text and the files kept per artist, reading a cache file whole
// and replacing one atomically, and what the artist service reaches outside
// itself (the web clients, the clock, the locale), which tests replace.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "net/audiodb/audiodb.h"
#include "net/lastfm/metadata.h"
#include "net/musicbrainz/release_facts.h"
#include "net/providers/records.h"

namespace zyv::services::artists {

inline constexpr std::string_view kTarget = "zyv_services::artists";

using Bytes = std::vector<std::uint8_t>;

/// 16 lower-case hex digits of FNV-1a 64 over the text's bytes.
std::string cache_file_stem(std::string_view key_text);
/// The name trimmed and folded for matching; the trimmed name itself when
/// the fold leaves nothing (punctuation only).
std::string artist_key_text(std::string_view name);

/// The cache files of one artist, all directly in the artists folder.
struct ArtistPaths {
    std::filesystem::path entry;       // .json: the artist entry
    std::filesystem::path picture;     // .img: as downloaded; empty: known to have none
    std::filesystem::path banner;      // .banner
    std::filesystem::path background;  // .bg
    std::array<std::filesystem::path, 3> more_backgrounds;  // .bg2, .bg3, .bg4
    std::filesystem::path thumbnail;  // .thumb: JPEG; empty: known to have none
};

/// What the artist service uses outside itself.
struct ArtistDeps {
    std::function<std::filesystem::path()> folder;  // the artists folder
    std::function<std::string()> locale;            // the interface locale's tag
    /// Whole seconds since 1970; none when the clock is earlier.
    std::function<std::optional<std::uint64_t>()> now;
    std::function<bool()> lastfm_enabled;
    std::function<bool()> musicbrainz_enabled;
    std::function<base::Result<std::optional<net::ArtistInfo>>(std::string_view artist,
                                                               std::string_view language)>
        artist_info;
    std::function<base::Result<std::vector<net::TopTrack>>(std::string_view artist,
                                                           std::size_t limit)>
        top_tracks;
    std::function<base::Result<std::optional<net::AudioDbArtist>>(const std::string& artist)>
        audiodb_artist;
    /// The address of the artist's picture, none when none qualifies.
    std::function<base::Result<std::optional<std::string>>(const std::string& artist)>
        picture_address;
    std::function<base::Result<Bytes>(const std::string& url)> download;
    std::function<base::Result<std::optional<net::TrackStats>>(
        std::string_view artist, std::string_view title, std::optional<std::string_view> user)>
        track_stats;
    /// Empty lists also for failed look-ups.
    std::function<std::vector<std::string>(std::string_view artist, std::string_view album)>
        album_tags;
    std::function<std::vector<std::string>(std::string_view artist)> artist_tags;
    std::function<base::Result<std::optional<net::ReleaseFacts>>(const net::TrackQuery&)>
        release_facts;
};
/// The program's: the data folder, the web clients and the system clock.
const ArtistDeps& artist_deps();

ArtistPaths artist_paths(std::string_view name, const ArtistDeps& deps = artist_deps());

/// A file's whole content; none when it cannot be read.
std::optional<std::string> read_cache_file(const std::filesystem::path& path);
/// Creates the file's folder with its parents, then replaces the file
/// through a temporary file of this writer's own beside it, so a crash or a
/// second writer never leaves a cut-short file. Failures are ignored.
void write_cache_file(const std::filesystem::path& path, std::string_view bytes);
/// Removes, anywhere below `folder`, the temporary files write_cache_file
/// left when its process ended between the write and the rename: names
/// ending in ".tmp-<pid>-<n>" whose process is gone. A running process's
/// own are kept. Returns how many went. Any thread; failures are skipped.
std::size_t remove_stale_write_temps(const std::filesystem::path& folder);
/// Whether the file's metadata can be read (an empty file exists).
bool cache_file_exists(const std::filesystem::path& path);

/// now − fetched, 0 for a time in the future; none when the clock is unknown.
std::optional<std::uint64_t> entry_age(std::uint64_t fetched, std::optional<std::uint64_t> now);

}  // namespace zyv::services::artists
