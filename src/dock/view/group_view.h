#pragma once
// What the drawing of one tab group binds to: the header it shows (tab bar,
// title bar or none), its tabs, buttons and dock toggles, the drop
// highlight of its tab bar's end and its focus frame. The dock view fills it
// after every layout pass; the group's QML calls back through it. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <memory>
#include <vector>

#include "dock/layout/dock_layout.h"

namespace zyv::dock {

class TabPanel;

/// One shown tab as the bar draws it.
struct GroupTab {
    int index = 0;
    QString title;
    bool selected = false;
    bool own_colors = false;
    QColor background, text;
    bool operator==(const GroupTab&) const = default;
};

class GroupView final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dock view")
    /// 0 no header, 1 a tab bar, 2 a title bar.
    Q_PROPERTY(int headerKind READ header_kind NOTIFY changed FINAL)
    Q_PROPERTY(qreal headerHeight READ header_height NOTIFY changed FINAL)
    /// One map per shown tab: index, title, selected, and the tab's own
    /// colours when it has them (background, text).
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    /// Toggle buttons before the tabs and after: maps of id, icon, tip, side.
    Q_PROPERTY(QVariantList prefixToggles READ prefix_toggles NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList suffixToggles READ suffix_toggles NOTIFY changed FINAL)
    Q_PROPERTY(bool zoomInButton READ zoom_in_button NOTIFY changed FINAL)
    Q_PROPERTY(bool zoomOutButton READ zoom_out_button NOTIFY changed FINAL)
    Q_PROPERTY(bool menuButton READ menu_button NOTIFY changed FINAL)
    /// The active panel's toolbar: maps of id, icon, tip.
    Q_PROPERTY(QVariantList toolbar READ toolbar NOTIFY changed FINAL)
    Q_PROPERTY(QObject* activePanel READ active_panel NOTIFY changed FINAL)
    Q_PROPERTY(QUrl suffixSource READ suffix_source NOTIFY changed FINAL)
    Q_PROPERTY(bool dragOverEmpty READ drag_over_empty NOTIFY changed FINAL)
    Q_PROPERTY(bool focusFrame READ focus_frame NOTIFY changed FINAL)
    Q_PROPERTY(bool collapsed READ collapsed NOTIFY changed FINAL)
    Q_PROPERTY(bool locked READ locked NOTIFY changed FINAL)
    /// Where the shown panel sits inside the group, relative to it.
    Q_PROPERTY(qreal contentTop READ content_top NOTIFY changed FINAL)
    Q_PROPERTY(qreal activeTop READ active_top NOTIFY changed FINAL)

public:
    explicit GroupView(std::shared_ptr<TabPanel> group, QObject* parent = nullptr);

    const std::shared_ptr<TabPanel>& group() const { return group_; }
    /// Takes the group's frame of the last layout; `focus_frame` and the
    /// drag highlight come from the view. Notifies only when something shown
    /// changed.
    void update(const GroupFrame& frame, bool drag_over_empty, bool focus_frame);

    int header_kind() const { return header_kind_; }
    qreal header_height() const { return header_height_; }
    QVariantList tabs() const { return tabs_; }
    const std::vector<GroupTab>& tab_entries() const { return tab_entries_; }
    QString title() const { return title_; }
    QVariantList prefix_toggles() const { return prefix_; }
    QVariantList suffix_toggles() const { return suffix_; }
    bool zoom_in_button() const { return zoom_in_; }
    bool zoom_out_button() const { return zoom_out_; }
    bool menu_button() const { return menu_; }
    QVariantList toolbar() const { return toolbar_; }
    QObject* active_panel() const { return active_.data(); }
    QUrl suffix_source() const { return suffix_source_; }
    bool drag_over_empty() const { return drag_over_empty_; }
    bool focus_frame() const { return focus_frame_; }
    bool collapsed() const { return collapsed_; }
    /// The dock actions a focused group takes: none while it is collapsed.
    QStringList key_actions() const;
    bool locked() const { return locked_; }
    qreal content_top() const { return content_top_; }
    qreal active_top() const { return active_top_; }

    Q_INVOKABLE void toggleZoom();
    /// The tab of panel `index` chosen from the keyboard, as a left press on
    /// it chooses it.
    Q_INVOKABLE void activateTab(int index);
    /// The popup menu of the active panel, from the menu button.
    Q_INVOKABLE void openMenu(qreal x, qreal y);
    Q_INVOKABLE void toggleDock(const QString& side);
    Q_INVOKABLE void runToolbar(int index);
    /// One of the dock actions reached the group along the focus chain.
    Q_INVOKABLE bool runAction(const QString& action);
    /// The tab the bar should bring into view, or -1.
    Q_INVOKABLE int takeScrollRequest();

Q_SIGNALS:
    void changed();
    /// The menu button asks the view to open the group's menu there.
    void menu_requested(qreal x, qreal y);

private:
    std::shared_ptr<TabPanel> group_;
    int header_kind_ = 0;
    qreal header_height_ = 0;
    QVariantList tabs_;
    std::vector<GroupTab> tab_entries_;
    QString title_;
    QVariantList prefix_, suffix_;
    bool zoom_in_ = false, zoom_out_ = false, menu_ = false;
    QVariantList toolbar_;
    // Guarded: the group lets its panel go before the next layout pass
    // updates this view.
    QPointer<QObject> active_;
    QUrl suffix_source_;
    bool drag_over_empty_ = false, focus_frame_ = false, collapsed_ = false, locked_ = false;
    qreal content_top_ = 0, active_top_ = 0;
};

/// The look of a tab bar by its look (1 to 5) and control size (1 to 4;
/// anything else counts as the last): gap between tabs and inner padding,
/// px, and whether it draws the bottom border line.
struct TabBarLook {
    float gap = 0;
    float padding = 0;
    bool border_line = false;
};
TabBarLook tab_bar_look(int look, int size);

}  // namespace zyv::dock
