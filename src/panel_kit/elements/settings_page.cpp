/*
 * Tallies admitted rows from section to page, and works out the least scroll that brings a control
 * into view.
 */
#include "panel_kit/elements/settings_page.h"

#include <algorithm>

namespace zyv::panel_kit {

Page page_column() {
    return Page{};
}

std::optional<FinishedSection> finish_section(const Section& section) {
    if (section.rows == 0) return std::nullopt;
    return FinishedSection{section.rows};
}

Page& section_child(Page& page, const std::optional<FinishedSection>& section) {
    if (section) page.rows += section->rows;
    return page;
}

double revealed_scroll(double scroll, double view, double top, double bottom, double least,
                       double margin) {
    // With scroll 0, view 100, margin 8, a control at 120..150 gives min(112, 58) = 58; one at
    // 120..300 gives 112.
    if (top < scroll)
        scroll = top - margin;
    else if (bottom > scroll + view)
        scroll = std::min(top - margin, bottom + margin - view);
    return std::max(least, scroll);
}

}  // namespace zyv::panel_kit
