#pragma once
// Inside src/http only: one easy handle configured for a client and a request,
// and the translation of libcurl's codes into failure kinds.

#include <curl/curl.h>

#include <memory>
#include <string>

#include "http/curl/client.h"

namespace zyv::http::curl::detail {

/// libcurl, opened by the first request rather than linked: it and what it
/// pulls in (TLS, SSH, LDAP, IDN and HTTP/2 libraries) took a tenth of
/// every start, before anything asked the network.
struct Curl {
    decltype(&::curl_global_init) curl_global_init = nullptr;
    decltype(&::curl_easy_init) curl_easy_init = nullptr;
    decltype(&::curl_easy_cleanup) curl_easy_cleanup = nullptr;
    decltype(&::curl_easy_setopt) curl_easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) curl_easy_getinfo = nullptr;
    decltype(&::curl_easy_perform) curl_easy_perform = nullptr;
    decltype(&::curl_easy_pause) curl_easy_pause = nullptr;
    decltype(&::curl_easy_strerror) curl_easy_strerror = nullptr;
    decltype(&::curl_slist_append) curl_slist_append = nullptr;
    decltype(&::curl_slist_free_all) curl_slist_free_all = nullptr;
    decltype(&::curl_multi_init) curl_multi_init = nullptr;
    decltype(&::curl_multi_cleanup) curl_multi_cleanup = nullptr;
    decltype(&::curl_multi_add_handle) curl_multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) curl_multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) curl_multi_perform = nullptr;
    decltype(&::curl_multi_poll) curl_multi_poll = nullptr;
    decltype(&::curl_multi_info_read) curl_multi_info_read = nullptr;
};

/// libcurl opened and its global state set up, once; the error says why it
/// could not start.
const base::Result<>& global_ready();
/// The opened library: only after global_ready() succeeded.
const Curl& api();

struct EasyDeleter {
    void operator()(CURL* c) const { api().curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { api().curl_slist_free_all(l); }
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
