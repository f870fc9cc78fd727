#pragma once
// Where each outside service is reached. Tests point a service at their own
// fake on 127.0.0.1; the program never changes them (no environment variable
// does either).

#include <cstdint>
#include <string>

namespace zyv::net {

enum class Service : std::uint8_t {
    lastfm_api,        // Last.fm web service 2.0, path /2.0/
    lastfm_web,        // Last.fm pages (the authorisation page /api/auth/)
    librefm_api,       // Libre.fm web service 2.0, path /2.0/
    librefm_web,       // Libre.fm pages (/api/auth/)
    listenbrainz_api,  // ListenBrainz API 1, path /1/
    musicbrainz,
    acoustid,
    deezer,
    itunes,
    audiodb,
    lrclib,
    radio_browser,
    autoeq,  // the published headphone-correction results, raw files at the master branch
};

/// The base address of a service; any thread.
std::string service_address(Service service);
/// Test seam: replaces one base address for this process.
void set_service_address(Service service, std::string base);

}  // namespace zyv::net
