// Transport operations and queue editing: each becomes engine commands; the
// queue itself is always read back from the engine's published snapshot.

#include <cmath>
#include <limits>

#include "base/log.h"
#include "services/acoustic/acoustic_model.h"
#include "services/player/player_internal.h"
#include "services/player/similar.h"

namespace zyv::services {

namespace {
bool is_placeholder(const playback::QueueItem& e) { return std::holds_alternative<playback::PlaceholderEntry>(e.entry); }
}  // namespace

// ---- transport ------------------------------------------------------------------

void Player::toggle_pause() { send_engine_command(playback::cmd::TogglePause{}); }

// A queue that played to its end plays nothing, though the engine keeps its
// play flag so that what continuation adds next plays on by itself.
bool Player::is_playing() const { return play_requested() && !queue_ended(); }
bool Player::play_requested() const { return link_ && link_->shared->playing.load(); }
bool Player::queue_ended() const { return link_ && link_->shared->queue_ended.load(); }

bool Player::simulate_device_lost() {
    if (!link_) return false;
    link_->shared->device_lost.store(true);
    return true;
}

void Player::stop() {
    stop_engine();
    tick_timer_.stop();
    notice_.reset();
    ab_marker_.reset();
    sleep_deadline_.reset();
    notify();
}

void Player::next_track() {
    if (link_) {
        auto [entries, current] = link_->shared->queue_snapshot();
        if (std::none_of(entries.begin(), entries.end(), is_placeholder)) {
            pending_next_.reset();
        } else {
            const std::size_t pos = current_position(entries).value_or(current);
            auto remove = [&](std::uint64_t key) {
                send_engine_command(playback::cmd::RemoveEntry{key});
                removed_placeholders_.insert(key);
            };
            // Placeholders playback has passed go; the next one, when it is
            // a placeholder, is waited for.
            for (std::size_t i = 0; i < pos && i < entries.size(); ++i)
                if (is_placeholder(entries[i]) && !removed_placeholders_.contains(entries[i].id)) remove(entries[i].id);
            // Asked again while waiting: the waited-on placeholder is given
            // up, and the walk goes on to the next entry.
            const std::optional<std::uint64_t> waiting =
                pending_next_ ? std::optional(pending_next_->key) : std::nullopt;
            std::optional<std::size_t> wait;
            for (std::size_t i = pos + 1; i < entries.size(); ++i) {
                if (removed_placeholders_.contains(entries[i].id)) continue;
                if (waiting && entries[i].id == *waiting) {
                    remove(entries[i].id);
                    continue;
                }
                if (is_placeholder(entries[i])) wait = i;
                break;
            }
            if (wait) {
                auto np = now_playing();
                pending_next_ = PendingNext{item_of_entry(entries[*wait]).value_or(ItemKey{}), entries[*wait].id,
                                            link_->shared->entry_index_of(np ? std::optional(np->item_index)
                                                                             : std::nullopt)};
                notify();
                return;
            }
            pending_next_.reset();
        }
    }
    skip_next();
}

void Player::skip_next() {
    send_engine_command(playback::cmd::Next{});
    if (!(settings_.session.shuffle && settings_.session.shuffle_mode == core::ShuffleMode::similar &&
          similar_available()))
        return;
    const auto now = std::chrono::steady_clock::now();
    skip_count_ = next_skip_streak(skip_count_, last_skip_at_, now);
    last_skip_at_ = now;
    std::optional<std::uint64_t> seed;
    if (link_) {
        auto [entries, current] = link_->shared->queue_snapshot();
        std::size_t pos = audible_entry_position(entries).value_or(current);
        if (pos < entries.size()) seed = entries[pos].id;
    }
    skip_mark_ = 0;
    request_similar_rerank(skip_weight(skip_count_), seed, true);
}

void Player::previous_track() { send_engine_command(playback::cmd::Previous{}); }

void Player::seek_to(double seconds) { send_engine_command(playback::cmd::SeekTo{std::max(seconds, 0.0)}); }

void Player::seek_by(double delta) {
    auto a = audible();
    if (!a) return;
    const ItemRow* row = item_row(a->first);
    if (row && row->live) {
        auto t = link_->shared->entry_timing(a->first);
        if (!t) return;
        if (auto target = live_seek_target(t->behind_secs, t->window_secs, delta))
            send_engine_command(playback::cmd::SeekLive{*target});
        return;
    }
    send_engine_command(playback::cmd::SeekTo{std::max(a->second + delta, 0.0)});
}

void Player::seek_live(double seconds_behind) {
    send_engine_command(playback::cmd::SeekLive{std::max(seconds_behind, 0.0)});
}

void Player::go_live() { send_engine_command(playback::cmd::SeekLive{0.0}); }

void Player::step(bool backward) {
    const double secs = double(step_ms()) / 1000.0;
    seek_by(backward ? -secs : secs);
    if (is_playing()) return;
    send_engine_command(playback::cmd::PreviewSnippet{double(step_preview_ms()) / 1000.0});
}

void Player::jump_to(std::uint64_t key) { send_engine_command(playback::cmd::JumpTo{key}); }

void Player::play_entry_now(std::uint64_t key) {
    if (link_) {
        auto np = now_playing();
        auto current = link_->shared->entry_index_of(np ? std::optional(np->item_index) : std::nullopt);
        if (current && *current != key) send_engine_command(playback::cmd::MoveEntry{key, *current});
    }
    send_engine_command(playback::cmd::JumpTo{key});
}

// ---- queue reads ---------------------------------------------------------------------

std::vector<TrackId> Player::queue_track_ids() const {
    std::vector<TrackId> out;
    if (!link_) return out;
    auto entries = link_->shared->queue_snapshot().first;
    if (entries.empty()) {
        // Not published yet: the queue is still the items the engine started with.
        for (const auto& row : link_->items)
            if (row.track_id) out.push_back(*row.track_id);
        return out;
    }
    for (const auto& e : entries)
        if (const ItemRow* row = item_row(e.entry_index); row && row->track_id) out.push_back(*row->track_id);
    return out;
}

std::vector<playback::QueueItem> Player::upcoming() const {
    if (!link_) return {};
    auto [entries, current] = link_->shared->queue_snapshot();
    // Before anything is audible (an engine still starting) the engine's own
    // current entry counts, so it is never taken for an upcoming one.
    auto pos = audible_entry_position(entries);
    if (!pos && current < entries.size()) pos = current;
    if (!pos) return entries;
    // In place: the snapshot is already a copy, and queues run to thousands.
    entries.erase(entries.begin(), entries.begin() + std::ptrdiff_t(*pos + 1));
    return std::move(entries);
}

std::vector<Player::ResolverRow> Player::upcoming_for_resolver(std::size_t count) const {
    std::vector<ResolverRow> out;
    for (const auto& e : upcoming()) {
        if (out.size() >= count) break;
        out.push_back(ResolverRow{QueueRow{e.id, item_of_entry(e).value_or(ItemKey{}), entry_queued(e)}, is_placeholder(e)});
    }
    return out;
}

std::optional<std::pair<std::vector<QueueRow>, std::size_t>> Player::queue_view() const {
    if (!link_) return std::nullopt;
    auto [entries, current] = link_->shared->queue_snapshot();
    if (entries.empty()) return std::nullopt;
    std::vector<QueueRow> rows;
    for (const auto& e : entries) rows.push_back(QueueRow{e.id, item_of_entry(e).value_or(ItemKey{}), entry_queued(e)});
    return std::pair{std::move(rows), audible_entry_position(entries).value_or(current)};
}

std::vector<std::pair<std::uint64_t, ItemKey>> Player::upcoming_rows(std::size_t limit) const {
    std::vector<std::pair<std::uint64_t, ItemKey>> out;
    for (const auto& e : upcoming()) {
        if (out.size() >= limit) break;
        out.emplace_back(e.id, item_of_entry(e).value_or(ItemKey{}));
    }
    return out;
}

std::optional<std::pair<std::optional<TrackId>, std::vector<QueueRow>>> Player::upcoming_after(
    bool newest, std::uint64_t last_key) const {
    if (!link_) return std::nullopt;
    auto [entries, current] = link_->shared->queue_snapshot();
    std::optional<std::size_t> pos;
    if (newest)
        if (auto item = link_->shared->newest_segment_item())
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (entries[i].entry_index == *item) pos = i;
    if (!pos) pos = audible_entry_position(entries);
    if (!pos) pos = current;
    if (*pos >= entries.size()) return std::nullopt;
    if (newest && entries[*pos].id == last_key) return std::nullopt;
    std::vector<QueueRow> rows;
    for (std::size_t i = *pos + 1; i < entries.size(); ++i)
        rows.push_back(QueueRow{entries[i].id, item_of_entry(entries[i]).value_or(ItemKey{}), entry_queued(entries[i])});
    if (rows.empty()) return std::nullopt;
    const ItemRow* row = item_row(entries[*pos].entry_index);
    return std::pair{row ? row->track_id : std::nullopt, std::move(rows)};
}

std::optional<std::uint64_t> Player::queue_revision() const {
    if (!link_) return std::nullopt;
    return link_->shared->engine_queue_revision();
}

std::optional<std::uint64_t> Player::tags_revision() const {
    if (!link_) return std::nullopt;
    return link_->shared->engine_tags_revision();
}

std::optional<std::uint64_t> Player::now_playing_entry_key() const {
    if (!link_) return std::nullopt;
    auto np = now_playing();
    return link_->shared->entry_index_of(np ? std::optional(np->item_index) : std::nullopt);
}

std::optional<std::size_t> Player::current_position(const std::vector<playback::QueueItem>& entries) const {
    if (!link_) return std::nullopt;
    std::optional<std::uint64_t> item = link_->shared->engine_entry_index();
    if (!item) item = link_->shared->newest_segment_item();
    if (!item)
        if (auto a = audible()) item = a->first;
    if (!item) return std::nullopt;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].entry_index == *item) return i;
    return std::nullopt;
}

