/*
 * Answers control methods by calling the player, the library and the thumbnail service and packing
 * the outcome as JSON. `call` is the way in: it checks the service a method needs, then hands over
 * to `transport`, `queue` or `rescan`, which dereference that service without a check of their
 * own. A transport step is only a request to the engine, so `transport` notes the state before it,
 * picks a predicate that tells when the step has taken effect, and stores both predicate and late
 * answer in `settling_`. The caller fetches that with `take_settling` after `call` and before the
 * next `call`, which discards it. Queue methods answer at once.
 */
#include "app/control/app_commands.h"

#include <fmt/format.h>

#include <cmath>
#include <system_error>

#include "app/control/debug_methods.h"
#include "app/control/milkdrop_method.h"
#include "app/control/plugin_methods.h"
#include "app/control/queue_keys.h"
#include "app/control/status_objects.h"
#include "app/control/task_methods.h"
#include "core/json/codec.h"
#include "core/settings/settings.h"
#include "core/store/settings_store.h"
#include "library/projection/text_helpers.h"
#include "library/source_name.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::control {
namespace {

// Clears in place on the caller's copy, so the fields stay in the answer as empty texts. The list
// is kept by hand: a credential added to the settings needs its own line here.
void blank_secrets(core::Settings& s) {
    s.broadcast.password.clear();
    auto& a = s.accounts;
    a.lastfm.api_secret.clear();
    a.lastfm.session_key.clear();
    // The map's keys stay, so the answer still shows which sessions exist.
    for (auto& [app, session] : a.lastfm.sessions) session.key.clear();
    a.listenbrainz.token.clear();
    a.librefm.session_key.clear();
    a.providers.acoustid_key.clear();
    for (auto& server : a.subsonic_servers) server.password.clear();
    if (a.subsonic) a.subsonic->password.clear();
    for (auto& plugin : a.plugins)
        for (auto& collection : plugin.synced) collection.token.clear();
}

ipc::IpcAnswer ai_status() {
    // A fresh read: the switches as the files hold them, not the live copies.
    const auto s = core::load_settings();
    ipc::Json answer = ipc::Json::object();
    answer["enabled"] = s.ai_enabled;
    answer["mcp"] = s.mcp_enabled;
    answer["plugins"] = s.mcp_plugins;
    return answer;
}

// Chooses the text by the service a method depends on. The player is the default, so a new method
// on another service needs a case here or its refusal names the player.
ipc::IpcAnswer not_running(ipc::Method method) {
    using M = ipc::Method;
    switch (method) {
    case M::LibraryRescan:
    case M::DebugReloadPlays: return ipc::answer_error(ipc::app_error("no library is open"));
    case M::DebugThumbs: return ipc::answer_error(ipc::app_error("the thumbnail service is not running"));
    default: return ipc::answer_error(ipc::app_error("the player is not running"));
    }
}

}  // namespace

ipc::IpcAnswer settings_without_secrets() {
    auto s = core::load_settings();
    // Must come before the first encoding: the top level and the accounts part are both made from
    // this record.
    blank_secrets(s);
    auto value = core::to_value(s);
    if (!value) return ipc::answer_error(ipc::app_error(value.error().message));
    // The preferences are the top level, as in settings.json; every other
    // state file's part follows under the file's own label.
    std::optional<std::string> failure;
    // The first failure sticks and turns the later calls into no-ops, so the answer is either
    // complete or an error, never a partial set. The label is looked up by the enum's number, so
    // the label table has to keep the order of `SettingsPart`.
    auto add = [&](core::SettingsPart part, const auto& record) {
        if (failure) return;
        auto encoded = core::to_value(record);
        if (!encoded) {
            failure = encoded.error().message;
            return;
        }
        (*value)[std::string(core::kSettingsPartLabels[std::size_t(part)])] = std::move(*encoded);
    };
    using P = core::SettingsPart;
    add(P::look, s.look);
    add(P::windows, s.windows);
    add(P::session, s.session);
    add(P::accounts, s.accounts);
    add(P::presets, s.presets);
    if (failure) return ipc::answer_error(ipc::app_error(std::move(*failure)));
    return std::move(*value);
}

