#include "app/settings_window/window_items.h"

namespace zyv::settings_window {

void WindowItems::set(std::vector<Item> next, std::map<QString, QVariantMap> extras) {
    // Before the rows: a kept row's changed signal reads its new map, and
    // tells it apart from the one it showed.
    previous_ = std::move(extras_);
    extras_ = std::move(extras);
    set_items(std::move(next));
    previous_.clear();
}

QVariantMap WindowItems::extra(const QString& key) const {
    auto it = extras_.find(key);
    return it == extras_.end() ? QVariantMap{} : it->second;
}

QVariant WindowItems::role_data(const Item& item, int role, bool before) const {
    if (role != ExtraRole) return panel_api::SettingsItems::role_data(item, role, before);
    const auto& from = before ? previous_ : extras_;
    auto it = from.find(item.key);
    return it == from.end() ? QVariantMap{} : it->second;
}

QHash<int, QByteArray> WindowItems::roleNames() const {
    auto names = panel_api::SettingsItems::roleNames();
    names.insert(ExtraRole, "extra");
    return names;
}

}  // namespace zyv::settings_window
