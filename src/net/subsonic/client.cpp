/*
 * Talks to a Subsonic server: builds signed request URLs, unwraps the JSON envelope and turns its
 * entries into songs, playlists and stations. API requests go through method_request, which signs
 * each with a fresh salt and token; subsonic_call then fetches, checks status and size, and hands
 * the body to subsonic_envelope, whose result the parsing functions read. Stream addresses take
 * another path: subsonic_stream_url makes one without token or salt, and subsonic_authorize_url
 * adds them later. The only state shared between calls here is the salt counter and the common web
 * agent.
 */
#include "net/subsonic/client.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <limits>

#include "base/ascii.h"
#include "base/hash.h"
#include "i18n/text_util.h"
#include "net/providers/records.h"
#include "net/providers/web.h"
#include "net/subsonic/json_int.h"

namespace zyv::net {
namespace {

using core::Json;

// Makes salts differ even when two calls read the same clock value. Only the distinct numbers
// matter, so relaxed order is enough.
std::atomic<std::uint64_t> salt_counter{0};

// A JSON string trimmed; empty when missing or not a string.
std::string text_of(const Json& object, std::string_view name) {
    const Json* v = json_member(object, name);
    if (!v || !v->is_string()) return {};
    return std::string(i18n::text::trim(v->get_ref<const std::string&>()));
}

// The value at a path of members; null when a step is missing.
const Json* at_path(const Json& root, std::initializer_list<std::string_view> path) {
    // The result points into root, so root must outlive it and stay unmodified while it is in use.
    const Json* v = &root;
    for (auto name : path) {
        v = json_member(*v, name);
        if (!v) return nullptr;
    }
    return v;
}

// An array at a path (Subsonic's JSON writes a lone entry as an array too,
// but older servers give the object itself).
std::vector<const Json*> entries_at(const Json& root,
                                    std::initializer_list<std::string_view> path) {
    // Holds pointers into root, not copies. A missing path or a value of another type gives an
    // empty list, so callers' loops simply do nothing.
    std::vector<const Json*> out;
    const Json* v = at_path(root, path);
    if (!v) return out;
    if (v->is_array()) {
        for (const auto& e : *v) out.push_back(&e);
    } else if (v->is_object()) {
        out.push_back(v);
    }
    return out;
}

// Collects the id of each entry in the server's order; entries without a usable id are skipped,
// and duplicates stay.
std::vector<std::string> ids_at(const Json& root, std::initializer_list<std::string_view> path) {
    std::vector<std::string> out;
    for (const Json* e : entries_at(root, path))
        if (auto id = text_of(*e, "id"); !id.empty()) out.push_back(std::move(id));
    return out;
}

using base::lower_ascii;

// Puts the sign-in pairs ahead of the method's own parameters. Only the token and its salt go out,
// not the password, and both must come from the same salt or the server cannot recompute the
// token.
http::FormPairs signed_pairs(const SubsonicClient& client, const http::FormPairs& params) {
    const std::string salt = subsonic_salt();
    http::FormPairs pairs = {{"u", client.user},
                             {"t", subsonic_token(client.password, salt)},
                             {"s", salt},
                             {"v", kSubsonicVersion},
                             {"c", kSubsonicClient},
                             {"f", "json"}};
    pairs.insert(pairs.end(), params.begin(), params.end());
    return pairs;
}

// For the method "ping" the address is the server, then "/rest/ping.view" and the signed query.
// Each call signs anew, so two requests for the same thing have different URLs.
http::curl::Request method_request(const SubsonicClient& client, std::string_view method,
                                   const http::FormPairs& params) {
    http::curl::Request request;
    request.url = http::with_query(client.server + "/rest/" + std::string(method) + ".view",
                                   signed_pairs(client, params));
    return request;
}

// A listed code wins over the server's own message. An unlisted, missing or non-integer code falls
// through to the message, and a blank message to the general sentence.
std::string error_text(const Json& error) {
    if (const Json* code = json_member(error, "code"); code && code->is_number_integer()) {
        switch (code->get<std::int64_t>()) {
            case 10: return "the server rejected the request as incomplete";
            case 20: return "the server wants a newer client";
            case 30: return "the server is too old for this client";
            case 40:
            case 41:
            case 44:
            case 50: return "check the username and password";
            case 42:
            case 43: return "the server refused this way of signing in";
            case 60: return "the server's trial has expired";
            case 70: return "not found on the server";
            default: break;
        }
    }
    std::string message = text_of(error, "message");
    return message.empty() ? "the server returned an error" : message;
}

// Keeps the low 16 bits rather than clamping: 2024 stays 2024, while 65537 becomes 1.
std::uint16_t low16(std::int64_t v) {
    return static_cast<std::uint16_t>(v & 0xFFFF);
}

}  // namespace

SubsonicClient subsonic_client(std::string_view url, std::string_view user, std::string password) {
    // Trailing slashes go because paths are appended with a leading one. It also gives two
    // spellings of an address, with and without the slash, the same subsonic_source_key. The
    // password is left untrimmed, since spaces may belong to it.
    std::string server(i18n::text::trim(url));
    while (!server.empty() && server.back() == '/') server.pop_back();
    return {std::move(server), std::string(i18n::text::trim(user)), std::move(password)};
}

std::string subsonic_salt() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto nanos =
        since.count() < 0 ? 0 : std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
    const std::uint64_t n = salt_counter.fetch_add(1, std::memory_order_relaxed);
    // Hashing "nanos:counter" and keeping 12 hex digits gives a short salt that needs no escaping
    // in a URL.
    return base::to_hex(base::md5(fmt::format("{}:{}", nanos, n))).substr(0, 12);
}

