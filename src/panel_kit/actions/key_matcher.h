#pragma once
// Matches typed chords against the installed key bindings: a binding holds
// when its chords were typed and its context predicate holds on the focus
// chain. Of several, the one whose predicate names the deepest context wins,
// then the one installed last. A sequence ("g g") waits up to one second for
// its next chord; a binding that is complete but also starts a longer one
// fires when that wait runs out. Plain C++; one thread at a time.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "panel_kit/actions/key_chord.h"
#include "panel_kit/actions/key_predicate.h"

namespace zyv::panel_kit::keys {

/// How long a sequence waits for its next chord, in ms.
inline constexpr std::int64_t kSequenceWaitMs = 1000;

struct Binding {
    std::vector<Chord> chords;
    std::string action;
    /// Active everywhere when none.
    std::optional<Predicate> context;
    /// The predicate's text as installed, for messages.
    std::string context_text;
};

class KeyMatcher {
public:
    struct Outcome {
        /// The key belongs to a sequence that is still being typed.
        bool pending = false;
        /// Bindings that the keys completed, best first (indices into
        /// bindings()); the caller runs the first that takes its action.
        std::vector<std::size_t> fired;
        /// A wait that ran out before this key came: what it completed, best
        /// first. Run these before `fired`.
        std::vector<std::size_t> timed_out;
    };

    ContextNames& names() { return names_; }
    const ContextNames& names() const { return names_; }

    /// Replaces every binding, in installation order; drops pending keys.
    void set_bindings(std::vector<Binding> bindings);
    const std::vector<Binding>& bindings() const { return bindings_; }

    /// One typed chord at `now_ms` with the focus chain's contexts.
    Outcome press(const Chord& chord, const ContextStack& stack, std::int64_t now_ms);
    /// The instant the pending sequence gives up, if one waits.
    std::optional<std::int64_t> deadline() const;
    /// The wait ran out: the complete binding the pending keys make, if any,
    /// best first; the keys are dropped either way.
    std::vector<std::size_t> expire();
    bool has_pending() const { return !pending_.empty(); }
    void clear_pending();

private:
    struct Candidates {
        std::vector<std::size_t> exact;
        bool longer = false;
    };
    Candidates candidates(const std::vector<Chord>& typed, const ContextStack& stack) const;
    void rank(std::vector<std::size_t>& found, const std::vector<int>& depths) const;

    ContextNames names_;
    std::vector<Binding> bindings_;
    // Bindings by their first chord's text, for the per-key lookup.
    std::unordered_map<std::string, std::vector<std::size_t>> by_first_;
    std::vector<Chord> pending_;
    std::vector<std::size_t> pending_exact_;
    std::int64_t deadline_ = 0;
};

/// The index key of a chord ("ctrl+shift:m").
std::string chord_index_key(const Chord& chord);

}  // namespace zyv::panel_kit::keys
