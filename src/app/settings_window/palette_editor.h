#pragma once
// The Appearance page's Colors editor: the window's working palette (always
// the one of the theme the program renders), one role edited or reset, the
// palette files it exports and imports, and the Reset, Inverse and Apply
// Song Theme actions. Edits are live at once and stored by the appearance
// saver; an import, a reset or an inverse is stored at once. UI thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/settings_window/settings_window.h"
#include "design/palette.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::settings_window {

/// The built-in palette of the targeted theme.
design::Palette builtin_palette(bool light);

/// Fills the working palette from the stored palette of the theme in force
/// (the window opens).
void load_working_palette(SettingsWindow& w);
/// The theme in force flipped since the last look: the editor follows it,
/// refilled from the live palette of that theme.
void follow_theme(SettingsWindow& w);

/// A palette file: one JSON object of every role as "#rrggbb", keys in byte
/// order, two-space indentation, no newline after the closing brace.
std::string palette_file_text(const design::OverrideMap& map);
/// The members of a palette file; none when the text is not one JSON object
/// of string members (white space around it is allowed; a repeated key keeps
/// its last value).
std::optional<design::OverrideMap> parse_palette_file(std::string_view text);

/// One role's picker changed: a colour sets it, none resets it to the
/// targeted theme's built-in colour. Live, then the debounced save.
void set_palette_token(SettingsWindow& w, std::size_t role, std::optional<design::Color> color);
/// Writes the palette shown (the cover's colours under song theming) to
/// `path` in one atomic write; a failure logs a warning and returns false.
bool write_palette_file(SettingsWindow& w, const std::filesystem::path& path);
/// Builds the targeted theme's built-in palette with the file's colours and
/// makes it the working, live and stored palette; an unusable file changes
/// nothing and returns false.
bool import_palette_file(SettingsWindow& w, const std::filesystem::path& path);
/// The buttons: a save dialog then `write_palette_file`, an open dialog
/// then `import_palette_file` (the window may have closed by then).
void export_palette(SettingsWindow& w);
void import_palette(SettingsWindow& w);

/// Back to the designed defaults: the stored map of the theme is emptied.
void reset_palette(SettingsWindow& w);
/// The targeted theme derived from the other theme's palette.
void inverse_palette(SettingsWindow& w);
/// The palette the cover tints now becomes the theme's own; song theming off.
void apply_song_theme(SettingsWindow& w);

/// The Colors section: its buttons, the locked note and the grid of cells.
void colors_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

}  // namespace zyv::settings_window
