/*
 * Turns an artist name into the set of cache paths that belong to it, and reads, replaces and ages
 * those files. A name passes through artist_key_text and cache_file_stem, and artist_paths puts
 * one extension per kind of file on the resulting stem. Writes go through write_cache_file, whose
 * temporary names carry the process id that remove_stale_write_temps later parses, so the two must
 * agree on the form of that name. artist_deps supplies the real folder, clock, locale and web
 * calls as replaceable functions.
 */
#include "services/artists/artist_files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <atomic>
#include <chrono>
#include <system_error>

#include "base/atomic_file.h"
#include "base/hash.h"
#include "core/settings/paths.h"
#include "i18n/locales.h"
#include "library/text_trim.h"
#include "net/deezer/deezer.h"
#include "net/providers/matching.h"
#include "net/providers/switches.h"
#include "net/providers/web.h"

namespace zyv::services::artists {
namespace fs = std::filesystem;

// Fills the string from the right, four bits at a time, so leading zeros stay and the width is
// fixed: a hash of 0x1f gives fourteen zeros and then 1f.
std::string cache_file_stem(std::string_view key_text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::uint64_t h = base::fnv1a64(key_text);
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) out[std::size_t(i)] = kDigits[h & 15];
    return out;
}

// Names that fold alike share one key and so one set of files. A change in the folding moves
// artists to other stems, and what was cached under the old ones is no longer found.
std::string artist_key_text(std::string_view name) {
    const std::string_view trimmed = library::trim_unicode(name);
    std::string folded = net::normalize_match_text(trimmed);
    if (folded.empty()) return std::string(trimmed);
    return folded;
}

// Built once, on the first call. The functions inside ask for the folder, locale, clock and
// switches anew at each use.
const ArtistDeps& artist_deps() {
    static const ArtistDeps deps = [] {
        ArtistDeps d;
        d.folder = [] { return core::artists_dir(); };
        d.locale = [] { return std::string(i18n::current_locale_code()); };
        d.now = []() -> std::optional<std::uint64_t> {
            const auto since = std::chrono::system_clock::now().time_since_epoch();
            // A negative count cast to unsigned would turn into a time far in the future.
            if (since.count() < 0) return std::nullopt;
            return std::uint64_t(std::chrono::duration_cast<std::chrono::seconds>(since).count());
        };
        d.lastfm_enabled = [] { return net::lastfm_artist_enabled(); };
        d.musicbrainz_enabled = [] { return net::musicbrainz_enabled(); };
        d.artist_info = [](std::string_view a, std::string_view lang) {
            return net::lastfm_artist_info(a, lang);
        };
        d.top_tracks = [](std::string_view a, std::size_t n) {
            return net::lastfm_top_tracks(a, n);
        };
        d.audiodb_artist = [](const std::string& a) { return net::audiodb_artist(a); };
        d.picture_address = [](const std::string& a) { return net::deezer_artist_search(a); };
        d.download = [](const std::string& url) { return net::fetch_image_bytes(url); };
        d.track_stats = [](std::string_view a, std::string_view t,
                           std::optional<std::string_view> user) {
            return net::lastfm_track_stats(a, t, user);
        };
        d.album_tags = [](std::string_view a, std::string_view album) {
            return net::lastfm_album_tags(a, album);
        };
        d.artist_tags = [](std::string_view a) { return net::lastfm_artist_top_tags(a); };
        d.release_facts = [](const net::TrackQuery& q) { return net::fetch_release_facts(q); };
        return d;
    }();
    return deps;
}

ArtistPaths artist_paths(std::string_view name, const ArtistDeps& deps) {
    const fs::path folder = deps.folder();
    const std::string stem = cache_file_stem(artist_key_text(name));
    auto file = [&](std::string_view extension) {
        return folder / (stem + "." + std::string(extension));
    };
    return ArtistPaths{file("json"),
                       file("img"),
                       file("banner"),
                       file("bg"),
                       {file("bg2"), file("bg3"), file("bg4")},
                       file("thumb")};
}

std::optional<std::string> read_cache_file(const fs::path& path) {
    auto bytes = base::read_file(path);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

void write_cache_file(const fs::path& path, std::string_view bytes) {
    // The counter tells apart the writes of this process, the process id those of other processes:
    // if the fourth write of process 4321 is to x.img, it goes through x.img.tmp-4321-4.
    static std::atomic<std::uint64_t> writes{0};
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    // A temporary name of this write alone: two calls for one artist may
    // write at once, and each rename is whole.
    fs::path temp = path;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++writes);
    (void)base::write_file_atomic(path, temp, bytes);
}

namespace {

// The process id of a name ending in ".tmp-<pid>-<n>", none for any other.
std::optional<pid_t> temp_writer(std::string_view name) {
    const auto at = name.rfind(".tmp-");
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = name.substr(at + 5);
    const auto dash = rest.find('-');
    // Empty parts are turned away here, because the digit test below passes an empty text.
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
    const auto digits = [](std::string_view t) {
        return t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // At most nine digits are taken, so the largest id, 999999999, fits a 32-bit pid_t and
    // std::stol cannot go out of range. A further dash fails the digit test: 12-3-4 leaves 3-4 as
    // its second part.
    if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) || dash > 9)
        return std::nullopt;
    return pid_t(std::stol(std::string(rest.substr(0, dash))));
}

// Signal 0 delivers nothing and just asks whether the process exists. An error other than ESRCH,
// such as EPERM for another user's process, counts as still running.
bool process_gone(pid_t pid) {
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::size_t remove_stale_write_temps(const fs::path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    // An error of the walk itself, a missing folder included, ends the loop with the count so far.
    // Errors about a single file go into codes of their own, so the walk continues past them.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (!it->is_regular_file(kind)) continue;
        const auto pid = temp_writer(it->path().filename().native());
        if (!pid || !process_gone(*pid)) continue;
        std::error_code gone;
        if (fs::remove(it->path(), gone)) ++removed;
    }
    return removed;
}

bool cache_file_exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::optional<std::uint64_t> entry_age(std::uint64_t fetched, std::optional<std::uint64_t> now) {
    if (!now) return std::nullopt;
    // The comparison keeps the unsigned subtraction from wrapping: fetched 130 at now 100 gives 0,
    // fetched 100 at now 130 gives 30.
    return *now > fetched ? *now - fetched : 0;
}

}  // namespace zyv::services::artists
