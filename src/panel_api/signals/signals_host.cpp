/*
 * Turns calls from QML into edits on the signal router, and the router's pool back into maps,
 * lists and texts that QML can show. Ids cross that border as decimal text; methods that take one
 * parse it first and, when that fails, return an empty, null or not-found result, or do nothing. A
 * pool edit goes to the router and then through edited(), after which each live host reconciles
 * with the pool, moves its revision and emits changed(). Open rows, a name edit in progress and
 * the slider states stay with one host and never reach the pool by themselves.
 */
#include "panel_api/signals/signals_host.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "i18n/messages.h"
#include "i18n/text_util.h"
#include "panel_api/menu/menu.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/signals/signal_pool_save.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/qml_types/inline_editor_object.h"
#include "panel_kit/qml_types/strip_object.h"
#include "services/player/player.h"
#include "viz/signals/signal_labels.h"
#include "viz/signals/signal_router.h"

namespace zyv::panel_api {

namespace {

using Kind = core::Source::Kind;

// Every live host, so that an edit in one draws them all again.
std::vector<SignalsHost*>& hosts() {
    // Built on first use, so it is ready whenever the first host registers itself. No lock guards
    // it, which holds as long as hosts live on the UI thread.
    static std::vector<SignalsHost*> all;
    return all;
}

// The result points into `pool`, so a caller must keep its snapshot in a named variable for as
// long as it uses the pointer.
const core::Signal* find_signal(const std::vector<core::Signal>& pool, std::uint64_t id) {
    for (const auto& s : pool)
        if (s.id == id) return &s;
    return nullptr;
}

}  // namespace

QString signal_id_text(std::uint64_t id) {
    return QString::number(id);
}

std::optional<std::uint64_t> signal_id_of(const QString& text) {
    const std::string s = text.toStdString();
    std::uint64_t id = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), id);
    // The whole text has to be the number: "12x" stops early and gives none instead of 12. A sign,
    // a leading space or a value beyond 64 bits already fails in from_chars.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return id;
}

SignalsHost::SignalsHost(std::shared_ptr<viz::SignalRouter> router,
                         QPointer<services::Player> player, QObject* parent)
    : QObject(parent),
      router_(std::move(router)),
      inline_(new panel_kit::InlineEditorObject(this)) {
    hosts().push_back(this);
    if (player) connect(player, &services::Player::changed, this, &SignalsHost::wake);
    // The forms' titles and numbers are written in the language of the view.
    panel_kit::on_language_change(this, [this] { redraw(); });
    // Fills the id list and the slider states at once, so the first drawing has rows without
    // waiting for a redraw.
    reconcile();
}

SignalsHost::~SignalsHost() {
    // redraw_all calls through the raw pointers in this list, so a host must leave it before it is
    // gone.
    std::erase(hosts(), this);
}

QObject* SignalsHost::inline_editor() const {
    return inline_;
}

QString SignalsHost::renaming_id() const {
    return rename_ ? signal_id_text(*rename_) : QString();
}

// Takes one snapshot and makes two passes: first it drops what belongs to ids that left, then it
// adds controls for new ids and rebuilds the id list. Without a router the pool counts as empty,
// so controls, open rows and ids all go.
void SignalsHost::reconcile() {
    const auto pool = router_ ? router_->signal_snapshot() : std::vector<core::Signal>{};
    std::set<std::uint64_t> present;
    for (const auto& s : pool) present.insert(s.id);
    for (auto it = controls_.begin(); it != controls_.end();) {
        if (present.contains(it->first)) {
            ++it;
            continue;
        }
        // A row of the view may still hold them until it goes itself.
        for (auto* g : it->second) g->deleteLater();
        // erase hands back the next entry, which is why the loop header does not advance the
        // iterator.
        it = controls_.erase(it);
    }
    std::erase_if(open_, [&](std::uint64_t id) { return !present.contains(id); });
    QStringList ids;
    for (const auto& s : pool) {
        if (!controls_.contains(s.id)) {
            std::array<panel_kit::StripGestureObject*, kSignalValueRows> made{};
            // Parented to this host, so states still in the map are destroyed along with it.
            for (auto& g : made) g = new panel_kit::StripGestureObject(this);
            controls_.emplace(s.id, made);
        }
        const QString id = signal_id_text(s.id);
        // Each id is listed once, at its first place in the pool, so no two rows share an id.
        if (!ids.contains(id)) ids.push_back(id);
    }
    // Order counts in this comparison: 1, 2 becoming 2, 1 emits, while a renamed signal does not.
    // The member is replaced before the emit, so a slot that reads signalIds gets the new list.
    if (ids != ids_) {
        ids_ = std::move(ids);
        Q_EMIT idsChanged();
    }
}

