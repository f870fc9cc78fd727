#pragma once
// Many texts in one byte buffer with 32-bit end offsets. The buffer stays below
// 4 GiB; a push past that ceiling is refused, with one warning per process.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::library {

/// Texts back to back in `bytes`; text i spans [ends[i], ends[i+1]). `ends`
/// always starts with one 0, so n texts have n + 1 offsets.
struct StringArena {
    std::string bytes;
    std::vector<std::uint32_t> ends{0};

    std::size_t size() const noexcept { return ends.size() - 1; }
    std::size_t byte_size() const noexcept { return bytes.size(); }
};

/// 2^32: an arena's byte length must stay below it.
inline constexpr std::uint64_t arena_ceiling = std::uint64_t{1} << 32;

/// Whether adding `extra` bytes to an arena of `current` bytes stays below the
/// ceiling.
inline bool arena_fits(std::uint64_t current, std::uint64_t extra) noexcept {
    return current + extra < arena_ceiling;
}

/// Logs the ceiling warning the first time in the process; later calls log
/// nothing. Thread-safe.
void warn_arena_ceiling();

/// The i-th text; i past the last text is a broken invariant (aborts).
std::string_view arena_str(const StringArena& arena, std::size_t i);

/// Appends `text` unchanged; false (arena unchanged, warning written) at the
/// ceiling.
bool arena_push(StringArena& arena, std::string_view text);

/// Appends fold_text(text); false at the ceiling.
bool arena_push_folded(StringArena& arena, std::string_view text);

/// Appends every text of `other`; at the ceiling writes the warning, appends
/// nothing and returns false.
bool arena_append(StringArena& arena, const StringArena& other);

/// Removes the last text (undo of a push). The leading 0 is never removed.
void arena_pop(StringArena& arena);

/// Room for `texts` more texts and `bytes` more bytes.
void arena_reserve(StringArena& arena, std::size_t texts, std::size_t bytes);

/// Calls f(i), ascending, for every text i of [first, last) that contains
/// `needle` (not empty), with one pass of memmem over their bytes instead of
/// one call per text.
template <class F>
void for_each_text_containing(const StringArena& arena, std::size_t first, std::size_t last,
                              std::string_view needle, F&& f) {
    const char* base = arena.bytes.data();
    std::size_t pos = arena.ends[first];
    const std::size_t stop = arena.ends[last];
    std::size_t i = first;
    while (pos < stop) {
        const void* found = memmem(base + pos, stop - pos, needle.data(), needle.size());
        if (!found) break;
        const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - base);
        while (arena.ends[i + 1] <= at) ++i;
        if (at + needle.size() <= arena.ends[i + 1]) {
            f(i);
            pos = arena.ends[i + 1];
            ++i;
        } else {
            pos = at + 1;  // the match runs into the next text
        }
    }
}

}  // namespace zyv::library
