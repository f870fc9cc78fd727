/*
 * Builds tag candidates from MusicBrainz recording objects and finds artists' sort names. The
 * identifier look-up and the search both pass their JSON through recording_candidate, which picks
 * one release with chosen_release and reads album, year, disc and track from it. Only the look-up
 * then scores its candidate. Expected gaps, such as an unusable query or an unknown recording,
 * come back as empty results, while failed requests and unreadable JSON come back as errors.
 */
#include "net/musicbrainz/recordings.h"

#include "i18n/text_util.h"
#include "net/providers/matching.h"
#include "net/providers/web.h"

namespace zyv::net {
namespace {

using core::Json;

// Only the first credit counts: a recording credited to two artists gets the sort name of the
// first, while join_artist_credit names both.
std::string first_credit_sort_name(const Json& object) {
    const Json* credits = json_array_member(object, "artist-credit");
    if (!credits || credits->empty()) return {};
    const Json* artist = json_member(credits->front(), "artist");
    return artist ? json_member_text(*artist, "sort-name") : std::string();
}

// Cuts at the first dash: "1999-05-01" gives "1999". A text without a dash, an empty one included,
// is returned unchanged.
std::string year_of(std::string date) {
    if (auto dash = date.find('-'); dash != std::string::npos) date.resize(dash);
    return date;
}

// The result points into the recording, so it is valid only as long as that JSON lives. Null means
// that there is no release to read.
const Json* chosen_release(const TrackQuery& query, const Json& recording) {
    const Json* releases = json_array_member(recording, "releases");
    if (!releases || releases->empty()) return nullptr;
    // Without an album to compare, or with a single release, the service's first release is taken
    // and no similarity is computed.
    if (query.album.empty() || releases->size() == 1) return &releases->front();
    const Json* best = nullptr;
    float best_score = -1;
    for (const auto& release : *releases) {
        const float s = text_similarity(query.album, json_member_text(release, "title"));
        // With similarities of 0.4, 0.8 and 0.8 the third release is returned.
        if (s >= best_score) {  // a later release wins a tie
            best_score = s;
            best = &release;
        }
    }
    return best;
}

// Reduces a MusicBrainzError to its text. Callers that need the error's kind must look at it
// before passing the body on.
base::Result<Json> parsed(base::Expected<std::string, MusicBrainzError> body) {
    if (!body) return base::fail(musicbrainz_error_text(body.error()));
    return parse_json(*body);
}

}  // namespace

std::string join_artist_credit(const Json* credits) {
    if (!credits || !credits->is_array()) return {};
    std::string out;
    for (const auto& credit : *credits) {
        out += json_member_text(credit, "name");
        if (const Json* join = json_member(credit, "joinphrase"); join && join->is_string())
            out += join->get_ref<const std::string&>();
    }
    return std::string(i18n::text::trim(out));
}

TagCandidate recording_candidate(const char* source, const TrackQuery& query,
                                 const Json& recording) {
    TagCandidate c;
    c.title = json_member_text(recording, "title");
    c.artist = join_artist_credit(json_member(recording, "artist-credit"));
    c.artist_sort = first_credit_sort_name(recording);
    // The service gives milliseconds and the candidate holds seconds: 215400 becomes 215.4.
    if (const Json* length = json_member(recording, "length"); length && length->is_number())
        c.duration = length->get<double>() / 1000.0;
    if (const Json* release = chosen_release(query, recording)) {
        c.album = json_member_text(*release, "title");
        c.album_artist = join_artist_credit(json_member(*release, "artist-credit"));
        c.album_artist_sort = first_credit_sort_name(*release);
        c.year = year_of(json_member_text(*release, "date"));
        const Json* media = json_array_member(*release, "media");
        if (media && !media->empty()) {
            const Json& medium = media->front();
            // Only a positive integer position becomes a disc number; otherwise the disc stays
            // empty.
            if (const Json* pos = json_member(medium, "position");
                pos && pos->is_number_integer() && pos->get<std::int64_t>() > 0)
                c.disc = std::to_string(pos->get<std::int64_t>());
            // The track list may be named "tracks" or "track"; the second is read only when the
            // first is absent.
            const Json* tracks = json_member(medium, "tracks") ? json_array_member(medium, "tracks")
                                                               : json_array_member(medium, "track");
            // The number is copied as text and comes from the first track listed on the first
            // medium; it is not matched against the recording.
            if (tracks && !tracks->empty()) c.track = json_member_text(tracks->front(), "number");
        }
    }
    c.source = source;
    c.score = 0;
    return c;
}

base::Result<std::optional<TagCandidate>> lookup_recording(const std::string& mbid,
                                                           const TrackQuery& query) {
    const std::string id(i18n::text::trim(mbid));
    if (id.empty()) return std::optional<TagCandidate>{};
    // The identifier becomes part of the request path, so a character such as "/" or "?" would
    // change what is asked. "3f2a-9c" passes, while "3f2a/9c" gives none without a request.
    for (char ch : id)
        if (!std::isxdigit(static_cast<unsigned char>(ch)) && ch != '-')
            return std::optional<TagCandidate>{};
    auto body = musicbrainz_get("/ws/2/recording/" + id,
                                {{"inc", "artist-credits+releases+media"}, {"fmt", "json"}});
    // This has to come before parsed(), which keeps only the error's text and would turn an
    // unknown recording into a failure.
    if (!body && body.error().kind == MusicBrainzError::Kind::not_found)
        return std::optional<TagCandidate>{};
    auto doc = parsed(std::move(body));
    if (!doc) return base::fail(doc.error());
    if (json_member_text(*doc, "title").empty()) return std::optional<TagCandidate>{};
    TagCandidate c = recording_candidate("musicbrainz", query, *doc);
    // Scored last because the album compared is the one of the release just chosen for the
    // candidate.
    c.score = tag_match_score(query, c.title, c.artist, c.album, c.duration);
    return std::optional<TagCandidate>(std::move(c));
}

base::Result<std::vector<TagCandidate>> search_recordings(const TrackQuery& query) {
    const auto expr = search_expression(query);
    if (!expr) return std::vector<TagCandidate>{};
    auto doc = parsed(
        musicbrainz_get("/ws/2/recording", {{"query", *expr}, {"fmt", "json"}, {"limit", "10"}}));
    if (!doc) return base::fail(doc.error());
    std::vector<TagCandidate> out;
    if (const Json* recordings = json_array_member(*doc, "recordings"))
        for (const auto& r : *recordings)
            out.push_back(recording_candidate("musicbrainz", query, r));
    return out;
}

// Keeps the MusicBrainzError itself, unlike the two functions above, so a caller can still tell
// the kinds of failure apart; unreadable JSON is reported as Kind::other.
base::Expected<std::optional<std::string>, MusicBrainzError> artist_sort_name(
    const std::string& name, const CancelCheck& cancel) {
    const std::string trimmed(i18n::text::trim(name));
    if (trimmed.empty()) return std::optional<std::string>{};
    auto body = musicbrainz_get(
        "/ws/2/artist",
        {{"query", search_term("artist", trimmed)}, {"fmt", "json"}, {"limit", "3"}}, cancel);
    if (!body) return base::Unexpected(body.error());
    auto doc = parse_json(*body);
    if (!doc)
        return base::Unexpected(
            MusicBrainzError{MusicBrainzError::Kind::other, doc.error().message});
    // Both sides are folded the same way before comparing, since the search may also return
    // artists that merely resemble the name.
    const std::string wanted = fold_match_text(trimmed);
    const Json* artists = json_array_member(*doc, "artists");
    if (!artists) return std::optional<std::string>{};
    for (const auto& artist : *artists) {
        bool matches = fold_match_text(json_member_text(artist, "name")) == wanted;
        if (!matches)
            if (const Json* aliases = json_array_member(artist, "aliases"))
                for (const auto& alias : *aliases)
                    if (fold_match_text(json_member_text(alias, "name")) == wanted) matches = true;
        if (!matches) continue;
        std::string sort = json_member_text(artist, "sort-name");
        // The first match settles the result: if it has no sort name, later artists are not tried.
        if (sort.empty()) return std::optional<std::string>{};
        return std::optional<std::string>(std::move(sort));
    }
    return std::optional<std::string>{};
}

}  // namespace zyv::net
