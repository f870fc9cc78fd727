#pragma once
// What the four containers (group, slide, drawer, overlay) share: their
// children in numbered places, each empty or holding a shared handle; the
// records of the host registry; handing their children the tab group they
// sit in; the dump of the whole subtree; the drawn items of the children;
// the popup they show. Each kind adds its own operations. UI thread.

#include <QPointer>
#include <QString>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/panel/chrome.h"
#include "core/panel/dock_state.h"
#include "dock/kinds/kind_panel.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/dock_container.h"
#include "panel_api/menu/panel_section.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"
#include "panels/common/qml_view.h"
#include "panels/composite/child_items.h"
#include "panels/composite/host_registry.h"
#include "panels/composite/menu_slot.h"
#include "panels/composite/reveal.h"

namespace zyv::panels::composite {

/// Which move pair a container's child menu shows.
enum class MoveAxis : std::uint8_t { none, horizontal, vertical };

/// What a container keeps of where it was built: the context its menus hand
/// on, the workspace and dock area that presets and catalogue constructors
/// take (either may be gone or unknown), its window and its clock.
struct ContainerEnv {
    panel_api::PanelContext context;
    QPointer<QObject> workspace;
    std::weak_ptr<dock::DockArea> area;
    panel_api::WindowId window = panel_api::kNoWindow;
    Clock clock = steady_clock();
};

/// The operations the child and add menus call; each ignores an index that
/// names no place and redraws the container.
class Container {
public:
    virtual ~Container() = default;
    virtual std::size_t place_count() const = 0;
    virtual PanelPtr child_at(std::size_t index) const = 0;
    virtual MoveAxis move_axis() const { return MoveAxis::none; }
    virtual void move_back(std::size_t) {}
    virtual void move_forward(std::size_t) {}
    virtual void remove_child(std::size_t index) = 0;
    /// The pick of an add menu: into place `index`, or by the container's
    /// own rule without one (the slide appends).
    virtual void put_child(std::optional<std::size_t> index, PanelPtr panel) = 0;
    /// Registration and hand-over of the tab group, before the children's
    /// items are placed.
    virtual void prepare_render() = 0;
    virtual ChildItems& child_items() = 0;
    virtual const ContainerEnv& env() const = 0;
    /// A right press on the child in place `index` that the child does not
    /// take itself: its popup menu (with its host's settings entry) at the
    /// window point.
    virtual void open_child_context(std::size_t index, float x, float y) = 0;
    /// An open drawer (`by` names it) lies over this container, or no
    /// longer does. While any does, the container's buttons are not shown:
    /// under a see-through drawer they would float over its content and
    /// take the clicks meant for it.
    virtual void set_covered(std::uint64_t by, bool covered) = 0;
    /// Makes the child in place `index` the one on screen: the slide turns
    /// to it, the drawer or overlay holding it opens. Every place of a group
    /// is always on screen.
    virtual void bring_forward(std::size_t index) { (void)index; }
};

/// Brings the panel with id `panel` on screen when it is `view` or lies
/// inside it, every container on the way showing the place that holds it;
/// false when it is not there.
bool bring_forward_within(const PanelPtr& view, std::uint64_t panel);
/// The first panel of kind `kind` that is `view` or lies inside it, places
/// in order, depth first; null when there is none.
PanelPtr find_kind_within(const PanelPtr& view, std::string_view kind);

/// `set_covered` on `view` when it is a container and on every container
/// inside it.
void cover_containers(const PanelPtr& view, std::uint64_t by, bool covered);

/// Tells the dock area (when it is still there) that a container's
/// contents changed, so its window saves the layout.
void note_layout_edit(const std::weak_ptr<dock::DockArea>& area);

/// The node of an empty place: no kind, no children, a null configuration.
core::dock::PanelState empty_slot_state();
/// Whether a stored child node stands for an empty place.
bool is_empty_slot(const core::dock::PanelState& state);

/// Whether a container shows its own buttons: in design mode, unless its
/// chrome hides them.
bool controls_shown(const core::PanelChrome& chrome);
/// The menu a container's button asks for: "host" its panel menu, with the
/// framework's entries (Pop Out and Close are the only way to move or close
/// a container that fills its group); "add" the add menu of place `slot`;
/// "child" the child menu of the child there. Empty for a place it does not
/// have, or no child there.
panel_api::Menu button_menu(const std::shared_ptr<panel_api::PanelView>& container,
                            const QString& which, int slot);

/// The base of the container kinds. A kind states its places' layout, its
/// own operations and its `drawn()` signal.
template <core::PanelConfig Config>
class ContainerPanel : public dock::KindPanel<Config>, public Container {
public:
    /// `view`: the kind's view in the panels' QML module, e.g. "GroupPanel".
    ContainerPanel(const dock::PanelKind& kind, Config config, ContainerEnv env,
                   std::vector<PanelPtr> places, const char* view)
        : dock::KindPanel<Config>(kind, std::move(config)),
          env_(std::move(env)),
          places_(std::move(places)),
          menus_(new MenuSlot(this)),
          view_(view) {
        follow_area_edits();
    }
    ~ContainerPanel() override { drop_composite_host(this->panel_id()); }

