#pragma once
// The history panel (kind "history"): the listen record as recently played
// (paged, 500 listens at a time, the search applied while reading), most
// played or never played tracks (500 each), and playing from it. It reloads
// after each recorded listen and on the catalogue's library, play-count and
// playlist changes; ratings change in place. UI thread.

#include <QAbstractListModel>

#include <functional>
#include <optional>
#include <set>

#include "dock/kinds/kind_panel.h"
#include "library/listens/history_lists.h"
#include "panel_api/group_head/album_heads.h"
#include "panel_api/panel/panel_context.h"
#include "panels/history/history_config.h"

namespace zyv::panels::history {

using zyv::library::TrackId;

inline constexpr std::size_t kHistoryPage = 500;

class HistoryPanel;

/// One line of the list: an album-run heading, its detail line, or an entry.
struct HistoryLine {
    enum class Kind : std::uint8_t { heading, detail, entry } kind = Kind::entry;
    std::uint32_t entry = 0;  // entry lines
    std::uint32_t run = 0;    // run lines, and the run an entry line belongs to
};

class HistoryRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        KindRole = Qt::UserRole + 1,  // "heading", "detail", "entry"
        TitleRole,
        ArtistRole,
        PlaysRole,
        PlayedAtRole,
        SelectedRole,
        PlayingRole,
        UnknownRole,
    };
    explicit HistoryRowsModel(HistoryPanel& panel);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void rebuilt();
    void restyled();
    /// Rows appended at the end by `add`, which grows the panel's entries.
    void appended(int first, int count, const std::function<void()>& add);

private:
    HistoryPanel& panel_;
};

class HistoryPanel : public dock::KindPanel<HistoryConfig> {
    Q_OBJECT
    Q_PROPERTY(QObject* rows READ rows_model CONSTANT)
    Q_PROPERTY(QString status READ qml_status NOTIFY drawn)
    Q_PROPERTY(QString emptyText READ qml_empty_text NOTIFY drawn)
    Q_PROPERTY(int view READ qml_view NOTIFY drawn)
    Q_PROPERTY(bool stripes READ stripes NOTIFY drawn)
    Q_PROPERTY(int scrollTarget READ scroll_target NOTIFY drawn)
public:
    HistoryPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                 HistoryConfig config);
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;

    const std::vector<zyv::library::HistoryRow>& entries() const { return entries_; }
    const std::vector<HistoryLine>& lines() const { return lines_; }
    const std::vector<panel_api::GroupSummary>& runs() const { return runs_; }
    bool more() const { return more_; }
    const std::set<std::size_t>& selected() const { return selected_; }
    std::optional<TrackId> playing_track() const { return playing_track_; }
    const std::optional<std::string>& status() const { return status_; }
    std::uint64_t reloads() const { return reloads_; }

    void reload();
    /// The next page of the recent list, when one may exist.
    void load_more();
    void ratings_refresh();
    void now_playing_refresh();

    void set_view(HistoryView view);
    void set_headers(Headers headers);
    void set_never_sort(NeverSort sort);
    void set_never_desc(bool on);
    void set_search_text(const std::string& text);
    void toggle_stripes();

    /// Selection and play name entries by index; the view's lines map to them.
    void select_row(std::size_t entry, bool shift, bool ctrl);
    /// The first line of the playing track, when listed.
    std::optional<std::size_t> playing_line() const;
    /// Brings the playing track's first line into view.
    void jump_to_playing();
    int scroll_target() const { return scroll_target_ ? int(*scroll_target_) : -1; }
    /// Plays the entry with the listed tracks around it: at most 1,000, the
    /// played one 500 from the start unless an edge of the list is nearer.
    void play_entry(std::size_t entry);

    QObject* rows_model() { return model_; }
    HistoryRowsModel* model() const { return model_; }
    QString qml_status() const;
    QString qml_empty_text() const;
    int qml_view() const { return int(config().view); }
    bool stripes() const { return config().stripes; }
    Q_INVOKABLE void pressRow(int row, int clicks, bool shift, bool ctrl);
    Q_INVOKABLE void reachedEnd() { load_more(); }

Q_SIGNALS:
    void drawn();

private:
    zyv::library::ListenSearch search() const;
    void redraw();
    void publish_selection();
    /// The lines from the entries: album runs in the recent view with headings on.
    void rebuild_rows();
    void search_changed();

    panel_api::PanelContext context_;
    HistoryRowsModel* model_ = nullptr;
    std::uint64_t origin_ = 0;
    std::vector<zyv::library::HistoryRow> entries_;
    std::vector<HistoryLine> lines_;
    std::vector<panel_api::GroupSummary> runs_;
    zyv::library::ListenCursor cursor_;
    bool more_ = false;
    std::set<std::size_t> selected_;
    std::optional<std::size_t> anchor_;
    std::optional<std::string> status_;
    std::optional<services::ItemKey> playing_key_;
    bool playing_known_ = false;
    std::optional<TrackId> playing_track_;
    std::uint64_t reloads_ = 0;
    std::optional<std::size_t> scroll_target_;
};

}  // namespace zyv::panels::history