bool SignalsHost::keep_drawing() const {
    return router_ && (router_->signals_active() || router_->feed_recently_fed());
}

// The order matters: reconcile gives new signals their controls and the revision moves before
// changed() goes out, so a view that computes again in response finds both up to date.
void SignalsHost::redraw() {
    reconcile();
    ++revision_;
    Q_EMIT changed();
}

void SignalsHost::redraw_all() {
    // A copy: a redraw may make or drop views, and hosts with them.
    const auto all = hosts();
    for (SignalsHost* h : all) h->redraw();
}

// Call it after the router has taken the edit, because the redraws read the pool afresh and would
// otherwise show the old values.
void SignalsHost::edited() {
    save_signal_pool_later(router_);
    redraw_all();
}

// `row` indexes the array unchecked; gesture() tests the range of the number from QML before it
// calls this.
panel_kit::StripGestureObject* SignalsHost::control(std::uint64_t id, SignalValueRow row) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second[std::size_t(row)];
}

QVariantMap SignalsHost::rowView(const QString& id_text) const {
    const auto id = signal_id_of(id_text);
    const auto pool = router_ ? router_->signal_snapshot() : std::vector<core::Signal>{};
    const core::Signal* s = id ? find_signal(pool, *id) : nullptr;
    if (!s) return {{"found", false}};
    // Both sides of the `renaming` test are optionals. `id` holds a value by now, so a host with
    // no name edit compares as false.
    return {{"found", true},
            {"label", QString::fromStdString(viz::signal_label(*s))},
            {"open", open_.contains(*id)},
            {"renaming", rename_ == id},
            {"markerShown", s->threshold > 0.0f},
            {"markerPosition", double(viz::signal_gate(*s))}};
}

QVariantMap SignalsHost::editorView(const QString& id_text) const {
    const auto id = signal_id_of(id_text);
    // A signal that joined the pool since the last reconcile has no slider states yet and counts
    // as not found until they are made.
    if (!id || !controls_.contains(*id) || !router_) return {{"found", false}};
    const auto v = signal_editor_view(router_->signal_snapshot(), *id);
    if (!v) return {{"found", false}};
    QVariantList values;
    for (const auto& row : v->values) {
        // A row without a description carries an invalid QVariant, which QML sees as undefined and
        // can tell from an empty text.
        values.push_back(QVariantMap{
            {"row", int(row.row)},
            {"title", QString::fromStdString(i18n::tr(row.title_id))},
            {"description", row.description_id
                                ? QVariant(QString::fromStdString(i18n::tr(*row.description_id)))
                                : QVariant()},
            {"strip", double(row.strip)},
            {"shown", QString::fromStdString(row.shown)},
            {"typing", QString::fromStdString(row.typing)}});
    }
    return {{"found", true},
            {"kind", int(v->kind)},
            {"values", values},
            {"aggregate", v->kind == std::size_t(Kind::aggregate)},
            {"addsUpLabel", QString::fromStdString(v->adds_up_label)},
            {"addsUpEnabled", v->adds_up_enabled},
            {"note", v->note_id ? QString::fromStdString(i18n::tr(*v->note_id)) : QString()},
            {"resetOnTrack", v->reset_on_track}};
}

