/*
 * Turns typed chords into the bindings they complete, best first. `press` joins a new chord to the
 * waiting ones, `candidates` looks up what fits through the first-chord index, and `rank` orders
 * the complete matches; the result fires or is kept in `pending_` until its deadline. Results,
 * waiting matches and index entries are all positions in `bindings_`, so they hold only until the
 * next `set_bindings`.
 */
#include "panel_kit/actions/key_matcher.h"

#include <algorithm>
#include <numeric>

namespace zyv::panel_kit::keys {

// One leading character carries the modifiers and the key's text follows, so "m" with no modifiers
// is indexed as "@m".
std::string chord_index_key(const Chord& chord) {
    std::string key(1, static_cast<char>('@' + chord.modifiers));
    key += chord.key;
    return key;
}

void KeyMatcher::set_bindings(std::vector<Binding> bindings) {
    bindings_ = std::move(bindings);
    by_first_.clear();
    // A binding without chords keeps its position in `bindings_` but is never indexed, so it
    // cannot match.
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (!bindings_[i].chords.empty())
            by_first_[chord_index_key(bindings_[i].chords.front())].push_back(i);
    clear_pending();
}

void KeyMatcher::clear_pending() {
    pending_.clear();
    pending_exact_.clear();
    deadline_ = 0;
}

std::optional<std::int64_t> KeyMatcher::deadline() const {
    if (pending_.empty()) return std::nullopt;
    return deadline_;
}

// Does not look at the clock: the caller decides that the wait is over. Empty when the pending
// keys were only the start of longer bindings.
std::vector<std::size_t> KeyMatcher::expire() {
    std::vector<std::size_t> out = std::move(pending_exact_);
    clear_pending();
    return out;
}

void KeyMatcher::rank(std::vector<std::size_t>& found, const std::vector<int>& depths) const {
    std::vector<std::size_t> order(found.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts positions, not `found` itself, because `depths` runs parallel to it: found {2, 5, 7}
    // with depths {1, 3, 1} becomes {5, 7, 2}.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (depths[a] != depths[b]) return depths[a] > depths[b];
        return found[a] > found[b];
    });
    std::vector<std::size_t> ranked;
    ranked.reserve(found.size());
    for (std::size_t i : order) ranked.push_back(found[i]);
    found = std::move(ranked);
}

KeyMatcher::Candidates KeyMatcher::candidates(const std::vector<Chord>& typed,
                                              const ContextStack& stack) const {
    Candidates out;
    auto it = by_first_.find(chord_index_key(typed.front()));
    if (it == by_first_.end()) return out;
    std::vector<int> depths;
    for (std::size_t index : it->second) {
        const Binding& b = bindings_[index];
        // Must precede the comparison, which reads as many chords from the binding as were typed.
        if (b.chords.size() < typed.size()) continue;
        if (!std::equal(typed.begin() + 1, typed.end(), b.chords.begin() + 1)) continue;
        // Stays -1 for a binding without a context, which ranks it below one whose predicate
        // matched a name.
        int depth = -1;
        if (b.context && !b.context->matches(stack, &depth)) continue;
        if (b.chords.size() == typed.size()) {
            out.exact.push_back(index);
            depths.push_back(depth);
        } else {
            out.longer = true;
        }
    }
    if (out.exact.size() > 1) rank(out.exact, depths);
    return out;
}

KeyMatcher::Outcome KeyMatcher::press(const Chord& chord, const ContextStack& stack,
                                      std::int64_t now_ms) {
    Outcome outcome;
    // The deadline itself is already too late: a chord typed at 0 ms no longer joins one typed at
    // 1000 ms.
    if (!pending_.empty() && now_ms >= deadline_) outcome.timed_out = expire();
    // Keys some longer binding goes on from: they wait for the next chord, and
    // the bindings they already complete fire if none comes in time.
    const auto wait_for_more = [&](std::vector<Chord> typed, Candidates found) {
        pending_ = std::move(typed);
        pending_exact_ = std::move(found.exact);
        deadline_ = now_ms + kSequenceWaitMs;
        outcome.pending = true;
        return std::move(outcome);
    };

    if (!pending_.empty()) {
        std::vector<Chord> typed = pending_;
        typed.push_back(chord);
        // The whole sequence is matched again on the current focus chain. With "g" and "g g"
        // bound, the second g fires "g g" alone, and the waiting "g" is dropped.
        Candidates found = candidates(typed, stack);
        if (found.longer) return wait_for_more(std::move(typed), std::move(found));
        if (!found.exact.empty()) {
            clear_pending();
            outcome.fired = std::move(found.exact);
            return outcome;
        }
        // The chord continues nothing: the waiting keys are dropped and the
        // chord is matched on its own.
        clear_pending();
    }

    std::vector<Chord> typed{chord};
    Candidates found = candidates(typed, stack);
    if (found.longer) return wait_for_more(std::move(typed), std::move(found));
    outcome.fired = std::move(found.exact);
    return outcome;
}

}  // namespace zyv::panel_kit::keys
