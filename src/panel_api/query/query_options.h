#pragma once
// Where a panel's query options are edited: the "query-search" submenu of its
// popup menu and the query rows of its settings page; and the link from a
// panel's own search box to the shared query. UI thread.

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "panel_api/menu/menu.h"
#include "panel_api/query/query_source.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::panel_api::query {

class SearchBox;

/// The panel's reads and setters of its `search` and `query_source` options.
struct QueryOptionBinding {
    std::function<bool()> search_shown;
    std::function<void(bool)> set_search_shown;
    std::function<QuerySource()> source;
    std::function<void(QuerySource)> set_source;
};

/// The binding of a panel whose configuration holds `search` and
/// `query_source` (its own enum over the shared source's values); `show`
/// turns its search box on or off.
template <class Panel, class Show>
QueryOptionBinding config_query_binding(QPointer<Panel> self, Show show) {
    using Own = std::decay_t<decltype(self->config().query_source)>;
    QueryOptionBinding b;
    b.search_shown = [self] { return self && self->config().search; };
    b.set_search_shown = [self, show](bool on) {
        if (self) show(*self, on);
    };
    b.source = [self] {
        return self ? QuerySource(std::uint8_t(self->config().query_source)) : QuerySource::global;
    };
    b.set_source = [self](QuerySource s) {
        if (self) self->set_query_source(Own(std::uint8_t(s)));
    };
    return b;
}

/// "query-show-search-box", then the three sources in menu order (own,
/// shared, selection), each checked by the panel's current state.
MenuEntry query_search_submenu(QPointer<QObject> owner, QueryOptionBinding binding);

/// One row of the query section of a panel's settings page.
struct QueryRow {
    enum class Kind { Toggle, Select } kind = Kind::Toggle;
    std::string label_id;
    std::vector<std::string> keywords;
    /// Select rows: the offered sources in the page's order (shared first).
    std::vector<QuerySource> choices;
};

/// The rows that pass the section's search, in page order, each counted in
/// the section.
std::vector<QueryRow> query_section_rows(panel_kit::Section& section);

/// A box of a panel whose source is "global" writes each changed text into
/// the shared query; `source` is asked on every change. The link ends with
/// either object.
void link_box_to_shared(SearchBox* box, SharedQuery* shared, std::function<QuerySource()> source);

}  // namespace zyv::panel_api::query
