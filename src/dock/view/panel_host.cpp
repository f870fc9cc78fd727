#include "dock/view/panel_host.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QQuickWindow>

#include <algorithm>
#include <vector>

#include "base/log.h"
#include "core/panel/panel_look.h"
#include "core/store/live_settings.h"
#include "dock/dock_flags.h"
#include "dock/view/focus_frame.h"
#include "panel_api/shaders/panel_shader.h"
#include "panel_kit/chrome/window_drag_area.h"
#include "panel_kit/theme/theme.h"
#include "panel_kit/theme/window_theme_state.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::dock {
namespace {

// The border a panel's theme gives it, drawn over the frame's edge inside
// its margin in the border colour of the panel's own scope: one outline
// with the rounding when every side is as wide, else a strip per side that
// has a width. The content is inset by the widths, so nothing lies under it.
class FrameBorder final : public QQuickPaintedItem {
public:
    explicit FrameBorder(QQuickItem* parent) : QQuickPaintedItem(parent) {
        setObjectName(QStringLiteral("panel-border"));
        setAntialiasing(true);
        setZ(1);
        connect(panel_kit::theme_of(this), &panel_kit::ThemeAttached::changed, this,
                [this] { update(); });
    }
    void set_look(const QMarginsF& widths, qreal rounding) {
        widths_ = widths;
        rounding_ = rounding;
        update();
    }
    void paint(QPainter* painter) override {
        const QColor color = panel_kit::theme_of(this)->border();
        const QRectF all(0, 0, width(), height());
        const bool even = widths_.left() == widths_.top() && widths_.top() == widths_.right() &&
                          widths_.right() == widths_.bottom();
        if (even && rounding_ > 0) {
            QPainterPath ring;
            ring.setFillRule(Qt::OddEvenFill);
            ring.addRoundedRect(all, rounding_, rounding_);
            const qreal inner = std::max<qreal>(0, rounding_ - widths_.left());
            ring.addRoundedRect(all.marginsRemoved(widths_), inner, inner);
            painter->fillPath(ring, color);
            return;
        }
        if (widths_.top() > 0) painter->fillRect(QRectF(0, 0, width(), widths_.top()), color);
        if (widths_.bottom() > 0)
            painter->fillRect(QRectF(0, height() - widths_.bottom(), width(), widths_.bottom()),
                              color);
        if (widths_.left() > 0) painter->fillRect(QRectF(0, 0, widths_.left(), height()), color);
        if (widths_.right() > 0)
            painter->fillRect(QRectF(width() - widths_.right(), 0, widths_.right(), height()),
                              color);
    }

private:
    QMarginsF widths_;
    qreal rounding_ = 0;
};

// Every frame alive, for the walk that gives the ones without stops theirs.
std::vector<PanelHost*>& live_hosts() {
    static std::vector<PanelHost*> hosts;
    return hosts;
}

// Whether Tab reaches something under `item` without the frame's own stop
// (`except`): a shown stop, or the frame of a nested panel, which is one or
// holds one. Shown as Tab's walk counts it: visible and enabled.
bool holds_tab_stop(const QQuickItem* item, const QQuickItem* except) {
    for (const QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || !child->isEnabled()) continue;
        if (child != except && child->activeFocusOnTab()) return true;
        if (qobject_cast<const PanelHost*>(child) || holds_tab_stop(child, except)) return true;
    }
    return false;
}

}  // namespace

void follow_panel_tab_stops(const QQuickWindow* window) {
    for (PanelHost* host : live_hosts())
        if (host->window() == window) host->follow_tab_stop();
}

void PanelHost::follow_tab_stop() {
    QQuickItem* stop = nullptr;
    if (isVisible() && !holds_tab_stop(this, tab_stop_)) {
        // Where the frame's focus lands, so the item Tab focuses is the
        // stop it reached: the view's own focused item, when it shows.
        stop = this;
        for (QQuickItem* inner = scopedFocusItem();
             inner && inner->isVisible() && inner->isEnabled();
             inner = inner->isFocusScope() ? inner->scopedFocusItem() : nullptr)
            stop = inner;
    }
    if (stop == tab_stop_) return;
    if (tab_stop_) tab_stop_->setActiveFocusOnTab(false);
    tab_stop_ = stop;
    if (stop) stop->setActiveFocusOnTab(true);
    follow_focus_frame();
}

