#include "panels/composite/child_items.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>

#include "base/log.h"
#include "panel_kit/theme/panel_scope_item.h"

namespace zyv::panels::composite {

ChildItems::ChildItems() = default;

ChildItems::~ChildItems() {
    QObject::disconnect(engine_link_);
    drop_all();
}

void ChildItems::drop_all() {
    for (auto& [id, item] : items_)
        if (item) delete item.data();
    items_.clear();
}

QQuickItem* ChildItems::item_for(const std::shared_ptr<panel_api::PanelView>& child,
                                 QQmlEngine* engine) {
    if (!child) return nullptr;
    auto& slot = items_[child->panel_id()];
    if (slot) return slot;
    if (!engine) return nullptr;
    if (!frame_ || engine_ != engine) {
        QObject::disconnect(engine_link_);
        engine_ = engine;
        // An engine that goes first is tearing its items down itself:
        // forget them rather than delete them a second time.
        engine_link_ = QObject::connect(engine, &QObject::destroyed, [this] { items_.clear(); });
        // The dock's own panel frame, so a child looks as it would in a tab.
        frame_ = new QQmlComponent(
            engine, QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Dock/qml/PanelHost.qml")), engine);
    }
    QQmlEngine::setObjectOwnership(child.get(), QQmlEngine::CppOwnership);
    QObject* object = frame_->createWithInitialProperties(
        {{QStringLiteral("panel"), QVariant::fromValue(static_cast<QObject*>(child.get()))},
         {QStringLiteral("source"), child->view_source()}},
        engine->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        delete object;
        base::log_error("zyv::panels", "container: a child's item did not build: {}",
                        frame_->errorString().toStdString());
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    if (auto* scope = qobject_cast<panel_kit::PanelScopeItem*>(item))
        scope->set_panel_theme(child->panel_theme());
    slot = item;
    ++made_;
    return item;
}

QQuickItem* ChildItems::find(std::uint64_t child) const {
    auto it = items_.find(child);
    return it == items_.end() ? nullptr : it->second.data();
}

void ChildItems::keep_only(std::span<const std::uint64_t> children) {
    for (auto it = items_.begin(); it != items_.end();) {
        if (std::find(children.begin(), children.end(), it->first) != children.end()) {
            ++it;
            continue;
        }
        if (it->second) delete it->second.data();
        it = items_.erase(it);
    }
}

}  // namespace zyv::panels::composite
