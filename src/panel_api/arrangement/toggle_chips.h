#pragma once
// Lists of placeable pieces (transport buttons, seek strip pieces, volume
// pieces): cleaning a list read from a configuration, and hiding or showing
// a group of pieces with a remembered list so a hidden group comes back
// where it stood. Header-only; any thread.

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace zyv::panel_api {

/// One row of a kind's piece table; the table's order is the order a piece
/// is put back in.
template <class Piece>
struct PieceRow {
    Piece piece;
    const char* icon;
    const char* label_id;
    bool repeatable;
};

/// Keeps the first occurrence of each piece `repeatable` says no to; every
/// repeatable piece stays where it stands. Order is kept.
template <class Piece, class Repeatable>
std::vector<Piece> keep_first_pieces(const std::vector<Piece>& list, Repeatable repeatable) {
    std::vector<Piece> out;
    out.reserve(list.size());
    for (Piece p : list) {
        if (!repeatable(p) && std::find(out.begin(), out.end(), p) != out.end()) continue;
        out.push_back(p);
    }
    return out;
}

/// The same cleaning per row: `cut` pieces split the list into rows (empty
/// rows stay), duplicates are dropped inside each row only.
template <class Piece, class Repeatable>
std::vector<Piece> keep_first_pieces_per_row(const std::vector<Piece>& list, Piece cut,
                                             Repeatable repeatable) {
    std::vector<Piece> out;
    out.reserve(list.size());
    std::size_t row_start = 0;
    for (Piece p : list) {
        if (p == cut) {
            out.push_back(p);
            row_start = out.size();
            continue;
        }
        if (!repeatable(p) &&
            std::find(out.begin() + std::ptrdiff_t(row_start), out.end(), p) != out.end())
            continue;
        out.push_back(p);
    }
    return out;
}

/// Hides or shows `group`. When `list` holds any of it, remembers the list
/// and removes the group. Otherwise, when the remembered list with the group
/// taken out equals `list`, the remembered list comes back; else each piece
/// of the group is inserted at the count of pieces of `list` that come
/// earlier in `table`. The remembered list is forgotten on every show.
template <class Piece>
void toggle_piece_group(std::vector<Piece>& list, std::optional<std::vector<Piece>>& remembered,
                        std::span<const Piece> group, std::span<const Piece> table) {
    auto in_group = [&](Piece p) {
        return std::find(group.begin(), group.end(), p) != group.end();
    };
    if (std::any_of(list.begin(), list.end(), in_group)) {
        remembered = list;
        std::erase_if(list, in_group);
        return;
    }
    auto kept = std::exchange(remembered, std::nullopt);
    if (kept) {
        auto without = *kept;
        std::erase_if(without, in_group);
        if (without == list) {
            list = std::move(*kept);
            return;
        }
    }
    auto rank = [&](Piece p) {
        return std::size_t(std::find(table.begin(), table.end(), p) - table.begin());
    };
    for (Piece g : group) {
        const std::size_t at = std::size_t(
            std::count_if(list.begin(), list.end(), [&](Piece p) { return rank(p) < rank(g); }));
        list.insert(list.begin() + std::ptrdiff_t(std::min(at, list.size())), g);
    }
}

}  // namespace zyv::panel_api
