#include "playback/streams/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>

#include "base/log.h"
#include "i18n/text_util.h"

#ifndef ZYV_VERSION
#define ZYV_VERSION "0"
#endif
#ifndef ZYV_PROJECT_URL
#define ZYV_PROJECT_URL ""
#endif

namespace zyv::playback::streams {
namespace {

constexpr std::string_view kTarget = "zyv_playback::http";
// Bytes held ahead of the reader before the transfer is paused.
constexpr std::size_t kPauseAt = 1 << 20;
// How often the wait for the response head looks at the interrupt flag.
constexpr int kHeadSliceMs = 25;

std::string lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

std::string trimmed(std::string_view s) { return std::string(i18n::text::trim(s)); }

bool is_connection_error(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_OPERATION_TIMEDOUT:
            return true;
        default:
            return false;
    }
}

std::string describe(CURLcode code, const char* detail) {
    if (is_connection_error(code)) return "no connection";
    if (detail && *detail) return detail;
    return curl_easy_strerror(code);
}

void global_init() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer, pulled by its reader: the multi handle is driven only from
// read() (and from stream_get while the head arrives), on the caller's thread.
class CurlBody final : public ffmpeg::ByteSource {
public:
    CurlBody() {
        global_init();
        multi_ = curl_multi_init();
        easy_ = curl_easy_init();
        error_[0] = 0;
    }
    ~CurlBody() override {
        if (multi_ && easy_) curl_multi_remove_handle(multi_, easy_);
        if (easy_) curl_easy_cleanup(easy_);
        if (multi_) curl_multi_cleanup(multi_);
        if (list_) curl_slist_free_all(list_);
        if (aliases_) curl_slist_free_all(aliases_);
    }

    base::Result<> start(const std::string& url, const RequestHeaders& headers,
                         std::optional<std::uint64_t> start, const std::atomic<bool>* interrupt) {
        if (!multi_ || !easy_) return base::fail("the HTTP client could not start");
        const StreamAgent& agent = stream_agent();
        list_ = curl_slist_append(list_, "Icy-MetaData: 1");
        for (const auto& [name, value] : headers)
            list_ = curl_slist_append(list_, fmt::format("{}: {}", name, value).c_str());
        if (start) list_ = curl_slist_append(list_, fmt::format("Range: bytes={}-", *start).c_str());
        // Shoutcast servers answer with "ICY 200 OK" instead of an HTTP status line.
        aliases_ = curl_slist_append(aliases_, "ICY 200");
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, list_);
        curl_easy_setopt(easy_, CURLOPT_HTTP200ALIASES, aliases_);
        curl_easy_setopt(easy_, CURLOPT_USERAGENT, agent.user_agent.c_str());
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, agent.connect_timeout_secs);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, agent.max_redirects);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlBody::on_write);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlBody::on_header);
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, &CurlBody::on_request_sent);
        curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this);
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) return base::fail("the HTTP client could not start");
        // The client's own limits end at the connection; a server that takes
        // the request and never answers is timed out here, from the moment
        // the request goes out, and a waiting command ends the wait at once.
        const auto limit = std::chrono::seconds(agent.read_timeout_secs);
        while (!head_done_ && !done_) {
            if (interrupt && interrupt->load())
                return base::fail("the request was cut short: a command is waiting");
            pump(kHeadSliceMs);
            if (heard_at_ && std::chrono::steady_clock::now() - *heard_at_ > limit)
                return base::fail("no connection");
        }
        if (!head_done_ && result_ != CURLE_OK) return base::fail(describe(result_, error_));
        return {};
    }

    std::uint16_t status() const { return std::uint16_t(status_); }
    const std::string& head() const { return head_; }

    base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) override {
        if (n == 0) return std::size_t(0);
        auto last = std::chrono::steady_clock::now();
        const auto limit = std::chrono::seconds(stream_agent().read_timeout_secs);
        while (available() == 0) {
            if (done_) {
                if (result_ != CURLE_OK) return base::fail(describe(result_, error_));
                return std::size_t(0);
            }
            if (paused_) {
                paused_ = false;
                curl_easy_pause(easy_, CURLPAUSE_CONT);
                continue;
            }
            const std::size_t before = buffer_.size();
            pump(100);
            const auto now = std::chrono::steady_clock::now();
            if (buffer_.size() != before) last = now;
            else if (now - last > limit) return base::fail("no connection");
        }
        const std::size_t take = std::min(n, available());
        std::memcpy(dst, buffer_.data() + offset_, take);
        offset_ += take;
        if (offset_ == buffer_.size()) {
            buffer_.clear();
            offset_ = 0;
        } else if (offset_ > kPauseAt / 2) {
            buffer_.erase(buffer_.begin(), buffer_.begin() + std::ptrdiff_t(offset_));
            offset_ = 0;
        }
        if (paused_ && available() < kPauseAt / 2) {
            paused_ = false;
            curl_easy_pause(easy_, CURLPAUSE_CONT);
        }
        return take;
    }

