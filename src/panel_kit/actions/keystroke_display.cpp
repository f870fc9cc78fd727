/*
 * Builds labels for chords: modifiers in a fixed order, then the key, joined by plus signs.
 * chord_label cuts a text into pieces, parses each one and passes it to keystroke_display.
 * key_display takes the key's word from a message table or falls back to upper-casing its first
 * character.
 */
#include "panel_kit/actions/keystroke_display.h"

#include <QString>

#include <array>

#include "i18n/messages.h"

namespace zyv::panel_kit {
namespace {

struct KeyMessage {
    std::string_view key;
    std::string_view message;
};
// The message ids match those of kNamedKeys in keystroke.cpp; changing one table alone would make
// the two displays name the same key differently.
constexpr std::array<KeyMessage, 14> kKeyMessages = {{
    {"up", "keymap-key-up"},
    {"down", "keymap-key-down"},
    {"left", "keymap-key-left"},
    {"right", "keymap-key-right"},
    {"home", "keymap-key-home"},
    {"end", "keymap-key-end"},
    {"insert", "keymap-key-insert"},
    {"delete", "keymap-key-delete"},
    {"backspace", "keymap-key-backspace"},
    {"tab", "keymap-key-tab"},
    {"space", "keymap-key-space"},
    {"pageup", "keymap-key-page-up"},
    {"pagedown", "keymap-key-page-down"},
    {"escape", "keymap-key-esc"},
}};

std::string key_display(const std::string& key) {
    for (const auto& k : kKeyMessages)
        if (key == k.key) return i18n::tr(k.message);
    if (key == "enter") return "Enter";
    // The first character upper-cased, the rest as it stands ("f12" is F12).
    const QString text = QString::fromStdString(key);
    if (text.isEmpty()) return key;
    // Two UTF-16 units when the key starts with a surrogate pair, so that the pair is upper-cased
    // whole.
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return (text.left(first).toUpper() + text.mid(first)).toStdString();
}

}  // namespace

std::string keystroke_display(const keys::Chord& chord) {
    std::string out;
    auto add = [&](std::string part) {
        if (!out.empty()) out += "+";
        out += part;
    };
    if (chord.has(keys::kCtrl)) add(i18n::tr("keymap-mod-ctrl"));
    if (chord.has(keys::kAlt)) add(i18n::tr("keymap-mod-alt"));
    if (chord.has(keys::kShift)) add(i18n::tr("keymap-mod-shift"));
    if (chord.has(keys::kSuper)) add(i18n::tr("keymap-mod-super"));
    if (chord.has(keys::kFn)) add(i18n::tr("keymap-mod-fn"));
    add(key_display(chord.key));
    return out;
}

std::string chord_label(std::string_view text) {
    std::string out;
    for (std::string_view piece : keys::keystroke_pieces(text)) {
        if (!out.empty()) out += " ";
        auto chord = keys::parse_chord(piece);
        // A piece that fails to parse does not end the loop; the later ones still get their
        // labels.
        out += chord ? keystroke_display(*chord) : std::string(piece);
    }
    return out;
}

}  // namespace zyv::panel_kit
