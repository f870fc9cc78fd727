#pragma once
// `SignalsHost` in QML: what a view that edits the signal pool keeps (the
// pool list of the signals window, the route editors' inline signal forms):
// the workspace's router, the view's one in-place value editor, the slider
// states of every pool signal's form, which rows are open and which name is
// being edited. Its views are computed from a fresh copy of the pool at each
// drawing; every control runs one pool edit on the router, schedules the
// save and asks every host to draw again (an edit in one window shows in the
// others). Made in C++ with the router from the panel context; UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "panel_api/signals/signal_editor_view.h"
#include "panel_kit/slider/strip_gesture.h"
#include "services/player/player.h"

namespace zyv::viz {
class SignalRouter;
}
namespace zyv::panel_kit {
class InlineEditorObject;
class StripGestureObject;
}  // namespace zyv::panel_kit

namespace zyv::panel_api {

class MenuModel;

class SignalsHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++ over the workspace's signal router")
    /// Moves at every drawing request; views read it to compute again.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    /// The pool's ids in pool order (decimal texts); changes only when ids
    /// come or go, so rows keep their items while signals are edited.
    Q_PROPERTY(QStringList signalIds READ signal_ids NOTIFY idsChanged)
    Q_PROPERTY(QObject* inlineEditor READ inline_editor CONSTANT)
    /// The signal whose name is being edited ("" while none).
    Q_PROPERTY(QString renamingId READ renaming_id NOTIFY changed)

public:
    /// `player` (may be null) wakes the meters when playback changes.
    SignalsHost(std::shared_ptr<viz::SignalRouter> router, QPointer<services::Player> player,
                QObject* parent = nullptr);
    ~SignalsHost() override;

    const std::shared_ptr<viz::SignalRouter>& router() const { return router_; }
    int revision() const { return revision_; }
    QStringList signal_ids() const { return ids_; }
    QObject* inline_editor() const;
    QString renaming_id() const;

    /// Controls and open rows follow the pool: entries of ids that left it
    /// go, new signals get fresh slider states. Run before every drawing.
    void reconcile();
    /// Whether the meters should ask for another frame: some signal still
    /// moves or new audio arrived lately.
    bool keep_drawing() const;
    /// The open rows (not saved).
    const std::set<std::uint64_t>& open_rows() const { return open_; }
    bool has_controls(std::uint64_t id) const { return controls_.contains(id); }

    // ---- views
    /// {found, label, open, renaming, markerShown, markerPosition}.
    Q_INVOKABLE QVariantMap rowView(const QString& id) const;
    /// The form (signal_editor_view) as values; {found: false} without the
    /// signal or its controls.
    Q_INVOKABLE QVariantMap editorView(const QString& id) const;
    /// Slider state `row` (SignalValueRow) of the signal's form; null without
    /// controls.
    Q_INVOKABLE QObject* gesture(const QString& id, int row) const;
    /// [{label, value}] of the source picker.
    Q_INVOKABLE QVariantList kindOptions() const;
    /// signal_typed_position of a typed number.
    Q_INVOKABLE double typedPosition(int row, double typed) const;

    // ---- the pool list's actions
    /// A band 30 … 120 Hz at smooth 0.3, added open; its id.
    Q_INVOKABLE QString addSignal();
    Q_INVOKABLE void toggleOpen(const QString& id);
    Q_INVOKABLE void removeSignal(const QString& id);
    /// Starts editing the name (an earlier edit dropped unapplied); the text
    /// the field starts with: the stored name, untrimmed.
    Q_INVOKABLE QString beginRename(const QString& id);
    /// Enter in the name field: the trimmed text becomes the name.
    Q_INVOKABLE void renameEnter(const QString& text);
    /// Focus left the field, or a press landed outside it: no rename.
    Q_INVOKABLE void dropRename();
    /// Where the name field was laid out (window pixels).
    Q_INVOKABLE void setRenameBounds(qreal x, qreal y, qreal width, qreal height);
    /// A press anywhere in the window: outside the field (or before it was
    /// laid out) it drops the name edit.
    Q_INVOKABLE void pressAt(qreal x, qreal y);
    /// A press as the field's watcher sees it, before the items under the
    /// pointer: they get it first (the row's own header stays shut while its
    /// name is edited), then pressAt runs, unless another edit began since.
    Q_INVOKABLE void pressSeen(qreal x, qreal y);

    // ---- the form's controls
    Q_INVOKABLE void pickKind(const QString& id, int kind);
    /// A strip or typed value of row `row` at control value `position`.
    Q_INVOKABLE void setValue(const QString& id, int row, double position);
    Q_INVOKABLE void setAggregateSource(const QString& id, const QString& source);
    /// The Adds Up menu: every other signal, the followed one checked; owned
    /// by this host until the next menu.
    Q_INVOKABLE QObject* aggregateMenu(const QString& id);
    /// The switch showed `shown`; it becomes the opposite.
    Q_INVOKABLE void toggleResetOnTrack(const QString& id, bool shown);
    /// Back to zero (a total drains); nothing to save.
    Q_INVOKABLE void flush(const QString& id);

    /// Every host draws again (after an edit made anywhere).
    static void redraw_all();

Q_SIGNALS:
    void changed();
    void idsChanged();
    /// Playback changed: meters paint again and go on while audio moves.
    void wake();

private:
    void redraw();
    void edited();  // save, then every host draws again
    panel_kit::StripGestureObject* control(std::uint64_t id, SignalValueRow row) const;

    std::shared_ptr<viz::SignalRouter> router_;
    panel_kit::InlineEditorObject* inline_;
    std::map<std::uint64_t, std::array<panel_kit::StripGestureObject*, kSignalValueRows>> controls_;
    std::set<std::uint64_t> open_;
    std::optional<std::uint64_t> rename_;
    std::optional<panel_kit::StripBounds> rename_bounds_;
    std::uint64_t rename_serial_ = 0;  // moves at every beginRename
    QStringList ids_;
    int revision_ = 0;
    MenuModel* menu_ = nullptr;
};

/// A signal id as QML holds it (64 bits do not fit a JS number), and back;
/// a text that is no id gives none.
QString signal_id_text(std::uint64_t id);
std::optional<std::uint64_t> signal_id_of(const QString& text);

}  // namespace zyv::panel_api
