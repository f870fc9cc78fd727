#include "panel_api/panel/tab_hosts.h"

#include <algorithm>

namespace zyv::panel_api {

void TabHosts::add(std::weak_ptr<TabHost> host) {
    // Groups that went away are dropped here, so the list stays as long as
    // the live groups plus what has gone since the last addition; a group
    // added again (another of its panels, or one put back) is listed once,
    // as the newest.
    std::erase_if(hosts_, [&](const std::weak_ptr<TabHost>& h) {
        return h.expired() || (!h.owner_before(host) && !host.owner_before(h));
    });
    hosts_.push_back(std::move(host));
}

std::shared_ptr<TabHost> TabHosts::newest_visible() const {
    for (auto it = hosts_.rbegin(); it != hosts_.rend(); ++it)
        if (auto host = it->lock(); host && host->is_visible()) return host;
    return nullptr;
}

std::vector<std::shared_ptr<TabHost>> TabHosts::live() const {
    std::vector<std::shared_ptr<TabHost>> out;
    for (const auto& h : hosts_)
        if (auto host = h.lock()) out.push_back(std::move(host));
    return out;
}

}  // namespace zyv::panel_api
