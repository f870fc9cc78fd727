/*
 * Counts what the library lacks, measures its structure and turns both into the maps and lists the
 * page binds to. A library change goes through schedule_refresh, run_refresh and a job thread to
 * apply_figures, which starts a measurement that a timer polls until it ends. Both paths finish in
 * render, which rebuilds the page's data from the stored figures; clicks come back as indices into
 * what render built last. Two generation counters, one for counts and one for measurements, tell
 * late answers from current ones. Members belong to the UI thread, while jobs work on captured
 * copies and a shared progress object.
 */
#include "app/tools/health/health_window.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QUrl>

#include "app/actions/action_targets.h"
#include "app/duplicates/duplicates_window.h"
#include "app/genre_tagger/genre_tagger_window.h"
#include "app/pass_prompt/pass_prompt_controller.h"
#include "app/tasks/task_registry.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api/windows/workspace_windows.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/acoustic/acoustic_model.h"
#include "services/catalogue/library.h"
#include "services/jobs/job_threads.h"
#include "services/passes/pass_status.h"
#include "services/player/backdrop.h"
#include "services/ui_job.h"

namespace zyv::tools::health {

namespace {

namespace passes = services::passes;

using panel_kit::qt_text;

// The page receives these words as a button's kind. The return after the switch covers a value
// outside the enum.
const char* kind_name(TileButton::Kind kind) {
    switch (kind) {
        case TileButton::Kind::drill: return "drill";
        case TileButton::Kind::pass: return "pass";
        case TileButton::Kind::tool: return "tool";
        case TileButton::Kind::running: return "running";
    }
    return "drill";
}

// The index is the tile's place in tiles_, not in its section, because pressButton looks the tile
// up there; the buttons keep their order for the same reason. A tile without progress sends
// hasProgress false and a progress of 0, so 0 alone does not tell a stage at its start from no
// stage at all.
QVariantMap tile_map(const Tile& t, int index) {
    QVariantList buttons;
    for (const TileButton& b : t.buttons)
        buttons.push_back(QVariantMap{{"kind", kind_name(b.kind)},
                                      {"id", qt_text(b.element_id)},
                                      {"label", qt_text(b.label)},
                                      {"icon", qt_text(b.icon)}});
    return {{"index", index},
            {"titleId", qt_text(t.title_id)},
            {"icon", qt_text(t.icon)},
            {"value", qt_text(t.value)},
            {"title", qt_text(t.title)},
            {"description", qt_text(t.description)},
            {"caption", qt_text(t.caption)},
            {"hasProgress", t.progress.has_value()},
            {"progress", double(t.progress.value_or(0.0f))},
            {"buttons", buttons}};
}

// A name other than these two opens nothing.
void open_tool(const panel_api::PanelContext& context, const std::string& tool) {
    if (tool == "genres")
        genre_tagger::open_genre_tagger(context);
    else if (tool == "duplicates")
        duplicates::open_duplicates_window(context);
}

}  // namespace

HealthWindow::HealthWindow(panel_api::PanelContext context, HealthSource source, QObject* parent)
    : QObject(parent), context_(std::move(context)), source_(std::move(source)) {
    // Held weakly, since the projection function below outlives this call: once the Library is
    // gone it answers null.
    QPointer<services::Library> library = context_.library;
    // A source with its own projection function keeps its db and model as given, even when they
    // are empty.
    if (!source_.projection) {
        source_.projection = [library]() -> std::shared_ptr<const library::Projection> {
            return library ? library->projection() : nullptr;
        };
        if (library) source_.db = library->db_path();
        source_.model = services::active_acoustic_model().id();
    }
    tool_opener_ = [](const panel_api::PanelContext& ctx, const std::string& tool) {
        // After the click's event, as every window opener runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [ctx, tool] { open_tool(ctx, tool); },
            Qt::QueuedConnection);
    };
    // A confirmed or dismissed prompt and each pace answer count again.
    prompt_ = new pass_prompt::PassPromptController(
        library, [this] { schedule_refresh(); }, this);
    connect(prompt_, &pass_prompt::PassPromptController::changed, this, &HealthWindow::render);
    if (library)
        connect(library.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent event) {
                    // Other library events leave the figures as they are.
                    if (event == services::LibraryEvent::Changed) schedule_refresh();
                });
    // The pass statuses behind "Running" move with the task registry's ticks.
    connect(&zyv::tasks::task_ticker(), &zyv::tasks::TaskTicker::ticked, this,
            &HealthWindow::render);
    // Fills the page's properties from figures still at their defaults, so there is something to
    // bind to before the first count lands.
    render();
    schedule_refresh();
    // Texts are looked up while rendering, so a new language needs new tiles but no new count.
    panel_kit::on_language_change(this, [this] { render(); });
}

