/*
 * Turns the player's transport snapshot into a button row for a QML view, and input on that row
 * into player calls, menus and config edits. A player change runs from on_player to redraw, which
 * marks the cached list stale and signals; the list is rebuilt through faces when the view next
 * reads it. Input comes as an index into the config's items, and hold buttons pass through a timed
 * press that ends in a click or a menu. Player state comes back through the snapshot, while config
 * edits and popups announce themselves.
 */
#include "panels/transport/playback/transport_panel.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/log.h"
#include "core/store/live_settings.h"
#include "dock/tree/tab_panel.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "panel_api/arrangement/arrange_editor.h"
#include "panel_api/menu/window_entries.h"
#include "panel_kit/i18n/i18n.h"
#include "panels/common/page_builder.h"
#include "panels/transport/volume_math.h"
#include "services/plugins/plugin_operations.h"

namespace zyv::panels::transport::playback {

using P = PlaybackItem;

namespace {

QVariantMap face_map(const ButtonFace& f) {
    QVariantMap m;
    m["id"] = QString::fromStdString(f.id);
    m["icon"] = QString::fromStdString(f.icon);
    m["tone"] = QString::fromLatin1(tone_name(f.tone));
    m["tooltip"] = QString::fromStdString(f.tooltip);
    m["hold"] = f.hold;
    m["spinner"] = f.spinner;
    m["dimmed"] = f.dimmed;
    m["filled"] = f.filled;
    m["round"] = f.round;
    m["sweep"] = f.sweep.has_value();
    m["sweepFrom"] = f.sweep ? f.sweep->first : 0.0f;
    m["sweepTo"] = f.sweep ? f.sweep->second : 0.0f;
    m["sweepBackward"] = f.sweep_backward;
    m["flash"] = f.flash;
    m["pulse"] = f.pulse;
    m["rating"] = int(f.rating);
    return m;
}

// press and release both ask this function, so they agree on what a hold button is. A new one
// needs a case here, in click and in open_hold_menu.
std::optional<HoldKind> hold_kind_of(P item) {
    switch (item) {
        case P::shuffle: return HoldKind::shuffle;
        case P::crossfade: return HoldKind::crossfade;
        case P::random: return HoldKind::random;
        default: return std::nullopt;
    }
}

}  // namespace

// The base is built before the members, so it reads context.tab_hosts before context is moved
// from. The body uses context_ and deps_ for the same reason.
TransportPanel::TransportPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                               TransportConfig config, TransportDeps deps)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      deps_(std::move(deps)) {
    // Functions left empty get their defaults once here, so later calls need no test. No default
    // captures the panel, which matters because duplicate hands the filled deps_ to another panel
    // that may outlive this one.
    if (!deps_.after)
        deps_.after = [](std::chrono::milliseconds delay, std::function<void()> task) {
            QTimer::singleShot(delay, std::move(task));
        };
    if (!deps_.similar_available)
        deps_.similar_available = [] { return services::similar_available(); };
    if (!deps_.radio_pick)
        deps_.radio_pick = [plugins = context_.plugins]()
            -> std::optional<services::plugins::Task<base::Result<std::monostate>>> {
            if (!plugins) return std::nullopt;
            return plugins->start_radio_from_playing();
        };
    if (!deps_.acoustic_available)
        deps_.acoustic_available = [] { return core::similarity_available(); };
    if (context_.player) {
        // Taken at once so that on_player has a state to compare with. Without a player the
        // default snapshot stays and presses do nothing.
        snapshot_ = context_.player->transport_snapshot();
        connect(context_.player.data(), &services::Player::changed, this,
                &TransportPanel::on_player);
    }
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    if (favourites_.on_event(e, context_.library.data())) redraw();
                });
    // buttons_ holds finished tooltip strings, so a new language shows only after a rebuild.
    panel_kit::on_language_change(this, [this] { redraw(); });
}

QUrl TransportPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/TransportPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> TransportPanel::duplicate() const {
    return std::make_shared<TransportPanel>(kind(), context_, config(), deps_);
}

void TransportPanel::on_player() {
    auto next = context_.player->transport_snapshot();
    if (next == snapshot_) return;
    // The cache describes one track. It is emptied when the playing item changes, and a new volume
    // on the same item keeps it.
    if (!(next.item == snapshot_.item)) favourites_.clear();
    snapshot_ = std::move(next);
    // Observed before the redraw, so the faces built for that redraw already carry a flash that
    // starts now.
    flash_.observe(transition_of(snapshot_), deps_.now());
    redraw();
}

