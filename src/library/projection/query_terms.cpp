/*
 * Turns search text into a list of terms, and builds search text from a field and a value. Text is
 * cut into tokens first; each token is tried as a field term and, failing that, becomes plain
 * text, so malformed input is searched for instead of reported. Terms with nothing to look for are
 * dropped unless they ask for an empty field.
 */
#include "library/projection/query_terms.h"

#include <array>
#include <charconv>

#include "library/fold_text.h"
#include "library/projection/text_helpers.h"

namespace zyv::library {
namespace {

// Must follow the order of TermField: the position is cast to the enum and back.
constexpr std::array<std::string_view, term_field_count> field_names = {
    "title", "artist", "albumartist", "album", "genre", "year", "folder",
    "codec", "source", "comment", "rating", "plays", "added",
};

std::optional<TermField> field_by_name(std::string_view lowered) {
    for (std::size_t i = 0; i < field_names.size(); ++i)
        if (field_names[i] == lowered) return static_cast<TermField>(i);
    return std::nullopt;
}

// The fields whose bare "-name" asks for an empty value.
bool has_empty_form(TermField f) {
    // For the fields excluded here, "-folder" stays plain text, dash included.
    return f != TermField::Folder && f != TermField::Codec && f != TermField::Source &&
           f != TermField::Added;
}

QueryTerm plain_term(std::string_view token) {
    QueryTerm term;
    term.text = fold_text(strip_quotes(token));
    return term;
}

}  // namespace

std::string_view term_field_name(TermField field) noexcept {
    return field_names[static_cast<std::size_t>(field)];
}

// Two-character operators are tested before their first character alone; otherwise ">=4" would be
// read as '>' and fail on "=4". No operator leaves Equal.
std::optional<NumberCondition> parse_number_condition(std::string_view value) {
    std::string_view v = trim_white_space(value);
    NumberCondition cond;
    if (v.starts_with(">=")) {
        cond.comparison = Comparison::GreaterOrEqual;
        v.remove_prefix(2);
    } else if (v.starts_with("<=")) {
        cond.comparison = Comparison::LessOrEqual;
        v.remove_prefix(2);
    } else if (v.starts_with('<')) {
        cond.comparison = Comparison::Less;
        v.remove_prefix(1);
    } else if (v.starts_with('=')) {
        cond.comparison = Comparison::Equal;
        v.remove_prefix(1);
    } else if (v.starts_with('>')) {
        cond.comparison = Comparison::Greater;
        v.remove_prefix(1);
    }
    v = trim_white_space(v);
    // The 'd' is dropped without a trace: "<30d" and "<30" give the same condition. A lone "d"
    // leaves nothing and is refused.
    if (v.ends_with('d')) v.remove_suffix(1);
    if (v.empty()) return std::nullopt;
    // from_chars would accept a minus sign, so digits are checked first; its own error then
    // catches overflow, such as 9223372036854775808.
    for (char c : v)
        if (c < '0' || c > '9') return std::nullopt;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), cond.number);
    if (ec != std::errc() || ptr != v.data() + v.size()) return std::nullopt;
    return cond;
}

std::optional<QueryTerm> parse_field_term(std::string_view token, TermMode mode) {
    const std::size_t colon = token.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view name = token.substr(0, colon);
    // A quote before the first colon means the colon is quoted text, so "artist:x" inside quotes
    // is searched as plain text.
    if (name.find('"') != std::string_view::npos) return std::nullopt;
    const auto field = field_by_name(lower_text(name));
    if (!field) return std::nullopt;
    QueryTerm term;
    term.text = fold_text(strip_quotes(token.substr(colon + 1)));
    term.mode = mode;
    term.field = field;
    if (is_numeric_field(*field)) {
        const auto cond = parse_number_condition(term.text);
        // "rating:high" is no field term and falls back to plain text, as does "rating:" with no
        // number. "artist:" does yield a term, with empty text, which parse_query_term skips.
        if (!cond) return std::nullopt;
        term.comparison = cond->comparison;
        term.number = cond->number;
    }
    return term;
}

std::optional<QueryTerm> parse_query_term(TokenCursor& cursor) {
    while (cursor.next < cursor.tokens.size()) {
        const std::string_view token = cursor.tokens[cursor.next++];
        std::optional<QueryTerm> term;
        if (!token.empty() && token.front() == '-') {
            const std::string_view rest = token.substr(1);
            term = parse_field_term(rest, TermMode::Exclude);
            if (!term) {
                // Reached when the text after the dash is no field term: "-genre" asks for rows
                // without a genre, while "-genre:rock" was already taken as Exclude above.
                const auto field = field_by_name(lower_text(rest));
                if (field && has_empty_form(*field)) {
                    term.emplace();
                    term->mode = TermMode::Empty;
                    term->field = field;
                }
            }
        } else {
            term = parse_field_term(token, TermMode::Include);
        }
        if (!term) term = plain_term(token);
        // Empty text is legitimate for mode Empty alone; a token such as "" (two quotes) is passed
        // over and the next one tried.
        if (term->mode != TermMode::Empty && term->text.empty()) continue;
        return term;
    }
    return std::nullopt;
}

// Quotes are kept because parse_field_term needs to see them. The text artist:"a b" c gives two
// tokens, artist:"a b" and c. An unclosed quote groups everything up to the end.
std::vector<std::string> split_query_tokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::string current;
    bool quoted = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t c = next_code_point(text, pos);
        if (c == U'"') {
            quoted = !quoted;
            current.push_back('"');
        } else if (!quoted && is_white_space(c)) {
            if (!current.empty()) tokens.push_back(std::move(current));
            // A moved-from string has unspecified contents, so it is cleared before reuse.
            current.clear();
        } else {
            current.append(text.substr(start, pos - start));
        }
    }
    if (!current.empty()) tokens.push_back(std::move(current));
    return tokens;
}

// The value a"b for artist gives artist:"a" artist:"b". Empty stretches between or around quotes
// add no term.
std::string field_query(std::string_view field, std::string_view value) {
    const auto term = [field](std::string_view stretch) {
        std::string t(field);
        t.append(":\"").append(stretch).append("\"");
        return t;
    };
    if (value.find('"') == std::string_view::npos) return term(value);
    std::string out;
    std::size_t from = 0;
    // Each pass moves past the quote it found, or past the end when none is left, which ends the
    // loop.
    while (from <= value.size()) {
        std::size_t to = value.find('"', from);
        if (to == std::string_view::npos) to = value.size();
        if (to > from) {
            if (!out.empty()) out.push_back(' ');
            out += term(value.substr(from, to - from));
        }
        from = to + 1;
    }
    // Nothing but quotes: the whole value, which asks for nothing.
    return out.empty() ? term({}) : out;
}

std::vector<QueryTerm> tokenize_query(std::string_view text) {
    TokenCursor cursor{split_query_tokens(text), 0};
    std::vector<QueryTerm> terms;
    while (auto term = parse_query_term(cursor)) terms.push_back(std::move(*term));
    return terms;
}

}  // namespace zyv::library
