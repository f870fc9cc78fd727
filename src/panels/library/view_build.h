#pragma once
// One build of the library table's rows: the snapshot of the panel's
// settings a build works from, the build itself (any thread, pure), and the
// resolution of saved collapse names against a projection.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "library/projection/filter_set.h"
#include "library/projection/projection.h"
#include "library/projection/view_rows.h"
#include "panels/library/columns/library_config.h"

namespace zyv::panels::library {

using LibraryView = zyv::library::ViewRows;
using Scores = std::unordered_map<zyv::library::TrackId, float>;

/// What a build reads; shares the projection, row list, filter and scores.
struct ViewRequest {
    std::shared_ptr<const zyv::library::Projection> projection;
    std::shared_ptr<const std::vector<zyv::library::RowIndex>> base;
    std::uint64_t projection_generation = 0;
    std::string text;
    std::shared_ptr<const zyv::library::FilterSet> filter;  // none: no condition
    std::shared_ptr<const Scores> similarity;               // the similarity ordering
    bool similarity_desc = false;
    std::optional<std::pair<zyv::library::SortColumn, bool>> sort;  // field, descending
    bool grouping = false;
    std::uint8_t header_lines = 1;
    columns::GroupBy group_by = columns::GroupBy::album;
    bool group_search_results = true;
    std::optional<columns::CollapseState> collapse;
};

/// The panel's sort key and direction as a request's ordering: "similar"
/// orders by `scores` (none: an empty map), a sortable key by its field.
void set_request_order(ViewRequest& request, const std::optional<std::string>& sort_key,
                       bool descending, std::shared_ptr<const Scores> scores);

zyv::library::ResolvedCollapse resolve_collapse(const columns::CollapseState& state,
                                                columns::GroupBy group,
                                                const zyv::library::Projection& p);

/// The rows of a request. Any thread.
LibraryView run_view_build(const ViewRequest& request);

/// An empty view: no groups, rows or order.
LibraryView empty_view();

}  // namespace zyv::panels::library
