#pragma once
// `ParameterRouteEditor` in QML: the route editor of a panel whose
// parameters follow signals, as its settings rows show it (each routable
// row's route button, signal menu and route block). It holds the panel's
// RouteEditorState, reaches the panel through a weak handle (every action
// does nothing once the panel is gone), edits the pool through the host's
// SignalsHost, and tells the panel after each change of its routes so it
// stores them with its configuration and redraws. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>

#include "panel_api/menu/menu.h"
#include "panel_api/routes/parameter_routes.h"
#include "panel_api/signals/signals_host.h"

namespace zyv::panel_kit {
class StripGestureObject;
}

namespace zyv::panel_api {

class MenuModel;

class ParameterRouteEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++ by the panel whose parameters it routes")
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(zyv::panel_api::SignalsHost* signalsHost READ signals_host CONSTANT)

public:
    using RoutesChanged = std::function<void(const std::vector<core::Route>&)>;
    /// `panel` is the weak handle of the host panel; `routes_changed` runs
    /// after every change of the route list.
    ParameterRouteEditor(std::vector<core::Route> routes, SignalsHost* signals,
                         QPointer<QObject> panel, RoutesChanged routes_changed,
                         QObject* parent = nullptr);

    const RouteEditorState& state() const { return state_; }
    int revision() const { return revision_; }
    SignalsHost* signals_host() const { return signals_; }

    /// Slider pairs follow the routes and the signal forms follow the pool;
    /// before the rows are built.
    Q_INVOKABLE void syncRouteEditor();
    /// Takes the host's list when it changed by another way (a preset, the
    /// row's own menu); the open route stays. Nothing when it is the same.
    void replace_routes(const std::vector<core::Route>& routes);

    /// {hasRoute, index, open, enabled} of a routable row.
    Q_INVOKABLE QVariantMap rowView(const QString& target) const;
    /// The open block's body: {found, chips [{id, label, selected}], gone,
    /// signalId, markerShown, markerPosition, quiet and loud {fraction,
    /// readout, typing}}.
    Q_INVOKABLE QVariantMap bodyView(int index) const;
    /// The right-click menu of a routable row: the pool's signals, none of
    /// them checked, a separator and "signal-add"; empty once the panel is
    /// gone. Every panel's routable rows take their menu from here.
    Menu signal_menu(const QString& target);
    /// signal_menu as a model, owned here until the next menu.
    Q_INVOKABLE QObject* signalMenu(const QString& target);
    /// Slider states of route `index` (0 Quiet, 1 Loud); null past the end.
    Q_INVOKABLE QObject* sliderGesture(int index, int which);

    Q_INVOKABLE void routeToSignal(const QString& target, const QString& signal);
    Q_INVOKABLE void routeToNewSignal(const QString& target);
    Q_INVOKABLE void toggleRouteOpen(const QString& target);
    Q_INVOKABLE void removeRoute(int index);
    Q_INVOKABLE void setRouteEnabled(int index, bool shown);
    Q_INVOKABLE void setRouteSignal(int index, const QString& signal);
    Q_INVOKABLE void setRouteNewSignal(int index);
    /// `value` 0 … 4 (the slider's value, or a typed percentage / 100).
    Q_INVOKABLE void setRouteQuiet(int index, double value);
    Q_INVOKABLE void setRouteLoud(int index, double value);

Q_SIGNALS:
    void changed();

private:
    bool alive() const { return !panel_.isNull(); }
    void after_edit(bool routes_changed);

    RouteEditorState state_;
    SignalsHost* signals_;
    QPointer<QObject> panel_;
    RoutesChanged routes_changed_;
    std::map<std::uint64_t, panel_kit::StripGestureObject*> gestures_;  // by strip key
    MenuModel* menu_ = nullptr;
    int revision_ = 0;
};

/// The texts and position of a Quiet or Loud slider over 0 … 4: the stored
/// value clamped, its whole percentage as "N%" and for typing.
QVariantMap route_range_view(float stored);

}  // namespace zyv::panel_api
