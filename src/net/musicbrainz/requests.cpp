/*
 * Sends MusicBrainz GET requests with a process-wide spacing and builds the search expressions
 * they can carry. Each round of musicbrainz_get checks for cancellation, waits in pace for its
 * turn and lets send turn the transfer into a status and body or an error. A 503 leads to a
 * cancellable wait and another round; every other outcome ends the loop. The time of the last
 * start is the one piece of shared state, and pace_lock guards it.
 */
#include "net/musicbrainz/requests.h"

#include <fmt/format.h>

#include <mutex>
#include <thread>

#include "i18n/text_util.h"
#include "net/addresses.h"
#include "net/providers/web.h"

namespace zyv::net {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kSpacing{1100};
constexpr int kRetries = 3;

// The start of the last request of the process; held while sleeping out
// the spacing, so callers start one by one.
std::mutex pace_lock;
std::optional<Clock::time_point> last_start;

// The lock is released before the request goes out, so only the starts are spaced and slow
// transfers of several threads may overlap. With the last start at 10.0 s, a caller arriving at
// 10.4 s sleeps until 11.1 s. The first call finds no last start and goes on at once.
void pace() {
    std::lock_guard lock(pace_lock);
    if (last_start) {
        const auto due = *last_start + kSpacing;
        if (Clock::now() < due) std::this_thread::sleep_until(due);
    }
    // Read again after the sleep: a thread that wakes late records its real start, so the next gap
    // is not shortened.
    last_start = Clock::now();
}

struct Answer {
    std::uint16_t status = 0;
    std::optional<std::string> retry_after;
    std::string body;
};

base::Expected<Answer, MusicBrainzError> send(const http::curl::Request& request) {
    Answer answer;
    auto read = read_success_body(request);
    if (read.head) {
        answer.status = read.head->status;
        answer.retry_after = read.head->header("retry-after");
    }
    // An error status counts as an answer here, because musicbrainz_get needs the status and
    // Retry-After to choose between giving up and waiting. Testing it first keeps a read error
    // from hiding it. Without a head the status stays 0 and passes on to the checks below.
    if (answer.status >= 400) return answer;
    if (read.over)
        return base::Unexpected(
            MusicBrainzError{MusicBrainzError::Kind::other,
                             fmt::format("the answer exceeds the {} byte cap", kTextCap)});
    if (!read.got)
        return base::Unexpected(
            MusicBrainzError{MusicBrainzError::Kind::other, net_error_text(read.got.error())});
    answer.body = repair_utf8(std::move(read.body));
    return answer;
}

std::optional<std::uint64_t> unsigned_decimal(std::string_view s) {
    if (s.starts_with('+')) s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        // Tests for overflow before multiplying. At v = 1844674407370955161 a further 5 still fits
        // in 64 bits, while a 6 is rejected.
        if (v > (UINT64_MAX - std::uint64_t(c - '0')) / 10) return std::nullopt;
        v = v * 10 + std::uint64_t(c - '0');
    }
    return v;
}

}  // namespace

std::string musicbrainz_error_text(const MusicBrainzError& error) {
    switch (error.kind) {
        // The number in this text is written out by hand and has to follow kRetries.
        case MusicBrainzError::Kind::busy: return "service busy after 3 retries";
        case MusicBrainzError::Kind::cancelled: return "cancelled";
        case MusicBrainzError::Kind::not_found: return "no such entry";
        case MusicBrainzError::Kind::other: return error.text;
    }
    return error.text;
}

// "+5" gives 5 s, "0" is raised to 2 s and "120" is cut to 30 s. A date, "1.5" or a number too
// large for 64 bits does not parse and gives 2 s.
std::chrono::seconds retry_after_delay(const std::optional<std::string>& header) {
    if (!header) return std::chrono::seconds(2);
    const auto value = unsigned_decimal(i18n::text::trim(*header));
    if (!value) return std::chrono::seconds(2);
    return std::chrono::seconds(std::clamp<std::uint64_t>(*value, 2, 30));
}

base::Expected<std::string, MusicBrainzError> musicbrainz_get(std::string_view path,
                                                              const http::FormPairs& query,
                                                              const CancelCheck& cancel) {
    http::curl::Request request;
    request.url =
        http::with_query(service_address(Service::musicbrainz) + std::string(path), query);
    for (int attempt = 0;; ++attempt) {
        // Checked before pace, so a cancelled caller neither waits for a turn nor moves the shared
        // start time.
        if (cancel && cancel())
            return base::Unexpected(MusicBrainzError{MusicBrainzError::Kind::cancelled, {}});
        pace();
        auto answer = send(request);
        if (!answer) return base::Unexpected(answer.error());
        if (answer->status < 400) return std::move(answer->body);
        if (answer->status == 404)
            return base::Unexpected(MusicBrainzError{MusicBrainzError::Kind::not_found, {}});
        if (answer->status != 503)
            return base::Unexpected(
                MusicBrainzError{MusicBrainzError::Kind::other, net_error_text(answer->status)});
        // Attempts count from 0, so the fourth 503 ends here, before another wait would begin.
        if (attempt == kRetries)
            return base::Unexpected(MusicBrainzError{MusicBrainzError::Kind::busy, {}});
        const auto until = Clock::now() + retry_after_delay(answer->retry_after);
        // Short sleeps, so a cancellation ends the wait within about 100 ms.
        for (auto now = Clock::now(); now < until; now = Clock::now()) {
            if (cancel && cancel())
                return base::Unexpected(MusicBrainzError{MusicBrainzError::Kind::cancelled, {}});
            std::this_thread::sleep_for(
                std::min<Clock::duration>(until - now, std::chrono::milliseconds(100)));
        }
    }
}

// Escaping byte by byte is sound for UTF-8, since multi-byte characters contain no ASCII bytes.
// The value A "B" under the key artist gives artist:"A \"B\"".
std::string search_term(std::string_view key, std::string_view value) {
    std::string out(key);
    out += ":\"";
    for (char c : value) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else
            out += c;
    }
    out += '"';
    return out;
}

std::optional<std::string> search_expression(const TrackQuery& query) {
    std::string expr;
    if (!query.title.empty()) expr = search_term("recording", query.title);
    if (!query.artist.empty()) {
        if (!expr.empty()) expr += " AND ";
        expr += search_term("artist", query.artist);
    }
    if (expr.empty()) return std::nullopt;
    return expr;
}

}  // namespace zyv::net
