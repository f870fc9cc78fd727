#pragma once
// Completion of search texts while they are typed: field names of the
// library's query language and the values the library holds for the field
// being typed, tag values for a tag editor's fields, and the criteria words
// of plugin searches. Positions are byte offsets into UTF-8 text; the text
// input counts UTF-16 units, so its cursor and ranges pass through
// `utf16_to_byte` and `byte_to_utf16`. Requests run on the UI thread and
// scan at most one value pool each, as one run of bytes kept while its
// projection lives.

#include <QPointer>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/catalogue/library.h"

namespace zyv::panel_api::suggest {

/// At most this many entries a list holds.
inline constexpr std::size_t kMaxSuggestions = 20;

struct Suggestion {
    std::string label;        // the candidate shown
    std::string matched;      // its leading part equal to what was typed
    std::string replacement;  // what replaces [start, end)
    std::size_t start = 0;    // byte offsets into the input text
    std::size_t end = 0;
    friend bool operator==(const Suggestion&, const Suggestion&) = default;
};

/// Shared between the owner of a text input and the input.
class CompletionProvider {
public:
    virtual ~CompletionProvider() = default;
    /// The list for the text and the cursor's byte offset (clamped to the
    /// text); empty shows no menu.
    virtual std::vector<Suggestion> completions(std::string_view text,
                                                std::size_t cursor) const = 0;
};

/// The token under the cursor: the run of non-white-space characters (white
/// space inside double quotes included) with start <= cursor <= end; none
/// when the cursor stands in white space or after trailing white space.
struct Token {
    std::size_t start = 0, end = 0;
    friend bool operator==(const Token&, const Token&) = default;
};
std::optional<Token> current_token(std::string_view text, std::size_t cursor);

/// The indices of the candidates whose folded form starts with `typed` (the
/// walk stops at 20 of them), then of those that only contain it (while
/// fewer than 20), cut to 20. Empty candidates are never taken.
std::vector<std::size_t> rank_candidates(const std::vector<std::string>& folded,
                                         std::string_view typed);

/// A pool's folded names end to end, each after a NUL, so that one scan of
/// contiguous bytes finds the names that start with or contain a text.
struct FoldedRun {
    explicit FoldedRun(const std::vector<std::string>& folded);
    std::string bytes;
    std::vector<std::uint32_t> starts;        // of each name's bytes, then one past the end
    std::array<std::uint32_t, 256> counts{};  // of each byte value in `bytes`
};
/// What `rank_candidates` answers for the names of `run`, for a non-empty
/// text without NULs (empty otherwise).
std::vector<std::size_t> rank_candidates(const FoldedRun& run, std::string_view typed);

/// The leading part of `label` that lower-cases, character by character, to
/// `typed_lower`; empty when `typed_lower` is empty or not such a prefix.
std::string matched_prefix(std::string_view label, std::string_view typed_lower);

/// Completions of the library's query language (the search panel, the
/// search window, the smart-playlist dialog).
class QueryCompletions final : public CompletionProvider {
public:
    QueryCompletions(std::vector<std::uint16_t> years, QPointer<services::Library> library)
        : years_(std::move(years)), library_(std::move(library)) {}
    std::vector<Suggestion> completions(std::string_view text, std::size_t cursor) const override;
    const std::vector<std::uint16_t>& years() const { return years_; }

private:
    std::vector<std::uint16_t> years_;  // taken once, newest first
    QPointer<services::Library> library_;
};

/// Completions of one tag value: 1 artist, 2 album, 3 album artist, 4 genre
/// (after the last ';').
class FieldCompletions final : public CompletionProvider {
public:
    FieldCompletions(std::uint8_t field, QPointer<services::Library> library)
        : field_(field), library_(std::move(library)) {}
    std::vector<Suggestion> completions(std::string_view text, std::size_t cursor) const override;

private:
    std::uint8_t field_;
    QPointer<services::Library> library_;
};

/// The criteria words of plugin searches: "artist", "title", "album".
class CriteriaCompletions final : public CompletionProvider {
public:
    std::vector<Suggestion> completions(std::string_view text, std::size_t cursor) const override;
};

/// None while the catalogue holds no projection.
std::shared_ptr<QueryCompletions> query_completions_for(services::Library* library);
/// None for a field outside 1..4 or without a projection.
std::shared_ptr<FieldCompletions> field_completions_for(std::uint8_t field,
                                                        services::Library* library);
std::shared_ptr<CriteriaCompletions> criteria_completions();

/// The byte offset of a UTF-16 position of `text` (clamped to its end).
std::size_t utf16_to_byte(std::string_view text, int utf16);
/// The UTF-16 position of a byte offset of `text` (clamped to its end).
int byte_to_utf16(std::string_view text, std::size_t byte);

}  // namespace zyv::panel_api::suggest
