/*
 * Sends provider requests through one shared client configuration and turns the outcomes into a
 * value or a short error text. Text bodies are capped, repaired to valid UTF-8 and, for JSON
 * clients, parsed; image bytes pass through unchanged under a larger cap. web_json_get builds on
 * read_success_body, which stops at a failing head, while web_text leaves the status for its
 * caller to judge.
 */
#include "net/providers/web.h"

#include <fmt/format.h>

#include "base/utf8.h"

namespace zyv::net {
namespace {

using http::curl::FailureKind;

// An empty result means the kind has no words of its own, and both callers then fall back to the
// failure's detail.
std::string_view kind_text(FailureKind kind) {
    switch (kind) {
        case FailureKind::bad_url: return "Bad URL";
        case FailureKind::unknown_scheme: return "Unknown Scheme";
        case FailureKind::too_many_redirects: return "Too Many Redirects";
        case FailureKind::bad_status: return "Bad Status";
        case FailureKind::bad_header: return "Bad Header";
        case FailureKind::bad_proxy: return "Malformed proxy";
        case FailureKind::proxy_connect: return "Proxy failed to connect";
        case FailureKind::proxy_auth: return "Provided proxy credentials are incorrect";
        case FailureKind::protocol: return "HTTP status error";
        case FailureKind::resolve:
        case FailureKind::connect:
        case FailureKind::tls:
        case FailureKind::timeout:
        case FailureKind::io: return "no connection";
        case FailureKind::aborted:
        case FailureKind::other: return {};
    }
    return {};
}

}  // namespace

const http::curl::ClientConfig& web_agent() {
    // Never destroyed: calls on detached threads may use it while the process exits.
    static const auto* agent = new http::curl::ClientConfig(http::curl::agent_config());
    return *agent;
}

// A time-out gives "no connection" and drops the detail; a kind such as other gives the detail
// alone.
std::string net_error_text(const http::curl::Failure& failure) {
    const auto text = kind_text(failure.kind);
    return text.empty() ? failure.detail : std::string(text);
}

std::string net_error_text(std::uint16_t status) {
    return fmt::format("service returned {}", status);
}

std::string failure_description(const http::curl::Failure& failure) {
    auto kind = kind_text(failure.kind);
    // These overrides split the kinds that kind_text lumps together as "no connection": a time-out
    // reads "Network Error: " plus the detail, a TLS failure "Connection Failed: " plus the
    // detail.
    if (failure.kind == FailureKind::resolve) kind = "Dns Failed";
    if (failure.kind == FailureKind::connect || failure.kind == FailureKind::tls)
        kind = "Connection Failed";
    if (failure.kind == FailureKind::timeout || failure.kind == FailureKind::io)
        kind = "Network Error";
    if (kind.empty()) return failure.detail;
    return fmt::format("{}: {}", kind, failure.detail);
}

std::string repair_utf8(std::string text) {
    if (base::utf8::is_valid(text)) return text;
    return base::utf8::lossy(text);
}

base::Result<WebText> web_text(const http::curl::Request& request) {
    auto got = http::curl::fetch(web_agent(), request, kTextCap);
    if (!got) return base::fail(net_error_text(got.error()));
    // The status is not tested here, so a 404 page comes back as a success; callers must look at
    // response.status.
    if (got->over_limit)
        return base::fail(fmt::format("the answer exceeds the {} byte cap", kTextCap));
    return WebText{std::move(got->response), repair_utf8(std::move(got->body))};
}

SuccessBody read_success_body(const http::curl::Request& request) {
    std::optional<http::curl::Response> head;
    std::string body;
    bool over = false;
    auto got = http::curl::perform(
        web_agent(), request,
        [&](const http::curl::Response& h) -> base::Result<> {
            // Stored before the status test, so that the caller still learns the status of an
            // answer refused just below.
            head = h;
            // A failing status is never read as an answer.
            if (h.status >= 400) return base::fail("failing status");
            return {};
        },
        [&](std::span<const std::uint8_t> piece) -> base::Result<> {
            // Tested before appending, so body never grows past kTextCap: a total of exactly
            // 10485760 bytes passes, one more byte stops the transfer with nothing of that piece
            // kept.
            if (body.size() + piece.size() > kTextCap) {
                over = true;
                return base::fail("over the cap");
            }
            body.append(reinterpret_cast<const char*>(piece.data()), piece.size());
            return {};
        });
    return {std::move(got), std::move(head), std::move(body), over};
}

base::Result<core::Json> parse_json(const std::string& text) {
    try {
        return core::Json::parse(text);
    } catch (const std::exception& e) {
        // The parser reports bad input by throwing; catching here keeps exceptions away from
        // callers, who only check the Result.
        return base::fail(e.what());
    }
}

base::Result<core::Json> web_json_get(const std::string& base, const http::FormPairs& query,
                                      const http::curl::Headers& headers) {
    http::curl::Request request;
    request.url = http::with_query(base, query);
    request.headers = headers;
    auto read = read_success_body(request);
    // Head and over are tested before got, because the callbacks stop a transfer by returning
    // errors of their own. This way a 404 reads "service returned 404" instead of a text about the
    // stopped transfer.
    if (read.head && read.head->status >= 400) return base::fail(net_error_text(read.head->status));
    if (read.over) return base::fail(fmt::format("the answer exceeds the {} byte cap", kTextCap));
    if (!read.got) return base::fail(net_error_text(read.got.error()));
    // Repair comes before parsing, so a stray bad byte inside a string reaches the parser as
    // U+FFFD instead of invalid UTF-8.
    return parse_json(repair_utf8(std::move(read.body)));
}

base::Result<std::vector<std::uint8_t>> fetch_image_bytes(const std::string& url) {
    http::curl::Request request;
    request.url = url;
    auto got = http::curl::fetch(web_agent(), request, kImageCap);
    if (!got) return base::fail(net_error_text(got.error()));
    // The status goes before the size, so an oversized error page is reported by its status.
    if (got->response.status >= 400) return base::fail(net_error_text(got->response.status));
    if (got->over_limit) return base::fail(fmt::format("image exceeds the {} byte cap", kImageCap));
    return std::vector<std::uint8_t>(got->body.begin(), got->body.end());
}

}  // namespace zyv::net
