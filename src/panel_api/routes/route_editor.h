#pragma once
// `RouteEditor` in QML: the list of the routes that feed a shader's sixteen
// slots, with the "Add Route" button of its section. It never writes the
// panel's settings: it reads the routes from its host page at each drawing
// and sends each change as an edit through the host's route-edit hook. Its
// own state is the rows' (open rows, Quiet and Loud slider states), kept
// between drawings. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>

#include "panel_api/routes/routes_edit.h"
#include "panel_api/signals/signals_host.h"
#include "viz/signals/shader_slots.h"

namespace zyv::panel_kit {
class StripGestureObject;
}

namespace zyv::panel_api {

class MenuModel;

/// An edit of a shader's route list; add gives the new route's index.
using SlotRouteEdit = std::function<std::optional<std::size_t>(std::vector<core::Route>&)>;

/// What the host page hands the editor: the routes and slot labels as they
/// are now, and the hook that applies an edit to the panel's routes (and
/// returns the edit's result).
struct SlotRoutesSource {
    std::function<std::vector<core::Route>()> routes;
    std::function<viz::SlotLabels()> labels;
    std::function<std::optional<std::size_t>(const SlotRouteEdit&)> apply;
};

class RouteEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++ by the page that shows a shader's routes")
    Q_PROPERTY(QString idPrefix READ id_prefix CONSTANT)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(int routeCount READ route_count NOTIFY changed)
    /// {enabled}: "Add Route" is off while all sixteen slots are taken.
    Q_PROPERTY(bool addEnabled READ add_enabled NOTIFY changed)
    Q_PROPERTY(QString emptyNote READ empty_note NOTIFY changed)
    Q_PROPERTY(QString fullNote READ full_note NOTIFY changed)
    Q_PROPERTY(zyv::panel_api::SignalsHost* signalsHost READ signals_host CONSTANT)

public:
    RouteEditor(QString id_prefix, SignalsHost* signals, SlotRoutesSource source,
                QObject* parent = nullptr);

    QString id_prefix() const { return prefix_; }
    int revision() const { return revision_; }
    int route_count() const { return int(routes_.size()); }
    bool add_enabled() const;
    QString empty_note() const;
    QString full_note() const;
    SignalsHost* signals_host() const { return signals_; }
    const SlotRouteRows& rows() const { return rows_; }

    /// Reads the routes again (the host page calls it when they changed
    /// elsewhere); the rows follow their number.
    Q_INVOKABLE void refresh();

    /// Row `i`: {found, open, enabled, slotText, signalText, slotCaption,
    /// slotPlaceholder, poolEmpty, signalCaption, signalPlaceholder, gone,
    /// meter, signalId, markerShown, markerPosition, sliders, quiet, loud}.
    Q_INVOKABLE QVariantMap rowView(int i) const;
    /// The slot picker's menu: the sixteen slots, the route's own checked.
    Q_INVOKABLE QObject* slotMenu(int i);
    /// The signal picker's menu: the pool (the followed one checked), a
    /// separator and "route-create-signal", which opens the signals window.
    Q_INVOKABLE QObject* signalMenu(int i);
    Q_INVOKABLE QObject* sliderGesture(int i, int which);

    Q_INVOKABLE void toggleRow(int i);
    Q_INVOKABLE void setEnabled(int i, bool shown);
    Q_INVOKABLE void deleteRoute(int i);
    Q_INVOKABLE void setSlot(int i, int slot);
    Q_INVOKABLE void setSignal(int i, const QString& signal);
    Q_INVOKABLE void setQuiet(int i, double value);
    Q_INVOKABLE void setLoud(int i, double value);
    /// On the first pool signal (fixed when the button was drawn, 0 with an
    /// empty pool); the new row opens alone.
    Q_INVOKABLE void addRoute();
    Q_INVOKABLE void openSignals();

Q_SIGNALS:
    void changed();

private:
    std::optional<std::size_t> apply(const SlotRouteEdit& edit);
    MenuModel* keep_menu(MenuModel* menu);

    QString prefix_;
    SignalsHost* signals_;
    SlotRoutesSource source_;
    std::vector<core::Route> routes_;
    viz::SlotLabels labels_;
    SlotRouteRows rows_;
    std::map<std::uint64_t, panel_kit::StripGestureObject*> gestures_;
    MenuModel* menu_ = nullptr;
    int revision_ = 0;
};

}  // namespace zyv::panel_api
