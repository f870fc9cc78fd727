/*
 * Decides which preset is shown, from a deck of library positions picked at random and a history
 * that can be walked both ways. New picks and named paths go into the history, while stepping
 * through it only moves history_pos_. Either way load_preset records the current preset and calls
 * the load hook. deck_ and current_pos_ refer to positions in library_, so set_library derives
 * both anew.
 */
#include "milkdrop/navigator.h"

#include <algorithm>

#include "base/log.h"

namespace zyv::milkdrop {

namespace {
constexpr std::string_view kLog = "zyv_milkdrop::worker";
}

PresetNavigator::PresetNavigator(PresetLibrary library, std::uint64_t seed, LoadHook load)
    : library_(std::move(library)), random_(seed ? seed : kFallbackSeed), load_(std::move(load)) {
    deck_ = build_rotation_deck(library_, RotateAll{});
}

// The state must not be 0: shifts and xors would keep it there for good, hence the constructor's
// fallback seed.
std::uint64_t PresetNavigator::step_random(std::uint64_t& x) {
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    return x * 0x2545F4914F6CDD1DULL;
}

void PresetNavigator::advance_random(bool smooth) {
    if (deck_.empty()) return;
    std::optional<std::size_t> current_index;
    if (current_pos_) {
        auto it = std::find(deck_.begin(), deck_.end(), *current_pos_);
        if (it != deck_.end()) current_index = std::size_t(it - deck_.begin());
    }
    std::size_t pick = std::size_t(step_random(random_) % deck_.size());
    // Avoids an immediate repeat: in a deck of 5, picking index 4 while it is current gives index
    // 0.
    if (current_index && deck_.size() > 1 && pick == *current_index) pick = (pick + 1) % deck_.size();
    std::size_t position = deck_[pick];
    if (position >= library_.presets.size()) return;  // a deck of another library
    current_pos_ = position;
    push_history_and_load(library_.presets[position], smooth);
}

void PresetNavigator::push_history_and_load(const fs::path& path, bool smooth) {
    // Loading the entry already shown adds no duplicate and keeps the entries ahead of it.
    if (history_pos_ < history_.size() && history_[history_pos_] == path) {
        load_preset(path, smooth);
        return;
    }
    // A new choice drops the entries ahead: A, B, C with B shown, then D, leaves A, B, D.
    if (history_pos_ < history_.size()) history_.erase(history_.begin() + std::ptrdiff_t(history_pos_) + 1, history_.end());
    history_.push_back(path);
    if (history_.size() > kHistoryLimit) history_.pop_front();
    history_pos_ = history_.size() - 1;
    load_preset(path, smooth);
}

void PresetNavigator::load_preset(const fs::path& path, bool smooth) {
    if (path.native().find('\0') != std::string::npos) {
        base::log_warn(kLog, "milkdrop preset path has an interior nul: {}", path.string());
        return;
    }
    current_preset_ = path;
    if (load_) load_(path, smooth);
}

void PresetNavigator::load_path(const fs::path& path, bool smooth) {
    // Refused before the history or the position move, so a path that cannot
    // reach the engine changes nothing at all.
    if (path.native().find('\0') != std::string::npos) {
        load_preset(path, smooth);
        return;
    }
    current_pos_ = library_position(library_, path);
    push_history_and_load(path, smooth);
}

void PresetNavigator::show_history_entry(std::size_t index, bool smooth) {
    history_pos_ = index;
    // A copy, so the path stays valid whatever the load hook does to the history.
    fs::path entry = history_[index];
    current_pos_ = library_position(library_, entry);
    load_preset(entry, smooth);
}

void PresetNavigator::next(bool smooth) {
    if (history_pos_ + 1 < history_.size()) {
        show_history_entry(history_pos_ + 1, smooth);
    } else {
        advance_random(smooth);
    }
}

void PresetNavigator::previous(bool smooth) {
    if (history_pos_ > 0 && history_pos_ <= history_.size() && !history_.empty())
        show_history_entry(std::min(history_pos_, history_.size()) - 1, smooth);
}

void PresetNavigator::set_rotation(const RotationFilter& filter) {
    deck_ = rotation_deck_with_fallback(library_, filter);
}

bool PresetNavigator::set_library(const RotationFilter& filter, PresetLibrary library) {
    bool was_empty = library_.presets.empty();
    library_ = std::move(library);
    deck_ = rotation_deck_with_fallback(library_, filter);
    current_pos_ = current_preset_ ? library_position(library_, *current_preset_) : std::nullopt;
    // True only when presets arrive where there were none; nothing is loaded here.
    return was_empty && !library_.presets.empty();
}

}  // namespace zyv::milkdrop
