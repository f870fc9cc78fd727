// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/keymap/keymap.h"

#include "base/log.h"
#include "core/store/settings_store.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/actions/keymap_rows.h"

namespace zyv::keymap {
namespace {

namespace keys = panel_kit::keys;

// `base` is what `init` found and `carried` what other code bound later; both go into every
// rebuild. `installed` is how many bindings the dispatcher held after the last rebuild, so entries
// from that index on are new.
struct KeymapState {
    std::vector<panel_kit::KeyBindingSpec> base;
    std::vector<panel_kit::KeyBindingSpec> carried;
    std::size_t installed = 0;
    bool initialised = false;
};
KeymapState& state() {
    static KeymapState s;
    return s;
}

std::string debug_form(const panel_kit::KeyBindingSpec& b) {
    return "KeyBinding { keys: \"" + b.keys +
           "\", context: " + (b.context ? "\"" + *b.context + "\"" : std::string("None")) +
           ", action: " + b.action + " }";
}

// Runs its body once per process. Both `init` and each rebuild call it, so a rebuild that comes
// first still has the rows registered.
void install_rows() {
    static bool done = false;
    if (done) return;
    done = true;
    std::vector<panel_kit::KeymapRowInfo> rows;
    for (const KeymapRow& row : keymap_table())
        rows.push_back({std::string(row.id), std::string(row.action), row.by_id_blocked(),
                        std::uint8_t(row.group)});
    panel_kit::install_keymap_rows(std::move(rows));
    // Tooltips ask by action name.
    panel_kit::set_key_binding_lookup([](std::string_view action, std::string_view) {
        return panel_kit::shortcut_label_for_action(action);
    });
}

}  // namespace

// Only the first chord of the text is judged. For `ab_repeat`, "l" stays in the guarded context
// while "ctrl-shift-l" moves to the workspace one. Text that does not parse keeps the row's
// context.
std::optional<std::string> effective_context(const std::optional<std::string>& row_context,
                                             std::string_view text) {
    if (!row_context || (*row_context != kGuardedContext && *row_context != kGuardedNavContext))
        return row_context;
    auto pieces = keys::keystroke_pieces(text);
    if (pieces.empty()) return row_context;
    auto chord = keys::parse_chord(pieces.front());
    if (!chord) return row_context;
    if (chord->has(keys::kCtrl) || chord->has(keys::kAlt) || chord->has(keys::kSuper) ||
        chord->has(keys::kFn))
        return std::string(kWorkspaceContext);
    return row_context;
}

// The whole text must parse, or this one key is skipped; the row's other keys still bind.
std::optional<panel_kit::KeyBindingSpec> binding_for(const KeymapRow& row, std::string_view text) {
    if (!keys::parse_keystroke(text)) return std::nullopt;
    return panel_kit::KeyBindingSpec{std::string(text), std::string(row.action),
                                     effective_context(row.context_text(), text)};
}

// Lookup goes from row to override, so an override whose id matches no row has no effect.
std::vector<std::string> effective_keys(const KeymapRow& row, const Overrides& overrides) {
    if (auto it = overrides.find(std::string(row.id)); it != overrides.end()) return it->second;
    return row.defaults();
}

// Must run once, after the base bindings exist: a second call would take the table's own bindings
// into `base` and install them twice. Setting `installed` to the base size keeps the first build
// from treating them as strays.
void init() {
    install_rows();
    auto& dispatcher = panel_kit::KeyDispatcher::instance();
    KeymapState& s = state();
    s.base = dispatcher.bindings();
    s.carried.clear();
    s.installed = s.base.size();
    s.initialised = true;
    build_key_bindings();
}

void build_key_bindings() {
    build_key_bindings(core::load_settings().keymap);
}

void build_key_bindings(const Overrides& overrides) {
    install_rows();
    auto& dispatcher = panel_kit::KeyDispatcher::instance();
    KeymapState& s = state();
    const auto& current = dispatcher.bindings();
    // If the last rebuild left 150 bindings, one added since sits at index 150. It is logged and
    // kept here, and falls below `installed` afterwards, so later rebuilds carry it without a
    // second warning.
    for (std::size_t i = s.installed; i < current.size(); ++i) {
        base::log_warn(kKeymapTarget,
                       "keymap: {} was bound outside keymap after keymap::init; carried through "
                       "the rebind, but it belongs in keymap::fixed",
                       debug_form(current[i]));
        s.carried.push_back(current[i]);
    }

    // Starting from `base` rather than from the current bindings makes keys of a dropped override
    // disappear. The order is base, fixed, table rows, carried.
    std::vector<panel_kit::KeyBindingSpec> list = s.base;
    for (const FixedBinding& f : fixed_bindings())
        list.push_back({std::string(f.keys), std::string(f.action), std::string(f.context)});

    std::map<std::string, std::string> labels;
    for (const KeymapRow& row : keymap_table()) {
        const std::vector<std::string> keys_of_row = effective_keys(row, overrides);
        // An unbound row gets no shortcut text, and a row with several keys shows only its first.
        if (!keys_of_row.empty()) labels[std::string(row.id)] = keys_of_row.front();
        for (const std::string& text : keys_of_row)
            if (auto b = binding_for(row, text)) list.push_back(std::move(*b));
    }
    panel_kit::set_shortcut_texts(std::move(labels));
    list.insert(list.end(), s.carried.begin(), s.carried.end());
    s.installed = list.size();
    dispatcher.replace_bindings(std::move(list));
    // A spec the dispatcher could not parse is dropped there; count what it
    // holds so the next rebuild finds exactly what was added since.
    s.installed = dispatcher.bindings().size();
}

std::size_t installed_count() {
    return state().installed;
}

}  // namespace zyv::keymap
