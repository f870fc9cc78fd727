/*
 * Supplies an ArtistDeps whose functions all lead back to one ArtistRig, so a test steers the
 * artist service by changing the rig's fields. Code under test calls a function in deps, which
 * notes the call in calls or downloads and then returns the field's present value. Because the
 * fields are read at call time, a test can change an answer between two fetches. The folder sits
 * in a temporary directory owned by the rig, and small helpers read and write files there as raw
 * bytes.
 */
#pragma once
// The artist service on a temporary artists folder with every web call
// replaced by a fake the test sets up and counts.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "library/support/images.h"
#include "library/support/temp_dir.h"
#include "services/artists/artist_files.h"

namespace zyv::services::artists::testing {

using library::testing_support::make_image;
using library::testing_support::TempDir;

// QCoreApplication keeps references to argc and argv, so both are static. The instance is created
// on the first call and then shared, as a process may have just one.
inline QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "artists-test";
    static char* argv[] = {name, nullptr};
    static auto* instance = new QCoreApplication(argc, argv);
    return *instance;
}

inline std::string read_all(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates the parent folder first, since the artists folder does not exist until something is
// stored. The temporary stream closes at the end of the statement, so the text is on disk on
// return.
inline void write_all(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

inline std::string text_of(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

// The lambdas in deps capture this, so a copied or moved rig would carry functions that still
// point at the old object. Keep it where it was built, and let it outlive every copy of deps.
struct ArtistRig {
    TempDir dir;
    ArtistDeps deps;
    std::string locale = "en-CA";
    // Seconds, fixed until a test changes them; nullopt stands for a clock that cannot be read.
    std::optional<std::uint64_t> now = 10'000'000;
    bool lastfm = true;
    bool musicbrainz = true;
    // Most fakes count twice, under a bare name and with their arguments: one request for "the
    // band" in English raises both "info" and "info the band en". Reading a missing key with []
    // inserts a zero, so check calls.empty() before looking up a count.
    std::map<std::string, int> calls;
    std::vector<std::string> downloads;

    // Two levels of absence: an empty optional is a service that answered but knows nothing, while
    // base::fail is a request that went wrong. The default is the first.
    base::Result<std::optional<net::ArtistInfo>> info = std::optional<net::ArtistInfo>();
    base::Result<std::vector<net::TopTrack>> tracks = std::vector<net::TopTrack>{};
    base::Result<std::optional<net::AudioDbArtist>> profile = std::optional<net::AudioDbArtist>();
    base::Result<std::optional<std::string>> picture = std::optional<std::string>();
    std::map<std::string, Bytes> files;  // what each address downloads
    base::Result<std::optional<net::TrackStats>> stats = std::optional<net::TrackStats>();
    std::map<std::string, std::vector<std::string>> album_tags, artist_tags;
    base::Result<std::optional<net::ReleaseFacts>> facts = std::optional<net::ReleaseFacts>();

    ArtistRig() {
        app();
        deps.folder = [this] { return dir.path() / "artists"; };
        deps.locale = [this] { return locale; };
        deps.now = [this] { return now; };
        deps.lastfm_enabled = [this] { return lastfm; };
        deps.musicbrainz_enabled = [this] { return musicbrainz; };
        deps.artist_info = [this](std::string_view a, std::string_view lang) {
            ++calls["info " + std::string(a) + " " + std::string(lang)];
            ++calls["info"];
            return info;
        };
        deps.top_tracks = [this](std::string_view a, std::size_t n) {
            ++calls["top " + std::string(a) + " " + std::to_string(n)];
            ++calls["top"];
            return tracks;
        };
        deps.audiodb_artist = [this](const std::string& a) {
            ++calls["audiodb " + a];
            ++calls["audiodb"];
            return profile;
        };
        deps.picture_address = [this](const std::string& a) {
            ++calls["picture " + a];
            ++calls["picture"];
            return picture;
        };
        // The address is noted before the lookup, so failed downloads appear in the list too. An
        // address without an entry in files fails like a missing page.
        deps.download = [this](const std::string& url) -> base::Result<Bytes> {
            downloads.push_back(url);
            auto it = files.find(url);
            if (it == files.end()) return base::fail("service returned 404");
            return it->second;
        };
        deps.track_stats = [this](std::string_view a, std::string_view t,
                                  std::optional<std::string_view> user) {
            // A call without a user is counted with "-", as in "stats a/t/-".
            ++calls["stats " + std::string(a) + "/" + std::string(t) + "/" +
                    std::string(user.value_or("-"))];
            ++calls["stats"];
            return stats;
        };
        deps.album_tags = [this](std::string_view a, std::string_view album) {
            ++calls["album tags " + std::string(album)];
            // Tags are looked up under "artist/album"; an unknown pair gives an empty list.
            return album_tags[std::string(a) + "/" + std::string(album)];
        };
        deps.artist_tags = [this](std::string_view a) {
            ++calls["artist tags"];
            return artist_tags[std::string(a)];
        };
        deps.release_facts = [this](const net::TrackQuery&) {
            ++calls["facts"];
            return facts;
        };
    }
    std::filesystem::path folder() const { return dir.path() / "artists"; }
    /// Every file of the artists folder, by name relative to it.
    std::vector<std::string> files_on_disk() const {
        std::vector<std::string> out;
        std::error_code ec;
        // A folder that was never created counts as empty instead of making the iterator throw.
        if (!std::filesystem::exists(folder(), ec)) return out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder()))
            if (e.is_regular_file())
                out.push_back(std::filesystem::relative(e.path(), folder()).string());
        // Directory order is unspecified, so the names are sorted to let tests compare whole
        // lists.
        std::sort(out.begin(), out.end());
        return out;
    }
};

}  // namespace zyv::services::artists::testing
