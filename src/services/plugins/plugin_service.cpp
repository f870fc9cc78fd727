#include "services/plugins/plugin_service.h"

namespace zyv::services::plugins {

namespace {

/// No plugin is loaded: nothing is declared, flagged, shown or saved, and a
/// start fails at once.
class AbsentPluginService final : public PluginService {
public:
    std::vector<zyv::plugins::ActionDecl> plugin_declared_actions(const std::string&) override {
        return {};
    }
    QFuture<StartOutcome> start_plugin_action(const std::string&, zyv::plugins::ActionDecl,
                                              std::vector<std::string>, core::Json,
                                              std::uint64_t) override {
        StartOutcome out;
        out.error = "no plugin host";
        return QtFuture::makeReadyFuture(std::move(out));
    }
    QFuture<JobOutcome> await_action_job(JobHandle) override {
        JobOutcome out;
        out.error = "no plugin host";
        return QtFuture::makeReadyFuture(std::move(out));
    }
    ItemFlags plugin_item_flags(const std::string&) override { return {}; }
    std::optional<std::string> plugin_action_icon(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    LibraryState plugin_library_state(const std::vector<TrackId>&) override { return {}; }
    QFuture<base::Result<>> plugin_remove_saved_rows(std::vector<SavedRow>) override {
        return QtFuture::makeReadyFuture(base::Result<>(base::fail("no plugin host")));
    }
    QFuture<base::Result<>> plugin_stop_keeping(KeptCollection) override {
        return QtFuture::makeReadyFuture(base::Result<>(base::fail("no plugin host")));
    }
    std::optional<std::string> owner_plugin_icon(const std::string&) override {
        return std::nullopt;
    }
};

std::shared_ptr<PluginService>& installed() {
    static std::shared_ptr<PluginService> s;
    return s;
}

}  // namespace

void install_plugin_service(std::shared_ptr<PluginService> service) {
    installed() = std::move(service);
}

std::shared_ptr<PluginService> plugin_service() {
    static const auto absent = std::make_shared<AbsentPluginService>();
    return installed() ? installed() : absent;
}

}  // namespace zyv::services::plugins
