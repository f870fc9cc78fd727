/*
 * Decides at each render which wave source and face the strip shows, which marks go with it and
 * whether further frames are needed; paint then draws from those stored results. Peaks of items
 * that are not live come from the loader, while live streams use a trace of the analysis feed or a
 * motion expression. Changing to a different source starts a cross-fade timed by now_. Bookmark
 * and cue lists are cached per item until a change notice drops them. paint also records the
 * strip's size, which the live trace and press rely on afterwards.
 */
#include "panels/waveform/waveform_panel.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "design/state/token_access.h"
#include "i18n/messages.h"
#include "panel_api/bookmark_ui/bookmark_marks.h"
#include "panel_api/menu/position_menu.h"
#include "panel_api/panel/panel_helpers.h"
#include "playback/streams/download.h"
#include "services/waveform/peak_folder.h"

namespace zyv::panels::waveform {

namespace {

// The engine's song marks of the stream now playing, each with its age at
// the playhead: how long ago, in what is heard, that song began. A mark the
// listener has not reached yet (behind the live edge) has a negative age.
std::vector<double> engine_stream_marks(const services::Player& player,
                                        const services::NowPlaying& np) {
    std::vector<double> ages;
    const double behind = np.live_timing ? np.live_timing->behind_secs : 0.0;
    // Both values are measured back from the live edge: a mark 100 s behind it heard 30 s behind
    // has age 70, and a mark 10 s behind has age -20.
    for (const auto& m : player.live_title_history()) ages.push_back(m.behind_secs - behind);
    return ages;
}

constexpr double kFade = 0.35;  // s, the cross-fade after a source switch

zyv::library::TrackLocation location_of(const services::ItemKey& item) {
    return {zyv::library::source_name(item.source), item.path, item.sub_track};
}

// Fills what the caller left unset, so injected pieces stay in place. The panel's own download job
// has to be set before with_default_jobs, which would otherwise fill that slot with none.
WaveformDeps with_defaults(WaveformDeps d, const panel_api::PanelContext& context) {
    if (!d.jobs.download)
        d.jobs.download = [player = context.player]() -> EntryDownloadNow {
            // The player is asked again on each call, so the answer follows the entry playing at
            // that moment.
            auto shared = player ? player->engine_shared() : nullptr;
            auto np = player ? player->now_playing() : std::nullopt;
            auto view = shared && np ? shared->entry_download(np->item_index) : nullptr;
            if (!view) return {};
            // Finished bytes win over the view, so the loader receives one or the other and never
            // both.
            if (auto bytes = view->completed_bytes()) return {std::move(bytes), nullptr};
            // A download that failed brings no more bytes to trail.
            if (view->error()) return {};
            return {nullptr, std::move(view)};
        };
    d.jobs = with_default_jobs(std::move(d.jobs));
    if (!d.scrobble_point)
        d.scrobble_point = [context] { return panel_api::scrobble_point(context); };
    return d;
}

bool pending_or_growing(const WaveSource& s) {
    return std::holds_alternative<source::Pending>(s) || std::holds_alternative<source::Growing>(s);
}

// Sources without a shimmer report no freeze, which keeps `settled` in render false for them.
std::pair<bool, float> freeze_of(const WaveSource& s) {
    if (const auto* p = std::get_if<source::Pending>(&s)) return {p->freeze, p->load_start};
    if (const auto* g = std::get_if<source::Growing>(&s)) return {g->freeze, g->load_start};
    return {false, 0};
}

}  // namespace

// A stream that is not playing gets the same faint, steady badge whatever its state. When playing,
// states 0 and 2 pulse with dashes, 3 is red, and the rest depend on whether the listener is
// behind.
StreamBadge stream_badge(bool playing, std::uint8_t state, bool behind, float clock) {
    StreamBadge b;
    b.shown = true;
    if (!playing) {
        b.role = "text_faint";
        b.opacity = 0.4f;
        return b;
    }
    // Opacity swings between 0.45 and 1 with a period of 1.6 s: clock 0 gives 0.725, 0.4 s gives 1
    // and 1.2 s gives 0.45.
    const float pulse = (std::sin(6.2831855f * clock / 1.6f) * 0.5f + 0.5f) * 0.55f + 0.45f;
    if (state == 0 || state == 2) {
        b.role = b.dash_role = "text_faint";
        b.opacity = b.dash_opacity = pulse;
        b.dashes = true;
    } else if (state == 3) {
        b.role = b.dash_role = "fixed_red";
    } else {
        b.role = behind ? "text_faint" : "accent";
    }
    return b;
}

// The base is initialised before deps_, so deps.now is read before deps is moved from, and
// context_ is ready when with_defaults uses it.
WaveformPanel::WaveformPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                             WaveformConfig config, WaveformDeps deps)
    : VizPanelBase(kind, std::move(context), std::move(config), deps.now, "WaveformPanel"),
      deps_(with_defaults(std::move(deps), context_)),
      alive_(std::make_shared<bool>(true)) {
    // Takes the jobs from deps_, where the defaults have been filled in; the parameter has been
    // moved from by now.
    loader_ = std::make_unique<PeakLoader>(deps_.jobs, [this] { Q_EMIT wake(); });
    overlay_ = new panel_api::StripMarks(this);
    wire(this);
    if (context_.cues)
        connect(context_.cues.data(), &services::Cues::markers_changed, this, [this] {
            // Forgetting the item is enough: the next read_marks that wants cues finds no match
            // and fetches them again.
            cues_for_.reset();
            Q_EMIT wake();
        });
    panel_api::on_bookmarks_may_change(this, context_, [this] {
        bookmarks_for_.reset();
        Q_EMIT wake();
    });
    // The parameter `config` hides the method of that name and has been moved from, hence
    // `this->`.
    live_ = new_live_trace(256, live_window(this->config().live_secs));
    motion_ = parse_live_expression(motion_text(this->config().live_motion));
    const double now = now_();
    // All three times start together, so the panel clock begins at 0 and the first motion step is
    // measured from construction.
    last_render_ = switched_at_ = clock_origin_ = now;
}

