/*
 * Finds the release details of a track in two MusicBrainz requests. fetch_release_facts searches
 * recordings, keeps the best match scoring at least 0.6, and picks one of its releases by
 * release_rank. A second request for that release lets apply_release_details add label, catalogue
 * number, barcode and ISRC. If this second step fails, the facts from the search are still
 * returned. The facts can also be written to JSON and read back through a shared table of fields
 * and names.
 */
#include "net/musicbrainz/release_facts.h"

#include <charconv>
#include <cmath>

#include "base/c_number.h"
#include "net/musicbrainz/recordings.h"
#include "net/musicbrainz/requests.h"
#include "net/providers/matching.h"
#include "net/providers/web.h"

namespace zyv::net {
namespace {

using core::Json;

// Compares without regard to ASCII case. The length test comes first, so the loop never indexes
// past the end of kOfficial.
bool official(const Json& release) {
    const std::string status = json_member_text(release, "status");
    static constexpr std::string_view kOfficial = "official";
    if (status.size() != kOfficial.size()) return false;
    for (std::size_t i = 0; i < status.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(status[i])) != kOfficial[i]) return false;
    return true;
}

// Maps a date to 0..1, larger for earlier years: 1973 gives about 0.342 and 1999 about 0.334. Only
// the year counts, so two dates within 1999 are equal. A missing or unreadable year gives 0 and so
// ranks below every year before 3000.
double earliness(const std::string& date) {
    const std::string_view year = std::string_view(date).substr(0, date.find('-'));
    if (year.empty()) return 0;
    const auto parsed = base::parse_decimal<double>(year);
    if (!parsed) return 0;
    const double y = *parsed;
    const double share = std::isnan(y) ? 0.0 : std::min(std::max(y / 3000.0, 0.0), 1.0);
    return 1.0 - share;
}

// "[none]" is the service's mark for a release without a catalogue number, so it is stored as
// empty.
std::string catalog_text(std::string number) {
    return number == "[none]" ? std::string() : number;
}

// Paired with kNames by index. A new field needs an entry at the same position in both arrays, or
// values are written and read under the wrong name.
constexpr std::string ReleaseFacts::*kFields[] = {
    &ReleaseFacts::recording_mbid, &ReleaseFacts::release_mbid,
    &ReleaseFacts::release_title,  &ReleaseFacts::first_release_date,
    &ReleaseFacts::release_date,   &ReleaseFacts::country,
    &ReleaseFacts::label,          &ReleaseFacts::catalog_number,
    &ReleaseFacts::barcode,        &ReleaseFacts::isrc};
constexpr const char* kNames[] = {
    "recording_mbid", "release_mbid", "release_title", "first_release_date",
    "release_date",   "country",      "label",         "catalog_number",
    "barcode",        "isrc"};

}  // namespace

Json release_facts_json(const ReleaseFacts& facts) {
    Json out = Json::object();
    for (std::size_t i = 0; i < std::size(kFields); ++i) out[kNames[i]] = facts.*kFields[i];
    return out;
}

ReleaseFacts release_facts_from_json(const Json& object) {
    ReleaseFacts facts;
    for (std::size_t i = 0; i < std::size(kFields); ++i)
        facts.*kFields[i] = json_member_text(object, kNames[i]);
    return facts;
}

// Tuples compare from left to right: an official release with similarity 0.2 beats an unofficial
// one with 1.0, and the date decides only between equal similarities. Without an album every
// similarity is 0, so among official releases the earliest year wins.
std::tuple<bool, float, double> release_rank(const std::string& query_album, const Json& release) {
    const float similarity = query_album.empty()
                                 ? 0.0f
                                 : text_similarity(query_album, json_member_text(release, "title"));
    return {official(release), similarity, earliness(json_member_text(release, "date"))};
}

