/*
 * Sorts one line of plugin output into an answer for a known call id or an unroutable one, and
 * builds the request line that goes the other way. The text must parse, pass the strict record
 * reader, carry no foreign version and have an unsigned id; a failure there gives
 * UnroutableAnswer. Past that point the id is known, so a bad mix of result and error becomes a
 * failed outcome of that call. The custom reader of `result` also notes a repeated member, which
 * travels through Response into RoutedAnswer.
 */
#include "plugins/wire/frames.h"

#include <string_view>
#include <unordered_set>

#include <fmt/format.h>

#include "core/json/text_tree.h"
#include "plugins/wire/strict_record.h"
#include "plugins/wire/text_rules.h"

namespace zyv::plugins {

using core::field;
using core::Fields;

namespace {

// `result` keeps a JSON null as a present value: only absence means none.
core::Field<Response> result_field() {
    core::Field<Response> f = field("result", &Response::result);
    f.read = [](Response& r, core::JsonIn in) -> base::Result<> {
        r.result = in.to_json();
        // The value keeps the later of two equal members; a caller whose
        // record refuses repeats still learns of the first one.
        if (const auto* node = in.text_node(); node && node->kind == core::TextNode::Kind::Object) {
            // Holds views, not copies, so the node's keys must stay in place during the loop. For
            // keys a, b, a, b the third insert fails, `a` is recorded and the loop ends before the
            // second `b`.
            std::unordered_set<std::string_view> seen;
            for (const auto& key : node->keys) {
                if (seen.insert(key).second) continue;
                r.repeated_member = key;
                break;
            }
        }
        return {};
    };
    return f;
}

}  // namespace

const Fields<RpcError>& RpcError::fields() {
    // An error object without `code` or `message` fails the read of the whole frame, so it ends as
    // an UnroutableAnswer and not as a failed call.
    static const Fields<RpcError> f = {field("code", &RpcError::code, {.required = true}),
                                       field("message", &RpcError::message, {.required = true}),
                                       field("data", &RpcError::data)};
    return f;
}

const Fields<Response>& Response::fields() {
    static const Fields<Response> f = {field("jsonrpc", &Response::jsonrpc),
                                       field("id", &Response::id, {.required = true}),
                                       result_field(),
                                       field<StrictOptionalCodec<RpcError>>("error", &Response::error)};
    return f;
}

AnswerFrame parse_answer_frame(std::string_view line) {
    auto tree = core::parse_text_tree(line);
    if (!tree) return UnroutableAnswer{fmt::format("unparseable frame: {}", tree.error().message)};
    auto response = read_strict_record<Response>(core::JsonIn(*tree, core::Dialect::Wire));
    if (!response) return UnroutableAnswer{fmt::format("unparseable frame: {}", response.error().message)};
    Response& r = *response;
    // An absent version is accepted; only a different one is refused, even when the id is good.
    if (r.jsonrpc && *r.jsonrpc != "2.0") return UnroutableAnswer{"jsonrpc is not \"2.0\""};
    // Has to come before the conversion to std::uint64_t below, which a string or null id couldn't
    // satisfy.
    if (!r.id.is_number_unsigned())
        return UnroutableAnswer{fmt::format("an answer to id {} the host never sent", core::dump_compact(r.id))};
    RoutedAnswer out{r.id.get<std::uint64_t>(), core::Json(), std::move(r.repeated_member)};
    if (r.result && !r.error) {
        out.outcome = std::move(*r.result);
    } else if (r.result) {
        out.outcome = base::fail("the plugin answered with a result and an error");
    } else if (!r.error) {
        out.outcome = base::fail("the plugin answered with neither a result nor an error");
    } else {
        // Only the message reaches the caller; `code` and `data` are dropped. cut_utf8 returns a
        // view into `r`, so the text is copied into a string of its own.
        out.outcome = base::fail(std::string(cut_utf8(r.error->message, kMaxErrorMessage)));
    }
    return out;
}

std::string encode_request(std::uint64_t id, std::string_view method, const core::Json& params) {
    core::Json frame = core::Json::object();
    frame["jsonrpc"] = "2.0";
    frame["id"] = id;
    frame["method"] = std::string(method);
    if (!params.is_null()) frame["params"] = params;
    std::string line = core::dump_compact(frame);
    // JSON writes a line feed inside a string as an escape, so this is the only raw one and it
    // ends the frame.
    line += '\n';
    return line;
}

}  // namespace zyv::plugins