WaveformPanel::~WaveformPanel() = default;

// The copy shares the filled-in dependencies and starts from the same configuration, but builds
// its own loader, live trace and clocks.
std::shared_ptr<panel_api::PanelView> WaveformPanel::duplicate() const {
    return std::make_shared<WaveformPanel>(kind(), context_, config(), deps_);
}

// The subtraction happens in double before narrowing, since a large absolute time would lose its
// fractions of a second in a float.
float WaveformPanel::panel_clock() const {
    return float(now_() - clock_origin_);
}

void WaveformPanel::set_wave_source(WaveSource next) {
    // A matching source is stored all the same, because details such as the played fraction move
    // on, but it must not restart the fade.
    if (same_source(current_, next)) {
        current_ = std::move(next);
        return;
    }
    const double now = now_();
    // A switch during a fade keeps the older previous_. Going from A to B and 0.1 s later to C
    // fades from A to C, and the half-shown B is dropped.
    if (now - switched_at_ >= kFade) previous_ = current_;
    current_ = std::move(next);
    switched_at_ = now;
}

// Empties both slots at once, so the strip goes blank without a fade and nothing old can return in
// the next one.
void WaveformPanel::clear_sources() {
    previous_ = source::Empty{};
    current_ = source::Empty{};
}

// `np` may be null. The stored marks are then emptied and the overlay is given an empty location
// and no marks.
void WaveformPanel::read_marks(const services::NowPlaying* np, bool seekable) {
    std::vector<panel_api::BookmarkMark> bookmarks;
    std::vector<panel_api::CueMark> cues;
    marks_in_.bookmarks.clear();
    marks_in_.cues.clear();
    if (np && config().bookmarks && seekable) {
        // The library is asked once per item. An empty answer is cached as well, so a track
        // without bookmarks does not cause a query at each render.
        if (!bookmarks_for_ || !(*bookmarks_for_ == np->item)) {
            bookmarks_for_ = np->item;
            bookmark_cache_.clear();
            if (context_.library)
                bookmark_cache_ = context_.library->catalog_bookmarks_of(location_of(np->item));
        }
        const QColor accent = [this] {
            const auto c = palette().accent;
            return QColor::fromRgbF(c.r, c.g, c.b, c.a);
        }();
        bookmarks = panel_api::bookmark_marks(bookmark_cache_, np->duration, accent);
    }
    // Cues do not depend on the bookmarks option, but they too need a seekable item.
    if (np && seekable) {
        if (!cues_for_ || !(*cues_for_ == np->item)) {
            cues_for_ = np->item;
            cue_cache_.clear();
            if (context_.cues) cue_cache_ = context_.cues->markers(location_of(np->item));
        }
        cues = panel_api::cue_marks(cue_cache_, np->duration);
    }
    for (const auto& c : cues) marks_in_.cues.push_back(c.fraction);
    // The copy has to come before the move below: paint reads marks_in_, while the overlay takes
    // the list itself.
    marks_in_.bookmarks = bookmarks;
    overlay_->set_marks(context_, np ? location_of(np->item) : zyv::library::TrackLocation{},
                        std::move(bookmarks), std::move(cues), {});
}

