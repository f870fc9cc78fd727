/*
 * Creates the box with its placeholder and turns the box's integer event signal into a typed
 * callback that carries the current text.
 */
#include "panel_api/query/search_input.h"

#include "i18n/messages.h"

namespace zyv::panel_api::query {

SearchBox* query_search_input(QObject* owner,
                              std::function<void(SearchBoxEvent, const std::string&)> on_event) {
    auto* box = new SearchBox(owner);
    box->set_placeholder_id("query-search");
    // Capturing the raw box pointer holds up because the box is the sender: the connection ends
    // with it.
    QObject::connect(box, &SearchBox::box_event, owner,
                     [box, on_event = std::move(on_event)](int kind) {
                         if (on_event) on_event(SearchBoxEvent(kind), box->text());
                     });
    return box;
}

}  // namespace zyv::panel_api::query
