/*
 * Turns the typed query into library results, plays what is picked and holds the state the view
 * reads. A new query, scope or library goes through refresh(), which takes fresh snapshots, raises
 * the generation and hands a search to the thread pool; apply() receives the answer on the UI
 * thread and replaces results, selection and covers together. In between busy() is true and the
 * earlier results stay up. Result indexes count the groups first and the tracks after them, and
 * playing, selection, model and row menu share that numbering.
 */
#include "app/quick_play/quick_play.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QVariantMap>

#include <random>

#include "app/quick_play/quick_play_menu.h"
#include "app/quick_play/quick_play_model.h"
#include "core/settings/settings.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "panel_api/menu/menu_model.h"
#include "panel_kit/i18n/i18n.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/thumbs/thumbs.h"
#include "services/unknown_resolver/unknown_resolver.h"

namespace zyv::quick_play {

namespace {

// Same order as Option: options() uses one index for both, so a new option goes at the same place
// in each.
constexpr const char* kOptionIds[] = {"quick-play-cover", "quick-play-subtitle",
                                      "quick-play-duration", "quick-play-comfortable-rows"};

// Returns a reference into the caller's config, so a write through it changes that config.
// comfortable is returned after the switch, which gives every path a return value.
bool& option_field(core::QuickPlayConfig& c, Option o) {
    switch (o) {
        case Option::cover: return c.show_cover;
        case Option::subtitle: return c.show_subtitle;
        case Option::duration: return c.show_duration;
        case Option::comfortable: break;
    }
    return c.comfortable;
}

// One draw fills the upper 32 bits, the second is mixed into the lower 32.
std::uint64_t fresh_seed() {
    static std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

}  // namespace

int row_units(const core::QuickPlayConfig& config) {
    return (config.comfortable ? 40 : 30) + (config.show_subtitle ? 14 : 0);
}

// Clamped before the cast, so a huge total cannot overflow int: 0 gives 1, 9 gives 9, 200 gives
// 14.
int modal_rows(std::size_t total) {
    return int(std::clamp<std::size_t>(total, 1, 14));
}

QStringList field_chips() {
    QStringList out;
    // The colon ends the chip so that the value can be typed right behind it, as in "artist:".
    for (const char* name : {"title", "artist", "albumartist", "album", "genre", "year", "folder",
                             "codec", "source", "comment", "rating", "plays", "added"})
        out << QString::fromLatin1(name) + ':';
    return out;
}

// The trailing space closes the term, so "-year " can be followed by another one at once.
QStringList absent_chips() {
    QStringList out;
    for (const char* name :
         {"year", "genre", "artist", "albumartist", "album", "title", "rating", "plays"})
        out << '-' + QString::fromLatin1(name) + ' ';
    return out;
}

// The model has to exist before the refresh() at the end, because without a library that call
// reaches apply(), and so model_->reset(), before it returns. The connections name this object as
// their context, so they end with it.
QuickPlay::QuickPlay(panel_api::PanelContext context, QObject* parent)
    : QObject(parent),
      context_(std::move(context)),
      config_(core::load_settings().look.bundle.appearance.quick_play),
      model_(new QuickPlayModel(*this)) {
    // Its texts are looked up as they are read: a new language is read again.
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
    // A fresh provider after each change of the library keeps its years current.
    completions_.set_provider(panel_api::suggest::query_completions_for(context_.library));
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent event) {
                    // Only a changed library needs a new search; other events just make the view
                    // read its properties again and leave results and selection alone.
                    if (event == services::LibraryEvent::Changed) {
                        completions_.set_provider(
                            panel_api::suggest::query_completions_for(context_.library));
                        refresh();
                    } else {
                        Q_EMIT changed();
                    }
                });
    if (context_.thumbs)
        connect(context_.thumbs.data(), &services::Thumbs::changed, this,
                [this] { model_->covers_changed(); });
    refresh();
}

QuickPlay::~QuickPlay() = default;

QObject* QuickPlay::model_object() const {
    return model_;
}

// The embedded property is CONSTANT and nothing is signalled here, so this must be called before
// the view reads it.
void QuickPlay::set_embedded() {
    embedded_ = true;
}

void QuickPlay::set_scope(QuickPlayScope scope) {
    scope_ = std::move(scope);
    refresh();
}

void QuickPlay::clear_scope() {
    scope_.reset();
    refresh();
}

// Announces the text so that the field takes it over. The field may report the same text back
// through edit(), which ignores it, so one change does not start two searches.
void QuickPlay::set_query(const QString& text) {
    query_ = text;
    Q_EMIT queryChanged();
    refresh();
}

// The text comes from the field, which already shows it, so queryChanged is not emitted.
void QuickPlay::edit(const QString& text) {
    if (text == query_) return;
    query_ = text;
    refresh();
}

void QuickPlay::reload_projection() {
    projection_ = context_.library ? context_.library->projection() : nullptr;
    order_ = context_.library ? context_.library->order() : nullptr;
}