private:
    std::size_t available() const { return buffer_.size() - offset_; }

    void pump(int wait_ms) {
        const std::size_t before = buffer_.size();
        const bool head_before = head_done_;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy_) {
                done_ = true;
                result_ = msg->data.result;
                if (!head_done_ && result_ == CURLE_OK) {
                    long code = 0;
                    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
                    status_ = code;
                    head_done_ = true;
                }
            }
        }
        const bool progressed = buffer_.size() != before || head_done_ != head_before;
        if (!done_ && running > 0 && !progressed && !paused_)
            curl_multi_poll(multi_, nullptr, 0, wait_ms, nullptr);
    }

    static size_t on_write(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<CurlBody*>(user);
        const size_t n = size * count;
        if (self->available() >= kPauseAt) {
            self->paused_ = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        if (!self->head_done_) {
            long code = 0;
            curl_easy_getinfo(self->easy_, CURLINFO_RESPONSE_CODE, &code);
            self->status_ = code;
            self->head_done_ = true;
        }
        self->buffer_.insert(self->buffer_.end(), reinterpret_cast<std::uint8_t*>(data),
                             reinterpret_cast<std::uint8_t*>(data) + n);
        return n;
    }

    static int on_request_sent(void* user, char*, char*, int, int) {
        static_cast<CurlBody*>(user)->heard_at_ = std::chrono::steady_clock::now();
        return CURL_PREREQFUNC_OK;
    }

    static size_t on_header(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<CurlBody*>(user);
        const size_t n = size * count;
        self->heard_at_ = std::chrono::steady_clock::now();
        std::string_view line(data, n);
        if (self->head_done_) return n;  // trailers
        if (line.starts_with("HTTP/") || line.starts_with("ICY ")) {
            self->head_.clear();
            self->location_ = false;
            return n;
        }
        if (line == "\r\n" || line == "\n") {
            long code = 0;
            curl_easy_getinfo(self->easy_, CURLINFO_RESPONSE_CODE, &code);
            const bool redirect = code >= 300 && code < 400 && self->location_;
            if (code >= 200 && !redirect) {
                self->status_ = code;
                self->head_done_ = true;
            }
            return n;
        }
        if (lower_ascii(line.substr(0, 9)) == "location:") self->location_ = true;
        self->head_.append(line);
        return n;
    }

    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* list_ = nullptr;
    curl_slist* aliases_ = nullptr;
    char error_[CURL_ERROR_SIZE];
    std::vector<std::uint8_t> buffer_;
    std::size_t offset_ = 0;
    std::string head_;
    long status_ = 0;
    bool head_done_ = false;
    bool location_ = false;
    bool done_ = false;
    bool paused_ = false;
    CURLcode result_ = CURLE_OK;
    // When the request went out or the last header line came in.
    std::optional<std::chrono::steady_clock::time_point> heard_at_;
};

}  // namespace

const StreamAgent& stream_agent() {
    static const StreamAgent agent = [] {
        StreamAgent a;
        a.user_agent = std::string_view(ZYV_PROJECT_URL).empty()
                           ? fmt::format("zyv/{}", ZYV_VERSION)
                           : fmt::format("zyv/{} ({})", ZYV_VERSION, ZYV_PROJECT_URL);
        return a;
    }();
    return agent;
}

std::optional<std::uint64_t> parse_decimal(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const std::uint64_t digit = std::uint64_t(c - '0');
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

StreamResponse response_from_head(std::uint16_t status, std::string_view head) {
    StreamResponse r;
    r.status = status;
    std::optional<std::string> content_range;
    while (!head.empty()) {
        std::size_t end = head.find('\n');
        std::string_view line = head.substr(0, end);
        head = end == std::string_view::npos ? std::string_view() : head.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string name = lower_ascii(i18n::text::trim(line.substr(0, colon)));
        const std::string_view raw = line.substr(colon + 1);
        const std::string value = trimmed(raw);
        // The first occurrence of a header counts.
        auto set_once = [&](auto& field, auto made) {
            if (!field) field = made;
        };
        if (name == "content-type") set_once(r.content_type, std::optional<std::string>(value));
        else if (name == "content-range") set_once(content_range, std::optional<std::string>(value));
        else if (name == "content-length" && !r.content_length) r.content_length = parse_decimal(value);
        else if (name == "icy-metaint" && !r.metaint) {
            auto v = parse_decimal(value);
            if (v && *v != 0) r.metaint = v;
        } else if (name == "icy-name" && r.name.empty()) r.name = value;
        else if (name == "icy-genre" && r.genre.empty()) r.genre = value;
        else if (name == "icy-url" && r.url.empty()) r.url = value;
        else if (name == "icy-description" && r.description.empty()) r.description = value;
        else if (name == "icy-br" && r.bitrate == 0) {
            auto v = parse_decimal(value);
            if (v && *v <= UINT32_MAX) r.bitrate = std::uint32_t(*v);
        }
    }
    if (content_range) {
        const std::size_t slash = content_range->find('/');
        if (slash != std::string::npos)
            r.total_length = parse_decimal(i18n::text::trim(std::string_view(*content_range).substr(slash + 1)));
    }
    return r;
}

base::Result<StreamResponse> stream_get(const std::string& url, const RequestHeaders& headers,
                                        std::optional<std::uint64_t> start,
                                        const std::atomic<bool>* interrupt) {
    auto body = std::make_unique<CurlBody>();
    if (auto started = body->start(url, headers, start, interrupt); !started)
        return base::fail(started.error());
    StreamResponse r = response_from_head(body->status(), body->head());
    base::log_debug(kTarget, "GET {}: {}", url, r.status);
    r.body = std::move(body);
    return r;
}

}  // namespace zyv::playback::streams
