/*
 * Narrows a shared item list to the rows that match the typed text, and tracks one highlighted row
 * and a scroll position over them. A row number counts within the matches, which hold indices into
 * the item list, so the matches must be rebuilt whenever that list is replaced. A new list, a new
 * query and opening all go through refilter, which puts highlight and scroll back at the top
 * before a caller moves them again.
 */
#include "panel_kit/search_picker/search.h"

#include <algorithm>

#include "design/icu_case.h"
#include "i18n/text_util.h"
#include "panel_kit/gestures/scroll.h"

namespace zyv::panel_kit::search_picker {
namespace {

bool same_items(const PickerItems& a, const PickerItems& b) {
    if (a == b) return true;
    // A missing list counts as an empty one, so going from null to an empty list is no change.
    if (!a || !b) return (!a || a->empty()) && (!b || b->empty());
    return *a == *b;
}

}  // namespace

bool picker_item_matches(const PickerItem& item, std::string_view query) {
    if (query.empty()) return true;
    // An item without a value drops out here even when its label contains the query.
    if (!item.value) return false;
    if (design::icu::to_lower(item.label).find(query) != std::string::npos) return true;
    return std::any_of(item.keywords.begin(), item.keywords.end(),
                       [&](const std::string& k) { return k.find(query) != std::string::npos; });
}

Search::Search(PickerItems items) : items_(std::move(items)) {
    refilter("");
}

bool Search::holds(const PickerItems& items) const {
    return same_items(items_, items);
}

bool Search::set_items(PickerItems items) {
    if (holds(items)) return false;
    items_ = std::move(items);
    refilter("");
    return true;
}

void Search::refilter(std::string_view query) {
    query_.assign(query);
    // Matching uses this trimmed, folded copy while query_ keeps the raw text, so typing only
    // blanks lists every item and still reads back as typed.
    const std::string folded = design::icu::to_lower(i18n::text::trim(query));
    matches_.clear();
    if (items_)
        for (std::size_t i = 0; i < items_->size(); ++i)
            if (picker_item_matches((*items_)[i], folded)) matches_.push_back(i);
    highlighted_ = 0;
    list_position_ = 0.0f;
}

void Search::show_current(const std::optional<std::string>& current) {
    current_ = current;
    refilter("");
    std::size_t row = 0;
    for (std::size_t r = 0; r < matches_.size(); ++r)
        if (match(r).value == current) {
            row = r;
            break;
        }
    highlighted_ = row;
    // refilter left the scroll at 0, so with 12 rows showing, rows 0 to 11 stay put, while row 12
    // (264 + 22 > 264) gets centred.
    if (!matches_.empty()) reveal(row, true);
}

bool Search::move_up() {
    if (matches_.empty()) return false;
    const std::size_t next =
        std::min(highlighted_ == 0 ? 0 : highlighted_ - 1, matches_.size() - 1);
    if (next == highlighted_) return false;
    highlighted_ = next;
    reveal(next, false);
    return true;
}

bool Search::move_down() {
    if (matches_.empty()) return false;
    const std::size_t next = std::min(highlighted_ + 1, matches_.size() - 1);
    if (next == highlighted_) return false;
    highlighted_ = next;
    reveal(next, false);
    return true;
}

std::optional<std::optional<std::string>> Search::confirm() const {
    if (matches_.empty() || highlighted_ >= matches_.size()) return std::nullopt;
    return match(highlighted_).value;
}

bool Search::is_current(std::size_t row) const {
    return row < matches_.size() && match(row).value == current_;
}

float Search::list_height() const {
    return float(std::min(matches_.size(), kVisibleRows)) * kRowHeight;
}

void Search::set_list_position(float position) {
    // 40 matches make 880 px in a 264 px viewport, so the position stops at 616; with 12 matches
    // or fewer it stays 0.
    const float max = std::max(float(matches_.size()) * kRowHeight - list_height(), 0.0f);
    list_position_ = std::clamp(position, 0.0f, max);
}

void Search::reveal(std::size_t row, bool centre_when_hidden) {
    const float viewport = list_height();
    const float max = std::max(float(matches_.size()) * kRowHeight - viewport, 0.0f);
    const float top = float(row) * kRowHeight;
    // A row cut off at either edge counts as hidden; one flush with the edge does not.
    const bool hidden = top < list_position_ || top + kRowHeight > list_position_ + viewport;
    if (centre_when_hidden && hidden) {
        ScrollExtent list;
        list.viewport_height = viewport;
        list.max_y = max;
        list_position_ = centre_offset_for_span(list, false, top, kRowHeight).value_or(0.0f);
        return;
    }
    list_position_ = position_showing(list_position_, viewport, max, top, kRowHeight);
}

}  // namespace zyv::panel_kit::search_picker
