#include "panel_kit/elements/hint_line.h"

#include <unicode/uchar.h>

#include "i18n/text_util.h"
#include "panel_kit/actions/keystroke.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::panel_kit {

namespace {

// Marks that close what came before them; an opening bracket, a dash or a
// "+" between keys keeps its gap.
bool opens_with_closing_mark(std::string_view text) {
    if (text.empty()) return false;
    std::size_t i = 0;
    const auto c = static_cast<UChar32>(i18n::text::next_code_point(text, i));
    const auto type = u_charType(c);
    return type == U_OTHER_PUNCTUATION || type == U_END_PUNCTUATION || type == U_FINAL_PUNCTUATION;
}

}  // namespace

std::vector<HintElement> hint_elements(std::span<const HintSegment> segments) {
    std::vector<HintElement> out;
    for (const HintSegment& s : segments) {
        if (s.kind == HintKind::key) {
            out.push_back({true, s.text, {}});
            continue;
        }
        auto words = split_white_space(s.text);
        auto word = words.begin();
        if (word != words.end() && !out.empty() && opens_with_closing_mark(s.text)) {
            HintElement& before = out.back();
            (before.chip ? before.after : before.text) += *word;
            ++word;
        }
        for (; word != words.end(); ++word) out.push_back({false, std::move(*word), {}});
    }
    return out;
}

std::string ctrl_shortcut_label(std::string_view key) {
    if (key.empty()) return key_cap_label("ctrl") + "+";
    return key_cap_label("ctrl-" + std::string(key));
}

}  // namespace zyv::panel_kit
