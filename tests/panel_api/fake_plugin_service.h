/*
 * Answers plugin service calls from fields the test fills in, and keeps the arguments of action
 * starts, row removals and stop requests for checking afterwards. Lookups go by key and fall back
 * to an empty value, while starts and job waits each take the front of their own queue. The
 * futures it returns are already finished, so a caller has no thread to wait for. A small holder
 * registers one fake with the global install call and clears it again, and a free builder makes
 * the declarations that fill the action map.
 */
#pragma once
// A scripted plugin service: the actions, flags, icons and library rows it
// declares are set by the test, each start answers with the next scripted
// outcome, and everything asked of it is recorded.

#include <QFuture>
#include <QPromise>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/plugins/plugin_service.h"

namespace zyv::panel_api::testing {

class FakePluginService final : public services::plugins::PluginService {
public:
    // One call of start_plugin_action. Of the declaration just the id is kept; targets and
    // parameters are kept whole.
    struct Start {
        std::string source;
        std::string action;
        std::vector<std::string> targets;
        core::Json params;
        std::uint64_t origin = 0;
    };

    std::map<std::string, std::vector<zyv::plugins::ActionDecl>> actions;
    std::map<std::string, ItemFlags> flags;
    // Keyed by service key and action id together, so two plugins can give the same action id
    // different icons.
    std::map<std::pair<std::string, std::string>, std::string> icons;
    std::map<std::string, std::string> owner_icons;
    // Returned whichever track ids are asked about.
    LibraryState state;
    std::deque<StartOutcome> start_outcomes;  // one per start; Failed when none left
    // Taken one per wait, whatever job handle is passed.
    std::deque<JobOutcome> job_outcomes;
    // Not used up like the queued outcomes: the same result answers each removal until the test
    // sets another.
    base::Result<> remove_result;
    base::Result<> stop_result;

    std::vector<Start> starts;
    std::vector<std::vector<SavedRow>> removed;
    std::vector<KeptCollection> stopped;

    std::vector<zyv::plugins::ActionDecl> plugin_declared_actions(const std::string& key) override {
        auto it = actions.find(key);
        return it == actions.end() ? std::vector<zyv::plugins::ActionDecl>{} : it->second;
    }
    QFuture<StartOutcome> start_plugin_action(const std::string& key,
                                              zyv::plugins::ActionDecl action,
                                              std::vector<std::string> targets, core::Json params,
                                              std::uint64_t origin) override {
        // Recorded before an outcome is picked, so a start that finds the queue empty still shows
        // up in starts.
        starts.push_back({key, action.id, std::move(targets), std::move(params), origin});
        StartOutcome out;
        // Just the text is set here; the kind stays at the default of StartOutcome.
        out.error = "nothing scripted";
        if (!start_outcomes.empty()) {
            out = start_outcomes.front();
            start_outcomes.pop_front();
        }
        return QtFuture::makeReadyFuture(std::move(out));
    }
    QFuture<JobOutcome> await_action_job(services::plugins::JobHandle) override {
        JobOutcome out;
        out.error = "nothing scripted";
        if (!job_outcomes.empty()) {
            out = job_outcomes.front();
            job_outcomes.pop_front();
        }
        return QtFuture::makeReadyFuture(std::move(out));
    }
    ItemFlags plugin_item_flags(const std::string& key) override {
        auto it = flags.find(key);
        return it == flags.end() ? ItemFlags{} : it->second;
    }
    std::optional<std::string> plugin_action_icon(const std::string& key,
                                                  const std::string& id) override {
        // Both halves must match: a known plugin with an unknown action id gives nullopt, not an
        // empty icon name.
        auto it = icons.find({key, id});
        if (it == icons.end()) return std::nullopt;
        return it->second;
    }
    LibraryState plugin_library_state(const std::vector<services::TrackId>&) override {
        return state;
    }
    QFuture<base::Result<>> plugin_remove_saved_rows(std::vector<SavedRow> rows) override {
        removed.push_back(std::move(rows));
        return QtFuture::makeReadyFuture(remove_result);
    }
    QFuture<base::Result<>> plugin_stop_keeping(KeptCollection collection) override {
        stopped.push_back(std::move(collection));
        return QtFuture::makeReadyFuture(stop_result);
    }
    std::optional<std::string> owner_plugin_icon(const std::string& key) override {
        auto it = owner_icons.find(key);
        if (it == owner_icons.end()) return std::nullopt;
        return it->second;
    }
};

/// Installs a fresh fake for the life of the object.
struct InstalledFake {
    std::shared_ptr<FakePluginService> fake = std::make_shared<FakePluginService>();
    InstalledFake() { services::plugins::install_plugin_service(fake); }
    // Passes nullptr rather than putting an earlier service back, so two holders must not overlap.
    ~InstalledFake() { services::plugins::install_plugin_service(nullptr); }
    FakePluginService* operator->() { return fake.get(); }
};

// With the last two arguments left out, when is empty and params is built from nullptr.
inline zyv::plugins::ActionDecl action(std::string id, std::string label,
                                       std::vector<std::string> on, std::string when = "",
                                       core::Json params = nullptr) {
    zyv::plugins::ActionDecl a;
    a.id = std::move(id);
    a.label = std::move(label);
    a.on = std::move(on);
    a.when = std::move(when);
    a.params = std::move(params);
    return a;
}

}  // namespace zyv::panel_api::testing
