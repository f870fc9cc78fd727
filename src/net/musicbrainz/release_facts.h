#pragma once
// The release facts of a track (identifiers, release title and dates,
// country, label, catalogue number, barcode, ISRC), which the artist facts
// service fetches and keeps. Blocking; background threads only.

#include <optional>
#include <string>
#include <tuple>

#include "base/result.h"
#include "core/json/json.h"
#include "net/providers/records.h"

namespace zyv::net {

/// Every field is empty when the service gives no value.
struct ReleaseFacts {
    std::string recording_mbid;
    std::string release_mbid;
    std::string release_title;
    std::string first_release_date;
    std::string release_date;
    std::string country;
    std::string label;
    std::string catalog_number;
    std::string barcode;
    std::string isrc;
    friend bool operator==(const ReleaseFacts&, const ReleaseFacts&) = default;
};

/// The object form the artist facts service stores: the ten fields by name,
/// in declaration order.
core::Json release_facts_json(const ReleaseFacts& facts);
/// Reads that form leniently (missing members are empty).
ReleaseFacts release_facts_from_json(const core::Json& object);

/// Facts of the best recording scoring at least 0.6 against the query; none
/// without search terms or such a recording. A failing release look-up
/// leaves label, catalogue number, barcode and ISRC empty.
base::Result<std::optional<ReleaseFacts>> fetch_release_facts(const TrackQuery& query);

/// (official, album similarity, earliness): larger is preferred, compared
/// in that order.
std::tuple<bool, float, double> release_rank(const std::string& query_album,
                                             const core::Json& release);

/// Label, catalogue number, barcode, the dates and country when still
/// empty, and the ISRC of the chosen recording, from a release look-up.
void apply_release_details(ReleaseFacts& facts, const core::Json& release);

}  // namespace zyv::net
