#pragma once
// TheAudioDB: artist header images, fanart and a few facts for the artist
// service and the biography header. Blocking; background threads only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"

namespace zyv::net {

struct AudioDbArtist {
    std::vector<std::string> fanart;  // at most four, distinct, none empty
    std::string country;              // upper case; empty when unknown
    std::optional<std::string> banner;
    std::optional<std::string> background;
    std::optional<std::uint16_t> formed_year;  // else the birth year
    std::optional<std::uint16_t> died_year;
    bool disbanded = false;
    friend bool operator==(const AudioDbArtist&, const AudioDbArtist&) = default;
};

/// The facts of the first artist whose name matches `name` exactly (as
/// normalised match texts); none when there is none. A build without a
/// TheAudioDB key fails with "no TheAudioDB key" and sends nothing.
base::Result<std::optional<AudioDbArtist>> audiodb_artist(const std::string& name);

/// Reads one artist object of a search answer; never fails.
AudioDbArtist parse_audiodb_artist(const core::Json& artist);

/// A year written as text: an unsigned decimal up to 65535, an optional
/// leading "+"; none for anything else (JSON numbers included).
std::optional<std::uint16_t> json_year(const core::Json* value);

}  // namespace zyv::net
