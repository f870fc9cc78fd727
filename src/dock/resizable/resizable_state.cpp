/*
 * Keeps three parallel lists for a split's children: slots with range and bounds, requested
 * lengths that may still be unset, and the current lengths. Structural edits change the lists at
 * the same index and then emit changed(). adjust_to_container_size() derives the current lengths
 * from the requested ones, while insert_panel, split_panel and resize_panel also rewrite the
 * requested ones. Layout feeds measurements back through update_panel_bounds and
 * set_container_bounds, and a seam drag starts from those measured bounds.
 */
#include "dock/resizable/resizable_state.h"

#include <algorithm>
#include <cmath>

namespace zyv::dock {

namespace {

template <class T>
void erase_at(std::vector<T>& list, std::size_t index) {
    if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

// `to` is the index in the finished list: moving 0 to 2 in A B C D gives B C A D.
template <class T>
void move_within(std::vector<T>& list, std::size_t from, std::size_t to) {
    if (from >= list.size() || to >= list.size()) return;
    T moved = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
}

}  // namespace

void ResizableState::insert_panel(std::optional<float> size, std::optional<std::size_t> index) {
    const float new_size = size.value_or(kMinLength);
    float total = container_length();
    if (total <= 1) total = 1;
    // With two children of 300 in a container of 600, a new child of 200 leaves room for 400, so
    // each shrinks to 200. Before the container is measured both total and room are 1, which
    // leaves the sizes as they are and avoids dividing by zero.
    float room = total - new_size;
    if (room <= 1) room = 1;
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        sizes_[i] = sizes_[i] / total * room;
        if (i < slots_.size()) slots_[i].size = sizes_[i];
        // An unset request stays unset, so the child's first measurement can still fill it.
        if (i < requested_.size() && requested_[i]) requested_[i] = sizes_[i];
    }
    const std::size_t at = std::min(index.value_or(slots_.size()), slots_.size());
    ResizableSlot slot;
    slot.size = size;
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(at), slot);
    // Stores the optional itself, not the fallback length: a child inserted without a size takes
    // its request from its first measurement.
    requested_.insert(
        requested_.begin() + static_cast<std::ptrdiff_t>(std::min(at, requested_.size())), size);
    sizes_.insert(sizes_.begin() + static_cast<std::ptrdiff_t>(std::min(at, sizes_.size())),
                  new_size);
    Q_EMIT changed();
}

// Both halves keep the sum of the requests, so a later fit gives the other children the same
// weight as before. A child requested at 300 but drawn at 200 becomes two requests of 150 and two
// lengths of 100.
bool ResizableState::split_panel(std::size_t index, bool before) {
    if (index >= slots_.size() || index >= sizes_.size() || index >= requested_.size())
        return false;
    // The requested sizes are proportions the fit shares the room by, so the
    // two halves split the child's requested share, and its drawn length.
    const float wanted = requested_[index].value_or(sizes_[index]) / 2;
    const float half = sizes_[index] / 2;
    // Written as negated comparisons so that NaN is refused along with zero and negative lengths.
    if (!(half > 0) || !(wanted > 0)) return false;
    sizes_[index] = half;
    slots_[index].size = half;
    requested_[index] = wanted;
    const std::size_t at = before ? index : index + 1;
    ResizableSlot slot;
    slot.size = half;
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(at), slot);
    requested_.insert(requested_.begin() + static_cast<std::ptrdiff_t>(at), wanted);
    sizes_.insert(sizes_.begin() + static_cast<std::ptrdiff_t>(at), half);
    Q_EMIT changed();
    return true;
}

void ResizableState::remove_panel(std::size_t index) {
    if (index >= slots_.size()) return;  // not a child: the caller's mistake
    erase_at(slots_, index);
    erase_at(requested_, index);
    erase_at(sizes_, index);
    // A dragged index behind the removed child moves down with its child: removing 1 turns 3 into
    // 2.
    if (resizing_index_ && *resizing_index_ > index) --*resizing_index_;
    adjust_to_container_size();
    Q_EMIT changed();
}

