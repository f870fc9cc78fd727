/*
 * Sends the GET request for a stream or file and turns the answer into a StreamResponse: the
 * parsed head plus a body that is read as it arrives. stream_get takes its limits from the shared
 * agent, has response_from_head parse the header text, and wraps the reader in ReaderSource.
 * Transport failures become errors worded by describe, but an HTTP error status does not; callers
 * have to check `status` themselves.
 */
#include "playback/streams/http.h"

#include <fmt/format.h>

#include "base/ascii.h"
#include "base/log.h"
#include "http/curl/reader.h"
#include "http/form.h"
#include "i18n/text_util.h"

namespace zyv::playback::streams {
namespace {

constexpr std::string_view kTarget = "zyv_playback::http";

using base::lower_ascii;

std::string trimmed(std::string_view s) {
    return std::string(i18n::text::trim(s));
}

// The engine's own words for a stream that cannot be read: a broken or
// silent connection is "no connection", a waiting command cut it short.
std::string describe(const http::curl::Failure& f) {
    using K = http::curl::FailureKind;
    switch (f.kind) {
        case K::resolve:
        case K::connect:
        case K::io:
        case K::timeout: return "no connection";
        case K::aborted: return "the request was cut short: a command is waiting";
        default: return f.detail;
    }
}

// Owns the reader and passes reads through, rewording failures, so a connection lost midway reads
// the same as one that never opened.
class ReaderSource final : public ffmpeg::ByteSource {
public:
    explicit ReaderSource(std::unique_ptr<http::curl::Reader> reader)
        : reader_(std::move(reader)) {}
    base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) override {
        auto got = reader_->read(dst, n);
        if (!got) return base::fail(describe(got.error()));
        return *got;
    }

private:
    std::unique_ptr<http::curl::Reader> reader_;
};

}  // namespace

const StreamAgent& stream_agent() {
    static const StreamAgent agent = [] {
        StreamAgent a;
        a.user_agent = http::curl::user_agent();
        return a;
    }();
    return agent;
}

// Accepts one leading plus sign and then digits only. Empty text, a minus sign, inner spaces or a
// value beyond 64 bits give nullopt.
std::optional<std::uint64_t> parse_decimal(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const std::uint64_t digit = std::uint64_t(c - '0');
        // Tests before multiplying, so nothing wraps. At 1844674407370955161 a further digit 5
        // just fits and gives UINT64_MAX, while a 6 is refused.
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Header names are compared in lower case and values are trimmed. A number that does not parse
// leaves its field as it was, so a later header of the same name can still fill it.
StreamResponse response_from_head(std::uint16_t status, std::string_view head) {
    StreamResponse r;
    r.status = status;
    std::optional<std::string> content_range;
    while (!head.empty()) {
        std::size_t end = head.find('\n');
        std::string_view line = head.substr(0, end);
        // A last line without a newline is still parsed, and the emptied view then ends the loop.
        head = end == std::string_view::npos ? std::string_view() : head.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t colon = line.find(':');
        // Skips the status line, such as "HTTP/1.1 200 OK", and the blank line at the end.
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
            // An interval of 0 is treated like a missing header, so `metaint` is never 0 when set.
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
        // The full size follows the slash: "bytes 100-199/5000" gives 5000. An unknown size,
        // written as "*", does not parse and leaves `total_length` unset.
        const std::size_t slash = content_range->find('/');
        if (slash != std::string::npos)
            r.total_length = parse_decimal(i18n::text::trim(std::string_view(*content_range).substr(slash + 1)));
    }
    return r;
}

base::Result<StreamResponse> stream_get(const std::string& url, const RequestHeaders& headers,
                                        std::optional<std::uint64_t> start,
                                        const std::atomic<bool>* interrupt) {
    const StreamAgent& agent = stream_agent();
    http::curl::ClientConfig config;
    config.user_agent = agent.user_agent;
    config.connect_timeout = std::chrono::seconds(agent.connect_timeout_secs);
    config.stall_timeout = std::chrono::seconds(agent.read_timeout_secs);
    config.max_redirects = agent.max_redirects;
    http::curl::Request request;
    request.url = url;
    request.accept_icy_status = true;
    // Asks Icecast-style servers to mix song titles into the audio; a server that does so
    // announces the spacing in icy-metaint.
    request.headers.emplace_back("Icy-MetaData", "1");
    for (const auto& [name, value] : headers) request.headers.emplace_back(name, value);
    // Open-ended, so one response can serve many adjacent reads. A start of 0 still sends
    // "bytes=0-"; only nullopt leaves the header out.
    if (start) request.headers.emplace_back("Range", fmt::format("bytes={}-", *start));
    auto reader = http::curl::open_reader(config, request, interrupt,
                                          std::chrono::seconds(agent.read_timeout_secs));
    if (!reader) return base::fail(describe(reader.error()));
    // Has to come before the reader is moved into the body below, since status and head text are
    // read from it.
    StreamResponse r = response_from_head((*reader)->response().status, (*reader)->head_text());
    // Stream addresses may carry credentials in their query.
    base::log_debug(kTarget, "GET {}: {}", http::loggable_url(url), r.status);
    r.body = std::make_unique<ReaderSource>(std::move(*reader));
    return r;
}

}  // namespace zyv::playback::streams
