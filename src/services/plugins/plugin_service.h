#pragma once
// What the panels' plugin components (action forms, action menu entries,
// library commands, source badges) ask of the plugin service, as one
// abstract table over the service's operations; tests install a scripted
// one. Reads answer at once; what talks to a plugin or library.db answers a
// QFuture, which the caller continues on the UI thread. UI thread.

#include <QFuture>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"
#include "plugins/manifest/manifest.h"
#include "plugins/wire/content.h"
#include "services/player/player_types.h"
#include "services/plugins/action_jobs.h"
#include "services/plugins/action_memory.h"

namespace zyv::services::plugins {

using JobHandle = std::shared_ptr<ActionJob>;

class PluginService {
public:
    /// How starting an action ended: failed, turned into a job, or done at
    /// once with a result.
    struct StartOutcome {
        enum class Kind { Failed, Job, Done };
        Kind kind = Kind::Failed;
        std::string error;             // Failed
        JobHandle job;                 // Job
        zyv::plugins::Outcome result;  // Done: message, link, reveal
    };
    /// How a job ended.
    struct JobOutcome {
        enum class Kind { Done, Failed, Stopped };
        Kind kind = Kind::Failed;
        zyv::plugins::Outcome result;  // Done
        std::string error;             // Failed
    };
    /// A plugin track saved into the library.
    struct SavedRow {
        std::string source;  // "plugin:<id>"
        std::string path;
        friend bool operator==(const SavedRow&, const SavedRow&) = default;
    };
    /// A plugin collection the library keeps.
    struct KeptCollection {
        std::string source;
        std::string id;
        std::string title;
        friend bool operator==(const KeptCollection&, const KeptCollection&) = default;
    };
    struct LibraryState {
        std::vector<SavedRow> saved;
        std::vector<KeptCollection> kept;  // in the service's order
    };
    /// Item key -> the flag names the plugin reported for it.
    using ItemFlags = std::map<std::string, std::vector<std::string>>;

    virtual ~PluginService() = default;

    /// The actions the plugin registered under `source_key` ("plugin:<id>")
    /// declares, in declared order; empty for a key no loaded plugin has.
    virtual std::vector<zyv::plugins::ActionDecl> plugin_declared_actions(
        const std::string& source_key) = 0;
    /// Starts the action on the targets with its parameters; `origin` is the
    /// window that asked (0: none).
    virtual QFuture<StartOutcome> start_plugin_action(const std::string& source_key,
                                                      zyv::plugins::ActionDecl action,
                                                      std::vector<std::string> targets,
                                                      core::Json params, std::uint64_t origin) = 0;
    /// Follows a job started by an action to its end.
    virtual QFuture<JobOutcome> await_action_job(JobHandle job) = 0;
    /// A copy of the flags recorded for the source's items; empty when none.
    virtual ItemFlags plugin_item_flags(const std::string& source_key) = 0;
    /// The asset path ("plugin-icons/...") of the icon the plugin declares for
    /// the action; none for anything else.
    virtual std::optional<std::string> plugin_action_icon(const std::string& source_key,
                                                          const std::string& action_id) = 0;
    /// Which of the tracks are saved plugin rows and which kept collections
    /// they belong to.
    virtual LibraryState plugin_library_state(const std::vector<TrackId>& tracks) = 0;
    /// Takes the saved rows out of the library; the error text on failure.
    virtual QFuture<base::Result<>> plugin_remove_saved_rows(std::vector<SavedRow> rows) = 0;
    /// Stops keeping the collection in the library.
    virtual QFuture<base::Result<>> plugin_stop_keeping(KeptCollection collection) = 0;
    /// The icon a plugin source's plugin declares; none for other keys.
    virtual std::optional<std::string> owner_plugin_icon(const std::string& source_key) = 0;
    /// The values the source's action forms last sent, when their revision
    /// is not `known`. The forms keep them in the service's own store, which
    /// a scripted table reads as well.
    virtual std::optional<std::pair<std::uint64_t, ActionMemory>> action_memory_since(
        const std::string& source_key, std::uint64_t known) {
        return ::zyv::services::plugins::action_memory_since(source_key, known);
    }
};

/// Puts another table in place of the service's own; null puts it back.
void install_plugin_service(std::shared_ptr<PluginService> service);
/// The installed table, else the service's own. Never null.
std::shared_ptr<PluginService> plugin_service();

}  // namespace zyv::services::plugins
