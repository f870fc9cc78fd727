// Transport operations and queue editing: each becomes engine commands; the
// queue itself is read back from the engine's published snapshot, with what
// was sent since laid in where an edit must know it. A stop keeps the queue.

#include <algorithm>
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

void Player::toggle_pause() {
    // A stopped player starts its queue again where the stop left it.
    if (resume_stopped(true)) return;
    // Reached with an engine running, with no kept queue, or when the kept queue could not be
    // started.
    send_engine_command(playback::cmd::TogglePause{});
}

// A queue that played to its end plays nothing, though the engine keeps its
// play flag so that what continuation adds next plays on by itself.
bool Player::is_playing() const { return play_requested() && !queue_ended(); }
// Without an engine this is false, so a stopped player never counts as playing, even while it
// keeps a queue.
bool Player::play_requested() const { return link_ && link_->shared->playing.load(); }
bool Player::queue_ended() const { return link_ && link_->shared->queue_ended.load(); }

// Only raises a flag in the state shared with the engine; the result tells whether there was an
// engine to raise it on.
bool Player::simulate_device_lost() {
    if (!link_) return false;
    link_->shared->device_lost.store(true);
    return true;
}

// Copies the queue into stopped_ before stop_engine, because expected_queue reads through link_
// and has nothing to give once the engine is gone.
void Player::stop() {
    // The queue and its cursor stay for Play to start again; a second stop
    // keeps what the first kept.
    if (link_) {
        // Cleared first, so an engine whose queue yields no rows does not leave an older kept
        // queue behind.
        stopped_.reset();
        auto [expected, cursor] = expected_queue();
        StoppedQueue kept;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const ItemRow* row = item_row(expected[i].entry_index);
            if (!row) continue;
            // The cursor counts kept rows, not engine entries. With entries 0 to 3, cursor 2 and
            // no row for entry 1, the kept rows are 0, 2, 3 and the cursor ends at 1, which is
            // still entry 2.
            if (i <= cursor) kept.cursor = kept.items.size();
            kept.items.push_back(*row);
            kept.marks.push_back(entry_queued(expected[i]) ? 1 : 0);
        }
        // One past the engine's last revision, so whoever compares queue_revision values sees the
        // stop as a change.
        kept.revision = link_->shared->engine_queue_revision() + 1;
        if (!kept.items.empty()) stopped_ = std::move(kept);
    }
    stop_engine();
    tick_timer_.stop();
    notice_.reset();
    refusal_.reset();
    ab_marker_.reset();
    sleep_deadline_.reset();
    notify();
}

// Without placeholders this is a plain skip. When the next entry is a placeholder, no Next is
// sent: the wait is noted in pending_next_ and placeholder_resolved finishes the skip once an
// answer comes.
void Player::next_track() {
    if (link_) {
        auto [entries, current] = link_->shared->queue_snapshot();
        if (std::none_of(entries.begin(), entries.end(), is_placeholder)) {
            pending_next_.reset();
        } else {
            const std::size_t pos = current_position(entries).value_or(current);
            // The key is remembered along with the removal, since the snapshot goes on listing the
            // entry until the engine publishes again. Walks over later snapshots pass over the
            // keys in this set.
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
            // Set only if the first entry left after the current one is a placeholder. With the
            // current entry at 2, placeholders at 3 and 4 and a wait on 3, entry 3 is removed and
            // the wait moves to 4; were 4 a track, the loop would end with no wait and the skip
            // would go ahead.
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
                // The last field is the entry playing as the wait begins. placeholder_resolved
                // compares it with what plays when the answer arrives, and skips only if they are
                // the same.
                pending_next_ = PendingNext{
                    item_of_entry(entries[*wait]).value_or(ItemKey{}), entries[*wait].id,
                    link_->shared->entry_index_of(np ? std::optional(np->item_index)
                                                     : std::nullopt)};
                notify();
                return;
            }
            // The next entry can be played, or the queue has no more, so nothing is waited for.
            pending_next_.reset();
        }
    }
    skip_next();
}

