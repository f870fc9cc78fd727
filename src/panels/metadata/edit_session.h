#pragma once
// The edit form's rules, apart from the panel: which tag edits a save
// writes, and what the romanise action fills into each empty sort field.
// Pure; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "library/tags/edit_values.h"
#include "library/tags/listings.h"
#include "panels/metadata/field_catalog.h"

namespace zyv::romanize {
class Tokenizer;
}

namespace zyv::panels::metadata {

/// The file's value of one fixed field; empty when the file lacks it.
std::string file_value(const zyv::library::FieldListing& tags, const zyv::library::TagField& field);

/// One edit per field whose input differs byte for byte from the file's
/// value: the text as typed, or none (removal) for an empty input.
std::vector<zyv::library::TagEdit> tag_edits(const std::vector<EditField>& fields,
                                             const std::vector<std::string>& inputs,
                                             const zyv::library::FieldListing& tags);

struct RomanizeJob {
    std::size_t sort_input = 0;  // index of the sort field among the inputs
    std::string name;            // the name the reading is made of
    std::string sort_text;       // the sort input as it stands
    std::string stored_sort;     // what the library already keeps
};

enum class RomanizeKind : std::uint8_t { value, skip, needs_dictionary };
struct RomanizeOutcome {
    RomanizeKind kind = RomanizeKind::skip;
    std::string text;
    friend bool operator==(const RomanizeOutcome&, const RomanizeOutcome&) = default;
};

/// The four name → sort pairs of the form; a name falls back to `library`
/// (title, artist, album, album artist) when its input is blank.
std::vector<RomanizeJob> romanize_jobs(const std::vector<EditField>& fields,
                                       const std::vector<std::string>& inputs,
                                       const std::vector<std::string>& library_names,
                                       const std::vector<std::string>& library_sorts);
/// Whether the Han characters of the names read as Japanese (any kana).
bool names_are_japanese(const std::vector<RomanizeJob>& jobs);
RomanizeOutcome romanize_job(const RomanizeJob& job, const romanize::Tokenizer* dictionary,
                             bool japanese);

/// Empty after trimming white space.
bool blank(std::string_view text);

}  // namespace zyv::panels::metadata
