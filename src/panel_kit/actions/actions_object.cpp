#include "panel_kit/actions/actions_object.h"

#include "panel_kit/actions/action_registry.h"

namespace zyv::panel_kit {

QString ActionsObject::bindingText(const QString& action, const QString& context) const {
    auto text = key_binding_text(action.toStdString(), context.toStdString());
    return text ? QString::fromStdString(*text) : QString();
}

bool ActionsObject::dispatch(const QString& action, QQuickItem* focus) const {
    // Built by name as binding data is: an action only code makes is refused.
    auto built = build_action(action.toStdString());
    return built && dispatch_action_value(*built, focus);
}

}  // namespace zyv::panel_kit
