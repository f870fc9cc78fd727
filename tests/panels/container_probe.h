#pragma once
// A child panel for the container tests: it records what its container
// tells it (shown or hidden, the tab group handed over or withdrawn) and
// can report itself locked.

#include <string>
#include <vector>

#include "panel_api/panel/panel_view.h"
#include "panels/composite/reveal.h"

namespace zyv::panels::testing {

class Probe final : public panel_api::PanelView {
public:
    explicit Probe(std::string name = "probe") : name_(std::move(name)) {}
    std::string panel_name() const override { return "probe"; }
    std::optional<std::string> custom_title() const override { return name_; }
    bool locked() const override { return is_locked; }
    void set_active(bool on) override { notices.push_back(on); }
    void on_added_to(std::weak_ptr<panel_api::TabHost> host) override {
        ++handed;
        PanelView::on_added_to(std::move(host));
    }
    void on_removed() override {
        ++withdrawn;
        PanelView::on_removed();
    }
    void open_settings() override { ++settings_opened; }
    core::Json dump() const override { return core::Json{{"name", name_}}; }

    bool is_locked = false;
    std::vector<bool> notices;
    int handed = 0;
    int withdrawn = 0;
    int settings_opened = 0;

private:
    std::string name_;
};

inline std::shared_ptr<Probe> probe(std::string name = "probe") {
    return std::make_shared<Probe>(std::move(name));
}

/// A clock the test moves by hand.
struct ManualClock {
    composite::Instant now = composite::Instant{} + std::chrono::hours(1);
    composite::Clock clock() {
        return [this] { return now; };
    }
    void advance(double seconds) {
        now += std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::duration<double>(seconds));
    }
};

}  // namespace zyv::panels::testing
