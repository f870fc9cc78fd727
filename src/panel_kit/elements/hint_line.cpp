#include "panel_kit/elements/hint_line.h"

#include "panel_kit/actions/keystroke.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::panel_kit {

std::vector<HintElement> hint_elements(std::span<const HintSegment> segments) {
    std::vector<HintElement> out;
    for (const HintSegment& s : segments) {
        if (s.kind == HintKind::key) {
            out.push_back({true, s.text});
            continue;
        }
        for (std::string& word : split_white_space(s.text)) out.push_back({false, std::move(word)});
    }
    return out;
}

std::string ctrl_shortcut_label(std::string_view key) {
    if (key.empty()) return key_cap_label("ctrl") + "+";
    return key_cap_label("ctrl-" + std::string(key));
}

}  // namespace zyv::panel_kit
