/*
 * Finds radio stations by name in a public directory that runs on several servers. A search takes
 * the process's kept host, which the first call picks from the downloaded server list, then asks
 * that host for stations and passes each entry through parse_directory_station. Entries that fail
 * its checks are dropped without failing the search. The kept host is shared state behind a mutex,
 * and trouble with the server list leads back to the bootstrap name instead of an error.
 */
#include "net/radio/radio_directory.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>

#include "i18n/icu/icu.h"
#include "i18n/text_util.h"
#include "net/addresses.h"
#include "net/providers/records.h"
#include "net/providers/web.h"
#include "net/subsonic/json_int.h"

namespace zyv::net {
namespace {

using core::Json;

// Missing, non-string and blank members all come out as an empty string, so callers need a single
// emptiness test.
std::string text_of(const Json& object, std::string_view name) {
    const Json* v = json_member(object, name);
    if (!v || !v->is_string()) return {};
    return std::string(i18n::text::trim(v->get_ref<const std::string&>()));
}

// The directory's own host name, which reaches all its servers.
std::string bootstrap_host() {
    std::string base = service_address(Service::radio_browser);
    if (auto at = base.find("://"); at != std::string::npos) base.erase(0, at + 3);
    if (auto slash = base.find('/'); slash != std::string::npos) base.resize(slash);
    return base;
}

}  // namespace

// Text that does not parse or is not an array gives an empty list, which choose_from_list treats
// like a list without names.
std::vector<std::string> directory_server_names(const std::string& text) {
    std::vector<std::string> names;
    auto doc = parse_json(text);
    if (!doc || !doc->is_array()) return names;
    for (const auto& server : *doc)
        if (auto name = text_of(server, "name"); !name.empty()) names.push_back(std::move(name));
    std::ranges::sort(names);
    // std::unique removes only neighbouring duplicates, hence the sort before it. A server listed
    // twice gets no double weight in the choice.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

namespace {

// The server the list names, or the bootstrap name itself when the list
// names none or could not be had at all.
std::string choose_from_list(const std::string& bootstrap) {
    http::curl::Request request;
    request.url = "https://" + bootstrap + "/json/servers";
    auto got = web_text(request);
    if (!got || got->response.status >= 400) return bootstrap;
    const auto names = directory_server_names(got->text);
    if (names.empty()) return bootstrap;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // The part of the clock below one second serves as a cheap spread over the servers: with 4
    // names, 500000001 % 4 is 1, the second name. A clock before the epoch counts as 0, which
    // keeps a negative count out of the unsigned conversion.
    const std::uint64_t nanos =
        since.count() < 0
            ? 0
            : std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() %
                            1'000'000'000);
    return names[nanos % names.size()];
}

// The one choice of the process.
struct Chosen {
    std::mutex mutex;
    // Empty until a host has been chosen; read and written only with the mutex held.
    std::optional<std::string> host;
};

Chosen& chosen() {
    // Never destroyed: a search on a detached thread may outlive the exit.
    static auto* kept = new Chosen();
    return *kept;
}

}  // namespace

std::string choose_directory_host() {
    return choose_from_list(bootstrap_host());
}

std::string directory_host() {
    Chosen& c = chosen();
    // Held during the download of the server list too, so other callers wait for that answer
    // instead of each choosing a host. choose_directory_host must therefore never call back into
    // directory_host or forget_directory_host, as the mutex is not recursive.
    std::lock_guard lock(c.mutex);
    // The bootstrap name is kept like any other choice, so after a failed list download no later
    // search retries the list.
    if (!c.host) c.host = choose_directory_host();
    return *c.host;
}

void forget_directory_host() {
    Chosen& c = chosen();
    std::lock_guard lock(c.mutex);
    c.host.reset();
}

std::optional<DirectoryStation> parse_directory_station(const Json& station) {
    if (json_int(station, "hls") != 0) return std::nullopt;
    if (json_int(station, "lastcheckok") == 0) return std::nullopt;
    DirectoryStation s;
    s.url = text_of(station, "url_resolved");
    // The resolved address is preferred. The scheme test below applies to whichever was taken, and
    // a bad resolved address does not fall back to url.
    if (s.url.empty()) s.url = text_of(station, "url");
    if (!s.url.starts_with("http://") && !s.url.starts_with("https://")) return std::nullopt;
    s.name = text_of(station, "name");
    if (s.name.empty()) return std::nullopt;
    s.homepage = text_of(station, "homepage");
    s.favicon = text_of(station, "favicon");
    s.tags = text_of(station, "tags");
    s.codec = text_of(station, "codec");
    s.country_code = i18n::icu::uppercase(text_of(station, "countrycode"));
    // Clamped before narrowing, so 70000 becomes 65535 and -1 becomes 0 instead of wrapping
    // around.
    s.bitrate = static_cast<std::uint16_t>(
        std::clamp<std::int64_t>(json_int(station, "bitrate"), 0, 65535));
    s.votes = static_cast<std::uint64_t>(std::max<std::int64_t>(json_int(station, "votes"), 0));
    return s;
}

base::Result<std::vector<DirectoryStation>> search_directory_stations(const std::string& text,
                                                                      std::size_t limit) {
    const std::string name(i18n::text::trim(text));
    // Returns before directory_host, so a blank search causes no network traffic at all.
    if (name.empty()) return std::vector<DirectoryStation>{};
    auto answer = web_json_get("https://" + directory_host() + "/json/stations/search",
                               {{"name", name},
                                {"limit", std::to_string(limit)},
                                {"hidebroken", "true"},
                                {"order", "votes"},
                                {"reverse", "true"}});
    if (!answer) return base::fail(answer.error());
    if (!answer->is_array()) return base::fail("unrecognized reply");
    std::vector<DirectoryStation> out;
    for (const auto& station : *answer)
        if (auto s = parse_directory_station(station)) out.push_back(std::move(*s));
    return out;
}

}  // namespace zyv::net
