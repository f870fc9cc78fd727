/*
 * Turns plugin requests from the control socket into calls on the plugin service, and the
 * service's results into JSON. Browse and search resolve the source, start a task and hand it with
 * the Replier to answer_page_job, which sends the page or the error when the task ends. An action
 * must pass resolve_plugin_source and then check_action_request before start_action is called, and
 * report_client_action shapes its outcome. A request refused by these checks is answered at once
 * and starts nothing.
 */
#include "app/control/plugin_methods.h"

#include <fmt/format.h>

#include <cmath>

#include "app/control/interface_driver.h"
#include "base/log.h"
#include "library/source_name.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/plugin_actions/action_run.h"
#include "panel_kit/windows/window_registry.h"
#include "services/plugins/criteria.h"
#include "services/plugins/item_flags.h"
#include "services/plugins/json_equal.h"
#include "services/plugins/plugin_operations.h"
#include "services/plugins/registry.h"
#include "services/plugins/source_calls.h"

namespace zyv::control {
namespace {

using ipc::Json;
namespace sp = services::plugins;

constexpr std::string_view kTarget = "zyv::integrations::ipc_plugins";
// Sent back as error text; a ? after a name marks a param that may be left out.
constexpr std::string_view kSearchUsage =
    "search takes {\"source\", \"query\", \"view\"?, \"cursor\"?}";
constexpr std::string_view kActionUsage =
    "action takes {\"source\", \"action\", \"items\"?, \"params\"?}";

// For requests whose shape is wrong, such as a missing or mistyped param. A well-formed request
// that can't be carried out goes through refuse instead.
base::Unexpected<ipc::RpcError> invalid(std::string_view usage) {
    return ipc::answer_error(ipc::invalid_params(usage));
}
base::Unexpected<ipc::RpcError> refuse(std::string text) {
    return ipc::answer_error(ipc::app_error(std::move(text)));
}

/// A JSON string of at least one character.
std::optional<std::string> optional_text(const Json& params, std::string_view key) {
    // An empty string counts as absent, so {"view": ""} and no view at all reach the plugin
    // service alike.
    auto text = ipc::read_text_param(params, key);
    if (!text || text->empty()) return std::nullopt;
    return std::string(*text);
}

// The pointer goes into v's own storage, so it holds only while v lives unchanged. A v that is not
// an object gives null, which spares callers a type check before the lookup.
const Json* member(const Json& v, std::string_view key) {
    if (!v.is_object()) return nullptr;
    auto it = v.find(std::string(key));
    return it == v.end() ? nullptr : &*it;
}

// {"track", "node"} with " or " gives "track or node"; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& list, std::string_view with) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += with;
        out += list[i];
    }
    return out;
}

