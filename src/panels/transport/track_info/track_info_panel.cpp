/*
 * Turns the player's state into rows for the view and keeps over-long lines and row cycling
 * moving. Player changes, library events, edits and a new language lead to redraw, which composes
 * the rows, emits drawn and then steps. A step advances the cycle and the lines, lets plan choose
 * the timer for the next step, and emits moved. The view answers a layout through lineMetrics,
 * whose measures feed a later step. lines_, line_rows_ and metrics_ share one index, the text
 * line's number, which compose hands out, so they must be resized together.
 */
#include "panels/transport/track_info/track_info_panel.h"

#include <algorithm>

#include "i18n/messages.h"
#include "library/source_name.h"
#include "panel_api/menu/track_entries.h"
#include "panel_kit/i18n/i18n.h"
#include "services/plugins/plugin_operations.h"

namespace zyv::panels::transport::track_info {

using I = InfoPiece;

namespace {

// 16 ms gives about 62 steps a second, and only while plan keeps the frame timer running.
constexpr std::chrono::milliseconds kFrame{16};

bool holds(const std::vector<I>& items, I piece) {
    return std::find(items.begin(), items.end(), piece) != items.end();
}

// Any tone without a case of its own falls to text_muted, so a new ChipTone looks muted until it
// is listed here.
const char* tone_name(ChipTone tone) {
    switch (tone) {
        case ChipTone::fixed_red: return "fixed_red";
        case ChipTone::fixed_amber: return "fixed_amber";
        default: return "text_muted";
    }
}

}  // namespace

TrackInfoPanel::TrackInfoPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                               TrackInfoConfig config, TrackInfoDeps deps)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      deps_(std::move(deps)) {
    // A lookup handed in by the caller is kept. The default one captures a guarded library pointer
    // and not this, because duplicate() copies deps_ into another panel that may outlive this one.
    // Once the library is gone it answers with no record.
    if (!deps_.lookup) {
        QPointer<services::Library> library = context_.library;
        deps_.lookup =
            [library](const services::ItemKey& item) -> std::optional<services::TrackSummary> {
            if (!library) return std::nullopt;
            return library->catalog_track(
                {library::source_name(item.source), item.path, item.sub_track});
        };
    }
    // The first row's turn is counted from construction, on the same replaceable clock that step
    // reads.
    cycle_.start = deps_.now();
    frame_timer_.setInterval(kFrame);
    connect(&frame_timer_, &QTimer::timeout, this, &TrackInfoPanel::step);
    wake_timer_.setSingleShot(true);
    connect(&wake_timer_, &QTimer::timeout, this, &TrackInfoPanel::step);
    settle_timer_.setSingleShot(true);
    connect(&settle_timer_, &QTimer::timeout, this, &TrackInfoPanel::step);
    // The snapshot is taken before connecting, so the first change signal is compared with the
    // player's real state and not with an empty snapshot.
    if (context_.player) {
        snapshot_ = context_.player->transport_snapshot();
        connect(context_.player.data(), &services::Player::changed, this,
                &TrackInfoPanel::on_player);
    }
    // Passing this as the context object ends the connection with the panel. A library event
    // redraws only when the favourite cache reports that it matters.
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    if (favourites_.on_event(e, context_.library.data())) redraw();
                });
    // Only compose runs here, so no timer starts yet and redraws_ stays 0. The first step comes
    // from a later redraw, or from the first lineMetrics call that differs from the zeros set
    // here.
    compose();
    panel_kit::on_language_change(this, [this] { redraw(); });
}

QUrl TrackInfoPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/TrackInfoPanel.qml"));
}

// The copy takes the configuration, context and dependencies but none of the caches, offsets or
// cycle position; it builds those itself.
std::shared_ptr<panel_api::PanelView> TrackInfoPanel::duplicate() const {
    return std::make_shared<TrackInfoPanel>(kind(), context_, config(), deps_);
}

void TrackInfoPanel::on_player() {
    auto next = context_.player->transport_snapshot();
    if (next == snapshot_) return;
    // The items are compared before snapshot_ is replaced, since the old one is needed. Other
    // changes to the same item leave the favourite cache alone.
    if (!(next.item == snapshot_.item)) favourites_.clear();
    snapshot_ = std::move(next);
    redraw();
}

// The order matters: compose sizes the line states that step walks over, and drawn lets the view
// take the new rows before moved reports offsets and a shown row that belong to them.
void TrackInfoPanel::redraw() {
    ++redraws_;
    compose();
    Q_EMIT drawn();
    step();
}

// A single row has nothing to take turns with. While idle rows_ is empty, so this is false,
// shown_row gives -1 and row_opacity gives 1.
bool TrackInfoPanel::cycling() const {
    return config().swap && rows_.size() >= 2;
}

