#pragma once
// The panel view: what the dock, the workspace and the panel framework use
// of every panel. A panel is a QObject controller held by std::shared_ptr;
// the QML component named by view_source() draws it. UI thread only.

#include <QObject>
#include <QUrl>

#include <cfloat>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json.h"
#include "core/panel/chrome.h"
#include "panel_api/menu/menu.h"
#include "panel_api/windows/window_id.h"

#include "core/panel/dock_state.h"
#include "design/color.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::panel_api {

class TabHost;
struct PanelContext;
struct PageEnv;

struct PanelSize {
    float width = 0;
    float height = 0;
    friend bool operator==(const PanelSize&, const PanelSize&) = default;
};

inline constexpr PanelSize kDefaultMinPanelSize{40, 40};
inline constexpr PanelSize kNoMaxPanelSize{FLT_MAX, FLT_MAX};

/// A tab's own colours.
struct TitleColors {
    design::Color background;
    design::Color text;
};

/// A running watch of a panel (PanelView::watch); dropping it ends the watch.
class PanelWatch {
public:
    PanelWatch() = default;
    explicit PanelWatch(QMetaObject::Connection connection) : connection_(connection) {}
    PanelWatch(PanelWatch&& other) noexcept { std::swap(connection_, other.connection_); }
    PanelWatch& operator=(PanelWatch&& other) noexcept {
        std::swap(connection_, other.connection_);
        return *this;
    }
    ~PanelWatch() { QObject::disconnect(connection_); }

private:
    QMetaObject::Connection connection_;
};

/// What a panel's settings window asks of the panel's kind besides its
/// sections: its own pages after the common three, whether the Font and
/// Slider sections show, whether Placement offers Slot Controls (panels that
/// host others), and whether the Shader page exists.
struct SettingsTraits {
    std::vector<KindPage> pages;
    bool font = true;
    bool slider = false;
    bool slot_controls = false;
    bool shader_page = true;
};

class PanelView : public QObject, public std::enable_shared_from_this<PanelView> {
    Q_OBJECT
    Q_PROPERTY(QString title READ title_text NOTIFY changed)
public:
    PanelView();
    ~PanelView() override;

    /// The kind name ("album grid", "queue").
    virtual std::string panel_name() const = 0;
    /// Unique in the process, never reused: two views are the same panel
    /// when their ids are equal.
    std::uint64_t panel_id() const { return id_; }
    /// The user's title from the panel's chrome; none when unset.
    virtual std::optional<std::string> custom_title() const { return std::nullopt; }
    /// The title tabs and headers show: the custom title, else the kind's.
    virtual std::string panel_title() const;
    /// What the panel's tab (or its title bar) reads: its title.
    virtual std::string tab_title() const { return panel_title(); }
    /// The name a shader of this panel is saved and written out under when
    /// it has none of its own (blank: one made from the source's digest).
    virtual std::string shader_title() const { return panel_title(); }
    virtual bool locked() const { return false; }
    /// Whether dragging the panel's frame moves its window (its chrome's
    /// drag-anchor setting).
    virtual bool drag_anchor() const { return false; }
    virtual bool closable() const { return true; }
    /// Whether its menu offers the tab's Duplicate, Pop Out and Close while
    /// docked; a kind whose menu ends with its settings says no.
    virtual bool tab_menu_items() const { return true; }
    virtual bool visible() const { return true; }
    virtual PanelSize min_size() const { return kDefaultMinPanelSize; }
    virtual PanelSize max_size() const { return kNoMaxPanelSize; }
    virtual void set_active(bool) {}
    /// A tab group took the panel; it keeps `host` to reach it again.
    virtual void on_added_to(std::weak_ptr<TabHost> host) { host_ = std::move(host); }
    virtual void on_removed() { host_.reset(); }
    /// The tab group that holds the panel (it may have gone since); none
    /// while the panel is not docked.
    const std::optional<std::weak_ptr<TabHost>>& host() const { return host_; }
    /// The pop-out window showing the panel and the context it was opened
    /// with, set by that window's root while it lives; kNoWindow otherwise.
    /// The framework's menu entries (Dock Back) read them.
    void set_popout(WindowId window, std::shared_ptr<const PanelContext> context);
    void clear_popout(WindowId window);
    WindowId popout_window() const { return popout_window_; }
    const std::shared_ptr<const PanelContext>& popout_context() const { return popout_context_; }
    /// The panel's settings, rename and save-as-preset windows (one each per
    /// panel; asking again raises the open one).
    virtual void open_settings();
    void open_rename();
    void open_save_preset();

    // ---- what the panel's settings window reads and changes

