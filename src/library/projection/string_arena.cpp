/*
 * Adds texts to and removes them from one buffer by changing bytes and end offsets together. An
 * append that would reach the ceiling leaves both as they were, so the last offset equals the
 * buffer length after each call, which the next push and arena_pop rely on.
 */
#include "library/projection/string_arena.h"

#include <cassert>
#include <cstdlib>
#include <mutex>

#include "base/log.h"
#include "library/fold_text.h"
#include "library/projection/text_helpers.h"

namespace zyv::library {

void warn_arena_ceiling() {
    static std::once_flag once;
    std::call_once(once, [] {
        base::log_error("zyv_library::projection",
                        "projection: the title arena hit its 4 GiB ceiling; rows are being dropped "
                        "and incremental updates fall back to a full reload");
    });
}

// The view points into the arena's buffer, so a later push or pop can invalidate it.
std::string_view arena_str(const StringArena& arena, std::size_t i) {
    if (i + 1 >= arena.ends.size()) std::abort();  // broken invariant: no such text
    const std::uint32_t begin = arena.ends[i];
    const std::uint32_t end = arena.ends[i + 1];
    return std::string_view(arena.bytes).substr(begin, end - begin);
}

bool arena_push(StringArena& arena, std::string_view text) {
    if (!arena_fits(arena.bytes.size(), text.size())) {
        warn_arena_ceiling();
        return false;
    }
    arena.bytes.append(text);
    arena.ends.push_back(static_cast<std::uint32_t>(arena.bytes.size()));
    return true;
}

bool arena_push_folded(StringArena& arena, std::string_view text) {
    if (is_ascii(text)) {
        // Folding ASCII keeps the length, so the check can come first.
        if (!arena_fits(arena.bytes.size(), text.size())) {
            warn_arena_ceiling();
            return false;
        }
        append_ascii_lowercase(arena.bytes, text);
        arena.ends.push_back(static_cast<std::uint32_t>(arena.bytes.size()));
        return true;
    }
    // Folded in place; the ceiling is checked on the folded length.
    const std::size_t base = arena.bytes.size();
    // Folding can change the length of non-ASCII text, so the size is known only afterwards. On
    // refusal the buffer is cut back to base, and no offset has been added yet.
    fold_text_append(arena.bytes, text);
    if (!arena_fits(base, arena.bytes.size() - base)) {
        arena.bytes.resize(base);
        warn_arena_ceiling();
        return false;
    }
    arena.ends.push_back(static_cast<std::uint32_t>(arena.bytes.size()));
    return true;
}

bool arena_append(StringArena& arena, const StringArena& other) {
    if (!arena_fits(arena.bytes.size(), other.bytes.size())) {
        warn_arena_ceiling();
        return false;
    }
    const auto base = static_cast<std::uint32_t>(arena.bytes.size());
    arena.bytes.append(other.bytes);
    arena.ends.reserve(arena.ends.size() + other.ends.size() - 1);
    // Starts at 1 because the leading 0 is not a text. With 5 bytes present, offsets 0, 2, 6 add 7
    // and 11. other must be a different arena, since the loop bound reads its size while
    // arena.ends grows.
    for (std::size_t i = 1; i < other.ends.size(); ++i) arena.ends.push_back(base + other.ends[i]);
    return true;
}

void arena_pop(StringArena& arena) {
    if (arena.ends.size() <= 1) return;
    arena.ends.pop_back();
    // Offsets 0, 3, 7 become 0, 3, and the buffer shrinks to 3 bytes.
    arena.bytes.resize(arena.ends.back());
}

void arena_reserve(StringArena& arena, std::size_t texts, std::size_t bytes) {
    arena.ends.reserve(arena.ends.size() + texts);
    arena.bytes.reserve(arena.bytes.size() + bytes);
}

}  // namespace zyv::library
