/*
 * Converts a FilterSet to its JSON form and back. Reading goes top down: text becomes a tree,
 * read_filter_set picks the object or array form, and read_fields and read_ids take the two parts,
 * with read_entry handling one field and its values. Each reader checks the kind of a node before
 * taking its value and returns the first error it meets, so a caller gets a whole filter or an
 * error, never a partly filled one.
 */
#include "library/projection/filter_set_json.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/json/text_tree.h"

namespace zyv::library {
namespace {

using Kind = core::JsonIn::Kind;

// Takes one pair such as ["Genre", ["Rock", "Jazz"]]. The length must be exactly two, and the name
// is resolved before the values are looked at, so an unknown name is reported first. An empty
// value list is accepted, and values keep their order and duplicates.
base::Result<FilterEntry> read_entry(const core::JsonIn& in) {
    if (in.kind() != Kind::Array) return base::fail(in.invalid_type("a tuple of size 2"));
    if (in.size() != 2)
        return base::fail(in.error(fmt::format("invalid length {}, expected a tuple of size 2",
                                               in.size())));
    const core::JsonIn name = in.item(0);
    if (name.kind() != Kind::String) return base::fail(name.invalid_type("variant identifier"));
    const auto field = filter_field_by_name(name.as_string());
    if (!field)
        return base::fail(name.error(fmt::format(
            "unknown variant `{}`, expected one of `Artist`, `AlbumArtist`, `Album`, `Genre`, "
            "`Year`, `Folder`, `Source`, `Comment`",
            name.as_string())));
    const core::JsonIn values = in.item(1);
    if (values.kind() != Kind::Array) return base::fail(values.invalid_type("a sequence"));
    FilterEntry entry{*field, {}};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const core::JsonIn v = values.item(i);
        if (v.kind() != Kind::String) return base::fail(v.invalid_type("a string"));
        entry.values.push_back(v.as_string());
    }
    return entry;
}

// Entries stay in input order, and two entries for the same field are kept apart rather than
// merged. An empty array gives an empty list, not an error.
base::Result<std::vector<FilterEntry>> read_fields(const core::JsonIn& in) {
    if (in.kind() != Kind::Array) return base::fail(in.invalid_type("a sequence"));
    std::vector<FilterEntry> fields;
    for (std::size_t i = 0; i < in.size(); ++i) {
        auto entry = read_entry(in.item(i));
        if (!entry) return base::fail(entry.error());
        fields.push_back(std::move(*entry));
    }
    return fields;
}

// Null gives no id set, while [] gives a set that is present but empty. The two are different
// filters, so the distinction must survive a round trip. Repeated ids collapse into one.
base::Result<std::optional<std::unordered_set<TrackId>>> read_ids(const core::JsonIn& in) {
    if (in.kind() == Kind::Null) return std::optional<std::unordered_set<TrackId>>{};
    if (in.kind() != Kind::Array) return base::fail(in.invalid_type("a sequence"));
    std::unordered_set<TrackId> ids;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const core::JsonIn v = in.item(i);
        if (v.kind() == Kind::Signed) {
            ids.insert(v.as_signed());
        } else if (v.kind() == Kind::Unsigned && v.as_unsigned() <= INT64_MAX) {
            // The bound is checked before the cast so that the id stays the same number:
            // 9223372036854775807 passes, 9223372036854775808 fails as an invalid value.
            ids.insert(static_cast<TrackId>(v.as_unsigned()));
        } else if (v.kind() == Kind::Unsigned) {
            return base::fail(v.invalid_value("i64"));
        } else {
            return base::fail(v.invalid_type("i64"));
        }
    }
    return std::optional<std::unordered_set<TrackId>>(std::move(ids));
}

}  // namespace

// Entries are written as [name, values] pairs in their stored order. Both keys are present in the
// output, with ids as null when the filter has no id set.
core::Json filter_set_to_json(const FilterSet& filter) {
    core::Json fields = core::Json::array();
    for (const auto& e : filter.fields)
        fields.push_back(core::Json::array({filter_field_name(e.field), e.values}));
    core::Json ids = nullptr;
    if (filter.ids) {
        // An unordered set has no fixed iteration order, so the ids are copied and sorted; equal
        // sets then give the same output.
        std::vector<TrackId> sorted(filter.ids->begin(), filter.ids->end());
        std::sort(sorted.begin(), sorted.end());
        ids = sorted;
    }
    core::Json out = core::Json::object();
    out["fields"] = std::move(fields);
    out["ids"] = std::move(ids);
    return out;
}

// In the array form both elements are required and their position decides their meaning. In the
// object form the keys may come in either order.
base::Result<FilterSet> read_filter_set(const core::JsonIn& in) {
    FilterSet filter;
    if (in.kind() == Kind::Array) {
        if (in.size() != 2)
            return base::fail(in.error(
                fmt::format("invalid length {}, expected struct FilterSet with 2 elements",
                            in.size())));
        auto fields = read_fields(in.item(0));
        if (!fields) return base::fail(fields.error());
        auto ids = read_ids(in.item(1));
        if (!ids) return base::fail(ids.error());
        return FilterSet{std::move(*fields), std::move(*ids)};
    }
    if (in.kind() != Kind::Object) return base::fail(in.invalid_type("struct FilterSet"));
    // These flags record that a key occurred, which the values can't show: an empty list or a null
    // may have been read from the input.
    bool seen_fields = false;
    bool seen_ids = false;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const std::string& key = in.key(i);
        if (key == "fields") {
            if (seen_fields) return base::fail(in.error_at_key(i, "duplicate field `fields`"));
            seen_fields = true;
            auto fields = read_fields(in.item(i));
            if (!fields) return base::fail(fields.error());
            filter.fields = std::move(*fields);
        } else if (key == "ids") {
            if (seen_ids) return base::fail(in.error_at_key(i, "duplicate field `ids`"));
            seen_ids = true;
            auto ids = read_ids(in.item(i));
            if (!ids) return base::fail(ids.error());
            filter.ids = std::move(*ids);
        }
    }
    // Only "fields" is mandatory. An object without "ids" reads like one with null there, since
    // filter.ids starts out as none.
    if (!seen_fields) return base::fail(in.error("missing field `fields`"));
    return filter;
}

// The tree only has to live until the return, because the resulting filter owns its strings and
// ids.
base::Result<FilterSet> filter_set_from_text(std::string_view text) {
    auto tree = core::parse_text_tree(text);
    if (!tree) return base::fail(tree.error());
    return read_filter_set(core::JsonIn(*tree));
}

}  // namespace zyv::library