// No refit is needed, since each child's length and range travel together and the total stays the
// same.
void ResizableState::move_panel(std::size_t from, std::size_t to) {
    if (from == to || from >= slots_.size() || to >= slots_.size()) return;
    move_within(slots_, from, to);
    move_within(requested_, from, to);
    move_within(sizes_, from, to);
    Q_EMIT changed();
}

void ResizableState::replace_panel(std::size_t index, ResizableSlot slot) {
    if (index >= slots_.size()) return;
    slots_[index] = slot;
    // The new slot may bring another range, so the lengths are fitted again. The request and
    // length lists were not touched, and the fit overwrites the slot's own size from them.
    adjust_to_container_size();
    Q_EMIT changed();
}

void ResizableState::clear() {
    slots_.clear();
    requested_.clear();
    sizes_.clear();
    Q_EMIT changed();
}

void ResizableState::sync_panels_count(Axis axis, std::size_t count) {
    const bool axis_changed = axis != axis_;
    // The axis must be set before any refit, because container_length() measures along it.
    axis_ = axis;
    if (slots_.size() < count) {
        while (slots_.size() < count) slots_.push_back(ResizableSlot{});
        while (requested_.size() < count) requested_.push_back(std::nullopt);
        while (sizes_.size() < count) sizes_.push_back(kMinLength);
        adjust_to_container_size();
        Q_EMIT changed();
    } else if (slots_.size() == count) {
        // With an equal count and the same axis nothing is emitted, so a call on every frame does
        // not raise a change on every frame.
        if (axis_changed) {
            adjust_to_container_size();
            Q_EMIT changed();
        }
    } else {
        slots_.resize(count);
        if (requested_.size() > count) requested_.resize(count);
        if (sizes_.size() > count) sizes_.resize(count);
        adjust_to_container_size();
        Q_EMIT changed();
    }
}

void ResizableState::update_panel_bounds(std::size_t index, Rect bounds, float min_length,
                                         float max_length) {
    if (index >= slots_.size()) return;
    bool changed_now = false;
    const float measured = along(axis_, bounds);
    // Only an unset request takes the measurement. Later measurements update the bounds alone,
    // otherwise a shrunken window would overwrite the user's proportions.
    if (index < requested_.size() && !requested_[index]) {
        requested_[index] = measured;
        if (index < sizes_.size()) sizes_[index] = measured;
        slots_[index].size = measured;
        changed_now = true;
    }
    ResizableSlot& slot = slots_[index];
    if (slot.bounds != bounds || slot.min_length != min_length || slot.max_length != max_length) {
        slot.bounds = bounds;
        slot.min_length = min_length;
        slot.max_length = max_length;
        changed_now = true;
    }
    if (changed_now) Q_EMIT changed();
}

void ResizableState::set_container_bounds(Rect bounds) {
    if (bounds == bounds_) return;
    // Compared before bounds_ is overwritten; a change across the axis, or of position only, needs
    // no refit.
    const bool refit = along(axis_, bounds) != along(axis_, bounds_);
    bounds_ = bounds;
    if (refit) adjust_to_container_size();
    Q_EMIT changed();
}

