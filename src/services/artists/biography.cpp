/*
 * Answers a request for an artist's biography from the cache, filling gaps from the web first.
 * fetch_artist_biography reads the entry, renews it when entry_current says no, adds top tracks
 * and profile where they are missing, has the pictures downloaded and writes the entry back once.
 * answer_of then builds the result from the entry and the image files, so it has to run after the
 * downloads. A failed look-up leaves its part empty or as it was, and the next call tries an empty
 * part again.
 */
#include "services/artists/biography.h"

#include <algorithm>

#include "base/log.h"
#include "library/text_trim.h"

namespace zyv::services::artists {
namespace {

// Borrows the bytes, so the view is good only while the vector lives.
std::string_view as_text(const Bytes& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Downloads `address` into `file` unless the file is there (or when forced).
// Every failure on the way leaves the file as it was.
void download_into(const ArtistDeps& deps, const std::filesystem::path& file,
                   const std::optional<std::string>& address, bool force) {
    if (!address || (!force && cache_file_exists(file))) return;
    auto bytes = deps.download(*address);
    if (!bytes) return;
    write_cache_file(file, as_text(*bytes));
}

void download_pictures(const ArtistDeps& deps, const ArtistPaths& paths, const ArtistEntry& entry,
                       const std::string& name, bool force) {
    // An empty picture file also exists, so an artist marked as having no picture is not searched
    // for again unless forced.
    if (force || !cache_file_exists(paths.picture)) {
        // Nothing found writes nothing, so the search runs again next time.
        if (auto address = deps.picture_address(name); address && *address)
            download_into(deps, paths.picture, *address, true);
    }
    if (!entry.profile) return;
    const auto& p = *entry.profile;
    download_into(deps, paths.banner, p.banner, force);
    download_into(deps, paths.background, p.fanart, force);
    // Index 0 is passed over, as the main background comes from `fanart`. Of five addresses, 1, 2
    // and 3 go to .bg2, .bg3 and .bg4, and the last is left out. answer_of pairs addresses and
    // files by the same indexes.
    for (std::size_t i = 1; i <= 3 && i < p.fanarts.size(); ++i)
        download_into(deps, paths.more_backgrounds[i - 1], p.fanarts[i], force);
}

// The entry must have its `info`, which is dereferenced unchecked; both callers test it first.
ArtistBiography answer_of(const ArtistEntry& entry, const ArtistPaths& paths) {
    ArtistBiography out;
    out.info = *entry.info;
    out.profile = entry.profile.value_or(ArtistProfile{});
    const auto& p = out.profile;
    out.banner = load_artist_image(paths.banner);
    ArtistImage main = load_artist_image(paths.background);

    std::vector<std::pair<std::optional<std::string>, ArtistImage>> candidates;
    // This is a copy, so `main` still has its image for `fanart` below, even if the loop drops or
    // moves this one. The encoded bytes are shared between the two.
    candidates.emplace_back(p.fanart, main);
    for (std::size_t i = 1; i <= 3 && i < p.fanarts.size(); ++i)
        candidates.emplace_back(p.fanarts[i], load_artist_image(paths.more_backgrounds[i - 1]));
    std::vector<std::string> seen;
    // Starting with the banner's address keeps the same picture from showing again as a
    // background. Among equal addresses the first wins; a file without a known address is not
    // compared and stays.
    if (p.banner) seen.push_back(*p.banner);
    for (auto& [address, image] : candidates) {
        if (address) {
            if (std::find(seen.begin(), seen.end(), *address) != seen.end()) continue;
            seen.push_back(*address);
        }
        if (image.image) out.backgrounds.push_back(std::move(image));
    }
    out.portrait = load_artist_image(paths.picture);
    out.fanart = main.image;
    return out;
}

}  // namespace

// pt-BR gives pt. Without a hyphen find returns npos, and substr then takes the whole text.
std::string request_language(std::string_view locale) {
    return std::string(locale.substr(0, locale.find('-')));
}

bool entry_current(const ArtistEntry& entry, std::string_view language,
                   std::optional<std::uint64_t> now) {
    // An entry without a language counts as English.
    const bool same_language = entry.lang == language || (entry.lang.empty() && language == "en");
    const auto age = entry_age(entry.fetched, now);
    // With the clock unknown no age can be told, and the entry counts as young rather than being
    // fetched on every call.
    const bool young = !age || *age < kArtistEntryLife;
    // An entry written before links were kept is read again.
    const bool has_links = !entry.info || entry.info->links.has_value();
    return same_language && young && has_links;
}

base::Result<std::optional<ArtistBiography>> fetch_artist_biography(std::string_view name_in,
                                                                    bool force,
                                                                    const ArtistDeps& deps) {
    const std::string name(library::trim_unicode(name_in));
    if (name.empty()) return std::optional<ArtistBiography>();
    const ArtistPaths paths = artist_paths(name, deps);
    std::optional<ArtistEntry> cached;
    // An entry that does not decode is treated like a missing one and gets replaced by the next
    // successful fetch.
    if (auto text = read_cache_file(paths.entry))
        if (auto decoded = decode_entry<ArtistEntry>(*text)) cached = std::move(*decoded);

    const std::string language = request_language(deps.locale());
    const auto now = deps.now();
    const bool refresh = !cached || force || !entry_current(*cached, language, now);

    // With Last.fm switched off the cached entry is served however old it is, even when forced,
    // and no request goes out.
    if (!deps.lastfm_enabled()) {
        if (!cached || !cached->info) return std::optional<ArtistBiography>();
        return std::optional(answer_of(*cached, paths));
    }

    ArtistEntry entry = cached.value_or(ArtistEntry{});
    bool changed = false;
    if (refresh) {
        auto info = deps.artist_info(name, language);
        if (info) {
            // The new entry starts without profile and top tracks, so both are looked up again
            // below. An unknown clock stores 0, which reads as very old once the clock is known.
            // An artist Last.fm does not know is stored with `info` none, so the question is not
            // repeated while the entry is current.
            entry = ArtistEntry{now.value_or(0), language,
                                *info ? std::optional(artist_info_of(**info)) : std::nullopt,
                                std::nullopt};
            changed = true;
        } else if (!cached || !cached->info) {
            // The error reaches the caller only when there is nothing older to show. Otherwise the
            // cached entry goes on unchanged, still outdated, and the next call asks again.
            return base::fail(info.error());
        }
    }

    if (entry.info) {
        // The artist as Last.fm knows it names every further request.
        const std::string corrected = entry.info->name;
        // This runs for current entries too, so a look-up that failed last time is made up for
        // without fetching the biography again.
        if (force || !entry.info->top_tracks) {
            if (auto tracks = deps.top_tracks(corrected, kTopTrackCount)) {
                entry.info->top_tracks = top_tracks_of(*tracks);
                changed = true;
            } else {
                base::log_debug(kTarget, "artists: {}: top tracks: {}", corrected,
                                tracks.error().message);
            }
        }
        if (force || !entry.profile) {
            if (auto profile = deps.audiodb_artist(corrected)) {
                // An unknown artist keeps the empty profile, so it is not asked again.
                entry.profile = *profile ? artist_profile_of(**profile) : ArtistProfile{};
                changed = true;
            } else {
                base::log_debug(kTarget, "artists: {}: theaudiodb: {}", corrected,
                                profile.error().message);
            }
        }
        download_pictures(deps, paths, entry, corrected, force);
    }
    // One write after all look-ups stores what succeeded together. The file stays under the name
    // asked for, not the corrected one, so the same request finds it again.
    if (changed) write_cache_file(paths.entry, encode_entry(entry));
    if (!entry.info) return std::optional<ArtistBiography>();
    return std::optional(answer_of(entry, paths));
}

}  // namespace zyv::services::artists