// Draws nothing itself. The flag is set before the signal because a directly connected view reads
// qml_buttons during the emit and would otherwise get the old list. Several calls before the next
// read cost one rebuild.
void TransportPanel::redraw() {
    ++redraws_;
    buttons_stale_ = true;
    Q_EMIT faces_changed();
}

bool TransportPanel::similar() const {
    return deps_.similar_available();
}

std::vector<ButtonFace> TransportPanel::faces() {
    const auto now = deps_.now();
    FaceInputs in;
    in.snapshot = snapshot_;
    in.similar_available = similar();
    const auto& items = config().items;
    // The lookup is made only when a button in the row shows its result. Otherwise, or with no
    // answer, favourite stays none and the rating 0.
    if (std::find(items.begin(), items.end(), P::favourite) != items.end() ||
        std::find(items.begin(), items.end(), P::rating) != items.end()) {
        if (auto s = favourites_.get(context_.player.data(), context_.library.data())) {
            in.favourite = FavouritePair{s->favourite, s->plugin_favourite};
            in.rating = s->rating;
        }
    }
    in.flash = flash_.intensity(now);
    // The dot's clock starts at the first drawing in the ArmedAt state, where pulse_secs is 0; a
    // drawing 800 ms later gives 0.8. A drawing in another state drops the start, so the next
    // arming begins at 0 again.
    if (snapshot_.ab_loop_state.kind == services::AbLoopState::Kind::ArmedAt) {
        if (!pulse_start_) pulse_start_ = now;
        in.pulse_secs = std::chrono::duration<double>(now - *pulse_start_).count();
    } else {
        pulse_start_.reset();
    }
    return transport_faces(config(), in);
}

const QVariantList& TransportPanel::qml_buttons() {
    if (buttons_stale_) {
        buttons_.clear();
        bool moving = false;
        for (const auto& f : faces()) {
            buttons_.push_back(face_map(f));
            moving = moving || f.flash > 0 || f.pulse >= 0;
        }
        buttons_stale_ = false;
        // The flash and the A-B dot are worked out from the time of each
        // drawing, and nothing else redraws the row while they run: without a
        // frame of their own the flash would stay lit and the dot not pulse.
        if (moving) next_frame();
    }
    return buttons_;
}

// The animation loops through the view: redraw emits, the view reads qml_buttons, and that asks
// for another frame while something moves. It ends when nothing moves or nobody reads the list.
// The task may run after the panel is gone, hence the QPointer.
void TransportPanel::next_frame() {
    if (frame_pending_) return;
    frame_pending_ = true;
    QPointer<TransportPanel> self(this);
    deps_.after(std::chrono::milliseconds(16), [self] {
        if (!self) return;
        // Cleared before the redraw: the view may ask for the next frame within it, and a flag
        // still set would refuse that and stop the animation.
        self->frame_pending_ = false;
        self->redraw();
    });
}

QString TransportPanel::percent_text() const {
    return QString::fromStdString(i18n::format_percent(double(volume_percent(snapshot_.volume))));
}

// One property serves both popups; the volume popup wins while it is open.
QPointF TransportPanel::popup_point() const {
    return volume_popup_ ? *volume_popup_ : hold_point_;
}

void TransportPanel::press(std::size_t index, QPointF window_point) {
    const auto& items = config().items;
    // The view passes an int, so -1 arrives as the largest std::size_t and fails this same bound.
    if (index >= items.size()) return;
    auto* player = context_.player.data();
    const P item = items[index];
    // Without a choice the click happens on the press itself. No HoldPress is stored then, so the
    // release does not click again.
    if (auto kind = hold_kind_of(item)) {
        // Crossfade always holds; the others only while there is a choice.
        if (*kind == HoldKind::crossfade || similar())
            hold_press(*kind, window_point);
        else
            click(*kind);
        return;
    }
    if (!player) return;
    switch (item) {
        case P::prev: player->previous_track(); break;
        case P::seekback: player->seek_by(-10); break;
        case P::play: player->toggle_pause(); break;
        case P::seekforward: player->seek_by(10); break;
        case P::next: player->next_track(); break;
        case P::stop: player->stop(); break;
        case P::volume: player->toggle_mute(); break;
        case P::repeat: player->cycle_loop_mode(); break;
        case P::continue_: player->toggle_continuation(); break;
        case P::stopafter: player->toggle_stop_after(); break;
        case P::abrepeat: player->mark_ab_point(); break;
        case P::favourite:
            // The favourite is read through favourites_ and not from the snapshot, so this case
            // redraws at once; the others wait for the player's report.
            favourites_.toggle(player, context_.library.data());
            redraw();
            break;
        default: break;
    }
}

