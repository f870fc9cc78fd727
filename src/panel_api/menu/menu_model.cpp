/*
 * Serves a finished entry list to the view as rows and turns key presses and clicks into
 * highlights, outcomes and actions. The constructor builds one child model per submenu,
 * recursively, so each open level has its own model and its own highlight. Entries do not change
 * afterwards; only the highlight and the answers of the `checked` functions do. A click runs the
 * entry's action first and then emits `triggered`, which climbs from child to parent up to the top
 * model.
 */
#include "panel_api/menu/menu_model.h"

namespace zyv::panel_api {

MenuModel::MenuModel(Menu menu, QObject* parent) : MenuModel(std::move(menu.entries()), parent) {}

MenuModel::MenuModel(std::vector<MenuEntry> entries, QObject* parent)
    : QAbstractListModel(parent), entries_(std::move(entries)) {
    // `submenus_` gets one element per entry, null where there is no submenu, so the same row
    // number indexes both vectors.
    submenus_.reserve(entries_.size());
    for (auto& e : entries_) {
        MenuModel* child = nullptr;
        if (e.kind == MenuEntry::Kind::Submenu) {
            // The nested entries move into the child, which leaves `submenu` empty in this level's
            // copy; from here on they are reached through the child model. Passing `this` as
            // parent ties the child's lifetime to this level.
            child = new MenuModel(std::move(e.submenu), this);
            connect(child, &MenuModel::triggered, this, &MenuModel::triggered);
            // An owner that notifies redraws the marks of its submenu; the
            // connection ends with either object.
            if (e.watch && e.watch->metaObject()->indexOfSignal("changed()") >= 0)
                connect(e.watch, SIGNAL(changed()), child, SLOT(refresh_checks_slot()));
        }
        submenus_.push_back(child);
    }
}

int MenuModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a row is being asked for its children; the list is flat, so it has
    // none.
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant MenuModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(entries_.size())) return {};
    const MenuEntry& e = entries_[std::size_t(index.row())];
    switch (role) {
        case IdRole: return QString::fromStdString(e.id);
        case LabelRole: return QString::fromStdString(e.label);
        case IconRole: return QString::fromStdString(e.icon);
        case EnabledRole: return e.enabled;
        case TooltipRole: return QString::fromStdString(e.tooltip);
        case KindRole:
            return e.kind == MenuEntry::Kind::Separator ? QStringLiteral("separator")
                   : e.kind == MenuEntry::Kind::Submenu ? QStringLiteral("submenu")
                   : e.kind == MenuEntry::Kind::Header  ? QStringLiteral("header")
                   : e.switch_row                       ? QStringLiteral("switch")
                                                        : QStringLiteral("action");
        case SubmenuRole: return QVariant::fromValue<QObject*>(submenus_[std::size_t(index.row())]);
        // `checked` is called on each read and nothing is cached, which is why `refresh_checks`
        // only has to announce a change for the marks to be asked again.
        case CheckRole: return e.checked ? (e.checked() ? 2 : 1) : 0;
        case TrailIconRole: return QString::fromStdString(e.trail_icon);
        default: return {};
    }
}

QHash<int, QByteArray> MenuModel::roleNames() const {
    return {{IdRole, "entryId"},      {LabelRole, "label"},     {IconRole, "icon"},
            {EnabledRole, "enabled"}, {TooltipRole, "tooltip"}, {KindRole, "kind"},
            {SubmenuRole, "submenu"}, {CheckRole, "check"},     {TrailIconRole, "trailIcon"}};
}

bool MenuModel::activate(int row) {
    if (row < 0 || row >= int(entries_.size())) return false;
    const bool ran = panel_api::activate(entries_[std::size_t(row)]);
    if (ran) Q_EMIT triggered();
    return ran;
}

MenuModel* MenuModel::submenu_at(int row) const {
    if (row < 0 || row >= int(submenus_.size())) return nullptr;
    return submenus_[std::size_t(row)];
}

void MenuModel::refresh_checks() {
    // Without rows there is no valid first or last index to report.
    if (entries_.empty()) return;
    Q_EMIT dataChanged(index(0), index(int(entries_.size()) - 1), {CheckRole});
}

bool MenuModel::selectable(int row) const {
    if (row < 0 || row >= int(entries_.size())) return false;
    const MenuEntry& e = entries_[std::size_t(row)];
    return e.kind != MenuEntry::Kind::Separator && e.kind != MenuEntry::Kind::Header && e.enabled;
}

int MenuModel::step(int from, int delta) const {
    const int n = int(entries_.size());
    int row = from;
    for (int tries = 0; tries < n; ++tries) {
        // The added `n` is needed because C++ `%` keeps the sign: with 4 rows, Up from row 0 gives
        // -1 % 4 = -1, then -1 + 4 = 3, the last row. Starting points outside the list work too:
        // -1 with delta 1 lands on 0, and 4 with delta -1 lands on 3. After `n` tries every row
        // has been seen once, and an empty list never reaches the division.
        row = ((row + delta) % n + n) % n;
        if (selectable(row)) return row;
    }
    return -1;
}

void MenuModel::set_highlighted(int row) {
    // Passing -1 also ends up here, since `selectable` rejects it, so that is the way to clear the
    // highlight.
    if (!selectable(row)) row = -1;
    if (row == highlighted_) return;
    highlighted_ = row;
    Q_EMIT highlighted_changed();
}

void MenuModel::highlightFirst() {
    set_highlighted(step(-1, 1));
}

int MenuModel::key(const QString& name, bool nested) {
    // `selectable` comes first because it rejects -1; the index into `entries_` would otherwise be
    // out of range when nothing is highlighted.
    const bool on_submenu = selectable(highlighted_) &&
                            entries_[std::size_t(highlighted_)].kind == MenuEntry::Kind::Submenu;
    if (name == QLatin1String("up") || name == QLatin1String("down")) {
        const int delta = name == QLatin1String("up") ? -1 : 1;
        // With nothing highlighted, Down starts at the top and Up at the bottom.
        const int from = highlighted_ >= 0 ? highlighted_ : delta > 0 ? -1 : int(entries_.size());
        set_highlighted(step(from, delta));
        // Reported even when no row could be chosen and the highlight is none, so the key does not
        // count as ignored.
        return KeyMoved;
    }
    if (name == QLatin1String("home")) {
        set_highlighted(step(-1, 1));
        return KeyMoved;
    }
    if (name == QLatin1String("end")) {
        set_highlighted(step(int(entries_.size()), -1));
        return KeyMoved;
    }
    if (name == QLatin1String("right")) return on_submenu ? KeyOpensSubmenu : KeyIgnored;
    if (name == QLatin1String("left")) return nested ? KeyClosesLevel : KeyIgnored;
    if (name == QLatin1String("escape")) return KeyClosesLevel;
    if (name == QLatin1String("enter") || name == QLatin1String("space")) {
        if (on_submenu) return KeyOpensSubmenu;
        // With no highlight this passes -1, which `activate` turns down, so the key is ignored and
        // the menu stays open.
        return activate(highlighted_) ? KeyRan : KeyIgnored;
    }
    return KeyIgnored;
}

int MenuModel::rowOf(const QString& id) const {
    const std::string wanted = id.toStdString();
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == wanted) return int(i);
    return -1;
}

}  // namespace zyv::panel_api
