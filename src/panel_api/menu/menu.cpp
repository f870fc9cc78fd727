/*
 * Builds a menu as a vector of entries and answers lookups and clicks on it. The builder methods
 * fill in one entry each and pass it through `add`, which returns the menu for chaining. What
 * `find` returns points into that vector or a nested one, so a later append may leave it dangling.
 */
#include "panel_api/menu/menu.h"

namespace zyv::panel_api {

namespace {

// An entry is tested before its own submenu, and that submenu before the next sibling, so of two
// entries with the same id the one higher up in the opened-out menu wins.
const MenuEntry* find_in(const std::vector<MenuEntry>& entries, std::string_view id) {
    for (const auto& e : entries) {
        if (e.id == id) return &e;
        if (auto* inner = find_in(e.submenu, id)) return inner;
    }
    return nullptr;
}

}  // namespace

Menu& Menu::add(MenuEntry entry) {
    entries_.push_back(std::move(entry));
    return *this;
}

Menu& Menu::action(std::string id, std::string label, std::string icon, std::function<void()> run) {
    MenuEntry e;
    e.id = std::move(id);
    e.label = std::move(label);
    e.icon = std::move(icon);
    e.action = std::move(run);
    return add(std::move(e));
}

Menu& Menu::check(std::string id, std::string label, bool on, std::function<void()> run) {
    MenuEntry e;
    e.id = std::move(id);
    e.label = std::move(label);
    e.action = std::move(run);
    // Captures the value passed in, so asking again gives the same answer; an entry that must
    // follow changing state needs its own `checked` function.
    e.checked = [on] { return on; };
    return add(std::move(e));
}

Menu& Menu::submenu(std::string id, std::string label, std::string icon, Menu inner) {
    MenuEntry e;
    e.kind = MenuEntry::Kind::Submenu;
    e.id = std::move(id);
    e.label = std::move(label);
    e.icon = std::move(icon);
    e.submenu = std::move(inner.entries_);
    return add(std::move(e));
}

Menu& Menu::separator() {
    if (entries_.empty() || entries_.back().kind == MenuEntry::Kind::Separator) return *this;
    MenuEntry e;
    e.kind = MenuEntry::Kind::Separator;
    return add(std::move(e));
}

std::vector<std::string> Menu::ids() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.kind == MenuEntry::Kind::Separator ? "-" : e.id);
    return out;
}

const MenuEntry* Menu::find(std::string_view id) const {
    return find_in(entries_, id);
}

bool activate(const MenuEntry& entry) {
    if (entry.kind != MenuEntry::Kind::Action || !entry.enabled || !entry.action) return false;
    entry.action();
    return true;
}

}  // namespace zyv::panel_api