void TransportPanel::release(std::size_t index) {
    const auto& items = config().items;
    // The index only shows that a hold button was released; the kind to click comes from the
    // stored press.
    if (index >= items.size() || !hold_kind_of(items[index])) return;
    hold_release();
}

bool TransportPanel::right_press(std::size_t index, QPointF window_point) {
    const auto& items = config().items;
    if (index >= items.size() || items[index] != P::volume) return false;
    volume_popup_ = window_point;
    Q_EMIT popups_changed();
    redraw();
    return true;
}

QObject* TransportPanel::contextMenu() {
    // One menu at a time: the one shown before goes with this one's opening.
    if (context_menu_) context_menu_->deleteLater();
    // The parent keeps the model owned by C++ when QML receives it from this invokable; without
    // one the QML engine could collect it.
    context_menu_ = new panel_api::MenuModel(dock::own_popup_menu(*this), this);
    return context_menu_;
}

void TransportPanel::wheel(std::size_t index, double lines) {
    const auto& items = config().items;
    if (index >= items.size() || items[index] != P::volume || !context_.player) return;
    context_.player->set_volume(wheel_volume(snapshot_.volume, lines));
}

void TransportPanel::wheelButton(int index, qreal angle, qreal pixels) {
    wheel(std::size_t(index), wheel_lines(angle, pixels));
}

void TransportPanel::set_volume_fraction(float fraction) {
    // std::clamp lets NaN through, as its comparisons are false, so non-finite values are dropped
    // first. A fraction of 1.2 becomes 1.
    if (!context_.player || !std::isfinite(fraction)) return;
    context_.player->set_volume(std::clamp(fraction, 0.0f, 1.0f));
}

qlonglong TransportPanel::rating_track() {
    auto s = favourites_.get(context_.player.data(), context_.library.data());
    return s ? qlonglong(s->track) : -1;
}

// An open hold menu closes while the panel is still whole: its view asks the
// panel as the menu closes, and a panel half torn down has no methods left.
TransportPanel::~TransportPanel() {
    set_hold_menu(std::nullopt, {});
}

void TransportPanel::close_popups() {
    if (!volume_popup_ && !hold_menu_entries_) return;
    volume_popup_.reset();
    set_hold_menu(std::nullopt, {});
    redraw();
}

void TransportPanel::toggle_button(PlaybackItem item) {
    static const auto order = [] {
        std::vector<P> v;
        for (const auto& row : transport_piece_table()) v.push_back(row.piece);
        return v;
    }();
    const P group[] = {item};
    edit_config([&](TransportConfig& c) {
        panel_api::toggle_piece_group<P>(c.items, remembered_, group, order);
    });
    redraw();
}

// Alignment is not in the button list, but its property is notified by the same signal, so the
// redraw is what tells the view.
void TransportPanel::set_align(core::Align align) {
    edit_config([&](TransportConfig& c) { c.align = align; });
    redraw();
}

void TransportPanel::set_items(std::vector<PlaybackItem> items) {
    // The menu's remembered list stays: it brings a button back only to the
    // very list it was taken from.
    edit_config(
        [&](TransportConfig& c) { c.items = panel_api::keep_first_pieces(items, repeatable); });
    redraw();
}

void TransportPanel::set_play_highlight(PlayHighlight highlight) {
    edit_config([&](TransportConfig& c) { c.play_highlight = highlight; });
    redraw();
}

std::vector<panel_api::SettingSection> TransportPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    return playback_settings_section(*this, search);
}

std::vector<panel_api::SettingSection> playback_settings_section(
    TransportPanel& panel, const panel_kit::SettingsSearch& search) {
    using Kind = panel_api::SettingRow::Kind;
    std::vector<panel_api::SettingSection> out;
    // The rows' callbacks can run after the panel is gone, so they hold a weak pointer and then do
    // nothing.
    const std::weak_ptr<TransportPanel> self = weak_panel(panel);
    const TransportConfig& c = panel.config();
    panel_api::SectionBuilder page(search, "", "");
    page.add(Kind::Align, "align-row", kAlignWords, int(c.align), [self](float v) {
        // The value comes as a float and is held to 0..2 before it becomes an Align: 3 gives 2, -1
        // gives 0.
        if (auto p = self.lock()) p->set_align(core::Align(std::clamp(int(v), 0, 2)));
    });
    if (auto* row =
            page.add(Kind::Chips, "playback-buttons", {"order", "reorder", "hide", "show"})) {
        row->editor = "playback-items";
        row->catalogue = panel_api::prepare_chips(transport_piece_table());
        row->arrangement = panel_api::arrange_codes(panel_api::PieceRows<P>{c.items});
        // The buttons form a single row, so set_arrangement takes just the first list. An
        // arrangement with no lists empties the row.
        row->row_limit = 1;
        row->set_arrangement = [self](panel_api::ArrangeRows rows) {
            auto p = self.lock();
            if (!p) return;
            auto lists = panel_api::arrange_pieces<P>(rows);
            p->set_items(lists.empty() ? std::vector<P>{} : lists.front());
        };
    }
    // Without the play button its fill changes nothing that can be seen.
    if (std::find(c.items.begin(), c.items.end(), P::play) != c.items.end())
        panel_api::choice(page.add(Kind::Choice, "playback-play-highlight",
                                   {"accent", "circle", "square", "fill"}),
                          {{"playback-highlight-circle", int(PlayHighlight::circle)},
                           {"playback-highlight-square", int(PlayHighlight::square)},
                           {"shader-pick-none", int(PlayHighlight::none)}},
                          int(c.play_highlight), [self](int v) {
                              if (auto p = self.lock())
                                  p->set_play_highlight(PlayHighlight(std::clamp(v, 0, 2)));
                          });
    page.into(out);
    return out;
}