void WaveformPanel::update_motion() {
    const std::string text = motion_text(config().live_motion);
    // Live motion calls this at each render, so parsing is limited to an actual change of the
    // text.
    if (text != motion_.text) motion_ = parse_live_expression(text);
}

void WaveformPanel::render() {
    auto* player = context_.player.data();
    std::optional<services::NowPlaying> np = player ? player->now_playing() : std::nullopt;
    const bool ended = player && player->queue_ended();
    // After the end of the queue the last item may still be reported; dropping it here sends the
    // strip down the path for nothing playing.
    if (np && ended) np.reset();
    const bool playing = player && player->is_playing();
    // An engine without a current item, whose queue has not ended, is treated as a passing state:
    // the sources stay as they are and frames are requested.
    const bool idle_pending = !np && player && player->engine_shared() && !ended;
    const bool live = np && np->live;

    const double now = now_();
    // Advances while a live stream plays, so the motion shape holds still during a pause.
    // last_render_ moves on at each render, playing or not, which keeps paused renders from adding
    // up.
    if (playing && live) motion_clock_ += float(now - last_render_);
    last_render_ = now;

    // Has to run before loader_->state() is read below, so that this render already shows what the
    // update changed.
    if (np && !live) loader_->update(*np, feed_.get(), panel_clock());

    marks_in_.scrobble.reset();
    if (config().scrobble_marker && np) marks_in_.scrobble = deps_.scrobble_point();
    // A zero or negative duration counts as unknown, which protects the divisions for the loop
    // marks and the played fraction.
    duration_ = np && np->duration && *np->duration > 0 ? np->duration : std::nullopt;
    marks_in_.ab.reset();
    if (player && duration_) {
        const auto ab = player->ab_loop_state();
        if (ab.kind != services::AbLoopState::Kind::Off) {
            // A is shown as soon as the loop is not off, B once it runs. In a 240 s track, A at 30
            // s and B at 60 s become 0.125 and 0.25.
            marks_in_.ab = AbMarks{float(ab.a / *duration_), {}};
            if (ab.kind == services::AbLoopState::Kind::Running)
                marks_in_.ab->b = float(ab.b / *duration_);
        }
    }
    const bool seekable = panel_api::now_playing_seekable(context_);
    read_marks(np ? &*np : nullptr, seekable && np);
    marks_in_.live.clear();

    const float played = np && duration_ ? float(np->position / *duration_) : 0.0f;
    const bool opening = player && player->playing_item_key().has_value();
    const PeakLoadState& loaded = loader_->state();
    bool trace_used = false;
    Face face = Face::canvas;
    bool with_marks = true;
    // An item still being opened takes precedence over whatever the loader holds. Freeze is off,
    // so this shimmer does not come to rest.
    if (opening && !live) {
        set_wave_source(source::Pending{false, panel_clock()});
        with_marks = false;
    } else if (live) {
        with_marks = false;
        if (config().live == LiveMode::motion) {
            update_motion();
            set_wave_source(source::LiveMotion{motion_.program, motion_clock_});
        } else if (config().live == LiveMode::trace) {
            if (feed_) {
                // The column count follows the width of the last paint; before the first one there
                // is no width to pass.
                const std::size_t columns =
                    live_columns(strip_ ? std::optional(strip_->width) : std::nullopt,
                                 config().bar_width, config().bar_gap);
                advance_live_trace(live_, *feed_, columns, live_window(config().live_secs));
            }
            trace_used = true;
            set_wave_source(source::LiveTrace{live_.snapshot});
            marks_in_.live = live_marks_in_window(engine_stream_marks(*player, *np),
                                                  live_window(config().live_secs));
        } else {
            clear_sources();
            face = Face::empty;
        }
    } else if (!np) {
        // While the engine is merely between items, nothing is touched and the strip keeps its
        // last picture instead of blinking empty.
        if (!idle_pending) {
            clear_sources();
            face = Face::empty;
        }
    } else if (std::holds_alternative<load::Idle>(loaded)) {
        clear_sources();
        face = Face::empty;
    } else if (std::holds_alternative<load::Loading>(loaded) ||
               std::holds_alternative<load::Missing>(loaded)) {
        // Missing looks the same as Loading: a shimmer dated from the request, which slows to a
        // standstill after a minute.
        set_wave_source(source::Pending{true, loader_->started_at()});
    } else if (const auto* r = std::get_if<load::Ready>(&loaded)) {
        set_wave_source(source::Peaks{r->peaks, played, config().split_channels});
    } else if (std::holds_alternative<load::Failed>(loaded)) {
        clear_sources();
        face = Face::unavailable;
    } else if (const auto* g = std::get_if<load::Growing>(&loaded)) {
        // Until the first envelope is published the shimmer continues. Both sources carry the same
        // start time, so the placeholder's movement does not jump when growing peaks take over.
        if (g->published)
            set_wave_source(source::Growing{true, loader_->started_at(), g->published, g->arrivals,
                                            played, config().split_channels});
        else
            set_wave_source(source::Pending{true, loader_->started_at()});
    }
    // Clearing comes after read_marks has filled the lists. The live marks are left alone, because
    // the trace branch has just set them.
    if (!with_marks) {
        marks_in_.scrobble.reset();
        marks_in_.ab.reset();
        marks_in_.bookmarks.clear();
        marks_in_.cues.clear();
    }
    // Whenever the trace is not what is shown, its history is reset, so it does not span a stretch
    // in which it was not advanced.
    if (!trace_used && feed_) reset_live_trace(live_, *feed_);
    face_ = face;

    // Kept for popup_menu and for the announcement below. A shown canvas is not enough: the source
    // must carry marks and the duration must be known.
    seekable_ = face == Face::canvas && carries_marks(current_) && duration_ && np && seekable;
    badge_ = live ? stream_badge(playing, np->entry_state,
                                 np->live_timing && np->live_timing->behind_secs > 0, panel_clock())
                  : StreamBadge{};

    // Frames while something moves; a playing track renders on the
    // player's notifications.
    const float clock = panel_clock();
    if (playing && live) {
        wants_frames_ = config().live != LiveMode::off;
    } else if (!playing) {
        const auto [freeze, start] = freeze_of(current_);
        // A strip growing from the feed only grows while something plays.
        const auto* g = std::get_if<load::Growing>(&loaded);
        // At 67.5 s the frozen shimmer has stopped moving. If the envelope also grows from the
        // feed, nothing can change while playback is paused, and frames would redraw the same
        // picture.
        const bool settled = freeze && clock >= start + 67.5f && g && g->feed;
        // A fade between two empty slots shows nothing, so it asks no frames.
        const bool fading =
            now - switched_at_ < kFade && !(std::holds_alternative<source::Empty>(current_) &&
                                            std::holds_alternative<source::Empty>(previous_));
        // A paused panel still needs frames for a running fade or a placeholder in motion, as no
        // player notifications drive it then.
        wants_frames_ = idle_pending || fading || (pending_or_growing(current_) && !settled);
    } else {
        wants_frames_ = false;
    }
    // The view's bindings run again only when what they read changed; a
    // playing track renders at every notification of the player.
    const Announced now_shown{face_, seekable_, badge_};
    if (announced_ != now_shown) {
        // Stored before the signal goes out, so a render caused by it does not announce the same
        // state again.
        announced_ = now_shown;
        Q_EMIT drawn();
    }
}