// The protocol defines the token as the MD5 of the password followed directly by the salt;
// swapping the order makes the server refuse the sign-in.
std::string subsonic_token(std::string_view password, std::string_view salt) {
    std::string text(password);
    text += salt;
    return base::to_hex(base::md5(text));
}

// Works byte by byte and leaves only letters, digits and - . _ ~ as they are. A space becomes %20,
// and the two UTF-8 bytes of é become %C3%A9.
std::string percent_encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // unsigned char matters: with a signed char, bytes from 0x80 up would be negative and c >> 4
    // would index outside kHex.
    for (unsigned char c : text) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (keep) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Subsonic reports its own failures inside the envelope, often under a successful HTTP status, so
// the status member has to be read as well. Only "failed" counts as a failure; a missing status
// passes.
base::Result<Json> subsonic_envelope(const std::string& body) {
    auto doc = parse_json(body);
    if (!doc) return base::fail(doc.error());
    const Json* response = json_member(*doc, "subsonic-response");
    if (!response) return base::fail("unrecognized response");
    if (text_of(*response, "status") == "failed") {
        const Json* error = json_member(*response, "error");
        if (!error || !error->is_object()) return base::fail("the server returned an error");
        return base::fail(error_text(*error));
    }
    // Returns a copy of the inner object, because response points into the local document.
    return *response;
}

base::Result<Json> subsonic_call(const SubsonicClient& client, std::string_view method,
                                 const http::FormPairs& params) {
    auto request = method_request(client, method, params);
    auto got = http::curl::fetch(web_agent(), request, kTextCap);
    if (!got) return base::fail(net_error_text(got.error()));
    // Tested before the cap and the envelope, so an HTML error page is reported by its status and
    // not as a JSON parse error.
    if (got->response.status >= 400) return base::fail(net_error_text(got->response.status));
    if (got->over_limit)
        return base::fail(fmt::format("the answer exceeds the {} byte cap", kTextCap));
    return subsonic_envelope(repair_utf8(std::move(got->body)));
}

