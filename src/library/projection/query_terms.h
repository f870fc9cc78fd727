#pragma once
// The library search language: a search text is cut into tokens at white
// space outside double quotes, and each token becomes a term or nothing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::library {

/// Search fields in index order; text fields (title .. comment) first.
enum class TermField : std::uint8_t {
    Title, Artist, AlbumArtist, Album, Genre, Year, Folder, Codec, Source, Comment,
    Rating, Plays, Added,
};
inline constexpr std::size_t term_field_count = 13;

/// The name of a field in the search text ("title", "albumartist", …).
std::string_view term_field_name(TermField field) noexcept;
inline bool is_numeric_field(TermField f) noexcept { return f >= TermField::Rating; }

enum class Comparison : std::uint8_t { Equal, Less, LessOrEqual, Greater, GreaterOrEqual };
/// Include: the row must match; Exclude: must not; Empty: the field holds no value.
enum class TermMode : std::uint8_t { Include, Exclude, Empty };

struct QueryTerm {
    std::string text;  // folded, quotes removed; empty for mode Empty
    std::int64_t number = 0;
    std::optional<Comparison> comparison;
    TermMode mode = TermMode::Include;
    std::optional<TermField> field;  // none: any field (plain text)

    friend bool operator==(const QueryTerm&, const QueryTerm&) = default;
};

struct NumberCondition {
    Comparison comparison = Comparison::Equal;
    std::int64_t number = 0;
};

/// Reads ">=4", "<30d", "10": an optional operator, white space, ASCII digits
/// that fit a signed 64-bit number, one optional trailing 'd'. No signs.
std::optional<NumberCondition> parse_number_condition(std::string_view value);

/// A field term ("artist:x", "rating:>=4"), or none when the token is not one.
std::optional<QueryTerm> parse_field_term(std::string_view token, TermMode mode);

/// The tokens of one search text, consumed in order.
struct TokenCursor {
    std::vector<std::string> tokens;
    std::size_t next = 0;
};

/// Takes tokens until one yields a term and returns it; none when exhausted.
std::optional<QueryTerm> parse_query_term(TokenCursor& cursor);

/// Tokens of a search text: white space outside double quotes separates;
/// quotes stay in the token.
std::vector<std::string> split_query_tokens(std::string_view text);

/// Every term of a search text, in token order.
std::vector<QueryTerm> tokenize_query(std::string_view text);

/// The search text that asks `field` for `value`: the field, a colon and the
/// value in double quotes. A double quote cannot be searched for (each one
/// switches the grouping and is dropped), so a value holding quotes becomes
/// one such term per stretch between them: the value's own tracks hold every
/// stretch and always match, where the value quoted whole would match none.
std::string field_query(std::string_view field, std::string_view value);

}  // namespace zyv::library
