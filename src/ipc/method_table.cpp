/*
 * Maps method names to enum values and routes each request by that mapping: a name in the table
 * goes to the command handler, any other to the optional interface driver, and what neither takes
 * becomes an error answer. The param readers at the end let handlers fetch typed members without
 * checking the shape of params themselves.
 */
#include "ipc/method_table.h"

#include <array>

namespace zyv::ipc {
namespace {

// The size must match the entries: a surplus one does not compile, while a shortfall would leave
// default entries whose empty name matches "" as TransportStatus.
constexpr std::array<MethodName, 30> kTable{{
    {"transport.status", Method::TransportStatus},
    {"transport.play", Method::TransportPlay},
    {"transport.pause", Method::TransportPause},
    {"transport.toggle", Method::TransportToggle},
    {"transport.next", Method::TransportNext},
    {"transport.prev", Method::TransportPrev},
    {"transport.stop", Method::TransportStop},
    {"transport.seek", Method::TransportSeek},
    {"transport.set_volume", Method::TransportSetVolume},
    {"transport.ab", Method::TransportAb},
    {"queue.list", Method::QueueList},
    {"queue.add", Method::QueueAdd},
    {"queue.remove", Method::QueueRemove},
    {"queue.move", Method::QueueMove},
    {"queue.jump", Method::QueueJump},
    {"library.now_playing", Method::LibraryNowPlaying},
    {"library.rescan", Method::LibraryRescan},
    {"ai.status", Method::AiStatus},
    {"tasks.status", Method::TasksStatus},
    {"tasks.start", Method::TasksStart},
    {"tasks.stop", Method::TasksStop},
    {"plugins.list", Method::PluginsList},
    {"debug.settings", Method::DebugSettings},
    {"debug.entities", Method::DebugEntities},
    {"debug.workspace", Method::DebugWorkspace},
    {"debug.device_lost", Method::DebugDeviceLost},
    {"debug.reload_plays", Method::DebugReloadPlays},
    {"debug.thumbs", Method::DebugThumbs},
    {"debug.panels", Method::DebugPanels},
    {"debug.milkdrop", Method::DebugMilkdrop},
}};

// The pointer refers into `params`, so it holds only while that value lives unchanged.
const Json* member(const Json& params, std::string_view key) {
    if (!params.is_object()) return nullptr;
    auto it = params.find(key);
    return it == params.end() ? nullptr : &*it;
}

}  // namespace

std::span<const MethodName> method_table() { return kTable; }

std::optional<Method> find_method(std::string_view name) {
    // string_view equality compares lengths first, then bytes.
    for (const auto& entry : kTable) {
        if (entry.name == name) return entry.method;
    }
    return std::nullopt;
}

std::string_view method_name(Method method) {
    for (const auto& entry : kTable) {
        if (entry.method == method) return entry.name;
    }
    return {};
}

IpcAnswer dispatch_ipc_command(std::string_view method, const Json& params, CommandHandler& handler,
                               InterfaceDriver* driver) {
    // The table is asked first, so a driver never sees a name listed there, even if it has a
    // method of the same name.
    if (auto known = find_method(method)) return handler.call(*known, params);
    if (driver) {
        if (auto answer = driver->drive(method, params)) return std::move(*answer);
    }
    return answer_error(method_not_found(method));
}

std::optional<double> read_number_param(const Json& params, std::string_view key) {
    const Json* v = member(params, key);
    if (!v || !v->is_number()) return std::nullopt;
    // Integers are converted too, so 5 reads as 5.0; those beyond 2^53 may be rounded.
    return v->get<double>();
}

std::optional<std::uint64_t> read_entry_id_param(const Json& params, std::string_view key) {
    const Json* v = member(params, key);
    // Tests the stored number type, not the value: a parsed 7 passes, while -1 and 7.0 do not. A
    // Json built in code from a plain int is stored as signed and is refused as well.
    if (!v || !v->is_number_unsigned()) return std::nullopt;
    return v->get<std::uint64_t>();
}

std::optional<std::string_view> read_text_param(const Json& params, std::string_view key) {
    const Json* v = member(params, key);
    if (!v || !v->is_string()) return std::nullopt;
    // A view into the string held by `params`, not a copy, so it must not outlive it. An empty
    // string gives an empty view, distinct from nullopt.
    return std::string_view(v->get_ref<const std::string&>());
}

}  // namespace zyv::ipc