    QUrl view_source() const override { return panels_qml_view(view_); }
    bool show_controls() const { return controls_shown(this->config().chrome); }
    /// Whether an open drawer lies over this container: its buttons hide,
    /// the room they keep in design mode stays, so nothing under them moves.
    bool covered() const { return !covered_by_.empty(); }
    void set_covered(std::uint64_t by, bool covered) override {
        auto at = std::find(covered_by_.begin(), covered_by_.end(), by);
        if (covered == (at != covered_by_.end())) return;
        if (covered)
            covered_by_.push_back(by);
        else
            covered_by_.erase(at);
        refresh_controls();
    }

    std::size_t place_count() const override { return places_.size(); }
    PanelPtr child_at(std::size_t index) const override {
        return index < places_.size() ? places_[index] : nullptr;
    }
    const std::vector<PanelPtr>& places() const { return places_; }
    bool children_attached() const { return attached_; }
    ChildItems& child_items() override { return items_; }
    const ContainerEnv& env() const override { return env_; }
    MenuSlot* menus() const { return menus_; }
    /// How many containers hold this one, by the host registry: 0 when a
    /// tab group holds it directly.
    int nest_level() const {
        int level = 0;
        for (auto id = this->panel_id(); level < kMaxNestLevel; ++level) {
            auto record = composite_host_of(id);
            if (!record) break;
            id = record->host_id;
        }
        return level;
    }
    static constexpr int kMaxNestLevel = 8;

