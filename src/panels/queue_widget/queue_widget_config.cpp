/*
 * Lists the queue widget's two switches with their JSON names in one table, built on first use,
 * and reads a saved configuration through the core codec.
 */
#include "panels/queue_widget/queue_widget_config.h"

namespace zyv::panels::queue_widget {

const core::Fields<QueueWidgetConfig>& QueueWidgetConfig::fields() {
    using R = QueueWidgetConfig;
    static const core::Fields<R> f = {
        core::field("open_on_click", &R::open_on_click),
        core::field("always_modal", &R::always_modal),
    };
    return f;
}

base::Result<QueueWidgetConfig> queue_widget_config_from_json(const core::Json& value) {
    return core::config_from_json<QueueWidgetConfig>(value);
}

}  // namespace zyv::panels::queue_widget
