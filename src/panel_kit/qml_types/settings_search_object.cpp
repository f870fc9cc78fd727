/*
 * Keeps the query and its parsed search in step, parsing once per change so that each match only
 * reads the result.
 */
#include "panel_kit/qml_types/settings_search_object.h"

#include <string>
#include <vector>

namespace zyv::panel_kit {

void SettingsSearchObject::setQuery(const QString& query) {
    if (query == query_) return;
    query_ = query;
    search_ = settings_search(query.toStdString());
    Q_EMIT changed();
}

bool SettingsSearchObject::matches(const QStringList& texts) const {
    std::vector<std::string> owned;
    owned.reserve(std::size_t(texts.size()));
    for (const auto& t : texts) owned.push_back(t.toStdString());
    // The views borrow from `owned`, which must be complete before and outlive them.
    const std::vector<std::string_view> views(owned.begin(), owned.end());
    return search_matches(search_, views);
}

}  // namespace zyv::panel_kit
