#pragma once
// The user's key changes: every edit is stored in settings.json's `keymap`
// through the settings store and followed by a full rebuild of the
// bindings. A row's first edit stores its whole list (the defaults seeded),
// so after any edit the row's full list is on disk. UI thread.

#include <optional>
#include <string>
#include <string_view>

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
/// overrides taken once, so each chord is compared with the other rows'
/// keys without building them again. Answers exactly as find_clash.
class ClashIndex {
public:
    explicit ClashIndex(const Overrides& overrides);
    /// The row's keys under the overrides (table order).
    const std::vector<std::string>& keys(std::size_t row_index) const {
        return keys_[row_index];
    }
    std::optional<std::string> find(const KeymapRow& row, std::string_view text) const;

private:
    std::vector<std::vector<std::string>> keys_;  // by table index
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
