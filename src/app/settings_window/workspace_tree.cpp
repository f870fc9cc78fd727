// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/workspace_tree.h"

#include <QVariantList>

#include <memory>

#include "app/settings_window/page_dispatch.h"
#include "app/workspace/workspace.h"
#include "core/store/live_settings.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/stack_panel.h"
#include "dock/tree/tab_panel.h"
#include "i18n/messages.h"
#include "panel_kit/text/panel_kind_title.h"
#include "panels/composite/container.h"

namespace zyv::settings_window {

using Kind = panel_api::SettingRow::Kind;

namespace {

// How a row's item sits in its parent.
struct TreeLink {
    // `none` marks the root, which has no siblings to move among, and `slot` marks a child held in
    // a container's place. Neither gets arrows, and `move` does nothing for them.
    enum class Kind { none, split, tab, slot } kind = Kind::none;
    // Position and sibling count as they were when the row was built. Slot links leave `count` at
    // 0 because nothing reads it for them.
    std::size_t index = 0, count = 0;
    // Weak, because a copy of the link lives on inside the row's stored action, and that must not
    // keep a removed group alive.
    std::weak_ptr<dock::StackPanel> split;
    std::weak_ptr<dock::TabPanel> tabs;
};

// The `id` comes back as the argument of the row's action, so it has to match the strings compared
// there and in `move`.
QVariantMap button(const char* id, const char* icon, bool enabled, bool hover) {
    return {{QStringLiteral("id"), QString::fromLatin1(id)},
            {QStringLiteral("label"), QString()},
            {QStringLiteral("icon"), QString::fromLatin1(icon)},
            {QStringLiteral("enabled"), enabled},
            {QStringLiteral("hover"), hover}};
}

// Walks the dock tree depth first: `node` handles splits and tab groups, `panel` handles leaves
// and container children, and both emit through `row`. It holds references and lives for one
// build, so no stored action may capture `this`; actions carry a weak pointer and a `TreeLink`
// instead.
struct TreeBuilder {
    SettingsWindow& w;
    panel_api::SectionBuilder& b;
    PageOut& out;
    const std::vector<std::string>& words;
    std::size_t rows = 0;  // row indices, counted whether the search keeps the row

    // One row: the label, its depth and controls, and what they do.
    void row(std::size_t depth, const std::string& label, QVariantList buttons,
             std::function<void(const std::string&)> act) {
        auto* r = b.add(Kind::Custom, "settings-workspace-section-composition", words);
        // Counted before the null check, so an id follows the item's place in the walk: if the
        // second of three rows is dropped, the third is still `tree-row2`.
        const std::size_t index = rows++;
        if (!r) return;
        r->id = "tree-row" + std::to_string(index);
        r->label = label;
        r->description.reset();
        element(out, r, "list-row",
                {{QStringLiteral("indent"), int(depth)}, {QStringLiteral("buttons"), buttons}});
        // Empty slots pass no function, so no action is registered for them.
        if (act) out.actions[r->id] = std::move(act);
    }

    // The arrows of a link: out of the group, up and down among the siblings.
    void arrows(const TreeLink& link, QVariantList& buttons) {
        if (link.kind == TreeLink::Kind::none || link.kind == TreeLink::Kind::slot) return;
        // A tab can always leave its group, but a split's child can only move out if that split
        // has a parent split to receive it.
        bool left = true;
        if (link.kind == TreeLink::Kind::split) {
            auto split = link.split.lock();
            left = split && split->parent() != nullptr;
        }
        buttons.push_back(button("left", "icons/arrow-left.svg", left, true));
        buttons.push_back(button("up", "icons/arrow-up.svg", link.index > 0, true));
        // Adding to `index` rather than subtracting from `count` avoids unsigned wrap at zero.
        // With three siblings, index 2 gives 3 < 3, so the last one cannot go down.
        buttons.push_back(button("down", "icons/arrow-down.svg", link.index + 1 < link.count, true));
    }

    // Carries out an arrow click and returns whether a move was issued. Static, so that row
    // actions can call it after the builder is gone. The limits mirror those in `arrows`, and an
    // unknown id falls through to false.
    static bool move(const TreeLink& link, const std::string& id) {
        const std::size_t i = link.index;
        if (link.kind == TreeLink::Kind::split) {
            auto split = link.split.lock();
            if (!split) return false;
            if (id == "left" && split->parent()) split->move_panel_to_parent(i);
            else if (id == "up" && i > 0) split->move_panel(i, i - 1);
            else if (id == "down" && i + 1 < link.count) split->move_panel(i, i + 1);
            else return false;
            return true;
        }
        if (link.kind == TreeLink::Kind::tab) {
            auto tabs = link.tabs.lock();
            if (!tabs) return false;
            // Leaving a tab group puts the panel in a new group, whereas leaving a split hands the
            // child to the parent split.
            if (id == "left") tabs->move_panel_to_new_group(i);
            else if (id == "up" && i > 0) tabs->move_panel(i, i - 1);
            else if (id == "down" && i + 1 < link.count) tabs->move_panel(i, i + 1);
            else return false;
            return true;
        }
        return false;
    }

