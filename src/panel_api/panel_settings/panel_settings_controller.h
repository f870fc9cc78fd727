#pragma once
// A panel's settings window: the controller owning the window's record,
// acting as its host, building the shown page (or every page under a
// search) as settings rows and running the handlers the rows and buttons
// raise; PanelSettingsView.qml only places the kit's settings components
// over its items. Items are kept by key across rebuilds, so a control keeps
// its delegate (a slider its drag) while the panel redraws. Plus the opener
// that keeps one window per panel. UI thread.

#include <QAbstractListModel>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "panel_api/panel/panel_view.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/panel_settings/settings_pages.h"
#include "panel_api/query/search_box.h"

class QQuickWindow;

namespace zyv::panel_api {

struct PanelContext;
class ArrangeEditorModel;
class MenuModel;
class RouteEditor;
class SignalsHost;
class SlotEditor;

/// The items a settings body shows: each section's header, then its rows.
class SettingsItems : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        IsSectionRole,
        KindRole,
        LabelRole,
        DescriptionRole,
        ValueRole,
        MinRole,
        MaxRole,
        UnitRole,
        ChoicesRole,
        SidesRole,
        SplitRole,
        ResettableRole,
        TextRole,
        IconRole,
        ButtonsRole,
        PageTitleRole,
        PageIconRole,
        FirstRole,
        MenuLabelRole,
        MutedRole,
        NotesRole,
        CodeRole,
        CodeMoreRole,
        FormRole,
        RowIdRole,
        ChecklistRole,
        OrderedRole,
        DecimalsRole,
        LogRole,
        FrequencyRole,
        EntryLimitRole,
        CardRole,
        CardEndRole,
        PercentOfOneRole,
        FineStepRole,
        TightUnitRole,
    };
    struct Item {
        QString key;
        bool section = false;
        SettingSection head;  // a section's header: title, icon, buttons
        SettingRow row;
        QString page_title;     // under a search: the page the section is on
        QString page_icon;      // and that page's icon
        bool first = false;     // the first section of its page
        bool card_end = false;  // the last row of its card
    };
    using QAbstractListModel::QAbstractListModel;

    /// Takes `next`, keeping every item whose key stays (its delegate too).
    void set_items(std::vector<Item> next);
    const Item* find(const QString& key) const;
    const std::vector<Item>& items() const { return items_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    /// What `item` shows under `role`; `before`: as it stood before the
    /// change `set_items` makes now (for a subclass whose own data moved on
    /// ahead of the items).
    virtual QVariant role_data(const Item& item, int role, bool before) const;

private:
    std::vector<Item> items_;
};

class PanelSettingsController : public QObject, public PanelSettingsHost {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY rebuilt)
    Q_PROPERTY(QVariantList pages READ pages NOTIFY rebuilt)
    Q_PROPERTY(int page READ page NOTIFY rebuilt)
    Q_PROPERTY(bool closed READ closed NOTIFY rebuilt)
    Q_PROPERTY(bool searching READ searching NOTIFY rebuilt)
    Q_PROPERTY(QString noMatches READ no_matches NOTIFY rebuilt)
    Q_PROPERTY(QString closedText READ closed_text NOTIFY rebuilt)
    Q_PROPERTY(QObject* items READ items CONSTANT)
    Q_PROPERTY(QObject* blockItems READ block_items CONSTANT)
    Q_PROPERTY(QObject* searchBox READ search_box CONSTANT)
    Q_PROPERTY(QVariantList swatches READ swatches NOTIFY rebuilt)
    /// The Shader page's route list and slot editors.
    Q_PROPERTY(QObject* routeEditor READ route_editor CONSTANT)
    /// Moves at every rebuild: what a delegate asks of the controller by key
    /// (a chip editor made with the rows) is asked again.
    Q_PROPERTY(int revision READ revision NOTIFY rebuilt)
    Q_PROPERTY(QObject* slotEditor READ slot_editor CONSTANT)
    /// The playing track's backdrop the window paints behind its content.
    Q_PROPERTY(QImage backdropImage READ backdrop_image NOTIFY backdropChanged)
    Q_PROPERTY(double backdropId READ backdrop_id NOTIFY backdropChanged)