void Player::skip_next() {
    // The count goes up before it is sent, so the command carries its own number and step_landing
    // can tell when the engine has read it.
    if (link_) send_engine_command(playback::cmd::Next{++link_->step_sent});
    // Under other shuffle settings a skip has no effect beyond the command; the streak is neither
    // counted nor reset.
    if (!(settings_.session.shuffle && settings_.session.shuffle_mode == core::ShuffleMode::similar &&
          similar_available()))
        return;
    const auto now = std::chrono::steady_clock::now();
    // Needs the time of the previous skip, so last_skip_at_ may only be overwritten after this
    // call.
    skip_count_ = next_skip_streak(skip_count_, last_skip_at_, now);
    last_skip_at_ = now;
    std::optional<std::uint64_t> seed;
    if (link_) {
        auto [entries, current] = link_->shared->queue_snapshot();
        // The seed is the entry being heard, or the engine's current one if none is audible. It
        // stays empty when that position lies past the entries, as with an empty snapshot.
        std::size_t pos = audible_entry_position(entries).value_or(current);
        if (pos < entries.size()) seed = entries[pos].id;
    }
    skip_mark_ = 0;
    request_similar_rerank(skip_weight(skip_count_), seed, true);
}

void Player::previous_track() {
    // Shares its counter with Next, so step_landing waits for whichever of the two was sent last.
    if (link_) send_engine_command(playback::cmd::Previous{++link_->step_sent});
}

// Empty outside means there is no engine or it has not read the latest step; empty inside means it
// was read but led to no entry. With step_sent 5: step_read 4 gives the first, step_read 5 with
// step_entry -1 the second, and step_read 5 with step_entry 7 gives key 7.
std::optional<std::optional<std::uint64_t>> Player::step_landing() const {
    if (!link_) return std::nullopt;
    const auto& shared = *link_->shared;
    // Checked before step_entry is loaded: an entry loaded first could still belong to an earlier
    // step.
    if (shared.step_read.load() < link_->step_sent) return std::nullopt;
    const std::int64_t entry = shared.step_entry.load();
    if (entry < 0) return std::optional<std::uint64_t>{};
    return std::optional(std::uint64_t(entry));
}

void Player::seek_to(double seconds) { send_engine_command(playback::cmd::SeekTo{std::max(seconds, 0.0)}); }

// Counts from the audible position. At 3 seconds a delta of -10 is clamped to 0; the far end is
// not clamped here. A live entry has no such position to seek to, so it goes by its distance
// behind the live edge.
void Player::seek_by(double delta) {
    auto a = audible();
    if (!a) return;
    const ItemRow* row = item_row(a->first);
    if (row && row->live) {
        auto t = link_->shared->entry_timing(a->first);
        if (!t) return;
        // live_seek_target may give no target, and then nothing is sent.
        if (auto target = live_seek_target(t->behind_secs, t->window_secs, delta))
            send_engine_command(playback::cmd::SeekLive{*target});
        return;
    }
    send_engine_command(playback::cmd::SeekTo{std::max(a->second + delta, 0.0)});
}

// The distance is counted back from the live edge, so 0 is the edge itself and a negative value is
// raised to it.
void Player::seek_live(double seconds_behind) {
    send_engine_command(playback::cmd::SeekLive{std::max(seconds_behind, 0.0)});
}

void Player::go_live() { send_engine_command(playback::cmd::SeekLive{0.0}); }

// When paused, a step also plays a short preview and notes in step_return_ where to go back to.
// With a 500 ms step from 10.0 the target is 10.5; a second step while the preview has reached
// 10.7 still counts from 10.5 and goes to 11.0.
void Player::step(bool backward) {
    const double secs = double(step_ms()) / 1000.0;
    const double delta = backward ? -secs : secs;
    // A step taken while the last preview still plays starts where that step
    // went, not where the preview has got to.
    const auto before = audible();
    // The noted target counts only for the same engine and the same item; after a restart or a
    // track change the audible position is used instead.
    std::optional<double> base;
    if (before && step_return_ && link_ && step_return_->engine == link_->shared.get() &&
        step_return_->item == before->first)
        base = step_return_->target;
    const ItemRow* row = before ? item_row(before->first) : nullptr;
    const bool live = row && row->live;
    if (base && !live) send_engine_command(playback::cmd::SeekTo{std::max(*base + delta, 0.0)});
    else seek_by(delta);
    // Dropped even when playing, where there is no preview and so nothing to return from.
    step_return_.reset();
    if (is_playing()) return;
    // Sent after the seek, so that the preview is asked for from the new position.
    send_engine_command(playback::cmd::PreviewSnippet{double(step_preview_ms()) / 1000.0});
    // A live entry gets no return point, since its seek is a distance behind a moving edge and not
    // a position in the item.
    if (before && link_ && !live)
        step_return_ = StepReturn{link_->shared.get(), before->first, before->second,
                                  std::max(base.value_or(before->second) + delta, 0.0)};
}