void PanelHost::follow_focus_frame() {
    bool nested = false;
    for (QQuickItem* up = parentItem(); up && !nested; up = up->parentItem())
        nested = qobject_cast<PanelHost*>(up) != nullptr;
    const bool shown = nested && tab_stop_ && tab_key_seen() && hasActiveFocus();
    if (!shown && !focus_frame_) return;
    if (!focus_frame_) {
        focus_frame_ = new FocusFrame(this);
        focus_frame_->setSize(size());
        auto* theme = panel_kit::theme_of(focus_frame_);
        const auto recolor = [frame = focus_frame_.data(), theme] {
            frame->set_color(theme->accent());
        };
        connect(theme, &panel_kit::ThemeAttached::changed, focus_frame_, recolor);
        recolor();
    }
    focus_frame_->setVisible(shown);
}

void PanelHost::itemChange(ItemChange change, const ItemChangeData& value) {
    panel_kit::PanelScopeItem::itemChange(change, value);
    if (change == ItemSceneChange) watch_refreshes(value.window);
}

void PanelHost::watch_refreshes(QQuickWindow* window) {
    disconnect(refresh_link_);
    auto* state = window ? panel_kit::window_theme_state(window) : nullptr;
    // A refresh also follows the frame defaults, which set one off as they
    // change.
    if (state)
        refresh_link_ = connect(state, &panel_kit::WindowThemeState::changed, this, [this] {
            follow_focus_frame();
            follow_frame();
        });
}

PanelHost::PanelHost(QQuickItem* parent) : panel_kit::PanelScopeItem(parent) {
    live_hosts().push_back(this);
    setObjectName(QStringLiteral("panel-host"));
    setFlag(ItemIsFocusScope);
    setFocus(true);
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(this, &QQuickItem::activeFocusChanged, this, &PanelHost::follow_focus_frame);
    // Made inside a window, it entered it before it was a frame.
    watch_refreshes(window());
}

bool PanelHost::watch_drag(QMouseEvent* event) {
    if (!panel_ || !panel_->drag_anchor() || !window()) return false;
    const std::uint64_t id = panel_kit::window_id(window()).value_or(0);
    const QPointF at = event->scenePosition();
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (event->button() == Qt::LeftButton) panel_kit::window_drag_press(id, at);
            return true;
        case QEvent::MouseMove:
            if (panel_kit::window_drag_move(id, at, event->buttons().testFlag(Qt::LeftButton)))
                window()->startSystemMove();
            return true;
        case QEvent::MouseButtonRelease: panel_kit::window_drag_release(); return true;
        default: return false;
    }
}

void PanelHost::take_focus() {
    // The frame is a focus scope: it holds the active focus whenever
    // anything inside it does, and forcing it hands the focus to the view.
    if (window() && !hasActiveFocus()) forceActiveFocus(Qt::MouseFocusReason);
}

bool PanelHost::childMouseEventFilter(QQuickItem* item, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: take_focus(); [[fallthrough]];
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: watch_drag(static_cast<QMouseEvent*>(event)); break;
        default: break;
    }
    return panel_kit::PanelScopeItem::childMouseEventFilter(item, event);
}

// Presses no control of the panel took land on the frame itself.
void PanelHost::mousePressEvent(QMouseEvent* event) {
    take_focus();
    if (!watch_drag(event)) event->ignore();
}
void PanelHost::mouseMoveEvent(QMouseEvent* event) {
    if (!watch_drag(event)) event->ignore();
}
void PanelHost::mouseReleaseEvent(QMouseEvent* event) {
    if (!watch_drag(event)) event->ignore();
}

PanelHost::~PanelHost() {
    std::erase(live_hosts(), this);
    // The item going out of its window below changes its focus: nothing of
    // this frame may answer that.
    disconnect(this, &QQuickItem::activeFocusChanged, this, nullptr);
    disconnect(refresh_link_);
    delete view_.data();
    delete surface_.data();
}