    /// The options every panel shares; none for a panel without them.
    virtual std::optional<core::PanelChrome> chrome() const { return std::nullopt; }
    /// Changes those options in one step and asks to be drawn again.
    virtual void update_chrome(const std::function<void(core::PanelChrome&)>& change) {
        (void)change;
    }
    /// Tells the tab group holding the panel (when there is one) that what
    /// dump() writes changed, so the window saves its layout soon after
    /// instead of only when it closes.
    void note_config_edited() const;
    virtual SettingsTraits settings_traits() const { return {}; }
    /// The kind's own sections after the common ones of the Appearance and
    /// Behavior pages, and the body of one of its own pages by name; each
    /// reads the panel when called and its rows write the panel.
    virtual std::vector<SettingSection> appearance_sections(
        const panel_kit::SettingsSearch& search) {
        (void)search;
        return {};
    }
    /// The kind's sections on the Appearance page ahead of its Opacity section.
    virtual std::vector<SettingSection> before_opacity_sections(
        const panel_kit::SettingsSearch& search) {
        (void)search;
        return {};
    }
    virtual std::vector<SettingSection> behavior_sections(const panel_kit::SettingsSearch& search) {
        (void)search;
        return {};
    }
    virtual std::vector<SettingSection> kind_page(std::string_view name,
                                                  const panel_kit::SettingsSearch& search) {
        (void)name;
        (void)search;
        return {};
    }
    /// A kind page that needs the settings window itself (its record, host
    /// and context): none lets kind_page build it.
    virtual std::optional<std::vector<SettingSection>> kind_page_in(std::string_view name,
                                                                    PageEnv& env) {
        (void)name;
        (void)env;
        return std::nullopt;
    }

    /// Fills the panel's popup menu, shown in `window`.
    virtual Menu popup_menu(Menu menu, WindowId window) {
        (void)window;
        return menu;
    }
    /// Whether the panel takes right-button presses itself (else its host
    /// opens the popup menu on them).
    virtual bool handles_right_click() const { return false; }
    /// The QML component that draws the panel; it gets the panel as its
    /// `panel` property.
    virtual QUrl view_source() const { return {}; }
    /// The panel's own look (colour overrides and the rest) its frame applies.
    virtual core::PanelTheme panel_theme() const { return {}; }
    /// The shader setting of the panel's chrome; none when it has none.
    virtual std::optional<core::PanelShader> panel_shader() const { return std::nullopt; }
    /// The shader a kind runs as its whole body (the shader panel's), drawn
    /// by the kind's own surface under its notes; none for other kinds.
    virtual std::optional<core::PanelShader> body_shader() const { return std::nullopt; }
    /// The panel's configuration as stored with its dock node.
    virtual core::Json dump() const { return core::Json::object(); }
    /// A new panel of the same kind built from copies of this one's
    /// configuration and context; none for kinds that cannot be duplicated.
    virtual std::shared_ptr<PanelView> duplicate() const { return nullptr; }

    // ---- what the dock asks of every panel and of its own containers

    /// The QML component drawn after the title in a tab or title bar (it gets
    /// the panel as `panel`); empty for none.
    virtual QUrl title_suffix_source() const { return {}; }
    /// The tab's own background and text colours; none keeps the theme's.
    virtual std::optional<TitleColors> title_colors() const { return std::nullopt; }
    /// How the panel may be zoomed: 0 button and menu entry, 1 menu entry
    /// only, 2 button only; none when it cannot be zoomed.
    virtual std::optional<std::uint8_t> zoom_setting() const { return 1; }
    /// Whether the panel takes the drag in progress itself (files, tracks).
    virtual bool accepts_drag() const { return false; }
    virtual void set_zoomed(bool) {}
    /// Buttons the tab bar shows for the panel (entries with an icon, a
    /// tooltip and an action); none for no toolbar.
    virtual std::optional<std::vector<MenuEntry>> toolbar_buttons() const { return std::nullopt; }
    /// The id of the object whose drawn item takes keyboard focus for the
    /// panel: the panel itself unless it says otherwise.
    virtual std::uint64_t focus_handle() const { return panel_id(); }
    /// The panel's node of a dock dump: a leaf named by its kind, holding
    /// its configuration. Containers write their whole subtree.
    virtual core::dock::PanelState dump_state() const;
    /// Whether a tab group holding several panels pads the content's top.
    virtual bool content_padding() const { return true; }

    /// Follows the panel's tab facts (custom title, visibility, lock,
    /// closability, tab colours): `owner_redraw` runs after a `changed()`
    /// that altered one of them, never for one that altered none.
    PanelWatch watch(std::function<void()> owner_redraw) const;

    QString title_text() const { return QString::fromStdString(panel_title()); }

Q_SIGNALS:
    /// The panel asks to be drawn again (its title or flags may have changed).
    void changed();
    /// The colours the panel draws with moved (a theme switch reached the
    /// place it is drawn): its settings pages, built from them, are built
    /// again. Panels that take their colours from where they sit say so.
    void paletteChanged();

private:
    std::uint64_t id_;
    std::optional<std::weak_ptr<TabHost>> host_;
    WindowId popout_window_ = kNoWindow;
    std::shared_ptr<const PanelContext> popout_context_;
};

/// The title every panel kind reports: `custom` when present, else the text
/// of `default_title_id` in the active locale, looked up at each call.
std::string panel_title(const std::optional<std::string>& custom,
                        std::string_view default_title_id);

}  // namespace zyv::panel_api
