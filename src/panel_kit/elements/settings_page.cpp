#include "panel_kit/elements/settings_page.h"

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

}  // namespace zyv::panel_kit