void WaveformPanel::paint(QPainter& painter, float width, float height) {
    // Recorded even when no canvas is shown, because the live trace and press need the size.
    strip_ = panel_api::StripBounds{0, 0, width, height};
    if (face_ != Face::canvas) return;
    // Capped at 1, where the fade is complete; 0.175 s after a switch it is 0.5.
    const float c = float(std::min((now_() - switched_at_) / kFade, 1.0));
    paint_waveform(painter, previous_, current_, marks_in_, c, panel_clock(), config(), *strip_,
                   palette(), stored_palette());
}

void WaveformPanel::press(float x) {
    auto* player = context_.player.data();
    auto np = player ? player->now_playing() : std::nullopt;
    // Without a painted strip there is no width to measure against, and live streams ignore the
    // press.
    if (!np || np->live || !strip_ || !(strip_->width > 0)) return;
    // A press at 150 on a 600 px strip seeks to 0.25; positions beyond the edges are held to the
    // start or the end.
    panel_api::seek_to_fraction(player,
                                double(std::clamp((x - strip_->x) / strip_->width, 0.0f, 1.0f)));
}

QString WaveformPanel::unavailable_text() const {
    return QString::fromStdString(i18n::tr("waveform-unavailable"));
}

QVariantMap WaveformPanel::qml_badge() const {
    QVariantMap m;
    // An empty map stands for no badge, so the view has to cope with missing keys.
    if (!badge_.shown) return m;
    m["text"] = QString::fromStdString(i18n::tr("waveform-streaming"));
    m["role"] = QString::fromStdString(badge_.role);
    m["opacity"] = badge_.opacity;
    m["dashes"] = badge_.dashes;
    m["dashRole"] = QString::fromStdString(badge_.dash_role);
    m["dashOpacity"] = badge_.dash_opacity;
    return m;
}