// Made to be called again and again: a call gives up, waits for a later one, or sends the single
// seek back to the step's target.
void Player::return_after_preview() {
    if (!step_return_) return;
    // Playback has been started or the engine replaced, so going back would disturb what is heard
    // now. The noted engine pointer is only compared, never followed.
    if (!link_ || link_->shared.get() != step_return_->engine || link_->shared->playing.load()) {
        step_return_.reset();
        return;
    }
    // A return already sent is not sent twice, and while preview_frames is above zero the preview
    // is not over.
    if (step_return_->returned || link_->shared->preview_frames.load() > 0) return;
    const auto a = audible();
    if (!a || a->first != step_return_->item) {
        step_return_.reset();
        return;
    }
    // Still where it was (the step not applied yet) or at the step's target
    // (the preview not begun): wait. Past the target, the preview has played.
    constexpr double kSame = 1e-4;
    // The first test matters for backward steps. From 10.0 to a target of 9.5, a reading of 10.0
    // is past the target but only means the seek has not landed; 9.5 waits as well, and 9.7 goes
    // back to 9.5.
    if (std::abs(a->second - step_return_->from) < kSame || a->second <= step_return_->target + kSame)
        return;
    // Kept (as returned) so that a step taken before the seek lands still
    // counts from the target.
    auto back = *step_return_;
    send_engine_command(playback::cmd::SeekTo{back.target});
    back.returned = true;
    step_return_ = back;
}

void Player::jump_to(std::uint64_t key) {
    // In a stopped queue a key is the row's position, as stopped_entries hands it out, so a key in
    // range can serve as the cursor directly.
    if (!link_ && stopped_ && key < stopped_->items.size()) {
        stopped_->cursor = key;
        resume_stopped(true);
        return;
    }
    send_engine_command(playback::cmd::JumpTo{key});
}

void Player::play_entry_now(std::uint64_t key) {
    // While stopped, only the cursor moves; the order of the queue is left alone.
    if (!link_ && stopped_) {
        jump_to(key);
        return;
    }
    if (link_) {
        auto np = now_playing();
        auto current = link_->shared->entry_index_of(np ? std::optional(np->item_index) : std::nullopt);
        // Moving the entry behind the current one before the jump keeps the entries between them.
        // With A playing before B, C, D, playing D gives A, D, B, C, so B still follows. An entry
        // that is already current needs no move.
        if (current && *current != key) send_engine_command(playback::cmd::MoveEntry{key, *current});
    }
    send_engine_command(playback::cmd::JumpTo{key});
}

// ---- queue reads ---------------------------------------------------------------------

std::vector<TrackId> Player::queue_track_ids() const {
    // Covers played and upcoming entries alike. Rows without a track id are left out, so an index
    // into the result is not a queue position.
    std::vector<TrackId> out;
    if (!link_) {
        if (stopped_)
            for (const auto& row : stopped_->items)
                if (row.track_id) out.push_back(*row.track_id);
        return out;
    }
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
    // Stopped, the entry at the cursor is still to come: Play starts it.
    if (!link_)
        return stopped_ ? stopped_entries(stopped_->cursor) : std::vector<playback::QueueItem>{};
    // Before anything is audible (an engine still starting) the engine's own
    // current entry counts, so it is never taken for an upcoming one.
    auto [entries, current] = expected_queue();
    // No current entry among the rows: all of them are still to come.
    if (current >= entries.size()) return std::move(entries);
    // In place: the snapshot is already a copy, and queues run to thousands.
    entries.erase(entries.begin(), entries.begin() + std::ptrdiff_t(current + 1));
    return std::move(entries);
}

std::vector<Player::ResolverRow> Player::upcoming_for_resolver(std::size_t count) const {
    std::vector<ResolverRow> out;
    for (const auto& e : upcoming()) {
        // The limit counts rows of both kinds, placeholders and tracks.
        if (out.size() >= count) break;
        out.push_back(ResolverRow{QueueRow{e.id, item_of_entry(e).value_or(ItemKey{}), entry_queued(e)}, is_placeholder(e)});
    }
    return out;
}