// Answers from track_ while both the item and the tags revision match. A lookup that found nothing
// is cached too, so an unknown entry is not looked up again on each redraw. A missing player or
// revision counts as 0.
std::optional<services::TrackSummary> TrackInfoPanel::record_of(const services::ItemKey& item) {
    auto* player = context_.player.data();
    const std::uint64_t revision = player ? player->tags_revision().value_or(0) : 0;
    if (track_ && track_->key == item && track_->tags_revision == revision) return track_->record;
    auto record = deps_.lookup(item);
    if (player) {
        // A station's in-band title and artist stand over the stored ones.
        std::optional<services::PlayerTrack> t;
        if (record)
            t = services::PlayerTrack{std::nullopt, record->title, record->artist, record->album,
                                      record->genre};
        // Without a stored record, t is empty and live tags alone can still yield a title. The
        // emplace then makes a blank record to hold them, so a station absent from the catalogue
        // gets its text.
        if (auto live = player->apply_live_tags(t)) {
            if (!record) record.emplace();
            record->title = live->title;
            record->artist = live->artist;
            record->album = live->album;
            record->genre = live->genre;
        }
    }
    track_ = TrackCache{item, revision, record};
    return record;
}

// Cached per queue revision. The count covers what is upcoming, while only the first row is
// fetched and looked up. An empty queue leaves the line unset, and that result is cached as well.
NextFacts TrackInfoPanel::next_facts() {
    auto* player = context_.player.data();
    if (!player) return {};
    const std::uint64_t revision = player->queue_revision().value_or(0);
    if (next_ && next_->revision == revision) return next_->facts;
    NextFacts facts;
    facts.count = player->upcoming_count();
    auto first = player->upcoming_rows(1);
    if (!first.empty()) facts.line = next_line(deps_.lookup(first[0].second), first[0].second);
    next_ = NextCache{revision, facts};
    return facts;
}

QVariantMap TrackInfoPanel::chip_map(const OutputChip& chip) const {
    QVariantMap m;
    m["id"] = QString::fromStdString(chip.id);
    m["label"] = QString::fromStdString(chip.label);
    m["tone"] = QString::fromLatin1(tone_name(chip.tone));
    m["note"] = QString::fromStdString(chip.note);
    m["triangle"] = chip.warning_icon;
    return m;
}

