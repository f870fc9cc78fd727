#include "panel_kit/actions/actions_object.h"

#include "panel_kit/actions/action_registry.h"

namespace zyv::panel_kit {

QString ActionsObject::bindingText(const QString& action, const QString& context) const {
    auto text = key_binding_text(action.toStdString(), context.toStdString());
    return text ? QString::fromStdString(*text) : QString();
}

bool ActionsObject::dispatch(const QString& action, QQuickItem* focus) const {
    return dispatch_action(action.toStdString(), focus);
}

}  // namespace zyv::panel_kit
