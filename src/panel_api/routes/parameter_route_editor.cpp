/*
 * Holds a list of routes with their sliders and open row in state_, and gives QML value maps for
 * rows and bodies plus menu and gesture objects. An edit checks alive(), changes state_ through a
 * helper and ends in after_edit, which realigns the sliders and gesture objects, tells the owner
 * if the routes are concerned, and emits `changed` so that the views are read again. A change in
 * the signals host takes a shorter way: it raises the revision and emits `changed` without
 * touching the routes.
 */
#include "panel_api/routes/parameter_route_editor.h"

#include <cmath>

#include "i18n/format.h"
#include "i18n/messages.h"
#include "panel_api/menu/menu.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/signals/signals_host.h"
#include "panel_kit/qml_types/strip_object.h"
#include "viz/signals/signal_labels.h"
#include "viz/signals/signal_router.h"

namespace zyv::panel_api {

// Turns a stored range end into what a strip shows, over a scale of 0 to 4. A stored 1.5 gives the
// fraction 0.375, a readout of 150 percent and "150" as the text to type over.
QVariantMap route_range_view(float stored) {
    const float q = viz::clamp_or_low(stored, 0.0f, 4.0f);
    const double percent = std::round(double(q) * 100.0);
    return {{"fraction", double(q) / 4.0},
            {"readout", QString::fromStdString(i18n::format_percent(percent))},
            {"typing", QString::number(qint64(percent))}};
}

ParameterRouteEditor::ParameterRouteEditor(std::vector<core::Route> routes, SignalsHost* signals,
                                           QPointer<QObject> panel, RoutesChanged routes_changed,
                                           QObject* parent)
    : QObject(parent),
      signals_(signals),
      panel_(std::move(panel)),
      routes_changed_(std::move(routes_changed)) {
    state_.routes = std::move(routes);
    if (signals_)
        connect(signals_, &SignalsHost::changed, this, [this] {
            ++revision_;
            Q_EMIT changed();
        });
    // Brings the sliders in line with the initial routes before a view can ask for them.
    syncRouteEditor();
}

void ParameterRouteEditor::syncRouteEditor() {
    sync_route_sliders(state_);
    if (signals_) signals_->reconcile();
    // Strip objects follow the pairs they stand for.
    std::map<std::uint64_t, panel_kit::StripGestureObject*> kept;
    // Objects whose strip key is still in use move to `kept`, so QML goes on with the same object
    // across an edit, also in the middle of a drag. What stays behind in gestures_ belongs to
    // strips that are gone.
    for (const auto& pair : state_.sliders)
        for (const auto* g : {&pair.quiet, &pair.loud})
            if (auto it = gestures_.find(g->key()); it != gestures_.end()) {
                kept.insert(*it);
                gestures_.erase(it);
            }
    // Deletion waits for the event loop, as the edit may have been started from a handler of that
    // very object.
    for (auto& [key, object] : gestures_) object->deleteLater();
    gestures_ = std::move(kept);
}

void ParameterRouteEditor::replace_routes(const std::vector<core::Route>& routes) {
    // An equal list stops here, so an owner handing back the routes it was just told of causes no
    // second round.
    if (routes == state_.routes) return;
    state_.routes = routes;
    // The list came from outside, so routes_changed_ is not called with it.
    after_edit(false);
}

void ParameterRouteEditor::after_edit(bool routes_changed) {
    // The order matters: sliders and gesture objects match the routes before the owner's callback
    // runs, and the revision is raised before `changed`, so whoever reads it on the signal finds a
    // new number.
    syncRouteEditor();
    if (routes_changed && routes_changed_) routes_changed_(state_.routes);
    ++revision_;
    Q_EMIT changed();
}

QVariantMap ParameterRouteEditor::rowView(const QString& target) const {
    const auto index = route_of(state_.routes, target.toStdString());
    // The index -1 can be passed on to bodyView, which answers it with `found` false.
    if (!index) return {{"hasRoute", false}, {"index", -1}, {"open", false}, {"enabled", false}};
    return {{"hasRoute", true},
            {"index", int(*index)},
            {"open", state_.open == target.toStdString()},
            {"enabled", state_.routes[*index].enabled}};
}

QVariantMap ParameterRouteEditor::bodyView(int index) const {
    if (index < 0 || std::size_t(index) >= state_.routes.size()) return {{"found", false}};
    const auto& route = state_.routes[std::size_t(index)];
    // Without a host or router the pool is empty: no chips are listed and the route's signal
    // counts as gone.
    const auto pool = signals_ && signals_->router() ? signals_->router()->signal_snapshot()
                                                     : std::vector<core::Signal>{};
    // Points into `pool`, so it holds only until this method returns; the map below takes values
    // from it, not the pointer.
    const core::Signal* followed = nullptr;
    QVariantList chips;
    for (const auto& s : pool) {
        if (s.id == route.signal) followed = &s;
        chips.push_back(QVariantMap{{"id", signal_id_text(s.id)},
                                    {"label", QString::fromStdString(viz::signal_label(s))},
                                    {"selected", s.id == route.signal}});
    }
    const bool forms = followed && signals_ && signals_->has_controls(followed->id);
    // The marker is hidden at a threshold of 0, although its position is filled in whenever the
    // signal is found.
    return {{"found", true},
            {"chips", chips},
            {"gone", followed == nullptr},
            {"signalId", signal_id_text(route.signal)},
            {"form", forms},
            {"markerShown", followed && followed->threshold > 0.0f},
            {"markerPosition", followed ? double(viz::signal_gate(*followed)) : 0.0},
            {"quiet", route_range_view(route.from)},
            {"loud", route_range_view(route.to)}};
}

Menu ParameterRouteEditor::signal_menu(const QString& target) {
    Menu menu;
    if (!alive()) return menu;
    const auto pool = signals_ && signals_->router() ? signals_->router()->signal_snapshot()
                                                     : std::vector<core::Signal>{};
    // The entries hold the editor weakly, since the menu is returned by value and its actions may
    // run after the editor is gone.
    QPointer<ParameterRouteEditor> self(this);
    // Each action copies the signal's id, because the snapshot ends with this call.
    for (const auto& s : pool)
        menu.action("route-signal-" + std::to_string(s.id), viz::signal_label(s), "",
                    [self, target, id = s.id] {
                        if (self) self->routeToSignal(target, signal_id_text(id));
                    });
    menu.separator();  // none before the first entry
    menu.action("signal-add", i18n::tr("signal-add"), "icons/plus.svg", [self, target] {
        if (self) self->routeToNewSignal(target);
    });
    return menu;
}

QObject* ParameterRouteEditor::signalMenu(const QString& target) {
    if (!alive()) return nullptr;
    // Each call builds a new menu, so it lists the signals of that moment. The old one is deleted
    // later, as one of its actions may still be running.
    if (menu_) menu_->deleteLater();
    menu_ = new MenuModel(signal_menu(target), this);
    return menu_;
}

QObject* ParameterRouteEditor::sliderGesture(int index, int which) {
    // The bound is the slider list, not the routes; `which` is 0 for the quiet strip and 1 for the
    // loud one.
    if (index < 0 || std::size_t(index) >= state_.sliders.size() || which < 0 || which > 1)
        return nullptr;
    const auto& pair = state_.sliders[std::size_t(index)];
    const panel_kit::StripGesture& g = which == 0 ? pair.quiet : pair.loud;
    // An unknown key gets a null slot here, which is filled just below; later calls with that key
    // return the same object until a sync drops it.
    auto& object = gestures_[g.key()];
    if (!object) {
        object = new panel_kit::StripGestureObject(this);
        object->gesture() = g;  // copies share the strip's state
    }
    return object;
}

void ParameterRouteEditor::routeToSignal(const QString& target, const QString& signal) {
    const auto id = signal_id_of(signal);
    if (!alive() || !id) return;
    route_to_signal(state_, target.toStdString(), *id);
    after_edit(true);
}

void ParameterRouteEditor::routeToNewSignal(const QString& target) {
    // The router is dereferenced below, so without one the call changes nothing and the owner is
    // not told.
    if (!alive() || !signals_ || !signals_->router()) return;
    route_to_new_signal(state_, *signals_->router(), signals_->router(), target.toStdString());
    after_edit(true);
    // Comes last, when the routes are stored and the owner has them.
    SignalsHost::redraw_all();
}

void ParameterRouteEditor::toggleRouteOpen(const QString& target) {
    if (!alive()) return;
    toggle_route_open(state_, target.toStdString());
    // Which row is open is not part of the routes, so the owner's callback is left out.
    after_edit(false);
}

void ParameterRouteEditor::removeRoute(int index) {
    // The sign is checked before the cast, where -1 would turn into a huge index.
    if (!alive() || index < 0) return;
    remove_route(state_, std::size_t(index));
    after_edit(true);
}

void ParameterRouteEditor::setRouteEnabled(int index, bool shown) {
    if (!alive() || index < 0) return;
    set_route_enabled(state_, std::size_t(index), shown);
    after_edit(true);
}

void ParameterRouteEditor::setRouteSignal(int index, const QString& signal) {
    // Text that yields no id leaves the route with the signal it has.
    const auto id = signal_id_of(signal);
    if (!alive() || index < 0 || !id) return;
    set_route_signal(state_, std::size_t(index), *id);
    after_edit(true);
}

void ParameterRouteEditor::setRouteNewSignal(int index) {
    if (!alive() || index < 0 || !signals_ || !signals_->router()) return;
    set_route_new_signal(state_, *signals_->router(), signals_->router(), std::size_t(index));
    after_edit(true);
    SignalsHost::redraw_all();
}

void ParameterRouteEditor::setRouteQuiet(int index, double value) {
    if (!alive() || index < 0) return;
    // Narrowed to float, the type route_range_view reads back. The full after_edit follows, so the
    // owner hears of each value set and not just the last one of a drag.
    set_route_quiet(state_, std::size_t(index), float(value));
    after_edit(true);
}

void ParameterRouteEditor::setRouteLoud(int index, double value) {
    if (!alive() || index < 0) return;
    set_route_loud(state_, std::size_t(index), float(value));
    after_edit(true);
}

}  // namespace zyv::panel_api
