#pragma once
// The bookmarks panel (kind "bookmarks"): every saved position of the
// library under the track it belongs to, one track line then one line per
// bookmark. A double click plays the track from the bookmark (or from its
// start on the track line); Delete removes the selected bookmarks. The list
// changes only by reload, on catalogue events other than play counts; the
// playing highlight follows the player without one. UI thread.

#include <QAbstractListModel>
#include <QPointF>
#include <QPointer>
#include <QVariantList>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "dock/kinds/kind_panel.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/track_ui/track_columns.h"
#include "panels/bookmarks/bookmarks_config.h"
#include "panels/queue/queue_panel.h"
#include "services/player/panel_refresh.h"

namespace zyv::panels::bookmarks {

using services::TrackId;

struct GroupBookmark {
    std::int64_t id = 0;
    std::int64_t position_ms = 0;
    std::string name;
    std::optional<std::string> color;
    std::int64_t created = 0;
};

struct BookmarkGroup {
    TrackId track = 0;
    services::ItemKey item;  // path, source and sub-track
    std::string title, artist, album, genre;
    std::uint32_t duration_ms = 0;
    std::uint16_t year = 0, track_no = 0;
    std::uint8_t rating = 0;
    std::vector<GroupBookmark> bookmarks;
};

struct BookmarkListRow {
    std::size_t group = 0;
    std::optional<std::size_t> bookmark;  // none: the track line
};

/// Records in listing order into groups: a record joins the last group when
/// its sub-track, source and path (as paths) equal the group's.
std::vector<BookmarkGroup> group_bookmarks(
    const std::vector<zyv::library::BookmarkWithTrack>& records);
std::vector<BookmarkListRow> bookmark_rows(const std::vector<BookmarkGroup>& groups);

/// What a bookmark line shows.
struct BookmarkLine {
    float lead_width = 12;  // 38 with the cover column
    std::string label;      // the trimmed name, else the position
    std::string position;   // only beside a name
    std::string age;        // "format_ago" of now - created
    // The marker's colour as "#rrggbb", read as the seek bar's marks read it;
    // empty when the bookmark has none or it is not a colour (the accent).
    std::string color;
};
BookmarkLine bookmark_line(const GroupBookmark& bookmark, bool cover_column, std::int64_t now);

class BookmarksPanel : public dock::KindPanel<BookmarksConfig>,
                       private queue::QueueRowsModel::Source {
    Q_OBJECT
    Q_PROPERTY(QObject* rows READ rows_model CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY drawn)
    Q_PROPERTY(QObject* library READ library_object CONSTANT)
public:
    BookmarksPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                   BookmarksConfig config);
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    bool tab_menu_items() const override { return false; }

    void reload();
    void now_playing_check();
    void select(std::size_t row, queue::Modifiers modifiers);
    void press(std::size_t row, queue::Modifiers modifiers, int click_count);
    void right_press(std::size_t row, QPointF position);
    /// Whether the key was used.
    bool key_down(const std::string& name, bool ctrl);
    void toggle_column(const std::string& key);
    /// The shown columns replaced whole (the settings window's Columns row).
    void set_columns(std::vector<std::string> keys);
    /// The View page: the Columns row over the track lines' columns.
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    /// The right-click menu over the selection, ending as every panel's.
    panel_api::Menu context_menu(panel_api::WindowId window);

    const std::vector<BookmarkGroup>& groups() const { return groups_; }
    const std::vector<BookmarkListRow>& list_rows() const { return rows_; }
    const std::set<std::size_t>& selected() const { return selected_; }
    std::optional<std::size_t> anchor() const { return anchor_; }
    std::optional<QPointF> menu_position() const { return menu_position_; }
    std::uint64_t reloads() const { return reloads_; }
    bool group_playing(std::size_t group) const;
    std::vector<panel_api::CellLook> track_cells(std::size_t group) const;
    /// The cover a track line shows: missing without the cover column.
    services::ThumbLookup track_cover(std::size_t group) const;
    queue::QueueRowsModel* model() { return model_; }

    QObject* rows_model() { return model_; }
    bool empty() const { return rows_.empty(); }
    QObject* library_object() const { return context_.library.data(); }
    Q_INVOKABLE void pressRow(int row, bool shift, bool ctrl, int clicks);
    Q_INVOKABLE QObject* rowMenu(int row, qreal x, qreal y);
    /// The panel's own menu, as its tab opens it, for a right press outside
    /// the lines; the one shown before goes.
    Q_INVOKABLE QObject* panelMenu();
    Q_INVOKABLE bool keyDown(const QString& key, bool ctrl) {
        return key_down(key.toStdString(), ctrl);
    }

    enum Role {
        TrackLineRole = Qt::UserRole + 20,
        PlayingRole,
        LeadWidthRole,
        LabelRole,
        PositionRole,
        AgeRole,
        ColorRole,
    };

Q_SIGNALS:
    void drawn();

private:
    /// The selection's own entries: play, rename, colour, remove.
    panel_api::Menu row_entries(panel_api::WindowId window);
    std::size_t row_count() const override { return rows_.size(); }
    QVariant row_data(std::size_t row, int role) const override;
    QHash<int, QByteArray> role_names() const override;
    void publish();
    void redraw();

    panel_api::PanelContext context_;
    queue::QueueRowsModel* model_ = nullptr;
    std::uint64_t origin_ = 0;
    std::vector<BookmarkGroup> groups_;
    std::vector<BookmarkListRow> rows_;
    services::BookmarksCache now_;
    std::set<TrackId> favourites_;
    /// Readings (title, artist, album) of the groups' tracks that have one.
    std::map<TrackId, std::tuple<std::string, std::string, std::string>> readings_;
    std::set<std::size_t> selected_;
    std::optional<std::size_t> anchor_;
    std::optional<QPointF> menu_position_;
    std::optional<std::size_t> menu_row_;  // the row the last right press was on
    std::uint64_t reloads_ = 0;
    QPointer<panel_api::MenuModel> panel_menu_;
};

}  // namespace zyv::panels::bookmarks
