#pragma once
// What the MilkDrop preset picker reads from and drives in the thing it picks
// for (a MilkDrop panel, the backdrop): its name, its preset list, the preset
// showing now, loading one or a random one, and a watch whose two callbacks
// tell the picker to redraw and that the host is gone. UI thread.

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zyv::panel_api::preset_browser {

/// Connections made by a host's watch; dropping them ends the watch.
class PickerWatch {
public:
    PickerWatch() = default;
    explicit PickerWatch(std::vector<QMetaObject::Connection> connections)
        : connections_(std::move(connections)) {}
    PickerWatch(PickerWatch&& other) noexcept : connections_(std::move(other.connections_)) {
        other.connections_.clear();
    }
    PickerWatch& operator=(PickerWatch&& other) noexcept {
        if (this != &other) {
            drop();
            connections_ = std::move(other.connections_);
            other.connections_.clear();
        }
        return *this;
    }
    PickerWatch(const PickerWatch&) = delete;
    PickerWatch& operator=(const PickerWatch&) = delete;
    ~PickerWatch() { drop(); }

    void drop() {
        for (auto& c : connections_) QObject::disconnect(c);
        connections_.clear();
    }
    std::size_t size() const { return connections_.size(); }

private:
    std::vector<QMetaObject::Connection> connections_;
};

class PickerHost {
public:
    virtual ~PickerHost() = default;
    /// Shown in the picker's header ("Picking for ...").
    virtual std::string name() = 0;
    /// The preset paths to choose from; empty once the host is gone.
    virtual std::vector<std::string> library() = 0;
    virtual std::optional<std::string> current() = 0;
    virtual void load(const std::string& preset) = 0;
    virtual void random() = 0;
    /// `on_change` whenever the host changed, `on_release` when it is gone.
    /// A host that never goes away may drop both and return an empty watch.
    virtual PickerWatch watch(std::function<void()> on_change, std::function<void()> on_release) = 0;
};

}  // namespace zyv::panel_api::preset_browser