void PanelHost::set_ground_under(const QColor& under) {
    ground_under_ = under;
    follow_ground();
}

void PanelHost::watch_view() {
    if (!view_) return;
    const QMetaObject* meta = view_->metaObject();
    const QMetaMethod follow =
        staticMetaObject.method(staticMetaObject.indexOfSlot("follow_ground()"));
    // Queued: the view's colour binding reads `Theme.ground`, which what this
    // changes feeds (the group's ground under the frame); followed at once,
    // the binding would run again inside itself.
    for (const char* name : {"color", "radius"}) {
        const int i = meta->indexOfProperty(name);
        if (i >= 0 && meta->property(i).hasNotifySignal())
            connect(view_, meta->property(i).notifySignal(), this, follow, Qt::QueuedConnection);
    }
    connect(view_, &QQuickItem::visibleChanged, this, &PanelHost::follow_ground,
            Qt::QueuedConnection);
    connect(view_, &QQuickItem::opacityChanged, this, &PanelHost::follow_ground,
            Qt::QueuedConnection);
}

void PanelHost::follow_ground() {
    set_under(surface_ ? QColor(Qt::transparent) : ground_under_);
    // A plain rectangle filling the frame, at full opacity, opaque and square.
    const QColor color = view_ ? view_->property("color").value<QColor>() : QColor();
    const bool covers = view_ && !surface_ && inset_.isNull() && view_->isVisible() &&
                        view_->opacity() >= 1.0 && view_->inherits("QQuickRectangle") &&
                        color.isValid() && color.alpha() == 255 &&
                        view_->property("radius").toReal() == 0;
    if (covers == covers_) return;
    covers_ = covers;
    Q_EMIT coversChanged();
}

void PanelHost::geometryChange(const QRectF& now, const QRectF& before) {
    panel_kit::PanelScopeItem::geometryChange(now, before);
    if (now.size() == before.size()) return;
    place_content();
    if (border_item_) place_border();
    if (focus_frame_) focus_frame_->setSize(now.size());
}

void PanelHost::follow_theme() {
    if (!panel_) return;
    set_panel_theme(panel_->panel_theme());
    follow_frame();
}

void PanelHost::follow_frame() {
    if (!panel_) return;
    // The panel's own measures as last taken, each it leaves unset from the
    // frame defaults every panel inherits.
    const auto m = core::panel_frame_measures(panel_theme(), core::frame_defaults());
    const QMarginsF inset(m.margin.left + m.border.left + m.padding.left,
                          m.margin.top + m.border.top + m.padding.top,
                          m.margin.right + m.border.right + m.padding.right,
                          m.margin.bottom + m.border.bottom + m.padding.bottom);
    const QMarginsF margin(m.margin.left, m.margin.top, m.margin.right, m.margin.bottom);
    const QMarginsF border(m.border.left, m.border.top, m.border.right, m.border.bottom);
    const qreal rounding = m.rounding > 0 ? m.rounding : 0;
    // Every refresh of the window asks; most change nothing here.
    if (inset == inset_ && margin == margin_ && border == border_ && rounding == rounding_) return;
    margin_ = margin;
    border_ = border;
    rounding_ = rounding;
    place_border();
    if (inset == inset_) return;
    inset_ = inset;
    place_content();
    follow_ground();
}

void PanelHost::place_border() {
    if (border_.isNull()) {
        delete border_item_.data();
        return;
    }
    if (!border_item_) border_item_ = new FrameBorder(this);
    auto* border = static_cast<FrameBorder*>(border_item_.data());
    const QRectF area = QRectF(QPointF(0, 0), size()).marginsRemoved(margin_);
    border->setPosition(area.topLeft());
    border->setSize(QSizeF(std::max(0.0, area.width()), std::max(0.0, area.height())));
    border->set_look(border_, rounding_);
}

void PanelHost::place_content() {
    const QRectF area = QRectF(QPointF(0, 0), size()).marginsRemoved(inset_);
    const QSizeF inner(std::max(0.0, area.width()), std::max(0.0, area.height()));
    QQuickItem* content = surface_ ? surface_.data() : view_.data();
    if (content) {
        content->setPosition(area.topLeft());
        content->setSize(inner);
    }
    if (surface_ && view_ && view_->parentItem() != this) view_->setSize(inner);
}

