/*
 * Supplies the default columns and the field table a bookmarks configuration is saved through.
 */
#include "panels/bookmarks/bookmarks_config.h"

#include "panel_api/track_ui/track_columns.h"

namespace zyv::panels::bookmarks {

std::vector<std::string> bookmarks_default_columns() {
    return panel_api::visible_column_ids(panel_api::default_track_columns());
}

const core::Fields<BookmarksConfig>& BookmarksConfig::fields() {
    using R = BookmarksConfig;
    // Built on the first call and then shared, so the returned reference stays valid.
    static const core::Fields<R> f = {core::field("columns", &R::columns)};
    return f;
}

BookmarksConfig bookmarks_config_default() {
    return BookmarksConfig{};
}

}  // namespace zyv::panels::bookmarks
