/*
 * Tests tracks against a filter in which the values of one field are alternatives, all fields must
 * hold, and an optional id set restricts further. For a whole projection the values are compared
 * once per distinct pool entry, which gives a flag table per field, and each row then needs one
 * lookup per field. A single entry is compared directly instead. A field without values restricts
 * nothing in either path, and toggling leaves no such field behind.
 */
#include "library/projection/filter_set.h"

#include <algorithm>

#include <oneapi/tbb/parallel_for.h>

#include "library/projection/row_lists.h"
#include "library/projection/row_view.h"
#include "library/projection/text_helpers.h"

namespace zyv::library {
namespace {

struct Resolved {
    FilterField field;
    std::vector<std::uint8_t> flags;  // per pool entry, or per year value
};

// One match is enough, so the search stops at the first. The cost depends on distinct names times
// values, not on the number of rows.
std::vector<std::uint8_t> per_entry(const std::vector<std::string>& names,
                                    const std::vector<std::string>& values,
                                    bool (*matches)(std::string_view, std::string_view, bool),
                                    bool fold) {
    std::vector<std::uint8_t> flags(names.size(), 0);
    for (std::size_t i = 0; i < names.size(); ++i)
        for (const auto& v : values)
            if (matches(names[i], v, fold)) {
                flags[i] = 1;
                break;
            }
    return flags;
}

// The unused flag only fits the shared signature: folders and sources are compared byte for byte
// even when the projection folds case.
bool folder_match(std::string_view name, std::string_view value, bool) {
    return folder_selected(name, value);
}
bool byte_match(std::string_view name, std::string_view value, bool) { return name == value; }

Resolved resolve(const Projection& p, const FilterEntry& e) {
    const bool fold = p.folds_case;
    switch (e.field) {
        case FilterField::Artist:
            return {e.field, selection_flags(p.artist_pool.names, e.values, fold)};
        case FilterField::AlbumArtist:
            return {e.field, selection_flags(p.album_artist_pool.names, e.values, fold)};
        case FilterField::Album:
            return {e.field, selection_flags(p.album_pool.names, e.values, fold)};
        case FilterField::Genre:
            return {e.field, per_entry(p.genre_pool.names, e.values, genre_value_matches, fold)};
        case FilterField::Year: {
            // A value that is no year sets no flag. If none of the values parses, the table stays
            // zero and no row passes.
            std::vector<std::uint8_t> flags(65536, 0);
            for (const auto& v : e.values)
                if (auto y = filter_year_value(v)) flags[*y] = 1;
            return {e.field, std::move(flags)};
        }
        case FilterField::Folder:
            return {e.field, per_entry(p.folder_pool.names, e.values, folder_match, fold)};
        case FilterField::Source:
            return {e.field, per_entry(p.source_pool.names, e.values, byte_match, fold)};
        case FilterField::Comment:
            return {e.field,
                    per_entry(p.comment_pool.names, e.values, comment_value_matches, fold)};
    }
    return {e.field, {}};
}

// Gives the index into the flag table that resolve() built for the same field, so both switches
// must use the same pool for each field.
PoolId row_key(const Projection& p, FilterField f, RowIndex r) {
    switch (f) {
        case FilterField::Artist: return p.artist[r];
        case FilterField::AlbumArtist: return p.album_artist[r];
        case FilterField::Album: return p.album[r];
        case FilterField::Genre: return p.genre[r];
        case FilterField::Year: return p.year[r];
        case FilterField::Folder: return p.folder[r];
        case FilterField::Source: return p.source[r];
        case FilterField::Comment: return row_comment_id(p, r);
    }
    return 0;
}

template <class F>
void for_each_part(std::string_view text, F&& f) {
    // Running one past the end closes the last part, so an empty text still yields one empty part.
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ';' || text[i] == ',') {
            f(trim_white_space(text.substr(start, i - start)));
            start = i + 1;
        }
    }
}

}  // namespace

std::optional<std::uint16_t> filter_year_value(std::string_view v) {
    if (v.empty() || v == "+" || v == "-") return std::nullopt;
    if (v.front() == '+') v.remove_prefix(1);
    if (v.empty()) return std::nullopt;
    std::uint32_t n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return std::nullopt;
        // Checking the bound after each digit keeps n at 655359 or less before it is tested, so
        // long inputs cannot wrap. "+1999" gives 1999; "-5" and "65536" give none.
        n = n * 10 + static_cast<std::uint32_t>(c - '0');
        if (n > 65535) return std::nullopt;
    }
    return static_cast<std::uint16_t>(n);
}

// Selects the folder itself and what lies below it: "rock" takes "rock/live" but not "rocks",
// where the next character is no slash. An empty value takes the empty folder and those that begin
// with a slash.
bool folder_selected(std::string_view folder, std::string_view value) {
    if (!folder.starts_with(value)) return false;
    return folder.size() == value.size() || folder[value.size()] == '/';
}