panel_api::Menu TransportPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId window) {
    static const std::pair<const char*, P> entries[] = {
        {"playback-menu-stop", P::stop},          {"playback-menu-volume", P::volume},
        {"playback-menu-continue", P::continue_}, {"playback-menu-crossfade", P::crossfade},
        {"playback-menu-random", P::random},      {"playback-menu-stop-after", P::stopafter},
        {"playback-menu-ab-repeat", P::abrepeat}, {"playback-menu-favourite", P::favourite},
        {"playback-menu-rating", P::rating},
    };
    panel_api::Menu own;
    const auto& items = config().items;
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    for (auto [id, item] : entries) {
        // The check mark is fixed when the menu is built; a later change shows in the next menu.
        const bool on = std::find(items.begin(), items.end(), item) != items.end();
        own.check(id, i18n::tr(id), on, [weak, item = item] {
            if (auto self = std::static_pointer_cast<TransportPanel>(weak.lock()))
                self->toggle_button(item);
        });
    }
    own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    (void)window;
    return own;
}

// ---- hold buttons

void TransportPanel::hold_press(HoldKind kind, QPointF point) {
    // A started timer is not cancelled, so each press gets a number its timer must match. Press 1
    // at 0 ms is released at 100 and press 2 follows at 200: the timer at 350 carries 1 while
    // hold_ holds 2 and is ignored, and the one at 550 opens the menu if the button is still down.
    const std::uint64_t generation = ++press_generation_;
    hold_ = HoldPress{generation, kind, false};
    hold_point_ = point;
    QPointer<TransportPanel> self(this);
    deps_.after(std::chrono::milliseconds(350), [self, generation] {
        if (self) self->hold_fire(generation);
    });
}

void TransportPanel::hold_fire(std::uint64_t generation) {
    // An empty hold_ means the button was released in time, another generation a newer press, and
    // fired a menu already opened for this one.
    if (!hold_ || hold_->generation != generation || hold_->fired) return;
    hold_->fired = true;
    open_hold_menu(hold_->kind, hold_point_);
}

void TransportPanel::hold_release() {
    // hold_ is emptied before the click, so the timer still running finds nothing. A release after
    // 200 ms clicks; one after 500 ms only clears the press, because the menu opened at 350.
    auto pressed = std::exchange(hold_, std::nullopt);
    if (pressed && !pressed->fired) click(pressed->kind);
}

void TransportPanel::click(HoldKind kind) {
    auto* player = context_.player.data();
    if (!player) return;
    switch (kind) {
        case HoldKind::shuffle: player->toggle_shuffle(); break;
        case HoldKind::crossfade: player->toggle_crossfade(); break;
        case HoldKind::random: random_draw(); break;
    }
}

void TransportPanel::random_draw() {
    auto* player = context_.player.data();
    if (!player) return;
    // The stored mode can be similar while no similar track can be drawn, so availability is asked
    // again at each draw.
    if (config().random_mode == RandomMode::similar && similar()) {
        // A plugin track's own radio first, then the acoustic index.
        if (auto pick = deps_.radio_pick()) {
            // A started radio ends the draw before its result is known: a failure is logged and
            // does not fall back to a random track.
            pick->then([](base::Result<std::monostate> done) {
                if (!done)
                    base::log_warn("zyv_panels::transport::playback", "play similar: {}",
                                   done.error().message);
            });
            return;
        }
        if (deps_.acoustic_available()) {
            player->play_similar_to_now_playing();
            return;
        }
    }
    player->play_random();
}

