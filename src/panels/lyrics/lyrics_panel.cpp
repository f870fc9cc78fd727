/*
 * Turns the selected or playing track into a lyrics key, loads the saved sheet for it off the UI
 * thread and chooses the face to draw: none, loading, empty, plain or synced. render() runs that
 * whole chain, while frame() only advances a synced sheet through step(). Load results return
 * through the event queue and carry a generation number, so a superseded one is dropped. Line
 * heights measured by the view come back in and decide the scroll position and which rows are
 * built.
 */
#include "panels/lyrics/lyrics_panel.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "base/log.h"
#include "core/settings/paths.h"
#include "i18n/messages.h"
#include "library/source_name.h"
#include "net/providers/switches.h"
#include "panel_api/openers/app_callbacks.h"
#include "panels/common/background.h"
#include "panels/common/playing_track.h"
#include "panels/lyrics/lyrics_keys.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/selection/selection.h"

namespace zyv::panels::lyrics {

namespace {

QString qtr(std::string_view id) {
    return QString::fromStdString(i18n::tr(id));
}

// A location without a source counts as "local", so that it compares equal to a player item of
// that source.
services::ItemKey item_of(const zyv::library::TrackLocation& at) {
    return services::ItemKey{at.path, at.source ? *at.source : std::string("local"), at.sub};
}

// Fills only the hooks the caller left empty. The defaults hold the player and the library through
// QPointer, so after either is destroyed the seek does nothing and the lookups guarded here return
// nothing.
LyricsDeps with_defaults(LyricsDeps d, const panel_api::PanelContext& context) {
    if (!d.run) d.run = run_on_pool;
    if (!d.now) d.now = steady_seconds;
    if (!d.load)
        d.load = [](const zyv::library::LyricsKey& key) {
            const std::filesystem::path folder = core::lyrics_dir();
            LoadedLyrics out;
            out.lyrics = zyv::library::load_saved_lyrics(key, &folder);
            out.marked = zyv::library::has_no_lyrics_mark(key, &folder);
            return out;
        };
    if (!d.mark)
        d.mark = [](const zyv::library::LyricsKey& key, bool wipe) -> base::Result<> {
            const std::filesystem::path folder = core::lyrics_dir();
            if (wipe) {
                // The wipe comes first and its failure ends the call, so the no-lyrics mark is not
                // set beside lyrics that could not be removed.
                if (auto wiped = zyv::library::wipe_lyrics(key, &folder); !wiped) return wiped;
                return zyv::library::set_no_lyrics_mark(key, folder, true);
            }
            return zyv::library::set_no_lyrics_mark(key, folder, false);
        };
    if (!d.is_marked)
        d.is_marked = [](const zyv::library::LyricsKey& key) {
            const std::filesystem::path folder = core::lyrics_dir();
            return zyv::library::has_no_lyrics_mark(key, &folder);
        };
    if (!d.lrclib_enabled) d.lrclib_enabled = [] { return net::lrclib_enabled(); };
    if (!d.target) {
        QPointer<services::Library> library = context.library;
        d.target = [library](const zyv::library::TrackLocation& at,
                             const std::optional<services::LiveTitle>& live)
            -> std::optional<services::LyricsRequest> {
            if (!library) return std::nullopt;
            return services::lyrics_request(*library, item_of(at), live);
        };
    }
    // The save hook stands for the whole search group: if it is empty, every search hook is
    // replaced, including those the caller did set.
    if (!d.search.save) d.search = default_search_providers();
    if (!d.broadcast_reload) d.broadcast_reload = [] { panel_api::broadcast_lyrics_reload(); };
    QPointer<services::Player> player = context.player;
    if (!d.now_playing) d.now_playing = now_playing_lookup(player);
    if (!d.is_playing) d.is_playing = is_playing_lookup(player);
    if (!d.seek)
        d.seek = [player](double s) {
            if (player) player->seek_to(s);
        };
    if (!d.tags_revision)
        d.tags_revision = [player]() -> std::optional<std::uint64_t> {
            if (!player) return std::nullopt;
            return player->tags_revision();
        };
    if (!d.live_tags)
        d.live_tags = [player]() -> std::optional<services::LiveTitle> {
            if (!player) return std::nullopt;
            return player->now_playing_live_tags();
        };
    return d;
}

QString rest_text(RestMark mark) {
    switch (mark) {
        case RestMark::note: return QStringLiteral("\u266A");
        case RestMark::dots: return QStringLiteral("\u2026");
        case RestMark::none: break;
    }
    return {};
}

// The multiplication after each XOR makes the order of the values count, so two settings that swap
// values give a different key. Overflow wraps, as unsigned arithmetic does.
std::uint64_t mix_hash(std::uint64_t h, std::uint64_t v) {
    return (h ^ v) * 1099511628211ull;
}

// This is a hash, not the raw bits: 0.0 and -0.0 compare equal and so give the same result.
std::uint64_t float_bits(double v) {
    return std::hash<double>{}(v);
}

}  // namespace

// The initialisation order matters: the base reads context.tab_hosts before the context is moved
// away, and with_defaults() reads context_, which must therefore be set up before deps_.
LyricsPanel::LyricsPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                         LyricsConfig config, LyricsDeps deps)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      deps_(with_defaults(std::move(deps), context_)),
      lines_(this) {
    // Set before the first render(), whose step() measures its elapsed time from here.
    last_frame_ = deps_.now();
    if (context_.player)
        connect(context_.player.data(), &services::Player::changed, this, &LyricsPanel::on_player);
    panel_api::follow_track_changes(
        this, context_, followed_, [this] { render(); },
        [this] {
            // The loaded sheet is kept and only flagged, so it can stay on screen until its
            // replacement arrives. Clearing pending_key_ lets the next render() start a load even
            // for a key already under way.
            stale_ = true;
            pending_key_.reset();
            target_cache_.reset();
        });
    connect(this, &panel_api::PanelView::changed, this, [this] { render(); });
    if (panel_api::app_callbacks_installed())
        panel_api::watch_lyrics(QPointer<QObject>(this), panel_api::kNoWindow);
    render();
}

