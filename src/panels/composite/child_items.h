#pragma once
// The drawn items of a container's children. A child's item (its frame and
// its view) is made the first time the child is shown and is then only
// moved between the container's places, never made again; it goes when the
// child leaves the container or the container goes. UI thread.

#include <QPointer>
#include <QQuickItem>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "dock/view/panel_host.h"
#include "panel_api/panel/panel_view.h"

class QQmlEngine;
class QQmlComponent;

namespace zyv::panels::composite {

class ChildItems {
public:
    ChildItems();
    ~ChildItems();
    ChildItems(const ChildItems&) = delete;
    ChildItems& operator=(const ChildItems&) = delete;

    /// The child's item, made now with `engine` when it has none yet; null
    /// when the frame does not build.
    QQuickItem* item_for(const std::shared_ptr<panel_api::PanelView>& child, QQmlEngine* engine);
    /// The child's item when it was made, else null.
    QQuickItem* find(std::uint64_t child) const;
    /// Deletes the items of every child not listed.
    void keep_only(std::span<const std::uint64_t> children);
    std::size_t items_made() const { return made_; }

private:
    void drop_all();

    std::unordered_map<std::uint64_t, QPointer<QQuickItem>> items_;
    // Owned by the engine, which may go first.
    dock::ViewComponents views_;
    QPointer<QQmlEngine> engine_;
    QMetaObject::Connection engine_link_;
    std::size_t made_ = 0;
};

}  // namespace zyv::panels::composite
