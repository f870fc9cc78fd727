#pragma once
// The closed table of methods the command handler answers, and the dispatch of
// one request to the handler the application implements.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "ipc/json.h"
#include "ipc/rpc_error.h"

namespace zyv::ipc {

enum class Method {
    TransportStatus,
    TransportPlay,
    TransportPause,
    TransportToggle,
    TransportNext,
    TransportPrev,
    TransportStop,
    TransportSeek,
    TransportSetVolume,
    TransportAb,
    QueueList,
    QueueAdd,
    QueueRemove,
    QueueMove,
    QueueJump,
    LibraryNowPlaying,
    LibraryRescan,
    AiStatus,
    TasksStatus,
    TasksStart,
    TasksStop,
    PluginsList,
    DebugSettings,
    DebugEntities,
    DebugWorkspace,
    DebugDeviceLost,
    DebugReloadPlays,
    DebugThumbs,
    DebugPanels,
    DebugMilkdrop,
};

struct MethodName {
    std::string_view name;
    Method method;
};

/// Every entry of the table, in table order.
std::span<const MethodName> method_table();

/// Exact, case-sensitive match of the whole name; no allocation.
std::optional<Method> find_method(std::string_view name);

std::string_view method_name(Method method);

/// The methods of the table, run on the UI thread against the services. The
/// application implements it; `params` is the request's params (null when none).
/// What the answer of a method waits for when its effect is carried out
/// after it returns (by the playback engine): the answer is given once `done`
/// holds, or when the wait is over; `answer` is told which.
struct Settling {
    std::function<bool()> done;
    std::function<IpcAnswer(bool in_time)> answer;
};

class CommandHandler {
public:
    virtual ~CommandHandler() = default;
    virtual IpcAnswer call(Method method, const Json& params) = 0;
    /// After `call`: what its answer must wait for, when it must. Taken once.
    virtual std::optional<Settling> take_settling() { return std::nullopt; }
};

/// The interface driver: the debug input methods outside the table. nullopt
/// when `name` is none of its methods either.
class InterfaceDriver {
public:
    virtual ~InterfaceDriver() = default;
    virtual std::optional<IpcAnswer> drive(std::string_view name, const Json& params) = 0;
};

/// Runs one request: a table method on `handler`, any other name on `driver`
/// (when there is one), and -32601 "method not found: <name>" for a name
/// neither knows. UI thread.
IpcAnswer dispatch_ipc_command(std::string_view method, const Json& params, CommandHandler& handler,
                               InterfaceDriver* driver);

/// Param readers shared by every method. A params value that is not an object
/// has no members; a member of the wrong kind counts as missing.
/// Seconds and the volume: any JSON number, as a double.
std::optional<double> read_number_param(const Json& params, std::string_view key);
/// A queue entry id: a non-negative integer written without fraction or exponent.
std::optional<std::uint64_t> read_entry_id_param(const Json& params, std::string_view key);
/// A text member: a JSON string.
std::optional<std::string_view> read_text_param(const Json& params, std::string_view key);

}  // namespace zyv::ipc