LyricsPanel::~LyricsPanel() = default;

QUrl LyricsPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/LyricsPanel.qml"));
}

QUrl LyricsPanel::title_suffix_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/LyricsEditButton.qml"));
}

// The copy takes the record and the hooks, already filled in, but no sheet, edit or scroll
// position; its constructor starts its own load.
std::shared_ptr<panel_api::PanelView> LyricsPanel::duplicate() const {
    return std::make_shared<LyricsPanel>(kind(), context_, config(), deps_);
}

std::optional<zyv::library::TrackLocation> LyricsPanel::shown_track() {
    if (config().source == TrackSource::selected)
        return panel_api::source_track(followed_, true, context_);
    const auto now = deps_.now_playing();
    if (!now) return std::nullopt;
    return zyv::library::TrackLocation{zyv::library::source_name(now->item.source), now->item.path,
                                       now->item.sub_track};
}

// Finds the lyrics request for the track, cached by track and tag revision. A file has no
// revision, so its entry lasts until the track changes or the cache is cleared. For the live
// stream being played, new tags change the revision and bring a new request, since the next song
// needs other words.
void LyricsPanel::ensure_target(const std::optional<zyv::library::TrackLocation>& shown) {
    if (!shown) {
        target_.reset();
        return;
    }
    const auto now = deps_.now_playing();
    const bool stream = now && now->live && services::same_item(now->item, item_of(*shown));
    const auto revision = stream ? deps_.tags_revision() : std::nullopt;
    if (target_cache_ && services::same_item(item_of(target_cache_->track), item_of(*shown)) &&
        target_cache_->revision == revision) {
        target_ = target_cache_->target;
        return;
    }
    const auto live = stream ? deps_.live_tags() : std::nullopt;
    target_ = deps_.target(*shown, live);
    // An empty answer is cached too, so a track that yields no request is not looked up again at
    // each player notice.
    target_cache_ = TargetCache{*shown, revision, target_};
}