void Player::set_queue_origin(std::shared_ptr<QueueOrigin> origin) { origin_ = std::move(origin); }
void Player::set_queue_label(std::optional<std::string> label) { label_ = std::move(label); }

std::optional<std::string> Player::queue_origin_text() const {
    return origin_ ? origin_->origin_reference() : std::nullopt;
}

// ---- queue edits ---------------------------------------------------------------------

void Player::append_items(const std::vector<ItemKey>& items, const std::vector<LibraryFacts>& facts) {
    for (std::size_t i = 0; i < items.size(); ++i)
        link_->items.push_back(ItemRow{items[i], facts[i].gains, item_is_live(items[i]), facts[i].track_id});
}

playback::cmd::AddEntries Player::add_command(const std::vector<ItemKey>& items, std::optional<std::uint64_t> after,
                                              bool queued, bool play, std::optional<double> start_at) {
    auto facts = queue_entry_facts(items);
    playback::cmd::AddEntries c;
    c.insert_after = after.has_value();
    c.after_id = after.value_or(0);
    c.start_at = start_at;
    for (std::size_t i = 0; i < items.size(); ++i) {
        c.entries.push_back(queue_entry_of(items[i], facts[i].remote_url));
        c.album_identities.push_back(facts[i].album_identity);
        c.replaygain.push_back(facts[i].gains);
        c.hints.push_back(cue_hint(facts[i]));
    }
    c.flag = queued;
    c.play = play;
    append_items(items, facts);
    return c;
}

