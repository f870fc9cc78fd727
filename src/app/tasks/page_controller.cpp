// The page controllers' shared constructor: every page reads its texts again after a
// switch of language.
#include "app/tasks/page_controller.h"

#include "panel_kit/i18n/i18n.h"

namespace zyv::tasks {

PageController::PageController(QObject* parent) : QObject(parent) {
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
}

}  // namespace zyv::tasks