std::optional<std::pair<std::vector<QueueRow>, std::size_t>> Player::queue_view() const {
    // Empty means there is no queue to show. Otherwise the second value is the current entry's
    // index into the rows returned with it, which is why the stopped branch lists from 0 and not
    // from the cursor.
    if (!link_ && !stopped_) return std::nullopt;
    if (!link_) {
        std::vector<QueueRow> rows;
        for (const auto& e : stopped_entries(0))
            rows.push_back(QueueRow{e.id, item_of_entry(e).value_or(ItemKey{}), e.live});
        return std::pair{std::move(rows), stopped_->cursor};
    }
    // With what was sent laid in: a track just queued is listed at once.
    auto [entries, current] = expected_queue();
    if (entries.empty()) return std::nullopt;
    std::vector<QueueRow> rows;
    for (const auto& e : entries) rows.push_back(QueueRow{e.id, item_of_entry(e).value_or(ItemKey{}), entry_queued(e)});
    return std::pair{std::move(rows), current};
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
    // Reads the published snapshot and not expected_queue, so insertions still on their way are
    // not listed.
    if (!link_) return std::nullopt;
    auto [entries, current] = link_->shared->queue_snapshot();
    std::optional<std::size_t> pos;
    // The starting entry is looked for in turn: the newest segment's when asked for, then the
    // audible one, then the engine's current one.
    if (newest)
        if (auto item = link_->shared->newest_segment_item())
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (entries[i].entry_index == *item) pos = i;
    if (!pos) pos = audible_entry_position(entries);
    if (!pos) pos = current;
    if (*pos >= entries.size()) return std::nullopt;
    // Lets a caller ask repeatedly with the key it last handled and get nothing until playback has
    // moved to another entry.
    if (newest && entries[*pos].id == last_key) return std::nullopt;
    std::vector<QueueRow> rows;
    for (std::size_t i = *pos + 1; i < entries.size(); ++i)
        rows.push_back(QueueRow{entries[i].id, item_of_entry(entries[i]).value_or(ItemKey{}), entry_queued(entries[i])});
    if (rows.empty()) return std::nullopt;
    const ItemRow* row = item_row(entries[*pos].entry_index);
    return std::pair{row ? row->track_id : std::nullopt, std::move(rows)};
}

std::optional<std::uint64_t> Player::queue_revision() const {
    // A stopped queue goes on from the number stop gave it, and stopped_edited raises it with each
    // edit.
    if (!link_) return stopped_ ? std::optional(stopped_->revision) : std::nullopt;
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

std::optional<std::uint64_t> Player::current_entry() const {
    if (!link_) return std::nullopt;
    // The engine's own entry comes first, then the newest segment's, then the audible one, so an
    // entry may be found even while the engine names none. now_playing_entry_key goes by what
    // now_playing reports instead, and the two can differ.
    std::optional<std::uint64_t> item = link_->shared->engine_entry_index();
    if (!item) item = link_->shared->newest_segment_item();
    if (!item)
        if (auto a = audible()) item = a->first;
    return item;
}

std::optional<std::size_t> Player::current_position(
    const std::vector<playback::QueueItem>& entries) const {
    // Matches on entry_index, not on id. Empty when the current entry is not in this snapshot; the
    // callers here then use the snapshot's own position.
    const std::optional<std::uint64_t> item = current_entry();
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
    // A row's index in link_->items is the key of its queue entry, so rows may only be added at
    // the end, never moved or erased. Needs an engine, and one element of facts for each item.
    for (std::size_t i = 0; i < items.size(); ++i)
        link_->items.push_back(ItemRow{items[i], facts[i].gains, item_is_live(items[i]), facts[i].track_id});
}

// Starts from the published queue, or from the start items before there is one, and replays the
// insertions in link_->sent on top. Only insertions are laid in; removals and moves show once the
// engine publishes them.
std::pair<std::vector<playback::QueueItem>, std::size_t> Player::expected_queue() const {
    std::vector<playback::QueueItem> rows;
    if (!link_) return {rows, 0};
    std::size_t current = 0;
    std::size_t read_in = 0;
    // An entry the engine has not published: its mark as the engine will keep it.
    const auto unpublished = [&](std::uint64_t key, bool queued) {
        return playback::QueueItem{std::nullopt, queue_entry_of(link_->items[key].key), key, key,
                                   queued};
    };
    if (auto published = link_->shared->published_queue()) {
        rows = std::move(published->items);
        current = published->current;
        // The number of entries the engine had taken in when it published, which tells insertions
        // it has read from those it has not.
        read_in = published->entries;
    } else {
        // Nothing published yet: the engine holds what it was started with.
        for (std::size_t i = 0; i < link_->start_marks.size(); ++i)
            rows.push_back(unpublished(i, item_is_live(link_->items[i].key)));
        current = link_->start_index;
        read_in = link_->start_marks.size();
    }
    // The insertions still to be read land where the engine will put them.
    for (const SentInsert& sent : link_->sent) {
        // Already part of the published rows. An insertion with first_key 5 and count 3 holds keys
        // 5 to 7, so it is passed over once read_in reaches 8.
        if (sent.first_key + sent.count <= read_in) continue;
        // An insertion without an anchor, or whose anchor is no longer in the rows, goes to the
        // end.
        std::size_t at = rows.size();
        if (sent.after)
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i].id == *sent.after) {
                    at = i + 1;
                    break;
                }
        std::vector<playback::QueueItem> added;
        for (std::uint64_t key = sent.first_key;
             key < sent.first_key + sent.count && key < link_->items.size(); ++key)
            added.push_back(unpublished(key, sent.queued));
        rows.insert(rows.begin() + std::ptrdiff_t(at), added.begin(), added.end());
        // Keeps current on the same entry. With rows 0, 1, 2 and current 1, one item after row 0
        // lands at index 1 and current becomes 2; after row 1 it lands at 2 and current stays 1.
        if (current >= at) current += sent.count;
    }
    // When the audible entry is among the rows it wins over the engine's own position, so edits
    // are placed around what is heard.
    if (auto pos = audible_entry_position(rows)) current = *pos;
    return {std::move(rows), current};
}

