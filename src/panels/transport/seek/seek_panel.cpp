/*
 * Follows the player and supplies the strip's shapes, texts, song slots and menu. A player change
 * first becomes a render key, and only a key that calls for it leads to redraw, which refreshes
 * the station's songs and then emits drawn. paint_strip fills the shape lists from the current
 * entry, records the bounds that presses are measured against and keeps the overlay's marks in
 * step. Bookmarks and cues are cached per entry; their change signals only drop the cache key, and
 * the next paint fetches them again.
 */
#include "panels/transport/seek/seek_panel.h"

#include <algorithm>
#include <cmath>

#include "i18n/messages.h"
#include "panel_api/bookmark_ui/bookmark_marks.h"
#include "panel_api/menu/position_menu.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/panel/panel_helpers.h"
#include "panel_kit/i18n/i18n.h"
#include "panels/transport/seek/seek_texts.h"
#include "playback/streams/download.h"
#include "services/cues/cues.h"

namespace zyv::panels::transport::seek {

using S = SeekItem;

// Keeps what can change the picture of a file, with whole seconds for the times and half pixels
// for the line. A station with a tape needs just the flag, since seek_key_redraws says yes to it
// in any case.
SeekRenderKey seek_render_key(const std::optional<services::NowPlaying>& np,
                              const services::TransportSnapshot& snapshot, float width) {
    SeekRenderKey k;
    if (np && np->live && np->live_timing) {
        k.live = true;
        return k;
    }
    k.snapshot = snapshot;
    if (!np) return k;
    const double pos = np->position;
    k.whole_played = std::int64_t(std::floor(std::max(0.0, pos)));
    if (np->duration) {
        // Counted apart from the played seconds because the two turn over at different moments:
        // with a length of 200.5 s, going from 10.2 to 10.6 leaves 10 played but takes the rest
        // from 190 to 189.
        k.whole_left = std::int64_t(std::floor(std::max(0.0, *np->duration - pos)));
        const double frac = *np->duration > 0 ? pos / *np->duration : 0;
        // Steps of half a pixel: at 50 of 200 s and 400 px this is 200. Without a width it stays
        // 0, and the line's place doesn't count.
        k.half_pixels = width > 0 ? std::llround(2 * frac * width) : 0;
    }
    return k;
}

// A tape moves even when nothing else does, so a live key on either side redraws; the kept one
// covers the change from a station to a file.
bool seek_key_redraws(const SeekRenderKey& kept, const SeekRenderKey& next) {
    return kept.live || next.live || !(kept == next);
}

// The base is built before the members, so context.tab_hosts is read before context is moved from.
// When no clock is passed in, the steady one is used; built_ is the zero point of the sweep's
// time.
SeekStripPanel::SeekStripPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                               SeekConfig config,
                               std::function<std::chrono::steady_clock::time_point()> now)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      now_(std::move(now)) {
    if (!now_) now_ = [] { return std::chrono::steady_clock::now(); };
    built_ = now_();
    marks_ = new panel_api::StripMarks(this);
    if (context_.cues)
        connect(context_.cues.data(), &services::Cues::markers_changed, this,
                [this](const QString& source, const QString& path, int sub) {
                    // Changes to other entries' markers are ignored. For the cached entry,
                    // clearing the key makes cue_fractions fetch again on the next paint.
                    if (!cues_for_ || cues_for_->source != source.toStdString() ||
                        cues_for_->path != path.toStdString() || int(cues_for_->sub_track) != sub)
                        return;
                    cues_for_.reset();
                    redraw();
                });
    if (context_.player)
        connect(context_.player.data(), &services::Player::changed, this,
                &SeekStripPanel::on_player);
    panel_api::on_bookmarks_may_change(this, context_, [this] {
        bookmarks_for_.reset();
        redraw();
    });
    panel_kit::on_language_change(this, [this] { redraw(); });
}

QUrl SeekStripPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/SeekStripPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> SeekStripPanel::duplicate() const {
    return std::make_shared<SeekStripPanel>(kind(), context_, config(), now_);
}

