#include "app/settings_window/window_items.h"

namespace zyv::settings_window {

void WindowItems::set(std::vector<Item> next, std::map<QString, QVariantMap> extras) {
    // Before the rows: a kept row's changed signal reads its new map.
    extras_ = std::move(extras);
    set_items(std::move(next));
}

QVariantMap WindowItems::extra(const QString& key) const {
    auto it = extras_.find(key);
    return it == extras_.end() ? QVariantMap{} : it->second;
}

QVariant WindowItems::data(const QModelIndex& index, int role) const {
    if (role != ExtraRole) return panel_api::SettingsItems::data(index, role);
    if (!index.isValid() || index.row() >= rowCount()) return {};
    return extra(items()[std::size_t(index.row())].key);
}

QHash<int, QByteArray> WindowItems::roleNames() const {
    auto names = panel_api::SettingsItems::roleNames();
    names.insert(ExtraRole, "extra");
    return names;
}

}  // namespace zyv::settings_window
