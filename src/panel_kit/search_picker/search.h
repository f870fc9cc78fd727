#pragma once
// The state of one search picker, kept by its window across renders: the
// query, the items that match it, the highlighted row and where the row
// list is scrolled. Typing narrows the list (a trimmed, lower-cased
// substring of the label or of a keyword; items without a value only show
// while nothing is typed); Up and Down move the highlight without wrapping;
// Enter chooses. UI thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panel_kit/search_picker/picker_item.h"

namespace zyv::panel_kit::search_picker {

class Search {
public:
    /// Rows are this tall, and at most this many show at once.
    static constexpr float kRowHeight = 22.0f;
    static constexpr std::size_t kVisibleRows = 12;

    explicit Search(PickerItems items = nullptr);

    /// Takes a new item list; an equal one (item by item) changes nothing,
    /// so the query and the highlight survive. Otherwise the query is
    /// cleared and every item matches. Whether anything changed.
    bool set_items(PickerItems items);
    /// Whether `items` equals the stored list item by item.
    bool holds(const PickerItems& items) const;

    /// Filters by `query` (every edit of the input); the highlight and the
    /// list go back to the first row.
    void refilter(std::string_view query);

    /// On opening: clears the query, highlights the first item whose value
    /// is `current` (none: the first item without a value; no such item:
    /// row 0) and scrolls it into view, centred when it was out of view.
    void show_current(const std::optional<std::string>& current);

    /// The highlight one row up or down, no wrapping; the list scrolls just
    /// far enough to show it. Whether it moved.
    bool move_up();
    bool move_down();

    /// What Enter chooses: the highlighted item's value (none for an item
    /// without one); nothing at all while nothing matches.
    std::optional<std::optional<std::string>> confirm() const;

    const std::string& query() const { return query_; }
    const std::vector<std::size_t>& matches() const { return matches_; }
    std::size_t highlighted() const { return highlighted_; }
    const PickerItem& match(std::size_t row) const { return (*items_)[matches_[row]]; }
    const PickerItems& items() const { return items_; }
    /// Whether row `row` shows the check mark: its value is the current
    /// one (or both are none).
    bool is_current(std::size_t row) const;
    const std::optional<std::string>& current() const { return current_; }

    /// The row list's scroll position (px from the top) and height.
    float list_position() const { return list_position_; }
    void set_list_position(float position);
    float list_height() const;

private:
    void reveal(std::size_t row, bool centre_when_hidden);

    PickerItems items_;
    std::string query_;
    std::vector<std::size_t> matches_;
    std::size_t highlighted_ = 0;
    std::optional<std::string> current_;
    float list_position_ = 0.0f;
};

/// Whether `item` matches a query already trimmed and lower-cased (an empty
/// query matches everything).
bool picker_item_matches(const PickerItem& item, std::string_view query);

}  // namespace zyv::panel_kit::search_picker
