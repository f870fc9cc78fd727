#include "panel_kit/actions/key_context.h"

namespace zyv::panel_kit {

void KeyContextAttached::setContext(const QString& context) {
    if (context == context_) return;
    context_ = context;
    Q_EMIT contextChanged();
}

void KeyContextAttached::setActions(const QStringList& actions) {
    if (actions == actions_) return;
    actions_ = actions;
    Q_EMIT actionsChanged();
}

QStringList KeyContextAttached::context_names() const {
    return context_.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace zyv::panel_kit
