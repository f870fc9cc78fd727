#include "app/control/debug_methods.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

namespace zyv::control {

ipc::IpcAnswer entity_counts() {
    std::map<std::string, std::uint64_t> counts;
    std::unordered_set<const QObject*> seen;
    std::vector<QObject*> pending;
    if (QCoreApplication* app = QCoreApplication::instance()) pending.push_back(app);
    for (QWindow* w : QGuiApplication::allWindows()) pending.push_back(w);
    // Items hang in the visual tree as well as (or instead of) the object tree.
    while (!pending.empty()) {
        QObject* o = pending.back();
        pending.pop_back();
        if (!o || !seen.insert(o).second) continue;
        ++counts[o->metaObject()->className()];
        for (QObject* child : o->children()) pending.push_back(child);
        if (auto* item = qobject_cast<QQuickItem*>(o))
            for (QQuickItem* child : item->childItems()) pending.push_back(child);
        if (auto* window = qobject_cast<QQuickWindow*>(o)) pending.push_back(window->contentItem());
    }
    ipc::Json by_type = ipc::Json::array();
    std::uint64_t total = 0;
    for (const auto& [name, count] : counts) {
        by_type.push_back(ipc::Json::array({name, count}));
        total += count;
    }
    ipc::Json answer = ipc::Json::object();
    answer["total"] = total;
    answer["by_type"] = std::move(by_type);
    return answer;
}

}  // namespace zyv::control