void PanelHost::follow_shader() {
    if (!view_ || !panel_) return;
    const bool wanted = panel_api::shader_surface_state(panel_->panel_shader()).has_value();
    if (wanted == bool(surface_)) return;
    const bool focused = view_->hasFocus();
    if (!wanted) {
        view_->setParentItem(this);
        delete surface_.data();
    } else {
        QQmlContext* context = qmlContext(view_);
        if (!context) return;
        QQmlComponent component(
            context->engine(),
            QUrl(QStringLiteral("qrc:/qt/qml/Zyv/PanelApi/qml/ShaderSurface.qml")));
        QObject* object = component.isReady() ? component.beginCreate(context) : nullptr;
        auto* surface = qobject_cast<QQuickItem*>(object);
        if (!surface) {
            if (object) component.completeCreate();
            delete object;
            base::log_error("zyv::dock", "panel frame: the shader surface of {} did not build: {}",
                            panel_->panel_name(), component.errorString().toStdString());
            return;
        }
        QQmlEngine::setObjectOwnership(surface, QQmlEngine::CppOwnership);
        surface->setParentItem(this);
        surface->setParent(this);
        surface->setSize(size());
        view_->setPosition({0, 0});
        component.setInitialProperties(
            surface,
            {{QStringLiteral("panel"), QVariant::fromValue(static_cast<QObject*>(panel_.get()))}});
        component.completeCreate();
        auto* body = surface->property("body").value<QQuickItem*>();
        view_->setParentItem(body ? body : surface);
        surface_ = surface;
    }
    if (focused) view_->setFocus(true);
    place_content();
    follow_ground();
}

ViewComponents::~ViewComponents() {
    clear();
}

void ViewComponents::clear() {
    for (auto& [source, component] : made_) delete component.data();
    made_.clear();
}

QQmlComponent& ViewComponents::get(QQmlEngine* engine, const QUrl& source) {
    if (engine != engine_) {
        clear();
        engine_ = engine;
    }
    auto& slot = made_[source.toString()];
    if (!slot) slot = new QQmlComponent(engine, source, engine);
    return *slot;
}

PanelHost* make_panel_host(const std::shared_ptr<panel_api::PanelView>& shared,
                           QQmlContext* context, QQuickItem* parent, const QSizeF& size,
                           ViewComponents& components) {
    panel_api::PanelView& panel = *shared;
    auto* host = new PanelHost(parent);
    host->panel_ = shared;
    QQmlEngine::setObjectOwnership(host, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&panel, QQmlEngine::CppOwnership);
    host->set_panel_theme(panel.panel_theme());
    host->setSize(size);
    const QUrl source = panel.view_source();
    if (source.isEmpty() || !context) return host;
    QQmlComponent& component = components.get(context->engine(), source);
    QObject* object = component.isReady() ? component.beginCreate(context) : nullptr;
    auto* view = qobject_cast<QQuickItem*>(object);
    if (!view) {
        if (object) component.completeCreate();
        delete object;
        base::log_error("zyv::dock", "panel frame: the view of {} did not build: {}",
                        panel.panel_name(), component.errorString().toStdString());
        return host;
    }
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    // In its frame, at its size and with its panel, before its bindings
    // first run: otherwise they all run a second time.
    view->setParentItem(host);
    view->setParent(host);
    component.setInitialProperties(
        view, {{QStringLiteral("panel"), QVariant::fromValue(static_cast<QObject*>(&panel))},
               {QStringLiteral("width"), size.width()},
               {QStringLiteral("height"), size.height()}});
    component.completeCreate();
    host->view_ = view;
    host->watch_view();
    QObject::connect(&panel, &panel_api::PanelView::changed, host, [host] {
        host->follow_theme();
        host->follow_shader();
    });
    host->follow_theme();
    host->follow_shader();
    host->follow_ground();
    return host;
}

}  // namespace zyv::dock
