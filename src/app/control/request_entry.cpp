#include "app/control/request_entry.h"

#include <string_view>

namespace zyv::control {
namespace {

enum class EntryMethod { LibrarySearch, LibraryArtwork, PluginsBrowse, PluginsSearch, PluginsAction };

std::optional<EntryMethod> entry_method(std::string_view name) {
    // Whole-name, case-sensitive; the lengths (14 and 15) rule out the rest cheaply.
    if (name.size() != 14 && name.size() != 15) return std::nullopt;
    if (name == "library.search") return EntryMethod::LibrarySearch;
    if (name == "library.artwork") return EntryMethod::LibraryArtwork;
    if (name == "plugins.browse") return EntryMethod::PluginsBrowse;
    if (name == "plugins.search") return EntryMethod::PluginsSearch;
    if (name == "plugins.action") return EntryMethod::PluginsAction;
    return std::nullopt;
}

}  // namespace

bool is_library_search(std::string_view method) {
    return entry_method(method) == EntryMethod::LibrarySearch;
}

void handle_ipc_request(HandlerState& state, ipc::AppRequest request) {
    if (auto method = entry_method(request.method)) {
        if (!state.entry) {
            const bool library = *method == EntryMethod::LibrarySearch || *method == EntryMethod::LibraryArtwork;
            request.respond(ipc::answer_error(
                ipc::app_error(library ? "no library is open" : "the plugin service is not running")));
            return;
        }
        EntryMethods& entry = *state.entry;
        switch (*method) {
        case EntryMethod::LibrarySearch: entry.library_search(std::move(request)); return;
        case EntryMethod::LibraryArtwork: entry.library_artwork(std::move(request)); return;
        case EntryMethod::PluginsBrowse: entry.plugins_browse(std::move(request)); return;
        case EntryMethod::PluginsSearch: entry.plugins_search(std::move(request)); return;
        case EntryMethod::PluginsAction: entry.plugins_action(std::move(request)); return;
        }
    }
    if (!state.commands) {
        request.respond(ipc::answer_error(ipc::shutting_down()));
        return;
    }
    auto answer = ipc::dispatch_ipc_command(request.method, request.params, *state.commands, state.driver.get());
    request.respond(std::move(answer));
}

}  // namespace zyv::control
