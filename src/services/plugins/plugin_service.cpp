/*
 * Gives the panels one table of plugin calls and turns the service's own types into the table's.
 * Reads are passed on and answered at once; calls that yield a Task go through future_of, which
 * hands the converted value to a QFuture. The built-in table holds no state and fetches
 * plugin_operations() anew for each call that needs it. plugin_service() returns an installed
 * replacement if there is one, else the built-in table.
 */
#include "services/plugins/plugin_service.h"

#include <QPromise>

#include "services/plugins/item_flags.h"
#include "services/plugins/plugin_operations.h"

namespace zyv::services::plugins {

namespace {

/// A future that takes the task's value, converted, when it comes back on
/// the UI thread. UI thread (the task's continuation is set here).
template <class U, class T, class Convert>
QFuture<U> future_of(const Task<T>& task, Convert convert) {
    // QPromise can only be moved, so it is shared to keep the continuation copyable. The future is
    // taken before the continuation is set, so it is valid even if the value is already there.
    // finish() is what lets the caller's own continuations run; if the last copy of the promise
    // goes without it, Qt cancels the future.
    auto promise = std::make_shared<QPromise<U>>();
    promise->start();
    QFuture<U> future = promise->future();
    task.then([promise, convert = std::move(convert)](T value) {
        promise->addResult(convert(std::move(value)));
        promise->finish();
    });
    return future;
}

// Keeps the error and drops the number, since the panels' calls report only success or failure.
base::Result<> without_count(base::Result<std::uint64_t> counted) {
    if (!counted) return base::fail(counted.error());
    return {};
}

/// The service's own operations, seen from the panels. Before the service
/// starts, its calls answer as it does then: nothing declared or flagged,
/// and every start fails with "no plugin host".
class ServicePanels final : public PluginService {
public:
    std::vector<zyv::plugins::ActionDecl> plugin_declared_actions(
        const std::string& source_key) override {
        return plugin_operations()->declared_actions(source_key);
    }
    QFuture<StartOutcome> start_plugin_action(const std::string& source_key,
                                              zyv::plugins::ActionDecl action,
                                              std::vector<std::string> targets, core::Json params,
                                              std::uint64_t) override {
        return future_of<StartOutcome>(
            plugin_operations()->start_action(source_key, std::move(action), std::move(targets),
                                              std::move(params)),
            [](ActionStart start) {
                StartOutcome out;
                // Only the field that belongs to the kind is filled, so a caller must look at kind
                // before reading result, job or error. StartOutcome begins as Failed, so a kind
                // outside these cases would come out as a failure with no text.
                switch (start.kind) {
                    case ActionStart::Kind::Done:
                        out.kind = StartOutcome::Kind::Done;
                        out.result = std::move(start.outcome);
                        break;
                    case ActionStart::Kind::Job:
                        out.kind = StartOutcome::Kind::Job;
                        out.job = std::move(start.job);
                        break;
                    case ActionStart::Kind::Failed:
                        out.kind = StartOutcome::Kind::Failed;
                        out.error = std::move(start.failure);
                        break;
                }
                return out;
            });
    }
    QFuture<JobOutcome> await_action_job(JobHandle job) override {
        return future_of<JobOutcome>(plugin_operations()->await_job(std::move(job)),
                                     [](JobEnd end) {
                                         JobOutcome out;
                                         switch (end.kind) {
                                             case JobEnd::Kind::Done:
                                                 out.kind = JobOutcome::Kind::Done;
                                                 out.result = std::move(end.outcome);
                                                 break;
                                             // A cancelled job becomes Stopped with neither result
                                             // nor error text, so panels can tell it from a
                                             // failure.
                                             case JobEnd::Kind::Cancelled:
                                                 out.kind = JobOutcome::Kind::Stopped;
                                                 break;
                                             case JobEnd::Kind::Failed:
                                                 out.kind = JobOutcome::Kind::Failed;
                                                 out.error = std::move(end.failure);
                                                 break;
                                         }
                                         return out;
                                     });
    }
    ItemFlags plugin_item_flags(const std::string& source_key) override {
        return flag_overrides(source_key);
    }
    std::optional<std::string> plugin_action_icon(const std::string& source_key,
                                                  const std::string& action_id) override {
        return plugin_operations()->action_icon(source_key, action_id);
    }
    LibraryState plugin_library_state(const std::vector<TrackId>& tracks) override {
        // The pair is held by value, so the strings can be moved out of its rows. Both lists keep
        // the order the operations gave them.
        auto [saved, kept] = plugin_operations()->rows_holders(tracks);
        LibraryState state;
        state.saved.reserve(saved.size());
        for (auto& row : saved)
            state.saved.push_back({std::move(row.source_key), std::move(row.path)});
        state.kept.reserve(kept.size());
        for (auto& k : kept)
            state.kept.push_back({std::move(k.source_key), std::move(k.id), std::move(k.title)});
        return state;
    }
    QFuture<base::Result<>> plugin_remove_saved_rows(std::vector<SavedRow> rows) override {
        // A saved row's path is its item key under its source.
        std::vector<UnsaveGroup> groups;
        groups.reserve(rows.size());
        // One group per row, each with a single key: three rows of one source make three groups,
        // not one group of three. No rows give an empty list, which is still passed on.
        for (auto& row : rows) groups.push_back({std::move(row.source), {std::move(row.path)}});
        return future_of<base::Result<>>(plugin_operations()->unsave_items(std::move(groups)),
                                         without_count);
    }
    QFuture<base::Result<>> plugin_stop_keeping(KeptCollection collection) override {
        core::SyncedCollection synced;
        synced.id = std::move(collection.id);
        synced.title = std::move(collection.title);
        // Only id and title were moved out above, so source is still intact here. Passing false
        // switches the syncing off.
        auto started = plugin_operations()->switch_collection_sync(collection.source,
                                                                   std::move(synced), false);
        // A refusal to start comes back as an already finished future, so callers handle it in the
        // same place as a failure of the task itself.
        if (!started) return QtFuture::makeReadyFuture(base::Result<>(base::fail(started.error())));
        return future_of<base::Result<>>(*started, without_count);
    }
    std::optional<std::string> owner_plugin_icon(const std::string& source_key) override {
        return plugin_operations()->owner_icon(source_key);
    }
};

// Null means that no replacement is installed. Nothing locks this pointer, so it must be set and
// read on the UI thread.
std::shared_ptr<PluginService>& installed() {
    static std::shared_ptr<PluginService> s;
    return s;
}

}  // namespace

void install_plugin_service(std::shared_ptr<PluginService> service) {
    installed() = std::move(service);
}

// The built-in table is created on the first call and kept while a replacement is installed, so
// installing null brings the same object back. Callers get a shared pointer, so a table they hold
// outlives a later install; they see the new one only by asking again.
std::shared_ptr<PluginService> plugin_service() {
    static const auto service = std::make_shared<ServicePanels>();
    return installed() ? installed() : service;
}

}  // namespace zyv::services::plugins
