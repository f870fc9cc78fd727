#pragma once
// The provider HTTP layer: the shared agent every web-service client sends
// through, the short words of a failed request, the common JSON request
// procedure, text bodies and image bytes. Every call blocks; callers run it
// on a background thread, never on the UI thread. Nothing here logs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"
#include "http/curl/client.h"
#include "http/form.h"

namespace zyv::net {

/// The shared agent: the program's user agent, 10 s overall per request,
/// at most 5 redirects, no proxy, TLS verified. Built once; any thread.
const http::curl::ClientConfig& web_agent();

/// "no connection" for resolution, connection, TLS, time-out and network
/// failures; the kind's short description for the others.
std::string net_error_text(const http::curl::Failure& failure);
/// "service returned {status}".
std::string net_error_text(std::uint16_t status);
/// The failure's kind and libcurl's message ("Bad URL: …"), without the address.
std::string failure_description(const http::curl::Failure& failure);

/// An answer read whole as text.
struct WebText {
    http::curl::Response response;
    std::string text;
};

inline constexpr std::size_t kTextCap = 10u << 20;   // 10 MiB
inline constexpr std::size_t kImageCap = 20u << 20;  // 20 MiB

/// Sends through the agent and reads the body whatever the status: at most
/// 10 MiB, invalid UTF-8 replaced by U+FFFD. No answer fails with
/// `net_error_text`; a body over the cap fails with its own text.
base::Result<WebText> web_text(const http::curl::Request& request);

/// An exchange through the agent that reads the body of a success only: the
/// head of the final answer whatever its status, the body as sent (not
/// repaired) when the status is below 400, `over` once it passed 10 MiB.
struct SuccessBody {
    base::Expected<http::curl::Response, http::curl::Failure> got;
    std::optional<http::curl::Response> head;
    std::string body;
    bool over = false;
};
SuccessBody read_success_body(const http::curl::Request& request);

/// The common GET of the JSON clients: the query pairs in order after `?`;
/// no answer or a status of 400 or more fails with `net_error_text` (the
/// body of a failing status is not read); then the body as by `web_text`,
/// parsed as JSON (a parse failure fails with the parser's message).
base::Result<core::Json> web_json_get(const std::string& base, const http::FormPairs& query,
                                      const http::curl::Headers& headers = {});

/// Parses JSON text; fails with the parser's message.
base::Result<core::Json> parse_json(const std::string& text);

/// GET of an image: at most 20 MiB ("image exceeds the 20971520 byte cap").
base::Result<std::vector<std::uint8_t>> fetch_image_bytes(const std::string& url);

/// The text with every invalid UTF-8 sequence replaced by U+FFFD.
std::string repair_utf8(std::string text);

}  // namespace zyv::net
