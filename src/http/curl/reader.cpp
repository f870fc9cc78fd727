/*
 * Lets a caller pull a response body at its own pace. open_reader() prepares a handle, then
 * start() drives the transfer until the final head is known; read() afterwards serves bytes from a
 * buffer and pumps the transfer when that buffer is empty. The libcurl callbacks run inside those
 * calls on the caller's thread and fill the reader's members without a lock, so one reader must
 * not be used from two threads at once.
 */
#include "http/curl/reader.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "http/curl/easy.h"

namespace zyv::http::curl {

using detail::api;
namespace {

// Bytes held ahead of the reader before the transfer is paused.
constexpr std::size_t kPauseAt = 1 << 20;
// How often the wait for the head looks at the interrupt flag.
constexpr int kHeadSliceMs = 25;

using Clock = std::chrono::steady_clock;

struct MultiDeleter {
    void operator()(CURLM* m) const { api().curl_multi_cleanup(m); }
};

// One transfer, pulled by its reader: the multi handle is driven only from
// read() (and from the open while the head arrives), on the caller's thread.
class CurlReader final : public Reader {
public:
    explicit CurlReader(std::unique_ptr<detail::Easy> easy, const ClientConfig& config)
        : easy_(std::move(easy)), stall_(config.stall_timeout) {
        multi_.reset(api().curl_multi_init());
    }
    ~CurlReader() override {
        // Detached while both handles still exist: members are destroyed in reverse order, so
        // multi_ is cleaned up before easy_.
        if (multi_ && added_) api().curl_multi_remove_handle(multi_.get(), h());
    }

    base::Expected<void, Failure> start(const std::atomic<bool>* interrupt,
                                        std::chrono::seconds head_timeout) {
        if (!multi_)
            return base::Unexpected(Failure{FailureKind::other, "the HTTP client could not start"});
        api().curl_easy_setopt(h(), CURLOPT_WRITEFUNCTION, &CurlReader::on_write);
        // libcurl holds this address from here on, so the reader must stay where it is;
        // open_reader() keeps it on the heap and moves just the pointer.
        api().curl_easy_setopt(h(), CURLOPT_WRITEDATA, this);
        api().curl_easy_setopt(h(), CURLOPT_HEADERFUNCTION, &CurlReader::on_header);
        api().curl_easy_setopt(h(), CURLOPT_HEADERDATA, this);
        api().curl_easy_setopt(h(), CURLOPT_PREREQFUNCTION, &CurlReader::on_request_sent);
        api().curl_easy_setopt(h(), CURLOPT_PREREQDATA, this);
        if (api().curl_multi_add_handle(multi_.get(), h()) != CURLM_OK)
            return base::Unexpected(Failure{FailureKind::other, "the HTTP client could not start"});
        added_ = true;
        // The client's own limits end at the connection; a server that takes
        // the request and never answers is timed out here, from the moment
        // the request goes out, and a raised interrupt ends the wait at once.
        while (!head_done_ && !done_) {
            if (interrupt && interrupt->load())
                return base::Unexpected(
                    Failure{FailureKind::aborted, "interrupted while waiting for the answer"});
            pump(kHeadSliceMs);
            // heard_at_ is empty until the first request goes out, so this limit does not run
            // during the first connection; each header line restarts it.
            if (head_timeout.count() > 0 && heard_at_ && Clock::now() - *heard_at_ > head_timeout)
                return base::Unexpected(Failure{FailureKind::timeout, "no answer came in time"});
        }
        // A failure after the head is left for read(), which first hands out the bytes that did
        // arrive.
        if (!head_done_ && result_ != CURLE_OK)
            return base::Unexpected(detail::failure_of(result_, easy_->error));
        return {};
    }

    const Response& response() const override { return response_; }
    const std::string& head_text() const override { return head_; }

    base::Expected<std::size_t, Failure> read(std::uint8_t* dst, std::size_t n) override {
        // Answered first, since a 0 for a non-empty request means the end of the body.
        if (n == 0) return std::size_t(0);
        // Time between two reads does not count as a stall: the clock starts with the call and
        // restarts whenever a pump brings bytes.
        auto last = Clock::now();
        while (available() == 0) {
            if (done_) {
                if (result_ != CURLE_OK)
                    return base::Unexpected(detail::failure_of(result_, easy_->error));
                return std::size_t(0);
            }
            if (paused_) {
                // Cleared before unpausing, because curl_easy_pause() may run on_write at once and
                // set it again. The loop then looks at the buffer before pumping.
                paused_ = false;
                api().curl_easy_pause(h(), CURLPAUSE_CONT);
                continue;
            }
            const std::size_t before = buffer_.size();
            pump(100);
            const auto now = Clock::now();
            if (buffer_.size() != before)
                last = now;
            else if (stall_.count() > 0 && now - last > stall_)
                return base::Unexpected(Failure{FailureKind::timeout, "the answer stalled"});
        }
        const std::size_t take = std::min(n, available());
        std::memcpy(dst, buffer_.data() + offset_, take);
        offset_ += take;
        if (offset_ == buffer_.size()) {
            buffer_.clear();
            offset_ = 0;
        } else if (offset_ > kPauseAt / 2) {
            // Moves the unread rest to the front only once more than 524288 bytes have been handed
            // out: at offset 600000 of 1000000, the last 400000 bytes move. Smaller offsets wait,
            // so short reads do not shift the buffer every time.
            buffer_.erase(buffer_.begin(), buffer_.begin() + std::ptrdiff_t(offset_));
            offset_ = 0;
        }
        // A transfer paused at 1 MiB resumes below half of that, so it does not flip between the
        // two states with every read.
        if (paused_ && available() < kPauseAt / 2) {
            paused_ = false;
            api().curl_easy_pause(h(), CURLPAUSE_CONT);
        }
        return take;
    }

private:
    CURL* h() const { return easy_->handle.get(); }
    std::size_t available() const { return buffer_.size() - offset_; }

