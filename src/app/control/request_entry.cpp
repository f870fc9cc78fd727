/*
 * Routes requests to the entry's own methods or to the command handler. handle_ipc_request
 * compares the name first; a match is moved into EntryMethods, which then owes the answer, and
 * other names go to dispatch_ipc_command. A command that leaves something settling is passed to
 * answer_when_settled, which waits by timer rather than by blocking the thread.
 */
#include "app/control/request_entry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>
#include <string_view>

namespace zyv::control {
namespace {

enum class EntryMethod { LibrarySearch, LibraryArtwork, PluginsBrowse, PluginsSearch, PluginsAction };

std::optional<EntryMethod> entry_method(std::string_view name) {
    // Whole-name, case-sensitive; the lengths (14 and 15) rule out the rest cheaply.
    if (name.size() != 14 && name.size() != 15) return std::nullopt;
    // A method added here with a name of another length would never match until the size check
    // above lets it through.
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
        // Without an entry these methods are refused here and don't fall through to the command
        // handler.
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
    // Taken whether or not the command succeeded; an error is answered at once and its settling is
    // dropped.
    auto settling = state.commands->take_settling();
    if (answer && settling) {
        answer_when_settled(std::move(request), std::move(*settling));
        return;
    }
    request.respond(std::move(answer));
}

void answer_when_settled(ipc::AppRequest request, ipc::Settling settling,
                         std::chrono::milliseconds limit) {
    if (settling.done()) {
        request.respond(settling.answer(true));
        return;
    }
    // Looked at every few milliseconds; requests of other connections are
    // served meanwhile.
    struct Waiting {
        ipc::AppRequest request;
        ipc::Settling settling;
        QElapsedTimer since;
    };
    auto waiting = std::make_shared<Waiting>(Waiting{std::move(request), std::move(settling), {}});
    waiting->since.start();
    // The application object as parent deletes a timer still waiting at exit. The callback owns
    // waiting, so the request lives as long as the connection.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(std::chrono::milliseconds(8));
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waiting, limit] {
        // Read once, so the answer agrees with the reason for stopping. With a limit of 500 ms,
        // unfinished work is answered with false at the first tick at 500 ms or later.
        const bool done = waiting->settling.done();
        if (!done && waiting->since.elapsed() < limit.count()) return;
        waiting->request.respond(waiting->settling.answer(done));
        timer->stop();
        // The timer can't be deleted directly inside its own signal, so that is left to the event
        // loop.
        timer->deleteLater();
    });
    timer->start();
}

}  // namespace zyv::control
