#pragma once
// The playlist name dialog: names a new static playlist (seeded with the
// tracks it was opened with, possibly none) or renames an existing one.
// Nothing is written before Save, and Save with a blank name does nothing;
// Cancel and the window's close write nothing. The QML view
// (PlaylistNameWindow.qml) binds to the controller. UI thread.

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/tasks/page_controller.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/panel/panel_context.h"
#include "services/player/backdrop.h"

namespace zyv::services {
class Library;
}

namespace zyv::playlist_create {

/// A new playlist holding these tracks, in order.
struct CreateMode {
    panel_api::TrackIds tracks;
};
/// A stored playlist to rename.
struct RenameMode {
    std::int64_t id = 0;
};
using Mode = std::variant<CreateMode, RenameMode>;

/// Creates the playlist and appends its seed tracks (only when creating
/// worked), or renames. A blank `name` must not reach here.
void apply_save(services::Library& library, const Mode& mode, const std::string& name);

class PlaylistNameWindow : public tasks::ArtPageController {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool savable READ savable NOTIFY changed)

public:
    PlaylistNameWindow(Mode mode, std::string name, QPointer<services::Library> library,
                       QObject* parent = nullptr);

    QString title() const;
    QString name() const { return QString::fromStdString(name_); }
    /// The name trimmed of Unicode white space.
    std::string trimmed_name() const;
    bool savable() const { return !trimmed_name().empty(); }

    Q_INVOKABLE void setName(const QString& text);
    /// Writes and asks to close; nothing at all while the name is blank.
    Q_INVOKABLE void save();
    /// Asks to close without writing.
    Q_INVOKABLE void cancel();

private:
    Mode mode_;
    std::string name_;
    QPointer<services::Library> library_;
};

/// The new-playlist dialog, seeded with `tracks`.
void open_new_playlist_dialog(panel_api::PanelContext context, panel_api::TrackIds tracks);
/// The rename dialog, its field holding `current`.
void open_rename_playlist_dialog(panel_api::PanelContext context, std::int64_t id,
                                 std::string current);

}  // namespace zyv::playlist_create
