#pragma once
// The folder chooser a view opens from QML (`FolderPicker`): the same dialog
// as every other folder question of the program (`pick_folder`), with its
// typed path, its keys in the list and its words, answered as `accepted`
// with the folder or `rejected`. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QUrl>

namespace zyv::panel_api {

class FolderPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    /// Opens the chooser; an answer that comes after the picker went is dropped.
    Q_INVOKABLE void open();

Q_SIGNALS:
    void accepted(const QUrl& folder);
    void rejected();
};

}  // namespace zyv::panel_api
