#include "dock/view/tab_strip_layout.h"

#include <algorithm>

namespace zyv::dock {

namespace {

// A row that does not fit scrolls, and cuts one tab at its end. So that
// this tab shows a few letters and "…" rather than a lone "…", the tabs in
// view before it give it margin, down to the tight one, never text: a
// label in view reads whole (a scrolled row in long words or a wide script
// still names every tab it shows), and a cut tab the margins cannot make
// room for shows only the end's mark. It is worked out at the row's offset,
// so a tab that gave margin at one offset has it back once the row is
// scrolled to where it need not give; tabs before the view keep their
// widths, so the view's start stays where it is.
void fit_end_tab(TabStripLayout& l, const TabStripInput& in) {
    const std::size_t n = l.tab_width.size();
    const float start = std::max(0.0f, in.content_x), end = start + l.view_width;
    float x = 0;
    std::size_t first = n, cut = n;
    for (std::size_t i = 0; i < n; ++i) {
        const float left = i > 0 ? x + in.gap : x;
        if (left + l.tab_width[i] > end + 0.5f) {
            cut = i;
            x = left;
            break;
        }
        if (first == n && left >= start - 0.5f) first = i;
        x = left + l.tab_width[i];
    }
    if (cut == n || first >= cut || x >= end) return;
    const float room = end - kHiddenEndShade - x - kTabTextMargin / 2;
    const float label = l.tab_width[cut] - kTabTextMargin;
    const float need = std::min(in.min_label_widths[cut], label) - room;
    if (need <= 0) return;
    const float givers = float(cut - first);
    // Margin alike from each tab before the cut one.
    const float margin_slack = kTabTextMargin - kTightTabTextMargin;
    const float from_margins = std::min(need, margin_slack * givers);
    for (std::size_t j = first; j < cut; ++j) {
        const float give = from_margins / givers;
        l.tab_width[j] -= give;
        l.label_inset[j] = (kTabTextMargin - give) / 2;
    }
}

// A row that is short of room by less than the margins the tabs can give
// shows every label whole: each tab gives margin alike, down to the
// whole-row one, and no text is cut (labels in long words or wide scripts
// that only just miss the row). True when that made the row fit.
bool fit_by_margins(TabStripLayout& l, const TabStripInput& in) {
    const std::size_t n = l.tab_width.size();
    if (n == 0) return false;
    float tabs = in.gap * float(n - 1);
    for (float w : l.tab_width) tabs += w;
    const float over = tabs - l.view_width;
    if (over <= 0) return true;
    const float give = over / float(n);
    if (give > kTabTextMargin - kWholeRowTabTextMargin) return false;
    for (std::size_t j = 0; j < n; ++j) {
        l.tab_width[j] -= give;
        l.label_inset[j] = (kTabTextMargin - give) / 2;
    }
    return true;
}

}  // namespace

TabStripLayout lay_out_tab_strip(const TabStripInput& in) {
    TabStripLayout l;
    const float left = in.padding;
    const float right = std::max(left, in.width - in.padding);

    // The suffix is a row with its own spacing; pieces of no width take no
    // place and no spacing, the end margin always does.
    std::vector<float> pieces;
    if (in.before_width > 0) pieces.push_back(in.before_width);
    if (in.menu) pieces.push_back(kMenuButtonSize);
    if (in.after_width > 0) pieces.push_back(in.after_width);
    pieces.push_back(kSuffixEnd);
    float suffix = 0;
    for (float w : pieces) suffix += w;
    suffix += kSuffixSpacing * static_cast<float>(pieces.size() - 1);

    l.prefix_x = left;
    l.view_x = left + (in.prefix_width > 0 ? in.prefix_width + in.gap : 0);
    l.view_y = in.padding;
    l.view_height = std::max(0.0f, in.height - 2 * in.padding);
    const float suffix_x = right - suffix;
    l.view_width = std::max(0.0f, suffix_x - in.gap - l.view_x);

    float x = suffix_x;
    l.before_x = x;
    if (in.before_width > 0) x += in.before_width + kSuffixSpacing;
    l.menu_x = x;
    if (in.menu) x += kMenuButtonSize + kSuffixSpacing;
    l.after_x = x;

    l.tab_width = in.tab_widths;
    l.label_inset.assign(in.tab_widths.size(), kTabTextMargin / 2);
    for (float w : in.tab_widths) l.label_width.push_back(std::max(0.0f, w - kTabTextMargin));
    if (in.min_label_widths.size() == in.tab_widths.size()) {
        l.min_label = in.min_label_widths;
        if (!fit_by_margins(l, in)) fit_end_tab(l, in);
    }
    float tabs = 0;
    for (std::size_t i = 0; i < l.tab_width.size(); ++i) {
        if (i > 0) tabs += in.gap;
        l.tab_x.push_back(tabs);
        tabs += l.tab_width[i];
    }
    l.empty_x = tabs;
    l.empty_width = std::max(4 * in.rem, l.view_width - tabs);
    l.content_width = tabs + l.empty_width;
    return l;
}

int tab_strip_hit(const TabStripLayout& l, const std::vector<float>& tab_widths,
                  const std::vector<int>& indices, float content_x, float x, float y, bool marks) {
    if (x < l.view_x || x > l.view_x + l.view_width || y < l.view_y || y > l.view_y + l.view_height)
        return -2;
    // The mark of an end that hides tabs is a button of the bar's own.
    if (marks && end_mark_at(l, content_x, x, y) != EndMark::none) return -2;
    const float in_row = x - l.view_x + content_x;
    for (std::size_t i = 0; i < l.tab_x.size() && i < indices.size(); ++i)
        if (in_row >= l.tab_x[i] && in_row < l.tab_x[i] + tab_widths[i]) return indices[i];
    return -1;
}

float scroll_into_view(float content_x, float left, float size, float view_width,
                       float content_width) {
    if (left < content_x) return left;
    if (left + size > content_x + view_width)
        return std::min(left + size - view_width, std::max(0.0f, content_width - view_width));
    return content_x;
}

float show_tab(const TabStripLayout& l, float content_x, std::size_t tab) {
    if (tab >= l.tab_x.size() || tab >= l.tab_width.size()) return content_x;
    const float left = l.tab_x[tab], right = left + l.tab_width[tab];
    const float last = std::max(0.0f, l.content_width - l.view_width);
    // A row scrolled from its start marks the start; the tab goes past it.
    const float start_mark = content_x > 0.5f ? kHiddenEndShade : 0;
    if (left < content_x + start_mark - 0.5f) {
        const float to = left - kHiddenEndShade;
        return std::min(to > 0.5f ? to : 0.0f, last);
    }
    const float end_mark = hidden_tab_ends(l, content_x).end ? kHiddenEndShade : 0;
    // Scrolled as far as it goes, the row shows no end mark.
    if (right > content_x + l.view_width - end_mark + 0.5f)
        return std::min(std::max(right + kHiddenEndShade - l.view_width, content_x), last);
    return content_x;
}

float clamp_scroll(float content_x, float view_width, float content_width) {
    return std::clamp(content_x, 0.0f, std::max(0.0f, content_width - view_width));
}

HiddenEnds hidden_tab_ends(const TabStripLayout& l, float content_x) {
    // Half a pixel either way: a row scrolled to its end stays "at the end".
    return {content_x > 0.5f, l.empty_x > content_x + l.view_width + 0.5f};
}

EndMark end_mark_at(const TabStripLayout& l, float content_x, float x, float y) {
    if (y < l.view_y || y > l.view_y + l.view_height) return EndMark::none;
    const HiddenEnds ends = hidden_tab_ends(l, content_x);
    if (ends.start && x >= l.view_x && x < l.view_x + kHiddenEndShade) return EndMark::start;
    const float right = l.view_x + l.view_width;
    if (ends.end && x > right - kHiddenEndShade && x <= right) return EndMark::end;
    return EndMark::none;
}

std::size_t tab_under_mark(const TabStripLayout& l, float content_x, EndMark mark) {
    const std::size_t n = std::min(l.tab_x.size(), l.tab_width.size());
    if (mark == EndMark::start) {
        // The last tab that starts before the view (or under its mark).
        for (std::size_t i = n; i-- > 0;)
            if (l.tab_x[i] < content_x + kHiddenEndShade - 0.5f) return i;
    } else if (mark == EndMark::end) {
        const float seen = content_x + l.view_width - kHiddenEndShade;
        for (std::size_t i = 0; i < n; ++i)
            if (l.tab_x[i] + l.tab_width[i] > seen + 0.5f) return i;
    }
    return n;
}

float scroll_past_mark(const TabStripLayout& l, float content_x, EndMark mark) {
    const std::size_t i = tab_under_mark(l, content_x, mark);
    if (i >= std::min(l.tab_x.size(), l.tab_width.size())) return content_x;
    if (mark == EndMark::start) {
        const float to = l.tab_x[i] - kHiddenEndShade;
        return clamp_scroll(to > 0.5f ? to : 0, l.view_width, l.content_width);
    }
    const float to = l.tab_x[i] + l.tab_width[i] + kHiddenEndShade - l.view_width;
    return clamp_scroll(to, l.view_width, l.content_width);
}

float show_tab_at(TabStripInput in, float content_x, std::size_t tab) {
    in.content_x = content_x;
    TabStripLayout l = lay_out_tab_strip(in);
    float x = show_tab(l, content_x, tab);
    // Moving the row changes which tabs give room, and so where the tab
    // lies; a pass or two at the new offset settles it.
    for (int pass = 0; pass < 4 && x != in.content_x; ++pass) {
        in.content_x = x;
        l = lay_out_tab_strip(in);
        x = show_tab(l, x, tab);
    }
    return x;
}

TabLabelBox tab_label_box(const TabStripLayout& l, float content_x, std::size_t tab,
                          float tab_width) {
    TabLabelBox box;
    if (tab >= l.tab_x.size()) return box;
    const float margin = tab < l.label_inset.size() ? l.label_inset[tab] : kTabTextMargin / 2;
    const float left = l.view_x + l.tab_x[tab] - content_x;
    const float right = left + tab_width;
    const float view_left = l.view_x, view_right = l.view_x + l.view_width;
    const HiddenEnds ends = hidden_tab_ends(l, content_x);
    // Where a label shows whole: inside the row and clear of its marks,
    // which are drawn over the tabs.
    const float clear_left = view_left + (ends.start ? kHiddenEndShade : 0);
    const float clear_right = view_right - (ends.end ? kHiddenEndShade : 0);
    float from = left + margin, to = right - margin;
    if (from >= clear_left - 0.5f && to <= clear_right + 0.5f) {
        box.width = std::max(0.0f, to - from);
        box.x = from;
        // Short of the whole label by rounding only: the whole label, centred.
        if (tab < l.label_width.size() && box.width < l.label_width[tab] &&
            box.width > l.label_width[tab] - 0.5f) {
            box.x -= (l.label_width[tab] - box.width) / 2;
            box.width = l.label_width[tab];
        }
        return box;
    }
    if (from < clear_left - 0.5f) {
        from = std::max(from, view_left + (ends.start ? kHiddenEndShade : margin / 2));
        box.cut = TabLabelBox::Cut::start;
    }
    if (to > clear_right + 0.5f) {
        to = std::min(to, view_right - (ends.end ? kHiddenEndShade : margin / 2));
        box.cut = TabLabelBox::Cut::end;
    }
    box.x = from;
    box.width = std::max(0.0f, to - from);
    // A lone "…" says nothing the mark does not: a sliver shows no label.
    if (tab < l.min_label.size() && box.width < l.min_label[tab] - 0.5f) box.width = 0;
    return box;
}

}  // namespace zyv::dock