HealthWindow::~HealthWindow() {
    // Asks a measurement still running to end. The job shares ownership of the token, the
    // projection and the progress object, so it can outlast the window.
    if (token_) token_->store(true);
    // A prompt still open as the window goes keeps the workers chosen in it.
    prompt_->dismiss_as_host_closes();
}

// Defined here because the header only forward-declares the controller, and turning its pointer
// into a QObject pointer needs the full class.
QObject* HealthWindow::prompt_object() const {
    return prompt_;
}

QObject* HealthWindow::now_playing_art() const {
    return context_.now_playing_art.data();
}

void HealthWindow::schedule_refresh() {
    // Raised on the request and not when the count starts, so an answer still under way for the
    // older state is out of date from this moment, even while the new timer waits. With later
    // changes at 0, 100 and 150 ms, only the last timer fires, at about 350 ms.
    const std::uint64_t generation = ++refresh_generation_;
    // Replacing the waiting timer cancels it: a burst gives one count.
    pending_.reset();
    if (generation == 1) {
        run_refresh(generation);
        return;
    }
    pending_ = std::make_unique<QTimer>();
    pending_->setSingleShot(true);
    connect(pending_.get(), &QTimer::timeout, this,
            [this, generation] { run_refresh(generation); });
    pending_->start(kRefreshDelayMs);
}

void HealthWindow::run_refresh(std::uint64_t generation) {
    if (generation != refresh_generation_) return;
    // Fetched once, on the UI thread, and handed to the count and then, through apply_figures, to
    // the measurement, so both describe the same state of the library. The captured pointer keeps
    // it alive while the job reads it.
    auto projection = source_.projection ? source_.projection() : nullptr;
    counting_ = true;
    // Announces counting_ alone; the tiles go on showing the earlier figures.
    Q_EMIT changed();
    services::run_then_apply(
        this, "zyv-health-count",
        [projection, db = source_.db, model = source_.model] {
            return compute_health_figures(projection.get(), db, model);
        },
        [generation, projection](HealthWindow& self, HealthFigures figures) {
            self.apply_figures(generation, std::move(figures), projection);
        });
}

void HealthWindow::apply_figures(std::uint64_t generation, HealthFigures figures,
                                 std::shared_ptr<const library::Projection> projection) {
    // A count for an older library is dropped; the newer one is on its way.
    if (generation != refresh_generation_) return;
    figures_ = std::move(figures);
    // A dropped answer does not get here, so counting_ stays set until the newest count lands.
    counting_ = false;
    ++refreshes_;
    // Nothing is rendered here because start_measurement renders on both of its paths, and
    // figures_ has to be in place before it does.
    start_measurement(std::move(projection));
    Q_EMIT refreshed();
}

