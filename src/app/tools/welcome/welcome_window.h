#pragma once
// The welcome window: a two-stage tour, first the introduction with the
// settings row, the app-menu offer and the tour cards, then the shelf of
// built-in workspaces, one click each. It opens once by itself on a first
// run and any time from Application > Welcome. Nothing of its own state is
// saved; the check-updates box, the language and "Not Now" go to the
// settings. UI thread.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/desktop_integration.h"
#include "app/workspaces/package_store.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/toast/toast.h"
#include "panel_kit/loads/loaded_images.h"
#include "services/catalogue/library.h"

namespace zyv::tools::welcome {

/// What the window reads and calls besides its context; live_sources() for
/// the program, stand-ins in tests.
struct WelcomeSources {
    std::optional<std::filesystem::path> appimage;
    std::optional<std::filesystem::path> data_home;
    startup::AssetLoader assets;
    std::vector<workspaces::WorkspaceEntry> entries;
    std::function<void(const std::string& name)> apply_workspace;
    services::Library::FolderPicker pick_folder;
    /// Where the outcome of Add Folder is said (a toast in the live window).
    std::function<void(panel_api::Toast)> show_toast;
};
WelcomeSources live_sources();

class WelcomeWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(int stage READ stage NOTIFY changed)
    Q_PROPERTY(QString stageTitle READ stage_title NOTIFY changed)
    Q_PROPERTY(QString stageLead READ stage_lead NOTIFY changed)
    Q_PROPERTY(bool checkUpdates READ check_updates NOTIFY changed)
    /// {label, value} per entry: the system language (no value), then the
    /// built-in locales.
    Q_PROPERTY(QVariantList languageItems READ language_items NOTIFY changed)
    /// The chosen built-in code; undefined for the system language.
    Q_PROPERTY(QVariant languageCurrent READ language_current NOTIFY changed)
    Q_PROPERTY(QString languageLabel READ language_label NOTIFY changed)
    Q_PROPERTY(bool menuOffer READ menu_offer NOTIFY changed)
    Q_PROPERTY(QString menuError READ menu_error NOTIFY changed)
    /// The tour's hint lines as {text} / {key} segments: step, quickPlay,
    /// playback, settings, rearrange, menubar.
    Q_PROPERTY(QVariantMap hints READ hints NOTIFY changed)
    /// Per tile: {key, name, by, lightUrl, lightGreyUrl, lightRatio,
    /// darkUrl, darkGreyUrl, darkRatio}; no url without that picture.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(int hoveredTile READ hovered_tile NOTIFY hoverChanged)
    Q_PROPERTY(double shelfWidth READ shelf_width NOTIFY changed)
    Q_PROPERTY(int columns READ columns NOTIFY changed)
    Q_PROPERTY(int tileWidth READ tile_width NOTIFY changed)
    Q_PROPERTY(int blockWidth READ block_width NOTIFY changed)
    /// The now-playing art the backdrop behind the page follows.
    Q_PROPERTY(QObject* nowPlayingArt READ now_playing_art CONSTANT)

public:
    WelcomeWindow(panel_api::PanelContext context, WelcomeSources sources,
                  QObject* parent = nullptr);
    ~WelcomeWindow() override;

    int stage() const { return stage_; }
    QString stage_title() const;
    QString stage_lead() const;
    bool check_updates() const { return check_updates_; }
    QVariantList language_items() const;
    QVariant language_current() const;
    QString language_label() const;
    bool menu_offer() const {
        return menu_offer_.state == startup::DesktopEntryState::NotInstalled;
    }
    const startup::DesktopEntryStatus& menu_status() const { return menu_offer_; }
    QString menu_error() const;
    QVariantMap hints() const;
    QVariantList tiles() const { return tiles_; }
    int hovered_tile() const { return hovered_.value_or(-1); }
    double shelf_width() const { return shelf_width_; }
    int columns() const;
    int tile_width() const;
    int block_width() const;
    QObject* now_playing_art() const;

    /// The window Close, Done and a tile close; set once it is open.
    void set_window(QQuickWindow* window) { window_ = window; }

    /// Moves to stage `index` clamped; a change scrolls the body to the top
    /// (`stageShown`) and clears the hover.
    Q_INVOKABLE void setStage(int index);
    Q_INVOKABLE void back() { setStage(stage_ - 1); }
    Q_INVOKABLE void next() { setStage(stage_ + 1); }
    /// A key pressed on the window: Left and Right without modifiers.
    Q_INVOKABLE bool key(int key, int modifiers);
    Q_INVOKABLE void toggleCheckUpdates();
    /// A built-in code, or undefined / empty for the system language.
    Q_INVOKABLE void chooseLanguage(const QVariant& value);
    Q_INVOKABLE void addToMenu();
    Q_INVOKABLE void notNow();
    Q_INVOKABLE void addFolder();
    Q_INVOKABLE void hoverTile(int index, bool inside);
    /// The measuring element's width; moves the layout when it moved by
    /// more than half a pixel.
    Q_INVOKABLE void measureShelf(double width);
    /// {box, height, pans, excess, period} of a picture of `ratio` at the
    /// current tile width.
    Q_INVOKABLE QVariantMap previewFit(double ratio) const;
    Q_INVOKABLE int panOffset(int excess, double phase) const;
    /// Applies tile `index`'s workspace, then closes the window.
    Q_INVOKABLE void applyTile(int index);
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();
    /// The tile under the pointer changed; apart from `changed`, so a
    /// hover the layout causes never re-enters it.
    void hoverChanged();
    /// The stage changed: the body scrolls back to the top.
    void stageShown();
    void closeRequested();

private:
    panel_api::PanelContext context_;
    WelcomeSources sources_;
    int stage_ = 0;
    std::optional<int> hovered_;
    std::optional<std::string> language_;
    // The failure's own words, put in the user's when read so a language
    // chosen while the window is open reaches them.
    std::optional<std::string> menu_error_;
    startup::DesktopEntryStatus menu_offer_;
    float shelf_width_;
    bool check_updates_ = true;
    QVariantList tiles_;
    std::vector<panel_kit::SharedImage> pictures_;  // what the tiles' urls name
    QPointer<QQuickWindow> window_;
};

/// Raises the open welcome window, or opens "zyv - Welcome", 1240 x 660,
/// at least 700 x 460. Runs in the event it is called from: callers queue it.
QQuickWindow* open_welcome_window(const panel_api::PanelContext& context);

}  // namespace zyv::tools::welcome