std::optional<std::uint64_t> Player::expected_current_key() const {
    auto [rows, current] = expected_queue();
    // An empty queue, for one, has no current key; insert_items then gets no anchor.
    if (current >= rows.size()) return std::nullopt;
    return rows[current].id;
}

// Also records the insertion in link_->sent and adds the rows, so each command built here must be
// sent, once and in the order built. Otherwise expected_queue lists entries the engine does not
// have, and the keys of the two sides drift apart.
playback::cmd::AddEntries Player::add_command(const std::vector<ItemKey>& items, std::optional<std::uint64_t> after,
                                              bool queued, bool play, std::optional<double> start_at) {
    const std::size_t read_in = link_->shared->published_entries().value_or(0);
    // Drops the insertions the published queue already holds, by the same test expected_queue
    // uses, so the list stays short.
    std::erase_if(link_->sent,
                  [&](const SentInsert& s) { return s.first_key + s.count <= read_in; });
    if (!items.empty())
        link_->sent.push_back(SentInsert{link_->items.size(), items.size(), after, queued});
    auto facts = queue_entry_facts(items);
    playback::cmd::AddEntries c;
    c.insert_after = after.has_value();
    // Key 0 is a real entry, so after_id alone cannot say that there is no anchor; insert_after
    // does.
    c.after_id = after.value_or(0);
    c.start_at = start_at;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The four lists run in parallel: index i describes the same item in each.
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
    // Brings a kept queue back paused, so that the new items join it and do not replace it.
    resume_stopped(false);
    if (!link_) {
        // Queued by an insertion, so a later `end` goes behind them.
        std::vector<std::uint8_t> marks(items.size(), 1);
        // No queue to join, so the items become one. The third argument holds playback back, as in
        // resume_stopped, which passes !play there.
        if (play) {
            start_engine(std::move(items), 0, false, std::move(marks), false, 0.0);
        } else {
            start_engine(std::move(items), 0, true, std::move(marks), true, 0.0);
        }
        return;
    }
    send_engine_command(add_command(items, after, true, play, start_at));
    notify();
}

// The queue walked is the one the engine will hold once it has read what was
// sent: its published queue lags (a new engine publishes once it has opened
// its first entry), and walking that would put successive calls in reverse.
void Player::enqueue_end(std::vector<ItemKey> items) {
    if (items.empty()) return;
    // Must come before expected_queue is read, which is empty while no engine runs.
    resume_stopped(false);
    if (!link_) {
        insert_items(std::nullopt, std::move(items), false);
        return;
    }
    // The end meant here is the end of the run of queued entries after the current one. With A
    // current, B and C queued and D from the original list, the walk stops at C and the items go
    // between C and D.
    auto [entries, pos] = expected_queue();
    if (pos >= entries.size()) {
        insert_items(std::nullopt, std::move(items), false);
        return;
    }
    while (pos + 1 < entries.size() && entry_queued(entries[pos + 1])) ++pos;
    insert_items(entries[pos].id, std::move(items), false);
}

void Player::enqueue_next(std::vector<ItemKey> items) {
    if (items.empty()) return;
    resume_stopped(false);
    // Each call anchors on the current entry, so the later one plays first: with A current, adding
    // X and then Y gives A, Y, X.
    insert_items(expected_current_key(), std::move(items), false);
}

