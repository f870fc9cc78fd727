/*
 * Turns listens into JSON and exchanges them with the ListenBrainz service. build_listen fills the
 * record, submit_listens wraps the listen_json form of each one in a payload array, and both
 * submit_listens and validate_token go through listenbrainz_request. That function folds transport
 * failures and statuses of 400 or more into one error type, whose status is_retryable reads to
 * tell passing failures from final ones.
 */
#include "net/listenbrainz/client.h"

#include <cmath>
#include <limits>

#include "base/version.h"
#include "net/addresses.h"
#include "net/providers/web.h"

namespace zyv::net {

Listen build_listen(std::string artist, std::string title, std::string album,
                    std::optional<double> duration, std::optional<std::uint64_t> listened_at) {
    Listen l;
    l.listened_at = listened_at;
    l.track_metadata.artist_name = std::move(artist);
    l.track_metadata.track_name = std::move(title);
    l.track_metadata.release_name = std::move(album);
    // Zero, negative and NaN durations fail this test and leave duration_ms unset, so listen_json
    // omits it. A duration of 215.4 s becomes 215400 ms.
    if (duration && *duration > 0) {
        const double ms = std::round(*duration * 1000.0);
        // As a double this literal rounds up to 2^64, so the comparison below catches every value
        // the cast could not hold, infinity included; those become the largest 64-bit number.
        constexpr double kTop = 18446744073709551615.0;
        l.track_metadata.additional_info.duration_ms =
            ms >= kTop ? std::numeric_limits<std::uint64_t>::max() : static_cast<std::uint64_t>(ms);
    }
    return l;
}

core::Json listen_json(const Listen& listen) {
    core::Json out = core::Json::object();
    if (listen.listened_at) out["listened_at"] = *listen.listened_at;
    const auto& m = listen.track_metadata;
    core::Json meta = core::Json::object();
    meta["artist_name"] = m.artist_name;
    meta["track_name"] = m.track_name;
    if (!m.release_name.empty()) meta["release_name"] = m.release_name;
    core::Json info = core::Json::object();
    info["media_player"] = "zyv";
    info["submission_client"] = "zyv";
    info["submission_client_version"] = base::program_version();
    if (m.additional_info.duration_ms) info["duration_ms"] = *m.additional_info.duration_ms;
    meta["additional_info"] = std::move(info);
    out["track_metadata"] = std::move(meta);
    return out;
}

ListenBrainzResult<core::Json> listenbrainz_request(ListenBrainzCall call, const std::string& token,
                                                    const std::optional<core::Json>& body) {
    http::curl::Request request;
    const bool validate = call == ListenBrainzCall::validate_token;
    request.method = validate ? http::curl::Method::get : http::curl::Method::post;
    // The call name is appended without a separator, so the service address has to end with a
    // slash.
    request.url = service_address(Service::listenbrainz_api) +
                  (validate ? "validate-token" : "submit-listens");
    request.headers.emplace_back("Authorization", "Token " + token);
    if (body) {
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = body->dump();
    }
    auto answer = web_text(request);
    // No status is set here; is_retryable takes that absence to mean that no answer was read.
    if (!answer) return base::Unexpected(ListenBrainzError{answer.error().message, std::nullopt});
    core::Json parsed;
    try {
        parsed = core::Json::parse(answer->text);
    } catch (const std::exception&) {
        parsed = nullptr;  // not JSON: null, not an error
    }
    const std::uint16_t status = answer->response.status;
    // Checked after parsing because a failing answer may carry its own text in "error". Without a
    // string there, the general text for the status stays.
    if (status >= 400) {
        std::string message = net_error_text(status);
        if (parsed.is_object()) {
            if (auto it = parsed.find("error"); it != parsed.end() && it->is_string())
                message = it->get<std::string>();
        }
        return base::Unexpected(ListenBrainzError{std::move(message), status});
    }
    return parsed;
}

ListenBrainzResult<std::optional<std::string>> validate_token(const std::string& token) {
    auto got = listenbrainz_request(ListenBrainzCall::validate_token, token, std::nullopt);
    if (!got) {
        // Only 401 means that the token was refused. Other failures stay errors, so an outage is
        // not mistaken for a bad token.
        if (got.error().status == 401) return std::optional<std::string>();
        return base::Unexpected(got.error());
    }
    if (got->is_object()) {
        // Only a boolean true counts as valid; a missing member, a text "true" or the null of a
        // body that was not JSON gives none.
        auto valid = got->find("valid");
        if (valid != got->end() && valid->is_boolean() && valid->get<bool>()) {
            auto name = got->find("user_name");
            return std::optional<std::string>(
                name != got->end() && name->is_string() ? name->get<std::string>() : std::string());
        }
    }
    return std::optional<std::string>();
}

ListenBrainzResult<std::monostate> submit_listens(const std::string& token,
                                                  std::string_view listen_type,
                                                  const std::vector<Listen>& listens) {
    core::Json body = core::Json::object();
    body["listen_type"] = std::string(listen_type);
    core::Json payload = core::Json::array();
    for (const auto& l : listens) payload.push_back(listen_json(l));
    body["payload"] = std::move(payload);
    auto got = listenbrainz_request(ListenBrainzCall::submit_listens, token, body);
    // The answer's content is dropped: a status below 400 is success even when the body was not
    // JSON.
    if (!got) return base::Unexpected(got.error());
    return std::monostate{};
}

bool is_retryable(const ListenBrainzError& error) {
    // Other 4xx statuses give false: 503 is retryable, 400 and 401 are not.
    if (!error.status) return true;
    return *error.status == 429 || (*error.status >= 500 && *error.status <= 599);
}

}  // namespace zyv::net