// Text handed in by lyrics_edited() wins over the loaded sheet. Both are matched against the
// target's key, so the previous track's words do not show under the next one. stale_ is not asked
// here: an outdated sheet stays visible while it is reloaded.
zyv::library::SharedLyrics LyricsPanel::shown_sheet() const {
    if (!target_) return nullptr;
    const auto& key = target_->identity;
    if (edited_key_ && same_key(*edited_key_, key)) return edited_;
    if (loaded_key_ && same_key(*loaded_key_, key)) return loaded_;
    return nullptr;
}

bool LyricsPanel::has_lyrics() const {
    return shown_sheet() != nullptr;
}

void LyricsPanel::render() {
    const auto shown = shown_track();
    ensure_target(shown);
    if (target_) {
        const auto& key = target_->identity;
        // A load already running for this key is left alone, so repeated renders do not queue the
        // same work again.
        const bool current = !stale_ && loaded_key_ && same_key(key, *loaded_key_);
        const bool under_way = pending_key_ && same_key(key, *pending_key_);
        if (!current && !under_way) start_load(key);
    }
    build_face();
    Q_EMIT drawn();
    Q_EMIT moved();
}

void LyricsPanel::start_load(const zyv::library::LyricsKey& key) {
    pending_key_ = key;
    // Each load takes the next number and only the newest is accepted: if loads 4 and 5 are both
    // out, the result of 4 is dropped whenever it arrives.
    const auto n = ++generation_;
    QPointer<LyricsPanel> self(this);
    // The worker gets copies of the key and the load hook and does not touch the panel. self is
    // tested only back on the UI thread, where the panel may have gone meanwhile.
    deps_.run([self, n, key, load = deps_.load] {
        auto loaded = load(key);
        // Even a run hook that works inline comes back through the queue, so the render() that
        // started the load finishes before apply_load() changes its state.
        QMetaObject::invokeMethod(
            qApp,
            [self, n, key, loaded = std::move(loaded)]() mutable {
                if (self) self->apply_load(n, key, std::move(loaded));
            },
            Qt::QueuedConnection);
    });
}

void LyricsPanel::apply_load(std::uint64_t generation, zyv::library::LyricsKey key,
                             LoadedLyrics got) {
    if (generation != generation_) return;
    pending_key_.reset();
    stale_ = false;
    // Compared before loaded_key_ is overwritten: a reload of the same sheet keeps the reader's
    // place, another sheet starts at the top.
    if (!loaded_key_ || !same_key(*loaded_key_, key)) reset_scroll();
    loaded_key_ = std::move(key);
    // A null sheet with loaded_key_ set means the lookup ran and found nothing, which stops
    // render() from loading again.
    loaded_ = got.lyrics ? std::make_shared<const zyv::library::SavedLyrics>(std::move(*got.lyrics))
                         : nullptr;
    marked_ = got.marked;
    render();
}

void LyricsPanel::reset_scroll() {
    scroll_ = 0;
    // glide_line_ is an index into the old sheet, so a glide still pending must not carry over to
    // the new one.
    glide_pending_ = false;
    ++sheet_serial_;
}

// The title wins, then the file name: a key of "music/a/song.flac" gives "song.flac". A text id
// without a title gives an empty string, and build_empty_face() then falls back to a notice.
std::string LyricsPanel::track_name() const {
    if (target_ && !target_->facts.title.empty()) return target_->facts.title;
    if (target_ && target_->identity.kind == zyv::library::LyricsKeyKind::File)
        return std::filesystem::path(target_->identity.text).filename().string();
    return {};
}

