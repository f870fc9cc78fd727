#pragma once
// Web service 2.0 signed calls, the protocol Last.fm and Libre.fm share: a
// form POST whose parameters are signed with the application's shared
// secret, answered with JSON or the service's error object. Blocks; callers
// run it on a background thread. Never retries, never logs.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/result.h"
#include "core/json/json.h"

namespace zyv::net {

/// The error of a call: the service's error number when it came from its
/// error object, and a message shown and logged alone.
struct ApiError {
    std::optional<std::int64_t> code;
    std::string message;
};

/// Parameters in ascending byte order of their names, one value per name.
using ApiParams = std::map<std::string, std::string>;

using ApiResult = base::Expected<core::Json, ApiError>;

/// The md5 of every name and value in order followed by the secret, as 32
/// lower-case hex digits.
std::string api_signature(const ApiParams& params, std::string_view secret);

/// Adds `method`, `api_sig` (over everything but `format`) and `format=json`,
/// POSTs the form to `base` and reads the answer whatever its status.
ApiResult signed_call(const std::string& base, std::string_view method, std::string_view secret,
                      ApiParams params);
/// `signed_call` with the Last.fm API address.
ApiResult lastfm_signed_call(std::string_view method, std::string_view secret, ApiParams params);

/// The `token` of an `auth.getToken` answer, or the failure text ("no token
/// in the response" when it holds none).
base::Result<std::string> answer_token(const ApiResult& answer);
/// The session (`key`, `name`) of an `auth.getSession` answer, or the
/// failure text ("no session in the response", "no session key in the
/// response", "no session name in the response").
base::Result<std::pair<std::string, std::string>> answer_session(const ApiResult& answer);

/// Reads an answer text: JSON, then the service's error object when it has one.
ApiResult read_api_answer(const std::string& text);

}  // namespace zyv::net
