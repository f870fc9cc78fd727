#pragma once
// The tab groups of one main window's dock, oldest first, as the panel
// framework sees them: Dock Back looks here for where a popped-out panel
// goes. The dock's tab group implements TabHost and registers itself when it
// is made; the registry holds it weakly. UI thread only.

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

#include "panel_api/menu/menu.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panel_api {

class PanelView;

class TabHost {
public:
    virtual ~TabHost() = default;
    /// Appends the panel as the last tab; `activate` makes it the shown tab.
    virtual void add_panel(std::shared_ptr<PanelView> panel, bool activate) = 0;
    /// Removes the panel if the group holds it.
    virtual void remove_panel(const PanelView& panel) = 0;
    /// Whether at least one of its panels is visible.
    virtual bool is_visible() const = 0;
    /// The ids of the panels it holds, in tab order.
    virtual std::vector<std::uint64_t> panel_ids() const { return {}; }
    /// The panel context and window of the dock the group belongs to: what
    /// the menu entries of its panels act with.
    virtual PanelContext host_context() const { return {}; }
    virtual WindowId host_window() const { return kNoWindow; }
    /// Appends what the group adds to the menu of a panel it holds as a tab
    /// (its zoom), wherever that menu is opened: on the tab or in the body.
    virtual Menu host_entries(Menu menu) const { return menu; }
    /// A panel it holds, or one inside such a panel, changed its stored
    /// configuration: the layout that holds the group is due to be saved.
    virtual void note_panel_edited() {}
    /// A new panel built from `panel`'s stored state, as a saved layout
    /// would build it; none when the group cannot build panels.
    virtual std::shared_ptr<PanelView> copy_panel(const PanelView& panel) const {
        (void)panel;
        return nullptr;
    }
};

class TabHosts : public QObject {
    Q_OBJECT
public:
    explicit TabHosts(QObject* parent = nullptr) : QObject(parent) {}

    void add(std::weak_ptr<TabHost> host);
    /// The newest tab group that still exists and is visible; none when
    /// every registered group is gone or hidden.
    std::shared_ptr<TabHost> newest_visible() const;
    /// Registered groups still alive, oldest first.
    std::vector<std::shared_ptr<TabHost>> live() const;

private:
    std::vector<std::weak_ptr<TabHost>> hosts_;
};

}  // namespace zyv::panel_api