void SeekStripPanel::on_player() {
    auto* p = context_.player.data();
    auto next = seek_render_key(p->now_playing(), p->transport_snapshot(), painted_width());
    if (!seek_key_redraws(key_, next)) return;
    key_ = std::move(next);
    redraw();
}

void SeekStripPanel::redraw() {
    // Songs come first, so whoever answers drawn already reads the new list.
    ++redraws_;
    refresh_songs();
    Q_EMIT drawn();
}

// The slots follow the tape's songs; the hovered one is let go once the
// pointer strays from its mark, as on every render.
void SeekStripPanel::refresh_songs() {
    // Stays empty unless a station with a tape is on, so that leaving the station also clears the
    // slots.
    std::vector<SongMark> next;
    auto* p = context_.player.data();
    auto np = p ? p->now_playing() : std::nullopt;
    if (np && np->live && np->live_timing)
        if (auto shared = p->engine_shared())
            next = song_marks(shared->tape_title_marks(), np->live_timing->cap_secs);
    // The marks move back on every notification; the slots are rebuilt only
    // when songs come or go, and follow the moves through their fractions.
    const bool same_songs =
        std::equal(next.begin(), next.end(), songs_.begin(), songs_.end(),
                   [](const SongMark& a, const SongMark& b) { return a.text == b.text; });
    // The comparison above needs the old list, so the move comes after it; the hover check comes
    // last because its index must fit the new list.
    songs_ = std::move(next);
    if (!same_songs) Q_EMIT songsChanged();
    set_hovered_song(keep_hovered_song(hovered_song_, songs_, pointer_x_, painted_width()));
}

void SeekStripPanel::set_hovered_song(std::optional<std::size_t> index) {
    if (index == hovered_song_) return;
    hovered_song_ = index;
    Q_EMIT songHoverChanged();
}

void SeekStripPanel::hover_tape(std::optional<float> x) {
    // Kept so that refresh_songs can test the hover again when a mark moves away from a pointer at
    // rest.
    pointer_x_ = x;
    set_hovered_song(keep_hovered_song(hovered_song_, songs_, pointer_x_, painted_width()));
}

void SeekStripPanel::hover_song(std::size_t index, bool entered) {
    if (entered) {
        if (index < songs_.size() && mode() == SeekMode::station_tape) set_hovered_song(index);
        return;
    }
    // Leaving clears the hover only while it is still this slot's: if the pointer goes from slot 1
    // to slot 2 and the entry to 2 is reported first, the late leave of 1 must not clear 2.
    if (hovered_song_ == index) set_hovered_song(std::nullopt);
}

void SeekStripPanel::press_song(std::size_t index) {
    auto* p = context_.player.data();
    if (!p || index >= songs_.size() || mode() != SeekMode::station_tape) return;
    // A reference into songs_, which redraw replaces, so it must not be used after that call. An
    // absolute target is a position for seek_to; otherwise the seconds are counted back from the
    // live edge.
    const SongTarget& t = songs_[index].target;
    if (t.kind == SongTarget::Kind::absolute)
        p->seek_to(t.secs);
    else
        p->seek_live(t.secs);
    redraw();
}

QVariantList SeekStripPanel::qml_songs() const {
    QVariantList out;
    // Index and text only: this list is announced when songs come or go, while the fractions,
    // which keep moving, are read through qml_song_fractions.
    for (std::size_t i = 0; i < songs_.size(); ++i)
        out.push_back(
            QVariantMap{{"index", int(i)}, {"text", QString::fromStdString(songs_[i].text)}});
    return out;
}

QVariantList SeekStripPanel::qml_song_fractions() const {
    QVariantList out;
    for (const auto& s : songs_) out.push_back(double(s.fraction));
    return out;
}

QVariantMap SeekStripPanel::qml_song_tip() const {
    if (!hovered_song_ || *hovered_song_ >= songs_.size()) return {};
    const auto& s = songs_[*hovered_song_];
    return {{"index", int(*hovered_song_)},
            {"fraction", double(s.fraction)},
            {"text", QString::fromStdString(s.text)}};
}