void LyricsPanel::build_face() {
    button_ = Button::none;
    notice_.clear();
    notice_is_name_ = false;
    pinned_.clear();
    const auto sheet = shown_sheet();
    QString face;
    QStringList plain;
    // A track that has no target is not "none": it falls through to the empty face, a distinction
    // on_player() relies on.
    if (!target_ && !shown_track()) {
        face = QStringLiteral("none");
        if (!config().show_name) notice_ = qtr("content-no-track");
    } else if (!sheet) {
        const bool loading = target_ && pending_key_ && same_key(*pending_key_, target_->identity);
        face = loading ? QStringLiteral("loading") : QStringLiteral("empty");
        if (!loading) build_empty_face();
    } else if (drawn_synced(sheet)) {
        face = QStringLiteral("synced");
    } else {
        face = QStringLiteral("plain");
        for (const auto& line : sheet->parsed.lines) plain << QString::fromStdString(line.text);
        if (config().show_title) pinned_ = QString::fromStdString(track_name());
    }
    face_ = face;
    // On each face but the plain one the list is empty here, so leaving that face clears the old
    // text, and the signal goes out only on a real change.
    if (plain != plain_) {
        plain_ = std::move(plain);
        Q_EMIT plainChanged();
    }
    if (face_ == QStringLiteral("synced")) {
        const bool intro = config().intro_rest, gap = config().gap_rest;
        const float secs = config().gap_secs;
        // Sheets are compared by pointer, so a reloaded one counts as new even with the same text.
        // The rest settings count as well, because they decide which lines add_gap_lines() inserts
        // and so shift the indices.
        const bool fresh = sheet != timed_from_ || intro != timed_intro_ || gap != timed_gap_ ||
                           secs != timed_secs_;
        if (fresh) {
            timed_from_ = sheet;
            timed_intro_ = intro;
            timed_gap_ = gap;
            timed_secs_ = secs;
            timed_ = zyv::library::add_gap_lines(sheet, intro, gap, secs);
        }
        build_synced(timed_, fresh);
        const double now = deps_.now();
        // The elapsed time is capped, so a long pause between draws does not count in full towards
        // the fade or glide, and a clock that steps back counts as zero.
        step(std::clamp(now - last_frame_, 0.0, kMaxFrameSecs));
        last_frame_ = now;
    } else {
        // Without timed_, step(), clickLine() and wheel() return early. Clearing timed_from_ makes
        // a return to the synced face count as fresh, so rows and heights are built anew.
        timed_.reset();
        timed_from_.reset();
        current_line_.reset();
        read_head_.reset();
        animating_ = false;
    }
}

void LyricsPanel::build_empty_face() {
    const std::string name = track_name();
    // marked_ belongs to the last key loaded, so it counts only while that key is still the
    // target's.
    const bool marked =
        marked_ && target_ && loaded_key_ && same_key(*loaded_key_, target_->identity);
    // A shown name takes the place of the notice; a marked track then differs only by its button.
    if (config().show_name && !name.empty()) {
        notice_ = QString::fromStdString(name);
        notice_is_name_ = true;
    } else {
        notice_ = qtr(marked ? "lyrics-marked-notice" : "lyrics-no-lyrics-notice");
    }
    // A search is offered only if there is somewhere to ask: a plugin for this target or LRCLIB
    // switched on.
    if (config().search_button && target_ && (target_->plugin || deps_.lrclib_enabled()))
        button_ = marked ? Button::look_again : Button::search;
    consider_auto_search();
}

QString LyricsPanel::button_label() const {
    switch (button_) {
        case Button::search: return qtr("lyrics-search-online");
        case Button::look_again: return qtr("lyrics-look-again");
        case Button::none: break;
    }
    return {};
}

QString LyricsPanel::button_icon() const {
    switch (button_) {
        case Button::search: return QStringLiteral("icons/download.svg");
        case Button::look_again: return QStringLiteral("icons/refresh-cw.svg");
        case Button::none: break;
    }
    return {};
}

// Seconds into the song, or nothing when the shown track is not the one playing, which leaves the
// sheet without an active line. A station's position runs on across songs, so the title's start is
// taken off: 754 s with a title begun at 700 s gives 54 s. Before that start the result is held at
// 0.
std::optional<double> LyricsPanel::song_position() const {
    if (!target_ || !target_cache_) return std::nullopt;
    const auto now = deps_.now_playing();
    if (!now || !services::same_item(now->item, item_of(target_cache_->track))) return std::nullopt;
    double p = now->position;
    if (now->title_started_at) p -= *now->title_started_at;
    return std::max(0.0, p);
}

