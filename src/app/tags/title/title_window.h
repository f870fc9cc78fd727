#pragma once
// The track title window: one local track's title in a field, Save and
// Cancel. Save writes the title tag through the verified tag writer (a cue
// sub-track's file is left alone), then the track's library row, and closes;
// a failed write keeps the window with its error. One window per track
// location; asking again raises it. The QML view (TrackTitle.qml) binds to
// the controller. UI thread.

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

#include "app/tasks/page_controller.h"
#include "library/store/track_queries.h"
#include "panel_api/panel/panel_context.h"

namespace zyv::services {
class Library;
}

namespace zyv::tags::title {

class TitleWindow : public tasks::ArtPageController {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool savable READ savable NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    TitleWindow(library::TrackLocation at, std::string current, QPointer<services::Library> library,
                QObject* parent = nullptr);

    QString text() const { return QString::fromStdString(text_); }
    /// The field's text trimmed of Unicode white space at both ends.
    std::string title_text() const;
    bool savable() const { return !saving_ && !title_text().empty(); }
    bool saving() const { return saving_; }
    QString error() const { return QString::fromStdString(error_.value_or(std::string())); }
    const library::TrackLocation& location() const { return at_; }

    Q_INVOKABLE void setText(const QString& text);
    /// Nothing while saving or with a blank title; an unchanged title closes
    /// without writing; otherwise writes in the background.
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

private:
    void write_done(std::optional<std::string> failure, std::string title);

    library::TrackLocation at_;
    std::string current_;
    std::string text_;
    QPointer<services::Library> library_;
    std::optional<std::string> error_;
    bool saving_ = false;
};

/// Opens "zyv - Rename Track" for the location with `current` in its field,
/// or raises the one open for the same location (source, path, sub-track).
void open_title_window(library::TrackLocation at, std::string current,
                       panel_api::PanelContext context);

/// The rename-track action's handler: opens the title window for a track of
/// the local source with its stored title; anything else opens nothing.
void on_rename_track(const panel_api::PanelContext& context, std::int64_t track);

}  // namespace zyv::tags::title
