#pragma once
// A menu's entries as PopupMenu.qml draws them: one row per entry, a child
// model per submenu. Activating a row runs its action and then says so, so
// the popup closes. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

#include <memory>
#include <vector>

#include "panel_api/menu/menu.h"

namespace zyv::panel_api {

class MenuModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("menus are built in C++")
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        LabelRole,
        IconRole,
        EnabledRole,
        TooltipRole,
        KindRole,
        SubmenuRole,
        /// 0: no check column; 1: unchecked; 2: checked.
        CheckRole,
    };
    explicit MenuModel(Menu menu, QObject* parent = nullptr);
    MenuModel(std::vector<MenuEntry> entries, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Runs the row's action when it is an enabled action entry, then
    /// `triggered` (on this model and its parents).
    Q_INVOKABLE bool activate(int row);
    /// The row of the entry with this id, or -1.
    Q_INVOKABLE int rowOf(const QString& id) const;
    /// The model of the submenu in `row`, or null.
    MenuModel* submenu_at(int row) const;
    /// Asks the check marks again (the watched owner changed).
    void refresh_checks();

Q_SIGNALS:
    void triggered();

private Q_SLOTS:
    void refresh_checks_slot() { refresh_checks(); }

private:
    std::vector<MenuEntry> entries_;
    std::vector<MenuModel*> submenus_;  // one per row, null for non-submenus; children of this
};

}  // namespace zyv::panel_api
