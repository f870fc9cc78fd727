/*
 * Finds a panel kind's title by a message id built from its name, and falls back to capitalising
 * the name itself.
 */
#include "panel_kit/text/panel_kind_title.h"

#include "i18n/messages.h"
#include "i18n/text_case.h"

namespace zyv::panel_kit {

std::string panel_kind_title(std::string_view kind_name) {
    std::string id = "panel-title-";
    // "level meter" looks up "panel-title-level-meter".
    for (char c : kind_name) id.push_back(c == ' ' ? '-' : c);
    if (auto text = i18n::try_tr(id)) return *text;
    std::string out;
    std::size_t start = 0;
    // The last piece has no space after it and ends the loop, so an empty name still makes one
    // pass and returns empty.
    while (true) {
        const auto space = kind_name.find(' ', start);
        const auto piece = kind_name.substr(
            start, space == std::string_view::npos ? std::string_view::npos : space - start);
        // The first character by its full upper-case mapping ("ß" gives
        // "SS"), the rest unchanged.
        out += i18n::upper_first(piece);
        if (space == std::string_view::npos) break;
        out.push_back(' ');
        start = space + 1;
    }
    return out;
}

}  // namespace zyv::panel_kit
