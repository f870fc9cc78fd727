#pragma once
// Start-up's hand-over of the loaded settings to the live state, before any
// window exists, so the first frame already has the saved look.

namespace zyv::core {
struct Settings;
}

namespace zyv::startup {

/// Every live setting once, in a fixed order: theme, language, surface levels,
/// backdrop on all windows, frame, seams, keep theme, art theming, font, font
/// size, ratings, slider look, menubar, decorations, child windows, chrome,
/// resize border, then the preferences from case folding to the ReplayGain
/// mode. UI thread.
void push_live_settings(const core::Settings& settings);

/// Records the desktop's light or dark look as Qt reports it. UI thread, after
/// the application object exists.
void record_os_appearance();

}  // namespace zyv::startup
