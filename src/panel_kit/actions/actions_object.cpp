/*
 * Bridges the action registry to QML: a language or key-binding change emits bindingTextChanged,
 * which makes QML bindings read the bindingText property again.
 */
#include "panel_kit/actions/actions_object.h"

#include <QJSEngine>

#include "panel_kit/actions/action_registry.h"
#include "panel_kit/i18n/i18n.h"

namespace zyv::panel_kit {

ActionsObject::ActionsObject(QObject* parent) : QObject(parent) {
    on_language_change(this, [this] { Q_EMIT bindingTextChanged(); });
    on_key_bindings_change(this, [this] { Q_EMIT bindingTextChanged(); });
}

QJSValue ActionsObject::binding_text_function() const {
    // Built on first read, because the object has no JS engine until QML has taken it up; without
    // one the value stays undefined and the next read tries again.
    if (binding_text_.isUndefined())
        if (QJSEngine* js = qjsEngine(this))
            binding_text_ =
                language_bound_function(js, const_cast<ActionsObject*>(this), "bindingTextOf");
    return binding_text_;
}

QString ActionsObject::bindingTextOf(const QString& action, const QString& context) const {
    auto text = key_binding_text(action.toStdString(), context.toStdString());
    return text ? QString::fromStdString(*text) : QString();
}

bool ActionsObject::dispatch(const QString& action, QQuickItem* focus) const {
    // Built by name as binding data is: an action only code makes is refused.
    auto built = build_action(action.toStdString());
    return built && dispatch_action_value(*built, focus);
}

}  // namespace zyv::panel_kit
