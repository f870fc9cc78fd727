#pragma once
// The frame of one panel: the panel's own look for every Theme inside it (a
// panel scope), and the panel's view, made once and kept at the frame's
// size. A focus scope with the focus, so a view that takes the focus has it
// whenever its group does. A restored layout makes one per shown panel at
// once, so it is C++; containers frame their children with it too. UI
// thread.
//
// While the panel's shader setting gives a shader to draw, the view sits in
// a ShaderSurface that paints it over the view; otherwise straight in the
// frame, so panels without a shader cost nothing.
//
// The frame holds its panel: the view's bindings read the panel and what
// it owns until the view is gone, and the dock drops a frame only on its
// next layout pass, after the tree has let the panel go. The frame deletes
// the view first and lets the panel go after.

#include <QMarginsF>
#include <QPointer>
#include <QQmlComponent>
#include <QUrl>

#include <memory>

#include <unordered_map>

#include "panel_api/panel/panel_view.h"
#include "panel_kit/theme/panel_scope_item.h"

class QQuickWindow;

namespace zyv::dock {

class PanelHost final : public panel_kit::PanelScopeItem {
    Q_OBJECT

public:
    explicit PanelHost(QQuickItem* parent);
    ~PanelHost() override;
    QQuickItem* view() const { return view_; }
    /// The surface the view is drawn in while the panel has a shader.
    QQuickItem* shader_surface() const { return surface_; }

    /// The colour of the ground the frame lies on (its group's), which the
    /// view's own ground is drawn over (`Theme.ground`); not while a shader
    /// surface reads the view, as what it reads must stay as it was.
    void set_ground_under(const QColor& under);
    /// Whether the view lays an opaque ground over the whole frame (its root
    /// a plain opaque rectangle filling it, no shader over it), so the
    /// ground under the frame need not be filled there.
    bool covers() const { return covers_; }

Q_SIGNALS:
    void coversChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    /// With the panel's drag anchor on, the frame is the window's drag area:
    /// it watches the presses that reach the panel's controls, never takes them.
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend PanelHost* make_panel_host(const std::shared_ptr<panel_api::PanelView>&, QQmlContext*,
                                      QQuickItem*, const QSizeF&, class ViewComponents&);
    bool watch_drag(QMouseEvent* event);
    /// A press anywhere on the panel gives it the keyboard focus, unless it
    /// holds it already: the keys of its group (panel settings, close) then
    /// act on the panel that was pressed, also one whose view takes no
    /// presses (a picture, an empty container).
    void take_focus();
    /// Wraps the view in a surface or unwraps it, as the setting says.
    void follow_shader();
    /// Takes the panel's own look: its colours for the scope, and its frame.
    void follow_theme();
    /// Its margin, border and padding as the content's inset, and its
    /// rounding: the panel's own, else the frame defaults'.
    void follow_frame();
    void place_content();
    /// Lays the drawn border over the frame inside its margin, or takes it
    /// away when no side has a width.
    void place_border();
    /// Works out `covers` and the scope's `under` again.
    Q_SLOT void follow_ground();
    /// Marks or unmarks the frame's own stop as the view's stops now say.
    void follow_tab_stop();
    /// A container's child that is its own stop draws the focus frame over
    /// itself while it holds the keys after a Tab, as a group does over its
    /// content: the group's frame alone would not tell its children apart.
    void follow_focus_frame();
    /// Follows the refreshes of the window the frame is in (none: nothing).
    void watch_refreshes(QQuickWindow* window);
    friend void follow_panel_tab_stops(const QQuickWindow* window);
    /// Follows the view's colour and shape, which `covers` reads.
    void watch_view();
    QMarginsF inset_;
    // The panel's own margin, border widths and rounding, as last taken.
    QMarginsF margin_;
    QMarginsF border_;
    qreal rounding_ = 0;
    QPointer<QQuickItem> border_item_;
    QColor ground_under_ = Qt::transparent;
    bool covers_ = false;
    QPointer<QQuickItem> view_;
    QPointer<QQuickItem> surface_;
    // The stop Tab reaches the panel by while its view has none of its own
    // (a picture, a text, a strip): the item the panel's focus lands on,
    // marked a tab stop while that lasts.
    QPointer<QQuickItem> tab_stop_;
    QPointer<class FocusFrame> focus_frame_;
    // The window's refreshes, which a change of the Tab-key flag comes by.
    QMetaObject::Connection refresh_link_;
    std::shared_ptr<panel_api::PanelView> panel_;
};

/// The components of panel views, one per source, for one engine. They
/// belong to the engine, which may go first.
class ViewComponents {
public:
    ViewComponents() = default;
    ViewComponents(const ViewComponents&) = delete;
    ViewComponents& operator=(const ViewComponents&) = delete;
    ~ViewComponents();
    QQmlComponent& get(QQmlEngine* engine, const QUrl& source);

private:
    void clear();
    QPointer<QQmlEngine> engine_;
    std::unordered_map<QString, QPointer<QQmlComponent>> made_;
};

/// Gives every shown panel frame in `window` whose view holds no tab stop
/// one of its own, and takes it back from those that hold their own
/// again, so Tab and Shift+Tab reach every panel, once. Run as each Tab
/// press comes, before it is walked: what a view shows changes its stops.
void follow_panel_tab_stops(const QQuickWindow* window);

/// The frame of `panel` inside `parent` (none: parented later) at `size`,
/// its view made in `context` with its `panel` set before its bindings run.
/// A view that does not build is logged; the frame is made all the same.
PanelHost* make_panel_host(const std::shared_ptr<panel_api::PanelView>& panel, QQmlContext* context,
                           QQuickItem* parent, const QSizeF& size, ViewComponents& components);

}  // namespace zyv::dock
