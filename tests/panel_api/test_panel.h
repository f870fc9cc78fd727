#pragma once
// A panel kind and a tab group that exist only in the tests: the panel shows
// a coloured box with its title and offers the framework's window entries;
// the tab group records what it is given.

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "panel_api/menu/window_entries.h"
#include "panel_api/panel/panel_view.h"
#include "panel_api/panel/tab_hosts.h"

namespace zyv::panel_api::testing {

/// The QML of the test panel's view, written once per process.
inline QUrl test_panel_view() {
    static QTemporaryDir dir;
    static const QUrl url = [] {
        const QString path = dir.filePath("TestPanelView.qml");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(R"(
            import QtQuick
            import Zyv.Kit
            Rectangle {
                objectName: "test-panel-view"
                property QtObject panel
                color: Theme.accent
                Text {
                    objectName: "test-panel-title"
                    anchors.centerIn: parent
                    text: panel ? panel.title : ""
                    color: Theme.textOnAccent
                    font.pixelSize: 24
                }
            })");
        return QUrl::fromLocalFile(path);
    }();
    return url;
}

class TestPanel final : public PanelView {
public:
    explicit TestPanel(PanelContext context) : context_(std::move(context)) {}
    std::string panel_name() const override { return kind; }
    std::optional<std::string> custom_title() const override { return title; }
    QUrl view_source() const override { return test_panel_view(); }
    // No entries of its own: what a pop-out window shows comes from the framework.
    Menu popup_menu(Menu menu, WindowId) override { return menu; }
    bool handles_right_click() const override { return own_right_clicks; }
    // Its chrome is its title alone.
    std::optional<core::PanelChrome> chrome() const override {
        core::PanelChrome c;
        c.title = title;
        return c;
    }
    void update_chrome(const std::function<void(core::PanelChrome&)>& change) override {
        core::PanelChrome c = *chrome();
        change(c);
        title = c.title;
        Q_EMIT changed();
    }
    std::optional<std::string> title;
    std::string kind = "test panel";
    bool own_right_clicks = false;

private:
    PanelContext context_;
};

class TestTabHost final : public TabHost, public std::enable_shared_from_this<TestTabHost> {
public:
    void add_panel(std::shared_ptr<PanelView> panel, bool activate) override {
        panel->on_added_to(weak_from_this());
        panels.push_back(panel);
        active = activate ? int(panels.size()) - 1 : active;
    }
    void remove_panel(const PanelView& panel) override {
        std::erase_if(panels, [&](const auto& p) { return p.get() == &panel; });
    }
    bool is_visible() const override { return true; }
    void note_panel_edited() override { ++edits; }
    std::vector<std::uint64_t> panel_ids() const override {
        std::vector<std::uint64_t> ids;
        for (const auto& p : panels) ids.push_back(p->panel_id());
        return ids;
    }
    std::vector<std::shared_ptr<PanelView>> panels;
    int active = -1;
    int edits = 0;  // edits its panels reported for the layout to be saved
};

}  // namespace zyv::panel_api::testing
