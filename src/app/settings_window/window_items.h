#pragma once
// The settings window's shown items: the rows of the panel settings model,
// and for the window's own elements (notes, tables, buttons, fields, page
// groups) a map of what the element shows, read by SettingsWindowItem.qml.
// UI thread.

#include <QVariantMap>

#include <map>
#include <vector>

#include "panel_api/panel_settings/panel_settings_controller.h"

namespace zyv::settings_window {

class WindowItems : public panel_api::SettingsItems {
    Q_OBJECT
public:
    // Far above the base roles, which grow as the row model does.
    enum ExtraRoles { ExtraRole = Qt::UserRole + 512 };
    using panel_api::SettingsItems::SettingsItems;

    /// Takes `next`; `extras` by item key, read by the element of that item.
    void set(std::vector<Item> next, std::map<QString, QVariantMap> extras);
    QVariantMap extra(const QString& key) const;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant role_data(const Item& item, int role, bool before) const override;

private:
    std::map<QString, QVariantMap> extras_;
    /// While `set` runs: the extras the items showed before it.
    std::map<QString, QVariantMap> previous_;
};

}  // namespace zyv::settings_window
