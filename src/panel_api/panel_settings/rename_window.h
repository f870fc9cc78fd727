#pragma once
// A panel's rename window: one line whose text, trimmed, is the panel's own
// title at every edit (empty gives the kind's title back). Rename, Enter and
// Cancel only close it; nothing is undone. The window holds the panel
// weakly: once the panel is gone, edits change nothing. The QML view
// (PanelRenameWindow.qml) binds to it. UI thread.

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>
#include <string>

#include "panel_api/panel/panel_context.h"

namespace zyv::panel_api {

class PanelView;

/// The panel's title after the rename field showed `text`: trimmed of white
/// space, none when nothing is left. False when the panel is gone.
bool commit_rename(const std::weak_ptr<PanelView>& panel, std::string_view text);

class RenameWindow : public QObject {
    Q_OBJECT
    /// What the field starts with: the panel's own title, else nothing.
    Q_PROPERTY(QString text READ text CONSTANT)
    /// The kind's display title, shown while the field is empty; in the
    /// language of the moment.
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY placeholderChanged)
    Q_PROPERTY(QImage backdropImage READ backdrop_image NOTIFY backdropChanged)
    Q_PROPERTY(double backdropId READ backdrop_id NOTIFY backdropChanged)

public:
    RenameWindow(const std::shared_ptr<PanelView>& panel, PanelContext context,
                 QObject* parent = nullptr);

    QString text() const { return text_; }
    QString placeholder() const;
    QImage backdrop_image() const;
    double backdrop_id() const;

    /// The field's text changed (not Enter, focus or blur).
    Q_INVOKABLE void edited(const QString& text);
    /// Rename, Cancel and Enter.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void backdropChanged();
    void closeRequested();
    void placeholderChanged();

private:
    std::weak_ptr<PanelView> panel_;
    PanelContext context_;
    QString text_;
    std::string kind_;
};

}  // namespace zyv::panel_api
