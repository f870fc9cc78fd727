// Play-order edits: adding, removing, moving, shuffling and reordering.

#include <unordered_set>

#include "playback/engine/engine_state.h"
#include "playback/order/play_order.h"

namespace zyv::playback {

// Builds the rows in play order by joining each item with its entry and album identity. The edits
// below call this after changing the order, so that readers see the order and the current position
// change together.
void EngineState::publish_queue() {
    std::vector<QueueItem> rows;
    rows.reserve(order.size());
    for (const OrderItem& it : order) {
        // An item always names an entry of the list; anything else is a bug here.
        rows.push_back(QueueItem{album_ids.at(it.entry), entries.at(it.entry), it.id, it.entry, it.flag});
    }
    shared->publish_queue(std::move(rows), current_position, entries.size());
}

// True when decoding has moved on from the heard item and part of the new one is already written.
// The strict comparison matters: a segment starting at 96000 with written_clock at 96000 has no
// frame out yet and can still be taken back, while at 96512 it cannot.
bool EngineState::current_is_ahead() const {
    if (current_position >= order.size()) return false;
    auto audible = audible_position();
    if (!audible || *audible == current_position) return false;
    for (const auto& seg : shared->timeline())
        if (seg.entry == order[current_position].entry && seg.start < written_clock) return true;
    return false;
}

// Appends to the per-entry lists and inserts only into the play order. Entry indexes therefore
// stay valid for existing items, timeline segments and the loop, wherever the new items are
// placed.
void EngineState::add_entries(cmd::AddEntries& c) {
    std::size_t insert_at = order.size();
    if (c.insert_after)
        if (auto p = position_of_id(c.after_id)) insert_at = *p + 1;
    std::vector<OrderItem> items;
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        const std::uint64_t index = entries.size();
        entries.push_back(std::move(c.entries[i]));
        // The four lists must grow in step because they share one index; a value missing from a
        // shorter list becomes absent or a default.
        album_ids.push_back(i < c.album_identities.size() ? c.album_identities[i] : std::nullopt);
        gains.push_back(i < c.replaygain.size() ? c.replaygain[i] : ReplayGainInfo{});
        hints.push_back(i < c.hints.size() ? c.hints[i] : std::nullopt);
        items.push_back(OrderItem{next_id++, index, c.flag});
    }
    shared->add_entry_rows(items.size());
    order.insert(order.begin() + std::ptrdiff_t(insert_at), items.begin(), items.end());
    // Keeps the position on the same item: with position 3, inserting two items at 2 makes it 5.
    if (!items.empty() && current_position >= insert_at)
        current_position += items.size();
    publish_queue();
    // An idle engine plays what is added, unless it stopped on a stream
    // that could not be opened: then only a play starts anything.
    if (c.play || (idle() && !refusal_hold)) {
        if (items.empty()) {
            jump.reset();
        } else {
            jump = PendingJump{insert_at, false};
            seek.reset();
        }
        // Assigned in both cases, so a start time left by an earlier command cannot apply to this
        // jump.
        seek_after_jump = c.start_at && c.play ? c.start_at : std::nullopt;
        if (c.play) play_requested = true;
    }
}

// Takes the item out of the order only; its entry data stays in the lists. The item being heard is
// refused, as is an unknown id.
void EngineState::remove_entry(std::uint64_t id) {
    auto p = position_of_id(id);
    if (!p) return;
    auto audible = audible_position();
    if (audible && *audible == *p) return;
    order.erase(order.begin() + std::ptrdiff_t(*p));
    // Has to be compared before the position steps back. In A B C with B current, removing B
    // leaves position 0 and sets the flag, so what follows A is C.
    if (*p == current_position) current_changed = true;
    if (current_position >= *p && current_position > 0) --current_position;
    publish_queue();
}

