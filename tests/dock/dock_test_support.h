/*
 * Gives dock tests a controllable panel and a short way to write and read layouts. leaf(), tabs()
 * and stack() build a record tree; once register_test_kinds() has run, the registry can turn its
 * leaves into TestPanel objects, whose dump() writes the configuration back as JSON. shape() and
 * text_of() turn a record into text to compare, while labels() reads the live group instead. Work
 * the dock puts off runs in settle(), which belongs between a change and the checks that depend on
 * it.
 */
#pragma once
// A panel kind for dock tests: it draws a coloured rectangle, keeps a small
// configuration with the chrome, and lets a test flip what the dock asks of
// a panel (visibility, lock, closability, size limits, zoom, drag test).
// Registered under "test" (and "test-b") in the panel registry.

#include <QCoreApplication>
#include <QUrl>

#include <cmath>
#include <memory>
#include <string>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "dock/panel_registry.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/dock_dump.h"
#include "dock/tree/stack_panel.h"
#include "dock/tree/tab_panel.h"

namespace zyv::test {

struct TestConfig {
    core::PanelChrome chrome;
    std::string label;
    std::string color = "#3366cc";
    bool hidden = false;     // the panel reports itself not visible
    std::uint32_t zoom = 1;  // its zoom setting (3 for none)
    ZYV_RECORD(TestConfig)
};

// Inline because the header may be included by several test sources, which then share one table.
// `chrome` is not among the listed fields.
inline const core::Fields<TestConfig>& TestConfig::fields() {
    static const core::Fields<TestConfig> f = {
        core::field("label", &TestConfig::label),
        core::field("color", &TestConfig::color),
        core::field("hidden", &TestConfig::hidden),
        core::field("zoom", &TestConfig::zoom),
    };
    return f;
}

// What a test flips lives in two places: config_, which dump() writes, and plain members, which it
// does not. A closability, size limit or zoom set through its setter is therefore missing from the
// record, and a panel rebuilt from it starts without that change.
class TestPanel : public panel_api::PanelView {
public:
    explicit TestPanel(std::string kind = "test", TestConfig config = {})
        : kind_(std::move(kind)), config_(std::move(config)), visible_(!config_.hidden) {
        // Checked before the cast because narrowing to 8 bits would wrap: 257 would turn into 1.
        // Values above 2 mean no zoom setting.
        if (config_.zoom <= 2)
            zoom_ = static_cast<std::uint8_t>(config_.zoom);
        else
            zoom_.reset();
    }

    std::string panel_name() const override { return kind_; }
    std::optional<std::string> custom_title() const override { return config_.chrome.title; }
    // A custom title wins over the label, and the label over the kind: with neither set, a "test"
    // panel is titled "test".
    std::string panel_title() const override {
        return config_.chrome.title.value_or(config_.label.empty() ? kind_ : config_.label);
    }
    bool locked() const override { return config_.chrome.locked; }
    core::PanelTheme panel_theme() const override { return config_.chrome.theme; }
    bool closable() const override { return closable_; }
    bool visible() const override { return visible_; }
    panel_api::PanelSize min_size() const override { return min_; }
    panel_api::PanelSize max_size() const override { return max_; }
    std::optional<std::uint8_t> zoom_setting() const override { return zoom_; }
    bool accepts_drag() const override { return accepts_; }
    std::optional<std::vector<panel_api::MenuEntry>> toolbar_buttons() const override {
        return toolbar_;
    }
    // Counts each call, even one that repeats the current state, so a test can detect needless
    // activations.
    void set_active(bool active) override {
        active_ = active;
        ++active_calls_;
    }
    void on_removed() override {
        ++removed_calls_;
        // The base class still has to run its own removal step; the counter only observes.
        panel_api::PanelView::on_removed();
    }
    void open_settings() override { ++settings_opened_; }
    QUrl view_source() const override {
        // ZYV_SOURCE_DIR must be a string literal, since it is joined to the path at compile time.
        // The view is loaded from the source tree.
        return QUrl::fromLocalFile(QStringLiteral(ZYV_SOURCE_DIR "/tests/dock/TestPanel.qml"));
    }
    core::Json dump() const override {
        auto json = core::config_to_json(config_);
        return json ? *json : core::Json::object();
    }
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId) override {
        menu.action("test-entry", "Test entry", "", [] {});
        return menu;
    }

    const TestConfig& config() const { return config_; }
    void set_title(std::optional<std::string> title) {
        config_.chrome.title = std::move(title);
        Q_EMIT changed();
    }
    void set_theme(core::PanelTheme theme) {
        config_.chrome.theme = std::move(theme);
        Q_EMIT changed();
    }
    void set_locked(bool on) {
        config_.chrome.locked = on;
        Q_EMIT changed();
    }
    // Writes the configuration as well, so a panel hidden here comes back hidden when it is
    // rebuilt from its dump.
    void set_visible(bool on) {
        visible_ = on;
        config_.hidden = !on;
        Q_EMIT changed();
    }
    // This setter and the next four do not emit changed(), so nothing is told of the new value:
    // set it before the dock asks, or cause an update afterwards.
    void set_closable(bool on) { closable_ = on; }
    void set_min(panel_api::PanelSize s) { min_ = s; }
    void set_max(panel_api::PanelSize s) { max_ = s; }
    void set_zoom(std::optional<std::uint8_t> z) { zoom_ = z; }
    void set_accepts_drag(bool on) { accepts_ = on; }
    void set_toolbar(std::vector<panel_api::MenuEntry> buttons) {
        toolbar_ = std::move(buttons);
        Q_EMIT changed();
    }

