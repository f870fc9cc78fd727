#pragma once
// The ListenBrainz API 1 client: the listen record and its JSON form, token
// checks and listen submissions with token authorisation. Keeps no state;
// every call blocks on one exchange through the shared agent, so callers run
// it on a background thread. Never retries, never logs.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"

namespace zyv::net {

struct AdditionalInfo {
    std::optional<std::uint64_t> duration_ms;
};

struct TrackMetadata {
    std::string artist_name;
    std::string track_name;
    std::string release_name;  // left out when empty
    AdditionalInfo additional_info;
};

struct Listen {
    std::optional<std::uint64_t> listened_at;  // Unix seconds; none for now-playing
    TrackMetadata track_metadata;
};

/// The error of every client call: shown and logged as the message alone.
struct ListenBrainzError {
    std::string message;
    /// The answer's failing status (400 or more); none when no answer came
    /// or reading it failed.
    std::optional<std::uint16_t> status;
};

template <class T>
using ListenBrainzResult = base::Expected<T, ListenBrainzError>;

Listen build_listen(std::string artist, std::string title, std::string album,
                    std::optional<double> duration, std::optional<std::uint64_t> listened_at);
/// The JSON form: members in the documented order, absent ones left out.
core::Json listen_json(const Listen& listen);

/// A user name (possibly empty) when the token is valid; none when it is not.
ListenBrainzResult<std::optional<std::string>> validate_token(const std::string& token);
/// `listen_type` is "playing_now", "single" or "import".
ListenBrainzResult<std::monostate> submit_listens(const std::string& token,
                                                  std::string_view listen_type,
                                                  const std::vector<Listen>& listens);
/// No status, 429 or 5xx.
bool is_retryable(const ListenBrainzError& error);

enum class ListenBrainzCall : std::uint8_t { validate_token, submit_listens };
/// The request both calls make: GET for validate-token, POST of compact JSON
/// for submit-listens, with "Authorization: Token {token}".
ListenBrainzResult<core::Json> listenbrainz_request(ListenBrainzCall call, const std::string& token,
                                                    const std::optional<core::Json>& body);

}  // namespace zyv::net