// Replaces any running measurement. The old job may go on for a while after its token is set, but
// it writes into its own progress object, so it cannot mix with this run. measured_ is not
// cleared: the page keeps the last results until each stage is published again.
void HealthWindow::start_measurement(std::shared_ptr<const library::Projection> projection) {
    if (token_) token_->store(true);
    token_ = std::make_shared<std::atomic<bool>>(false);
    const std::uint64_t generation = ++measure_generation_;
    poll_.reset();
    if (!projection) {
        // With nothing to measure, the state reads as stopped and no timer starts; measured_all is
        // still emitted, so a listener is not left waiting.
        state_ = MeasureState{0, 0, 0, true};
        render();
        Q_EMIT measured_all();
        return;
    }
    progress_ = std::make_shared<MeasureProgress>();
    // Has to go back to 0 with the new progress object. If it kept 4 from the last run and this
    // job finished all four stages before the first poll, the versions would match and the new
    // results would not be copied.
    seen_version_ = 0;
    state_ = MeasureState{0, 0, 0, false};
    render();
    services::spawn_job("zyv-health-measure",
                        [db = source_.db, projection = std::move(projection), token = token_,
                         progress = progress_](std::stop_token stop) {
                            measure_library_structure(db, projection, token, *progress, stop);
                        });
    poll_ = std::make_unique<QTimer>();
    connect(poll_.get(), &QTimer::timeout, this, [this, generation] {
        if (!poll_measurement(generation)) {
            poll_.reset();
            Q_EMIT measured_all();
        }
    });
    poll_->start(kPollMs);
}

// Copies what the job has published and tells the timer whether to go on. A poll for an older
// measurement gets false and changes nothing.
bool HealthWindow::poll_measurement(std::uint64_t generation) {
    if (generation != measure_generation_ || !progress_) return false;
    MeasureProgress& p = *progress_;
    // The stage before the results: a stage counted is a stage published.
    const std::uint64_t stage = p.stage.load();
    // Also read before the version: once it is true the job publishes no more, so the copy below
    // misses nothing.
    const bool stopped = p.stopped.load();
    const std::uint64_t version = p.version.load();
    // Between stages the version stands still, so a poll skips the lock and the copying and just
    // brings the art progress up to date.
    if (version != seen_version_) {
        std::lock_guard hold(p.lock);
        const MeasuredFigures& in = p.published;
        // Read again under the lock, where version and results change together. The job may have
        // published since the first read: with 1 seen above and 2 here, gaps and duplicates are
        // both copied.
        const std::uint64_t at = p.version.load();
        // Only the stages published so far replace what the window showed.
        if (at > 0) {
            measured_.gap_tracks = in.gap_tracks;
            measured_.gap_groups = in.gap_groups;
            measured_.albums_total = in.albums_total;
        }
        if (at > 1) {
            measured_.duplicate_groups = in.duplicate_groups;
            measured_.duplicate_tracks = in.duplicate_tracks;
        }
        if (at > 2) {
            measured_.unwritable_tracks = in.unwritable_tracks;
            measured_.unwritable = in.unwritable;
            measured_.census_total = in.census_total;
        }
        if (at > 3) {
            measured_.coverless_tracks = in.coverless_tracks;
            measured_.coverless_albums = in.coverless_albums;
        }
        seen_version_ = at;
    }
    // The page is not told of a finished stage whose results it lacks. If stage was read as 1 and
    // two stages were then copied, this tick still shows 1.
    state_ = MeasureState{std::min(stage, seen_version_), p.art_done.load(), p.art_total.load(),
                          stopped};
    render();
    // A full run ends by its stage count and leaves stopped unset; a cancelled or failed one sets
    // stopped with the count short of the end.
    return !stopped && stage < kMeasureStages;
}

// Works from stored state alone, so a prompt change, a task tick or a new language can call it at
// any time. It replaces tiles_ and overview_rows_, which ends every reference into them.
void HealthWindow::render() {
    PassesRunning running{};
    // The index is cast to PassKind, so the order of PassesRunning has to follow that enum.
    for (std::size_t kind = 0; kind < running.size(); ++kind)
        running[kind] = passes::pass_status_slots().read(passes::PassKind(kind)).has_value();
    tiles_ = health_tiles(figures_, measured_, state_, running);
    overview_rows_ = health_overview(figures_.report);
    for (auto& section : sections_) section.clear();
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const Tile& t = tiles_[i];
        // Any section other than "tags" and "audio" lands among the files.
        const int s = t.section == "tags" ? 0 : t.section == "audio" ? 1 : 2;
        sections_[s].push_back(tile_map(t, int(i)));
    }
    QVariantList rows;
    for (const OverviewRow& r : overview_rows_.rows)
        rows.push_back(QVariantMap{{"id", qt_text(r.element_id)},
                                   {"label", qt_text(r.label)},
                                   {"text", qt_text(r.text)},
                                   {"missing", r.missing},
                                   {"fraction", double(r.fraction)}});
    overview_ = {{"fraction", double(overview_rows_.fraction)},
                 {"percent", qt_text(overview_rows_.percent)},
                 {"complete", qt_text(overview_rows_.complete)},
                 {"textWidth", double(overview_rows_.text_width)},
                 {"columnTexts", QStringList{qt_text(overview_rows_.complete_text),
                                             qt_text(overview_rows_.most_missing_text)}},
                 {"rows", rows}};
    Q_EMIT changed();
}

