#pragma once
// Filling one section of a kind page while the settings search decides
// which rows pass: each admitted row gets its texts from its message, and a
// section left without rows is not added. UI thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "i18n/messages.h"
#include "panel_kit/rows/settings_search.h"
#include "panels/common/chrome_pages.h"

namespace zyv::panels {

class PageBuilder {
public:
    /// An empty `title_id` makes an untitled section, filtered row by row.
    PageBuilder(const panel_kit::SettingsSearch& search, std::string title_id, std::string icon)
        : out_{title_id,
               title_id.empty() ? std::string() : i18n::tr(title_id),
               std::move(icon),
               {}},
          section_(title_id.empty() ? panel_kit::section(search, false)
                                    : panel_kit::titled_section(search, out_.title)) {}

    /// The row when it passes the search, else null.
    PageRow* add(PageRow::Kind kind, std::string id, std::vector<std::string> keywords, int value,
                 std::function<void(int)> set) {
        auto texts = panel_kit::row_texts(section_, id, keywords);
        if (!texts) return nullptr;
        PageRow row;
        row.kind = kind;
        row.id = std::move(id);
        row.label = texts->label;
        row.description = texts->description;
        row.value = value;
        row.set = std::move(set);
        out_.rows.push_back(std::move(row));
        return &out_.rows.back();
    }
    void into(std::vector<PageSection>& sections) {
        if (!out_.rows.empty()) sections.push_back(std::move(out_));
    }

private:
    PageSection out_;
    panel_kit::Section section_;
};

/// The words the alignment rows are found by.
inline const std::vector<std::string> kAlignWords = {"left", "center", "right", "justify"};

/// A weak handle of a panel the page's setters reach back to.
template <class Panel>
std::weak_ptr<Panel> weak_panel(Panel& panel) {
    return std::static_pointer_cast<Panel>(panel.shared_from_this());
}

}  // namespace zyv::panels
