/*
 * Keeps one base address per web service in a table shared by the process, which can be read and
 * replaced at run time from any thread under one mutex.
 */
#include "net/addresses.h"

#include <array>
#include <mutex>

namespace zyv::net {
namespace {

// Must cover every Service value, because the value is used as an index without a range check.
constexpr std::size_t kServices = 13;

// Never destroyed: calls on detached threads may read them while the
// process exits.
std::mutex& address_mutex() {
    static auto* m = new std::mutex;
    return *m;
}

// Entries stand in the order of the Service enumerators. Call this with address_mutex held, as the
// reference leads to shared strings.
std::array<std::string, kServices>& addresses() {
    static auto* a = new std::array<std::string, kServices>{
        "https://ws.audioscrobbler.com/2.0/",
        "https://www.last.fm",
        "https://libre.fm/2.0/",
        "https://libre.fm",
        "https://api.listenbrainz.org/1/",
        "https://musicbrainz.org",
        "https://api.acoustid.org",
        "https://api.deezer.com",
        "https://itunes.apple.com",
        "https://www.theaudiodb.com",
        "https://lrclib.net",
        "https://all.api.radio-browser.info",
        "https://raw.githubusercontent.com/jaakkopasanen/AutoEq/master/",
    };
    return *a;
}

}  // namespace

// Returns a copy made under the lock, so a later replacement cannot change a string that a caller
// is using.
std::string service_address(Service service) {
    std::lock_guard lock(address_mutex());
    return addresses()[static_cast<std::size_t>(service)];
}

// Takes effect from the next service_address call. The text is stored as given, so a trailing
// slash matters: the AcoustID look-up appends "/v2/lookup" to its base.
void set_service_address(Service service, std::string base) {
    std::lock_guard lock(address_mutex());
    addresses()[static_cast<std::size_t>(service)] = std::move(base);
}

}  // namespace zyv::net