// Only a live stream that is playing this track can turn a synced sheet into a plain one. A file,
// or a track that is not playing, keeps the synced face.
bool LyricsPanel::drawn_synced(const zyv::library::SharedLyrics& sheet) const {
    if (!sheet || !sheet->parsed.synced) return false;
    const auto now = deps_.now_playing();
    if (!now || !now->live || !target_cache_ ||
        !services::same_item(now->item, item_of(target_cache_->track)))
        return true;
    // A station joined mid-song: its lines would not match what is heard.
    return now->title_changed && now->title_started_at && now->position >= *now->title_started_at;
}

// Finds the line for the current position without changing any state, so on_player() can tell
// whether a redraw is due.
std::optional<std::size_t> LyricsPanel::active_at(const zyv::library::SharedLyrics& timed) const {
    const auto p = song_position();
    if (!p || !timed) return std::nullopt;
    return zyv::library::active_line(timed->parsed.lines, *p);
}

// Starts the layout over when the sheet, or a setting hashed here, changes. The view height is
// left out, so resizing only in height keeps the measured lines.
void LyricsPanel::build_synced(const zyv::library::SharedLyrics& timed, bool fresh) {
    const auto& c = config();
    std::uint64_t key = 14695981039346656037ull;
    key = mix_hash(key, std::uint64_t(reinterpret_cast<std::uintptr_t>(timed.get())));
    key = mix_hash(key, float_bits(c.font_size));
    key = mix_hash(key, float_bits(c.line_spacing));
    key = mix_hash(key, c.wrap_lines ? 1 : 2);
    key = mix_hash(key, float_bits(view_width_));
    // The rest mark is part of the rows' text, so a new mark rebuilds them.
    key = mix_hash(key, std::uint64_t(c.rest_mark) + 1);
    // fresh is tested as well because the key holds the sheet's address, and a new sheet may be
    // given the address of a freed one.
    if (key != layout_key_ || fresh) {
        layout_key_ = key;
        // A height of -1 means not measured yet; step() holds the glide back while any line has
        // it.
        line_heights_.assign(timed->parsed.lines.size(), -1.0f);
        std::vector<LineRow> rows;
        rows.reserve(timed->parsed.lines.size());
        const QString rest = rest_text(c.rest_mark);
        for (const auto& line : timed->parsed.lines) {
            LineRow r;
            r.text = line.text.empty() ? rest : QString::fromStdString(line.text);
            rows.push_back(std::move(r));
        }
        lines_.reset(std::move(rows));
    }
}