// Expects facts.recording_mbid to be set already, because the ISRC is found by it.
void apply_release_details(ReleaseFacts& facts, const Json& release) {
    if (const Json* infos = json_array_member(release, "label-info"); infos && !infos->empty()) {
        // The first entry with a real catalogue number wins, and the front one serves if there is
        // none. Numbers "[none]", "" and "ABC-1" select the third. Label and number are read from
        // the same entry, so they belong together.
        const Json* chosen = &infos->front();
        for (const auto& info : *infos) {
            const std::string number = json_member_text(info, "catalog-number");
            if (!number.empty() && number != "[none]") {
                chosen = &info;
                break;
            }
        }
        const Json* label = json_member(*chosen, "label");
        facts.label = label ? json_member_text(*label, "name") : std::string();
        facts.catalog_number = catalog_text(json_member_text(*chosen, "catalog-number"));
    }
    facts.barcode = json_member_text(release, "barcode");
    // The date and country from the search take precedence; the release's own only fill gaps. The
    // barcode above is set from this release alone.
    if (facts.release_date.empty()) facts.release_date = json_member_text(release, "date");
    if (facts.country.empty()) facts.country = json_member_text(release, "country");
    const Json* media = json_array_member(release, "media");
    if (!media) return;
    for (const auto& medium : *media) {
        const Json* tracks = json_array_member(medium, "tracks");
        if (!tracks) continue;
        for (const auto& track : *tracks) {
            const Json* recording = json_member(track, "recording");
            if (!recording || json_member_text(*recording, "id") != facts.recording_mbid) continue;
            const Json* isrcs = json_array_member(*recording, "isrcs");
            facts.isrc = isrcs && !isrcs->empty() ? json_text(&isrcs->front()) : std::string();
            // The first track holding the recording ends the search, even when it has no ISRC.
            return;
        }
    }
}

base::Result<std::optional<ReleaseFacts>> fetch_release_facts(const TrackQuery& query) {
    const auto expr = search_expression(query);
    if (!expr) return std::optional<ReleaseFacts>{};
    auto body =
        musicbrainz_get("/ws/2/recording", {{"query", *expr}, {"fmt", "json"}, {"limit", "5"}});
    if (!body) return base::fail(musicbrainz_error_text(body.error()));
    auto doc = parse_json(*body);
    if (!doc) return base::fail(doc.error());
    const Json* recordings = json_array_member(*doc, "recordings");
    if (!recordings) return std::optional<ReleaseFacts>{};
    // best, and chosen further down, point into doc, which must stay alive and unchanged until the
    // facts are copied out.
    const Json* best = nullptr;
    float best_score = 0;
    for (const auto& recording : *recordings) {
        const TagCandidate c = recording_candidate("musicbrainz", query, recording);
        const float score = tag_match_score(query, c.title, c.artist, c.album, c.duration);
        // With scores of 0.55, 0.7 and 0.7 the first recording is dropped here and the third is
        // kept. If none reaches 0.6 the result is none, not an error.
        if (score < 0.6f) continue;
        if (!best || score >= best_score) {  // a later recording wins a tie
            best = &recording;
            best_score = score;
        }
    }
    if (!best) return std::optional<ReleaseFacts>{};
    ReleaseFacts facts;
    facts.recording_mbid = json_member_text(*best, "id");
    facts.first_release_date = json_member_text(*best, "first-release-date");
    const Json* releases = json_array_member(*best, "releases");
    if (!releases || releases->empty()) return std::optional<ReleaseFacts>(std::move(facts));
    const Json* chosen = nullptr;
    std::tuple<bool, float, double> chosen_rank;
    // This choice is separate from the one inside recording_candidate, which looks at the album
    // title alone, so the release reported may differ from the one that was scored.
    for (const auto& release : *releases) {
        auto rank = release_rank(query.album, release);
        if (!chosen || rank >= chosen_rank) {
            chosen = &release;
            chosen_rank = rank;
        }
    }
    facts.release_mbid = json_member_text(*chosen, "id");
    facts.release_title = json_member_text(*chosen, "title");
    facts.release_date = json_member_text(*chosen, "date");
    facts.country = json_member_text(*chosen, "country");
    // Without an identifier there is no release to ask for, so the facts from the search are the
    // result.
    if (facts.release_mbid.empty()) return std::optional<ReleaseFacts>(std::move(facts));
    auto details = musicbrainz_get("/ws/2/release/" + facts.release_mbid,
                                   {{"inc", "labels+recordings+isrcs"}, {"fmt", "json"}});
    // The second request only adds detail. When it fails or its body is unreadable, label,
    // catalogue number, barcode and ISRC stay unset and the call still succeeds.
    if (!details) return std::optional<ReleaseFacts>(std::move(facts));
    auto release = parse_json(*details);
    if (release) apply_release_details(facts, *release);
    return std::optional<ReleaseFacts>(std::move(facts));
}

}  // namespace zyv::net