SeekMode SeekStripPanel::mode() const {
    auto np = context_.player ? context_.player->now_playing() : std::nullopt;
    if (!np) return SeekMode::idle;
    if (!np->live) return SeekMode::file;
    return np->live_timing ? SeekMode::station_tape : SeekMode::station_waiting;
}

namespace {

zyv::library::TrackLocation location_of(const services::ItemKey& item) {
    return {zyv::library::source_name(item.source), item.path, item.sub_track};
}

}  // namespace

// Works in two steps: the bookmarks and their colours are fetched once per entry, but the
// fractions are worked out on each call, because the length may become known later. The returned
// list is a member that the next call overwrites.
const std::vector<float>& SeekStripPanel::bookmark_fractions(const services::NowPlaying& np) {
    if (!bookmarks_for_ || !(*bookmarks_for_ == np.item)) {
        bookmarks_for_ = np.item;
        bookmark_cache_.clear();
        if (context_.library)
            bookmark_cache_ = context_.library->catalog_bookmarks_of(location_of(np.item));
        bookmark_rgb_.clear();
        for (const auto& b : bookmark_cache_) {
            // Where the result is the invalid fallback colour, an empty entry is pushed, so
            // colours and bookmarks keep the same index. The mask drops Qt's alpha byte, turning
            // 0xff3366cc into 0x3366cc.
            const QColor c = panel_api::bookmark_color(b.color, QColor());
            bookmark_rgb_.push_back(c.isValid() ? std::optional(std::uint32_t(c.rgb() & 0xffffffu))
                                                : std::nullopt);
        }
    }
    bookmark_fracs_.clear();
    if (np.duration && *np.duration > 0)
        for (const auto& b : bookmark_cache_)
            bookmark_fracs_.push_back(float(double(b.position_ms) / 1000.0 / *np.duration));
    return bookmark_fracs_;
}

const std::vector<float>& SeekStripPanel::cue_fractions(const services::NowPlaying& np) {
    if (!cues_for_ || !(*cues_for_ == np.item)) {
        cues_for_ = np.item;
        cue_cache_.clear();
        if (context_.cues) cue_cache_ = context_.cues->markers(location_of(np.item));
    }
    cue_fracs_.clear();
    for (const auto& m : panel_api::cue_marks(cue_cache_, np.duration))
        cue_fracs_.push_back(m.fraction);
    return cue_fracs_;
}

// The overlay's slots follow what the strip drew; unchanged marks leave it
// alone, so a hovered slot keeps its hover across redraws.
void SeekStripPanel::update_marks(const services::NowPlaying* np) {
    std::vector<panel_api::BookmarkMark> bookmarks;
    std::vector<panel_api::CueMark> cues;
    zyv::library::TrackLocation at;
    // Reads the caches as they are, so bookmark_fractions and cue_fractions must have run for this
    // entry first. With bookmarks switched off their cache may still belong to an earlier entry,
    // hence the test below. No entry, a station or an unknown length leaves both lists empty,
    // which clears the overlay.
    if (np && !np->live && np->duration && *np->duration > 0) {
        at = location_of(np->item);
        if (config().bookmarks)
            bookmarks = panel_api::bookmark_marks(bookmark_cache_, np->duration, {});
        cues = panel_api::cue_marks(cue_cache_, np->duration);
    }
    const auto& kept_b = marks_->bookmark_marks();
    const auto& kept_c = marks_->cue_marks();
    // With both ends given, std::equal also finds lists of different length unequal. Fractions can
    // be compared exactly, as the same inputs give the same float again.
    const bool same = std::equal(bookmarks.begin(), bookmarks.end(), kept_b.begin(), kept_b.end(),
                                 [](const auto& a, const auto& b) {
                                     return a.id == b.id && a.fraction == b.fraction &&
                                            a.name == b.name && a.position_ms == b.position_ms;
                                 }) &&
                      std::equal(cues.begin(), cues.end(), kept_c.begin(), kept_c.end(),
                                 [](const auto& a, const auto& b) {
                                     return a.id == b.id && a.fraction == b.fraction;
                                 });
    if (same) return;
    marks_->set_marks(context_, std::move(at), std::move(bookmarks), std::move(cues),
                      panel_api::kNoWindow);
}

