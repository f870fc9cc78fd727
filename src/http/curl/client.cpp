/*
 * Runs one blocking HTTP request through a libcurl opened on first use. perform() takes a
 * configured handle from detail::make_easy(), attaches its callbacks and lets libcurl drive them:
 * header lines gather in a Response, which goes to the head handler before any body piece goes to
 * the data handler. fetch() is perform() with two handlers of its own that collect the body up to
 * a limit. Threads share the opened library, which global_ready() must set up before api() is
 * used, and the CA bundle, guarded by a mutex.
 */
#include "http/curl/client.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include <fmt/format.h>

#include "base/hash.h"
#include "base/shared_library.h"
#include "base/version.h"
#include "http/curl/easy.h"

#ifndef ZYV_PROJECT_URL
#define ZYV_PROJECT_URL ""
#endif

namespace zyv::http::curl {

using detail::api;
namespace {

// Typed long because curl_easy_setopt is variadic and reads a long for CURLOPT_BUFFERSIZE.
constexpr long kPieceBytes = 65536;

// Never destroyed, as every static a request reads: requests may still be in
// flight on detached threads while the process exits.
std::mutex& ca_mutex() {
    static auto* m = new std::mutex;
    return *m;
}
// Touched only with ca_mutex() held; an empty optional leaves libcurl's own choice of bundle in
// place.
std::optional<std::filesystem::path>& ca_bundle() {
    static auto* file = new std::optional<std::filesystem::path>;
    return *file;
}

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Returns a view into the argument, so it lives no longer than the line it came from. Line ends
// are stripped only at the back.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

const char* method_name(Method m) {
    switch (m) {
        case Method::get: return "GET";
        case Method::post: return "POST";
        case Method::put: return "PUT";
        case Method::head: return "HEAD";
    }
    return "GET";
}

// One exchange of `perform`: the head is handed over at the first body
// piece, or at the end for an empty body.
struct Exchange {
    const HeadHandler* on_head;
    const DataHandler* on_data;
    Response response;
    bool head_given = false;
    std::optional<base::Error> stopped;  // a handler's error
};

// Completes the head from libcurl's records and runs the head handler at most once. Later calls
// repeat the verdict, so on_write can ask before each piece. False means a handler has stopped the
// exchange.
bool give_head(Exchange& x, CURL* h) {
    if (x.head_given) return !x.stopped;
    x.head_given = true;
    long code = 0;
    api().curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
    x.response.status = static_cast<std::uint16_t>(code);
    char* url = nullptr;
    if (api().curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &url) == CURLE_OK && url)
        x.response.url = url;
    api().curl_easy_getinfo(h, CURLINFO_REDIRECT_COUNT, &x.response.redirects);
    if (*x.on_head) {
        if (auto r = (*x.on_head)(x.response); !r) x.stopped = r.error();
    }
    return !x.stopped;
}

// The user pointer of both callbacks, since give_head() needs the handle besides the exchange. It
// lives on perform()'s stack.
struct Call {
    Exchange* x;
    CURL* h;
};

// Reporting fewer bytes than given would end the transfer, so lines that take_header_line()
// ignores count as taken too.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
    auto* c = static_cast<Call*>(user);
    detail::take_header_line(c->x->response, std::string_view(data, size * count));
    return size * count;
}

// Returning a count other than the one given makes libcurl end the transfer with
// CURLE_WRITE_ERROR. The handler's error waits in stopped, since the code cannot carry its
// message.
std::size_t on_write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* c = static_cast<Call*>(user);
    const std::size_t n = size * count;
    if (!give_head(*c->x, c->h)) return 0;
    if (n == 0 || !*c->x->on_data) return n;
    if (auto r = (*c->x->on_data)(std::span(reinterpret_cast<const std::uint8_t*>(data), n)); !r) {
        c->x->stopped = r.error();
        return 0;
    }
    return n;
}

}  // namespace

std::optional<std::string> Response::header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (same_name(n, name)) return v;
    return std::nullopt;
}

const std::string& user_agent() {
    static const auto* agent =
        new std::string(std::string_view(ZYV_PROJECT_URL).empty()
                            ? fmt::format("zyv/{}", base::program_version())
                            : fmt::format("zyv/{} ({})", base::program_version(), ZYV_PROJECT_URL));
    return *agent;
}