void Player::enqueue_now(std::vector<ItemKey> items) {
    if (items.empty()) return;
    resume_stopped(false);
    auto np = now_playing();
    const bool station = np && np->source_kind == SourceKind::radio;
    // Read before the insertion, which moves playback on to another entry.
    std::optional<std::uint64_t> station_key = station ? now_playing_entry_key() : std::nullopt;
    // Must run before the insertion: afterwards the new entries would count as upcoming and be
    // removed too. One item that is not live is enough to keep the rest of the queue.
    if (std::all_of(items.begin(), items.end(), [](const ItemKey& i) { return item_is_live(i); })) clear_upcoming();
    insert_items(expected_current_key(), std::move(items), true);
    // The station is still playing at this point, so its entry is removed only after playback has
    // left it.
    if (station_key) wait_and_remove(*station_key, 0);
}

// Looks every 25 ms, at most 40 times, so for about a second; if the entry still plays then, it
// stays in the queue. The timer is tied to this object and does not fire once it is destroyed.
void Player::wait_and_remove(std::uint64_t key, int waits) {
    QTimer::singleShot(25, this, [this, key, waits] {
        auto now = now_playing_entry_key();
        // Nothing playing also differs from the key, so the entry is removed in that case too.
        if (now == key) {
            if (waits + 1 < 40) wait_and_remove(key, waits + 1);
            return;
        }
        send_engine_command(playback::cmd::RemoveEntry{key});
    });
}

void Player::play_items(std::vector<ItemKey> items, std::size_t start_index) {
    if (items.empty()) return;
    // An index past the end means the last item: 7 in a list of 3 becomes 2. The empty check above
    // must come first, as size() - 1 would wrap around.
    start_index = std::min(start_index, items.size() - 1);
    // What was to come after the current track stays behind the new ones.
    // Stopped, the entry at the cursor is that current track: it is replaced
    // as a playing one is, not queued again.
    std::vector<ItemKey> old;
    // Read before start_engine puts another queue in place. Stopped at B in A, B, C, only C is
    // carried over.
    const auto kept = link_ || !stopped_ ? upcoming() : stopped_entries(stopped_->cursor + 1);
    // Carried over as items, because keys of the old queue mean nothing to the new engine.
    for (const auto& e : kept)
        if (auto item = item_of_entry(e)) old.push_back(*item);
    start_engine(std::move(items), start_index, false, {}, false, 0.0);
    // A new engine's start entries carry their positions as keys.
    if (!old.empty() && link_) insert_items(std::uint64_t(start_index), std::move(old), false);
}

void Player::play_item_from(ItemKey item, double seconds) {
    resume_stopped(false);
    if (!link_) {
        play_items({std::move(item)}, 0);
        send_engine_command(playback::cmd::SeekTo{std::max(seconds, 0.0)});
        return;
    }
    // The start position travels inside the insertion, so no separate seek can land on the track
    // that is still playing.
    insert_items(expected_current_key(), {std::move(item)}, true, std::max(seconds, 0.0));
}

void Player::play_entry_at(ItemKey item, double position) {
    // Replaces the whole queue with this one item; unlike play_items, it carries nothing over from
    // the old one.
    start_engine({std::move(item)}, 0, false, {}, true, std::max(position, 0.0));
}

void Player::remove_from_queue(std::vector<std::uint64_t> keys) {
    if (keys.empty()) return;
    if (!link_ && stopped_) {
        const std::set<std::uint64_t> gone(keys.begin(), keys.end());
        StoppedQueue& q = *stopped_;
        std::size_t cursor = q.cursor;
        // Goes from the back so that an erase does not shift the positions still to be checked.
        // From A, B, C, D with the cursor on C, removing 0 and 2 leaves B, D with the cursor at 1,
        // on D, the entry that followed C.
        for (std::size_t i = q.items.size(); i-- > 0;) {
            if (!gone.contains(i)) continue;
            q.items.erase(q.items.begin() + std::ptrdiff_t(i));
            q.marks.erase(q.marks.begin() + std::ptrdiff_t(i));
            if (i < cursor) --cursor;
        }
        // When the last row went from under the cursor, it falls back to the new last row. An
        // emptied queue gives 0 and is then dropped by stopped_edited.
        q.cursor = std::min(cursor, q.items.empty() ? 0 : q.items.size() - 1);
        stopped_edited();
        return;
    }
    send_engine_command(playback::cmd::RemoveEntries{std::move(keys)});
}