// Three children of 200 with a min of 100 and no max, the first dragged to 450: the others can
// give only 200 of the 250 asked, so the result is 400, 100, 100. The last child has no seam after
// it and is refused.
void ResizableState::resize_panel(std::size_t index, float size) {
    if (sizes_.empty() || index >= sizes_.size() - 1) return;
    // The drag starts from what is on screen, which can differ from the last fitted lengths.
    for (std::size_t i = 0; i < sizes_.size() && i < slots_.size(); ++i)
        sizes_[i] = along(axis_, slots_[i].bounds);
    const std::vector<float> old = sizes_;
    const float delta = size - old[index];
    if (delta == 0) return;

    const auto min_of = [&](std::size_t i) {
        return i < slots_.size() ? slots_[i].min_length : kMinLength;
    };
    const auto max_of = [&](std::size_t i) {
        return i < slots_.size() ? slots_[i].max_length : kNoLimit;
    };
    // Children nearest the seam give and take first.
    std::vector<std::size_t> before, after;
    // The test comes before the decrement, so the unsigned index runs from `index` down to 0
    // without wrapping below it.
    for (std::size_t i = index + 1; i-- > 0;) before.push_back(i);
    for (std::size_t i = index + 1; i < old.size(); ++i) after.push_back(i);
    const std::vector<std::size_t>& growing = delta > 0 ? before : after;
    const std::vector<std::size_t>& shrinking = delta > 0 ? after : before;

    float grow_room = 0, shrink_room = 0;
    for (std::size_t i : growing) grow_room += std::max(max_of(i) - old[i], 0.0f);
    for (std::size_t i : shrinking) shrink_room += std::max(old[i] - min_of(i), 0.0f);
    // Capped by both sides, so what one side gains the other loses and the total length does not
    // change.
    const float amount = std::min({std::fabs(delta), grow_room, shrink_room});
    if (!(amount > 0)) return;

    std::vector<float> next = old;
    float remaining = amount;
    for (std::size_t i : growing) {
        if (remaining <= 0) break;
        const float take = std::min(remaining, std::max(max_of(i) - old[i], 0.0f));
        next[i] += take;
        remaining -= take;
    }
    remaining = amount;
    for (std::size_t i : shrinking) {
        if (remaining <= 0) break;
        const float give = std::min(remaining, std::max(old[i] - min_of(i), 0.0f));
        next[i] -= give;
        remaining -= give;
    }
    for (std::size_t i = 0; i < slots_.size() && i < next.size(); ++i) slots_[i].size = next[i];
    // The dragged lengths become the new proportions, including for children whose request was
    // unset.
    requested_.assign(next.begin(), next.end());
    sizes_ = next;
    Q_EMIT changed();
}

// Works in rounds: the room is shared by the requested lengths, children outside their range are
// fixed at the limit, and the rest share again. Requests of 100 and 500 in 300 give shares of 50
// and 250; with a min of 80 the first is fixed at 80 and the second gets 220.
void ResizableState::adjust_to_container_size() {
    const float available = container_length();
    if (available == 0 || slots_.empty()) return;
    const std::size_t n = std::min(requested_.size(), sizes_.size());
    std::vector<float> desired(n);
    for (std::size_t i = 0; i < n; ++i) desired[i] = requested_[i].value_or(sizes_[i]);

    std::vector<std::optional<float>> fixed(n);
    for (;;) {
        float used = 0;
        std::vector<std::size_t> unfixed;
        for (std::size_t i = 0; i < n; ++i) {
            if (fixed[i])
                used += *fixed[i];
            else
                unfixed.push_back(i);
        }
        if (unfixed.empty()) break;
        // When the fixed lengths already exceed the container, the rest share zero and end at
        // their minimums, so the total may overflow.
        const float free = std::max(available - used, 0.0f);
        float weight = 0;
        for (std::size_t i : unfixed) weight += desired[i];
        bool fixed_any = false;
        std::vector<float> share(n);
        for (std::size_t i : unfixed) {
            share[i] =
                weight > 0 ? desired[i] / weight * free : free / static_cast<float>(unfixed.size());
            const float lo = i < slots_.size() ? slots_[i].min_length : kMinLength;
            const float hi = i < slots_.size() ? slots_[i].max_length : kNoLimit;
            if (share[i] < lo) {
                fixed[i] = lo;
                fixed_any = true;
            } else if (share[i] > hi) {
                fixed[i] = hi;
                fixed_any = true;
            }
        }
        // Each round fixes at least one child or ends here, so the loop terminates with every
        // entry set, as the dereference below requires.
        if (!fixed_any) {
            for (std::size_t i : unfixed) fixed[i] = share[i];
            break;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        sizes_[i] = *fixed[i];
        if (i < slots_.size()) slots_[i].size = *fixed[i];
    }
}

void ResizableState::finish_resizing() {
    // Cleared before the signal, so its listeners already see no drag in progress.
    resizing_index_.reset();
    Q_EMIT resize_finished();
}

}  // namespace zyv::dock
