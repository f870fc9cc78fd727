#include "dock/view/tab_strip_layout.h"

#include <algorithm>

namespace zyv::dock {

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

    float tabs = 0;
    for (std::size_t i = 0; i < in.tab_widths.size(); ++i) {
        if (i > 0) tabs += in.gap;
        l.tab_x.push_back(tabs);
        tabs += in.tab_widths[i];
    }
    l.empty_x = tabs;
    l.empty_width = std::max(4 * in.rem, l.view_width - tabs);
    l.content_width = tabs + l.empty_width;
    return l;
}

int tab_strip_hit(const TabStripLayout& l, const std::vector<float>& tab_widths,
                  const std::vector<int>& indices, float content_x, float x, float y) {
    if (x < l.view_x || x > l.view_x + l.view_width || y < l.view_y || y > l.view_y + l.view_height)
        return -2;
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

float clamp_scroll(float content_x, float view_width, float content_width) {
    return std::clamp(content_x, 0.0f, std::max(0.0f, content_width - view_width));
}

HiddenEnds hidden_tab_ends(const TabStripLayout& l, float content_x) {
    // Half a pixel either way: a row scrolled to its end stays "at the end".
    return {content_x > 0.5f, l.empty_x > content_x + l.view_width + 0.5f};
}

TabLabelBox tab_label_box(const TabStripLayout& l, float content_x, std::size_t tab,
                          float tab_width) {
    TabLabelBox box;
    if (tab >= l.tab_x.size()) return box;
    const float margin = kTabTextMargin / 2;
    const float left = l.view_x + l.tab_x[tab] - content_x;
    const float right = left + tab_width;
    const float view_left = l.view_x, view_right = l.view_x + l.view_width;
    if (left >= view_left - 0.5f && right <= view_right + 0.5f) {
        box.x = left + margin;
        box.width = std::max(0.0f, tab_width - 2 * margin);
        return box;
    }
    const HiddenEnds ends = hidden_tab_ends(l, content_x);
    float from = left + margin, to = right - margin;
    if (left < view_left) {
        from = std::max(from, view_left + (ends.start ? kHiddenEndShade : margin / 2));
        box.cut = TabLabelBox::Cut::start;
    }
    if (right > view_right) {
        to = std::min(to, view_right - (ends.end ? kHiddenEndShade : margin / 2));
        box.cut = TabLabelBox::Cut::end;
    }
    box.x = from;
    box.width = std::max(0.0f, to - from);
    return box;
}

}  // namespace zyv::dock
