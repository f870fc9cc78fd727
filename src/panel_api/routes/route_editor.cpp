/*
 * Serves the rows of a route list from a local copy of the host's routes and slot labels. Changes
 * to a route travel as small functions through `apply`, which runs them on the host's list and
 * then calls `refresh` to read the result back. `refresh` also fits the row state to the new
 * count, releases slider objects no row uses and emits `changed`. Rows, menus and edits identify a
 * route by its position, so a position means the same route only until the list changes.
 */
#include "panel_api/routes/route_editor.h"

#include "i18n/messages.h"
#include "panel_api/menu/menu.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/routes/parameter_route_editor.h"
#include "panel_api/signals/signals_host.h"
#include "panel_kit/qml_types/strip_object.h"
#include "viz/signals/signal_labels.h"
#include "viz/signals/signal_router.h"

namespace zyv::panel_api {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

RouteEditor::RouteEditor(QString id_prefix, SignalsHost* signals, SlotRoutesSource source,
                         QObject* parent)
    : QObject(parent),
      prefix_(std::move(id_prefix)),
      signals_(signals),
      source_(std::move(source)) {
    // A pool change alters signal names and markers in the rows, so it takes the same path as a
    // route change. Without a signals host the editor works as if the pool were empty.
    if (signals_) connect(signals_, &SignalsHost::changed, this, &RouteEditor::refresh);
    refresh();
}

void RouteEditor::refresh() {
    routes_ = source_.routes ? source_.routes() : std::vector<core::Route>{};
    labels_ = source_.labels ? source_.labels() : viz::SlotLabels{};
    // The rows are cut to the new count first, so that the scan below no longer finds the keys of
    // dropped rows and their objects stay behind in `gestures_`.
    resize_slot_route_rows(rows_, routes_.size());
    std::map<std::uint64_t, panel_kit::StripGestureObject*> kept;
    for (const auto& row : rows_.sliders)
        for (const auto* g : {&row.quiet, &row.loud})
            if (auto it = gestures_.find(g->key()); it != gestures_.end()) {
                // Copied before the erase, which invalidates the iterator.
                kept.insert(*it);
                gestures_.erase(it);
            }
    // What is left belongs to no row. Deletion waits for the event loop, because a handler of such
    // an object may still be running.
    for (auto& [key, object] : gestures_) object->deleteLater();
    gestures_ = std::move(kept);
    // Raised before the signal, so bindings that react to `changed` read the new number.
    ++revision_;
    Q_EMIT changed();
}

bool RouteEditor::add_enabled() const {
    return viz::first_free_slot(routes_).has_value();
}

QString RouteEditor::empty_note() const {
    return routes_.empty() ? QString::fromStdString(i18n::tr("route-nothing-routed")) : QString();
}

QString RouteEditor::full_note() const {
    return add_enabled() ? QString() : QString::fromStdString(i18n::tr("route-all-slots-routed"));
}

QVariantMap RouteEditor::rowView(int i) const {
    // Past the list the map holds `found` alone, so a caller has to test it before reading other
    // keys.
    if (i < 0 || std::size_t(i) >= routes_.size()) return {{"found", false}};
    const auto& route = routes_[std::size_t(i)];
    const auto pool = signals_ && signals_->router() ? signals_->router()->signal_snapshot()
                                                     : std::vector<core::Signal>{};
    const auto slot = viz::slot_target_index(route.target);
    // Points into `pool`, which therefore has to stay alive until the map is built.
    const core::Signal* entry = nullptr;
    for (const auto& s : pool)
        if (s.id == route.signal) {
            entry = &s;
            break;
        }
    const std::string slot_label = slot ? viz::slot_display_label(labels_, *slot) : "";
    const std::string signal_label = entry ? viz::signal_label(*entry) : "";
    // `gone` is set only when the pool has signals but not the followed one; an empty pool is told
    // by `poolEmpty` instead. The signal id goes out as text because a JavaScript number cannot
    // hold every 64-bit integer exactly.
    return {
        {"found", true},
        {"open", slot_route_row_is_open(rows_, std::size_t(i))},
        {"enabled", route.enabled},
        {"slotText", slot ? text(slot_label) : text(i18n::tr("route-unrouted"))},
        {"signalText", entry ? text(signal_label) : text(i18n::tr("route-no-signal"))},
        {"slotCaption", slot ? text(slot_label) : text(i18n::tr("route-pick-slot"))},
        {"slotPlaceholder", !slot},
        {"poolEmpty", pool.empty()},
        {"signalCaption", entry ? text(signal_label) : text(i18n::tr("route-pick-signal"))},
        {"signalPlaceholder", entry == nullptr},
        {"gone", !pool.empty() && entry == nullptr},
        {"meter", entry != nullptr},
        {"signalId", signal_id_text(route.signal)},
        {"markerShown", entry && entry->threshold > 0.0f},
        {"markerPosition", entry ? double(viz::signal_gate(*entry)) : 0.0},
        {"sliders", std::size_t(i) < rows_.sliders.size()},
        {"quiet", route_range_view(route.from)},
        {"loud", route_range_view(route.to)},
    };
}

MenuModel* RouteEditor::keep_menu(MenuModel* menu) {
    // Both pickers share this one place, so making either menu releases the one before. The
    // release is deferred since the old menu may still be in use by the caller.
    if (menu_) menu_->deleteLater();
    menu_ = menu;
    return menu_;
}

QObject* RouteEditor::slotMenu(int i) {
    if (i < 0 || std::size_t(i) >= routes_.size()) return nullptr;
    const auto current = viz::slot_target_index(routes_[std::size_t(i)].target);
    Menu menu;
    // Becomes null when the editor is destroyed, so an action run after that does nothing.
    QPointer<RouteEditor> self(this);
    for (std::size_t k = 0; k < viz::kSlotCount; ++k) {
        MenuEntry e;
        e.id = "route-slot-" + std::to_string(k);
        e.label = viz::slot_display_label(labels_, k);
        // The mark is computed once, when the menu is built. A target that is not a slot leaves
        // `current` empty, and no entry is checked.
        e.checked = [checked = current == k] { return checked; };
        e.action = [self, i, k] {
            if (self) self->setSlot(i, int(k));
        };
        menu.add(std::move(e));
    }
    return keep_menu(new MenuModel(std::move(menu), this));
}

QObject* RouteEditor::signalMenu(int i) {
    if (i < 0 || std::size_t(i) >= routes_.size()) return nullptr;
    const std::uint64_t followed = routes_[std::size_t(i)].signal;
    const auto pool = signals_ && signals_->router() ? signals_->router()->signal_snapshot()
                                                     : std::vector<core::Signal>{};
    Menu menu;
    QPointer<RouteEditor> self(this);
    for (const auto& s : pool) {
        MenuEntry e;
        e.id = "route-signal-" + std::to_string(s.id);
        e.label = viz::signal_label(s);
        e.checked = [checked = s.id == followed] { return checked; };
        e.action = [self, i, id = s.id] {
            if (self) self->setSignal(i, signal_id_text(id));
        };
        menu.add(std::move(e));
    }
    // With an empty pool the menu still offers the entry that leads to the signals window.
    menu.separator();
    menu.action("route-create-signal", i18n::tr("route-create-signal"), "",
                [] { open_signals_window(); });
    return keep_menu(new MenuModel(std::move(menu), this));
}

QObject* RouteEditor::sliderGesture(int i, int which) {
    if (i < 0 || std::size_t(i) >= rows_.sliders.size() || which < 0 || which > 1) return nullptr;
    const auto& row = rows_.sliders[std::size_t(i)];
    const panel_kit::StripGesture& g = which == 0 ? row.quiet : row.loud;
    // A new key gets a null pointer here, which the next step fills. Since the key belongs to the
    // strip and not to the row number, a row that moves up after a deletion finds its own object
    // again.
    auto& object = gestures_[g.key()];
    if (!object) {
        object = new panel_kit::StripGestureObject(this);
        object->gesture() = g;  // copies share the strip's state
    }
    return object;
}

std::optional<std::size_t> RouteEditor::apply(const SlotRouteEdit& edit) {
    // Without a hook nothing is edited and nothing is read again; callers see the same empty
    // result as from an edit that returns no index.
    if (!source_.apply) return std::nullopt;
    auto result = source_.apply(edit);
    refresh();
    return result;
}

void RouteEditor::toggleRow(int i) {
    if (i < 0) return;
    // Open rows are the editor's own state, so the host is not asked and the routes are not read
    // again; only the views are renewed.
    toggle_slot_route_row(rows_, std::size_t(i));
    ++revision_;
    Q_EMIT changed();
}

void RouteEditor::setEnabled(int i, bool shown) {
    if (i < 0) return;
    apply([i, shown](std::vector<core::Route>& routes) {
        // `shown` is what the switch displayed before the click, hence the negation.
        set_slot_route_enabled(routes, std::size_t(i), !shown);
        return std::optional<std::size_t>();
    });
}

void RouteEditor::deleteRoute(int i) {
    if (i < 0) return;
    // The rows below keep their open state and sliders, one place up.
    remove_slot_route_row(rows_, std::size_t(i));
    apply([i](std::vector<core::Route>& routes) {
        delete_slot_route(routes, std::size_t(i));
        return std::optional<std::size_t>();
    });
}

void RouteEditor::setSlot(int i, int slot) {
    // A negative number would turn into a huge index when cast to `std::size_t`.
    if (i < 0 || slot < 0) return;
    apply([i, slot](std::vector<core::Route>& routes) {
        set_slot_route_slot(routes, std::size_t(i), std::size_t(slot));
        return std::optional<std::size_t>();
    });
}

void RouteEditor::setSignal(int i, const QString& signal) {
    const auto id = signal_id_of(signal);
    // Text that yields no id changes nothing.
    if (i < 0 || !id) return;
    apply([i, id = *id](std::vector<core::Route>& routes) {
        set_slot_route_signal(routes, std::size_t(i), id);
        return std::optional<std::size_t>();
    });
}

void RouteEditor::setQuiet(int i, double value) {
    if (i < 0) return;
    apply([i, value](std::vector<core::Route>& routes) {
        set_slot_route_quiet(routes, std::size_t(i), float(value));
        return std::optional<std::size_t>();
    });
}

void RouteEditor::setLoud(int i, double value) {
    if (i < 0) return;
    apply([i, value](std::vector<core::Route>& routes) {
        set_slot_route_loud(routes, std::size_t(i), float(value));
        return std::optional<std::size_t>();
    });
}

void RouteEditor::addRoute() {
    if (!add_enabled()) return;
    std::optional<std::uint64_t> first;
    if (signals_ && signals_->router()) {
        const auto pool = signals_->router()->signal_snapshot();
        // Taken from the pool at the time of the call; with an empty pool `first` stays empty and
        // the edit chooses the fallback.
        if (!pool.empty()) first = pool.front().id;
    }
    const auto index = apply([first](std::vector<core::Route>& routes) {
        return std::optional<std::size_t>(add_slot_route(routes, first));
    });
    if (!index) return;
    // Makes sure the new row has a slider pair before it is opened: index 3 needs four rows. The
    // refresh inside `apply` announced the route while its row was still closed, so a second one
    // follows to show it open.
    resize_slot_route_rows(rows_, *index + 1);
    open_only_slot_route_row(rows_, *index);
    refresh();
}

void RouteEditor::openSignals() {
    open_signals_window();
}

}  // namespace zyv::panel_api