// The ping is signed like any other call, so a server that rejects the credentials answers with a
// failed envelope and the error text comes back from here.
base::Result<SubsonicServerInfo> subsonic_ping(const SubsonicClient& client) {
    auto r = subsonic_call(client, "ping");
    if (!r) return base::fail(r.error());
    SubsonicServerInfo info;
    info.version = text_of(*r, "version");
    info.type = text_of(*r, "type");
    info.server_version = text_of(*r, "serverVersion");
    const Json* open = json_member(*r, "openSubsonic");
    // A missing or non-boolean member counts as false, which is how servers without the extension
    // appear.
    info.open_subsonic = open && open->is_boolean() && open->get<bool>();
    return info;
}

// The artists come grouped under index entries; this flattens the groups into one list, in the
// order sent.
std::vector<std::string> subsonic_index_artist_ids(const Json& response) {
    std::vector<std::string> out;
    for (const Json* index : entries_at(response, {"artists", "index"}))
        for (auto& id : ids_at(*index, {"artist"})) out.push_back(std::move(id));
    return out;
}

std::vector<std::string> subsonic_artist_album_ids(const Json& response) {
    return ids_at(response, {"artist", "album"});
}

std::vector<SubsonicSong> subsonic_album_songs(const SubsonicClient& client, const Json& response) {
    std::vector<SubsonicSong> out;
    for (const Json* song : entries_at(response, {"album", "song"}))
        if (auto s = subsonic_song_from_json(client, *song)) out.push_back(std::move(*s));
    return out;
}

std::optional<SubsonicSong> subsonic_song_from_json(const SubsonicClient& client,
                                                    const Json& song) {
    SubsonicSong s;
    s.id = text_of(song, "id");
    // The id is the one required member, since the stream address is built from it; other members
    // may be empty or zero.
    if (s.id.empty()) return std::nullopt;
    s.title = text_of(song, "title");
    s.artist = text_of(song, "artist");
    s.album_artist = text_of(song, "albumArtist");
    if (s.album_artist.empty()) s.album_artist = s.artist;
    s.album = text_of(song, "album");
    s.genre = text_of(song, "genre");
    s.suffix = lower_ascii(text_of(song, "suffix"));
    // Without a suffix the part of the content type after its last slash stands in: "audio/FLAC"
    // gives "flac". A type without a slash is used whole.
    if (s.suffix.empty()) {
        std::string type = text_of(song, "contentType");
        if (auto slash = type.rfind('/'); slash != std::string::npos) type.erase(0, slash + 1);
        s.suffix = lower_ascii(std::move(type));
    }
    // Carries neither token nor salt, so it has to go through subsonic_authorize_url before it is
    // requested.
    s.stream_url = subsonic_stream_url(client, s.id);
    s.cover_id = text_of(song, "coverArt");
    s.size = static_cast<std::uint64_t>(json_int(song, "size"));
    // Seconds as an unsigned 32-bit count, in milliseconds, saturating.
    const std::int64_t secs = json_int(song, "duration");
    // Clamping first keeps the multiplication within 64 bits; the second limit then fits the
    // result into 32. So 245 s gives 245000 ms, and 5000000 s, or 5000000000 ms, stops at
    // 4294967295.
    const std::uint64_t clamped =
        secs < 0 ? 0 : std::min<std::uint64_t>(std::uint64_t(secs), 0xFFFFFFFFu);
    s.duration_ms =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(clamped * 1000, 0xFFFFFFFFu));
    s.year = low16(json_int(song, "year"));
    s.disc = low16(json_int(song, "discNumber"));
    s.track = low16(json_int(song, "track"));
    s.bit_rate = low16(json_int(song, "bitRate"));
    return s;
}

base::Result<std::string> subsonic_song_cover_id(const SubsonicClient& client,
                                                 const std::string& song_id) {
    auto r = subsonic_call(client, "getSong", {{"id", song_id}});
    if (!r) return base::fail(r.error());
    const Json* song = json_member(*r, "song");
    // A song without cover art, or an answer without a song, is a success with an empty string;
    // only a failed call is an error.
    return song ? text_of(*song, "coverArt") : std::string();
}

