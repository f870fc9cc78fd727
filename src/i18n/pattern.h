#pragma once
// The %placeholder% pattern language of file names (tag editor, conversion,
// capture) and presence lines. Errors are texts of the active locale.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/result.h"

namespace zyv::i18n {

enum class Placeholder {
    Artist,
    AlbumArtist,
    Album,
    Title,
    Track,
    Disc,
    Year,
    Date,
    Genre,
    Comment,
    Station,
    Source,
    Format,
    Skip,
};

/// Where a pattern is used; decides path or text mode and the field set.
enum class PatternContext {
    TagEditor,  // guess, rename and conversion names: path mode
    Capture,    // capture names: path mode
    Presence,   // presence lines: text mode
};

/// The fields a placeholder can stand for; `NoField` is a placeholder the context
/// does not know (in the tag editor: the first tag of a kind it does not name).
enum class PatternField {
    Artist,
    AlbumArtist,
    Album,
    Title,
    TrackNumber,
    DiscNumber,
    Year,
    Date,
    Genre,
    Comment,
    Station,
    Source,
    Format,
    NoField,
};

struct LiteralPiece {
    std::string text;  // never empty
    friend bool operator==(const LiteralPiece&, const LiteralPiece&) = default;
};
struct FieldPiece {
    PatternField field;
    friend bool operator==(const FieldPiece&, const FieldPiece&) = default;
};
struct SkipPiece {
    friend bool operator==(const SkipPiece&, const SkipPiece&) = default;
};
using PatternPiece = std::variant<LiteralPiece, FieldPiece, SkipPiece>;
/// Segments (cut at "/" in path mode; one in text mode), each a list of pieces.
using ParsedPattern = std::vector<std::vector<PatternPiece>>;

/// A piece being rendered: a literal, or a field value (possibly empty).
struct RenderedPiece {
    bool is_field = false;
    std::string text;
    friend bool operator==(const RenderedPiece&, const RenderedPiece&) = default;
};

/// The values a consumer renders with; the first entry of a field is used.
using PatternValues = std::vector<std::pair<PatternField, std::string>>;

/// The settings store's file-name filter: (value, fallback) → safe stem.
using SafeFileStem = std::function<std::string(std::string_view value, std::string_view fallback)>;

/// The placeholder of a name ("artist", "album artist", …; case-sensitive).
base::Result<Placeholder> placeholder_from_name(std::string_view name);
/// The field a placeholder stands for in a context (`Skip` has none: NoField).
PatternField field_in_context(Placeholder p, PatternContext context);
bool is_path_context(PatternContext context);

base::Result<ParsedPattern> parse_pattern(std::string_view pattern, PatternContext context);

/// Drops each empty field with one neighbouring literal, preferring the one after.
void pattern_token_tidy(std::vector<RenderedPiece>& pieces);

/// Trims white space, strips "." from both ends, trims again.
std::string clean_path_segment(std::string_view segment);

/// A text (presence lines) or a relative path (path contexts).
using RenderedPattern = std::variant<std::string, std::filesystem::path>;

/// Renders a parsed pattern. Path contexts need `safe_file_stem`.
base::Result<RenderedPattern> render_pattern(const ParsedPattern& pattern,
                                             const PatternValues& values, PatternContext context,
                                             const SafeFileStem& safe_file_stem = {});

/// One value read out of a path by a tag-editor pattern: never empty, trimmed.
using GuessEntry = std::pair<PatternField, std::string>;

/// Matches one pattern level against one path component (backtracking, shortest
/// placeholder first). On a match appends its entries; on failure leaves them as they were.
bool match_path_segment(const std::vector<PatternPiece>& pieces, std::string_view component,
                        std::vector<GuessEntry>& entries);

/// Reads tag values out of a path with a pattern parsed in the tag-editor context:
/// the last level against the file stem, each earlier one against the next folder up.
/// Nothing when the path does not fit; one entry per field, its innermost value winning.
std::optional<std::vector<GuessEntry>> guess_tags_from_path(const ParsedPattern& pattern,
                                                            const std::filesystem::path& path);

}  // namespace zyv::i18n
