#pragma once
// Query strings and form bodies in the application/x-www-form-urlencoded
// form of the WHATWG URL standard, and addresses made safe to log.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zyv::http {

using FormPairs = std::vector<std::pair<std::string, std::string>>;

/// One name or value: ASCII letters, digits and `*-._` stay, a space becomes
/// `+`, every other byte `%XX` (upper-case hex).
std::string form_encode_component(std::string_view text);
/// `name=value` pairs in the given order joined by `&`.
std::string form_encode(const FormPairs& pairs);
/// The address with the pairs as its query (after `?`, or `&` when the
/// address already has one); the address alone when there are none.
std::string with_query(std::string_view url, const FormPairs& pairs);
/// The address without its query, fragment and user information: what a log
/// line may show of it.
std::string loggable_url(std::string_view url);

}  // namespace zyv::http