    bool active_ = false;
    int active_calls_ = 0;
    int removed_calls_ = 0;
    int settings_opened_ = 0;

private:
    std::string kind_;
    // Must stay declared above visible_: members are initialised in declaration order, and the
    // constructor reads config_.hidden for visible_.
    TestConfig config_;
    bool closable_ = true;
    bool visible_ = true;
    bool accepts_ = false;
    std::optional<std::vector<panel_api::MenuEntry>> toolbar_;
    std::optional<std::uint8_t> zoom_ = 1;
    panel_api::PanelSize min_ = panel_api::kDefaultMinPanelSize;
    panel_api::PanelSize max_ = panel_api::kNoMaxPanelSize;
};

inline std::shared_ptr<TestPanel> test_panel(std::string label = {}) {
    TestConfig config;
    config.label = std::move(label);
    return std::make_shared<TestPanel>("test", std::move(config));
}

/// The area every panel built by the test kinds was last built for.
inline std::weak_ptr<dock::DockArea>& last_build_area() {
    static std::weak_ptr<dock::DockArea> area;
    return area;
}

/// Registers "test" and "test-b": panels built from their configuration.
inline void register_test_kinds() {
    // Each builder captures its own copy of `kind`, because it is called long after the loop
    // variable is gone.
    for (std::string kind : {"test", "test-b"})
        dock::register_panel(
            kind,
            [kind](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
                   const core::dock::PanelInfo& info) -> dock::PanelPtr {
                last_build_area() = area;
                TestConfig config;
                // A record without a readable payload still gives a panel, with the default
                // configuration and so titled by its kind.
                if (const auto* payload = std::get_if<core::dock::PanelPayload>(&info))
                    if (auto read = core::config_from_json<TestConfig>(payload->config))
                        config = std::move(*read);
                return std::make_shared<TestPanel>(kind, std::move(config));
            });
}

/// Runs the queued steps (deferred updates, the area's event answers).
inline void settle() {
    // Several rounds, because handling one event may queue another. A chain that needs more than
    // five may not be finished on return.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

/// Record builders for compact layouts in tests.
inline core::dock::PanelState leaf(const std::string& label, const std::string& kind = "test",
                                   bool hidden = false, std::uint32_t zoom = 1) {
    TestConfig config;
    config.label = label;
    config.hidden = hidden;
    config.zoom = zoom;
    return {kind, {}, core::dock::PanelPayload{*core::config_to_json(config)}};
}
// `active` is an index into `children`, counted from 0.
inline core::dock::PanelState tabs(std::vector<core::dock::PanelState> children,
                                   std::uint64_t active = 0) {
    return {"TabPanel", std::move(children), core::dock::TabsInfo{active}};
}
// Axis 0 is horizontal. Sizes pair with children by position, and `seams` left empty stores no
// choice in the record.
inline core::dock::PanelState stack(std::uint64_t axis, std::vector<float> sizes,
                                    std::vector<core::dock::PanelState> children,
                                    std::optional<bool> seams = std::nullopt) {
    return {"StackPanel", std::move(children),
            core::dock::StackInfo{std::move(sizes), axis, seams}};
}

/// The labels of a group's panels in order.
inline std::vector<std::string> labels(const dock::TabPanel& group) {
    std::vector<std::string> out;
    // Takes the panel's title, so a custom title replaces the label here, whereas shape() prints
    // the stored label.
    for (const auto& p : group.panels()) out.push_back(p->panel_title());
    return out;
}

/// A short picture of a record: "H(300:[a*,b] 700:[c])" for a horizontal
/// split of two groups with sizes rounded to whole pixels and the active
/// tab starred (groups of one show no star).
inline std::string shape(const core::dock::PanelState& state) {
    if (const auto* s = std::get_if<core::dock::StackInfo>(&state.info)) {
        std::string out = s->axis == 0 ? "H(" : "V(";
        for (std::size_t i = 0; i < state.children.size(); ++i) {
            if (i) out += " ";
            // A child beyond the end of the size list is printed without a number. Rounding hides
            // fractions: 299.6 shows as 300.
            if (i < s->sizes.size()) out += std::to_string(std::lround(s->sizes[i])) + ":";
            out += shape(state.children[i]);
        }
        return out + ")";
    }
    if (const auto* t = std::get_if<core::dock::TabsInfo>(&state.info)) {
        std::string out = "[";
        for (std::size_t i = 0; i < state.children.size(); ++i) {
            if (i) out += ",";
            out += shape(state.children[i]);
            if (state.children.size() > 1 && i == t->active_index) out += "*";
        }
        return out + "]";
    }
    // A payload without a label falls through to the panel name, as does any other sort of info. A
    // label that is present but empty prints as nothing.
    if (const auto* payload = std::get_if<core::dock::PanelPayload>(&state.info))
        if (payload->config.is_object() && payload->config.contains("label"))
            return payload->config["label"].get<std::string>();
    return state.panel_name;
}

/// The compact text of a record, for comparing trees.
inline std::string text_of(const core::dock::PanelState& state) {
    // A record that cannot be written yields a fixed marker, since there is no text to return.
    auto text = core::to_compact(state);
    return text ? *text : std::string("<unwritable>");
}

}  // namespace zyv::test
