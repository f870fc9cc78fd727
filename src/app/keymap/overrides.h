#pragma once
// The user's key changes: every edit is stored in settings.json's `keymap`
// through the settings store and followed by a full rebuild of the
// bindings. A row's first edit stores its whole list (the defaults seeded),
// so after any edit the row's full list is on disk. UI thread.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/keymap/keymap.h"

namespace zyv::keymap {

/// Adds `text` to the row's keys unless it is there; saves and rebuilds
/// even when nothing changed but the seeding.
void add_binding(std::string_view id, std::string_view text);
/// Removes every equal text; removing the last key leaves the row unbound.
void remove_binding(std::string_view id, std::string_view text);

/// Whether the row uses exactly its defaults under `overrides`.
bool keymap_is_default(const KeymapRow& row, const Overrides& overrides);

/// The label of another row that `text` already triggers in an overlapping
/// context, or none.
std::optional<std::string> find_clash(const KeymapRow& row, std::string_view text,
                                      const Overrides& overrides);

/// The clash search of a whole page at once: every row's keys under the
/// overrides taken once and sorted by chord, so a search looks only at the
/// rows that use its chord. Answers exactly as find_clash. The keys are read
/// in place: `overrides` outlives the index.
class ClashIndex {
public:
    explicit ClashIndex(const Overrides& overrides);
    /// The row's keys under the overrides (table order).
    std::span<const std::string_view> keys(std::size_t row_index) const {
        return std::span(keys_).subspan(starts_[row_index],
                                        starts_[row_index + 1] - starts_[row_index]);
    }
    std::optional<std::string> find(const KeymapRow& row, std::string_view text) const;

private:
    struct Use {
        std::string_view chord;
        std::size_t row;
    };
    std::vector<std::string_view> keys_;  // every row's in table order
    std::vector<std::size_t> starts_;     // a row's first in keys_, and the end
    std::vector<Use> by_chord_;           // by chord, then table and key order
};

/// The keymap page's copy of the overrides and its one undo copy, with the
/// three reset operations.
class KeymapResets {
public:
    /// Rereads the stored overrides (after every change).
    void reread();
    const Overrides& overrides() const { return current_; }
    bool has_undo() const { return undo_.has_value(); }
    /// Forgets the undo copy: a chord recorded or removed since the reset
    /// would be lost by bringing it back.
    void drop_undo() { undo_.reset(); }

    /// Back to the defaults for one row; nothing when it is at them.
    void restore_action(std::string_view id);
    /// Every row back to its defaults, ids of no row included.
    void restore_all();
    /// The overrides as they were before the last reset; nothing without one.
    void undo_last_reset();

private:
    Overrides current_;
    std::optional<Overrides> undo_;
};

}  // namespace zyv::keymap