void Player::insert_items(std::optional<std::uint64_t> after, std::vector<ItemKey> items, bool play,
                          std::optional<double> start_at) {
    if (items.empty()) return;
    if (!link_) {
        if (play) {
            play_items(std::move(items), 0);
        } else {
            std::vector<std::uint8_t> marks(items.size(), 1);
            start_engine(std::move(items), 0, true, std::move(marks), true, 0.0);
        }
        return;
    }
    send_engine_command(add_command(items, after, true, play, start_at));
    notify();
}

void Player::enqueue_end(std::vector<ItemKey> items) {
    if (!link_) {
        insert_items(std::nullopt, std::move(items), false);
        return;
    }
    auto [entries, current] = link_->shared->queue_snapshot();
    std::size_t pos = audible_entry_position(entries).value_or(current);
    if (pos >= entries.size()) {
        insert_items(std::nullopt, std::move(items), false);
        return;
    }
    while (pos + 1 < entries.size() && entry_queued(entries[pos + 1])) ++pos;
    insert_items(entries[pos].id, std::move(items), false);
}

void Player::enqueue_next(std::vector<ItemKey> items) {
    insert_items(now_playing_entry_key(), std::move(items), false);
}

void Player::enqueue_now(std::vector<ItemKey> items) {
    if (items.empty()) return;
    auto np = now_playing();
    const bool station = np && np->source_kind == SourceKind::radio;
    std::optional<std::uint64_t> station_key = station ? now_playing_entry_key() : std::nullopt;
    if (std::all_of(items.begin(), items.end(), [](const ItemKey& i) { return item_is_live(i); })) clear_upcoming();
    insert_items(now_playing_entry_key(), std::move(items), true);
    if (station_key) wait_and_remove(*station_key, 0);
}