void HealthWindow::setContentWidth(double width) {
    const auto w = static_cast<float>(width);
    // A changed signal can make the page lay out and report its width again; ignoring an equal
    // width ends that circle. The column count is worked out when read, so no tile is rebuilt.
    if (w <= 0 || w == content_width_) return;
    content_width_ = w;
    Q_EMIT changed();
}

void HealthWindow::pressRow(int row) {
    // The page may hold an index from an earlier render, so one that no longer fits is ignored.
    // The sign is tested before the cast, which would turn -1 into a huge number.
    if (row < 0 || std::size_t(row) >= overview_rows_.rows.size()) return;
    const OverviewRow& r = overview_rows_.rows[std::size_t(row)];
    if (r.missing) drill(r.drill);
}

void HealthWindow::pressButton(int tile, int button) {
    if (tile < 0 || std::size_t(tile) >= tiles_.size()) return;
    const Tile& t = tiles_[std::size_t(tile)];
    if (button < 0 || std::size_t(button) >= t.buttons.size()) return;
    // Copied, not referenced: the pass case renders, and that replaces the vector the button lives
    // in.
    const TileButton b = t.buttons[std::size_t(button)];
    switch (b.kind) {
        case TileButton::Kind::drill:
            if (b.drill) drill(*b.drill);
            break;
        case TileButton::Kind::pass:
            prompt_->open_prompt(passes::PassKind(b.pass_kind), false);
            render();
            break;
        case TileButton::Kind::tool:
            if (tool_opener_) tool_opener_(context_, b.tool);
            break;
        case TileButton::Kind::running: break;
    }
}

void HealthWindow::drill(const DrillTarget& target) {
    // A count of 0 opens no search. Otherwise a field becomes the query, "genre" giving "-genre",
    // and a target without one hands over the tracks themselves with a caption.
    if (target.count == 0) return;
    search::SearchSeed seed;
    if (!target.field.empty()) {
        seed.query = "-" + target.field;
    } else {
        seed.tracks = drill_tracks(figures_, measured_, target.list);
        seed.caption = drill_caption(target);
    }
    search::open_search_window(context_, std::move(seed));
}

QQuickWindow* open_health_window(const panel_api::PanelContext& context) {
    // A closed child window deletes itself, so a live pointer is an open window.
    static QPointer<QQuickWindow> open;
    // A repeated request reuses the window with the context it was opened with; the one passed in
    // now is ignored.
    if (open) {
        open->raise();
        open->requestActivate();
        return open;
    }
    QSizeF size(680, 720);
    // Both sides have to pass, or the saved size is dropped as a whole: 399 x 900 opens at 680 x
    // 720.
    if (const auto& saved = core::load_settings().windows.health;
        saved && saved->width >= 400 && saved->height >= 300)
        size = QSizeF(saved->width, saved->height);
    auto* controller = new HealthWindow(context);
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("health-window-title");
    request.size = size;
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/HealthView.qml"));
    open = panel_api::open_child_window(std::move(request), QStringLiteral("health"), controller);
    return open;
}

void install_health_window() {
    app_actions::install_action_target("zyv::OpenHealth", [](workspace::Workspace*) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                // Looked up when the queued call runs, not when the action fires. With no main
                // window open, the health window gets a default-built context.
                panel_api::PanelContext context;
                if (auto front = panel_api::find_open_window()) context = front->second;
                open_health_window(context);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace zyv::tools::health
