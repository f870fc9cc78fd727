// What the user does on the biography panel: options, credit and trail
// chips, similar artists, header stepping and rotation, links, top tracks
// played from the library or through a plugin, and the menus.
#include <QPointer>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "i18n/messages.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/track_entries.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/options/option_submenu.h"
#include "panel_api/query/shared_query.h"
#include "panels/biography/artist_credits.h"
#include "panels/biography/biography_panel.h"
#include "panels/unknown_play/unknown_play.h"
#include "services/plugin_hooks.h"
#include "services/selection/selection.h"
#include "services/unknown/unknown_plays.h"

namespace zyv::panels::biography {

namespace {
constexpr std::string_view kTarget = "zyv_panels::biography";
}  // namespace

// ------------------------------------------------------------- options

void BiographyPanel::set_source(TrackSource source) {
    edit_config([&](BiographyConfig& c) { c.source = source; });
}

void BiographyPanel::set_name_source(ArtistNameSource source) {
    // The other tag names the artist: resolve again, and key library names anew.
    credits_.reset();
    names_.reset();
    edit_config([&](BiographyConfig& c) { c.name_source = source; });
}

// Takes the member to flip, so one method serves all the on/off entries that popup_menu builds
// from its flag table.
void BiographyPanel::toggle(bool BiographyConfig::*field) {
    edit_config([&](BiographyConfig& c) { c.*field = !(c.*field); });
}

// Text that does not parse leaves the height as it was.
void BiographyPanel::set_header_height_text(std::string_view text) {
    if (auto v = parse_header_height(text))
        edit_config([&](BiographyConfig& c) { set_header_height(c, *v); });
}

void BiographyPanel::set_header_height_px(float px) {
    // std::clamp hands a NaN back unchanged, so it has to be stopped before the range is applied.
    // Finite values are pulled in: 25 becomes 40.
    if (!std::isfinite(px)) return;
    edit_config([&](BiographyConfig& c) { set_header_height(c, std::clamp(px, 40.0f, 4000.0f)); });
}

// Stores a whole percentage within 0 to 100: 49.6 becomes 50 and 130 becomes 100. NaN and
// infinities change nothing.
void BiographyPanel::set_background_percent(float percent) {
    if (!std::isfinite(percent)) return;
    edit_config([&](BiographyConfig& c) {
        set_background_opacity(c, std::round(std::clamp(percent, 0.0f, 100.0f)));
    });
}

// Stored as given; headerTick caps the value when it compares it with the elapsed time.
void BiographyPanel::set_cycle_secs(std::uint64_t secs) {
    edit_config([&](BiographyConfig& c) { c.cycle_secs = secs; });
}

void BiographyPanel::set_top_tracks_count(std::uint64_t count) {
    edit_config([&](BiographyConfig& c) { c.top_tracks_count = count; });
}

// ------------------------------------------------------------- chips

void BiographyPanel::pickCredit(int index) {
    if (index < 0) return;
    credit_index_ = std::size_t(index);
    // The trail was walked from the credit shown before, so it does not carry over to another one.
    trail_.clear();
    redraw();
}

void BiographyPanel::backTo(int index) {
    // The last chip is the artist already open, so choosing it does nothing. With three names,
    // index 0 cuts the trail to its first, while index 2 fails the test because 2 + 1 reaches the
    // size.
    if (index < 0 || std::size_t(index) + 1 >= trail_.size()) return;
    trail_.resize(std::size_t(index) + 1);
    redraw();
}

// Moves along the trail in one of three ways. A name already on it cuts off what follows, so X in
// X, Y, Z leaves just X and no name is added twice. The credited artist, compared by artist_key so
// that case and marks do not matter, empties the trail. Any other name is added at the end.
void BiographyPanel::openArtist(const QString& text) {
    const std::string name = text.toStdString();
    auto at = std::find(trail_.begin(), trail_.end(), name);
    if (at != trail_.end()) {
        trail_.erase(at + 1, trail_.end());
    } else if (artist_key(name) == artist_key(credited_artist())) {
        trail_.clear();
    } else {
        trail_.push_back(name);
    }
    redraw();
}

// Finds the similar artist among the library's names by artist_key and filters by the name stored
// there, not by the provider's spelling. The entry also decides whether the album artist or the
// artist field is filtered. An artist the library lacks is ignored.
void BiographyPanel::toggleSimilarFilter(int index) {
    if (index < 0 || !context_.query || !shown_facts_ || !shown_facts_->facts) return;
    const auto& similar = shown_facts_->facts->facts.info.similar;
    if (std::size_t(index) >= similar.size()) return;
    const auto& names = artist_names();
    auto it = names.find(artist_key(similar[std::size_t(index)]));
    if (it == names.end()) return;
    using F = zyv::library::FilterField;
    context_.query->toggle_filter_value(it->second.album_artist ? F::AlbumArtist : F::Artist,
                                        it->second.name);
}

void BiographyPanel::tagClicked(const QString& tag) {
    if (context_.query)
        context_.query->toggle_filter_value(zyv::library::FilterField::Genre, tag.toStdString());
}

// ------------------------------------------------------------- header

void BiographyPanel::stepHeader(int step) {
    const std::size_t n = headers_.size();
    if (n < 2) return;
    // The stored index may lie beyond a list that has since become shorter, so it is wrapped
    // before use.
    const std::size_t i = header_index_ % n;
    // The outgoing picture is kept for the fade until fadeDone drops it.
    header_fade_ = headers_[i];
    // The remainder keeps the sign of a negative step, so it is lifted back into range: from 0 of
    // 5 pictures, a step of -1 gives -1, then 4.
    const std::int64_t next = (std::int64_t(i) + step) % std::int64_t(n);
    header_index_ = std::size_t(next < 0 ? next + std::int64_t(n) : next);
    // Restarting the clock gives a picture chosen by hand its full interval before the rotation
    // moves on.
    cycle_started_ = deps_.now_ms();
    redraw();
}

void BiographyPanel::headerTick() {
    if (!config().cycle) return;
    // Whole seconds, rounded down: 9999 ms count as 9, so a 10 second cycle waits a little longer.
    const auto elapsed = (deps_.now_ms() - cycle_started_) / 1000;
    // Without the cap, a huge unsigned setting would turn negative in the cast and every tick
    // would step.
    if (elapsed >= std::int64_t(std::min<std::uint64_t>(config().cycle_secs, INT64_MAX / 1000)))
        stepHeader(1);
}

void BiographyPanel::fadeDone() {
    // A second call finds nothing to drop and emits no signal.
    if (!header_fade_) return;
    header_fade_.reset();
    Q_EMIT drawn();
}

// ------------------------------------------------------------- links

void BiographyPanel::openLink(const QString& url) {
    const std::string link = url.toStdString();
    // Provider texts carry their links as given: only web pages open.
    if (!panel_api::is_web_link(link)) {
        base::log_info(kTarget, "biography: not opening {}", link);
        return;
    }
    if (const auto& open = panel_api::desktop_ops().open_url) open(link);
}

// Goes through openLink, so the provider's address has to pass the same web link test.
void BiographyPanel::openSource() {
    if (shown_facts_ && shown_facts_->facts)
        openLink(QString::fromStdString(shown_facts_->facts->facts.info.url));
}

// ------------------------------------------------------------- top tracks

void BiographyPanel::topTrackClicked(int index, int clicks) {
    if (!matches_ || index < 0 || std::size_t(index) >= matches_->ids.size()) return;
    const auto& id = matches_->ids[std::size_t(index)];
    // Rows and ids share their index; an empty id marks a top track with no match in the library,
    // which this click leaves alone.
    if (!id) return;
    if (clicks > 1) {
        playTopTrack(index, 0);
        return;
    }
    if (context_.selection)
        context_.selection->selection_set({services::TrackId(*id)}, origin_, this);
}

// Mode 1 queues the matched track; any other mode plays it as a list of one.
void BiographyPanel::playTopTrack(int index, int mode) {
    if (!matches_ || index < 0 || std::size_t(index) >= matches_->ids.size()) return;
    const auto& id = matches_->ids[std::size_t(index)];
    if (!id) return;
    const panel_api::TrackIds ids{services::TrackId(*id)};
    if (mode == 1)
        panel_api::queue_tracks(context_, ids, false);
    else
        (void)panel_api::play_track_list(context_, ids, 0);
}

// Gathers key, artist and title by value, so a search or a menu can go on using them after the
// panel has moved to other facts. The artist falls back to the shown name when the facts carry
// none. Empty when the facts, the track list or the row is missing.
std::optional<BiographyPanel::UnknownPayload> BiographyPanel::payload_of(int index) const {
    if (index < 0 || !shown_facts_ || !shown_facts_->facts) return std::nullopt;
    const auto& info = shown_facts_->facts->facts.info;
    if (!info.top_tracks || std::size_t(index) >= info.top_tracks->size()) return std::nullopt;
    return UnknownPayload{shown_facts_->key, info.name.empty() ? shown_.value_or("") : info.name,
                          (*info.top_tracks)[std::size_t(index)].name};
}

void BiographyPanel::playUnknownTopTrack(int index, int mode, QPointF anchor) {
    auto payload = payload_of(index);
    if (!payload) return;
    std::optional<QPointF> at;
    // A negative coordinate means there is no place to open the picker, and play_unknown_track
    // then shows a notice if no source is chosen.
    if (anchor.x() >= 0 && anchor.y() >= 0) at = anchor;
    play_unknown_track(*payload, std::nullopt, mode, at);
}

// Settles the source first, then searches. With no source available it only sets a notice; with
// several and none chosen it opens the picker at `anchor`, or sets a notice when there is no
// anchor. Otherwise it marks the track as being looked for and starts the plugin search, whose
// answer arrives in `finish`.
void BiographyPanel::play_unknown_track(const UnknownPayload& payload,
                                        std::optional<std::string> source, int mode,
                                        std::optional<QPointF> anchor) {
    const auto choice = unknown_play::unknown_play_source(source);
    if (std::holds_alternative<unknown_play::NoSource>(choice)) {
        notice_ = QString::fromStdString(i18n::tr("history-no-plugins"));
        redraw();
        return;
    }
    if (std::holds_alternative<unknown_play::NoneChosen>(choice)) {
        if (anchor)
            picker_ = Picker{payload, mode, *anchor};
        else
            notice_ = QString::fromStdString(i18n::tr("history-pick-plugin"));
        redraw();
        return;
    }
    const auto chosen = std::get<unknown_play::UnknownSource>(choice);
    // Numbers the search, so that a late answer can be told from the current one: if a second
    // search raises the count to 5, the first still reports 4.
    const auto generation = ++find_generation_;
    unknown_ = services::UnknownPlayStatus{payload.key, payload.title, std::nullopt};
    notice_ = QString::fromStdString(
        unknown_play::unknown_play_finding_text(chosen.label, payload.title));
    redraw();
    // The answer may come after the panel is gone; the guarded pointer is then null and `finish`
    // does nothing.
    QPointer<BiographyPanel> self(this);
    auto finish = [self, generation, payload, chosen,
                   mode](std::variant<services::FindRequest::Error,
                                      services::FindRequest::NothingFound, services::ItemKey>
                             outcome) {
        if (!self || !self->context_.player) return;
        services::FindRequest request{chosen.label, payload.title, payload.key,
                                      generation,   mode == 1,     std::move(outcome)};
        if (services::biography_find_completed(self->find_generation_, self->unknown_,
                                               *self->context_.player, std::move(request))) {
            // An accepted answer replaces the "finding" notice with its message, or clears it when
            // there is none. If the answer is not accepted, the notice stays untouched.
            self->notice_ = self->unknown_ && self->unknown_->message
                                ? QString::fromStdString(*self->unknown_->message)
                                : QString();
            self->redraw();
        }
    };
    const auto hooks = services::plugin_hooks();
    // A missing service is reported through `finish` too, so it ends the pending status just as a
    // failed search does.
    if (!hooks.plugin_search) {
        finish(services::FindRequest::Error{"the plugin service is not running"});
        return;
    }
    hooks.plugin_search(chosen.id, payload.artist, payload.title,
                        [finish](base::Result<std::optional<services::ItemKey>> r) {
                            if (!r)
                                finish(services::FindRequest::Error{r.error().message});
                            else if (*r)
                                finish(**r);
                            else
                                finish(services::FindRequest::NothingFound{});
                        });
}

// Has to be called before contextMenu, which builds the menu from this target and then clears it.
// A row without a payload leaves the target unchanged.
void BiographyPanel::setUnknownTarget(int index) {
    if (auto payload = payload_of(index)) unknown_target_ = std::move(payload);
}

void BiographyPanel::pickerClosed() {
    if (!picker_) return;
    picker_.reset();
    Q_EMIT drawn();
}

panel_api::Menu BiographyPanel::play_from_menu() {
    if (!picker_) return unknown_play::play_from_menu(nullptr);
    // Copied out because the choice below resets the picker before the payload is used.
    const auto payload = picker_->payload;
    const int mode = picker_->mode;
    QPointer<BiographyPanel> self(this);
    return unknown_play::play_from_menu([self, payload, mode](const std::string& source) {
        if (!self) return;
        self->picker_.reset();
        unknown_play::remember_unknown_play_source(source);
        // The source is now explicit and no anchor is passed, so this call cannot open the picker
        // again.
        self->play_unknown_track(payload, source, mode, std::nullopt);
    });
}

QObject* BiographyPanel::pickerMenu() {
    return new panel_api::MenuModel(play_from_menu(), this);
}

QObject* BiographyPanel::contextMenu() {
    auto menu = panel_api::panel_menu(*this, {}, panel_api::shown_window(*this));
    // The target is the row right-clicked for this menu only.
    unknown_target_.reset();
    return new panel_api::MenuModel(std::move(menu), this);
}

// ------------------------------------------------------------- menu

panel_api::Menu BiographyPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    // Menu entries can outlive the panel, so they hold it weakly. `with` locks it for the length
    // of one action, which also keeps it alive while the action runs.
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    auto with = [weak](auto fn) {
        return [weak, fn] {
            if (auto self = std::static_pointer_cast<BiographyPanel>(weak.lock())) fn(*self);
        };
    };
    // The tick is worked out from the config each time it is asked for, not when the menu is
    // built; a panel that is gone reads as unticked.
    auto checked = [weak](auto test) -> std::function<bool()> {
        return [weak, test] {
            auto self = std::static_pointer_cast<BiographyPanel>(weak.lock());
            return self && test(self->config());
        };
    };
    panel_api::Menu own;
    if (unknown_target_) {
        // Copied into the entries, since contextMenu clears the target before the user can choose
        // one.
        const auto payload = *unknown_target_;
        const auto offered = services::lookup_plugins();
        if (offered.empty()) {
            own.add(panel_api::no_plugins_entry());
        } else {
            panel_api::Menu sources;
            for (const auto& [id, name] : offered) {
                // The actions outlive the list of plugins, so each one owns its copy of the id.
                const std::string source = id;
                sources.action("history-play-from:" + id, name, "",
                               with([payload, source](BiographyPanel& p) {
                                   unknown_play::remember_unknown_play_source(source);
                                   // Mode 0 plays the find instead of queueing it.
                                   p.play_unknown_track(payload, source, 0, std::nullopt);
                               }));
            }
            own.submenu("history-play-from", i18n::tr("history-play-from"), "", std::move(sources));
        }
        own.separator();
    }
    QPointer<BiographyPanel> self(this);
    const QPointer<QObject> owner(this);
    // Codes the choice as 1 for the selected track and 0 for the playing one. Both lambdas must
    // agree on this; any other number sets playing, and a vanished panel reads as 0.
    const panel_api::ChoiceBinding source_binding{
        [self]() -> std::uint8_t {
            return self && self->config().source == TrackSource::selected ? 1 : 0;
        },
        [self](std::uint8_t v) {
            if (self) self->set_source(v == 1 ? TrackSource::selected : TrackSource::playing);
        }};
    own.add(panel_api::option_submenu(
        "source-track", owner,
        panel_api::choice_items(panel_api::followed_track_choices(), owner, source_binding)));
    struct Flag {
        const char* id;
        bool BiographyConfig::*field;
    };
    // Each id doubles as the message key of its label, so a new flag needs a text under the same
    // name.
    for (const Flag& f : {Flag{"biography-header-image", &BiographyConfig::portrait},
                          Flag{"biography-keep-aspect", &BiographyConfig::header_aspect},
                          Flag{"biography-fill-width", &BiographyConfig::header_fill},
                          Flag{"biography-cycle", &BiographyConfig::cycle},
                          Flag{"biography-background", &BiographyConfig::background}}) {
        panel_api::MenuEntry e;
        e.id = f.id;
        e.label = i18n::tr(f.id);
        // `f` refers into a list that ends with the loop, so the lambdas take the member pointer
        // by value.
        auto field = f.field;
        e.action = with([field](BiographyPanel& p) { p.toggle(field); });
        e.checked = checked([field](const BiographyConfig& c) { return c.*field; });
        own.add(std::move(e));
    }
    own.separator();
    own.action("biography-refresh", i18n::tr("biography-refresh"), "icons/refresh-cw.svg",
               with([](BiographyPanel& p) { p.refresh_biography(); }));
    // The line is drawn only when entries were passed in, so the menu does not end on a separator.
    // Those entries follow the panel's own.
    if (!menu.empty()) own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::biography