ClientConfig agent_config() {
    ClientConfig c;
    c.user_agent = user_agent();
    c.overall_timeout = std::chrono::seconds(10);
    c.max_redirects = 5;
    return c;
}

// Without an overall limit a large file may take as long as it needs, provided data keeps coming.
ClientConfig download_config() {
    ClientConfig c;
    c.user_agent = user_agent();
    c.connect_timeout = std::chrono::seconds(15);
    c.stall_timeout = std::chrono::seconds(30);
    c.max_redirects = 5;
    return c;
}

// Affects handles made afterwards: make_easy() has libcurl copy the path under the same lock, so
// running requests keep the bundle they began with.
void set_ca_bundle(std::optional<std::filesystem::path> file) {
    std::lock_guard lock(ca_mutex());
    ca_bundle() = std::move(file);
}

namespace detail {

namespace {

base::Result<Curl> open_curl() {
    // Its file name has stayed libcurl.so.4 through every release since 2006.
    auto so = base::SharedLibrary::open("libcurl.so.4");
    if (!so) return base::fail(so.error());
    Curl t;
    for (auto r : {so->bind("curl_global_init", t.curl_global_init),
                   so->bind("curl_easy_init", t.curl_easy_init),
                   so->bind("curl_easy_cleanup", t.curl_easy_cleanup),
                   so->bind("curl_easy_setopt", t.curl_easy_setopt),
                   so->bind("curl_easy_getinfo", t.curl_easy_getinfo),
                   so->bind("curl_easy_perform", t.curl_easy_perform),
                   so->bind("curl_easy_pause", t.curl_easy_pause),
                   so->bind("curl_easy_strerror", t.curl_easy_strerror),
                   so->bind("curl_slist_append", t.curl_slist_append),
                   so->bind("curl_slist_free_all", t.curl_slist_free_all),
                   so->bind("curl_multi_init", t.curl_multi_init),
                   so->bind("curl_multi_cleanup", t.curl_multi_cleanup),
                   so->bind("curl_multi_add_handle", t.curl_multi_add_handle),
                   so->bind("curl_multi_remove_handle", t.curl_multi_remove_handle),
                   so->bind("curl_multi_perform", t.curl_multi_perform),
                   so->bind("curl_multi_poll", t.curl_multi_poll),
                   so->bind("curl_multi_info_read", t.curl_multi_info_read)})
        if (!r) return base::fail(r.error());
    return t;
}

// Keeps the outcome of the first call, a failure included. It must not call global_ready(), whose
// initialiser calls it: re-entering a static's initialiser is undefined.
const base::Result<Curl>& opened_curl() {
    static const base::Result<Curl> opened = open_curl();
    return opened;
}

}  // namespace

// The initialiser runs once even when several threads send their first request together; the
// others wait for it. A failed start is remembered and not tried again.
const base::Result<>& global_ready() {
    static const base::Result<> ready = []() -> base::Result<> {
        const auto& curl = opened_curl();
        if (!curl) return base::fail(curl.error());
        base::init_crypto();
        if (curl->curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            return base::fail("libcurl's global set-up failed");
        return {};
    }();
    return ready;
}

const Curl& api() {
    return *opened_curl();
}

// A status line drops what was gathered so far, so after a redirect only the last answer's headers
// remain. The blank line that ends a head has no colon and is ignored. The split is at the first
// colon, so "Host: a:80" gives "Host" and "a:80".
void take_header_line(Response& response, std::string_view line) {
    if (line.starts_with("HTTP/") || line.starts_with("ICY ")) {
        response.headers.clear();
        return;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    response.headers.emplace_back(std::string(trim(line.substr(0, colon))),
                                  std::string(trim(line.substr(colon + 1))));
}

FailureKind failure_kind(CURLcode code) {
    switch (code) {
        case CURLE_URL_MALFORMAT: return FailureKind::bad_url;
        case CURLE_UNSUPPORTED_PROTOCOL: return FailureKind::unknown_scheme;
        case CURLE_TOO_MANY_REDIRECTS: return FailureKind::too_many_redirects;
        case CURLE_COULDNT_RESOLVE_HOST: return FailureKind::resolve;
        case CURLE_COULDNT_RESOLVE_PROXY: return FailureKind::proxy_connect;
        case CURLE_COULDNT_CONNECT: return FailureKind::connect;
        // Connect, overall and low-speed limits all end with this one code, so the kind cannot
        // tell which of them ran out.
        case CURLE_OPERATION_TIMEDOUT: return FailureKind::timeout;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE: return FailureKind::io;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_SHUTDOWN_FAILED: return FailureKind::tls;
        case CURLE_WEIRD_SERVER_REPLY: return FailureKind::bad_status;
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3:
        case CURLE_BAD_CONTENT_ENCODING: return FailureKind::protocol;
        case CURLE_PROXY: return FailureKind::proxy_connect;
        case CURLE_ABORTED_BY_CALLBACK:
        case CURLE_WRITE_ERROR: return FailureKind::aborted;
        default: return FailureKind::other;
    }
}

// Prefers the text libcurl left in the handle's buffer; a null or empty buffer falls back to the
// general wording for the code.
Failure failure_of(CURLcode code, const char* error_buffer) {
    return Failure{failure_kind(code), error_buffer && *error_buffer
                                           ? std::string(error_buffer)
                                           : std::string(api().curl_easy_strerror(code))};
}

// The result owns the handle, the header lists and the error buffer, but only points at
// request.body, which must stay alive and unchanged while it is being sent.
base::Expected<std::unique_ptr<Easy>, Failure> make_easy(const ClientConfig& config,
                                                         const Request& request) {
    if (const auto& ready = global_ready(); !ready)
        return base::Unexpected(Failure{
            FailureKind::other, "the HTTP client could not start: " + ready.error().message});
    // On the heap because libcurl keeps the address of its error array; moving the unique_ptr
    // leaves that address valid.
    auto easy = std::make_unique<Easy>();
    easy->handle.reset(api().curl_easy_init());
    if (!easy->handle)
        return base::Unexpected(Failure{FailureKind::other, "the HTTP client could not start"});
    CURL* h = easy->handle.get();
    api().curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    api().curl_easy_setopt(h, CURLOPT_ERRORBUFFER, easy->error);
    api().curl_easy_setopt(h, CURLOPT_USERAGENT, config.user_agent.c_str());
    // Without this libcurl may use SIGALRM to time out name lookups, which is unsuited to a
    // program with several threads.
    api().curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    api().curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    api().curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With max_redirects at 0 a 3xx answer is not followed but delivered as the final one.
    api().curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, config.max_redirects > 0 ? 1L : 0L);
    api().curl_easy_setopt(h, CURLOPT_MAXREDIRS, config.max_redirects);
    // An empty proxy turns proxies off; unset, libcurl would read http_proxy.
    api().curl_easy_setopt(h, CURLOPT_PROXY, "");
    api().curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    api().curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    {
        std::lock_guard lock(ca_mutex());
        if (ca_bundle()) api().curl_easy_setopt(h, CURLOPT_CAINFO, ca_bundle()->c_str());
    }
    // Counted in milliseconds: the 10 s of agent_config() arrive here as 10000. Zero skips the
    // option.
    if (config.overall_timeout.count() > 0)
        api().curl_easy_setopt(h, CURLOPT_TIMEOUT_MS,
                               static_cast<long>(config.overall_timeout.count()));
    if (config.connect_timeout.count() > 0)
        api().curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                               static_cast<long>(config.connect_timeout.count()));
    if (config.stall_timeout.count() > 0) {
        // Less than 1 byte per second over the whole period counts as stalled. The period is in
        // seconds, unlike the two limits above: the 30 s of download_config() go out as 30.
        api().curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        api().curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME,
                               static_cast<long>(config.stall_timeout.count()));
    }
    api().curl_easy_setopt(h, CURLOPT_BUFFERSIZE, kPieceBytes);
    switch (request.method) {
        case Method::get: api().curl_easy_setopt(h, CURLOPT_HTTPGET, 1L); break;
        // This sends HEAD and also tells libcurl to expect no body; changing only the method word
        // would leave it waiting for one.
        case Method::head: api().curl_easy_setopt(h, CURLOPT_NOBODY, 1L); break;
        case Method::post:
        case Method::put:
            api().curl_easy_setopt(h, CURLOPT_POST, 1L);
            // The explicit size lets a body hold zero bytes; without it libcurl would measure it
            // with strlen.
            api().curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                                   static_cast<curl_off_t>(request.body.size()));
            api().curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
            if (request.method == Method::put)
                api().curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method_name(Method::put));
            break;
    }
    curl_slist* list = nullptr;
    bool typed = false;
    for (const auto& [name, value] : request.headers) {
        if (same_name(name, "Content-Type")) typed = true;
        // The list copies each string, so the temporary from fmt::format may end with the
        // statement.
        list = api().curl_slist_append(list, fmt::format("{}: {}", name, value).c_str());
    }
    // libcurl would label a body as a form on its own; only the caller's type goes out.
    if (!typed && (request.method == Method::post || request.method == Method::put))
        list = api().curl_slist_append(list, "Content-Type:");
    // No "Expect: 100-continue" pause before larger bodies.
    if (request.method == Method::post || request.method == Method::put)
        list = api().curl_slist_append(list, "Expect:");
    if (request.own_length_check) {
        // Without the length the end of the body is the end of the connection.
        api().curl_easy_setopt(h, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
        // Asks the server to close after its answer; on a connection kept open, a body without a
        // known length might never end.
        list = api().curl_slist_append(list, "Connection: close");
    }
    // libcurl stores just the pointer to the list, so the Easy object has to own it for as long as
    // the transfer runs.
    easy->headers.reset(list);
    if (list) api().curl_easy_setopt(h, CURLOPT_HTTPHEADER, list);
    if (request.accept_icy_status) {
        easy->aliases.reset(api().curl_slist_append(nullptr, "ICY 200"));
        api().curl_easy_setopt(h, CURLOPT_HTTP200ALIASES, easy->aliases.get());
    }
    return easy;
}

}  // namespace detail

