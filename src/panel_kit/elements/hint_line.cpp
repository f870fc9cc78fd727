/*
 * Turns translated text and key names into the flat word and chip list a wrapping row lays out,
 * and builds labels for Control shortcuts through key_cap_label.
 */
#include "panel_kit/elements/hint_line.h"

#include "panel_kit/actions/keystroke.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::panel_kit {

namespace {

// Whether `text` opens with a mark that closes what stands before it.
bool opens_with_closing_mark(std::string_view text) {
    for (std::string_view mark : {",", ".", ";", ":", "!", "?", ")", "]", "\u3001", "\u3002",
                                  "\uFF0C", "\uFF1B", "\uFF1A", "\uFF09"})
        if (text.starts_with(mark)) return true;
    return false;
}

}  // namespace

std::vector<HintElement> hint_elements(std::span<const HintSegment> segments) {
    std::vector<HintElement> out;
    for (const HintSegment& s : segments) {
        if (s.kind == HintKind::key) {
            out.push_back({true, s.text});
            continue;
        }
        // Tested on the unsplit text, so "," after a chip attaches while " ," does not; with
        // nothing before it, a mark has nothing to attach to.
        const bool attached = !out.empty() && opens_with_closing_mark(s.text);
        bool first = true;
        for (std::string& word : split_white_space(s.text)) {
            // Just the first word can attach: ", or" gives "," attached, then "or" with its normal
            // gap.
            out.push_back({false, std::move(word), attached && first});
            first = false;
        }
    }
    return out;
}

std::string ctrl_shortcut_label(std::string_view key) {
    if (key.empty()) return key_cap_label("ctrl") + "+";
    return key_cap_label("ctrl-" + std::string(key));
}

}  // namespace zyv::panel_kit