    void node(const dock::PanelPtr& item, std::size_t depth, const TreeLink& link) {
        if (!item) return;
        if (auto split = std::dynamic_pointer_cast<dock::StackPanel>(item)) {
            const auto over = split->seam_override();
            // The effective state: an override of `inherit` follows the global setting, and the
            // icon shows that result rather than the override itself.
            const bool shown = over == core::SeamsSetting::inherit ? core::seams()
                                                                   : over == core::SeamsSetting::on;
            QVariantList buttons{button("seams",
                                        shown ? "icons/columns-2.svg" : "icons/square-dashed.svg",
                                        true, over == core::SeamsSetting::inherit)};
            arrows(link, buttons);
            std::weak_ptr<dock::StackPanel> weak = split;
            row(depth,
                i18n::tr(split->axis() == dock::Axis::vertical
                             ? "settings-workspace-tree-split-column"
                             : "settings-workspace-tree-split-row"),
                buttons, [weak, link](const std::string& id) {
                    // The only other buttons on a split row are the arrows, so every other id goes
                    // to `move`.
                    if (id != "seams") {
                        move(link, id);
                        return;
                    }
                    auto s = weak.lock();
                    if (!s) return;
                    const auto o = s->seam_override();
                    // Read again at click time, since the override or the global setting may have
                    // changed after the row was built. With the global setting on and `inherit`, a
                    // click flips shown to hidden, which differs from the global, so `off` is
                    // stored; the next click flips back to shown, which matches, so `inherit`
                    // returns.
                    const bool was = o == core::SeamsSetting::inherit ? core::seams()
                                                                      : o == core::SeamsSetting::on;
                    // Back to the global setting when the flip lands on it.
                    s->set_seam_override(!was == core::seams() ? core::SeamsSetting::inherit
                                         : !was               ? core::SeamsSetting::on
                                                              : core::SeamsSetting::off);
                });
            const auto& children = split->stack_panel_children();
            for (std::size_t i = 0; i < children.size(); ++i)
                node(children[i], depth + 1,
                     {TreeLink::Kind::split, i, children.size(), split, {}});
            return;
        }
        if (auto tabs = std::dynamic_pointer_cast<dock::TabPanel>(item)) {
            const auto& panels = tabs->panels();
            // A group with one panel gets no row of its own. The panel takes the group's depth and
            // link, so its arrows move the whole group. A split holding groups {A} and {B, C}
            // lists A and a tabs row at depth 1, then B and C at depth 2.
            if (panels.size() == 1) {
                panel(panels[0], depth, link);
                return;
            }
            QVariantList buttons;
            arrows(link, buttons);
            row(depth, i18n::tr("settings-workspace-tree-tabs"), buttons,
                [link](const std::string& id) { move(link, id); });
            for (std::size_t i = 0; i < panels.size(); ++i)
                panel(panels[i], depth + 1, {TreeLink::Kind::tab, i, panels.size(), {}, tabs});
            return;
        }
        panel(item, depth, link);
    }

    void panel(const dock::PanelPtr& p, std::size_t depth, const TreeLink& link) {
        if (!p) return;
        std::string label = panel_kit::panel_kind_title(p->panel_name());
        // A custom title keeps the kind visible: "Main" on a panel of kind "Chart" reads "Main
        // (Chart)".
        if (auto custom = p->custom_title()) label = *custom + " (" + label + ")";
        QVariantList buttons;
        arrows(link, buttons);
        // A container's child offers only the gear: no lock here, and no arrows from the call
        // above.
        if (link.kind != TreeLink::Kind::slot) {
            const bool locked = p->locked();
            buttons.push_back(
                button("lock", locked ? "icons/lock.svg" : "icons/lock-open.svg", true, !locked));
        }
        buttons.push_back(button("gear", "icons/settings-2.svg", true, true));
        std::weak_ptr<panel_api::PanelView> weak = p;
        row(depth, label, buttons, [weak, link](const std::string& id) {
            // The panel may have been closed since the row was built, in which case the click does
            // nothing.
            auto view = weak.lock();
            if (!view) return;
            if (id == "gear") view->open_settings();
            else if (id == "lock")
                view->update_chrome([](core::PanelChrome& c) { c.locked = !c.locked; });
            else move(link, id);
        });
        // A plain cast is enough, as `p` keeps the object alive during the walk. A container
        // nested in a container recurses one level deeper.
        auto* container = dynamic_cast<panels::composite::Container*>(p.get());
        if (!container) return;
        // Runs over places, not children, so an unfilled place still gets a row, without buttons.
        for (std::size_t i = 0; i < container->place_count(); ++i) {
            if (auto child = container->child_at(i))
                panel(child, depth + 1, {TreeLink::Kind::slot, i, 0, {}, {}});
            else
                row(depth + 1, i18n::tr("settings-workspace-tree-empty-slot"), {}, {});
        }
    }
};

}  // namespace

void composition_rows(SettingsWindow& w, workspace::Workspace& ws, panel_api::SectionBuilder& b,
                      PageOut& out, const std::vector<std::string>& words) {
    if (!ws.dock_area()) return;
    TreeBuilder t{w, b, out, words};
    // Only the centre of the dock area is walked. The default link has kind `none`, so the root
    // row shows no arrows.
    t.node(ws.dock_area()->center().view(), 0, {});
}

}  // namespace zyv::settings_window