void Player::wait_and_remove(std::uint64_t key, int waits) {
    QTimer::singleShot(25, this, [this, key, waits] {
        auto now = now_playing_entry_key();
        if (now == key) {
            if (waits + 1 < 40) wait_and_remove(key, waits + 1);
            return;
        }
        send_engine_command(playback::cmd::RemoveEntry{key});
    });
}

void Player::play_items(std::vector<ItemKey> items, std::size_t start_index) {
    if (items.empty()) return;
    start_index = std::min(start_index, items.size() - 1);
    std::vector<ItemKey> old;
    for (const auto& e : upcoming())
        if (auto item = item_of_entry(e)) old.push_back(*item);
    start_engine(std::move(items), start_index, false, {}, false, 0.0);
    // A new engine's start entries carry their positions as keys.
    if (!old.empty() && link_) insert_items(std::uint64_t(start_index), std::move(old), false);
}

void Player::play_item_from(ItemKey item, double seconds) {
    if (!link_) {
        play_items({std::move(item)}, 0);
        send_engine_command(playback::cmd::SeekTo{std::max(seconds, 0.0)});
        return;
    }
    insert_items(now_playing_entry_key(), {std::move(item)}, true, std::max(seconds, 0.0));
}

void Player::play_entry_at(ItemKey item, double position) {
    start_engine({std::move(item)}, 0, false, {}, true, std::max(position, 0.0));
}

void Player::remove_from_queue(std::vector<std::uint64_t> keys) {
    if (keys.empty()) return;
    send_engine_command(playback::cmd::RemoveEntries{std::move(keys)});
}

void Player::move_in_queue(std::uint64_t key, std::optional<std::uint64_t> after) {
    send_engine_command(playback::cmd::MoveEntry{key, after});
}

void Player::clear_upcoming() {
    std::vector<std::uint64_t> keys;
    for (const auto& e : upcoming()) keys.push_back(e.id);
    if (!keys.empty()) send_engine_command(playback::cmd::RemoveEntries{std::move(keys)});
}

void Player::play_random() {
    if (!env_.catalog) return;
    std::set<TrackId> avoid;
    for (TrackId id : queue_track_ids()) avoid.insert(id);
    for (TrackId id : recent_) avoid.insert(id);
    auto origin = origin_;
    std::optional<std::pair<std::vector<ItemKey>, std::size_t>> window;
    if (origin) window = random_start_window(*env_.catalog, origin->origin_tracks(), avoid);
    if (!window) window = random_start_window(*env_.catalog, env_.catalog->projection_tracks(), avoid);
    if (!window) return;
    play_items(std::move(window->first), window->second);
    origin_ = std::move(origin);
}

void Player::play_similar_to_now_playing() {
    auto np = now_playing();
    if (!np || !library_connection()) return;
    auto facts = env_.lookup_facts(*library_connection(), np->item);
    if (facts.track_id) play_similar_to(*facts.track_id);
}

void Player::play_similar_to(TrackId seed) {
    SimilarPickRequest request{library_path(), seed, active_acoustic_model().id(), {}};
    for (TrackId id : queue_track_ids()) request.excluded.insert(id);
    for (TrackId id : recent_) request.excluded.insert(id);
    run_job(
        "zyv-play-similar", [request] { return pick_similar_track(request); },
        [](Player& p, std::optional<TrackId> pick) {
            if (!pick) {
                base::log_info(kPlayerTarget, "play similar: nothing analyzed to draw from");
                return;
            }
            if (!p.env_.catalog) return;
            auto items = p.env_.catalog->resolve_queue_items({*pick});
            if (!items || items->empty()) return;
            p.play_items(std::move(*items), 0);
            p.settings_.session.shuffle = true;
            p.settings_.session.shuffle_mode = core::ShuffleMode::similar;
            p.save_at_once([](core::Settings& s) {
                s.session.shuffle = true;
                s.session.shuffle_mode = core::ShuffleMode::similar;
            });
            p.apply_shuffle_mode();
            p.notify();
        });
}

