#pragma once
// The station directory: finds internet stations in the radio-browser
// directory by name and adds them to the user's stations (tracks of the
// source "radio" in library.db), optionally playing one at once. Searches
// and icon downloads run on the thread pool, numbered by a generation; only
// the newest search lands. The database is read and written on the UI
// thread, one connection a call. The view is StationDirectoryView.qml.

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/result.h"
#include "net/radio/radio_directory.h"
#include "panel_api/panel/panel_context.h"
#include "services/thumbs/thumb_types.h"

class QQuickWindow;
class QThreadPool;

namespace zyv::station_directory {

inline constexpr std::size_t kSearchLimit = 50;

/// The first non-blank part of the comma-separated tags, trimmed; empty
/// when there is none.
std::string station_genre(std::string_view tags);
/// Country code, codec and "<n> kbps" joined by ", ", each only when present.
std::string station_detail(const net::DirectoryStation& station);

/// What the window reaches outside itself; tests replace them.
struct DirectoryDeps {
    /// Blocking; called on a pool thread.
    std::function<base::Result<std::vector<net::DirectoryStation>>(const std::string& text,
                                                                   std::size_t limit)>
        search;
    /// Downloads the icon and stores it under the key; blocking, pool thread.
    std::function<bool(const std::string& icon, const std::string& key,
                       const services::ThumbDb& db)>
        fetch_icon;
};
/// The program's: the directory client and the station icon download.
DirectoryDeps program_directory_deps();
/// The threads the searches run on, the directory's own: on the program's
/// shared pool a search waited behind every cover, portrait and icon job
/// queued before it, and the window showed nothing for minutes.
QThreadPool& directory_pool();

class StationDirectory;

/// The result rows: name, detail line and whether the station is saved.
class DirectoryResults final : public QAbstractListModel {
    Q_OBJECT

public:
    explicit DirectoryResults(StationDirectory& window);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void reset();
    void marks_changed();

private:
    StationDirectory& window_;
    int rows_ = 0;
};

class StationDirectory : public QObject {
    Q_OBJECT
    /// "searching", "message", "results", "none" or "idle": the body shown.
    Q_PROPERTY(QString body READ body NOTIFY changed)
    /// The text of the searching, message and none bodies.
    Q_PROPERTY(QString bodyText READ body_text NOTIFY changed)
    Q_PROPERTY(bool searching READ searching NOTIFY changed)
    Q_PROPERTY(QObject* results READ results_object CONSTANT)

public:
    StationDirectory(panel_api::PanelContext context, DirectoryDeps deps,
                     QObject* parent = nullptr);
    ~StationDirectory() override;

    /// Starts a search of the trimmed text; nothing for a blank one.
    void search(const std::string& text);
    /// Adds the result at `index` and, when `play`, plays it.
    void add_station(std::size_t index, bool play);
    /// Re-reads the stream URLs of every saved station.
    void refresh_saved_urls();

    const std::vector<net::DirectoryStation>& results() const { return results_; }
    bool saved(const std::string& url) const { return saved_urls_.contains(url); }
    const std::optional<std::string>& searched_text() const { return searched_; }
    const std::optional<std::string>& message() const { return message_; }
    std::uint64_t generation() const { return generation_; }
    bool searching() const { return searching_; }

    QString body() const;
    QString body_text() const;
    QObject* results_object() const;

    Q_INVOKABLE void setText(const QString& text) { text_ = text.toStdString(); }
    Q_INVOKABLE void searchText() { search(text_); }
    Q_INVOKABLE void addStation(int index, bool play);

Q_SIGNALS:
    void changed();

private:
    void finish(std::uint64_t generation, std::string text,
                base::Result<std::vector<net::DirectoryStation>> outcome);

    panel_api::PanelContext context_;
    DirectoryDeps deps_;
    std::string text_;
    std::vector<net::DirectoryStation> results_;
    std::optional<std::string> searched_;
    std::optional<std::string> message_;
    std::uint64_t generation_ = 0;
    bool searching_ = false;
    std::unordered_set<std::string> saved_urls_;
    DirectoryResults* model_ = nullptr;  // a child
};

/// Opens the one directory window of the program, or brings it to the front
/// when it is open.
QQuickWindow* open_station_directory(panel_api::PanelContext context);

}  // namespace zyv::station_directory
