/*
 * Index arithmetic for tab groups, without any state.
 */
#include "dock/tab_moves.h"

namespace zyv::dock {

// With tab 2 active, moving 0 to 3 gives 1; moving 3 to 0 gives 3.
std::size_t active_after_move(std::size_t active, std::size_t from, std::size_t to) {
    if (active == from) return to;
    if (active > from && to >= active) return active - 1;
    if (active < from && to <= active) return active + 1;
    return active;
}

bool can_split_out(std::size_t index, std::size_t tab_count, bool parent_alive) {
    return index < tab_count && tab_count >= 2 && parent_alive;
}

}  // namespace zyv::dock
