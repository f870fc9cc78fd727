#pragma once
// The stations panel (kind "stations"): the internet radio stations kept in
// library.db (tracks of source "radio" keyed by their stream URL), the one
// on air with its two clocks and song, a selection shared with the other
// views, play, remove and import. Every database read and write runs as a
// job on the panel's own worker, one at a time in the order asked, each
// stamped with the panel's serial so only the newest answer is applied;
// the list is veiled while one runs. UI thread.

#include <QAbstractListModel>
#include <QThreadPool>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/panel/chrome.h"
#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panels/queue/queue_panel.h"
#include "panels/stations/station_rows.h"
#include "services/player/panel_refresh.h"

namespace zyv::panels::stations {

using core::StationsConfig;

struct StationsDeps {
    /// The database the jobs open; the catalogue's library.db by default.
    std::function<std::filesystem::path()> library_db;
    /// Asks for one station list file; the platform's chooser by default.
    std::function<void(std::function<void(std::optional<std::filesystem::path>)>)> pick_file;
};

class StationsPanel : public dock::KindPanel<StationsConfig>,
                      private queue::QueueRowsModel::Source {
    Q_OBJECT
    Q_PROPERTY(QObject* rows READ rows_model CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY drawn)
    Q_PROPERTY(bool loading READ loading NOTIFY drawn)
    Q_PROPERTY(QString notice READ notice_text NOTIFY drawn)
public:
    StationsPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                  StationsConfig config, StationsDeps deps = {});
    ~StationsPanel() override;
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    std::optional<std::vector<panel_api::MenuEntry>> toolbar_buttons() const override;

    void reload_stations();
    void select_station(std::size_t row, bool shift, bool ctrl);
    void publish_selection();
    bool handle_stations_key(const std::string& name, bool shift, bool ctrl);
    void play_stations(const std::vector<std::string>& urls);
    void remove_stations(const std::vector<std::string>& urls);
    void add_station_rows(std::vector<zyv::library::StationEntry> entries);
    void start_station_import();
    void finish_station_import(std::vector<zyv::library::StationEntry> entries);
    void press(std::size_t row, bool shift, bool ctrl, int clicks);
    void right_press(std::optional<std::size_t> row);
    /// The context menu of the row under the last right-click.
    panel_api::Menu station_menu(panel_api::WindowId window);

    const std::vector<Station>& stations() const { return stations_; }
    const std::set<std::string>& selection() const { return state_.selection; }
    const std::optional<std::string>& anchor() const { return state_.anchor; }
    const std::optional<std::string>& cursor() const { return state_.cursor; }
    const std::unordered_map<std::string, services::TrackId>& track_ids() const {
        return track_ids_;
    }
    std::optional<std::size_t> playing_row() const;
    /// Station lists applied, and jobs whose answer came too late to be.
    std::uint64_t loads() const { return loads_; }
    std::uint64_t dropped() const { return dropped_; }
    /// Rows redrawn for the player's tick (the clocks).
    std::uint64_t ticks() const { return ticks_; }
    /// The import's notice line.
    std::optional<std::string> notice() const { return notice_; }
    /// What the row of a station that could not be opened says instead of
    /// its details; none for the other rows.
    std::optional<std::string> row_failure(std::size_t row) const;
    queue::QueueRowsModel* model() { return model_; }

    QObject* rows_model() { return model_; }
    bool empty() const { return stations_.empty(); }
    bool loading() const { return pending_ > 0; }
    QString notice_text() const {
        const auto shown = notice();
        return shown ? QString::fromStdString(*shown) : QString();
    }

    Q_INVOKABLE void pressRow(int row, bool shift, bool ctrl, int clicks) {
        if (row >= 0) press(std::size_t(row), shift, ctrl, clicks);
    }
    Q_INVOKABLE QObject* rowMenu(int row);
    Q_INVOKABLE bool keyDown(const QString& key, bool shift, bool ctrl) {
        return handle_stations_key(key.toStdString(), shift, ctrl);
    }
    Q_INVOKABLE void findStations();
    Q_INVOKABLE void manageStations();

    enum Role {
        NameRole = Qt::UserRole + 20,
        DetailsRole,
        PlayingRole,
        ClocksRole,
        SongRole,
        PictureRole,
        FailureRole,
    };

Q_SIGNALS:
    void drawn();
    void scrollTo(int row);

private:
    struct Listing {
        std::vector<Station> stations;
    };
    std::size_t row_count() const override { return stations_.size(); }
    QVariant row_data(std::size_t row, int role) const override;
    QHash<int, QByteArray> role_names() const override;
    void redraw();
    void player_changed();
    /// Takes the player's refused stream; its old and new rows are redrawn.
    void follow_refusal();
    std::optional<std::size_t> row_of_url(const std::string& url) const;
    void redraw_row(std::optional<std::size_t> row);
    /// Runs `work` on the panel's worker over a connection of its own, then
    /// applies the list it read when no newer job was asked meanwhile.
    void run_job(std::function<void(zyv::library::sqlite::Connection&)> work,
                 std::function<void(bool)> done = {});
    void apply(Listing listing);

    panel_api::PanelContext context_;
    StationsDeps deps_;
    queue::QueueRowsModel* model_ = nullptr;
    std::uint64_t origin_ = 0;
    std::vector<Station> stations_;
    std::unordered_map<std::string, services::TrackId> track_ids_;
    SelectionState state_;
    std::optional<std::size_t> context_row_;
    std::optional<std::string> notice_;
    std::optional<services::StreamRefusal> refusal_;
    services::StationsCache now_;
    std::uint64_t serial_ = 0;
    std::uint64_t loads_ = 0, dropped_ = 0, ticks_ = 0;
    int pending_ = 0;
    QThreadPool worker_;
};

}  // namespace zyv::panels::stations