// Advances the synced sheet by dt seconds. The active line comes first, as the fade, the read head
// and the glide depend on it, and refresh_rows() comes last because it reads the scroll and fade
// set here.
void LyricsPanel::step(double dt) {
    if (!timed_) return;
    const auto& c = config();
    const auto& lines = timed_->parsed.lines;
    const auto position = song_position();
    playing_this_ = position.has_value();
    const auto before = current_line_;
    current_line_ = position ? zyv::library::active_line(lines, *position) : std::nullopt;
    step_fade(fade_, current_line_, c.fade_lines, dt);

    read_head_.reset();
    std::optional<std::size_t> next;
    if (current_line_)
        for (std::size_t i = *current_line_ + 1; i < lines.size(); ++i)
            if (lines[i].time) {
                next = i;
                break;
            }
    if (position && c.word_by_word && current_line_) {
        const auto& line = lines[*current_line_];
        read_head_ = zyv::library::sung_prefix_len(line, next.has_value(), *position,
                                                   next ? *lines[*next].time : 0.0);
    }

    const float line_h = float(line_height());
    end_pad_ = end_pad(c.pre_scroll, float(view_height_), line_h);
    // While following, the goal is set anew at every step, so a line change in mid-glide simply
    // redirects it. With follow off, a glide already begun still runs to its end.
    if (c.follow && current_line_) {
        glide_pending_ = true;
        glide_line_ = *current_line_;
    }
    bool bounds_known = true;
    if (glide_pending_ && glide_line_ < line_heights_.size()) {
        double top = end_pad_, content = 2.0 * end_pad_;
        for (std::size_t i = 0; i < line_heights_.size(); ++i) {
            if (line_heights_[i] < 0) bounds_known = false;
            if (i < glide_line_) top += line_heights_[i];
            content += line_heights_[i];
        }
        if (bounds_known && view_height_ > 0) {
            const double target =
                centred_scroll(top, line_heights_[glide_line_], view_height_, content);
            const auto g = glide_step(scroll_, target, dt);
            scroll_ = g.position;
            if (g.arrived) glide_pending_ = false;
        }
    } else if (glide_pending_) {
        // The goal line lies beyond this sheet, so the glide is dropped; left pending, it would
        // keep animating_ true.
        glide_pending_ = false;
    }

    // The active line's look.
    const LineState state{current_line_, std::nullopt, playing_this_, fade_.progress};
    LineState with_first = state;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].time) {
            with_first.first_timed = i;
            break;
        }
    active_opacity_ = current_line_ ? line_opacity(*current_line_, with_first, c) : 1.0f;
    word_mode_ = 0;
    if (current_line_ != before || words_.isEmpty() != spans_.empty()) {
        spans_.clear();
        QStringList words;
        if (current_line_ && c.word_style == WordStyle::build) {
            const auto& text = lines[*current_line_].text;
            spans_ = word_spans(text);
            // Spans are byte ranges in the UTF-8 text, not character positions, so each word is
            // cut from the std::string before it is converted.
            for (const auto& [s, e] : spans_)
                words << QString::fromUtf8(text.data() + s, qsizetype(e - s)) + QChar(0x00A0);
        }
        if (words != words_) {
            words_ = std::move(words);
            Q_EMIT wordsChanged();
        }
    }
    sung_.clear();
    unsung_.clear();
    reveals_.clear();
    if (current_line_ && read_head_ && !lines[*current_line_].text.empty()) {
        const auto& text = lines[*current_line_].text;
        if (c.word_style == WordStyle::fill) {
            word_mode_ = 1;
            const QString all = QString::fromStdString(text);
            // The read head counts UTF-8 bytes while QString counts UTF-16 units. In "été" a head
            // of 2 has passed only the first letter, so the cut falls at 1.
            const int at = utf16_offset(text, *read_head_);
            // The view sets the two parts as styled text.
            sung_ = all.left(at).toHtmlEscaped();
            // The text is split before it is escaped: an escaped "&" is five characters long, and
            // the offset would no longer fit.
            unsung_ = all.mid(at).toHtmlEscaped();
        } else {
            word_mode_ = 2;
            for (const auto& [s, e] : spans_) reveals_.push_back(word_reveal(s, e, *read_head_));
        }
    }
    // A paused song or a fully sung line needs no more frames for its words, so only an unfinished
    // fade or glide keeps the animation going.
    const bool head_runs = current_line_ && read_head_ &&
                           *read_head_ < lines[*current_line_].text.size() && deps_.is_playing();
    animating_ = fade_.progress < 1.0f || head_runs || glide_pending_;
    refresh_rows();
}

void LyricsPanel::refresh_rows() {
    if (!timed_) return;
    const auto& c = config();
    const auto& lines = timed_->parsed.lines;
    LineState state{current_line_, std::nullopt, playing_this_, fade_.progress};
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].time) {
            state.first_timed = i;
            break;
        }
    const auto built = built_lines(line_heights_, end_pad_, scroll_, view_height_);
    // Starting from a copy keeps each row's text, which only build_synced() sets. update() then
    // announces just the rows whose state differs.
    std::vector<LineRow> rows = lines_.rows();
    for (std::size_t i = 0; i < rows.size() && i < lines.size(); ++i) {
        LineRow& r = rows[i];
        const bool active = current_line_ && *current_line_ == i;
        r.active = active;
        // The active line's opacity moves every frame; the view reads it
        // from the panel, so the row itself stays still.
        r.opacity = active ? 1.0f : line_opacity(i, state, c);
        r.built = i < built.size() ? bool(built[i]) : true;
        // The -1 of an unmeasured line becomes 0, the value LineRow uses for a row not laid out.
        r.height = line_heights_[i] < 0 ? 0.0f : line_heights_[i];
        r.seekable = lines[i].time.has_value() && !active;
    }
    lines_.update(std::move(rows));
}

