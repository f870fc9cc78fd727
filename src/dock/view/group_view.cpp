/*
 * Turns the state of a tab group and the frame the last layout gave it into values QML can bind
 * to, and carries calls from QML back to the group. An update stores each value that differs and
 * only then emits one signal for them all, so a binding that runs on it reads a finished set. The
 * calls back act on the group or its dock area and leave the stored values to the next update;
 * some also read those values, so they answer by what was last shown.
 */
#include "dock/view/group_view.h"

#include "dock/layout/dock_pointer.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/side_dock.h"
#include "panel_kit/theme/theme.h"

namespace zyv::dock {

namespace {

// The side string makes a round trip: activateTab() looks for "Bottom" in these maps and
// toggleDock() turns a side back into a placement, so the spellings must match in all three. An
// open left dock gives the id "toggle-dock:Left" and the tip "dock-collapse".
QVariantMap toggle_entry(const ToggleButton& t) {
    QString side, icon;
    switch (t.side) {
        case core::DockPlacement::left:
            side = QStringLiteral("Left");
            icon = t.dock_open ? QStringLiteral("icons/panel-left-close.svg")
                               : QStringLiteral("icons/panel-left.svg");
            break;
        case core::DockPlacement::bottom:
            side = QStringLiteral("Bottom");
            icon = t.dock_open ? QStringLiteral("icons/panel-bottom-open.svg")
                               : QStringLiteral("icons/panel-bottom.svg");
            break;
        default:
            side = QStringLiteral("Right");
            icon = t.dock_open ? QStringLiteral("icons/panel-right-close.svg")
                               : QStringLiteral("icons/panel-right.svg");
            break;
    }
    return {{QStringLiteral("id"), QStringLiteral("toggle-dock:") + side},
            {QStringLiteral("side"), side},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("tip"),
             t.dock_open ? QStringLiteral("dock-collapse") : QStringLiteral("dock-expand")}};
}

// Both arguments must deduce the same T, which is why update() casts the layout's numbers to the
// field's type first.
template <class T>
bool store(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
}

}  // namespace

GroupView::GroupView(std::shared_ptr<TabPanel> group, QObject* parent)
    : QObject(parent), group_(std::move(group)) {}

void GroupView::update(const GroupFrame& frame, bool drag_over_empty, bool focus_frame) {
    const TabPanel& g = *group_;
    bool changed_any = false;
    // `|=` evaluates its right side even when a change is already known; a short-circuiting `||`
    // would skip the later stores.
    changed_any |= store(header_kind_, static_cast<int>(frame.header));
    changed_any |= store(header_height_, static_cast<qreal>(frame.header_rect.height));

    std::vector<GroupTab> entries;
    const PanelPtr active = g.active_panel();
    for (std::size_t i : g.visible_indices()) {
        const PanelPtr& p = g.panels()[i];
        GroupTab tab;
        // The position in panels(), not in the bar: with visible indices 0 and 2, the second tab
        // carries 2, which is what activateTab() expects back.
        tab.index = static_cast<int>(i);
        tab.title = QString::fromStdString(p->tab_title());
        // A collapsed group still has its active panel, but none of its tabs is drawn as selected.
        tab.selected = p == active && !g.collapsed();
        if (auto colors = p->title_colors()) {
            tab.own_colors = true;
            tab.background = panel_kit::to_qcolor(colors->background);
            tab.text = panel_kit::to_qcolor(colors->text);
        }
        entries.push_back(std::move(tab));
    }
    // The typed entries are compared so that the QML list is rebuilt only on a difference. A field
    // added to GroupTab joins the comparison by itself, but reaches QML only if it is also put in
    // the map below.
    if (entries != tab_entries_) {
        QVariantList tabs;
        for (const GroupTab& t : entries) {
            QVariantMap tab{{QStringLiteral("index"), t.index},
                            {QStringLiteral("title"), t.title},
                            {QStringLiteral("selected"), t.selected}};
            if (t.own_colors) {
                tab[QStringLiteral("background")] = t.background;
                tab[QStringLiteral("text")] = t.text;
            }
            tabs.push_back(tab);
        }
        tab_entries_ = std::move(entries);
        tabs_ = std::move(tabs);
        changed_any = true;
    }
    changed_any |=
        store(title_, QString::fromStdString(active ? active->tab_title() : g.panel_title()));

    QVariantList prefix, suffix;
    for (const auto& t : frame.toggles)
        (t.side == core::DockPlacement::right ? suffix : prefix).push_back(toggle_entry(t));
    changed_any |= store(prefix_, std::move(prefix));
    changed_any |= store(suffix_, std::move(suffix));
    changed_any |= store(zoom_in_, frame.zoom_in_button);
    changed_any |= store(zoom_out_, frame.zoom_out_button);
    changed_any |= store(menu_, frame.menu_button);

    // The maps carry no action: runToolbar() gets the position in this list and looks the button
    // up in the panel again, so the order must stay that of toolbar_buttons().
    QVariantList toolbar;
    if (active && !g.collapsed() && frame.header == HeaderKind::tab_bar)
        if (auto buttons = active->toolbar_buttons())
            for (const auto& b : *buttons)
                toolbar.push_back(
                    QVariantMap{{QStringLiteral("id"), QString::fromStdString(b.id)},
                                {QStringLiteral("icon"), QString::fromStdString(b.icon)},
                                {QStringLiteral("tip"), QString::fromStdString(b.tooltip)}});
    changed_any |= store(toolbar_, std::move(toolbar));
    // The guarded pointer turns null when its panel is destroyed, so a new panel that happens to
    // get the same address still counts as a change.
    if (active_.data() != active.get()) {
        active_ = active.get();
        changed_any = true;
    }
    changed_any |= store(suffix_source_, active ? active->title_suffix_source() : QUrl());
    changed_any |= store(drag_over_empty_, drag_over_empty);
    changed_any |= store(focus_frame_, focus_frame);
    changed_any |= store(collapsed_, g.collapsed());
    changed_any |= store(locked_, g.is_locked());
    // Made relative to the group's top: a root at y 40 with content at y 72 gives 32.
    changed_any |= store(content_top_, static_cast<qreal>(frame.content.y - frame.root.y));
    changed_any |= store(active_top_, static_cast<qreal>(frame.active_rect.y - frame.root.y));
    if (changed_any) Q_EMIT changed();
}

