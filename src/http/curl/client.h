#pragma once
// The one libcurl wrapper of the program: how a client is configured, one
// request and its answer, the failure kinds every caller words its own way,
// and the blocking exchange that hands over the head, then the body piece by
// piece. Nothing outside src/http includes curl.h.
//
// Every client speaks http and https only, also on redirects, verifies TLS
// and never uses a proxy (libcurl would otherwise read `http_proxy`).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"

namespace zyv::http::curl {

using Headers = std::vector<std::pair<std::string, std::string>>;

/// What one client chooses; everything else is libcurl's default.
struct ClientConfig {
    std::string user_agent;
    /// From the start of the call until the whole answer has been read; 0 for none.
    std::chrono::milliseconds overall_timeout{0};
    /// 0 keeps libcurl's own (never longer than the overall time-out).
    std::chrono::milliseconds connect_timeout{0};
    /// A body that brings no byte for this long ends the exchange; 0 for none.
    std::chrono::seconds stall_timeout{0};
    long max_redirects = 5;
};

/// "zyv/<version> (<project address>)".
const std::string& user_agent();
/// The shared agent of the web services: 10 s overall, 5 redirects.
ClientConfig agent_config();
/// Model and dictionary downloads: 15 s to connect, 30 s without data.
ClientConfig download_config();

enum class Method : std::uint8_t { get, post, put, head };

struct Request {
    Method method = Method::get;
    std::string url;
    /// Sent in this order, after the user agent.
    Headers headers;
    /// The body of a POST or PUT, sent as it is.
    std::string body;
    /// Shoutcast servers answer "ICY 200 OK" instead of an HTTP status line.
    bool accept_icy_status = false;
    /// The caller judges "Content-Length" itself: libcurl neither refuses an
    /// unreadable value nor ends the body by it. The request asks the server
    /// to close the connection, so the body ends there (or at its last chunk).
    bool own_length_check = false;
};

/// The head of the final answer (after redirects).
struct Response {
    std::uint16_t status = 0;
    /// The address of the final answer, and how many redirects led there.
    std::string url;
    long redirects = 0;
    /// Header lines of the final answer in arrival order; names as sent.
    Headers headers;
    /// The first value of a header, the name compared without ASCII case.
    std::optional<std::string> header(std::string_view name) const;
};

enum class FailureKind : std::uint8_t {
    resolve,         // the host name did not resolve
    connect,         // no connection could be made
    tls,             // the TLS handshake or the certificate failed
    timeout,         // a time-out of the client ran out
    io,              // the connection broke while sending or receiving
    bad_url,         // the address is malformed
    unknown_scheme,  // neither http nor https (also on a redirect)
    too_many_redirects,
    bad_status,     // the status line could not be read
    bad_header,     // a header line could not be read
    bad_proxy,      // a malformed proxy setting
    proxy_connect,  // the proxy could not be reached
    proxy_auth,     // the proxy refused the credentials
    protocol,       // an HTTP protocol error
    aborted,        // a handler or the caller's interrupt ended the exchange
    other,
};

/// A request that ended without a (whole) answer. `detail` is libcurl's own
/// description, or the handler's message for `aborted`.
struct Failure {
    FailureKind kind = FailureKind::other;
    std::string detail;
};

/// Called once with the head of the final answer; an error ends the exchange
/// (kind `aborted`, the error's message as detail).
using HeadHandler = std::function<base::Result<>(const Response&)>;
/// Called for each piece of the body, at most 64 KiB at a time.
using DataHandler = std::function<base::Result<>(std::span<const std::uint8_t>)>;

/// One blocking exchange on the calling thread; any thread, any number at
/// once. The head handler runs before the first body piece, also for an
/// empty body. The status is never judged here.
base::Expected<Response, Failure> perform(const ClientConfig& config, const Request& request,
                                          const HeadHandler& on_head, const DataHandler& on_data);

/// An answer read whole, at most `limit` bytes of its body.
struct Fetched {
    Response response;
    std::string body;
    /// The body held more than `limit` bytes; `body` has the first `limit`.
    bool over_limit = false;
};
/// `perform` collecting the body; `read_body` false stops after the head.
base::Expected<Fetched, Failure> fetch(const ClientConfig& config, const Request& request,
                                       std::size_t limit, bool read_body = true);

/// Test seam: a CA bundle that TLS peers are verified against instead of the
/// system's. Process-wide; none restores the system bundle.
void set_ca_bundle(std::optional<std::filesystem::path> file);

}  // namespace zyv::http::curl
