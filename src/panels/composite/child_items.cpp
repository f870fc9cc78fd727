#include "panels/composite/child_items.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>

#include "base/log.h"
#include "dock/view/panel_host.h"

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
    if (engine_ != engine) {
        QObject::disconnect(engine_link_);
        engine_ = engine;
        // An engine that goes first is tearing its items down itself:
        // forget them rather than delete them a second time.
        engine_link_ = QObject::connect(engine, &QObject::destroyed, [this] { items_.clear(); });
    }
    // The dock's own panel frame, so a child looks as it would in a tab.
    QQuickItem* item = dock::make_panel_host(child, engine->rootContext(), nullptr, {}, views_);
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
