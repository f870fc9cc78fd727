#pragma once
// The MilkDrop preset picker: one child window, in which the preset browser
// lists the library of the panel (or backdrop) it picks for, with real
// thumbnails. Its header names the preset showing now with a favourite star,
// whom it picks for, Random and Reveal; an empty library shows a note and the
// presets folder button instead of the list. Choosing a preset loads it in
// the host and keeps the window open. Opening it for another host re-targets
// the open window; a host that goes away closes it. The list follows the
// MilkDrop settings revision, so rescans, roots and stars made anywhere show.
// UI thread.

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/settings/windows.h"
#include "milkdrop/thumbs.h"
#include "panel_api/preset_browser/picker_host.h"
#include "panel_api/preset_browser/preset_browser.h"

class QQuickWindow;

namespace zyv::milkdrop_picker {

using panel_api::preset_browser::PickerHost;
using panel_api::preset_browser::PickerWatch;
using panel_api::preset_browser::PresetBrowser;
using panel_api::preset_browser::PresetThumbnailSource;

inline constexpr double kMinWidth = 560, kMinHeight = 400;

/// The size a picker opens at: the saved one when at least 560 x 400, else
/// 560 x 640.
QSizeF picker_size(const std::optional<core::MilkdropPickerWindowState>& saved);

/// The MilkDrop thumbnail generator as the browser asks for thumbnails.
std::shared_ptr<PresetThumbnailSource> thumbnail_source(
    std::shared_ptr<zyv::milkdrop::PresetThumbService> service);

class PickerWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* browser READ browser_object CONSTANT)
    Q_PROPERTY(QString presetName READ preset_name NOTIFY changed)
    Q_PROPERTY(bool hasCurrent READ has_current NOTIFY changed)
    Q_PROPERTY(bool favorite READ favorite NOTIFY changed)
    Q_PROPERTY(QString hostText READ host_text NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)

public:
    /// The browser starts with the two saved switches and `thumbs`.
    PickerWindow(std::shared_ptr<PickerHost> host, bool favorites_only, bool nested,
                 std::shared_ptr<PresetThumbnailSource> thumbs, QObject* parent = nullptr);
    ~PickerWindow() override;

    /// Picks for `host` from now on; the old host's watch ends.
    void retarget(std::shared_ptr<PickerHost> host);
    /// One render: a released host asks the window to close; otherwise the
    /// list is refreshed when the MilkDrop revision moved, and the current
    /// preset and the header are read again.
    void render();
    /// Stores the window's size when it closes.
    void attach(QQuickWindow* window);

    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void randomPreset();
    Q_INVOKABLE void revealCurrent();
    Q_INVOKABLE void openPresetsFolder();

    QObject* browser_object() { return &browser_; }
    PresetBrowser& browser() { return browser_; }
    const std::shared_ptr<PickerHost>& host() const { return host_; }
    QString preset_name() const;
    bool has_current() const { return current_.has_value(); }
    bool favorite() const;
    QString host_text() const;
    bool empty() const { return empty_; }
    bool closing() const { return closing_; }
    std::uint64_t renders() const { return renders_; }

Q_SIGNALS:
    void changed();
    /// The host is gone: the window closes itself.
    void closeRequested();

private:
    void watch_host();
    void schedule();

    std::shared_ptr<PickerHost> host_;
    PickerWatch watch_;
    std::optional<std::uint64_t> revision_seen_;
    PresetBrowser browser_;
    std::optional<std::string> current_;
    std::string host_name_;
    bool empty_ = true;
    bool closing_ = false;
    bool scheduled_ = false;
    std::uint64_t renders_ = 0;
    // Stars and rescans elsewhere move the revision without telling us.
    QTimer revision_poll_;
};

/// The MilkDrop backdrop as the picker's host: named "Backdrop", its library
/// and preset; it never goes away, so its watch is empty.
std::shared_ptr<PickerHost> backdrop_picker_host();
/// Installs `zyv::OpenPresetPicker`: the picker over the backdrop.
void install_preset_picker_action();

/// Opens the picker for `host`, or gives the open one the new host and
/// brings it to the front. Runs in the event it is called from.
QQuickWindow* open_milkdrop_picker(std::shared_ptr<PickerHost> host);
/// The open picker's controller, if one is open.
PickerWindow* open_picker();

}  // namespace zyv::milkdrop_picker
