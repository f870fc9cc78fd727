/*
 * Looks an artist up in TheAudioDB's name search and turns the matching JSON object into an
 * AudioDbArtist. audiodb_artist sends the request and chooses the object, and parse_audiodb_artist
 * reads its members, leaving a field empty where the text is missing or unusable. A missing key or
 * a failed request comes back as an error, while a blank name, an answer without an artist list or
 * no match is a success that holds no artist.
 */
#include "net/audiodb/audiodb.h"

#include <algorithm>

#include "i18n/icu/icu.h"
#include "i18n/text_util.h"
#include "net/addresses.h"
#include "net/keys.h"
#include "net/providers/matching.h"
#include "net/providers/records.h"
#include "net/providers/web.h"

namespace zyv::net {
namespace {

// Setting bit 0x20 folds an ASCII capital to its small letter, so "Yes" and "YES" both pass.
bool is_yes(std::string_view s) {
    return s.size() == 3 && (s[0] | 0x20) == 'y' && (s[1] | 0x20) == 'e' && (s[2] | 0x20) == 's';
}

std::optional<std::string> non_empty(std::string s) {
    if (s.empty()) return std::nullopt;
    return s;
}

}  // namespace

// "+1985" gives 1985 and "0" gives 0, which counts as a year; "65536" and "1985-01" give none.
std::optional<std::uint16_t> json_year(const core::Json* value) {
    std::string_view text;
    const std::string held = json_text(value);
    text = held;
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint32_t year = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        year = year * 10 + std::uint32_t(c - '0');
        // Tested after each digit, so the next step works on at most 65535 * 10 + 9 and cannot
        // overflow 32 bits.
        if (year > 65535) return std::nullopt;
    }
    return static_cast<std::uint16_t>(year);
}

AudioDbArtist parse_audiodb_artist(const core::Json& artist) {
    AudioDbArtist out;
    const std::string wide = json_member_text(artist, "strArtistWideThumb");
    for (const char* key :
         {"strArtistFanart", "strArtistFanart2", "strArtistFanart3", "strArtistFanart4"}) {
        std::string url = json_member_text(artist, key);
        if (url.empty() || std::ranges::find(out.fanart, url) != out.fanart.end()) continue;
        out.fanart.push_back(std::move(url));
    }
    out.banner = non_empty(json_member_text(artist, "strArtistBanner"));
    if (!out.banner) out.banner = non_empty(wide);
    // Fanart wins when there is some; the wide thumbnail may end up as both banner and background.
    out.background = out.fanart.empty() ? non_empty(wide) : out.fanart.front();
    out.country = i18n::icu::uppercase(json_member_text(artist, "strCountryCode"));
    out.formed_year = json_year(json_member(artist, "intFormedYear"));
    if (!out.formed_year) out.formed_year = json_year(json_member(artist, "intBornYear"));
    out.died_year = json_year(json_member(artist, "intDiedYear"));
    out.disbanded = is_yes(json_member_text(artist, "strDisbanded"));
    return out;
}

base::Result<std::optional<AudioDbArtist>> audiodb_artist(const std::string& name) {
    const std::string trimmed(i18n::text::trim(name));
    if (trimmed.empty()) return std::optional<AudioDbArtist>{};
    const std::string key = builtin_keys().audiodb_key;
    if (key.empty()) return base::fail("no TheAudioDB key");
    auto answer =
        web_json_get(service_address(Service::audiodb) + "/api/v1/json/" + key + "/search.php",
                     {{"s", trimmed}});
    if (!answer) return base::fail(answer.error());
    const core::Json* artists = json_member(*answer, "artists");
    if (!artists || !artists->is_array()) return std::optional<AudioDbArtist>{};
    const std::string wanted = normalize_match_text(trimmed);
    for (const auto& artist : *artists)
        if (normalize_match_text(json_member_text(artist, "strArtist")) == wanted)
            return std::optional<AudioDbArtist>(parse_audiodb_artist(artist));
    return std::optional<AudioDbArtist>{};
}

}  // namespace zyv::net
