#include "romanize/curl/http_client.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <mutex>

#include <fmt/format.h>

#ifndef ZYV_VERSION
#define ZYV_VERSION "0"
#endif
#ifndef ZYV_PROJECT_URL
#define ZYV_PROJECT_URL ""
#endif

namespace zyv::romanize::curl {
namespace {

constexpr long kConnectTimeoutMs = 15000;
constexpr long kReadTimeoutS = 30;
constexpr long kPieceBytes = 65536;

// The process-wide client: libcurl's global state, set up once.
struct Client {
    bool ready = false;
    std::string agent;
};

const Client& client() {
    static const Client c = [] {
        Client made;
        made.ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        made.agent = fmt::format("zyv/{} ({})", ZYV_VERSION, ZYV_PROJECT_URL);
        return made;
    }();
    return c;
}

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

struct Transfer {
    const ResponseHandler* on_response;
    const DataHandler* on_data;
    std::optional<std::string> content_length;
    bool responded = false;
    base::Result<> outcome;
};

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    // Each response of a redirect chain starts over.
    if (line.starts_with("HTTP/")) {
        t->content_length.reset();
        return size * count;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return size * count;
    std::string name(trim(line.substr(0, colon)));
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (name == "content-length") t->content_length = std::string(trim(line.substr(colon + 1)));
    return size * count;
}

bool respond(Transfer& t) {
    if (t.responded) return true;
    t.responded = true;
    t.outcome = (*t.on_response)(t.content_length);
    return t.outcome.has_value();
}

std::size_t on_write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    if (!respond(*t)) return 0;
    const std::size_t n = size * count;
    if (n == 0) return 0;
    t->outcome = (*t->on_data)(std::span(reinterpret_cast<const std::uint8_t*>(data), n));
    return t->outcome.has_value() ? n : 0;
}

}  // namespace

std::string user_agent() {
    return client().agent;
}

base::Result<> get(const std::string& url, const ResponseHandler& on_response,
                   const DataHandler& on_data) {
    const Client& c = client();
    if (!c.ready) return base::fail("the HTTP client could not start");
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return base::fail("the HTTP client could not start");
    CURL* h = easy.get();
    char error_text[CURL_ERROR_SIZE] = {0};
    Transfer t{&on_response, &on_data, std::nullopt, false, {}};
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_USERAGENT, c.agent.c_str());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error_text);
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, kReadTimeoutS);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, kPieceBytes);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_write);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    const CURLcode code = curl_easy_perform(h);
    // A handler's own error is what stopped the transfer.
    if (!t.outcome) return t.outcome;
    if (code != CURLE_OK)
        return base::fail(error_text[0] ? std::string(error_text) : curl_easy_strerror(code));
    if (!respond(t)) return t.outcome;
    return {};
}

}  // namespace zyv::romanize::curl
