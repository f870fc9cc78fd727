#pragma once
// Popup menus as plain entry lists. A menu is built anew each time it opens;
// each entry keeps copies of what its click needs. An entry's id is its
// message id and the objectName of the item that draws it (PopupMenu.qml).

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::panel_api {

struct MenuEntry {
    /// A header is a label over the entries below it; it is never chosen.
    enum class Kind { Action, Submenu, Separator, Header };
    Kind kind = Kind::Action;
    std::string id;
    std::string label;  // already looked up
    std::string icon;   // "icons/<name>.svg", or empty
    /// A small icon drawn after the label (the audio mark of kinds that
    /// follow the sound), or empty.
    std::string trail_icon;
    bool enabled = true;
    std::string tooltip;             // shown while hovered, or empty
    std::function<void()> action;    // Action entries; may be empty
    std::vector<MenuEntry> submenu;  // Submenu entries
    /// Entries with a check mark: asked every time the entry is drawn, so the
    /// mark follows the owner's state while the menu stays open.
    std::function<bool()> checked;
    /// An action entry that flips a setting: drawn with a switch showing
    /// `checked` at the row's end instead of a check mark.
    bool switch_row = false;
    /// Submenu entries: whose `changed()` signal redraws the check marks.
    QPointer<QObject> watch;
};

class Menu {
public:
    /// Appends an entry and returns the menu, so builders can chain.
    Menu& add(MenuEntry entry);
    Menu& action(std::string id, std::string label, std::string icon, std::function<void()> run);
    /// An action with a check mark showing `on`. Marked or not, it keeps the
    /// check's room before its label, so the labels of the menu line up.
    Menu& check(std::string id, std::string label, bool on, std::function<void()> run);
    Menu& submenu(std::string id, std::string label, std::string icon, Menu inner);
    /// A separator, only when the menu is not empty and its last entry is not
    /// one already.
    Menu& separator();

    const std::vector<MenuEntry>& entries() const { return entries_; }
    std::vector<MenuEntry>& entries() { return entries_; }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    /// The ids of the top-level entries in order ("-" for a separator).
    std::vector<std::string> ids() const;
    /// The first entry with `id`, searched depth first through submenus.
    const MenuEntry* find(std::string_view id) const;

private:
    std::vector<MenuEntry> entries_;
};

/// Runs the entry's click: its action when it has one and is enabled.
/// Returns whether anything ran.
bool activate(const MenuEntry& entry);

}  // namespace zyv::panel_api
