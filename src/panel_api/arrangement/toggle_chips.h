#pragma once
// Lists of placeable pieces (transport buttons, seek strip pieces, volume
// pieces): cleaning a list read from a configuration, hiding or showing a
// group of pieces with a remembered list so a hidden group comes back where
// it stood, and the edits of an arrangement (rows of pieces) that the
// arrangement editor makes of drags and clicks. Every edit returns new rows
// and leaves its input alone; positions that do not exist change nothing.
// The table's order is the canonical order; a piece the table lacks ranks
// after every listed one, counts as not repeatable and is never dropped.
// Header-only; any thread.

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

template <class Piece>
using PieceRows = std::vector<std::vector<Piece>>;

/// The first row of `table` with `piece`, or null.
template <class Piece>
const PieceRow<Piece>* find_piece(std::span<const PieceRow<Piece>> table, Piece piece) {
    for (const auto& row : table)
        if (row.piece == piece) return &row;
    return nullptr;
}

template <class Piece>
bool piece_repeatable(std::span<const PieceRow<Piece>> table, Piece piece) {
    const auto* row = find_piece(table, piece);
    return row && row->repeatable;
}

/// The pieces the user can still add: the repeatable ones, and those missing
/// from at least one row (an empty row lacks every piece). Table order.
template <class Piece>
std::vector<Piece> pool_chips(std::span<const PieceRow<Piece>> table,
                               const PieceRows<Piece>& rows) {
    std::vector<Piece> out;
    for (const auto& entry : table) {
        const bool missing = std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
            return std::find(row.begin(), row.end(), entry.piece) == row.end();
        });
        if (entry.repeatable || missing) out.push_back(entry.piece);
    }
    return out;
}

namespace detail {

// Puts `piece` into `row` at `at`; a piece that is not repeatable first
// leaves the row, and `at` moves back for each copy that stood before it.
template <class Piece>
void place_piece(std::span<const PieceRow<Piece>> table, std::vector<Piece>& row, Piece piece,
                 std::size_t at) {
    if (!piece_repeatable(table, piece)) {
        std::vector<Piece> kept;
        kept.reserve(row.size());
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (row[i] == piece) {
                if (i < at) --at;
                continue;
            }
            kept.push_back(row[i]);
        }
        row = std::move(kept);
    }
    row.insert(row.begin() + std::ptrdiff_t(std::min(at, row.size())), piece);
}

}  // namespace detail

/// Moves the piece at (`from_row`, `from`) to stand before position `to` of
/// `to_row` (`to` = the row's length: at its end).
template <class Piece>
PieceRows<Piece> move_chip(std::span<const PieceRow<Piece>> table, PieceRows<Piece> rows,
                            std::size_t from_row, std::size_t from, std::size_t to_row,
                            std::size_t to) {
    if (from_row >= rows.size() || from >= rows[from_row].size() || to_row >= rows.size())
        return rows;
    const Piece piece = rows[from_row][from];
    rows[from_row].erase(rows[from_row].begin() + std::ptrdiff_t(from));
    std::size_t at = to;
    if (to_row == from_row && from < to) --at;
    detail::place_piece(table, rows[to_row], piece, at);
    return rows;
}

/// Puts `piece` (from the pool) before position `to` of `to_row`.
template <class Piece>
PieceRows<Piece> insert_chip(std::span<const PieceRow<Piece>> table, PieceRows<Piece> rows,
                              Piece piece, std::size_t to_row, std::size_t to) {
    if (to_row >= rows.size()) return rows;
    detail::place_piece(table, rows[to_row], piece, to);
    return rows;
}

template <class Piece>
PieceRows<Piece> remove_chip(PieceRows<Piece> rows, std::size_t row, std::size_t at) {
    if (row < rows.size() && at < rows[row].size())
        rows[row].erase(rows[row].begin() + std::ptrdiff_t(at));
    return rows;
}

/// Removes a row; the last one stays.
template <class Piece>
PieceRows<Piece> remove_row(PieceRows<Piece> rows, std::size_t row) {
    if (rows.size() > 1 && row < rows.size()) rows.erase(rows.begin() + std::ptrdiff_t(row));
    return rows;
}

template <class Piece>
PieceRows<Piece> add_row(PieceRows<Piece> rows) {
    rows.emplace_back();
    return rows;
}

/// `row` with `piece` put after the pieces that come earlier in `table`.
template <class Piece>
std::vector<Piece> insert_chip_in_order(std::span<const PieceRow<Piece>> table,
                                         std::vector<Piece> row, Piece piece) {
    auto rank = [&](Piece p) -> std::size_t {
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].piece == p) return i;
        return table.size();
    };
    const std::size_t k = rank(piece);
    const auto n = std::size_t(std::count_if(row.begin(), row.end(), [&](Piece p) {
        const std::size_t r = rank(p);
        return r < table.size() && r < k;
    }));
    row.insert(row.begin() + std::ptrdiff_t(n), piece);
    return row;
}

/// The pool's plus: the first row that lacks `piece` (row 0 when every row
/// holds it) gets it at its place in `table`.
template <class Piece>
PieceRows<Piece> add_chip_from_pool(std::span<const PieceRow<Piece>> table, PieceRows<Piece> rows,
                                     Piece piece) {
    if (rows.empty()) return rows;
    std::size_t target = 0;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (std::find(rows[r].begin(), rows[r].end(), piece) == rows[r].end()) {
            target = r;
            break;
        }
    rows[target] = insert_chip_in_order(table, std::move(rows[target]), piece);
    return rows;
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
        // A value named twice in the group goes in once.
        if (std::find(list.begin(), list.end(), g) != list.end()) continue;
        const std::size_t at = std::size_t(
            std::count_if(list.begin(), list.end(), [&](Piece p) { return rank(p) < rank(g); }));
        list.insert(list.begin() + std::ptrdiff_t(std::min(at, list.size())), g);
    }
}

}  // namespace zyv::panel_api
