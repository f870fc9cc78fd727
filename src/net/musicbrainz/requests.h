#pragma once
// Every MusicBrainz request of the process goes through `musicbrainz_get`,
// which keeps the requests at least 1.1 s apart and retries a busy service.
// Blocking; background threads only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "http/form.h"
#include "net/providers/records.h"

namespace zyv::net {

struct MusicBrainzError {
    enum class Kind : std::uint8_t { busy, cancelled, not_found, other };
    Kind kind = Kind::other;
    std::string text;  // `other` only
};

/// "service busy after 3 retries", "cancelled", "no such entry", or the
/// text an `other` carries.
std::string musicbrainz_error_text(const MusicBrainzError& error);

/// True once the caller's work is cancelled; called on the calling thread.
using CancelCheck = std::function<bool()>;

/// GET of `path` (below the service address) with the query pairs in order.
/// Paced at least 1.1 s after the previous request of the process, retried
/// after a 503 (at most four requests, waiting as Retry-After says: 2 to
/// 30 s, 2 s when unreadable). The body as text, at most 10 MiB.
base::Expected<std::string, MusicBrainzError> musicbrainz_get(std::string_view path,
                                                              const http::FormPairs& query,
                                                              const CancelCheck& cancel = {});

/// The wait after a 503 for a Retry-After header (absent when missing).
std::chrono::seconds retry_after_delay(const std::optional<std::string>& header);

/// `recording:"<title>" AND artist:"<artist>"`, each term only when its
/// text is not empty; none without either.
std::optional<std::string> search_expression(const TrackQuery& query);
/// `key:"<value>"` with backslashes doubled and quotation marks escaped.
std::string search_term(std::string_view key, std::string_view value);

}  // namespace zyv::net
