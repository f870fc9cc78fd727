/*
 * Each segment becomes a list of pieces flagged as literal or field, is tidied on its own, and is
 * then appended to one line that is trimmed at the end.
 */
#include "services/sources/pattern_segments.h"

#include "i18n/text_util.h"

namespace zyv::services::sources {
namespace {

// The scan stops at the first entry of the field, even when its value trims to nothing.
std::string value_of(const i18n::PatternValues& fields, i18n::PatternField field) {
    for (const auto& [f, value] : fields)
        if (f == field) return std::string(i18n::text::trim(value));
    return {};
}

}  // namespace

std::string render_pattern_segments(const i18n::ParsedPattern& pattern,
                                    const i18n::PatternValues& fields) {
    std::string line;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        std::vector<i18n::RenderedPiece> pieces;
        for (const auto& piece : pattern[i]) {
            if (const auto* literal = std::get_if<i18n::LiteralPiece>(&piece))
                pieces.push_back({false, literal->text});
            else if (const auto* field = std::get_if<i18n::FieldPiece>(&piece))
                pieces.push_back({true, value_of(fields, field->field)});
        }
        i18n::pattern_token_tidy(pieces);
        // The slash depends on the index, not on the text: segments rendering as "a", "" and "c"
        // give "a//c".
        if (i > 0) line += '/';
        for (const auto& p : pieces) line += p.text;
    }
    return std::string(i18n::text::trim(line));
}

}  // namespace zyv::services::sources
