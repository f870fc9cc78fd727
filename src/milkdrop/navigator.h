#pragma once
// Which preset a renderer shows next: the rotation deck random switches draw
// from, the navigation history behind Next and Previous, and the current
// preset. The engine only asks for a switch; the render thread answers through
// this record. Owned by one render thread; the engine step of a load is the
// hook given at construction.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "milkdrop/preset_library.h"

namespace zyv::milkdrop {

class PresetNavigator {
public:
    static constexpr std::size_t kHistoryLimit = 200;
    /// Seed used when the clock reads before the epoch.
    static constexpr std::uint64_t kFallbackSeed = 0x2545F4914F6CDD1DULL;

    /// Hands `path` to the engine (blending when `smooth`), reports it, and
    /// republishes the status; current_preset() is already `path` when it runs.
    using LoadHook = std::function<void(const fs::path& path, bool smooth)>;

    /// `seed` must be odd (a zero state would stay zero).
    PresetNavigator(PresetLibrary library, std::uint64_t seed, LoadHook load);

    /// A random switch from the deck, never the preset shown now unless it is
    /// the only one. Nothing on an empty deck.
    void advance_random(bool smooth);
    /// Shows `path` now and records it in the history (LoadPreset).
    void load_path(const fs::path& path, bool smooth);
    /// Forward in the history, or a random switch at its end.
    void next(bool smooth);
    /// Back in the history; nothing at its start.
    void previous(bool smooth);
    /// Rebuilds the deck from the current library; the preset shown stays.
    void set_rotation(const RotationFilter& filter);
    /// Replaces the library and rebuilds the deck. True when the old library
    /// had no presets and the new one has (the caller then starts one).
    bool set_library(const RotationFilter& filter, PresetLibrary library);

    const PresetLibrary& library() const { return library_; }
    const RotationDeck& deck() const { return deck_; }
    const std::deque<fs::path>& history() const { return history_; }
    std::size_t history_position() const { return history_pos_; }
    const std::optional<fs::path>& current_preset() const { return current_preset_; }
    std::optional<std::size_t> current_position() const { return current_pos_; }

    /// The xorshift64* step the random switch uses, for tests.
    static std::uint64_t step_random(std::uint64_t& state);

private:
    void push_history_and_load(const fs::path& path, bool smooth);
    void load_preset(const fs::path& path, bool smooth);
    void show_history_entry(std::size_t index, bool smooth);

    PresetLibrary library_;
    RotationDeck deck_;
    std::deque<fs::path> history_;
    std::size_t history_pos_ = 0;
    std::optional<fs::path> current_preset_;
    std::optional<std::size_t> current_pos_;
    std::uint64_t random_;
    LoadHook load_;
};

}  // namespace zyv::milkdrop