// Raising the generation makes busy() true and outdates searches still running; they are not
// stopped, their answers are dropped on arrival. Without a library an empty result is applied at
// once under the new number, so busy() does not stay true.
void QuickPlay::refresh() {
    reload_projection();
    const std::uint64_t generation = ++generation_;
    if (!projection_ || !order_) {
        apply(generation, Results{});
        return;
    }
    Q_EMIT changed();
    // The worker holds its own share of the snapshot; the prompt may be gone
    // by the time it answers, so the answer goes through the application
    // and finds the prompt by a guarded pointer.
    TrackSearch wider;
    // The last search can narrow this one only if its row numbers belong to the same projection.
    // After a library change they may mean other tracks, so the search then starts from an empty
    // TrackSearch. It is a copy, since results_ stays on show until the answer lands.
    if (results_projection_ == projection_) wider = results_.search;
    // Query, scope and seed are copied in here on the UI thread; the worker reads no member of the
    // prompt.
    auto task = [self = QPointer<QuickPlay>(this), generation, projection = projection_,
                 order = order_, query = query_.toStdString(), scope = scope_, seed = fresh_seed(),
                 wider = std::move(wider)]() mutable {
        auto found = std::make_shared<Results>(
            find_results(*projection, *order, query, scope ? &*scope : nullptr, seed, &wider));
        // The pointer is tested inside the queued call, on the UI thread where the prompt lives,
        // so the prompt cannot go away between the test and apply().
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self = std::move(self), generation, projection = std::move(projection), found] {
                if (self) self->apply(generation, std::move(*found), std::move(projection));
            },
            Qt::QueuedConnection);
    };
    QThreadPool::globalInstance()->start(std::move(task));
}

// With searches 4 and 5 under way, answer 4 is dropped and busy() stays true until 5 lands.
// Selection and covers are reset along with the results because they describe the old ones, and
// the model is reset after results_ is set because it takes its row count from there.
void QuickPlay::apply(std::uint64_t generation, Results results,
                      std::shared_ptr<const Projection> found_on) {
    // Only the newest search lands; an older answer is dropped.
    if (generation != generation_) return;
    applied_ = generation;
    results_ = std::move(results);
    results_projection_ = std::move(found_on);
    covers_.clear();
    selection_.reset();
    status_.clear();
    model_->reset();
    Q_EMIT changed();
    Q_EMIT scrollTo(0);
    // An Enter stays pending over further typing and plays what the newest query finds. This comes
    // last because playing may emit dismissed, on which the host may drop the prompt; no member is
    // touched afterwards.
    if (play_pending_) {
        play_pending_ = false;
        play_from(selection_.cursor);
    }
}

// Playing while busy would pick from the results of an earlier query, so the wish is only noted.
// With nothing selected Enter does nothing, although the cursor still has a position.
void QuickPlay::submit() {
    if (busy()) {
        play_pending_ = true;
        return;
    }
    if (!selection_.selected.empty()) play_from(selection_.cursor);
}

void QuickPlay::play_from(std::size_t index) {
    if (!projection_ || !order_ || index >= results_.total()) return;
    const auto rows = play_rows(results_, *projection_, *order_, index);
    std::vector<TrackId> ids;
    ids.reserve(rows.size());
    // Rows past the end of the current projection are left out rather than read out of bounds.
    for (RowIndex row : rows)
        if (row < projection_->row_count()) ids.push_back(projection_->ids[row]);
    play_ids(ids);
}

// If the lookup fails, the message goes to the status line and the prompt stays open; the next
// applied search clears it. Otherwise a modal prompt is dismissed even when there is no player or
// no item came back, while an embedded one stays.
void QuickPlay::play_ids(const std::vector<TrackId>& ids) {
    if (ids.empty() || !context_.library) return;
    auto found = context_.library->resolve_queue_items(ids);
    if (!found) {
        status_ = QString::fromStdString("library: " + found.error().message);
        Q_EMIT changed();
        return;
    }
    std::vector<services::ItemKey> items;
    items.reserve(found->size());
    for (const auto& at : *found) items.push_back(services::item_of(at));
    if (context_.player && !items.empty()) context_.player->play_items(std::move(items), 0);
    if (!embedded_) Q_EMIT dismissed();
}

std::vector<TrackId> QuickPlay::chosen_track_ids() const {
    if (!projection_ || !order_) return {};
    return quick_play::chosen_track_ids(results_, *projection_, *order_, selection_.selected);
}

// A track without a path is remembered as well, with an empty value, so that repainting its row
// does not ask the library again. Of several paths the last one is the key.
std::optional<std::string> QuickPlay::cover_key(RowIndex row) {
    if (!projection_ || row >= projection_->row_count()) return std::nullopt;
    const TrackId id = projection_->ids[row];
    if (auto it = covers_.find(id); it != covers_.end()) return it->second;
    std::optional<std::string> key;
    if (context_.library)
        if (auto paths = context_.library->catalog_track_paths({id}); paths && !paths->empty())
            key = paths->back();
    covers_.emplace(id, key);
    return key;
}