void SeekStripPanel::paint_strip(float width, float height, SeekPaint& out) {
    out.clear();
    // Reset ahead of the early returns, so that a request for frames made during a file's download
    // doesn't outlive it on an idle strip or a station.
    wants_frames_ = false;
    painted_ = StripBounds{0, 0, width, height};
    auto* p = context_.player.data();
    auto np = p ? p->now_playing() : std::nullopt;
    if (!np || np->live) update_marks(nullptr);
    if (!np) return;
    const double clock = std::chrono::duration<double>(now_() - built_).count();
    const bool dim = np->live && !p->is_playing();
    const SeekLook look = seek_look(config(), dim, clock);
    const StripBounds b{0, 0, width, height};
    if (np->live) {
        if (!np->live_timing) return paint_seek_line_idle(b, look, out);
        const auto& lt = *np->live_timing;
        song_fracs_.clear();
        cut_fracs_.clear();
        if (auto shared = p->engine_shared()) {
            for (const auto& m : shared->tape_title_marks())
                song_fracs_.push_back(tape_fraction(m.behind_secs, lt.cap_secs));
            for (const auto& m : shared->tape_reconnect_marks())
                cut_fracs_.push_back(tape_fraction(m.behind_secs, lt.cap_secs));
        }
        // The names cross over: cap_secs is the tape's full length and becomes the window W, while
        // window_secs is the part filled so far, F. Swapped, a tape that is still filling would
        // show no lead-in.
        TapeInputs in{{lt.cap_secs, lt.window_secs, lt.behind_secs}, song_fracs_, cut_fracs_};
        return paint_live_tape(b, look, in, out);
    }
    LineInputs in;
    if (np->duration && *np->duration > 0) in.played = float(np->position / *np->duration);
    std::optional<AbFractions> ab;
    const auto state = p->ab_loop_state();
    if (np->duration && *np->duration > 0 && state.kind != services::AbLoopState::Kind::Off) {
        // A shows in every state but Off, B only while the loop is Running.
        ab = AbFractions{float(state.a / *np->duration), {}};
        if (state.kind == services::AbLoopState::Kind::Running)
            ab->b = float(state.b / *np->duration);
    }
    in.ab = ab;
    if (config().bookmarks) {
        // This call also fills bookmark_rgb_ and the cache that update_marks reads, so it must
        // come before both.
        in.bookmarks = bookmark_fractions(*np);
        in.bookmark_colors = bookmark_rgb_;
    }
    if (config().scrobble_marker) in.scrobble = panel_api::scrobble_point(context_);
    in.cues = cue_fractions(*np);
    in.loaded = loaded_fractions(*np);
    update_marks(&*np);  // now with this entry's caches
    paint_seek_line(b, look, in, out);
    // A download under way fills the line as it goes, also while paused.
    wants_frames_ = loading_underway(in.loaded);
}

// The audible remote entry's downloaded byte ranges as fractions of its
// length (a length of 0 counts as 1); none for a file on disk.
const std::vector<std::pair<float, float>>& SeekStripPanel::loaded_fractions(
    const services::NowPlaying& np) {
    // An entry without a download returns the empty list, for which loading_underway is false, so
    // a file on disk asks for no extra frames.
    loaded_fracs_.clear();
    auto* p = context_.player.data();
    auto shared = p ? p->engine_shared() : nullptr;
    auto view = shared ? shared->entry_download(np.item_index) : nullptr;
    if (!view) return loaded_fracs_;
    download_fractions(view->total_len(), view->downloaded_ranges(), loaded_fracs_);
    return loaded_fracs_;
}

