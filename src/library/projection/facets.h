#pragma once
// The value lists of the filter panel's facet columns: the distinct values
// of one attribute over the counted rows with their counts, ordered and
// capped, selected values kept visible, each column's selection narrowing
// the rows the later columns count. Pure; counts on the worker pool.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "library/projection/filter_set.h"
#include "library/projection/projection.h"

namespace zyv::library {

/// Facet column kinds, in the order of their saved names.
enum class FacetKind : std::uint8_t { Artist, AlbumArtist, Album, Genre, Year, Source, Comment };
FilterField facet_filter_field(FacetKind kind) noexcept;

struct FacetValue {
    std::shared_ptr<const std::string> label;
    std::string value;
    std::uint32_t count = 0;
    bool selected = false;
};

struct FacetColumnValues {
    std::vector<FacetValue> values;
    std::size_t hidden = 0;
};

inline constexpr std::size_t facet_cap = 5000;

/// "Unknown" (through the message catalogue) for 0, else the decimal year.
std::string year_label(std::uint16_t year);

std::vector<FacetColumnValues> build_facet_columns(const Projection& p,
                                                   const std::vector<FacetKind>& kinds,
                                                   std::string_view search,
                                                   const FilterSet& selections, bool fold_case);

}  // namespace zyv::library