QVariant QuickPlay::cover_image(RowIndex row) {
    if (!context_.thumbs) return {};
    const auto key = cover_key(row);
    if (!key) return {};
    const auto cover = context_.thumbs->thumbnail(*key);
    if (cover.state == services::ThumbLookup::State::Ready && cover.picture)
        return cover.picture->image;
    return {};
}

QString QuickPlay::empty_text() const {
    // These two lines read in English in every language.
    return query_.isEmpty() ? QStringLiteral("The library is empty") : QStringLiteral("No matches");
}

QString QuickPlay::scope_label() const {
    return scope_ ? QString::fromStdString(scope_->label) : QString();
}

QVariantList QuickPlay::options() const {
    QVariantList out;
    // option_field() needs a config it may write to, so this const method reads from a copy.
    core::QuickPlayConfig c = config_;
    for (int i = 0; i < 4; ++i) {
        QVariantMap m;
        m["id"] = QString::fromLatin1(kOptionIds[i]);
        m["on"] = option_field(c, Option(i));
        out.push_back(m);
    }
    return out;
}

QVariantList QuickPlay::syntax_rows() const {
    QVariantList out;
    for (const char* name : {"free", "field", "numeric", "year", "absent", "exclude"}) {
        // "year" gives the message ids quick-play-syntax-year and quick-play-syntax-year.example.
        const std::string id = std::string("quick-play-syntax-") + name;
        QVariantMap m;
        m["example"] = QString::fromStdString(i18n::tr(id + ".example"));
        m["text"] = QString::fromStdString(i18n::tr(id));
        out.push_back(m);
    }
    return out;
}

void QuickPlay::selection_changed() {
    model_->selection_changed();
    Q_EMIT changed();
}

void QuickPlay::moveCursor(int delta) {
    if (!selection_.move_cursor(delta, results_.total())) return;
    selection_changed();
    Q_EMIT scrollTo(int(selection_.cursor));
}

// The index is tested while still signed, since -1 would become a huge std::size_t. A modal prompt
// plays whatever modifiers are held; an embedded one selects and returns the focus to the field so
// typing can go on.
void QuickPlay::clickRow(int index, int modifiers) {
    if (index < 0) return;
    if (!embedded_) {
        play_from(std::size_t(index));
        return;
    }
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    if (!selection_.click_select(std::size_t(index), shift, ctrl, results_.total())) return;
    selection_changed();
    Q_EMIT focusField();
}

// Embedded only: in the modal prompt the first click has already played the result.
void QuickPlay::doubleClickRow(int index) {
    if (embedded_ && index >= 0) play_from(std::size_t(index));
}

// The selection is adjusted before the source is made, so the menu sees the row as chosen. The old
// menu goes by deleteLater() because it may still be handling an event. Its entries hold their
// source weakly, so menu_source_ has to be kept for as long as the menu is open.
QObject* QuickPlay::rowMenu(int index) {
    if (index < 0 || std::size_t(index) >= results_.total()) return nullptr;
    // Embedded, the menu acts on what the window shows chosen: a row outside
    // the selection becomes the selection first.
    if (embedded_ && !selection_.selected.contains(std::size_t(index)) &&
        selection_.click_select(std::size_t(index), false, false, results_.total()))
        selection_changed();
    if (row_menu_) row_menu_->deleteLater();
    menu_source_ = std::make_shared<ResultMenuSource>(this, std::size_t(index));
    auto menu = panels::library::quick_play_menu({}, menu_source_, context_, panel_api::kNoWindow);
    row_menu_ = new panel_api::MenuModel(std::move(menu), this);
    return row_menu_;
}

// True even when everything was selected already, so the key is not passed on to the field's own
// text selection.
bool QuickPlay::selectAll() {
    if (!embedded_) return false;
    if (selection_.select_all(results_.total())) selection_changed();
    return true;
}

// The range test guards the cast to Option. Only the quick play part of the settings is written,
// which leaves the other settings as they are. The model is reset because its cover role depends
// on show_cover.
void QuickPlay::flipOption(int option) {
    if (option < 0 || option > 3) return;
    bool& field = option_field(config_, Option(option));
    field = !field;
    const core::QuickPlayConfig saved = config_;
    core::update_settings(
        [&saved](core::Settings& s) { s.look.bundle.appearance.quick_play = saved; });
    model_->reset();
    Q_EMIT changed();
}

void QuickPlay::toggleOptions() {
    options_open_ = !options_open_;
    Q_EMIT changed();
}

void QuickPlay::toggleSyntax() {
    syntax_open_ = !syntax_open_;
    Q_EMIT changed();
}

}  // namespace zyv::quick_play
