// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/keymap/overrides.h"

#include <algorithm>

#include "core/store/settings_store.h"

namespace zyv::keymap {
namespace {

std::vector<std::string> defaults_of(std::string_view id) {
    const KeymapRow* row = find_row(id);
    return row ? row->defaults() : std::vector<std::string>{};
}

// A guarded context compares as the workspace it guards.
std::optional<std::string> widened(std::optional<std::string> context) {
    // Only the two guarded texts are folded: a "Workspace && !SearchInput ..." row and a plain
    // "Workspace" row then compare equal and clash, while "TypeAheadCycle" and "LyricsEdit" still
    // differ from the workspace and from each other. No context stays none, so callers deal with
    // that case first.
    if (context && (*context == kGuardedContext || *context == kGuardedNavContext))
        return std::string(kWorkspaceContext);
    return context;
}

}  // namespace

void add_binding(std::string_view id, std::string_view text) {
    const std::string key(id);
    const std::string added(text);
    // For an id without a row the seed is empty, so the entry then holds just the added text.
    const std::vector<std::string> seed = defaults_of(id);
    core::update_settings([&](core::Settings& s) {
        // The seed is used only when the id has no entry yet. With defaults of one key "a", adding
        // "b" stores "a", "b"; a later add finds that list and leaves the seed aside.
        auto [it, inserted] = s.keymap.try_emplace(key, seed);
        auto& list = it->second;
        if (std::find(list.begin(), list.end(), added) == list.end()) list.push_back(added);
    });
    build_key_bindings();
}

void remove_binding(std::string_view id, std::string_view text) {
    const std::string key(id);
    const std::string removed(text);
    const std::vector<std::string> seed = defaults_of(id);
    core::update_settings([&](core::Settings& s) {
        // Seeding first matters here too: removing the only default key stores an empty list,
        // which means unbound, whereas no entry at all would mean the defaults.
        auto [it, inserted] = s.keymap.try_emplace(key, seed);
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), removed), list.end());
    });
    build_key_bindings();
}

bool keymap_is_default(const KeymapRow& row, const Overrides& overrides) {
    auto it = overrides.find(std::string(row.id));
    // The lists are compared in order. With defaults "a", "b", removing "a" and adding it again
    // stores "b", "a", which does not count as default.
    return it == overrides.end() || it->second == row.defaults();
}

std::optional<std::string> find_clash(const KeymapRow& row, std::string_view text,
                                      const Overrides& overrides) {
    const std::optional<std::string> mine = effective_context(row.context_text(), text);
    for (const KeymapRow& other : keymap_table()) {
        if (other.id == row.id) continue;
        for (const std::string& key : effective_keys(other, overrides)) {
            if (key != text) continue;
            // A binding without a context is active everywhere, so the same text on another row
            // overlaps whatever that row's context is.
            if (!mine) return other.label();
            const std::optional<std::string> theirs = effective_context(other.context_text(), key);
            if (!theirs) return other.label();
            if (widened(mine) == widened(theirs)) return other.label();
        }
    }
    return std::nullopt;
}

ClashIndex::ClashIndex(const Overrides& overrides) {
    const auto table = keymap_table();
    starts_.reserve(table.size() + 1);
    std::string id;  // one buffer for every lookup
    for (std::size_t r = 0; r < table.size(); ++r) {
        // Each row's start is noted before its keys go in, so rows with 2, 0 and 1 keys give
        // starts 0, 2, 2 and, with the end added after the loop, 3. That last entry lets the
        // length of the final row be taken like the others.
        starts_.push_back(keys_.size());
        id.assign(table[r].id);
        if (auto it = overrides.find(id); it != overrides.end())
            keys_.insert(keys_.end(), it->second.begin(), it->second.end());
        else
            for (std::string_view k : table[r].keys)
                if (!k.empty()) keys_.push_back(k);
        for (std::size_t k = starts_.back(); k < keys_.size(); ++k)
            by_chord_.push_back({keys_[k], r});
    }
    starts_.push_back(keys_.size());
    // The sort has to be stable: uses of one chord stay in table order, so find names the same row
    // as find_clash, which walks the table from the top.
    std::stable_sort(by_chord_.begin(), by_chord_.end(),
                     [](const Use& a, const Use& b) { return a.chord < b.chord; });
}

std::optional<std::string> ClashIndex::find(const KeymapRow& row, std::string_view text) const {
    const auto table = keymap_table();
    auto use = std::lower_bound(by_chord_.begin(), by_chord_.end(), text,
                                [](const Use& u, std::string_view t) { return u.chord < t; });
    // The contexts are worked out only for a row that has the same text.
    std::optional<std::optional<std::string>> mine;
    for (; use != by_chord_.end() && use->chord == text; ++use) {
        const KeymapRow& other = table[use->row];
        if (other.id == row.id) continue;
        if (!mine) mine = effective_context(row.context_text(), text);
        if (!*mine) return other.label();
        const std::optional<std::string> theirs = effective_context(other.context_text(), text);
        if (!theirs || widened(*mine) == widened(theirs)) return other.label();
    }
    return std::nullopt;
}

void KeymapResets::reread() {
    current_ = core::load_settings().keymap;
}

void KeymapResets::restore_action(std::string_view id) {
    const KeymapRow* row = find_row(id);
    // A row stored with exactly its default keys also returns here, which leaves its entry and the
    // undo copy alone.
    if (row && keymap_is_default(*row, current_)) return;
    // An id without a row can still have a stored entry, and that entry is erased below.
    if (!row && !current_.count(std::string(id))) return;
    // The undo copy comes from current_, not from the store, so reread must have followed the last
    // edit or undoing would bring back an older state. A second reset replaces the copy of the
    // first.
    undo_ = current_;
    const std::string key(id);
    core::update_settings([&](core::Settings& s) { s.keymap.erase(key); });
    build_key_bindings();
    reread();
}

void KeymapResets::restore_all() {
    undo_ = current_;
    core::update_settings([](core::Settings& s) { s.keymap.clear(); });
    build_key_bindings();
    reread();
}

void KeymapResets::undo_last_reset() {
    if (!undo_) return;
    // The copy is taken out before it is stored, so one reset can be undone once and a second call
    // does nothing.
    Overrides back = std::move(*undo_);
    undo_.reset();
    core::update_settings([&](core::Settings& s) { s.keymap = back; });
    build_key_bindings();
    reread();
}

}  // namespace zyv::keymap
