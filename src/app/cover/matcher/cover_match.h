#pragma once
// The cover matcher: searches the cover-art providers for an artist and an
// album, shows the covers found as tiles with their thumbnails, and hands the
// full-size image of the picked one to the cover editor that opened it as
// its front cover. It writes nothing itself. The QML view (CoverMatchView.qml)
// binds to it; the searches and downloads run off the UI thread and come back
// through a weak handle. UI thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/tasks/latest_search.h"
#include "app/tasks/page_controller.h"
#include "base/result.h"
#include "net/providers/records.h"
#include "panel_kit/loads/loaded_images.h"

namespace zyv::cover::editor {
class CoverEditor;
}

namespace zyv::cover::matcher {

struct CoverTile {
    net::CoverCandidate candidate;
    panel_kit::SharedImage thumbnail;  // none until fetched
};

class CoverMatch : public tasks::ArtPageController {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString artist READ artist NOTIFY changed)
    Q_PROPERTY(QString album READ album NOTIFY changed)
    /// "searching", "loaded" or "failed".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(QString errorLine READ error_line NOTIFY changed)
    Q_PROPERTY(QString coverCount READ cover_count NOTIFY changed)
    /// {title, info, image, selected}.
    Q_PROPERTY(QVariantList tiles READ tile_rows NOTIFY changed)
    Q_PROPERTY(QString blockedReason READ blocked_reason NOTIFY changed)
    Q_PROPERTY(bool setting READ setting NOTIFY changed)

public:
    enum class Phase { Searching, Loaded, Failed };

    CoverMatch(QPointer<editor::CoverEditor> editor, std::string artist, std::string album,
               QObject* parent = nullptr);

    int revision() const { return revision_; }
    QString artist() const { return QString::fromStdString(artist_); }
    QString album() const { return QString::fromStdString(album_); }
    QString phase() const;
    /// The failed search's message, in the language of the moment.
    QString failure() const;
    QString error_line() const { return QString::fromStdString(error_ ? error_() : std::string()); }
    QString cover_count() const;
    QVariantList tile_rows() const;
    /// Why Set Cover is unavailable; empty when it can run.
    QString blocked_reason() const;
    bool setting() const { return setting_; }

    Phase results_phase() const { return phase_; }
    const std::vector<CoverTile>& tiles() const { return tiles_; }
    std::optional<std::size_t> selection() const { return selection_; }
    /// The query a search asks with: both inputs trimmed, no title.
    net::TrackQuery build_query() const;

    /// Starts a search from the inputs; `pause` waits 350 ms first, and a
    /// later search drops an earlier one still waiting or running.
    void cover_search(bool pause);
    void apply_cover_results(base::Result<std::vector<net::CoverCandidate>> result);
    /// A fetched thumbnail for the tile at `index`, kept only while that tile
    /// still has the URL it was fetched for.
    void apply_thumbnail(std::size_t index, const std::string& url,
                         base::Result<std::vector<std::uint8_t>> bytes);
    /// The full-size download's end: the editor gets its front cover and the
    /// window closes, or the reason shows.
    /// `decodes` is whether the bytes decode, found off the UI thread.
    void finish_set_cover(base::Result<std::vector<std::uint8_t>> bytes, bool decodes = true);

    Q_INVOKABLE void editArtist(const QString& text);
    Q_INVOKABLE void editAlbum(const QString& text);
    Q_INVOKABLE void searchNow();
    Q_INVOKABLE void pick(int index);
    Q_INVOKABLE void setCover();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void openConsole();

private:
    void refresh();
    void start_search();

    QPointer<editor::CoverEditor> editor_;
    std::string artist_;
    std::string album_;
    Phase phase_ = Phase::Searching;
    std::string failure_;  // the search's own error; worded when read
    std::vector<CoverTile> tiles_;
    std::optional<std::size_t> selection_;
    // Why the picked cover was not set; worded when read, so in the language of the moment.
    std::function<std::string()> error_;
    bool setting_ = false;
    int revision_ = 0;
    tasks::LatestSearch search_;
};

/// Brings the matcher opened by this editor for this artist and album to
/// the front, or opens "zyv - Find Cover Art" for them.
void open_cover_matcher(QPointer<editor::CoverEditor> editor, const std::string& artist,
                        const std::string& album);
/// Open matcher windows (for tests).
std::size_t open_cover_matchers();

}  // namespace zyv::cover::matcher
