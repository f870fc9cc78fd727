/*
 * Selects the locale before requesting the redraw, so windows repaint in the new language.
 */
#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "i18n/locales.h"

namespace zyv::core {

void set_language(const std::optional<std::string>& language) {
    i18n::select_locale(language);
    hooks::refresh_windows();
}

}  // namespace zyv::core
