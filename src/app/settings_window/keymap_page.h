#pragma once
// The Keymap page: every action of the keymap table in its group, with its
// chords as chips, the clash lines, the buttons that record, remove and
// reset chords, and the Defaults section (every chord back, undo the last
// reset). A chord is recorded from the next key pressed in the settings
// window: the recorder sees it before the bindings. UI thread.

#include <QObject>
#include <QPointer>

#include <string>
#include <string_view>

#include "app/keymap/keymap_table.h"
#include "app/settings_window/settings_window.h"
#include "panel_kit/actions/key_chord.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/rows/settings_search.h"

class QWindow;

namespace zyv::settings_window {

void keymap_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// The stored text of a recorded keystroke: its modifiers in the order fn,
/// ctrl, alt, super, shift, each followed by "-", then the key.
std::string recorded_chord_text(const panel_kit::keys::Chord& chord);

/// Starts recording for the action `id` (another action's recording ends).
void start_chord_recording(SettingsWindow& w, std::string_view id);
void cancel_chord_recording(SettingsWindow& w);
/// A key pressed in the window. While nothing records: not taken. A key that
/// names no chord (a modifier alone) keeps the recording; Escape without a
/// modifier ends it; any other chord ends it and is added to the action.
/// Every key is taken while recording, so no binding fires meanwhile.
bool record_chord_key(SettingsWindow& w, const panel_kit::KeyInput& key);
/// Removes one chord of the action; the undo of the last reset is dropped.
void remove_chord(SettingsWindow& w, std::string_view id, std::string_view chord);

/// The settings window's keystroke observer: hooks of `window` that hand
/// every key to record_chord_key first. Owned by the controller; removes
/// its hooks when either goes.
class ChordRecorder : public QObject, public panel_kit::WindowKeyHooks {
    Q_OBJECT
public:
    ChordRecorder(SettingsWindow& controller, QWindow* window);
    ~ChordRecorder() override;
    bool capture_key(const panel_kit::KeyInput& key) override;

private:
    SettingsWindow& controller_;
    QWindow* window_;  // the key of the hooks, also once the window is gone
    bool hooked_ = true;
};

}  // namespace zyv::settings_window