void SeekStripPanel::seek_at_fraction(float fraction) {
    auto* p = context_.player.data();
    if (!p) return;
    auto np = p->now_playing();
    if (!np) return;
    if (np->live_timing) {
        const auto& lt = *np->live_timing;
        p->seek_live(tape_seek_behind(fraction, {lt.cap_secs, lt.window_secs, lt.behind_secs}));
        return;
    }
    // std::clamp would let a NaN through to the player, hence the finite test. A fraction of 0.25
    // in 240 s seeks to 60.
    if (np->live || !np->duration || !(*np->duration > 0) || !std::isfinite(fraction)) return;
    p->seek_to(double(std::clamp(fraction, 0.0f, 1.0f)) * *np->duration);
}

void SeekStripPanel::press_strip(double x) {
    const auto m = mode();
    if (m != SeekMode::file && m != SeekMode::station_tape) return;
    // painted_ is empty until the first paint, and without a width there is nothing to divide by.
    // A press at x 100 on 400 px gives 0.25, and one past either end is held to that end.
    if (!painted_ || !(painted_->width > 0)) return;
    seek_at_fraction(float(std::clamp((x - painted_->x) / painted_->width, 0.0, 1.0)));
    redraw();
}

void SeekStripPanel::toggle_timings() {
    // The remembered list lives in the panel and not in the configuration, so it isn't saved with
    // the strip's pieces.
    edit_config([this](SeekConfig& c) { toggle_timing_pieces(c.items, remembered_); });
    redraw();
}

void SeekStripPanel::set_items(std::vector<SeekItem> items) {
    edit_config([&](SeekConfig& c) {
        c.items = panel_api::keep_first_pieces_per_row(
            items, S::break_, [](S s) { return s == S::spacer || s == S::divider; });
    });
    redraw();
}

void SeekStripPanel::change(const std::function<void(SeekConfig&)>& edit) {
    edit_config(edit);
    redraw();
}

std::vector<panel_api::SettingSection> SeekStripPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    return seek_kind_page(*this, search);
}

void SeekStripPanel::go_live() {
    if (context_.player) context_.player->go_live();
}

