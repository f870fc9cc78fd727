#pragma once
// The AcoustID look-up: which MusicBrainz recordings an audio fingerprint
// belongs to. Requests of the process start at least 350 ms apart.
// Blocking; background threads only.

#include <cstdint>
#include <string>
#include <vector>

#include "base/result.h"

namespace zyv::net {

struct AcoustidMatch {
    std::string recording_id;  // never empty
    std::string title;
    std::string artist;  // the joined artist credit
    float score = 0;     // of the result that listed the recording
};

/// The key the user entered in the providers settings, else the key the
/// program is built with (empty when it is built without one). Read from
/// the settings at every call.
std::string acoustid_application_key();

/// The matches, best first, each recording once (with its best score); an
/// answer without results is an empty list. The service's own error message
/// when it reports one, whatever the status.
base::Result<std::vector<AcoustidMatch>> acoustid_lookup(const std::string& fingerprint,
                                                         std::uint32_t duration_secs);

}  // namespace zyv::net