namespace {

using ipc::Json;
using M = ipc::Method;

// For parameters of the wrong shape; `refuse` is for well-formed requests that can't be met as
// things stand.
ipc::IpcAnswer invalid(std::string_view usage) { return ipc::answer_error(ipc::invalid_params(usage)); }
ipc::IpcAnswer refuse(std::string text) { return ipc::answer_error(ipc::app_error(std::move(text))); }

// The mode as the refusal quotes it: inner quotes and backslashes escaped.
std::string quoted_mode(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // The text a"b comes out as "a\"b". Going byte by byte is fine for UTF-8, as neither
        // character occurs inside a multi-byte sequence.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

bool is_regular_file(const std::string& path) {
    // The overload with an error code doesn't throw for a file system error: a missing or
    // unreadable path simply gives false, so a URL can be tested too.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

namespace {

using Ab = services::AbLoopState::Kind;

// What a transport step is checked against once the engine has read it.
struct Heard {
    bool engine = false;
    bool flag = false;  // the engine's play flag
    // Queue index of the entry that was playing. With none, `moved_on` accepts the landing entry
    // at whatever position it has.
    std::optional<std::uint64_t> item;
    double position = 0;
    services::AbLoopState ab;
};

// Copies plain values, so they still describe the time before the step when a predicate runs
// later.
Heard heard(const services::Player& p) {
    const auto np = p.now_playing();
    return {p.engine_running(), p.play_requested(),
            np ? std::optional(np->item_index) : std::nullopt, np ? np->position : 0.0,
            p.ab_loop_state()};
}

// The playing state alone is not enough; an entry must be reported as well.
bool sounding(const services::Player& p) {
    return p.is_playing() && p.now_playing();
}

// The entry the step went to is audible (the same one from its start again
// when it went nowhere else), or there was nowhere to go. Until the engine
// has read the step, an entry that opens is one sent before it (the first
// of a batch just played), not where the step leads.
bool moved_on(const services::Player& p, const Heard& before) {
    // With no engine left nothing will carry the step out, so waiting on would be pointless.
    if (!p.engine_running()) return true;
    const auto landing = p.step_landing();
    // Two levels of optional: an empty outer one means the engine has not read the step yet, an
    // empty inner one that the step leads nowhere.
    if (!landing) return false;
    if (!*landing || p.queue_ended()) return true;
    const auto np = p.now_playing();
    if (!np || np->item_index != **landing) return false;
    // A restart of the same entry shows only as a drop in position. From 40 s, a reading of 0.2 s
    // passes (0.7 < 40) and 39.8 s does not. Below 0.5 s such a drop could not be seen, so the
    // step counts as done at once.
    return !before.item || np->item_index != *before.item || before.position < 0.5 ||
           np->position + 0.5 < before.position;
}

}  // namespace

// Moving from an optional leaves it engaged, hence the reset; a second call then returns none.
std::optional<ipc::Settling> AppCommands::take_settling() {
    auto taken = std::move(settling_);
    settling_.reset();
    return taken;
}

// A case that leaves `done` empty is answered straight away. That covers status, volume, seek and
// stop, and also play or pause when the player is already in that state.
ipc::IpcAnswer AppCommands::transport(M method, const Json& params) {
    services::Player& p = *services_.player;
    // Has to be read before the first call that changes the player, or the predicates would
    // compare the new state with itself.
    const Heard before = heard(p);
    using Check = std::function<bool(const services::Player&)>;
    Check done;
    switch (method) {
    case M::TransportStatus: break;
    case M::TransportPlay:
        if (!p.is_playing()) {
            p.toggle_pause();
            // Asked after the toggle, which may have started the engine. If it still isn't
            // running, there is no sound to wait for.
            if (p.engine_running()) done = sounding;
        }
        break;
    case M::TransportPause:
        if (p.is_playing()) {
            p.toggle_pause();
            // Waits for the play flag to drop, the same flag that `heard` records.
            done = [](const services::Player& q) { return !q.play_requested(); };
        }
        break;
    case M::TransportToggle:
        p.toggle_pause();
        if (before.engine)
            done = [was = before.flag](const services::Player& q) {
                return !q.engine_running() || q.play_requested() != was;
            };
        else if (p.engine_running())
            done = sounding;  // a stopped queue started again
        break;
    case M::TransportNext:
    case M::TransportPrev:
        if (method == M::TransportNext)
            p.next_track();
        else
            p.previous_track();
        // Judged by the engine before the step: if it was not running, the current state is the
        // answer.
        if (before.engine)
            done = [before](const services::Player& q) { return moved_on(q, before); };
        break;
    case M::TransportStop: p.stop(); break;
    case M::TransportSetVolume: {
        auto volume = ipc::read_number_param(params, "volume");
        if (!volume) return invalid("set_volume takes {\"volume\": 0..2}");
        p.set_volume(static_cast<float>(*volume));
        break;
    }
    case M::TransportSeek: {
        const auto np = p.now_playing();
        const bool station = np && np->live;
        // The keys are tried in this order and the first readable number wins: {"to": 30, "by": 5}
        // seeks to 30 and ignores "by". Negative "behind" and "to" values become 0.
        if (auto behind = ipc::read_number_param(params, "behind")) {
            if (!station) return refuse("nothing live is playing; \"behind\" only means something on a station");
            p.seek_live(std::max(0.0, *behind));
        } else if (auto to = ipc::read_number_param(params, "to")) {
            // A station has no absolute position: "to" counts back from the live edge.
            if (station) p.seek_live(std::max(0.0, *to));
            else p.seek_to(std::max(0.0, *to));
        } else if (auto by = ipc::read_number_param(params, "by")) {
            // Passed on with its sign, so -10 asks for ten seconds back.
            p.seek_by(*by);
        } else {
            return invalid("seek takes {\"to\": seconds}, {\"by\": seconds}, or {\"behind\": seconds} on a station");
        }
        break;
    }
    case M::TransportAb: {
        constexpr std::string_view usage = "ab takes {\"action\": \"mark\"|\"clear\"} or {\"a\": secs, \"b\": secs}";
        const auto a = ipc::read_number_param(params, "a");
        const auto b = ipc::read_number_param(params, "b");
        const auto action = ipc::read_text_param(params, "action");
        // The section loops once the engine has it; a dropped one stops at once.
        const auto looping_to = [](double end) {
            // `end` is captured by value because the predicate outlives this call. Only the
            // section's end is compared, with 0.05 s of tolerance.
            return [end](const services::Player& q) {
                const auto ab = q.ab_loop_state();
                return ab.kind == Ab::Running && std::abs(ab.b - end) < 0.05;
            };
        };
        const Check stopped_looping = [](const services::Player& q) {
            return q.ab_loop_state().kind != Ab::Running;
        };
        // Dereferences `a` and `b`, so both must have been checked. Returns the refusal, or none
        // once the section is accepted and `done` is set.
        const auto set_section = [&]() -> std::optional<ipc::IpcAnswer> {
            if (auto set = p.set_ab_loop(*a, *b); !set) return refuse(set.error().message);
            // The points may come in either order: a = 90, b = 60 waits for an end at 90.
            done = looping_to(std::max(*a, *b));
            return std::nullopt;
        };
        if (action) {
            if (a) {
                // Points given together with an action are accepted only as a full pair under
                // "set"; without an action the pair alone is enough.
                if (*action != "set" || !b) return invalid(usage);
                if (auto refused = set_section()) return std::move(*refused);
            } else if (b) {
                return invalid(usage);
            } else if (*action == "clear") {
                p.clear_ab_loop();
                // If no section was looping there is no change to wait for.
                if (before.ab.kind == Ab::Running) done = stopped_looping;
            } else if (*action == "mark") {
                if (!p.now_playing()) return refuse("nothing is playing");
                p.mark_ab_point();
                // What a mark does depends on the state before it. While looping, it ends the
                // loop. With a start armed at 60 s and the position at 75 s, it closes the
                // section, so the wait is for an end near 75. At 60.1 s the gap is under 0.25 s
                // and nothing is waited for, as with a first mark.
                if (before.ab.kind == Ab::Running)
                    done = stopped_looping;
                else if (before.ab.kind == Ab::ArmedAt && before.position - before.ab.a >= 0.25)
                    done = looping_to(before.position);
            } else {
                return invalid(usage);
            }
        } else if (a && b) {
            if (auto refused = set_section()) return std::move(*refused);
        } else {
            return invalid(usage);
        }
        break;
    }
    default: break;
    }
    if (done) {
        // The player can go away while the answer waits. The predicate then reports done, which
        // ends the wait, and the answer below turns into an error.
        QPointer<services::Player> player = services_.player;
        settling_ = ipc::Settling{
            [player, done] { return !player || done(*player); },
            [services = services_](bool in_time) -> ipc::IpcAnswer {
                if (!services.player)
                    return ipc::answer_error(ipc::app_error("the player is not running"));
                // Read when the answer is made, not when the step was sent; after a timeout it is
                // still sent, with a note.
                Json state = transport_status(services);
                if (!in_time)
                    state["note"] =
                        "the player had not carried this out yet when this state was read";
                return state;
            }};
    }
    // Also reached when a settling was stored; this state may then be from before the step took
    // effect.
    return transport_status(services_);
}

ipc::IpcAnswer AppCommands::queue(M method, const Json& params) {
    services::Player& p = *services_.player;
    switch (method) {
    case M::QueueList: {
        Json answer = Json::object();
        const auto rev = p.queue_revision();
        const auto view = p.queue_view();
        // Without a queue view the answer keeps its shape: an empty list and a null cursor.
        Json entries = Json::array();
        Json cursor = nullptr;
        if (view) {
            const auto& [rows, current] = *view;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                Json e = Json::object();
                // The entry's key, not its row. The cursor below is a row index into this list, so
                // the two must not be mixed.
                e["id"] = rows[i].key;
                // JSON text has to be valid UTF-8 and a path need not be, so the path shown can
                // differ from the real one.
                e["path"] = library::lossy_utf8(rows[i].item.path);
                e["sub"] = rows[i].item.sub_track;
                e["explicit"] = rows[i].queued;
                e["current"] = i == current;
                entries.push_back(std::move(e));
            }
            cursor = current;
        }
        answer["entries"] = std::move(entries);
        answer["cursor"] = cursor;
        answer["queue_rev"] = rev ? Json(*rev) : Json(nullptr);
        return answer;
    }
    case M::QueueRemove: {
        std::vector<std::uint64_t> ids;
        // A readable "id" takes precedence, and "ids" is then not looked at.
        if (auto id = ipc::read_entry_id_param(params, "id")) {
            ids.push_back(*id);
        } else if (params.is_object() && params.contains("ids") && params["ids"].is_array()) {
            // Wraps an element as {"id": element} so that lists accept exactly what a single id
            // does. Unreadable elements are skipped; the request fails only when none is left.
            Json one = Json::object();
            for (const auto& element : params["ids"]) {
                one["id"] = element;
                if (auto each = ipc::read_entry_id_param(one, "id")) ids.push_back(*each);
            }
        }
        if (ids.empty()) return invalid("remove takes {\"ids\": [..]}");
        p.remove_from_queue(std::move(ids));
        return nullptr;
    }
    case M::QueueMove: {
        auto id = ipc::read_entry_id_param(params, "id");
        if (!id) return invalid("move takes {\"id\", \"after\"?}");
        // A missing or unreadable "after" is passed on as none.
        p.move_in_queue(*id, ipc::read_entry_id_param(params, "after"));
        return nullptr;
    }
    case M::QueueJump: {
        auto id = ipc::read_entry_id_param(params, "id");
        if (!id) return invalid("jump takes {\"id\"}");
        p.jump_to(*id);
        return nullptr;
    }
    case M::QueueAdd: return queue_add(params);
    default: return nullptr;
    }
}

// Builds the whole batch first and queues it with one call, so an element that is refused leaves
// the queue as it was.
ipc::IpcAnswer AppCommands::queue_add(const Json& params) {
    if (!params.is_object() || !params.contains("paths") || !params["paths"].is_array())
        return invalid("add takes {\"paths\": [..], \"mode\"?}");
    // Without an open library nothing is known, so only local paths can be added then.
    const auto known = [this](const std::string& source, const std::string& path, std::uint16_t sub) {
        if (!services_.library) return false;
        return services_.library->lookup_entry_facts(library::TrackLocation{library::source_name(source), path, sub})
            .has_value();
    };
    std::vector<services::ItemKey> batch;
    // Every element is resolved before anything is queued.
    for (const auto& element : params["paths"]) {
        if (!element.is_string()) return invalid("paths are strings");
        const std::string text = element.get<std::string>();
        // Sorts the text into four kinds: a key of another source, which must be in the library; a
        // web address, taken as a station unless a regular file has that very name; a local key
        // with a sub-track, queued as that one track; and a plain path, which is expanded.
        const ParsedKey key = parse_track_key(text);
        if (key.source != "local") {
            if (!known(key.source, key.path, key.sub))
                return refuse(fmt::format("nothing in the library under {}; see the key field of library.search", text));
            // The item key takes the path first and the source second, the reverse of `known`.
            batch.push_back({key.path, key.source, key.sub});
        } else if ((text.starts_with("http://") || text.starts_with("https://")) && !is_regular_file(text)) {
            if (!known("radio", text, 0))
                return refuse(fmt::format("no station in the library at {}; add it on Settings > Sources first", text));
            batch.push_back({text, "radio", 0});
        } else if (key.sub != 0) {
            batch.push_back({key.path, "local", key.sub});
        } else {
            // One path can yield several items or none.
            for (auto& path : expand_queue_path(key.path)) batch.push_back({path.string(), "local", 0});
        }
    }
    // Happens for an empty "paths" list, or when no path expanded to anything.
    if (batch.empty()) return refuse("no playable files in the batch");
    const auto mode_text = ipc::read_text_param(params, "mode");
    // A missing mode, or one that is not readable as text, means "end"; only an unknown text is
    // refused.
    const std::string mode = mode_text ? std::string(*mode_text) : "end";
    if (mode != "end" && mode != "next" && mode != "now")
        return invalid(fmt::format("unknown mode {}: end, next, or now", quoted_mode(mode)));
    // Counted before the batch is moved away, and after expansion: a folder giving 12 files plus
    // one single file answers 13.
    const std::size_t queued = batch.size();
    services::Player& p = *services_.player;
    if (mode == "end") p.enqueue_end(std::move(batch));
    else if (mode == "next") p.enqueue_next(std::move(batch));
    else p.enqueue_now(std::move(batch));
    Json answer = Json::object();
    answer["queued"] = queued;
    return answer;
}

ipc::IpcAnswer AppCommands::rescan() {
    services::Library& library = *services_.library;
    // Tested before the folders, so a busy library gives its status as the reason even if it has
    // none.
    if (!library.idle()) return refuse(fmt::format("the library is busy: {}", library.status().value_or("")));
    if (library.catalog_roots().empty()) return refuse("no library folders to rescan; open one in zyv first");
    library.catalog_rescan();
    Json answer = Json::object();
    answer["started"] = true;
    return answer;
}

ipc::IpcAnswer AppCommands::call(ipc::Method method, const ipc::Json& params) {
    // A settling that was never fetched would otherwise be taken as belonging to this method.
    settling_.reset();
    switch (method) {
    case M::AiStatus: return ai_status();
    case M::DebugSettings: return settings_without_secrets();
    case M::TransportStatus:
    case M::TransportPlay:
    case M::TransportPause:
    case M::TransportToggle:
    case M::TransportNext:
    case M::TransportPrev:
    case M::TransportStop:
    case M::TransportSeek:
    case M::TransportSetVolume:
    case M::TransportAb:
        if (!services_.player) return not_running(method);
        return transport(method, params);
    case M::QueueList:
    case M::QueueAdd:
    case M::QueueRemove:
    case M::QueueMove:
    case M::QueueJump:
        if (!services_.player) return not_running(method);
        return queue(method, params);
    case M::LibraryNowPlaying:
        // No player is a normal answer here, null like nothing playing, where the transport
        // methods give an error.
        if (!services_.player) return Json(nullptr);
        return now_playing_status(services_);
    case M::LibraryRescan:
        if (!services_.library) return not_running(method);
        return rescan();
    case M::DebugDeviceLost:
        // Needs a running engine, not just a player, since there is otherwise no device in use to
        // lose.
        if (!services_.player || !services_.player->engine_running()) return refuse("nothing is playing");
        services_.player->simulate_device_lost();
        {
            Json answer = Json::object();
            answer["faulted"] = true;
            return answer;
        }
    case M::DebugReloadPlays:
        if (!services_.library) return not_running(method);
        services_.library->catalog_reload_play_counts();
        return Json(nullptr);
    // This method and the next three use none of the handles in `services_`, so they are called
    // without a check.
    case M::DebugEntities: return entity_counts();
    case M::DebugWorkspace: return switch_workspace_package(params);
    case M::DebugPanels: return front_dock_tree();
    case M::DebugMilkdrop: return milkdrop_frame_command(params);
    case M::DebugThumbs: {
        if (!services_.thumbs) return not_running(method);
        auto stats = core::to_value(services_.thumbs->stats());
        if (!stats) return ipc::answer_error(ipc::app_error(stats.error().message));
        return *stats;
    }
    case M::PluginsList: return plugins_list_command();
    // Receives the handles unchecked, so null ones have to be handled there.
    case M::TasksStatus: return tasks_status_report(services_);
    case M::TasksStart: return start_task_command(services_, params);
    case M::TasksStop: return stop_task_command(params);
    default: return not_running(method);
    }
}

}  // namespace zyv::control
