/*
 * Reads a user's listening history, top tracks, loved tracks and registration time from Last.fm.
 * The page functions build a query, send it through lastfm_get, which waits and repeats on two
 * error numbers, and hand the text to read_page with a parser for one entry. Calls block the
 * thread, including during the waits. The only shared state is the replaceable sleep function,
 * which a mutex guards.
 */
#include "net/lastfm/user_data.h"

#include <mutex>
#include <thread>

#include "http/form.h"
#include "i18n/text_util.h"
#include "net/addresses.h"
#include "net/lastfm/metadata.h"
#include "net/providers/records.h"
#include "net/providers/web.h"

namespace zyv::net {
namespace {

using core::Json;

// Guards retry_sleep(). Both objects are allocated once and never destroyed, so a thread still
// running at process exit can use them.
std::mutex& sleep_mutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::function<void(std::chrono::seconds)>& retry_sleep() {
    static auto* f = new std::function<void(std::chrono::seconds)>(
        [](std::chrono::seconds s) { std::this_thread::sleep_for(s); });
    return *f;
}

// Gives an empty text for null and for anything that is not a string, which lets the entry parsers
// test just for emptiness.
std::string trimmed_string(const Json* v) {
    if (!v || !v->is_string()) return {};
    return std::string(i18n::text::trim(v->get_ref<const std::string&>()));
}

bool is_object(const Json* v) {
    return v && v->is_object();
}

// The section of a reply and its page totals.
template <class T, class Parse>
base::Result<TrackPage<T>> read_page(const std::string& body, std::string_view section,
                                     std::string_view missing, Parse parse) {
    auto doc = parse_json(body);
    if (!doc) return base::fail(doc.error());
    // Tested before the section is looked up, so the service's own message is reported and not the
    // `missing` text.
    if (const Json* e = json_member(*doc, "error")) {
        (void)e;
        const Json* m = json_member(*doc, "message");
        return base::fail(m && m->is_string() ? m->get<std::string>() : "unknown api error");
    }
    const Json* part = json_member(*doc, section);
    if (!part) return base::fail(std::string(missing));
    TrackPage<T> page;
    if (const Json* attr = json_member(*part, "@attr")) {
        // A `totalPages` that is absent, unreadable or 0 becomes 1, so the page just read is
        // counted.
        page.total_pages = std::max<std::uint64_t>(1, json_u64(json_member(*attr, "totalPages")));
        page.total = json_u64(json_member(*attr, "total"));
    }
    const Json* track = json_member(*part, "track");
    auto take = [&](const Json& entry) {
        // Entries the parser rejects are left out, so `tracks` can be shorter than what the
        // service sent. Judge whether more pages follow by `total_pages`, not by this length.
        if (auto t = parse(entry)) page.tracks.push_back(std::move(*t));
    };
    if (track && track->is_array()) {
        // The section may hold an array of tracks or one bare track object; the latter is read
        // like an array of one.
        for (const auto& e : *track) take(e);
    } else if (is_object(track)) {
        take(*track);
    }
    return page;
}

std::optional<RecentTrack> parse_recent_track(const Json& e) {
    RecentTrack t;
    t.title = trimmed_string(json_member(e, "name"));
    if (t.title.empty()) return std::nullopt;
    const Json* artist = json_member(e, "artist");
    if (artist && artist->is_string()) {
        // Taken as it is: the one text of a reply that is not trimmed.
        t.artist = artist->get<std::string>();
    } else if (is_object(artist)) {
        t.artist = trimmed_string(json_member(*artist, "#text"));
        // The name may sit under "#text" or under "name"; the second is used only when the first
        // is blank. The album below follows the same rule, but a blank album does not reject the
        // entry.
        if (t.artist.empty()) t.artist = trimmed_string(json_member(*artist, "name"));
    }
    if (t.artist.empty()) return std::nullopt;
    const Json* album = json_member(e, "album");
    if (album && album->is_string()) {
        t.album = trimmed_string(album);
    } else if (is_object(album)) {
        t.album = trimmed_string(json_member(*album, "#text"));
        if (t.album.empty()) t.album = trimmed_string(json_member(*album, "name"));
    }
    const Json* date = json_member(e, "date");
    // `played_at` is set only from a time above 0, so an entry with no readable date keeps the
    // default.
    if (const auto at = date ? json_u64(json_member(*date, "uts")) : 0; at > 0) t.played_at = at;
    return t;
}

// Tells a missing or unusable count (none) from a text that does not read as one (0). The caller
// drops the entry in both cases. Unlike json_u64, spaces around the digits are not accepted.
std::optional<std::uint32_t> top_track_count(const Json* v) {
    if (!v) return std::nullopt;
    if (v->is_string()) {
        std::string_view s = v->get_ref<const std::string&>();
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        std::uint64_t n = 0;
        if (s.empty()) return 0;
        for (char c : s) {
            if (c < '0' || c > '9') return 0;
            n = n * 10 + std::uint64_t(c - '0');
            // Checked after each digit, so the 64-bit `n` cannot overflow however long the text
            // is: "4294967295" is accepted and "4294967296" gives 0.
            if (n > UINT32_MAX) return 0;
        }
        return std::uint32_t(n);
    }
    if (v->is_number_unsigned()) return std::uint32_t(v->get<std::uint64_t>());
    if (v->is_number_integer()) {
        const auto n = v->get<std::int64_t>();
        if (n < 0) return std::nullopt;
        return std::uint32_t(std::uint64_t(n));
    }
    return std::nullopt;
}

std::optional<UserTopTrack> parse_user_top_track(const Json& e) {
    UserTopTrack t;
    t.title = trimmed_string(json_member(e, "name"));
    const Json* artist = json_member(e, "artist");
    if (is_object(artist))
        t.artist = trimmed_string(json_member(*artist, "name"));
    else if (artist && artist->is_string())
        t.artist = trimmed_string(artist);
    auto count = top_track_count(json_member(e, "playcount"));
    if (!count) return std::nullopt;
    t.play_count = *count;
    // A track with no plays is dropped like one without a title or artist.
    if (t.title.empty() || t.artist.empty() || t.play_count == 0) return std::nullopt;
    return t;
}

std::optional<LovedTrack> parse_loved_track(const Json& e) {
    LovedTrack t;
    t.title = trimmed_string(json_member(e, "name"));
    const Json* artist = json_member(e, "artist");
    // Only an artist given as an object is read here; an entry with a plain text artist is
    // rejected below.
    if (is_object(artist)) t.artist = trimmed_string(json_member(*artist, "name"));
    if (t.title.empty() || t.artist.empty()) return std::nullopt;
    return t;
}

}  // namespace

// A request already waiting keeps the function it copied; the new one takes effect from the next
// wait.
void set_retry_sleep(std::function<void(std::chrono::seconds)> sleep) {
    std::lock_guard lock(sleep_mutex());
    retry_sleep() = std::move(sleep);
}

std::uint64_t json_u64(const Json* value) {
    // As a count in any answer, but a text may carry spaces around its digits.
    if (value && value->is_string()) {
        // read_count accepts no spaces, so it gets a trimmed copy: " 42 " gives 42, while "4 2"
        // still gives 0.
        const Json trimmed(std::string(i18n::text::trim(value->get_ref<const std::string&>())));
        return read_count(&trimmed);
    }
    return read_count(value);
}

// Sends the query at most four times, waiting 1, 4 and 15 seconds between tries, so up to 20
// seconds go to waiting alone. The text is returned even when it holds an error object, which the
// caller has to look for.
base::Result<std::string> lastfm_get(const QueryParams& params) {
    static constexpr std::chrono::seconds kWaits[] = {
        std::chrono::seconds(1), std::chrono::seconds(4), std::chrono::seconds(15)};
    http::curl::Request request;
    request.url = http::with_query(service_address(Service::lastfm_api),
                                   http::FormPairs(params.begin(), params.end()));
    for (std::size_t retries = 0;; ++retries) {
        auto got = web_text(request);
        // A failed transfer is reported at once; only the error numbers below lead to another try.
        if (!got) return base::fail(got.error());
        // After the third wait the answer is returned without this check, so the caller sees the
        // last error object.
        if (retries < std::size(kWaits)) {
            try {
                const Json doc = Json::parse(got->text);
                const auto code = json_u64(json_member(doc, "error"));
                if (code == 16 || code == 29) {
                    std::function<void(std::chrono::seconds)> sleep;
                    {
                        std::lock_guard lock(sleep_mutex());
                        // Copied under the lock and called outside it, so set_retry_sleep is not
                        // held up for the length of a wait.
                        sleep = retry_sleep();
                    }
                    sleep(kWaits[retries]);
                    continue;
                }
            } catch (const std::exception&) {
            }
        }
        return std::move(got->text);
    }
}

base::Result<TrackPage<RecentTrack>> recent_tracks_page(const std::string& api_key,
                                                        const std::string& user, std::uint64_t page,
                                                        std::optional<std::int64_t> from,
                                                        std::uint64_t limit) {
    // Values out of range are adjusted, not refused: a limit of 1000 asks for 200, page 0 for page
    // 1, and a negative `from` for 0. A caller that counts pages must reckon with the adjusted
    // limit.
    QueryParams q{{"method", "user.getrecenttracks"},
                  {"user", user},
                  {"api_key", api_key},
                  {"format", "json"},
                  {"limit", std::to_string(std::clamp<std::uint64_t>(limit, 1, 200))},
                  {"page", std::to_string(std::max<std::uint64_t>(page, 1))}};
    if (from) q["from"] = std::to_string(std::max<std::int64_t>(*from, 0));
    auto body = lastfm_get(q);
    if (!body) return base::fail(body.error());
    return read_page<RecentTrack>(*body, "recenttracks", "no recent tracks in the response",
                                  parse_recent_track);
}

base::Result<TrackPage<UserTopTrack>> top_tracks_page(const std::string& api_key,
                                                      const std::string& user, std::uint64_t page) {
    // The page size is fixed at 200, so page 3 begins with the 401st track.
    QueryParams q{{"method", "user.gettoptracks"},
                  {"user", user},
                  {"api_key", api_key},
                  {"format", "json"},
                  {"period", "overall"},
                  {"limit", "200"},
                  {"page", std::to_string(std::max<std::uint64_t>(page, 1))}};
    auto body = lastfm_get(q);
    if (!body) return base::fail(body.error());
    return read_page<UserTopTrack>(*body, "toptracks", "no toptracks in the response",
                                   parse_user_top_track);
}

base::Result<TrackPage<LovedTrack>> loved_tracks_page(const std::string& api_key,
                                                      const std::string& user, std::uint64_t page) {
    QueryParams q{{"method", "user.getlovedtracks"},
                  {"user", user},
                  {"api_key", api_key},
                  {"format", "json"},
                  {"limit", "200"},
                  {"page", std::to_string(std::max<std::uint64_t>(page, 1))}};
    auto body = lastfm_get(q);
    if (!body) return base::fail(body.error());
    return read_page<LovedTrack>(*body, "lovedtracks", "no loved tracks in the response",
                                 parse_loved_track);
}

// A failure means the question could not be answered; none means the answer held no usable time.
base::Result<std::optional<std::uint64_t>> account_registered(const std::string& api_key,
                                                              const std::string& user) {
    auto body = lastfm_get(
        {{"method", "user.getinfo"}, {"user", user}, {"api_key", api_key}, {"format", "json"}});
    if (!body) return base::fail(body.error());
    auto doc = parse_json(*body);
    if (!doc) return base::fail(doc.error());
    if (json_member(*doc, "error")) {
        const Json* m = json_member(*doc, "message");
        return base::fail(m && m->is_string() ? m->get<std::string>() : "unknown api error");
    }
    const Json* u = json_member(*doc, "user");
    const Json* registered = u ? json_member(*u, "registered") : nullptr;
    if (!registered) return std::optional<std::uint64_t>();
    // The time may be the member itself or sit in an object under "unixtime". A value of 0, which
    // json_u64 also gives for unreadable input, counts as not told.
    const Json* value = registered->is_object() ? json_member(*registered, "unixtime") : registered;
    const auto at = json_u64(value);
    if (at == 0) return std::optional<std::uint64_t>();
    return std::optional<std::uint64_t>(at);
}

}  // namespace zyv::net