void Player::move_in_queue(std::uint64_t key, std::optional<std::uint64_t> after) {
    if (!link_ && stopped_) {
        StoppedQueue& q = *stopped_;
        // Positions outside the queue and a move behind itself change nothing, not even the
        // revision. The checks also guarantee that the search for the anchor below finds it.
        if (key >= q.items.size() || (after && *after >= q.items.size()) || after == key) return;
        // The cursor follows its entry, not its position.
        const std::uint64_t cursor_entry = q.cursor;
        std::vector<std::uint64_t> order;
        for (std::uint64_t i = 0; i < q.items.size(); ++i)
            if (i != key) order.push_back(i);
        // Without an anchor the entry goes to the front. Moving 3 behind 0 in a queue of four
        // gives the order 0, 3, 1, 2, and a cursor on entry 1 becomes 2.
        auto at = order.begin();
        if (after) at = std::find(order.begin(), order.end(), *after) + 1;
        order.insert(at, key);
        StoppedQueue moved;
        for (std::uint64_t i : order) {
            if (i == cursor_entry) moved.cursor = moved.items.size();
            moved.items.push_back(q.items[i]);
            moved.marks.push_back(q.marks[i]);
        }
        // Carried over because stopped_edited counts on from it.
        moved.revision = q.revision;
        q = std::move(moved);
        stopped_edited();
        return;
    }
    send_engine_command(playback::cmd::MoveEntry{key, after});
}

std::vector<playback::QueueItem> Player::stopped_entries(std::size_t from) const {
    std::vector<playback::QueueItem> out;
    if (!stopped_) return out;
    // Keys are positions in the whole kept queue even when the list starts later, as jump_to,
    // remove_from_queue and move_in_queue expect. Any edit renumbers them, so keys from an older
    // listing must not be reused.
    for (std::size_t i = from; i < stopped_->items.size(); ++i)
        out.push_back(playback::QueueItem{std::nullopt, queue_entry_of(stopped_->items[i].key), i,
                                          i, stopped_->marks[i] != 0});
    return out;
}

void Player::stopped_edited() {
    // Run after each edit of the kept queue. An emptied one is forgotten, so the player then has
    // no queue at all.
    if (stopped_ && stopped_->items.empty()) stopped_.reset();
    if (stopped_) ++stopped_->revision;
    notify();
}

// True only if an engine came up from the kept queue. False also covers an engine already running
// and nothing kept, so callers that need an engine check link_ themselves afterwards.
bool Player::resume_stopped(bool play) {
    if (link_ || !stopped_) return false;
    StoppedQueue kept = std::move(*stopped_);
    std::vector<ItemKey> items;
    for (const auto& row : kept.items) items.push_back(row.key);
    // What the queue came from outlives its engine, as over a restart.
    auto origin = origin_;
    auto continuation = continuation_;
    auto label = label_;
    // The marks are not moved out, since kept has to go back whole when no engine comes up.
    start_engine(std::move(items), kept.cursor, !play, kept.marks, true, 0.0);
    origin_ = std::move(origin);
    continuation_ = std::move(continuation);
    label_ = std::move(label);
    // No output: the queue stays kept for the next try.
    if (!link_) stopped_ = std::move(kept);
    return link_ != nullptr;
}

void Player::clear_upcoming() {
    if (!link_ && stopped_) {
        // Everything from the cursor is still to come: nothing is left.
        stopped_.reset();
        notify();
        return;
    }
    // The current entry plays on. Because upcoming includes insertions the engine has not
    // published, a track queued just before is cleared as well.
    std::vector<std::uint64_t> keys;
    for (const auto& e : upcoming()) keys.push_back(e.id);
    if (!keys.empty()) send_engine_command(playback::cmd::RemoveEntries{std::move(keys)});
}

void Player::play_random() {
    if (!env_.catalog) return;
    // Tracks in the queue and those played recently are passed to the picker to be avoided.
    std::set<TrackId> avoid;
    for (TrackId id : queue_track_ids()) avoid.insert(id);
    for (TrackId id : recent_) avoid.insert(id);
    auto origin = origin_;
    std::optional<std::pair<std::vector<ItemKey>, std::size_t>> window;
    // The queue's own origin is tried first, and the whole projection only if that gives no
    // window.
    if (origin) window = random_start_window(*env_.catalog, origin->origin_tracks(), avoid);
    if (!window) window = random_start_window(*env_.catalog, env_.catalog->projection_tracks(), avoid);
    if (!window) return;
    play_items(std::move(window->first), window->second);
    // Put back after play_items, so the new queue still belongs to the origin it was drawn from.
    origin_ = std::move(origin);
}

void Player::play_similar_to_now_playing() {
    auto np = now_playing();
    if (!np || !library_connection()) return;
    auto facts = env_.lookup_facts(*library_connection(), np->item);
    if (facts.track_id) play_similar_to(*facts.track_id);
}