void TrackInfoPanel::compose() {
    const auto now = deps_.now();
    auto* player = context_.player.data();
    const auto& items = config().items;
    const auto np = player ? player->now_playing() : std::nullopt;
    // Everything is cleared before the branches, because the idle branch returns early and must
    // not leave the former track's rows, and a playing track must not keep the idle text.
    rows_.clear();
    qml_rows_.clear();
    idle_chips_.clear();
    idle_.reset();
    if (!np) {
        // A notice wins over the opening text, which needs a running engine whose queue has not
        // ended. If neither applies, idle_ stays unset and the view gets an empty string.
        if (player) {
            if (auto notice = player->notice())
                idle_ = *notice;
            else if (player->engine_running() && !player->queue_ended())
                idle_ = i18n::tr("track-info-opening");
            if (holds(items, I::output))
                if (auto chip =
                        output_chip(player->output_status(), 0, false, config().output_tint))
                    idle_chips_.push_back(chip_map(*chip));
        }
        // metrics_ keeps its size here; step counts over lines_, so the leftover measures are not
        // read.
        lines_.clear();
        line_rows_.clear();
        return;
    }
    // Only a different entry sends the lines back to their start and the cycle to row 0. Composing
    // the same entry again, after a tag edit or a language change, leaves the movement where it
    // was.
    if (!entry_ || !(*entry_ == np->item)) {
        entry_ = np->item;
        for (auto& l : lines_) l.reset(now);
        cycle_ = RowCycle{0, now, std::nullopt};
    }
    const auto record = record_of(np->item);
    // The queue is asked only when a piece shows its answer; otherwise info_texts gets empty
    // facts.
    const bool wants_next = holds(items, I::next) || holds(items, I::queued);
    const auto texts =
        info_texts(record, np->item, np->duration, wants_next ? next_facts() : NextFacts{});
    std::optional<std::string> plugin_icon;
    if (np->source_kind == services::SourceKind::plugin && context_.plugins)
        plugin_icon = context_.plugins->owner_icon(np->item.source);
    // The engine also stands idle on a station it could not reach; the queue
    // has finished only when nothing is queued after what it shows.
    const bool finished = player->queue_ended() && next_facts().count == 0;
    rows_ = build_info_rows(items, texts, source_badge(np->source_kind, plugin_icon), finished);

    const bool stream = np->live || np->source_kind == services::SourceKind::radio;
    const auto status = player->output_status();
    std::optional<FavouriteState> fav;
    // Stays empty when no piece needs it. Where a piece does but the cache has no answer, the
    // segment below is sent as unavailable, with rating 0 and track id -1.
    if (holds(items, I::favourite) || holds(items, I::rating))
        fav = favourites_.get(player, context_.library.data());
    std::size_t line = 0, chip_index = 0;
    line_rows_.clear();
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const auto& row = rows_[r];
        QVariantList segments;
        for (const auto& seg : row.segments) {
            QVariantMap m;
            if (const auto* run = std::get_if<TextRun>(&seg)) {
                m["kind"] = "text";
                m["line"] = int(line++);
                line_rows_.push_back(r);
                QVariantList groups;
                for (const auto& g : run->groups) {
                    QVariantMap group{{"text", QString::fromStdString(g.text)},
                                      {"detail", g.cls == TextClass::detail}};
                    if (g.cut) group["cut"] = QString::fromStdString(*g.cut);
                    groups.push_back(group);
                }
                m["groups"] = groups;
            } else if (const auto* w = std::get_if<WidgetSegment>(&seg)) {
                m["kind"] = QString::fromLatin1(std::string(core::enum_text(w->piece)).c_str());
                if (w->piece == I::output) {
                    // The index goes up even when no chip comes back, so two output pieces ask for
                    // chips 0 and 1 whatever the first returns. The continue then drops the
                    // segment rather than sending one without a chip.
                    auto chip = output_chip(status, chip_index++, stream, config().output_tint);
                    if (!chip) continue;
                    m["chip"] = chip_map(*chip);
                } else if (w->piece == I::favourite || w->piece == I::rating) {
                    m["available"] = fav.has_value();
                    m["favourite"] = fav && fav->favourite;
                    m["rating"] = fav ? int(fav->rating) : 0;
                    m["trackId"] = fav ? qlonglong(fav->track) : qlonglong(-1);
                }
            } else {
                m["kind"] = "badge";
                m["icon"] = QString::fromStdString(std::get<BadgeSegment>(seg).icon);
            }
            segments.push_back(m);
        }
        // The scale is picked by row.number and not by r, so a saved size stays with its numbered
        // row wherever the two differ.
        qml_rows_.push_back(QVariantMap{{"number", int(row.number)},
                                        {"scale", row_scale(config().scales, row.number)},
                                        {"segments", segments}});
    }
    // Line states follow the line count; a new one rests 2 s first.
    while (lines_.size() > line) lines_.pop_back();
    while (lines_.size() < line) {
        MarqueeLine l;
        l.timestamp = now;
        lines_.push_back(l);
    }
    // Lines that remain keep their last measures until the view reports again; added ones start at
    // zero and so count as not overflowing.
    metrics_.resize(line);
}

// The index is checked because the view may still report a line that compose has since dropped.
// The comparison is made in float, the stored type: a qreal such as 0.1 would never equal its
// stored float and each layout would ask for another step.
void TrackInfoPanel::lineMetrics(int line, qreal room, qreal overflow) {
    if (line < 0 || std::size_t(line) >= metrics_.size()) return;
    auto& m = metrics_[std::size_t(line)];
    if (m.room == float(room) && m.overflow == float(overflow)) return;
    m = {float(room), float(overflow)};
    // Stepping from here would re-enter the view while it lays out.
    if (!settle_timer_.isActive()) settle_timer_.start(0);
}

// Runs from all three timers and from redraw. The cycle goes first, since the lines stepped
// afterwards depend on which row it shows.
void TrackInfoPanel::step() {
    auto* player = context_.player.data();
    const auto now = deps_.now();
    const bool cycle = cycling();
    MarqueeFrame frame{config().marquee,
                       clamped_speed(config()),
                       clamped_delay(config()),
                       player && player->is_playing(),
                       cycle,
                       now};
    // step_cycle is told, for each line of the row now shown, whether it overflows and whether its
    // crawl is done. After a switch the new row's lines are reset, so they begin at their start
    // and not where they stood when last shown.
    if (cycle) {
        std::vector<ShownLine> shown;
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (line_rows_[i] == cycle_.shown)
                shown.push_back({metrics_[i].overflow > 0, lines_[i].done});
        cycle_step_ = step_cycle(cycle_, rows_.size(), config().marquee, clamped_interval(config()),
                                 shown, now);
        if (cycle_step_.switched)
            for (std::size_t i = 0; i < lines_.size(); ++i)
                if (line_rows_[i] == cycle_step_.shown) lines_[i].reset(now);
    }
    std::vector<LineStep> steps;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Lines of hidden rows stand still while rows take turns, and they ask for no frames.
        if (cycle && line_rows_[i] != cycle_step_.shown) continue;
        // The view measures one copy; a looping line is drawn as two with the
        // gap between them.
        const auto& m = metrics_[i];
        // With room 200 and overflow 50, one copy is 250 wide. Two copies and the gap measure 500
        // plus kLoopGap, so they pass the room by 300 plus kLoopGap, which is 50 + 250 + kLoopGap.
        // Until the line has started there is one copy, and the plain overflow holds.
        const float over = lines_[i].started && frame.mode == MarqueeMode::loop
                               ? m.overflow + (m.overflow + m.room) + kLoopGap
                               : m.overflow;
        steps.push_back(step_line(lines_[i], m.room, over, frame));
    }
    plan(steps);
    Q_EMIT moved();
}

