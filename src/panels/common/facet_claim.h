#pragma once
// The values a panel's picks put into one facet of the shared filter (an
// artist grid's artists, the folder tree's scope), kept so that they go with
// the panel: once it is closed nothing on screen shows them picked, and every
// list following the shared search would stay narrowed to them. UI thread.

#include <optional>
#include <string>
#include <vector>

#include "library/projection/filter_set.h"
#include "panel_api/query/shared_query.h"

namespace zyv::panels {

class FacetClaim {
public:
    /// The panel wrote `values` into `field` (none: it left the facet).
    void note(zyv::library::FilterField field, std::vector<std::string> values) {
        if (values.empty())
            claim_.reset();
        else
            claim_ = zyv::library::FilterEntry{field, std::move(values)};
    }
    void forget() { claim_.reset(); }

    /// Takes the facet out of `query`'s filter while it still holds exactly
    /// what the panel wrote: values another panel has put there since stay.
    void release(panel_api::query::SharedQuery* query) {
        if (!claim_ || !query || !query->filter()) return;
        const auto claim = std::move(*claim_);
        claim_.reset();
        if (zyv::library::filter_values_for(*query->filter(), claim.field) != claim.values) return;
        zyv::library::FilterSet next = *query->filter();
        zyv::library::clear_filter_column(next, claim.field);
        query->set_filter(std::move(next));
    }

private:
    std::optional<zyv::library::FilterEntry> claim_;
};

}  // namespace zyv::panels
