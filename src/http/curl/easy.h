#pragma once
// Inside src/http only: one easy handle configured for a client and a request,
// and the translation of libcurl's codes into failure kinds.

#include <curl/curl.h>

#include <memory>
#include <string>

#include "http/curl/client.h"

namespace zyv::http::curl::detail {

/// libcurl's global state, set up once; false when it could not start.
bool global_ready();

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

/// An easy handle with what it points at (header lists, error buffer).
struct Easy {
    std::unique_ptr<CURL, EasyDeleter> handle;
    std::unique_ptr<curl_slist, ListDeleter> headers;
    std::unique_ptr<curl_slist, ListDeleter> aliases;
    char error[CURL_ERROR_SIZE] = {0};
};

/// Sets every option of the client and the request; callbacks are the
/// caller's. Fails with kind `other` when the handle cannot be made.
base::Expected<std::unique_ptr<Easy>, Failure> make_easy(const ClientConfig& config,
                                                         const Request& request);

FailureKind failure_kind(CURLcode code);
Failure failure_of(CURLcode code, const char* error_buffer);

/// Appends one header line to a response being received; a status line
/// starts a new response (redirects, interim answers).
void take_header_line(Response& response, std::string_view line);

}  // namespace zyv::http::curl::detail