    void set_status() {
        long code = 0;
        api().curl_easy_getinfo(h(), CURLINFO_RESPONSE_CODE, &code);
        response_.status = static_cast<std::uint16_t>(code);
        head_done_ = true;
    }

    // One round: let libcurl work, collect its end message, then wait for at most wait_ms. The
    // wait is skipped when the round brought bytes or the head, so the caller sees them at once.
    void pump(int wait_ms) {
        const std::size_t before = buffer_.size();
        const bool head_before = head_done_;
        int running = 0;
        api().curl_multi_perform(multi_.get(), &running);
        int left = 0;
        while (CURLMsg* msg = api().curl_multi_info_read(multi_.get(), &left)) {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == h()) {
                done_ = true;
                result_ = msg->data.result;
                // Reached when neither on_header nor on_write settled the head, as with a 302 that
                // has a Location but no body while redirects are off.
                if (!head_done_ && result_ == CURLE_OK) set_status();
            }
        }
        const bool progressed = buffer_.size() != before || head_done_ != head_before;
        if (!done_ && running > 0 && !progressed && !paused_)
            api().curl_multi_poll(multi_.get(), nullptr, 0, wait_ms, nullptr);
    }

    static size_t on_write(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<CurlReader*>(user);
        const size_t n = size * count;
        // A pause takes none of this piece; libcurl keeps it and delivers it again after
        // unpausing. The test looks only at what is already held, so the buffer can pass 1 MiB by
        // up to one piece.
        if (self->available() >= kPauseAt) {
            self->paused_ = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        if (!self->head_done_) self->set_status();
        self->buffer_.insert(self->buffer_.end(), reinterpret_cast<std::uint8_t*>(data),
                             reinterpret_cast<std::uint8_t*>(data) + n);
        return n;
    }

    static int on_request_sent(void* user, char*, char*, int, int) {
        static_cast<CurlReader*>(user)->heard_at_ = Clock::now();
        return CURL_PREREQFUNC_OK;
    }

    static size_t on_header(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<CurlReader*>(user);
        const size_t n = size * count;
        self->heard_at_ = Clock::now();
        const std::string_view line(data, n);
        if (self->head_done_) return n;  // trailers
        if (line.starts_with("HTTP/") || line.starts_with("ICY ")) {
            self->head_.clear();
            self->location_ = false;
            detail::take_header_line(self->response_, line);
            return n;
        }
        if (line == "\r\n" || line == "\n") {
            long code = 0;
            api().curl_easy_getinfo(self->h(), CURLINFO_RESPONSE_CODE, &code);
            // A 100, or a 302 with a Location, leaves the head open for the next one; a 200, or a
            // 304 without a Location, settles it.
            const bool redirect = code >= 300 && code < 400 && self->location_;
            if (code >= 200 && !redirect) self->set_status();
            return n;
        }
        if (line.size() >= 9 &&
            std::equal(line.begin(), line.begin() + 9, "location:", [](char a, char b) {
                return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
            }))
            self->location_ = true;
        self->head_.append(line);
        detail::take_header_line(self->response_, line);
        return n;
    }

    std::unique_ptr<detail::Easy> easy_;
    std::unique_ptr<CURLM, MultiDeleter> multi_;
    std::chrono::seconds stall_;
    bool added_ = false;
    Response response_;
    std::vector<std::uint8_t> buffer_;
    // Bytes of buffer_ before this have been read; it never passes the buffer's size.
    std::size_t offset_ = 0;
    std::string head_;
    bool head_done_ = false;
    bool location_ = false;
    bool done_ = false;
    bool paused_ = false;
    CURLcode result_ = CURLE_OK;
    // When the request went out or the last header line came in.
    std::optional<Clock::time_point> heard_at_;
};

}  // namespace

base::Expected<std::unique_ptr<Reader>, Failure> open_reader(const ClientConfig& config,
                                                             const Request& request,
                                                             const std::atomic<bool>* interrupt,
                                                             std::chrono::seconds head_timeout) {
    // The reader keeps its own stall watch: libcurl's low-speed limit would
    // also end a paused transfer nobody reads.
    ClientConfig own = config;
    own.stall_timeout = std::chrono::seconds(0);
    auto easy = detail::make_easy(own, request);
    if (!easy) return base::Unexpected(easy.error());
    // Gets the caller's config rather than own, so that the stall limit reaches read().
    auto reader = std::make_unique<CurlReader>(std::move(*easy), config);
    if (auto started = reader->start(interrupt, head_timeout); !started)
        return base::Unexpected(started.error());
    return std::unique_ptr<Reader>(std::move(reader));
}

}  // namespace zyv::http::curl
