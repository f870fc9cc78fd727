#pragma once
// The search term of the album-cover searches.

#include <string>

#include "net/providers/records.h"

namespace zyv::net {

/// The query's artist, a blank and its album (its title when the album is
/// empty), trimmed; empty when there is nothing to search for.
std::string album_search_term(const TrackQuery& query);

}  // namespace zyv::net