base::Result<std::vector<std::uint8_t>> subsonic_cover_art(const SubsonicClient& client,
                                                           const std::string& cover_id,
                                                           unsigned size) {
    auto request =
        method_request(client, "getCoverArt", {{"id", cover_id}, {"size", std::to_string(size)}});
    auto got = http::curl::fetch(web_agent(), request, kImageCap);
    if (!got) return base::fail(net_error_text(got.error()));
    if (got->response.status >= 400) return base::fail(net_error_text(got->response.status));
    // A JSON answer is an envelope: the server had no image to give.
    if (got->response.header("content-type").value_or("").find("json") != std::string::npos) {
        auto envelope = subsonic_envelope(repair_utf8(std::move(got->body)));
        // A failed envelope passes on its own reason. One that reports success still holds no
        // image, hence the fixed text after it.
        if (!envelope) return base::fail(envelope.error());
        return base::fail("server returned no image");
    }
    if (got->over_limit) return base::fail(fmt::format("image exceeds the {} byte cap", kImageCap));
    return std::vector<std::uint8_t>(got->body.begin(), got->body.end());
}

base::Result<std::vector<SubsonicPlaylist>> subsonic_playlists(const SubsonicClient& client) {
    auto list = subsonic_call(client, "getPlaylists");
    if (!list) return base::fail(list.error());
    std::vector<SubsonicPlaylist> out;
    for (const Json* p : entries_at(*list, {"playlists", "playlist"})) {
        std::string id = text_of(*p, "id");
        // The id is needed for the getPlaylist request below, so a playlist without one is left
        // out; a missing name is accepted.
        if (id.empty()) continue;
        out.push_back({std::move(id), text_of(*p, "name"), {}});
    }
    // One further request per playlist, in sequence: 20 playlists mean 21 calls in all. A single
    // failure drops the whole result, so a caller never takes a partial list for the full one.
    for (auto& p : out) {
        auto one = subsonic_call(client, "getPlaylist", {{"id", p.id}});
        if (!one) return base::fail(one.error());
        p.entry_ids = ids_at(*one, {"playlist", "entry"});
    }
    return out;
}

base::Result<std::vector<SubsonicStation>> subsonic_radio_stations(const SubsonicClient& client) {
    auto r = subsonic_call(client, "getInternetRadioStations");
    if (!r) return base::fail(r.error());
    std::vector<SubsonicStation> out;
    for (const Json* s : entries_at(*r, {"internetRadioStations", "internetRadioStation"})) {
        std::string url = text_of(*s, "streamUrl");
        // A station without a stream address cannot be played and is skipped; its other members
        // may be empty.
        if (url.empty()) continue;
        out.push_back(
            {text_of(*s, "id"), text_of(*s, "name"), std::move(url), text_of(*s, "homePageUrl")});
    }
    return out;
}

// Depends only on server, user, song id and constants, so the same song gives the same address
// each time and it can be stored or compared. Values are percent-encoded here because the query is
// put together by hand.
std::string subsonic_stream_url(const SubsonicClient& client, std::string_view song_id) {
    return fmt::format("{}/rest/stream.view?id={}&format=raw&v={}&c={}&u={}", client.server,
                       percent_encode(song_id), percent_encode(kSubsonicVersion),
                       percent_encode(kSubsonicClient), percent_encode(client.user));
}

// Appends with "&", so stored_url must already have a query, as those from subsonic_stream_url do.
// The stored text stays unchanged, and each call signs with a new salt and the client's present
// password.
std::string subsonic_authorize_url(const SubsonicClient& client, std::string_view stored_url) {
    const std::string salt = subsonic_salt();
    return fmt::format("{}&t={}&s={}", stored_url, subsonic_token(client.password, salt), salt);
}

std::string subsonic_source_key(const SubsonicClient& client) {
    // The password is left out, so changing it keeps the key. The newline marks where the server
    // ends: without it, "ab" with "c" and "a" with "bc" would hash the same text.
    return "subsonic:" + base::to_hex(base::md5(client.server + "\n" + client.user)).substr(0, 16);
}

}  // namespace zyv::net