void LyricsPanel::frame() {
    const double now = deps_.now();
    const double dt = std::clamp(now - last_frame_, 0.0, kMaxFrameSecs);
    // Moved on even when another face is up, so the time spent there is not counted once a synced
    // sheet returns.
    last_frame_ = now;
    if (face_ != QStringLiteral("synced")) return;
    const auto line = current_line_;
    step(dt);
    // A line change found between player notices redraws the face too.
    if (line != current_line_) Q_EMIT drawn();
    Q_EMIT moved();
}

// Runs at each notice from the player and renders only when the face would come out different.
// While a load for the target is pending it leaves a synced face alone, since apply_load() renders
// anyway.
void LyricsPanel::on_player() {
    const auto shown = shown_track();
    ensure_target(shown);
    if (!target_) {
        // Without a target the face is "empty" beside a shown track and
        // "none" without one; a stop after a track without lyrics must
        // still take its notice and button away.
        if (face_ != (shown ? QStringLiteral("empty") : QStringLiteral("none"))) render();
        return;
    }
    const auto& key = target_->identity;
    const bool loaded = loaded_key_ && same_key(key, *loaded_key_);
    const bool pending = pending_key_ && same_key(key, *pending_key_);
    if (!loaded && !pending) {
        render();
        return;
    }
    if (loaded && face_ == QStringLiteral("synced")) {
        const bool playing = deps_.is_playing();
        // Pausing lets the animation stop with a line half sung. When playback resumes on that
        // same line the index has not changed, so this test is what brings the render() that sets
        // the words moving again.
        const bool head_stalled = !animating_ && playing && read_head_ && current_line_ &&
                                  *read_head_ < timed_->parsed.lines[*current_line_].text.size();
        if (active_at(timed_) != current_line_ || head_stalled) render();
        return;
    }
    // A sheet drawn plain may turn synced once a station's song begins.
    if (loaded && shown_sheet() && shown_sheet()->parsed.synced &&
        drawn_synced(shown_sheet()) != (face_ == QStringLiteral("synced")))
        render();
}

// Reloads only if the key is the loaded one. A load under way may have read the text before it
// changed, so pending_key_ is cleared to force a new one, and the generation number discards the
// older result.
void LyricsPanel::lyrics_reload(const zyv::library::LyricsKey& key) {
    if (!loaded_key_ || !same_key(*loaded_key_, key)) return;
    stale_ = true;
    pending_key_.reset();
    render();
}

void LyricsPanel::lyrics_reload_all() {
    if (!loaded_key_) return;
    lyrics_reload(*loaded_key_);
}

// Puts text over the saved sheet for this key, or takes it away when there is none. The overlay is
// parsed at once and nothing is written to disk here.
void LyricsPanel::lyrics_edited(const zyv::library::LyricsKey& key,
                                const std::optional<std::string>& text) {
    // Ending an edit when no overlay exists changes nothing, so the scroll position is spared.
    if (!edited_ && !text) return;
    if (text) {
        auto sheet = std::make_shared<zyv::library::SavedLyrics>();
        sheet->raw = *text;
        sheet->parsed = zyv::library::parse_lyrics(*text);
        edited_key_ = key;
        // A new sheet object is made for each edit, which build_face() sees as fresh by its
        // pointer, so the rows are rebuilt.
        edited_ = std::move(sheet);
    } else if (edited_key_ && same_key(*edited_key_, key)) {
        edited_key_.reset();
        edited_.reset();
    }
    if (target_ && same_key(target_->identity, key)) reset_scroll();
    render();
}

void LyricsPanel::set_source(TrackSource source) {
    if (config().source == source) return;
    // Cleared before the record changes, so a redraw caused by the edit does not start from the
    // track followed under the old source.
    followed_.clear();
    edit_config([source](LyricsConfig& c) { c.source = source; });
}

void LyricsPanel::toggle_follow() {
    edit_config([](LyricsConfig& c) { c.follow = !c.follow; });
}