void GroupView::toggleZoom() {
    group_->toggle_zoom();
}

void GroupView::activateTab(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= group_->panels().size()) return;
    group_->set_active_ix(static_cast<std::size_t>(index));
    // A collapsed group opens its bottom dock, as a press on its tab does.
    if (collapsed_)
        for (const QVariant& t : prefix_ + suffix_)
            if (t.toMap().value(QStringLiteral("side")) == QLatin1String("Bottom"))
                toggleDock(QStringLiteral("Bottom"));
}

QStringList GroupView::key_actions() const {
    static const QStringList actions{
        QStringLiteral("zyv_dock::ClosePanel"), QStringLiteral("zyv::ClosePanelAction"),
        QStringLiteral("zyv_dock::NextTab"), QStringLiteral("zyv_dock::PrevTab"),
        QStringLiteral("zyv_dock::OpenPanelSettings")};
    return collapsed_ ? QStringList() : actions;
}

void GroupView::openMenu(qreal x, qreal y) {
    Q_EMIT menu_requested(x, y);
}

// Any side other than "Left" and "Bottom" counts as right, as in toggle_entry(). Nothing happens
// once the dock area is gone or when it has no dock there.
void GroupView::toggleDock(const QString& side) {
    auto area = group_->dock_area().lock();
    if (!area) return;
    const core::DockPlacement placement = side == QLatin1String("Left") ? core::DockPlacement::left
                                          : side == QLatin1String("Bottom")
                                              ? core::DockPlacement::bottom
                                              : core::DockPlacement::right;
    if (auto dock = area->dock(placement)) dock->toggle_open();
}

// The buttons are asked for afresh, so the index is checked against the present list rather than
// the one last drawn; a button without an action does nothing.
void GroupView::runToolbar(int index) {
    auto active = group_->active_panel();
    if (!active || index < 0) return;
    auto buttons = active->toolbar_buttons();
    if (!buttons || static_cast<std::size_t>(index) >= buttons->size()) return;
    if (const auto& action = (*buttons)[static_cast<std::size_t>(index)].action) action();
}

bool GroupView::runAction(const QString& action) {
    return run_group_action(*group_, action.toStdString());
}

int GroupView::takeScrollRequest() {
    auto r = group_->take_scroll_request();
    return r ? static_cast<int>(*r) : -1;
}

TabBarLook tab_bar_look(int look, int size) {
    // Sizes 1 to 4 pick entries 0 to 3 and any other size picks entry 4, so each table needs five
    // entries. The fifth repeats the third: look 2 has a gap of 12 at size 3 and also at size 9.
    const int s = size >= 1 && size <= 4 ? size - 1 : 4;
    static constexpr float kGap2[] = {8, 8, 12, 16, 12};
    static constexpr float kPad4[] = {2, 2, 5, 6, 5};
    static constexpr float kGap5[] = {10, 12, 16, 20, 16};
    switch (look) {
        case 2: return {kGap2[s], 0, false};
        case 3: return {4, 0, false};
        case 4: return {2, kPad4[s], false};
        case 5: return {kGap5[s], 0, true};
        default: return {0, 0, true};
    }
}

}  // namespace zyv::dock