QObject* SignalsHost::gesture(const QString& id, int row) const {
    const auto signal = signal_id_of(id);
    if (!signal || row < 0 || row >= int(kSignalValueRows)) return nullptr;
    return control(*signal, SignalValueRow(row));
}

QVariantList SignalsHost::kindOptions() const {
    QVariantList out;
    for (const auto& o : signal_kind_options())
        out.push_back(QVariantMap{{"label", QString::fromStdString(i18n::tr(o.label_id))},
                                  {"value", int(o.kind)}});
    return out;
}

double SignalsHost::typedPosition(int row, double typed) const {
    // A row outside the form has no scale to convert with, so the typed number comes back as it
    // is.
    if (row < 0 || row >= int(kSignalValueRows)) return typed;
    return signal_typed_position(SignalValueRow(row), float(typed));
}

QString SignalsHost::addSignal() {
    if (!router_) return {};
    const auto [id, pool] = router_->add_signal({Kind::band, 30.0f, 120.0f}, 0.3f);
    reconcile();
    // The id goes in only once the signal is in the pool, since reconcile removes open ids that
    // the pool lacks.
    open_.insert(id);
    edited();
    return signal_id_text(id);
}

void SignalsHost::toggleOpen(const QString& id_text) {
    const auto id = signal_id_of(id_text);
    if (!id || rename_ == id) return;
    // erase returns how many ids it removed: 1 means the row was open and is now shut, 0 means it
    // was shut and gets opened.
    if (!open_.erase(*id)) open_.insert(*id);
    // Redraws this host alone, without a save, because open rows are not shared with other views.
    redraw();
}

void SignalsHost::removeSignal(const QString& id_text) {
    const auto id = signal_id_of(id_text);
    if (!id || !router_) return;
    router_->remove_signal(*id);
    // The signal's controls, open mark and list entry are not touched here; the reconcile that
    // edited() sets off clears them in every host.
    edited();
}

QString SignalsHost::beginRename(const QString& id_text) {
    const auto id = signal_id_of(id_text);
    if (!id || !router_) return {};
    const auto pool = router_->signal_snapshot();
    const core::Signal* s = find_signal(pool, *id);
    // The same row's field stays where it is; another row's records anew.
    if (rename_ != id) rename_bounds_.reset();
    rename_ = id;
    // Moves even when the same row starts again, so a press queued by pressSeen during the earlier
    // edit cannot end the new one.
    ++rename_serial_;
    redraw();
    return s ? QString::fromStdString(s->name) : QString();
}

void SignalsHost::renameEnter(const QString& text) {
    if (!rename_ || !router_) return;
    const std::string typed = text.toStdString();
    router_->rename_signal(*rename_, std::string(i18n::text::trim(typed)));
    // Cleared before the redraw, so the row is drawn without its field, and a dropRename that
    // follows from the lost focus finds nothing to do.
    rename_.reset();
    edited();
}

void SignalsHost::dropRename() {
    // Lost focus and an outside press can both report the end of one edit; the second call stops
    // here without another redraw.
    if (!rename_) return;
    rename_.reset();
    redraw();
}

void SignalsHost::setRenameBounds(qreal x, qreal y, qreal width, qreal height) {
    // A layout report that arrives after the edit has ended is ignored.
    if (rename_)
        rename_bounds_ = panel_kit::StripBounds{float(x), float(y), float(width), float(height)};
}

void SignalsHost::pressAt(qreal x, qreal y) {
    if (!rename_) return;
    const auto& b = rename_bounds_;
    // The edges count as inside: a field at x 10 with width 100 keeps the edit for presses from 10
    // to 110.
    const bool inside =
        b && x >= b->x && x <= b->x + b->width && y >= b->y && y <= b->y + b->height;
    if (!inside) dropRename();
}

