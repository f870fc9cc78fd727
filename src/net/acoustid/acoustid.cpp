/*
 * Looks up an audio fingerprint at AcoustID and returns the recordings it matches. A call picks
 * the key, checks its input, waits its turn in pace, posts a form and reads the JSON answer. The
 * recordings of all results are flattened into one list, which is sorted by score and then
 * stripped of repeats. The time of the last request is shared by all threads of the process.
 */
#include "net/acoustid/acoustid.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>

#include "core/store/settings_store.h"
#include "http/form.h"
#include "i18n/text_util.h"
#include "net/addresses.h"
#include "net/keys.h"
#include "net/musicbrainz/recordings.h"
#include "net/providers/web.h"

namespace zyv::net {
namespace {

using Clock = std::chrono::steady_clock;
using core::Json;

std::mutex pace_lock;
// Guarded by pace_lock, and empty until the first request, which therefore does not wait.
std::optional<Clock::time_point> last_start;

// The lock is held during the sleep, so concurrent callers line up and each measures from the
// start before its own. If the last request started at 1000 ms, a call at 1100 ms waits until 1350
// ms and records that time. The steady clock keeps changes of the wall clock out of this.
void pace() {
    std::lock_guard lock(pace_lock);
    if (last_start) {
        const auto due = *last_start + std::chrono::milliseconds(350);
        if (Clock::now() < due) std::this_thread::sleep_until(due);
    }
    last_start = Clock::now();
}

}  // namespace

std::string acoustid_application_key() {
    std::string own = core::load_settings().accounts.providers.acoustid_key;
    if (!own.empty()) return own;
    return builtin_keys().acoustid_key;
}

base::Result<std::vector<AcoustidMatch>> acoustid_lookup(const std::string& fingerprint,
                                                         std::uint32_t duration_secs) {
    const std::string key = acoustid_application_key();
    if (key.empty()) return base::fail("no AcoustID application key");
    const std::string print(i18n::text::trim(fingerprint));
    // Checked before pace, so input that cannot be sent neither waits nor delays other callers.
    if (duration_secs == 0 || print.empty()) return base::fail("the fingerprint is incomplete");
    pace();
    http::curl::Request request;
    request.method = http::curl::Method::post;
    request.url = service_address(Service::acoustid) + "/v2/lookup";
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    request.body = http::form_encode({{"client", key},
                                      {"duration", std::to_string(duration_secs)},
                                      {"fingerprint", print},
                                      {"meta", "recordings"},
                                      {"format", "json"}});
    // The service words its errors in a JSON body, so any status is read.
    auto answer = web_text(request);
    if (!answer) return base::fail(answer.error());
    auto doc = parse_json(answer->text);
    if (!doc) return base::fail(doc.error());
    if (json_member_text(*doc, "status") == "error") {
        const Json* error = json_member(*doc, "error");
        std::string message = error ? json_member_text(*error, "message") : std::string();
        return base::fail(message.empty() ? "unknown api error" : message);
    }
    std::vector<AcoustidMatch> matches;
    const Json* results = json_member(*doc, "results");
    if (results && results->is_array()) {
        for (const auto& result : *results) {
            const Json* score = json_member(result, "score");
            // A result without a numeric score still counts, but with 0 it sorts behind those with
            // a positive one.
            const float s = score && score->is_number() ? score->get<float>() : 0.0f;
            const Json* recordings = json_member(result, "recordings");
            if (!recordings || !recordings->is_array()) continue;
            for (const auto& recording : *recordings) {
                std::string id = json_member_text(recording, "id");
                // Skipping these upholds the promise that recording_id is never empty, and the
                // removal of repeats below relies on the id.
                if (id.empty()) continue;
                matches.push_back({std::move(id), json_member_text(recording, "title"),
                                   join_artist_credit(json_member(recording, "artists")), s});
            }
        }
    }
    // Sorting has to come before the removal of repeats, which keeps the first entry of each id.
    // For A 0.5, B 0.8, A 0.9 the order becomes A 0.9, B 0.8, A 0.5, and the last one goes. Being
    // stable, the sort leaves equal scores in the order of the answer.
    std::ranges::stable_sort(
        matches, [](const AcoustidMatch& a, const AcoustidMatch& b) { return a.score > b.score; });
    std::unordered_set<std::string> seen;
    std::erase_if(matches,
                  [&](const AcoustidMatch& m) { return !seen.insert(m.recording_id).second; });
    return matches;
}

}  // namespace zyv::net