base::Expected<Response, Failure> perform(const ClientConfig& config, const Request& request,
                                          const HeadHandler& on_head, const DataHandler& on_data) {
    auto easy = detail::make_easy(config, request);
    if (!easy) return base::Unexpected(easy.error());
    CURL* h = (*easy)->handle.get();
    Exchange x{&on_head, &on_data, {}, false, std::nullopt};
    Call call{&x, h};
    api().curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
    api().curl_easy_setopt(h, CURLOPT_HEADERDATA, &call);
    api().curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_write);
    api().curl_easy_setopt(h, CURLOPT_WRITEDATA, &call);
    const CURLcode code = api().curl_easy_perform(h);
    // Checked before the code, because a handler's stop also surfaces as CURLE_WRITE_ERROR and the
    // handler's own message would be lost.
    if (x.stopped) return base::Unexpected(Failure{FailureKind::aborted, x.stopped->message});
    if (code != CURLE_OK) return base::Unexpected(detail::failure_of(code, (*easy)->error));
    // With an empty body on_write may never have run, so the head is delivered here; after a body
    // this call does nothing new.
    if (!give_head(x, h))
        return base::Unexpected(Failure{FailureKind::aborted, x.stopped->message});
    return std::move(x.response);
}

base::Expected<Fetched, Failure> fetch(const ClientConfig& config, const Request& request,
                                       std::size_t limit, bool read_body) {
    Fetched out;
    bool head_only_stop = false;
    auto got = perform(
        config, request,
        [&](const Response& head) -> base::Result<> {
            // Kept here because a stopped perform() returns a Failure and no response.
            out.response = head;
            if (!read_body) {
                head_only_stop = true;
                return base::fail("head only");
            }
            return {};
        },
        [&](std::span<const std::uint8_t> piece) -> base::Result<> {
            // The body never grows past limit, so this cannot wrap below zero. With limit 100 and
            // 80 bytes held, a piece of 30 finds room for 20: those are kept, over_limit is set
            // and the transfer ends. A body of exactly 100 bytes is not over.
            const std::size_t room = limit - out.body.size();
            const std::size_t take = std::min(room, piece.size());
            out.body.append(reinterpret_cast<const char*>(piece.data()), take);
            if (take < piece.size()) {
                out.over_limit = true;
                return base::fail("over the limit");
            }
            return {};
        });
    if (!got) {
        // Only an abort that one of the two handlers above flagged counts as success; any other
        // failure is passed on.
        if (got.error().kind != FailureKind::aborted || !(out.over_limit || head_only_stop))
            return base::Unexpected(got.error());
        // The answer's head was taken before the stop.
        return out;
    }
    out.response = std::move(*got);
    return out;
}

}  // namespace zyv::http::curl