// Only quotes and backslashes are escaped: a"b becomes "a\"b". Control characters pass through as
// they are, so the result suits messages, not JSON.
std::string quote_text(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

Json text_or_null(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

Json values_object(const sp::ValueList* values) {
    Json out = Json::object();
    if (!values) return out;
    for (const auto& [name, cell] : *values) {
        if (const auto* n = std::get_if<double>(&cell)) {
            // JSON has no NaN or infinity; a cell holding one keeps its name and becomes null.
            out[name] = std::isfinite(*n) ? Json(*n) : Json(nullptr);
        } else {
            // std::get throws when the cell holds something else, so a further kind of cell would
            // need its own branch before this one.
            out[name] = std::get<std::string>(cell);
        }
    }
    return out;
}

// An id without recorded flags gives [] rather than null, so clients can read a list either way.
Json flags_array(const zyv::plugins::FlagMap& flags, const std::string& key) {
    auto it = flags.find(key);
    return it == flags.end() ? Json::array() : Json(it->second);
}

Json entry_object(const std::string& source_key, const sp::PluginPage& page, std::size_t index,
                  services::Library* catalogue) {
    // Values are matched to items by position, and item_values may be the shorter list. With 3
    // items and 2 sets of values, index 2 gives null here and an empty "values" object in the
    // answer.
    const auto* values = index < page.item_values.size() ? &page.item_values[index] : nullptr;
    const auto& item = page.items[index];
    Json o = Json::object();
    if (const auto* s = std::get_if<sp::SectionItem>(&item)) {
        o["type"] = "section";
        o["title"] = s->title;
        return o;
    }
    if (const auto* n = std::get_if<sp::NodeItem>(&item)) {
        o["type"] = "node";
        o["id"] = n->id;
        o["title"] = n->title;
        o["subtitle"] = n->subtitle;
        o["collection"] = n->collection;
        o["kind"] = n->kind ? Json(std::string(core::enum_text(*n->kind))) : Json(nullptr);
        o["flags"] = flags_array(page.flags, n->id);
        o["values"] = values_object(values);
        return o;
    }
    // Sections and nodes have returned by now, so the item must be a track; std::get would throw
    // for anything else.
    const auto& t = std::get<sp::TrackItem>(item);
    o["type"] = "track";
    o["key"] = t.key;
    // Only whether the lookup finds something matters; the id itself is not sent. The lookup takes
    // the source's library name, while the key text is built from source_key itself, both with
    // sub-track 0. Without a catalogue or a match, "library_key" is null.
    std::optional<services::TrackId> stored;
    if (catalogue)
        stored = catalogue->lookup_entry_facts({library::source_name(source_key), t.key, 0});
    o["library_key"] = stored
                           ? Json(services::track_key_text(services::ItemKey{t.key, source_key, 0}))
                           : Json(nullptr);
    o["title"] = t.title;
    o["artist"] = t.artist;
    o["album_artist"] = t.album_artist;
    o["album"] = t.album;
    o["genre"] = t.genre;
    o["year"] = t.year;
    o["disc_no"] = t.disc_no;
    o["track_no"] = t.track_no;
    o["duration_ms"] = t.duration_ms;
    o["live"] = t.live;
    o["flags"] = flags_array(page.flags, t.key);
    o["values"] = values_object(values);
    return o;
}

// Serves both fields and views: it takes any list whose elements have an id and a label, and keeps
// its order.
Json pair_list(const auto& list) {
    Json out = Json::array();
    for (const auto& p : list) out.push_back(Json{{"id", p.id}, {"label", p.label}});
    return out;
}

void answer_page_job(sp::Task<sp::PageResult> job, ipc::Replier reply, std::string source_key,
                     AppServices services) {
    // The answer is sent after this function has returned. The shared pointer keeps the Replier
    // alive until then, and copies of the callback share the one Replier.
    auto shared = std::make_shared<ipc::Replier>(std::move(reply));
    job.then([shared, source_key = std::move(source_key), services](sp::PageResult page) {
        if (!page) return shared->send(ipc::answer_error(ipc::app_error(page.error().message)));
        // The library pointer is read when the page arrives, not when it was asked for. It may be
        // null, and then each track's "library_key" is null.
        shared->send(page_object(source_key, *page, services.library.data()));
    });
}

// Whether a value fits a parameter's schema: its enum when it has one
// (compared by value and kind), else its simple type.
bool fits_schema(const Json& value, const Json& schema) {
    if (const Json* choices = member(schema, "enum"); choices && choices->is_array()) {
        for (const auto& c : *choices)
            if (sp::json_equal(c, value)) return true;
        return false;
    }
    const Json* type = member(schema, "type");
    // A schema without a type name, or with one not listed below such as "array", lets every value
    // through.
    if (!type || !type->is_string()) return true;
    const auto& name = type->get_ref<const std::string&>();
    if (name == "string") return value.is_string();
    if (name == "number") return value.is_number();
    // Stricter than "number": 3 fits both, but 3.0 is held as floating point and fits only
    // "number".
    if (name == "integer") return value.is_number_integer();
    if (name == "boolean") return value.is_boolean();
    return true;
}

}  // namespace

base::Expected<std::string, ipc::RpcError> resolve_plugin_source(const Json& params) {
    auto given = ipc::read_text_param(params, "source");
    if (!given || given->empty())
        return invalid("takes {\"source\"}, a plugin as plugins.list names it");
    // Text that already starts with kSourcePrefix is taken as a key unchanged; other text is made
    // into one by source_key_of. The comparison below is exact.
    std::string key =
        given->starts_with(sp::kSourcePrefix) ? std::string(*given) : sp::source_key_of(*given);
    for (const auto& s : sp::plugin_operations()->sources())
        if (s.key == key) return key;
    return refuse(sp::status_refusal(sp::plugin_operations()->source_status(key), key));
}

// "params" is the schema that check_action_request holds a client's arguments against, so a client
// can check them beforehand.
Json action_object(const zyv::plugins::ActionDecl& action) {
    Json o = Json::object();
    o["id"] = action.id;
    o["label"] = action.label;
    o["on"] = Json(action.on);
    o["params"] = action.params;
    o["when"] = action.when;
    return o;
}

// Nothing is refused here: "enabled" tells the client whether plugins are on, and "plugins" holds
// what sources() lists, in its order.
Json plugins_list_command() {
    Json plugins = Json::array();
    for (const auto& s : sp::plugin_operations()->sources()) {
        Json actions = Json::array();
        for (const auto& a : sp::plugin_operations()->declared_actions(s.key))
            actions.push_back(action_object(a));
        Json p = Json::object();
        p["source"] = s.key;
        p["label"] = s.label;
        p["actions"] = std::move(actions);
        plugins.push_back(std::move(p));
    }
    Json answer = Json::object();
    answer["enabled"] = sp::plugin_operations()->enabled();
    answer["plugins"] = std::move(plugins);
    return answer;
}

Json page_object(const std::string& source_key, const sp::PluginPage& page,
                 services::Library* catalogue) {
    Json entries = Json::array();
    for (std::size_t i = 0; i < page.items.size(); ++i)
        entries.push_back(entry_object(source_key, page, i, catalogue));
    Json o = Json::object();
    o["entries"] = std::move(entries);
    // A client can send this back as the "cursor" param of a browse or search; null means the page
    // gave none.
    o["cursor"] = text_or_null(page.cursor);
    o["notice"] = page.notice ? Json(page.notice->text) : Json(nullptr);
    o["fields"] = pair_list(page.fields);
    o["views"] = pair_list(page.views);
    o["view"] = text_or_null(page.view);
    return o;
}

// The checks run in order: action name, items, flag condition, params, and the first that fails is
// the answer. The declaration has to be found first, because the later checks read its kinds,
// condition and schema.
base::Expected<ActionRequest, ipc::RpcError> check_action_request(const std::string& source_key,
                                                                  const Json& params) {
    auto name = optional_text(params, "action");
    if (!name) return invalid(kActionUsage);
    const auto declared = sp::plugin_operations()->declared_actions(source_key);
    auto found = std::find_if(declared.begin(), declared.end(),
                              [&](const zyv::plugins::ActionDecl& a) { return a.id == *name; });
    if (found == declared.end())
        return refuse(fmt::format("{} declares no action {}; plugins.list names the ones it does",
                                  source_key, *name));
    // The declaration is copied, so the request outlives the declared list. The reference below
    // points into out, not into that list.
    ActionRequest out{*found, {}, Json::object()};
    const auto& action = out.action;

    const Json* items = member(params, "items");
    // A null "items" counts as absent, and an empty list ends the same way: both need an action
    // that runs on the source.
    if (items && !items->is_null()) {
        if (!items->is_array()) return invalid("items is a list of tracks' keys or nodes' ids");
        for (const auto& i : *items) {
            if (!i.is_string()) return invalid("items are strings: tracks' keys or nodes' ids");
            out.items.push_back(i.get<std::string>());
        }
    }
    // Used in both refusals below. An action on {"track"} called without items is answered "...
    // runs on track, so it takes items".
    const std::string kinds = joined(action.on, " or ");
    if (!out.items.empty()) {
        if (!zyv::plugins::action_applies_to(action, "track") &&
            !zyv::plugins::action_applies_to(action, "node"))
            return refuse(
                fmt::format("{} runs on {}, so it takes {}", action.id, kinds, "no items"));
        // One item that meets the condition is enough. If only the second of three does, the loop
        // stops there and all three are still passed on. An item without an entry in flags is
        // tested with null.
        const auto flags = sp::flag_overrides(source_key);
        bool any = false;
        for (const auto& i : out.items) {
            auto it = flags.find(i);
            if (zyv::plugins::action_when_holds(action,
                                                it == flags.end() ? nullptr : &it->second)) {
                any = true;
                break;
            }
        }
        if (!any)
            return refuse(fmt::format("{} needs items flagged {}, and none of these are", action.id,
                                      quote_text(action.when)));
    } else if (!zyv::plugins::action_applies_to(action, "source")) {
        return refuse(fmt::format("{} runs on {}, so it takes {}", action.id, kinds, "items"));
    }

    const Json* args = member(params, "params");
    // A null or missing "params" leaves the empty object set above, so the checks below need no
    // special case for it.
    if (args && !args->is_null()) {
        if (!args->is_object()) return invalid("params is an object");
        out.params = *args;
    }
    const Json* schema_props = member(action.params, "properties");
    // Every given param must be declared: an action without "properties" refuses any param, while
    // an empty object passes.
    for (auto it = out.params.begin(); it != out.params.end(); ++it) {
        const Json* schema = schema_props ? member(*schema_props, it.key()) : nullptr;
        if (!schema) return invalid(fmt::format("{} takes no param {}", action.id, it.key()));
        if (!fits_schema(it.value(), *schema))
            return invalid(fmt::format("{} doesn't fit its schema: {}", it.key(), schema->dump()));
    }
    if (const Json* required = member(action.params, "required");
        required && required->is_array()) {
        // All missing names are gathered, so the client learns them from one answer, as in "...
        // needs a, b". Only presence counts here; the values were checked in the loop above.
        std::vector<std::string> missing;
        for (const auto& r : *required)
            if (r.is_string() && !out.params.contains(r.get<std::string>()))
                missing.push_back(r.get<std::string>());
        if (!missing.empty())
            return invalid(fmt::format("{} needs {}", action.id, joined(missing, ", ")));
    }
    return out;
}

namespace {

// The active window, else the first one shown, as the interface driver picks.
std::optional<panel_api::WindowId> client_action_window() {
    auto window = resolve_window_param(Json());
    // The reason is dropped, because the caller only needs to know that there is no window to
    // report in.
    if (!window) return std::nullopt;
    return panel_kit::window_id(*window);
}

}  // namespace

// Called once the start has finished, so the window is the one in front at that time, not when the
// request came in.
ipc::IpcAnswer report_client_action(const std::string& label, sp::ActionStart start,
                                    const std::string& source_key) {
    // The user sees what a client ran in the window in front; with every
    // window closed only the client hears of it.
    const auto window = client_action_window();
    switch (start.kind) {
        case sp::ActionStart::Kind::Done: {
            Json o = Json::object();
            o["done"] = true;
            o["message"] = start.outcome.message;
            o["link"] = text_or_null(start.outcome.link);
            o["reveal"] = text_or_null(start.outcome.reveal);
            if (window) panel_api::report_action_done(label, start.outcome, false, *window);
            return o;
        }
        case sp::ActionStart::Kind::Job: {
            Json o = Json::object();
            // The client is answered now with the job's handle, while the job may still be
            // running. Its end is not sent as a second answer to this request.
            o["done"] = false;
            o["job"] = start.job->handle;
            o["message"] = sp::job_status_text(*start.job);
            if (window) {
                panel_api::repaint_tasks();
                panel_api::follow_action_job(start.job, label, *window);
            } else {
                // Still driven to its end, without a toast.
                sp::plugin_operations()->await_job(start.job);
            }
            return o;
        }
        case sp::ActionStart::Kind::Failed:
            // Logged with or without a window, before the toast and the answer, which carry the
            // same failure text.
            base::log_warn(kTarget, "{}: client action {}: {}", source_key, label, start.failure);
            if (window) panel_api::report_action_failed(label, start.failure, *window);
            return ipc::answer_error(ipc::app_error(start.failure));
    }
    // Each case above returns, so this is reached only for a kind the switch doesn't name.
    return ipc::answer_error(ipc::shutting_down());
}

void plugins_browse(ipc::AppRequest request, AppServices services) {
    auto key = resolve_plugin_source(request.params);
    if (!key) return request.respond(ipc::answer_error(key.error()));
    auto job = sp::plugin_operations()->browse(*key, optional_text(request.params, "node"),
                                               optional_text(request.params, "view"),
                                               optional_text(request.params, "cursor"));
    // The params have been read by now, so the Replier can be moved out. From here on the answer
    // is answer_page_job's to send, and request must not respond.
    answer_page_job(std::move(job), std::move(request.reply), *key, std::move(services));
}

void plugins_search(ipc::AppRequest request, AppServices services) {
    auto key = resolve_plugin_source(request.params);
    if (!key) return request.respond(ipc::answer_error(key.error()));
    auto query = optional_text(request.params, "query");
    // An empty query is refused like a missing one, since optional_text makes no difference
    // between them.
    if (!query) return request.respond(invalid(kSearchUsage));
    auto job = sp::plugin_operations()->search(*key, *query, optional_text(request.params, "view"),
                                               optional_text(request.params, "cursor"));
    answer_page_job(std::move(job), std::move(request.reply), *key, std::move(services));
}

void plugins_action(ipc::AppRequest request) {
    auto key = resolve_plugin_source(request.params);
    if (!key) return request.respond(ipc::answer_error(key.error()));
    auto checked = check_action_request(*key, request.params);
    if (!checked) return request.respond(ipc::answer_error(checked.error()));
    // Every refusal is behind us; the Replier now belongs to the callback, and request must not
    // respond after this.
    auto reply = std::make_shared<ipc::Replier>(std::move(request.reply));
    // Copied because the callback may run after checked is gone.
    const std::string label = checked->action.label;
    sp::plugin_operations()
        ->start_action(*key, checked->action, std::move(checked->items), std::move(checked->params))
        .then([reply, label, source_key = *key](sp::ActionStart start) {
            reply->send(report_client_action(label, std::move(start), source_key));
        });
}

}  // namespace zyv::control
