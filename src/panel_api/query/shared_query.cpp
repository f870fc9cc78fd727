#include "panel_api/query/shared_query.h"

namespace zyv::panel_api::query {

void SharedQuery::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Q_EMIT changed();
}

}  // namespace zyv::panel_api::query
