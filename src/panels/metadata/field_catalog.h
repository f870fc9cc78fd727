#pragma once
// The closed vocabulary of the metadata panel's field rows: each field's
// stored key, its label's message id, whether a new panel shows it and which
// background look-up it needs; and the smaller list the edit form offers.
// Pure; any thread (labels are translated when the lists are asked for).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "library/tag_field.h"

namespace zyv::panels::metadata {

/// The look-up a field's value waits for; none reads the library facts or
/// the path.
enum class Lookup : std::uint8_t { none, file, musicbrainz, lastfm };

struct FieldKey {
    std::string_view key;
    std::string_view label_id;
    bool default_on = false;
    Lookup lookup = Lookup::none;
};

/// The 44 entries in catalogue order.
std::span<const FieldKey> field_keys();
/// The entry of an exact, case-sensitive key; null when the catalogue lacks it.
const FieldKey* find_field(std::string_view key);

struct MetadataField {
    std::string label;
    std::string_view key;
    bool default_on = false;
};
/// The catalogue with labels in the current language.
std::vector<MetadataField> metadata_field_catalog();

struct EditField {
    zyv::library::TagField field;
    std::string_view label_id;
    std::string label;
};
/// The 13 fields of the edit form, each name followed by its sort name.
std::vector<EditField> metadata_edit_fields();

}  // namespace zyv::panels::metadata