void SignalsHost::pressSeen(qreal x, qreal y) {
    if (!rename_) return;
    // Queued, so it runs from the event loop after the current press has been delivered. The
    // serial is captured now: if it is 4 and the press itself starts another rename, the counter
    // reads 5 when the call runs and pressAt is skipped. Qt discards the call if this host is
    // destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, x, y, serial = rename_serial_] {
            if (serial == rename_serial_) pressAt(x, y);
        },
        Qt::QueuedConnection);
}

void SignalsHost::pickKind(const QString& id_text, int kind) {
    const auto id = signal_id_of(id_text);
    // A negative kind is refused here because the cast to size_t below would turn it into a huge
    // index.
    if (!id || !router_ || kind < 0) return;
    // Worked out from the pool as it stands before the kind changes.
    const auto fallback = default_aggregate_source(router_->signal_snapshot(), *id);
    router_->set_signal_kind(*id, std::size_t(kind), fallback);
    edited();
}

void SignalsHost::setValue(const QString& id_text, int row, double position) {
    const auto id = signal_id_of(id_text);
    if (!id || !router_) return;
    const float v = float(position);
    switch (SignalValueRow(row)) {
        case SignalValueRow::low: router_->set_band_low(*id, v); break;
        case SignalValueRow::high: router_->set_band_high(*id, v); break;
        case SignalValueRow::response: router_->set_signal_smooth(*id, v); break;
        case SignalValueRow::threshold: router_->set_signal_threshold(*id, v); break;
        case SignalValueRow::rate: router_->set_aggregate_rate(*id, v); break;
        // An unknown row leaves before edited(), so it causes neither a save nor a redraw.
        default: return;
    }
    edited();
}

void SignalsHost::setAggregateSource(const QString& id_text, const QString& source_text) {
    const auto id = signal_id_of(id_text);
    const auto source = signal_id_of(source_text);
    if (!id || !source || !router_) return;
    router_->set_aggregate_source(*id, *source);
    edited();
}

QObject* SignalsHost::aggregateMenu(const QString& id_text) {
    const auto id = signal_id_of(id_text);
    if (!id || !router_) return nullptr;
    const auto v = signal_editor_view(router_->signal_snapshot(), *id);
    if (!v || v->candidates.empty()) return nullptr;
    Menu menu;
    for (const auto& c : v->candidates) {
        MenuEntry e;
        e.id = "aggregate-candidate-" + std::to_string(c.id);
        e.label = c.label;
        // Copied into the entry, so the check mark shows the state at the time the menu was built.
        const bool checked = c.checked;
        e.checked = [checked] { return checked; };
        // Holds ids and a guarded pointer instead of the signal or a bare `this`, so an entry
        // chosen after the host is gone does nothing.
        e.action = [host = QPointer<SignalsHost>(this), signal = *id, source = c.id] {
            if (host) host->setAggregateSource(signal_id_text(signal), signal_id_text(source));
        };
        menu.add(std::move(e));
    }
    // Deleted later, not at once, so a view still using the former menu in this turn of the event
    // loop does not lose it midway.
    if (menu_) menu_->deleteLater();
    menu_ = new MenuModel(std::move(menu), this);
    return menu_;
}

void SignalsHost::toggleResetOnTrack(const QString& id_text, bool shown) {
    const auto id = signal_id_of(id_text);
    if (!id || !router_) return;
    // Starts from what the view showed, not from the pool: a switch seen as on is stored as off
    // even if another window changed it meanwhile.
    router_->set_reset_on_track(*id, !shown);
    edited();
}

void SignalsHost::flush(const QString& id_text) {
    const auto id = signal_id_of(id_text);
    if (!id || !router_) return;
    router_->reset_signal(*id);
    redraw_all();
}

}  // namespace zyv::panel_api
