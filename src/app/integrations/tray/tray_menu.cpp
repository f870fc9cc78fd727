/*
 * Builds the four entries afresh from two independent flags: `playing` picks only the second
 * label, `has_track` only whether it is enabled; the separator's command is just the default.
 */
#include "app/integrations/tray/tray_menu.h"

#include "i18n/messages.h"

namespace zyv::integrations::tray {

std::array<TrayMenuEntry, 4> tray_menu(bool has_track, bool playing) {
    return {{
        {1, false, i18n::tr("tray-open"), true, TrayCommand::Open},
        {2, false, i18n::tr(playing ? "tray-pause" : "tray-play"), has_track,
         TrayCommand::TogglePlayback},
        {3, true, {}, true, TrayCommand::Open},
        {4, false, i18n::tr("tray-quit"), true, TrayCommand::Quit},
    }};
}

}  // namespace zyv::integrations::tray
