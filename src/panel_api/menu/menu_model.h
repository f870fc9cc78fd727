#pragma once
// A menu's entries as PopupMenu.qml draws them: one row per entry, a child
// model per submenu. Activating a row runs its action and then says so, so
// the popup closes. The keyboard and the pointer share one highlighted row
// per level; what a key does in an open level is decided here and carried
// out by the view. UI thread.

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
    /// The row the keyboard or the pointer stands on; -1 for none.
    Q_PROPERTY(int highlighted READ highlighted WRITE set_highlighted NOTIFY highlighted_changed)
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
        /// The icon after the label, or empty.
        TrailIconRole,
    };
    /// What a key did in an open level.
    enum KeyOutcome {
        KeyIgnored,
        KeyMoved,
        /// The highlighted row's submenu is to open, its first row highlighted.
        KeyOpensSubmenu,
        /// This level is to close (the one below it keeps the keys).
        KeyClosesLevel,
        /// An entry ran; the whole menu closes through `triggered`.
        KeyRan,
    };
    Q_ENUM(KeyOutcome)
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

    int highlighted() const { return highlighted_; }
    /// Rows that cannot be chosen (separators, disabled entries) clear it.
    void set_highlighted(int row);
    /// The first row that can be chosen, or none.
    Q_INVOKABLE void highlightFirst();
    /// A key (the kit's key name: "up", "down", "left", "right", "enter",
    /// "space", "escape", "home", "end") while this level is the innermost
    /// open one; `nested` when it is a submenu. Up and Down move with
    /// wrap-around, Home and End go to the ends; Right, Enter and Space open
    /// a highlighted submenu; Enter and Space run a highlighted entry; Left
    /// closes a submenu; Escape closes the level. A KeyOutcome.
    Q_INVOKABLE int key(const QString& name, bool nested);

Q_SIGNALS:
    void triggered();
    void highlighted_changed();

private Q_SLOTS:
    void refresh_checks_slot() { refresh_checks(); }

private:
    bool selectable(int row) const;
    // The next row that can be chosen from `from` by `delta`, wrapping; -1
    // when there is none.
    int step(int from, int delta) const;
    std::vector<MenuEntry> entries_;
    int highlighted_ = -1;
    std::vector<MenuModel*> submenus_;  // one per row, null for non-submenus; children of this
};

}  // namespace zyv::panel_api
