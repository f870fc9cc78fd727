#pragma once
// MusicBrainz recordings as tag candidates: a recording by its identifier
// (for identification by fingerprint), the recording search behind the
// online tag look-up, and the sort name of an artist. Blocking; background
// threads only.

#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"
#include "net/musicbrainz/requests.h"
#include "net/providers/records.h"

namespace zyv::net {

/// One set of tags offered for a track (the tag editor's matcher shows them).
struct TagCandidate {
    std::optional<double> duration;  // seconds
    std::string title;
    std::string artist;  // the joined artist credit
    std::string album;   // the chosen release's title
    std::string album_artist;
    std::string artist_sort;
    std::string album_artist_sort;
    std::string year;
    std::string track;
    std::string disc;
    const char* source = "musicbrainz";  // or "acoustid"
    float score = 0;
};

/// Each credit's name followed by its join phrase, the whole trimmed; empty
/// for anything but an array.
std::string join_artist_credit(const core::Json* credits);

/// The candidate of one recording object, its release chosen by the query's
/// album; unscored.
TagCandidate recording_candidate(const char* source, const TrackQuery& query,
                                 const core::Json& recording);

/// The recording, scored against the query; none for an identifier that is
/// not hexadecimal digits and "-", for an unknown recording and for one
/// without a title.
base::Result<std::optional<TagCandidate>> lookup_recording(const std::string& mbid,
                                                           const TrackQuery& query);

/// Up to 10 unscored candidates in the service's order; none asked without a
/// title or an artist.
base::Result<std::vector<TagCandidate>> search_recordings(const TrackQuery& query);

/// The sort name of the first artist whose name or an alias folds to the
/// same text as `name`; none when none does or it has no sort name.
base::Expected<std::optional<std::string>, MusicBrainzError> artist_sort_name(
    const std::string& name, const CancelCheck& cancel = {});

}  // namespace zyv::net
