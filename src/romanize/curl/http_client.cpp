/*
 * Runs one GET through the shared HTTP client and relays the head and body to the caller's
 * handlers. A handler's error is kept in a local as it stops the transfer, so `get` can return it
 * unchanged rather than the client's account of the stop.
 */
#include "romanize/curl/http_client.h"

#include <fmt/format.h>

#include "http/curl/client.h"

namespace zyv::romanize::curl {

std::string user_agent() {
    return http::curl::user_agent();
}

base::Result<> get(const std::string& url, const ResponseHandler& on_response,
                   const DataHandler& on_data) {
    http::curl::Request request;
    request.url = url;
    std::optional<base::Error> handler_error;
    auto got = http::curl::perform(
        http::curl::download_config(), request,
        [&](const http::curl::Response& head) -> base::Result<> {
            // This failure is not stored in `handler_error`; its text comes back through the
            // result of `perform`. `on_response` is not called for such a status.
            if (head.status >= 400)
                return base::fail(fmt::format("the server returned {}", head.status));
            auto r = on_response(head.header("Content-Length"));
            if (!r) handler_error = r.error();
            return r;
        },
        [&](std::span<const std::uint8_t> piece) -> base::Result<> {
            auto r = on_data(piece);
            if (!r) handler_error = r.error();
            return r;
        });
    // A handler's own error is what stopped the transfer.
    if (handler_error) return base::fail(*handler_error);
    if (!got) return base::fail(got.error().detail);
    return {};
}

}  // namespace zyv::romanize::curl