// ---- placeholders ------------------------------------------------------------------------

std::vector<Player::ResolutionRequest> Player::unresolved_upcoming() {
    std::vector<ResolutionRequest> out;
    if (!link_) return out;
    auto [entries, current] = link_->shared->queue_snapshot();
    if (std::none_of(entries.begin(), entries.end(), is_placeholder)) return out;
    const std::size_t pos = current_position(entries).value_or(current);
    for (std::size_t i = 0; i <= pos && i < entries.size(); ++i) {
        if (!is_placeholder(entries[i]) || removed_placeholders_.contains(entries[i].id)) continue;
        if (pending_next_ && pending_next_->key == entries[i].id) pending_next_.reset();
        send_engine_command(playback::cmd::RemoveEntry{entries[i].id});
        removed_placeholders_.insert(entries[i].id);
    }
    std::vector<std::uint64_t> ask;
    for (std::size_t i = pos + 1; i < entries.size(); ++i) {
        if (removed_placeholders_.contains(entries[i].id)) continue;
        if (is_placeholder(entries[i])) ask.push_back(entries[i].id);
        break;
    }
    if (pending_next_) ask.push_back(pending_next_->key);
    for (std::uint64_t key : ask) {
        if (!handed_placeholders_.insert(key).second) continue;
        for (const auto& e : entries)
            if (e.id == key) out.push_back(ResolutionRequest{item_of_entry(e).value_or(ItemKey{}), label_,
                                                             resolver_generation_, key});
    }
    return out;
}

void Player::placeholder_resolved(std::uint64_t generation, std::uint64_t key, std::optional<ItemKey> found) {
    if (generation != resolver_generation_ || !link_) return;
    auto [entries, current] = link_->shared->queue_snapshot();
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id == key) at = i;
    bool waited = false;
    if (pending_next_ && pending_next_->key == key) {
        auto np = now_playing();
        waited = link_->shared->entry_index_of(np ? std::optional(np->item_index) : std::nullopt) ==
                 pending_next_->expected;
        pending_next_.reset();
    }
    bool inserted = false;
    // A placeholder already removed (passed or given up) may still stand in
    // the snapshot until the decode thread publishes again: its answer is old.
    if (at && !removed_placeholders_.contains(key)) {
        const std::size_t pos = current_position(entries).value_or(current);
        if (*at > pos && found) {
            resolved_.emplace_back(item_of_entry(entries[*at]).value_or(ItemKey{}), *found);
            send_engine_command(add_command({*found}, key, entry_queued(entries[*at]), false, std::nullopt));
            inserted = true;
        }
        send_engine_command(playback::cmd::RemoveEntry{key});
        removed_placeholders_.insert(key);
    }
    if (found && !inserted)
        std::erase_if(attach_on_play_, [&](const auto& mark) { return same_item(mark.first, *found); });
    if (waited) {
        if (inserted) skip_next();
        else next_track();
    }
    notify();
}

std::optional<std::uint64_t> Player::pending_next() const {
    if (!pending_next_) return std::nullopt;
    return pending_next_->key;
}

void Player::attach_on_play(ItemKey found, TrackId stub) { attach_on_play_.emplace_back(std::move(found), stub); }

std::optional<std::pair<TrackId, ItemKey>> Player::take_attach_on_play() {
    if (attach_on_play_.empty() || !is_playing()) return std::nullopt;
    const auto np = now_playing();
    if (!np) return std::nullopt;
    for (auto it = attach_on_play_.begin(); it != attach_on_play_.end(); ++it) {
        if (!same_item(it->first, np->item)) continue;
        auto taken = std::pair{it->second, it->first};
        attach_on_play_.erase(it);
        return taken;
    }
    return std::nullopt;
}

}  // namespace zyv::services
