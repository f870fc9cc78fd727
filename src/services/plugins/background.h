#pragma once
// Blocking work of a service operation (a plugin call, a change of
// library.db) run off the UI thread; when the work says it changed the
// library, the catalogue refreshes (or marks a refresh for after its
// running load) on the UI thread.

#include <QPointer>

#include <utility>

#include "services/catalogue/library.h"
#include "services/plugins/task.h"

namespace zyv::services::plugins {

/// What a piece of work answers: its value and whether library.db changed.
template <class T>
struct Work {
    T value;
    bool library_changed = false;
};

/// UI thread. `work()` returns Work<T>; the task resolves to its value once the refresh
/// (when asked for) has been started. A catalogue that is gone is skipped.
template <class F>
auto spawn_background_call(QPointer<Library> catalogue, F work)
    -> Task<decltype(std::declval<std::invoke_result_t<F&>>().value)> {
    using T = decltype(std::declval<std::invoke_result_t<F&>>().value);
    Task<T> out;
    in_background(std::move(work)).then([out, catalogue](Work<T> done) {
        if (done.library_changed && catalogue) catalogue->catalog_refresh_or_defer();
        out.resolve(std::move(done.value));
    });
    return out;
}

}  // namespace zyv::services::plugins