QString WaveformPanel::hoverText(qreal fraction) const {
    // Without a known duration a fraction cannot be turned into a time, so the text is empty.
    if (!duration_) return {};
    return QString::fromStdString(panel_api::hover_time_text(float(fraction), *duration_));
}

void WaveformPanel::set_bar_colour(int index, const std::string& text) {
    // Index 0 sets the played bars; any other index sets the unplayed ones.
    edit_config([&](WaveformConfig& c) { (index == 0 ? c.played_bars : c.unplayed_bars) = text; });
}

void WaveformPanel::reset_live_expression() {
    edit_config([](WaveformConfig& c) { c.live_motion = std::string(kDefaultMotion); });
}

panel_api::Menu WaveformPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId window) {
    // The menu can outlive the panel, so its entries hold a weak pointer and do nothing once the
    // panel is gone.
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    auto flip = [weak](bool WaveformConfig::*field) {
        return [weak, field] {
            if (auto s = std::static_pointer_cast<WaveformPanel>(weak.lock()))
                s->edit_config([field](WaveformConfig& c) { c.*field = !(c.*field); });
        };
    };
    // Check items, so a clear one keeps the mark's room and the labels line
    // up; the mark reads the option each time the entry is drawn.
    auto check = [&](const char* id, bool WaveformConfig::*field) {
        panel_api::MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        e.action = flip(field);
        e.checked = [weak, field] {
            auto s = std::static_pointer_cast<WaveformPanel>(weak.lock());
            return s && s->config().*field;
        };
        return e;
    };
    panel_api::Menu own;
    own.add(check("waveform-split-channels", &WaveformConfig::split_channels));
    own.add(check("waveform-scrobble-marker", &WaveformConfig::scrobble_marker));
    own.separator();
    own.add(check("waveform-bookmarks", &WaveformConfig::bookmarks));
    own.separator();
    // Uses the result of the last render: without a seekable strip the pointer's fraction names no
    // position in a track.
    if (seekable_) {
        const auto before = own.size();
        own = panel_api::position_menu_at_fraction(std::move(own), context_, pointer_fraction_,
                                                   window);
        // The helper may add nothing, and a separator would then follow the previous one directly.
        if (own.size() != before) own.separator();
    }
    // The panel's own entries come first, followed by those passed in, which are moved out of the
    // by-value menu.
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::waveform
