#pragma once
// A settings page counts the rows its sections show, so that its window can
// tell a page without results: a section that admitted no row adds nothing
// to the page (it is left out, header included); one that did adds its
// count. Pure; any thread.

#include <cstddef>
#include <optional>

#include "panel_kit/rows/settings_search.h"

namespace zyv::panel_kit {

struct Page {
    std::size_t rows = 0;  // rows shown by the sections added so far
};

/// A section once its rows are in: present only when it admitted a row.
struct FinishedSection {
    std::size_t rows = 0;
};

/// A new page, showing no rows.
Page page_column();

/// The section as the page takes it: nothing when it admitted no row.
std::optional<FinishedSection> finish_section(const Section& section);

/// Adds a present section's rows to the page; an absent one changes
/// nothing. Returns the page.
Page& section_child(Page& page, const std::optional<FinishedSection>& section);

/// Where a page scrolled to `scroll` (showing `view` px from there) scrolls
/// so that a control spanning `top`..`bottom` of its content shows, `margin`
/// clear of the edge it came in by, never above `least`: the least move,
/// none when it shows already. A control taller than the view shows its top.
double revealed_scroll(double scroll, double view, double top, double bottom, double least,
                       double margin);

}  // namespace zyv::panel_kit
