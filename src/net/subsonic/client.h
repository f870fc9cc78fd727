#pragma once
// The client of one Subsonic server (REST API 1.16.1, JSON answers). Every
// request is signed with a token made from the password and a fresh salt;
// the password itself never goes out and is never part of an address the
// library stores. Operations block; background threads only. Nothing here
// logs, and no failure text carries an address.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"
#include "http/form.h"

namespace zyv::net {

inline constexpr char kSubsonicVersion[] = "1.16.1";
inline constexpr char kSubsonicClient[] = "zyv";

struct SubsonicClient {
    std::string server;    // trimmed, without trailing "/"
    std::string user;      // trimmed
    std::string password;  // as given
};
/// The client of an address (scheme included, REST path not), a user name
/// and a password.
SubsonicClient subsonic_client(std::string_view url, std::string_view user, std::string password);

struct SubsonicServerInfo {
    std::string version;
    std::string type;
    std::string server_version;
    bool open_subsonic = false;
};

struct SubsonicSong {
    std::string id;  // never empty
    std::string title, artist, album_artist, album, genre;
    std::string suffix;      // lower case
    std::string stream_url;  // without credentials
    std::string cover_id;
    std::uint64_t size = 0;         // bytes
    std::uint32_t duration_ms = 0;  // saturating
    std::uint16_t year = 0, disc = 0, track = 0, bit_rate = 0;
};

struct SubsonicPlaylist {
    std::string id;  // never empty
    std::string name;
    std::vector<std::string> entry_ids;
};

struct SubsonicStation {
    std::string id, name;
    std::string stream_url;  // never empty
    std::string home_page;
};

/// The `subsonic-response` object of one method's answer.
base::Result<core::Json> subsonic_call(const SubsonicClient& client, std::string_view method,
                                       const http::FormPairs& params = {});
/// The envelope of an answer body: its `subsonic-response` object, or the
/// text of the error it reports.
base::Result<core::Json> subsonic_envelope(const std::string& body);

base::Result<SubsonicServerInfo> subsonic_ping(const SubsonicClient& client);
/// Readers of `getArtists`, `getArtist` and `getAlbum` answers; never fail.
std::vector<std::string> subsonic_index_artist_ids(const core::Json& response);
std::vector<std::string> subsonic_artist_album_ids(const core::Json& response);
std::vector<SubsonicSong> subsonic_album_songs(const SubsonicClient& client,
                                               const core::Json& response);
/// The song's cover id; empty when it has none.
base::Result<std::string> subsonic_song_cover_id(const SubsonicClient& client,
                                                 const std::string& song_id);
/// The image bytes of a cover at `size` pixels (at most 20 MiB).
base::Result<std::vector<std::uint8_t>> subsonic_cover_art(const SubsonicClient& client,
                                                           const std::string& cover_id,
                                                           unsigned size);
/// Every playlist with its entries; the first failing call fails it all.
base::Result<std::vector<SubsonicPlaylist>> subsonic_playlists(const SubsonicClient& client);
base::Result<std::vector<SubsonicStation>> subsonic_radio_stations(const SubsonicClient& client);

/// A song of an answer; none without an id.
std::optional<SubsonicSong> subsonic_song_from_json(const SubsonicClient& client,
                                                    const core::Json& song);

/// The stored stream address of a song: no token, salt or password.
std::string subsonic_stream_url(const SubsonicClient& client, std::string_view song_id);
/// A stored stream address with a token and a fresh salt added; for the
/// moment a stream is opened only, never to be stored or logged.
std::string subsonic_authorize_url(const SubsonicClient& client, std::string_view stored_url);
/// "subsonic:" and 16 hex digits naming the server and user (never the
/// password): the library source of the account's tracks.
std::string subsonic_source_key(const SubsonicClient& client);

/// 12 hex digits, different at every call.
std::string subsonic_salt();
/// md5(password + salt) in lower-case hex.
std::string subsonic_token(std::string_view password, std::string_view salt);
/// Unreserved ASCII bytes kept, every other byte "%XX" (upper-case hex).
std::string percent_encode(std::string_view text);

}  // namespace zyv::net
