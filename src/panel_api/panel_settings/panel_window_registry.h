#pragma once
// Which window of one kind (settings, rename, save as preset) is open for
// which panel, by panel id (never reused): at most one per panel, an open
// one raised instead of a second opened. An entry whose window closed is
// stale and the next opening replaces it. UI thread.

#include <QPointer>
#include <QQuickWindow>

#include <cstdint>
#include <unordered_map>

namespace zyv::panel_api {

class PanelWindowRegistry {
public:
    /// Brings the panel's window to the front; false when none is open.
    bool raise(std::uint64_t panel) const;
    /// The panel's open window; null when none is.
    QQuickWindow* window_of(std::uint64_t panel) const;
    void record(std::uint64_t panel, QQuickWindow* window);
    /// The window of `old_panel` now belongs to `new_panel`; nothing when
    /// `old_panel` had none.
    void move(std::uint64_t old_panel, std::uint64_t new_panel);

private:
    std::unordered_map<std::uint64_t, QPointer<QQuickWindow>> windows_;
};

}  // namespace zyv::panel_api