public:
    PanelSettingsController(std::shared_ptr<PanelView> panel,
                            std::shared_ptr<const PanelContext> context, QObject* parent = nullptr);
    ~PanelSettingsController() override;

    /// The window's title in the language in force.
    QString title() const;
    QVariantList pages() const;
    int page() const;
    bool closed() const { return !panel_.lock(); }
    /// The search box's text trimmed; white space alone is no search.
    std::string search_query() const;
    bool searching() const { return !search_query().empty(); }
    QString no_matches() const;
    QString closed_text() const;
    QObject* items() { return &items_; }
    QObject* block_items() { return &block_; }
    QObject* search_box() { return search_; }
    QVariantList swatches() const;
    QObject* route_editor();
    int revision() const { return revision_; }
    QObject* slot_editor();
    QImage backdrop_image() const;
    double backdrop_id() const;

    const PanelSettingsWindow& record() const { return record_; }
    const SettingsItems& shown() const { return items_; }
    std::shared_ptr<PanelView> panel() const { return panel_.lock(); }

    Q_INVOKABLE void selectPage(int id);
    Q_INVOKABLE void setValue(const QString& key, double value);
    Q_INVOKABLE void setSide(const QString& key, int side, double value);
    /// A slider's strip was pressed (true) or let go. A hold also ends when
    /// its row leaves the window (a search, another page) and when the
    /// window closes, since no release comes from a strip that is gone.
    Q_INVOKABLE void setDragging(const QString& key, bool on);
    Q_INVOKABLE void setSplit(const QString& key, bool split);
    Q_INVOKABLE void setText(const QString& key, const QString& text);
    Q_INVOKABLE void reset(const QString& key);
    /// A button of a section's header or of the row itself (its form's too).
    Q_INVOKABLE void press(const QString& key, const QString& button);
    /// The menu of a menu-button row or a pick field, built now; null when
    /// the row has none. The last one made is kept until the next.
    Q_INVOKABLE QObject* rowMenu(const QString& key);
    /// The chip editor of a header or chips row; null for another row.
    Q_INVOKABLE QObject* arrangeEditor(const QString& key) const;
    /// The edited panel itself, for an editor the panel's kind draws.
    Q_INVOKABLE QObject* panelObject() const;
    /// A column checklist's entry switched on or off, or moved by one.
    Q_INVOKABLE void setColumn(const QString& key, const QString& id, bool on);
    Q_INVOKABLE void moveEntry(const QString& key, const QString& id, int step);
    /// A swatch's picked colour ("#rrggbb"); an empty text resets it.
    Q_INVOKABLE void pickColor(int token, const QString& hex);
    Q_INVOKABLE void linkColor(int token, const QString& target);
    Q_INVOKABLE void resetColor(int token);
    Q_INVOKABLE void pressOutsideSearch();
    /// The window closes at this size: the next settings window of any
    /// panel opens at it.
    Q_INVOKABLE void closing(double width, double height);

    /// The window edits `panel` when it is of the same kind (a preset or a
    /// reset put it in the old one's place); otherwise nothing changes.
    void adopt_replacement_panel(std::shared_ptr<PanelView> panel);

    // PanelSettingsHost
    void redraw() override { rebuild(); }
    void redraw_after(std::chrono::milliseconds delay) override;
    void set_search_text(std::string text) override;
    void clear_focus() override;
    void save_shader_to_pool(std::string name) override;
    void apply_panel_preset(std::shared_ptr<EditedPanel> panel, core::dock::PanelState preset,
                            std::function<void(std::shared_ptr<EditedPanel>)> done) override;
    void reload_panel_values() override;

Q_SIGNALS:
    void rebuilt();
    void focusCleared();
    void backdropChanged();

private:
    void watch(const std::shared_ptr<PanelView>& panel);
    void make_shader_editors();
    /// One chip editor per shown header or chips row, following its rows.
    void sync_arrange_editors();
    void rebuild();
    /// Ends the holds whose rows are no longer shown (every hold: `all`).
    void let_go(bool all);
    std::vector<SettingsItems::Item> flatten(std::vector<SettingSection> sections, unsigned page,
                                             const QString& page_title, const QString& page_icon,
                                             bool first) const;

    std::weak_ptr<PanelView> panel_;
    std::shared_ptr<EditedPanel> edited_;
    std::shared_ptr<const PanelContext> context_;
    PanelSettingsWindow record_;
    SettingsItems items_;
    SettingsItems block_;
    query::SearchBox* search_ = nullptr;
    QMetaObject::Connection watch_, palette_watch_, gone_;
    SignalsHost* signals_ = nullptr;
    RouteEditor* routes_ = nullptr;
    SlotEditor* slots_ = nullptr;
    MenuModel* menu_ = nullptr;
    std::map<QString, ArrangeEditorModel*> arrange_;
    /// The sliders held now, by key, with the handler that began each hold.
    std::map<QString, std::function<void(bool)>> held_;
    /// Under a search, the pages that kept a row; the others' entries dim.
    std::vector<unsigned> matched_pages_;
    /// The palette in force when a theme change last rebuilt the window.
    std::optional<design::Palette> drawn_palette_;
    /// Song theming as the window was last built with it: it enables the
    /// Appearance page's song-theme button, and switching it need not move
    /// the palette (nothing playing).
    bool drawn_art_theming_ = false;
    bool building_ = false;
    int revision_ = 0;
};

/// Opens the panel's settings window, or raises the one open for it.
QQuickWindow* open_panel_settings(const std::shared_ptr<PanelView>& panel,
                                  std::shared_ptr<const PanelContext> context = nullptr);
/// The settings window open for the panel with this id; null when none.
QQuickWindow* panel_settings_window(std::uint64_t panel_id);
/// The controller of that window; null when none.
PanelSettingsController* panel_settings_controller(std::uint64_t panel_id);

/// Opens the panel's settings window at one of its kind's pages by name:
/// "Source" asks for page 3 and "Bindings" for page 4, kept until the
/// window draws next (a newer request replaces it); another name opens the
/// window on the page it shows.
void request_settings_page(const std::shared_ptr<PanelView>& panel, std::string_view name,
                           std::shared_ptr<const PanelContext> context = nullptr);
/// The page asked for the panel, taken out; none when none was asked.
std::optional<unsigned> take_pending_settings_page(std::uint64_t panel_id);

}  // namespace zyv::panel_api