panel_api::Menu SeekStripPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId window) {
    // The menu's actions may run after the panel is gone, so they hold a weak pointer and then do
    // nothing. A captured this would dangle, and a shared pointer would keep the panel alive.
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    auto self_of = [weak] { return std::static_pointer_cast<SeekStripPanel>(weak.lock()); };
    panel_api::Menu own;
    own.check("seek-show-timings", i18n::tr("seek-show-timings"), holds_timing(config().items),
              [self_of] {
                  if (auto s = self_of()) s->toggle_timings();
              });
    own.check("seek-scrobble-marker", i18n::tr("seek-scrobble-marker"), config().scrobble_marker,
              [self_of] {
                  if (auto s = self_of()) {
                      s->edit_config([](SeekConfig& c) { c.scrobble_marker = !c.scrobble_marker; });
                      s->redraw();
                  }
              });
    own.check("seek-bookmarks", i18n::tr("seek-bookmarks"), config().bookmarks, [self_of] {
        if (auto s = self_of()) {
            s->edit_config([](SeekConfig& c) { c.bookmarks = !c.bookmarks; });
            s->redraw();
        }
    });
    own.separator();
    // The size is read first because own is moved into the call. The second separator is added
    // only if position entries came, or two would stand side by side.
    const auto before = own.size();
    own = panel_api::position_menu_at_fraction(std::move(own), context_, pointer_fraction_, window);
    if (own.size() != before) own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

QVariantList SeekStripPanel::qml_rows() const {
    QVariantList rows;
    for (const auto& row : seek_piece_rows(config().items)) {
        QVariantList r;
        for (S s : row) r.push_back(QString::fromLatin1(std::string(core::enum_text(s)).c_str()));
        rows.push_back(r);
    }
    return rows;
}

double SeekStripPanel::duration_secs() const {
    auto np = context_.player ? context_.player->now_playing() : std::nullopt;
    // 0 stands for an idle player, a station and an unknown length alike.
    return np && np->duration && !np->live ? *np->duration : 0;
}

QString SeekStripPanel::elapsed_qml() const {
    auto np = context_.player ? context_.player->now_playing() : std::nullopt;
    if (!np) return {};
    return QString::fromStdString(elapsed_text(np->position, np->title_started_at, np->duration));
}

QString SeekStripPanel::ending_qml() const {
    auto np = context_.player ? context_.player->now_playing() : std::nullopt;
    if (!np) return {};
    if (np->live) {
        // behind_live is true only when live_timing is set, which the line below relies on. At the
        // live edge the plain live text is shown.
        if (behind_live())
            return QString::fromStdString(behind_text(np->live_timing->behind_secs, np->duration));
        return QString::fromStdString(i18n::tr("transport-live"));
    }
    return QString::fromStdString(
        ending_text(np->position, np->title_started_at, np->duration, config().show_total));
}

QString SeekStripPanel::duration_qml() const {
    auto np = context_.player ? context_.player->now_playing() : std::nullopt;
    if (!np) return {};
    if (np->live) return QString::fromStdString(i18n::tr("transport-live"));
    return QString::fromStdString(duration_text(np->duration));
}

bool SeekStripPanel::behind_live() const {
    auto np = context_.player ? context_.player->now_playing() : std::nullopt;
    return np && np->live && np->live_timing && np->live_timing->behind_secs > 0;
}

LiveBadgeLook live_badge_look(bool paused, std::uint8_t state, bool behind) {
    LiveBadgeLook look;
    // A dropped stream has stopped playing too, but it is gone, not paused:
    // its badge is the red one that says so.
    if (state == 3) {
        look.tone = "fixed_red";
    } else if (paused) {
        // Tested before the states that pulse, so a paused station doesn't pulse even while it is
        // opening.
        look.tone = "text_muted";
        look.opacity = 0.4;
    } else if (state == 0 || state == 2) {
        look.tone = "text_muted";
        look.pulse = true;
    } else if (behind) {
        look.tone = "text_muted";
    }
    // The tip is chosen apart from the tone: a station paused in state 0 is muted and still, yet
    // its tip says opening. In state 1, playing and not behind, neither chain matches and the
    // defaults stand.
    if (state == 0)
        look.tip_id = "transport-live-opening";
    else if (state == 2)
        look.tip_id = "transport-live-reconnecting";
    else if (state == 3)
        look.tip_id = "transport-live-dropped";
    else if (behind)
        look.tip_id = "transport-live-jump";
    return look;
}

QVariantMap SeekStripPanel::live_badge() const {
    QVariantMap m;
    auto* p = context_.player.data();
    auto np = p ? p->now_playing() : std::nullopt;
    if (!np || !np->live) return m;
    const LiveBadgeLook look = live_badge_look(!p->is_playing(), np->entry_state, behind_live());
    m["tone"] = QString::fromUtf8(look.tone.data(), qsizetype(look.tone.size()));
    m["opacity"] = look.opacity;
    m["pulse"] = look.pulse;
    m["tooltip"] = look.tip_id.empty() ? QString() : QString::fromStdString(i18n::tr(look.tip_id));
    m["text"] = QString::fromStdString(i18n::tr("transport-live"));
    return m;
}

QString SeekStripPanel::hoverText(qreal fraction) const {
    auto np = context_.player ? context_.player->now_playing() : std::nullopt;
    if (!np) return {};
    if (!np->live) {
        if (!np->duration || !(*np->duration > 0)) return {};
        return QString::fromStdString(
            panel_api::hover_time_text(float(std::clamp(fraction, 0.0, 1.0)), *np->duration));
    }
    if (!np->live_timing) return {};
    // Unlike a file's, this fraction is passed on unclamped. As in paint_strip, cap_secs is the
    // tape's length and window_secs the part filled.
    return QString::fromStdString(
        shift_hover_text(float(fraction), np->live_timing->cap_secs, np->live_timing->window_secs));
}

}  // namespace zyv::panels::transport::seek
