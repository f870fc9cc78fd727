#pragma once
// What the workspace tests share: a fresh look in the state files before
// each case, the log records of a case, and a workspace built on no services
// (the panels come from the dock tests' own kinds).

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "app/workspace/workspace.h"
#include "base/log.h"
#include "core/temp_home.h"
#include "dock/dock_test_support.h"
#include "dock/tree/dock_dump.h"
#include "i18n/locales.h"

namespace zyv::workspace::testing {

/// Every record logged while it lives.
class LogCapture {
public:
    LogCapture() {
        base::set_log_sink([this](const base::LogRecord& r) {
            std::lock_guard lock(mutex_);
            lines_.push_back(std::string(r.target) + " " + std::string(r.text));
        });
    }
    ~LogCapture() {
        base::set_log_sink([](const base::LogRecord&) {});
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool has(std::string_view part) const {
        for (const auto& line : lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

/// Starts each case from the default look: no layouts, no saved dock, no
/// presets, no window shader.
struct WorkspaceTest : ::testing::Test {
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        test::register_test_kinds();
        core::update_settings([](core::Settings& s) {
            s.look = core::LookState{};
            s.presets = core::PresetsState{};
            s.post_shader = core::PostShaderConfig{};
            s.windows.placements.clear();
        });
    }
    std::unique_ptr<Workspace> make(LayoutChoice choice = LayoutChoice::saved()) {
        auto ws = std::make_unique<Workspace>(std::move(choice), panel_api::PanelContext{},
                                              Workspace::Options{});
        test::settle();
        return ws;
    }
};

/// The stored dump of a dock area record whose centre is `center`.
inline core::Json dump_of(const core::dock::PanelState& center, std::uint64_t version = 1) {
    core::dock::DockAreaState state;
    state.version = version;
    state.center = center;
    return *core::dock::dock_area_state_serialize(state);
}

/// The shape of a dock record without sizes ("V([a,b*] H([c]))").
inline std::string record_shape(const core::dock::PanelState& state) {
    static const std::regex size("[0-9]+:");
    return std::regex_replace(test::shape(state), size, "");
}
/// The same of a workspace's live tree.
inline std::string tree_shape(const Workspace& workspace) {
    return record_shape(dock::dock_area_dump(*workspace.dock_area()).center);
}

}  // namespace zyv::workspace::testing
