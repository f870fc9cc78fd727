#pragma once
// The tray item on the session bus: a status notifier item with its menu,
// served from a thread of its own on a connection of its own and registered
// with the desktop's status notifier watcher.

#include <functional>
#include <memory>
#include <string>

#include "app/integrations/tray/tray_menu.h"
#include "base/result.h"

namespace zyv::integrations::tray {

struct TrayItem;

class SniService {
public:
    /// Any thread; must not block.
    using CommandSink = std::function<void(TrayCommand)>;

    /// Connects, exports the item and its menu and registers them, waiting
    /// until done. An error when there is no bus, no watcher, no host, or
    /// the watcher refuses. The UI thread, or a thread of its own once the
    /// types are registered and the picture decoded.
    static base::Result<std::unique_ptr<SniService>> start(CommandSink commands);
    ~SniService();
    SniService(const SniService&) = delete;
    SniService& operator=(const SniService&) = delete;

    /// New flags for the item, applied under its lock, then the desktop is
    /// told the menu changed. UI thread.
    void update(bool has_track, bool playing);
    /// The item leaves the bus and its thread ends; `wait` blocks until then,
    /// else the shutdown finishes on its own. UI thread.
    static void shut_down(std::unique_ptr<SniService> service, bool wait);

    std::string service_name() const;
    std::string unique_name() const;

    struct Served;

private:
    explicit SniService(std::unique_ptr<Served> served);
    std::unique_ptr<Served> served_;
};

}  // namespace zyv::integrations::tray