void LyricsPanel::setViewport(qreal width, qreal height) {
    // An unchanged size must not post a render, or a view that reports its size after each redraw
    // could keep the two going forever.
    if (width == view_width_ && height == view_height_) return;
    view_width_ = width;
    view_height_ = height;
    render_later();
}

void LyricsPanel::lineMeasured(int index, qreal height) {
    // A built line is at least a line tall; a smaller report comes from a
    // row caught between spacer and line.
    if (index < 0 || std::size_t(index) >= line_heights_.size() || !std::isfinite(height) ||
        height < 1.0)
        return;
    const auto h = float(height);
    if (line_heights_[std::size_t(index)] == h) return;
    // The array is updated at once, so a step() that runs before the posted refresh already works
    // with the new height.
    line_heights_[std::size_t(index)] = h;
    // Heights arrive one by one during a layout: the rows they change (the
    // band) are updated once, after it.
    if (refresh_posted_) return;
    // One flag covers the whole batch: forty heights reported in one layout lead to a single
    // refresh.
    refresh_posted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refresh_posted_ = false;
            refresh_rows();
            // A glide may have been waiting for these heights. If nothing else was moving, the
            // panel is marked as animating again and moved() announces it.
            if (glide_pending_ && !animating_) {
                animating_ = true;
                Q_EMIT moved();
            }
        },
        Qt::QueuedConnection);
}

void LyricsPanel::scrolledTo(qreal y) {
    // A view that echoes the panel's own position stops here, so the two do not answer each other.
    // A different position is taken over, but while following an active line the next step()
    // glides back to it.
    if (!std::isfinite(y) || y == scroll_) return;
    scroll_ = y;
    refresh_rows();
    Q_EMIT moved();
}

void LyricsPanel::faceSize(qreal width, qreal height) {
    if (width == face_width_ && height == face_height_) return;
    // Asked before and after the new size is stored, so a render is posted only when the
    // arrangement flips, not for every pixel of a resize.
    const bool in_row = face_in_row();
    face_width_ = width;
    face_height_ = height;
    if (face_in_row() != in_row) render_later();
}

void LyricsPanel::render_later() {
    // Sizes are reported from inside a layout: the face is rebuilt after it.
    if (render_posted_) return;
    // Further requests are dropped until the posted render() runs; it reads the sizes as they are
    // then, so the latest report counts.
    render_posted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            render_posted_ = false;
            render();
        },
        Qt::QueuedConnection);
}

void LyricsPanel::clickLine(int index) {
    if (!timed_ || index < 0 || std::size_t(index) >= timed_->parsed.lines.size()) return;
    const auto& line = timed_->parsed.lines[std::size_t(index)];
    // The same rule as the row's seekable flag, checked again because a click can arrive after the
    // active line has moved on.
    if (!line.time || current_line_ == std::size_t(index)) return;
    deps_.seek(*line.time);
}

// While the sheet follows the playing song, the wheel seeks from line to line instead of
// scrolling; otherwise this does nothing.
void LyricsPanel::wheel(qreal pixel_dy, qreal angle_dy) {
    if (!config().follow || !playing_this_ || !timed_) return;
    // A pixel delta counts 20 px a line; a notch of the wheel three lines.
    const float lines = pixel_dy != 0 ? float(pixel_dy / 20.0) : float(angle_dy / 120.0 * 3.0);
    const int steps = wheel_steps(wheel_rest_, lines);
    if (steps == 0) return;
    // The index must name a timed line, as its time is read without a further test.
    if (auto to = wheel_target(timed_->parsed.lines, current_line_, steps))
        deps_.seek(*timed_->parsed.lines[*to].time);
}

// button_ is set only on the empty face, so a click that arrives after the face has changed finds
// none and does nothing.
void LyricsPanel::buttonClicked() {
    if (button_ == Button::look_again)
        set_no_lyrics(false);
    else if (button_ == Button::search)
        open_search();
}

QColor LyricsPanel::unsungColor(const QColor& bright, const QColor& faint) const {
    return unsung_colour(bright, faint, config().word_dim);
}

}  // namespace zyv::panels::lyrics
