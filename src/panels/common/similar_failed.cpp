/*
 * Builds an error toast whose heading names `title` and whose body is the readable form of
 * `error`, then passes it on to be shown.
 */
#include "panels/common/similar_failed.h"

#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "panel_api/toast/toast.h"

namespace zyv::panels {

void show_similar_failed(const std::string& title, const std::string& error) {
    panel_api::Toast t;
    t.kind = panel_api::ToastKind::Error;
    t.title = i18n::tr("source-browser-similar-failed", {{"title", title}});
    t.message = i18n::reason_text(error);
    panel_api::show_toast_anywhere(std::move(t));
}

}  // namespace zyv::panels
