#pragma once
// The search field of a settings window (the application's and every
// panel's): a search box with the "query-search" placeholder whose text is
// the query the pages filter their rows by. UI thread.

#include <QObject>

#include <functional>
#include <string>

#include "panel_api/query/search_box.h"

namespace zyv::panel_api::query {

/// A box owned by `owner`; `on_event` runs for every event of the box, the
/// box's text already the query, so the window can draw its pages again.
SearchBox* query_search_input(QObject* owner,
                              std::function<void(SearchBoxEvent, const std::string&)> on_event);

}  // namespace zyv::panel_api::query
