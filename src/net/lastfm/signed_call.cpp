/*
 * Signs a set of parameters with the shared secret, posts them as a form and sorts the JSON answer
 * into a document or an ApiError. signed_call does the sending and read_api_answer the sorting;
 * answer_token and answer_session then take the result and pick out the texts a login needs,
 * passing an earlier failure on as its message.
 */
#include "net/lastfm/signed_call.h"

#include "base/hash.h"
#include "http/form.h"
#include "net/addresses.h"
#include "net/providers/web.h"

namespace zyv::net {

std::string api_signature(const ApiParams& params, std::string_view secret) {
    std::string text;
    // Names and values are joined without separators in the map's order: a=1 and b=2 with the
    // secret "s" hash the text "a1b2s". The order is part of the signature.
    for (const auto& [name, value] : params) {
        text += name;
        text += value;
    }
    text += secret;
    return base::to_hex(base::md5(text));
}

ApiResult read_api_answer(const std::string& text) {
    auto doc = parse_json(text);
    if (!doc) return base::Unexpected(ApiError{std::nullopt, doc.error().message});
    if (doc->is_object()) {
        if (auto it = doc->find("error"); it != doc->end()) {
            ApiError e;
            // The number is kept only when it fits a signed 64-bit value; otherwise `code` stays
            // empty and the message alone describes the error.
            if (it->is_number_integer() &&
                (it->is_number_unsigned() ? it->get<std::uint64_t>() <= INT64_MAX : true))
                e.code = it->get<std::int64_t>();
            const auto m = doc->find("message");
            e.message =
                m != doc->end() && m->is_string() ? m->get<std::string>() : "unknown api error";
            return base::Unexpected(std::move(e));
        }
    }
    return std::move(*doc);
}

ApiResult signed_call(const std::string& base, std::string_view method, std::string_view secret,
                      ApiParams params) {
    params.insert_or_assign("method", std::string(method));
    // The order matters: `method` must be present when the signature is made, while `format` must
    // be absent, so a caller's own `format` is removed first and the fixed one added afterwards.
    params.erase("format");
    params.insert_or_assign("api_sig", api_signature(params, secret));
    params.insert_or_assign("format", "json");
    http::curl::Request request;
    request.method = http::curl::Method::post;
    request.url = base;
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    request.body = http::form_encode(http::FormPairs(params.begin(), params.end()));
    auto answer = web_text(request);
    if (!answer) return base::Unexpected(ApiError{std::nullopt, answer.error().message});
    return read_api_answer(answer->text);
}

base::Result<std::string> answer_token(const ApiResult& r) {
    if (!r) return base::fail(r.error().message);
    // The answer is const, and operator[] on a const JSON object needs an existing key, hence the
    // `contains` test before it.
    const auto* token = r->is_object() && r->contains("token") ? &(*r)["token"] : nullptr;
    if (!token || !token->is_string()) return base::fail("no token in the response");
    return token->get<std::string>();
}

base::Result<std::pair<std::string, std::string>> answer_session(const ApiResult& r) {
    if (!r) return base::fail(r.error().message);
    if (!r->is_object() || !r->contains("session")) return base::fail("no session in the response");
    const auto& s = (*r)["session"];
    for (const char* member : {"key", "name"})
        if (!s.is_object() || !s.contains(member) || !s[member].is_string())
            return base::fail(std::string("no session ") + member + " in the response");
    return std::pair{s["key"].get<std::string>(), s["name"].get<std::string>()};
}

ApiResult lastfm_signed_call(std::string_view method, std::string_view secret, ApiParams params) {
    return signed_call(service_address(Service::lastfm_api), method, secret, std::move(params));
}

}  // namespace zyv::net
