/*
 * Supplies the queue panel's default columns, the field table that names its saved keys, and its
 * presets. The defaults come from the column catalogue, so a new QueueConfig follows whatever
 * columns are marked visible there.
 */
#include "panels/queue/queue_config.h"

#include "panel_api/track_ui/track_columns.h"

namespace zyv::panels::queue {

std::vector<std::string> queue_default_columns() {
    return panel_api::visible_column_ids(panel_api::queue_track_columns());
}

const core::Fields<QueueConfig>& QueueConfig::fields() {
    using R = QueueConfig;
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const core::Fields<R> f = {
        core::field("headers", &R::headers), core::field("columns", &R::columns),
        core::field("search", &R::search),   core::field("query_source", &R::query_source),
        core::field("query", &R::query),
    };
    return f;
}

QueueConfig queue_config_default() {
    return QueueConfig{};
}

std::vector<QueuePreset> queue_presets() {
    // Only fields that differ from a new QueueConfig are set; Detailed therefore keeps its
    // headings off.
    QueueConfig albums;
    albums.columns = {"number", "name", "duration"};
    albums.headers = Headers::expanded;
    QueueConfig detailed;
    detailed.columns = {"cover", "number", "name", "artist", "album", "duration", "rating"};
    return {{"queue-preset-albums", std::move(albums)},
            {"queue-preset-detailed", std::move(detailed)}};
}

}  // namespace zyv::panels::queue
