#include "panel_kit/text/panel_kind_title.h"

#include <QString>

#include "i18n/messages.h"
#include "i18n/text_util.h"

namespace zyv::panel_kit {

namespace {

// The first character by its full upper-case mapping (which may be longer:
// "ß" becomes "SS"), the rest unchanged.
std::string capitalised(std::string_view piece) {
    if (piece.empty()) return {};
    std::size_t i = 0;
    const char32_t first = i18n::text::next_code_point(piece, i);
    const char32_t one[] = {first};
    std::string out = QString::fromUcs4(one, 1).toUpper().toStdString();
    out.append(piece.substr(i));
    return out;
}

}  // namespace

std::string panel_kind_title(std::string_view kind_name) {
    std::string id = "panel-title-";
    for (char c : kind_name) id.push_back(c == ' ' ? '-' : c);
    if (auto text = i18n::try_tr(id)) return *text;
    std::string out;
    std::size_t start = 0;
    while (true) {
        const auto space = kind_name.find(' ', start);
        out += capitalised(
            kind_name.substr(start, space == std::string_view::npos ? space : space - start));
        if (space == std::string_view::npos) break;
        out.push_back(' ');
        start = space + 1;
    }
    return out;
}

}  // namespace zyv::panel_kit
