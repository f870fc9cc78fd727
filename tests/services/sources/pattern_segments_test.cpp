// Lines rendered from patterns of several segments.

#include <gtest/gtest.h>

#include "services/sources/pattern_segments.h"

namespace zyv::services::sources {
namespace {

using i18n::FieldPiece;
using i18n::LiteralPiece;
using i18n::PatternField;
using i18n::SkipPiece;
using F = PatternField;

TEST(PatternSegments, SegmentsRenderTidyAndJoin) {
    const i18n::PatternValues values = {
        {F::Artist, "  Band  "}, {F::Title, "Song"}, {F::Artist, "Second"}, {F::Album, ""}};
    const struct {
        i18n::ParsedPattern pattern;
        std::string line;
    } cases[] = {
        {{}, ""},
        {{{FieldPiece{F::Artist}, LiteralPiece{" - "}, FieldPiece{F::Title}}}, "Band - Song"},
        // All fields of the middle segment are empty; an empty segment still
        // takes its place between its neighbours.
        {{{FieldPiece{F::Artist}},
          {FieldPiece{F::Album}, LiteralPiece{" - "}, FieldPiece{F::Genre}},
          {},
          {FieldPiece{F::Title}}},
         "Band///Song"},
        {{{LiteralPiece{"  on "}, FieldPiece{F::Station}, LiteralPiece{" now: "},
           FieldPiece{F::Title}, LiteralPiece{"  "}}},
         "on Song"},  // the empty station goes with the literal after it
        {{{LiteralPiece{" ["}, SkipPiece{}, FieldPiece{F::Title}, LiteralPiece{"] "}}}, "[Song]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(render_pattern_segments(c.pattern, values), c.line) << c.line;
}

}  // namespace
}  // namespace zyv::services::sources
