#pragma once
// The one adapter every panel kind is built on: the dock's questions
// answered from the kind's row of the kind table and from the chrome of its
// configuration record, read at the moment of each call, so a changed title,
// lock or size limit shows in the next answer. A kind derives from
// KindPanel<ItsConfig>, names its QML view and overrides only where its row
// says it differs (title suffix, toolbar, drag test) or where its minimum
// follows its options. UI thread.

#include <QPointer>

#include <functional>
#include <optional>
#include <string>

#include "base/log.h"
#include "core/panel/chrome.h"
#include "dock/kinds/panel_kinds.h"
#include "dock/kinds/saved_config.h"
#include "dock/kinds/settings_traits.h"
#include "panel_api/panel/panel_view.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/strip/strip_marks.h"

namespace zyv::dock {

template <core::PanelConfig Config>
class KindPanel : public panel_api::PanelView {
public:
    /// `kind` is a row of the kind table (it lives for the whole process);
    /// `tab_hosts` is the window's list of tab groups, which the groups that
    /// take this panel join (kinds drawn inside container panels pass none).
    KindPanel(const PanelKind& kind, Config config, QPointer<panel_api::TabHosts> tab_hosts = {})
        : kind_(kind), config_(std::move(config)), tab_hosts_(std::move(tab_hosts)) {}

    const PanelKind& kind() const { return kind_; }
    const Config& config() const { return config_; }
    /// Changes the configuration, asks to be drawn again and has the layout
    /// holding the panel saved.
    template <class Edit>
    void edit_config(Edit&& edit) {
        edit(config_);
        Q_EMIT changed();
        note_config_edited();
    }

    std::string panel_name() const override { return std::string(kind_.name); }
    std::optional<std::string> custom_title() const override { return config_.chrome.title; }
    std::string panel_title() const override {
        return panel_api::panel_title(config_.chrome.title, kind_.title_id);
    }
    bool locked() const override { return config_.chrome.locked; }
    bool drag_anchor() const override { return config_.chrome.anchor; }
    std::optional<core::PanelShader> panel_shader() const override { return config_.chrome.shader; }
    std::optional<core::PanelChrome> chrome() const override { return config_.chrome; }
    void update_chrome(const std::function<void(core::PanelChrome&)>& change) override {
        edit_config([&](Config& c) { change(c.chrome); });
    }
    /// The kind's own minimum before the chrome's limits; kinds whose
    /// minimum follows their options override it.
    virtual panel_api::PanelSize default_min_size() const { return kind_.default_min; }
    panel_api::PanelSize min_size() const override {
        const auto d = default_min_size();
        return panel_api::frame_min_size(config_.chrome, d.width, d.height);
    }
    panel_api::PanelSize max_size() const override {
        const auto d = default_min_size();
        return panel_api::frame_max_size(config_.chrome, d.width, d.height);
    }
    core::PanelTheme panel_theme() const override { return config_.chrome.theme; }
    panel_api::SettingsTraits settings_traits() const override {
        return kind_settings_traits(kind_.name);
    }
    bool content_padding() const override { return kind_.content_padding; }
    bool handles_right_click() const override { return kind_.handles_right_click; }
    void on_added_to(std::weak_ptr<panel_api::TabHost> host) override {
        if (kind_.subsystem >= 18 && tab_hosts_) tab_hosts_->add(host);
        panel_api::PanelView::on_added_to(std::move(host));
    }
    core::Json dump() const override {
        auto json = saved_config_json(config_, kind_.name);
        if (json) return *json;
        base::log_warn("zyv::dock", "panel {} did not write its configuration: {}", kind_.name,
                       json.error().message);
        return core::Json::object();
    }

protected:
    Config& mutable_config() { return config_; }

private:
    const PanelKind& kind_;
    Config config_;
    QPointer<panel_api::TabHosts> tab_hosts_;
};

}  // namespace zyv::dock