    void prepare_render() override {
        register_children();
        if (!attached_ && this->host()) {
            attached_ = true;
            for (const auto& child : places_)
                if (child) child->on_added_to(*this->host());
        }
        std::vector<std::uint64_t> ids;
        for (const auto& child : places_)
            if (child) ids.push_back(child->panel_id());
        items_.keep_only(ids);
    }
    void open_child_context(std::size_t index, float x, float y) override {
        auto child = child_at(index);
        if (!child || child->handles_right_click()) return;
        // The child's own entries and the panel section, whose host entry
        // names this container; not the window entries, which act on the
        // tab group the child is not a tab of.
        auto menu = panel_api::panel_section_entries(child->popup_menu({}, env_.window), child,
                                                     env_.window);
        if (!menu.empty()) menus_->show(std::move(menu), {x, y});
    }
    void on_added_to(std::weak_ptr<panel_api::TabHost> host) override {
        // Built from the catalogue, a container knows no dock area; the tab
        // group it lands in does, and its add menus need it for presets and
        // plugin panels.
        if (env_.area.expired())
            if (auto group = std::dynamic_pointer_cast<dock::DockContainer>(host.lock()))
                env_.area = group->dock_area();
        dock::KindPanel<Config>::on_added_to(std::move(host));
        attached_ = false;
        follow_area_edits();
    }
    void on_removed() override {
        dock::KindPanel<Config>::on_removed();
        attached_ = false;
        for (const auto& child : places_)
            if (child) child->on_removed();
    }
    core::dock::PanelState dump_state() const override {
        core::dock::PanelState state = dock::KindPanel<Config>::dump_state();
        for (const auto& child : places_)
            state.children.push_back(child ? child->dump_state() : empty_slot_state());
        return state;
    }

protected:
    /// Puts `panel` into place `index` (null empties it): the previous child
    /// is let go, its record with it, and the next render hands the tab
    /// group over again.
    void store(std::size_t index, PanelPtr panel) {
        if (index >= places_.size()) return;
        release(places_[index]);
        places_[index] = std::move(panel);
        attached_ = false;
        contents_edited();
    }
    /// What the container holds, or where, changed: the window saves its
    /// layout as it does after the dock's own edits, so the children come
    /// back after any ending of the program, not only a quit.
    void contents_edited() { note_layout_edit(env_.area); }
    void release(const PanelPtr& child) {
        if (!child) return;
        drop_composite_child(this->panel_id(), child->panel_id());
        if (attached_) child->on_removed();
    }
    void mark_detached() { attached_ = false; }
    /// Draws again after `covered()` flipped.
    virtual void refresh_controls() = 0;
    /// A child's edit tells the dock area, not the container it sits in: an
    /// edited size limit (a minimum width typed in its settings) lays the
    /// places out again at once, not at the next divider drag.
    void follow_area_edits() {
        QObject::disconnect(area_edits_);
        if (auto area = env_.area.lock())
            area_edits_ = QObject::connect(area.get(), &dock::DockArea::panel_edited, this,
                                           [this] { refresh_controls(); });
    }
    Instant now() const { return env_.clock(); }
    /// Whether `show_controls()` flipped since the last call (or since it
    /// was built); the kind draws again when it did.
    bool controls_flipped() {
        const bool shown = show_controls();
        if (shown == controls_shown_) return false;
        controls_shown_ = shown;
        return true;
    }
    /// Shows `button_menu` at the window point.
    void open_button_menu(const QString& which, int slot, qreal x, qreal y) {
        auto menu = button_menu(this->shared_from_this(), which, slot);
        if (!menu.empty()) menus_->show(std::move(menu), {x, y});
    }
    /// The place of the child with that id, or none.
    std::optional<std::size_t> place_of(std::uint64_t child) const {
        for (std::size_t i = 0; i < places_.size(); ++i)
            if (places_[i] && places_[i]->panel_id() == child) return i;
        return std::nullopt;
    }
    /// The registry's replace operation: true when the child was found.
    virtual bool replace_by_id(std::uint64_t child, PanelPtr panel) {
        auto at = place_of(child);
        if (!at) return false;
        put_child(*at, std::move(panel));
        return true;
    }

    ContainerEnv env_;
    QMetaObject::Connection area_edits_;
    std::vector<PanelPtr> places_;

private:
    void register_children() {
        std::vector<std::uint64_t> ids;
        for (const auto& child : places_)
            if (child) ids.push_back(child->panel_id());
        std::weak_ptr<panel_api::PanelView> weak = this->weak_from_this();
        const std::string title = this->panel_title();
        register_composite_children(this->panel_id(), title, ids, [&] {
            CompositeHost h;
            h.host_id = this->panel_id();
            h.host_title = title;
            h.open_host_settings = [weak] {
                if (auto self = weak.lock()) self->open_settings();
            };
            h.replace_child = [weak](std::uint64_t child, PanelPtr panel) {
                auto self = std::dynamic_pointer_cast<ContainerPanel>(weak.lock());
                return self && self->replace_by_id(child, std::move(panel));
            };
            h.host_menu = [weak] {
                auto self = weak.lock();
                return self ? button_menu(self, QStringLiteral("host"), -1) : panel_api::Menu{};
            };
            return h;
        });
    }

    // The open drawers lying over this container.
    std::vector<std::uint64_t> covered_by_;
    ChildItems items_;
    bool attached_ = false;
    MenuSlot* menus_;
    const char* view_;
    bool controls_shown_ = show_controls();
};

}  // namespace zyv::panels::composite

namespace zyv::panels::composite {

/// Whether the panel with id `panel` is `view` or sits anywhere inside it
/// (through nested containers).
bool lies_within(const PanelPtr& view, std::uint64_t panel);

}  // namespace zyv::panels::composite
