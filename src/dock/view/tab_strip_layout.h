#pragma once
// Where a tab bar puts its pieces, left to right: the prefix, the scrolling
// row of tabs with its empty end, and the suffix of the panel's own pieces,
// the menu button and the right dock toggle. Logical pixels, in the bar;
// tabs in the row's own (scrolled) coordinates. Pure; any thread.

#include <cstddef>
#include <vector>

namespace zyv::dock {

struct TabStripInput {
    float width = 0, height = 0;
    float gap = 0, padding = 0;
    float rem = 16;
    float prefix_width = 0;
    /// The suffix's pieces before the menu button (title suffix, toolbar,
    /// zoom) and after it (the right toggle), as their rows measure them.
    float before_width = 0, after_width = 0;
    bool menu = false;
    /// Each tab's natural width: its label and the text margin.
    std::vector<float> tab_widths;
    /// Per tab, the width of a label cut to its first letters and "…";
    /// given (one per tab), a tab cut by the row's end shows at least that
    /// much where the tabs in view before it can give it that room in
    /// margin, else no label; a tab in view keeps its whole label.
    std::vector<float> min_label_widths;
    /// The row's scroll offset: which tab its end cuts, and which tabs are
    /// in view to give that one room.
    float content_x = 0;
};

struct TabStripLayout {
    float prefix_x = 0;
    /// The scrolling row: where it sits in the bar and how wide its content is.
    float view_x = 0, view_y = 0, view_width = 0, view_height = 0;
    float content_width = 0;
    std::vector<float> tab_x;
    /// The tabs' widths as laid out, and the room each keeps between its
    /// edges and its label on either side.
    std::vector<float> tab_width;
    std::vector<float> label_inset;
    /// Per tab, its whole label (its natural width less the text margin).
    std::vector<float> label_width;
    /// Per tab (when the input gave them), the least label a cut tab shows.
    std::vector<float> min_label;
    float empty_x = 0, empty_width = 0;
    float before_x = 0, menu_x = 0, after_x = 0;
};

inline constexpr float kMenuButtonSize = 22;
inline constexpr float kTabTextMargin = 24;
/// The least a crowded tab keeps between its label and its edges, both
/// sides together.
inline constexpr float kTightTabTextMargin = 12;
/// The least a row takes when that shows every tab whole (no label cut, no
/// scrolling): tighter than a crowded row that cuts anyway.
inline constexpr float kWholeRowTabTextMargin = 8;
inline constexpr float kSuffixSpacing = 2;
inline constexpr float kSuffixEnd = 4;

TabStripLayout lay_out_tab_strip(const TabStripInput& in);

/// The panel index under a point of the bar: a tab's, -1 for the row's
/// empty end, -2 elsewhere (prefix, buttons, the marks of the ends that
/// hide tabs). `indices` and `tab_widths` (as laid out) run with the tabs.
/// With `marks` off (a right press: the marks take only the primary
/// button), a mark is the tab under it.
int tab_strip_hit(const TabStripLayout& l, const std::vector<float>& tab_widths,
                  const std::vector<int>& indices, float content_x, float x, float y,
                  bool marks = true);

/// The scroll offset that brings [left, left + size) of the row into view,
/// moving as little as it can.
float scroll_into_view(float content_x, float left, float size, float view_width,
                       float content_width);

/// The offset that brings a tab whole into view, moving as little as it
/// can, with its edges clear of the marks the ends show there (a tab
/// brought in at the start lies past the start's mark, one at the end short
/// of the end's).
float show_tab(const TabStripLayout& l, float content_x, std::size_t tab);

/// show_tab for a whole row whose tabs' room follows its offset: the
/// offset that shows the tab whole in the layout the row gets there (a
/// tab's place at one offset is not its place at another).
float show_tab_at(TabStripInput in, float content_x, std::size_t tab);

/// A scroll offset kept inside the row once its content or width changed.
float clamp_scroll(float content_x, float view_width, float content_width);

/// Which ends of the row hide tabs at this offset, so the bar can show that
/// there are more than it shows.
struct HiddenEnds {
    bool start = false, end = false;
};
HiddenEnds hidden_tab_ends(const TabStripLayout& l, float content_x);

/// The width of the mark (a shade and a chevron) the bar lays over an end
/// that hides tabs.
inline constexpr float kHiddenEndShade = 14;

/// Which mark of an end that hides tabs lies under a point of the bar.
enum class EndMark { none, start, end };
EndMark end_mark_at(const TabStripLayout& l, float content_x, float x, float y);
/// The offset a press on an end's mark scrolls to: the tab the mark hides
/// (the one cut or hidden nearest that end) brought whole into view, past
/// the mark that end may still show.
float scroll_past_mark(const TabStripLayout& l, float content_x, EndMark mark);
/// The tab an end's mark hides (the one cut or hidden nearest that end),
/// or none (the tab count).
std::size_t tab_under_mark(const TabStripLayout& l, float content_x, EndMark mark);

/// Where a tab's label goes, in the bar: its box and which end of the text
/// gives way. A tab whose label is in full view, clear of the marks, has it
/// in the tab, inside its label inset, and never less than the whole label
/// (the margins given are worked out in floats, which may miss it by a
/// hair, and text drawn in a box a hair short is cut); one whose label runs past an end of
/// the row or under its mark keeps only the part of its box short of that
/// end's shade, and is cut with "…" at the end it runs past. A cut label
/// with less room than its few letters and "…" does not show: an empty box.
struct TabLabelBox {
    float x = 0, width = 0;
    enum class Cut { none, start, end } cut = Cut::none;
};
TabLabelBox tab_label_box(const TabStripLayout& l, float content_x, std::size_t tab,
                          float tab_width);

}  // namespace zyv::dock
