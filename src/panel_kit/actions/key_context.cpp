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

void KeyContextAttached::setTypeAhead(bool on) {
    if (on == type_ahead_) return;
    type_ahead_ = on;
    Q_EMIT typeAheadChanged();
}

QStringList KeyContextAttached::context_names() const {
    return context_.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace zyv::panel_kit
