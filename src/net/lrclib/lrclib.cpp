/*
 * Queries the LRCLIB search and turns each entry that has lyrics into a candidate, leaving the
 * score at its default.
 */
#include "net/lrclib/lrclib.h"

#include "i18n/text_util.h"
#include "net/addresses.h"
#include "net/providers/web.h"

namespace zyv::net {
namespace {

using core::Json;

// A string member trimmed; empty when missing, not a string or blank.
std::string trimmed_member(const Json& entry, std::string_view name) {
    const Json* v = json_member(entry, name);
    if (!v || !v->is_string()) return {};
    return std::string(i18n::text::trim(v->get_ref<const std::string&>()));
}

}  // namespace

base::Result<std::vector<LyricsCandidate>> search_lrclib(const TrackQuery& query) {
    auto answer = web_json_get(service_address(Service::lrclib) + "/api/search",
                               {{"artist_name", query.artist}, {"track_name", query.title}});
    if (!answer) return base::fail(answer.error());
    std::vector<LyricsCandidate> out;
    // JSON of another shape counts as no lyrics found, not as a failure.
    if (!answer->is_array()) return out;
    for (const auto& entry : *answer) {
        LyricsCandidate c;
        c.lyrics = trimmed_member(entry, "syncedLyrics");
        c.synced = !c.lyrics.empty();
        // Plain lyrics are read only when the synced ones are missing or blank. If both are, the
        // entry is dropped next, which keeps the rule that a candidate's lyrics are never empty.
        if (!c.synced) c.lyrics = trimmed_member(entry, "plainLyrics");
        if (c.lyrics.empty()) continue;
        // A duration that is not a number stays unset, so it cannot pass for a length of 0 s.
        if (const Json* d = json_member(entry, "duration"); d && d->is_number())
            c.duration = d->get<double>();
        c.artist = trimmed_member(entry, "artistName");
        c.title = trimmed_member(entry, "trackName");
        c.album = trimmed_member(entry, "albumName");
        c.source = "lrclib";
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace zyv::net