// An empty value stands for a comment without content, such as "; ,". Any other value must equal a
// whole trimmed part: "live" matches "demo; live" but not "live set". A value that itself contains
// a separator therefore matches nothing.
bool comment_value_matches(std::string_view comment, std::string_view value, bool fold) {
    bool any_part = false;
    bool hit = false;
    for_each_part(comment, [&](std::string_view part) {
        if (part.empty()) return;
        any_part = true;
        if (!value.empty() && text_eq(part, value, fold)) hit = true;
    });
    return value.empty() ? !any_part : hit;
}

// None means that there is no filter, which differs from a mask of zeros. An id set that is
// present but empty counts as a filter and lets no row through.
std::optional<std::vector<std::uint8_t>> apply_filter(const Projection& p,
                                                      const FilterSet& filter) {
    if (filter_is_empty(filter)) return std::nullopt;
    std::vector<Resolved> resolved;
    // A field without values would resolve to a table of zeros and reject every row, so it is
    // skipped.
    for (const auto& e : filter.fields)
        if (!e.values.empty()) resolved.push_back(resolve(p, e));
    const std::size_t n = p.row_count();
    std::vector<std::uint8_t> mask(n, 0);
    // Tasks write different elements of the mask without locking. That works for whole bytes but
    // would not for the packed bits of a vector<bool>.
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, n, row_block),
                      [&](const tbb::blocked_range<std::size_t>& range) {
                          for (std::size_t i = range.begin(); i < range.end(); ++i) {
                              const auto r = static_cast<RowIndex>(i);
                              if (!is_library_row(p, r)) continue;
                              if (filter.ids && !filter.ids->contains(p.ids[r])) continue;
                              bool pass = true;
                              for (const auto& res : resolved) {
                                  if (!res.flags[row_key(p, res.field, r)]) {
                                      pass = false;
                                      break;
                                  }
                              }
                              mask[i] = pass;
                          }
                      });
    return mask;
}

void clear_filter_column(FilterSet& filter, FilterField field) {
    std::erase_if(filter.fields, [&](const FilterEntry& e) { return e.field == field; });
}

// Values are compared byte for byte, so toggling "ROCK" while "rock" is set adds a second value
// instead of removing the first.
void toggle_filter_value(FilterSet& filter, FilterField field, std::string_view value) {
    auto it = std::find_if(filter.fields.begin(), filter.fields.end(),
                           [&](const FilterEntry& e) { return e.field == field; });
    if (it == filter.fields.end()) {
        filter.fields.push_back(FilterEntry{field, {std::string(value)}});
    } else if (auto v = std::find(it->values.begin(), it->values.end(), value);
               v != it->values.end()) {
        it->values.erase(v);
    } else {
        it->values.emplace_back(value);
    }
    // Taking away the last value removes the field as well, so the filter can count as empty
    // again.
    std::erase_if(filter.fields, [](const FilterEntry& e) { return e.values.empty(); });
}

std::vector<std::string> filter_values_for(const FilterSet& filter, FilterField field) {
    for (const auto& e : filter.fields)
        if (e.field == field) return e.values;
    return {};
}

bool filter_fields_empty(const FilterSet& filter) {
    return std::all_of(filter.fields.begin(), filter.fields.end(),
                       [](const FilterEntry& e) { return e.values.empty(); });
}

bool filter_is_empty(const FilterSet& filter) {
    return !filter.ids && filter_fields_empty(filter);
}

// An entry without a track id fails as soon as the filter has an id set.
bool entry_matches_filter(const FilterSet& filter, const EntryFields& e, bool fold) {
    if (filter.ids && (!e.track_id || !filter.ids->contains(*e.track_id))) return false;
    for (const auto& entry : filter.fields) {
        if (entry.values.empty()) continue;
        bool hit = false;
        for (const auto& v : entry.values) {
            switch (entry.field) {
                case FilterField::Artist: hit = text_eq(e.artist, v, fold); break;
                case FilterField::AlbumArtist: hit = text_eq(e.album_artist, v, fold); break;
                case FilterField::Album: hit = text_eq(e.album, v, fold); break;
                case FilterField::Genre: hit = genre_value_matches(e.genre, v, fold); break;
                case FilterField::Year: hit = v == number_text(e.year); break;
                case FilterField::Folder: hit = folder_selected(entry_folder(e.path), v); break;
                case FilterField::Source: hit = e.source == v; break;
                // Comments are not compared here, so a comment field with values rejects the
                // entry.
                case FilterField::Comment: hit = false; break;
            }
            if (hit) break;
        }
        if (!hit) return false;
    }
    return true;
}

}  // namespace zyv::library