void TransportPanel::open_hold_menu(HoldKind kind, QPointF point) {
    auto* player = context_.player.data();
    if (!player) return;
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    QPointer<services::Player> p(player);
    panel_api::Menu menu;
    // A choice keeps its own icon; the current one carries the menu's check
    // mark beside it.
    auto choice = [&menu](std::string id, std::string label, const char* icon, bool on,
                          std::function<void()> run) {
        menu.action(std::move(id), std::move(label), icon, std::move(run));
        // back() is the entry just added, so the mark must be set before another follows. It shows
        // the state at opening.
        menu.entries().back().checked = [on] { return on; };
    };
    switch (kind) {
        case HoldKind::shuffle: {
            const bool sim = player->similar_shuffle_active();
            // The two orders are named as they stand in every locale.
            choice("button-state-shuffle-random", "Random", "icons/shuffle.svg", !sim, [p] {
                if (p) p->set_shuffle_mode(core::ShuffleMode::random);
            });
            choice("button-state-shuffle-similar", "Similar", "icons/radio.svg", sim, [p] {
                if (p) p->set_shuffle_mode(core::ShuffleMode::similar);
            });
            break;
        }
        case HoldKind::crossfade: {
            const double length = player->settings().crossfade_secs;
            std::vector<double> list{0, 2, 4, 6, 10};
            // A length off the list gets its own row, so the current one can be marked: 3 gives 0,
            // 2, 3, 4, 6, 10. At 4.03 the 4 is within 0.05, so it takes the mark and nothing is
            // added. Below 0.05 the length counts as 0.
            if (length >= 0.05 && std::all_of(list.begin() + 1, list.end(), [&](double v) {
                    return std::abs(v - length) >= 0.05;
                })) {
                list.push_back(length);
                std::sort(list.begin(), list.end());
            }
            for (double v : list) {
                choice("crossfade-" + i18n::format_decimal(1, v), crossfade_length_label(v),
                       "icons/blend.svg", std::abs(v - length) < 0.05, [p, v] {
                           if (p) p->set_crossfade(float(v));
                       });
            }
            // The album switch shows only while a length is set. It writes the opposite of the
            // value at opening; a reopened menu reads the setting afresh.
            if (length > 0) {
                const bool albums = player->settings().crossfade_albums;
                menu.separator();
                menu.action("playback-crossfade-inside-albums",
                            i18n::tr("playback-crossfade-inside-albums"), "", [p, albums] {
                                if (p) p->set_crossfade_albums(!albums);
                            });
                menu.entries().back().checked = [albums] { return albums; };
                menu.entries().back().switch_row = true;
            }
            break;
        }
        case HoldKind::random: {
            // The same test as in random_draw, so random is marked when the stored mode is similar
            // but similar() is false.
            const bool sim = config().random_mode == RandomMode::similar && similar();
            auto set_mode = [weak](RandomMode mode) {
                if (auto self = std::static_pointer_cast<TransportPanel>(weak.lock())) {
                    // The mode lives in the panel's config, so no player signal follows and the
                    // panel redraws itself.
                    self->edit_config([mode](TransportConfig& c) { c.random_mode = mode; });
                    self->redraw();
                }
            };
            choice("playback-item-random", i18n::tr("playback-item-random"), "icons/dice-5.svg",
                   !sim, [set_mode] { set_mode(RandomMode::random); });
            choice("library-play-similar", i18n::tr("library-play-similar"),
                   "icons/audio-waveform.svg", sim, [set_mode] { set_mode(RandomMode::similar); });
            break;
        }
    }
    set_hold_menu(std::move(menu), point);
    redraw();
}

void TransportPanel::set_hold_menu(std::optional<panel_api::Menu> menu, QPointF point) {
    if (hold_menu_model_) {
        // The old model lives until control is back in the event loop, as a view may still be
        // using it. The pointer is nulled at once so readers of holdMenu see it gone.
        hold_menu_model_->deleteLater();
        hold_menu_model_ = nullptr;
    }
    hold_menu_entries_ = std::move(menu);
    if (hold_menu_entries_) {
        hold_point_ = point;
        hold_menu_model_ = new panel_api::MenuModel(*hold_menu_entries_, this);
        // Closing waits for the next turn of the event loop, after the triggered signal has been
        // handled in full. With this as context the timer is dropped if the panel goes first.
        connect(hold_menu_model_, &panel_api::MenuModel::triggered, this,
                [this] { QTimer::singleShot(0, this, [this] { close_popups(); }); });
    }
    // Emitted last, when entries, point and model agree, because a connected view may read them
    // during the emit.
    Q_EMIT popups_changed();
}

}  // namespace zyv::panels::transport::playback
