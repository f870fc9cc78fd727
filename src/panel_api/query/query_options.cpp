/*
 * Builds a panel's query menu and settings rows and ties its search box to the shared query. The
 * menu keeps no state of its own: its entries ask the panel through the binding when they are
 * drawn or clicked, and pass a choice on to its setters. The callbacks check that the panel or the
 * shared query still exists before using it.
 */
#include "panel_api/query/query_options.h"

#include "i18n/messages.h"
#include "panel_api/options/option_submenu.h"
#include "panel_api/query/search_box.h"

namespace zyv::panel_api::query {

MenuEntry query_search_submenu(QPointer<QObject> owner, QueryOptionBinding binding) {
    std::vector<MenuEntry> items;
    {
        MenuEntry e;
        e.id = "query-show-search-box";
        e.label = i18n::tr(e.id);
        e.icon = "icons/eye.svg";
        e.checked = [owner, get = binding.search_shown] { return owner && get && get(); };
        e.action = [owner, get = binding.search_shown, set = binding.set_search_shown] {
            // The state is read at the click rather than when the menu was built, so a box toggled
            // meanwhile flips from what it is now.
            if (owner && get && set) set(!get());
        };
        items.push_back(std::move(e));
    }
    for (auto source : {QuerySource::local, QuerySource::global, QuerySource::selection}) {
        MenuEntry e;
        e.id = query_source_menu_label(source);
        e.label = i18n::tr(e.id);
        e.icon = query_source_icon(source);
        e.checked = [owner, get = binding.source, source] {
            return owner && get && get() == source;
        };
        e.action = [owner, set = binding.set_source, source] {
            if (owner && set) set(source);
        };
        items.push_back(std::move(e));
    }
    return option_submenu("query-search", owner, std::move(items));
}

std::vector<QueryRow> query_section_rows(panel_kit::Section& section) {
    std::vector<QueryRow> rows;
    QueryRow toggle{QueryRow::Kind::Toggle, "query-search-box", {"search", "filter", "query"}, {}};
    // Admission reads the row's keywords and label, so the move into the list must come after it.
    if (panel_kit::section_admit(section, toggle.keywords, i18n::tr(toggle.label_id), std::nullopt))
        rows.push_back(std::move(toggle));
    QueryRow select{QueryRow::Kind::Select,
                    "query-source",
                    {"search", "filter", "query", "shared", "own", "selection"},
                    {QuerySource::global, QuerySource::local, QuerySource::selection}};
    if (panel_kit::section_admit(section, select.keywords, i18n::tr(select.label_id), std::nullopt))
        rows.push_back(std::move(select));
    return rows;
}

void link_box_to_shared(SearchBox* box, SharedQuery* shared, std::function<QuerySource()> source) {
    if (!box || !shared) return;
    QPointer<SharedQuery> target(shared);
    // The box is captured bare since the connection dies with its sender; making `shared` the
    // receiver ends it with that object as well.
    QObject::connect(box, &SearchBox::box_event, shared, [box, target, source](int kind) {
        if (kind != int(SearchBoxEvent::Changed) || !target) return;
        // A missing `source` function counts as global, so the text is written.
        if (source && source() != QuerySource::global) return;
        target->set_text(box->text());
    });
}

}  // namespace zyv::panel_api::query
