#pragma once
// Installs every key binding of the program: the bindings that existed when
// the keymap started, the dialogs' fixed ones, the table's rows with the
// user's overrides from settings.json, and anything other code bound since
// (carried along, with a warning). The first key of each row becomes its
// shortcut text for menus and tooltips. UI thread.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/keymap/keymap_table.h"
#include "panel_kit/actions/key_dispatcher.h"

namespace zyv::keymap {

/// Log target of the keymap's messages.
inline constexpr std::string_view kKeymapTarget = "zyv::keymap";

using Overrides = std::map<std::string, std::vector<std::string>>;

/// The context a binding of `row_context` with `text` gets: a guarded row's
/// chord that holds Control, Alt, Super or Fn works in the whole workspace,
/// even in a search field (Shift alone does not count).
std::optional<std::string> effective_context(const std::optional<std::string>& row_context,
                                             std::string_view text);
/// One binding of the row for `text`; none when a chord does not parse.
std::optional<panel_kit::KeyBindingSpec> binding_for(const KeymapRow& row, std::string_view text);
/// The row's keys under the overrides: the overridden list when the id is
/// present (empty: unbound), else the defaults.
std::vector<std::string> effective_keys(const KeymapRow& row, const Overrides& overrides);

/// Records the bindings installed so far as the base and builds once.
void init();
/// Rebuilds every binding with the overrides stored in settings.json.
void build_key_bindings();
/// The same with given overrides (the rebuild reads the store for them).
void build_key_bindings(const Overrides& overrides);
/// Bindings the last rebuild installed.
std::size_t installed_count();

}  // namespace zyv::keymap