// Leaves at most one of the frame and wake timers running: frames while something moves, one
// wake-up for a rest, neither when nothing is due. An active frame timer is not started again, as
// that would begin its interval afresh and frequent redraws could hold the frame back.
void TrackInfoPanel::plan(const std::vector<LineStep>& steps) {
    const auto p = plan_after(steps, cycling());
    if (p.next_frame) {
        wake_timer_.stop();
        if (!frame_timer_.isActive()) frame_timer_.start();
        return;
    }
    frame_timer_.stop();
    // The cast cuts fractions off, so 1.2345 s becomes 1234 ms, and the added 1 makes it 1235.
    // Without it the timer could fire just before the rest ends.
    if (p.wake_after)
        wake_timer_.start(std::chrono::milliseconds(std::int64_t(*p.wake_after * 1000) + 1));
    else
        wake_timer_.stop();
}

// One entry per text line, in the order of the line numbers compose put into the rows.
QVariantList TrackInfoPanel::offsets() const {
    QVariantList out;
    for (const auto& l : lines_)
        out.push_back(QVariantMap{{"x", double(l.offset)}, {"twin", l.started}});
    return out;
}

void TrackInfoPanel::toggleFavourite() {
    if (!context_.player) return;
    favourites_.toggle(context_.player.data(), context_.library.data());
    redraw();
}

// Differs from change() in resetting the lines, so progress made in the old mode is not carried
// into the new one. The reset comes before redraw, whose step already runs in the new mode.
void TrackInfoPanel::set_marquee(MarqueeMode mode) {
    edit_config([mode](TrackInfoConfig& c) { c.marquee = mode; });
    for (auto& l : lines_) l.reset(deps_.now());
    redraw();
}

void TrackInfoPanel::set_items(std::vector<InfoPiece> items) {
    edit_config([&](TrackInfoConfig& c) {
        // Repeats are removed before the record is written, so the stored pieces match what is
        // drawn. A piece may still appear once in each of several rows.
        c.items =
            panel_api::keep_first_pieces_per_row(items, InfoPiece::break_, info_piece_repeats);
    });
    redraw();
}

void TrackInfoPanel::change(const std::function<void(TrackInfoConfig&)>& edit) {
    edit_config(edit);
    redraw();
}

panel_api::Menu TrackInfoPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId window) {
    panel_api::Menu own;
    auto* player = context_.player.data();
    const auto np = player ? player->now_playing() : std::nullopt;
    if (np) {
        const auto item = np->item;
        auto record = record_of(item);
        // Item and record are captured by value, so the copy entries give the track the menu was
        // opened on even if another has started since.
        auto copy = std::make_shared<const std::function<std::vector<panel_api::CopyRecord>()>>(
            [item, record] {
                return std::vector<panel_api::CopyRecord>{
                    {item.path, record ? record->title : entry_fallback_title(item),
                     record ? record->artist : "", record ? record->album : ""}};
            });
        own = panel_api::menu_copy_submenu(std::move(own), window, copy);
        // The prefix has 7 characters, so a source "plugin:abc" passes on "abc".
        if (item.source.starts_with("plugin:"))
            own = panel_api::menu_link_items(std::move(own), item.source.substr(7), item.path,
                                             window);
    }
    own.separator();
    // The menu can outlive the panel, so its actions hold a weak pointer. Casting an expired, null
    // pointer gives null again, and the action then does nothing.
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    panel_api::Menu overflow;
    static const std::pair<const char*, MarqueeMode> modes[] = {
        {"track-info-overflow-truncate", MarqueeMode::off},
        {"track-info-overflow-scroll", MarqueeMode::scroll},
        {"track-info-overflow-loop", MarqueeMode::loop},
    };
    for (auto [id, mode] : modes) {
        overflow.check(id, i18n::tr(id), config().marquee == mode, [weak, mode = mode] {
            if (auto self = std::static_pointer_cast<TrackInfoPanel>(weak.lock()))
                self->set_marquee(mode);
        });
    }
    own.submenu("track-info-menu-overflow", i18n::tr("track-info-menu-overflow"), "",
                std::move(overflow));
    // The entries handed in are moved behind the panel's own, which leaves the menu argument used
    // up.
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::transport::track_info