// Remembers the heard and current items by id, since erasing several at once shifts positions by
// differing amounts. The heard item survives even when listed.
void EngineState::remove_entries(const std::vector<std::uint64_t>& ids) {
    std::unordered_set<std::uint64_t> set(ids.begin(), ids.end());
    std::optional<std::uint64_t> audible_id, current_id;
    auto audible = audible_position();
    if (audible && *audible < order.size()) audible_id = order[*audible].id;
    if (current_position < order.size()) current_id = order[current_position].id;
    const bool changed = current_id && current_id != audible_id && set.contains(*current_id);
    const std::size_t before = order.size();
    std::erase_if(order, [&](const OrderItem& it) { return set.contains(it.id) && (!audible_id || it.id != *audible_id); });
    if (order.size() == before) return;
    if (changed) current_changed = true;
    // Prefer the current item, then the heard one, then the old position clamped to the shortened
    // order; an empty order gives 0.
    if (auto p = current_id ? position_of_id(*current_id) : std::nullopt) current_position = *p;
    else if (auto a = audible_id ? position_of_id(*audible_id) : std::nullopt) current_position = *a;
    else current_position = order.empty() ? 0 : std::min(order.size() - 1, current_position);
    publish_queue();
}

void EngineState::move_entry(std::uint64_t id, std::optional<std::uint64_t> after) {
    auto p = position_of_id(id);
    if (!p) return;
    std::optional<std::uint64_t> current_id;
    if (current_position < order.size()) current_id = order[current_position].id;
    OrderItem item = order[*p];
    order.erase(order.begin() + std::ptrdiff_t(*p));
    std::size_t at = 0;
    if (after && !order.empty()) {
        // Looked up after the erase, so the index fits the shortened list. Moving A after C in A B
        // C D gives B C D, then C at 1, insertion at 2 and B C A D. An item moved after itself is
        // no longer found and goes to the end.
        auto q = position_of_id(*after);
        at = q ? *q + 1 : order.size();
    }
    order.insert(order.begin() + std::ptrdiff_t(at), item);
    if (current_id)
        if (auto c = position_of_id(*current_id)) current_position = *c;
    publish_queue();
}

void EngineState::reorder_upcoming(bool shuffle_on, bool by_ids, const std::vector<std::uint64_t>& ids) {
    const std::size_t n = order.size();
    const std::size_t audible = audible_position().value_or(current_position);
    // During a crossfade both entries sound, so the range starts behind the incoming one.
    const std::size_t base = outgoing ? current_position : audible;
    std::size_t start = 0, end = 0;
    if (base + 1 < n) {
        start = base + 1;
        // With looping, the heard item can be the last while the current one is already back at
        // the front. For five items, heard 4 and current 0, the range is 1 to 3 and the heard item
        // keeps its place.
        end = n - (audible + 1 == n ? 1 : 0);
    } else if (base + 1 == n && n >= 2 && loop_mode == 1) {
        // Heard last in a looping queue: what comes next is everything before it, so that is the
        // upcoming part.
        start = 0;
        end = base;
    } else {
        publish_queue();
        return;
    }
    // A current item with frames already written will be heard next, so it is left out of the
    // reordering.
    if (start <= current_position && current_position < end && current_is_ahead()) start = current_position + 1;
    const bool pinned = start <= current_position && current_position < end;
    // The ids from the start of the range through the current item. If any of them changes, the
    // entry decoded ahead no longer comes next in the same sequence.
    std::vector<std::uint64_t> remembered;
    if (start < end) {
        std::size_t last = pinned ? current_position : start;
        for (std::size_t i = start; i <= last && i < n; ++i) remembered.push_back(order[i].id);
    }
    if (start < end) {
        std::vector<OrderRecord> records;
        for (std::size_t i = start; i < end; ++i) records.push_back({order[i].id, order[i].entry, order[i].flag});
        if (by_ids) {
            sort_ranked(records, ids);
        } else if (shuffle_on) {
            shuffle(records);
        } else {
            std::optional<std::uint64_t> pivot;
            if (audible < n) pivot = order[audible].entry;
            sort_natural(records, pivot);
        }
        for (std::size_t i = start; i < end; ++i) {
            const auto& r = records[i - start];
            order[i] = OrderItem{r.id, r.entry, r.live};
        }
    }
    if (pinned) {
        bool same = true;
        for (std::size_t k = 0; k < remembered.size(); ++k)
            if (start + k >= n || order[start + k].id != remembered[k]) same = false;
        if (!same) {
            // Steps back to the base item, so that the next position is worked out from the new
            // order.
            current_position = base;
            current_changed = true;
        }
    }
    publish_queue();
}

}  // namespace zyv::playback
