#pragma once
// The text matching with which look-ups rank what services return, and the
// listening history compares names: folding for comparison, similarity of
// two texts, and the two candidate scores. Pure; any thread.

#include <optional>
#include <string>
#include <string_view>

#include "net/providers/records.h"

namespace zyv::net {

/// Alphanumeric characters lower-cased (full mapping), every run of other
/// characters one blank, none at either end: "AC/DC" gives "ac dc".
std::string normalize_match_text(std::string_view text);
/// `normalize_match_text`, then the Latin letters of U+00C0..U+017F folded to
/// ASCII ("Björk" gives "bjork", "Œuvre" "oeuvre").
std::string fold_match_text(std::string_view text);
/// 1 for equal normalised texts, 0 when either is empty, else the share of
/// words the two have in common (words compared as sets).
float text_similarity(std::string_view a, std::string_view b);
/// A cover candidate against the query's album (else its title) and artist.
float match_score(const TrackQuery& query, const CoverCandidate& candidate);
/// A tag or lyrics candidate: title 0.45, artist 0.3, album 0.1 (0.05 when
/// either album is empty), duration 0.15 (0.075 when either is unknown).
float tag_match_score(const TrackQuery& query, std::string_view title, std::string_view artist,
                      std::string_view album, std::optional<double> duration);

}  // namespace zyv::net