void Player::play_similar_to(TrackId seed) {
    // The request holds its own copy of all the pick needs, so the job works without reading the
    // player; the result is handled in the second callback, which is given the player again.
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
            // Turned on only after a pick has begun to play, so a search that finds nothing leaves
            // the shuffle settings alone. Both fields must be set before apply_shuffle_mode runs,
            // and skip_next reads the same two.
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
    // Removes the placeholders playback has reached or passed, then returns those that need an
    // answer now: the one next in line and the one a skip waits for. Each key is handed out once.
    std::vector<ResolutionRequest> out;
    if (!link_) return out;
    auto [entries, current] = link_->shared->queue_snapshot();
    if (std::none_of(entries.begin(), entries.end(), is_placeholder)) return out;
    const std::size_t pos = current_position(entries).value_or(current);
    for (std::size_t i = 0; i <= pos && i < entries.size(); ++i) {
        if (!is_placeholder(entries[i]) || removed_placeholders_.contains(entries[i].id)) continue;
        // The skip was waiting for an entry that playback has already got to, so the wait is over.
        if (pending_next_ && pending_next_->key == entries[i].id) pending_next_.reset();
        send_engine_command(playback::cmd::RemoveEntry{entries[i].id});
        removed_placeholders_.insert(entries[i].id);
    }
    std::vector<std::uint64_t> ask;
    // Only the first entry not yet removed counts; placeholders further on are asked for when
    // their turn comes.
    for (std::size_t i = pos + 1; i < entries.size(); ++i) {
        if (removed_placeholders_.contains(entries[i].id)) continue;
        if (is_placeholder(entries[i])) ask.push_back(entries[i].id);
        break;
    }
    if (pending_next_) ask.push_back(pending_next_->key);
    for (std::uint64_t key : ask) {
        // Handed out before, or listed twice because the next entry is also the one waited for.
        if (!handed_placeholders_.insert(key).second) continue;
        for (const auto& e : entries)
            if (e.id == key) out.push_back(ResolutionRequest{item_of_entry(e).value_or(ItemKey{}), label_,
                                                             resolver_generation_, key});
    }
    return out;
}

void Player::placeholder_resolved(std::uint64_t generation, std::uint64_t key, std::optional<ItemKey> found) {
    // An answer asked for under an earlier generation, or arriving after the engine is gone, is
    // dropped.
    if (generation != resolver_generation_ || !link_) return;
    auto [entries, current] = link_->shared->queue_snapshot();
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id == key) at = i;
    bool waited = false;
    if (pending_next_ && pending_next_->key == key) {
        auto np = now_playing();
        // If another entry plays now than when the wait began, the skip has been overtaken and the
        // answer must not cause another.
        waited = link_->shared->entry_index_of(np ? std::optional(np->item_index) : std::nullopt) ==
                 pending_next_->expected;
        pending_next_.reset();
    }
    bool inserted = false;
    // A placeholder already removed (passed or given up) may still stand in
    // the snapshot until the decode thread publishes again: its answer is old.
    if (at && !removed_placeholders_.contains(key)) {
        const std::size_t pos = current_position(entries).value_or(current);
        // A placeholder at or before the current entry is only removed; a track put there would
        // not be reached.
        if (*at > pos && found) {
            resolved_.emplace_back(item_of_entry(entries[*at]).value_or(ItemKey{}), *found);
            // Sent before the removal, because the placeholder is the anchor that puts the track
            // in its place. The track also takes over the placeholder's queued mark.
            send_engine_command(add_command({*found}, key, entry_queued(entries[*at]), false, std::nullopt));
            inserted = true;
        }
        send_engine_command(playback::cmd::RemoveEntry{key});
        removed_placeholders_.insert(key);
    }
    // The track found did not enter the queue, so a mark waiting for it to play is taken back.
    if (found && !inserted)
        std::erase_if(attach_on_play_, [&](const auto& mark) { return same_item(mark.first, *found); });
    if (waited) {
        // With the track in place, Next leads to it. Without one, next_track walks on past the
        // removed placeholder and may start to wait for another.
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
    // A mark is handed out only while its item really plays, and erased as it is, so the caller
    // gets it once. One call gives at most one.
    if (attach_on_play_.empty() || !is_playing()) return std::nullopt;
    const auto np = now_playing();
    if (!np) return std::nullopt;
    for (auto it = attach_on_play_.begin(); it != attach_on_play_.end(); ++it) {
        if (!same_item(it->first, np->item)) continue;
        // Copied before the erase, which invalidates the iterator.
        auto taken = std::pair{it->second, it->first};
        attach_on_play_.erase(it);
        return taken;
    }
    return std::nullopt;
}

}  // namespace zyv::services
