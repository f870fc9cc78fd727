// The edits of a piece arrangement over a small table: pieces A to E and the
// repeatable spacer S, in that canonical order; X is a piece the table lacks.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "panel_api/arrangement/toggle_chips.h"

namespace zyv::panel_api {
namespace {

constexpr PieceRow<char> kTable[] = {
    {'A', nullptr, "a", false}, {'B', nullptr, "b", false}, {'C', nullptr, "c", false},
    {'D', nullptr, "d", false}, {'E', nullptr, "e", false}, {'S', nullptr, "s", true},
};
constexpr std::span<const PieceRow<char>> table{kTable};

using Rows = PieceRows<char>;

// "AB|C" is the rows [A, B] and [C]; "" is one empty row.
Rows rows(const std::string& text) {
    Rows out(1);
    for (char c : text) {
        if (c == '|') {
            out.emplace_back();
        } else {
            out.back().push_back(c);
        }
    }
    return out;
}

TEST(Arrangement, MovePiece) {
    struct Case {
        const char* before;
        std::size_t r1, p1, r2, p2;
        const char* after;
    } cases[] = {
        {"ABC", 0, 0, 0, 0, "ABC"},      // onto itself
        {"ABC", 0, 0, 0, 1, "ABC"},      // onto the next chip
        {"ABC", 0, 0, 0, 2, "BAC"},      // A onto C: before C
        {"ABC", 0, 2, 0, 0, "CAB"},      // C onto A
        {"ABC", 0, 0, 0, 3, "BCA"},      // A to the end zone
        {"ABC", 0, 9, 0, 0, "ABC"},      // no such position
        {"ABC", 4, 0, 0, 0, "ABC"},      // no such row
        {"ABC|D", 0, 0, 3, 0, "ABC|D"},  // no such target row
        // A into row 1 that already holds it before the target: the copy
        // goes and the place moves back with it.
        {"AB|CAD", 0, 0, 1, 3, "B|CDA"},
        {"AB|CDA", 0, 0, 1, 1, "B|CAD"},
        {"SA|SB", 0, 0, 1, 1, "A|SSB"},  // a spacer simply goes in
        {"A|", 0, 0, 1, 0, "|A"},
        {"AXB", 0, 2, 0, 0, "BAX"},  // an uncatalogued piece keeps its place count
    };
    for (const auto& c : cases)
        EXPECT_EQ(move_chip(table, rows(c.before), c.r1, c.p1, c.r2, c.p2), rows(c.after))
            << c.before << " " << c.r1 << "," << c.p1 << " -> " << c.r2 << "," << c.p2;
}

TEST(Arrangement, InsertRemoveRows) {
    EXPECT_EQ(insert_chip(table, rows("ABC"), 'D', 0, 1), rows("ADBC"));
    EXPECT_EQ(insert_chip(table, rows("ABC"), 'C', 0, 0), rows("CAB"));
    EXPECT_EQ(insert_chip(table, rows("SA"), 'S', 0, 2), rows("SAS"));
    EXPECT_EQ(insert_chip(table, rows("A"), 'B', 1, 0), rows("A"));
    EXPECT_EQ(remove_chip(rows("ABC"), 0, 1), rows("AC"));
    EXPECT_EQ(remove_chip(rows("ABC"), 0, 3), rows("ABC"));
    EXPECT_EQ(remove_chip(rows("A|B"), 1, 0), rows("A|"));
    EXPECT_EQ(remove_row(rows("AB"), 0), rows("AB"));
    EXPECT_EQ(remove_row(rows("A|B"), 2), rows("A|B"));
    EXPECT_EQ(remove_row(rows("A||B"), 1), rows("A|B"));
    EXPECT_EQ(add_row(rows("A")), rows("A|"));
}

TEST(Arrangement, InsertInOrderAndThePool) {
    struct Case {
        const char* row;
        char piece;
        const char* after;
    } cases[] = {
        // The place is the count of earlier pieces, wherever they stand.
        {"ASD", 'C', "ACSD"}, {"", 'C', "C"},     {"XA", 'B', "XBA"},
        {"DAX", 'X', "DAXX"}, {"EA", 'B', "EBA"}, {"AS", 'S', "ASS"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(insert_chip_in_order(table, rows(c.row)[0], c.piece), rows(c.after)[0])
            << c.row << " + " << c.piece;

    EXPECT_EQ(add_chip_from_pool(table, rows("AB|C"), 'A'), rows("AB|AC"));
    EXPECT_EQ(add_chip_from_pool(table, rows("AS|S"), 'S'), rows("ASS|S"));
    EXPECT_EQ(add_chip_from_pool(table, rows("BD"), 'C'), rows("BCD"));

    EXPECT_EQ(pool_chips(table, rows("ABCDE|")), (std::vector<char>{'A', 'B', 'C', 'D', 'E', 'S'}))
        << "the empty row lacks them all";
    EXPECT_EQ(pool_chips(table, rows("ABCDES")), (std::vector<char>{'S'}));
    EXPECT_EQ(pool_chips(table, Rows{}), (std::vector<char>{'S'}));
}

TEST(Arrangement, ToggleAGroup) {
    constexpr char order[] = {'A', 'B', 'C', 'D', 'E', 'S'};
    struct Step {
        std::string group;
        const char* after;
    };
    struct Case {
        const char* name;
        const char* start;
        std::vector<Step> steps;
        const char* between;  // applied after the first step, when given
    } cases[] = {
        {"hide then show restores", "CAB", {{"A", "CB"}, {"A", "CAB"}}, nullptr},
        {"rearranged meanwhile: catalogue places", "CAB", {{"A", "CB"}, {"A", "ABC"}}, "BC"},
        {"half the group shown hides", "AC", {{"BC", "A"}, {"BC", "AC"}}, nullptr},
        {"nothing remembered: in order", "AD", {{"CB", "ABCD"}}, nullptr},
        {"a value named twice goes in once", "AD", {{"CC", "ACD"}}, nullptr},
    };
    for (const auto& c : cases) {
        std::vector<char> list = rows(c.start)[0];
        std::optional<std::vector<char>> remembered;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const auto& group = c.steps[i].group;
            toggle_piece_group<char>(list, remembered,
                                     std::span<const char>(group.data(), group.size()), order);
            EXPECT_EQ(list, rows(c.steps[i].after)[0]) << c.name << " step " << i;
            if (i == 0 && c.between) list = rows(c.between)[0];
        }
        EXPECT_FALSE(remembered && c.steps.size() == 2) << c.name << ": every show forgets";
    }
}

}  // namespace
}  // namespace zyv::panel_api
