#include "panel_api/windows/file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <system_error>
#include <utility>
#include <vector>

#include "base/log.h"
#include "i18n/messages.h"
#include "panel_api/panel/panel_config.h"
#include "panel_api/windows/file_dialog_buttons.h"
#include "panel_api/windows/file_dialog_list.h"
#include "panel_api/windows/file_dialog_look.h"
#include "panel_api/windows/file_dialog_path.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/theme/theme.h"

namespace zyv::panel_api {

namespace {

// Qt's own dialog (Qt 6.4) answers a name typed into it as a bare path
// rather than a file URL.
std::optional<std::filesystem::path> local_path(const QUrl& url) {
    if (url.isLocalFile()) return std::filesystem::path(url.toLocalFile().toStdString());
    if (url.scheme().isEmpty() && url.path().startsWith(u'/'))
        return std::filesystem::path(url.path().toStdString());
    return std::nullopt;
}

QObject* own_file_dialog(QWindow* parent);
void name_file(QObject* own, const QString& name);

// Hands a dialog's answer on once, then goes, taking the dialog (its child)
// with it. A save dialog answered with a file that is there already asks
// first whether to replace it; kept, the dialog shows again where it was.
class FileAnswerSink final : public QObject {
    Q_OBJECT
public:
    explicit FileAnswerSink(FileAnswer answer)
        : QObject(QCoreApplication::instance()), answer_(std::move(answer)) {}

    QObject* dialog = nullptr;
    const char* answer_property = "selectedFile";
    bool saving = false;
    QPointer<QWindow> window;
    /// The folder dialog's typed path, when the user typed one: Open takes
    /// the folder the field names (none: it names none, and the dialog stays).
    std::function<std::optional<std::optional<QString>>()> typed_folder;

public Q_SLOTS:
    void accepted() {
        std::optional<std::filesystem::path> path =
            local_path(dialog ? dialog->property(answer_property).toUrl() : QUrl());
        if (const auto typed = typed_folder ? typed_folder() : std::nullopt) {
            if (!*typed) {
                if (dialog) QMetaObject::invokeMethod(dialog, "open");
                return;
            }
            path = std::filesystem::path((*typed)->toStdString());
        }
        std::error_code error;
        if (saving && path && std::filesystem::exists(*path, error) && ask_to_replace(*path))
            return;
        finish(std::move(path));
    }
    void rejected() { finish(std::nullopt); }
    void replace() {
        if (asked_) finish(std::exchange(asked_, std::nullopt));
    }
    void keep() {
        const std::optional<std::filesystem::path> path = std::exchange(asked_, std::nullopt);
        if (!path || !dialog) return;
        QMetaObject::invokeMethod(dialog, "open");
        QObject* own = own_file_dialog(window);
        if (!own) return;
        own->setProperty("currentFolder",
                         QUrl::fromLocalFile(QString::fromStdString(path->parent_path().string())));
        const QString name = QString::fromStdString(path->filename().string());
        name_file(own, name);
        if (auto* field = own->findChild<QQuickItem*>(QStringLiteral("fileNameTextField"))) {
            field->setProperty("text", name);
            field->forceActiveFocus(Qt::OtherFocusReason);
        }
    }

private:
    // The question over the window the dialog stood in; false when none
    // could be shown, and the answer goes on as it is.
    bool ask_to_replace(const std::filesystem::path& path) {
        auto* quick = qobject_cast<QQuickWindow*>(window.data());
        QQmlEngine* engine = dialog ? qmlEngine(dialog) : nullptr;
        if (!quick || !engine) return false;
        QQmlComponent component(
            engine, QUrl(QStringLiteral("qrc:/qt/qml/Zyv/PanelApi/qml/ReplaceFileQuestion.qml")));
        const std::string name = path.filename().string();
        QObject* question =
            component.isReady()
                ? component.createWithInitialProperties(
                      {{QStringLiteral("parent"), QVariant::fromValue(quick->contentItem())},
                       {QStringLiteral("text"),
                        QString::fromStdString(
                            i18n::tr("file-chooser-replace-question", {{"name", name}}))},
                       {QStringLiteral("replaceLabel"),
                        QString::fromStdString(i18n::tr("file-chooser-replace"))},
                       {QStringLiteral("cancelLabel"),
                        QString::fromStdString(i18n::tr("settings-common-cancel"))}})
                : nullptr;
        if (!question) {
            base::log_warn(kPanelTarget, "the question to replace {} did not open: {}", name,
                           component.errorString().toStdString());
            return false;
        }
        QQmlEngine::setObjectOwnership(question, QQmlEngine::CppOwnership);
        // The window's, so it goes with the window at the latest.
        question->setParent(quick->contentItem());
        asked_ = path;
        connect(question, SIGNAL(replaced()), this, SLOT(replace()));
        connect(question, SIGNAL(kept()), this, SLOT(keep()));
        // Gone once it has said, whichever way.
        connect(question, SIGNAL(replaced()), question, SLOT(deleteLater()));
        connect(question, SIGNAL(kept()), question, SLOT(deleteLater()));
        connect(this, &QObject::destroyed, question, &QObject::deleteLater);
        QMetaObject::invokeMethod(question, "open");
        return true;
    }

    void finish(std::optional<std::filesystem::path> path) {
        if (!answer_) return;
        asked_.reset();
        FileAnswer answer = std::move(answer_);
        answer_ = nullptr;
        deleteLater();
        answer(std::move(path));
    }

    FileAnswer answer_;
    std::optional<std::filesystem::path> asked_;
};

// The window the user asked from; a dialog of Qt's own needs one to open in.
QWindow* dialog_parent() {
    if (QWindow* focused = QGuiApplication::focusWindow()) return focused;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && qobject_cast<QQuickWindow*>(w)) return w;
    return nullptr;
}

// Puts `name` into the name field of Qt's own save dialog, as the file of
// that name in the folder shown. Its own file name setter (Qt 6.4) joins
// the folder's path and the name with a slash, which in the root folder
// makes "//name", a name read as a host, and an empty field.
void name_file(QObject* own, const QString& name) {
    const QString folder = own->property("currentFolder").toUrl().toLocalFile();
    own->setProperty("selectedFile", QUrl::fromLocalFile(QDir(folder).filePath(name)));
}

// Qt's own save dialog (Qt 6.4) puts the entry it marks in each folder it
// enters into the name field: nothing, or a folder's name, where the user's
// file name stood, and Save then does nothing or names the file after the
// folder. Lives on the dialog and keeps the name the user typed, or the one
// proposed, while the folder changes; a file the user picks in the list
// becomes the name kept.
class SaveNameKeeper final : public QObject {
    Q_OBJECT
public:
    SaveNameKeeper(QObject* own, QString name) : QObject(own), own_(own), name_(std::move(name)) {}

public Q_SLOTS:
    void entered() {
        ++folders_;
        put_back();
    }
    void marked(const QUrl& url) {
        if (restoring_) return;
        if (url.isEmpty()) {
            put_back();
            return;
        }
        const QFileInfo info(url.toLocalFile());
        if (!info.isFile()) {
            // A folder marked, by the dialog once a slow folder has listed
            // (the root) or by the user on the way through: a folder's name
            // is never the file's. Put back once the dialog has written it.
            QTimer::singleShot(0, this, [this] { put_back(); });
            return;
        }
        // The dialog marks a file of each folder it enters before it says
        // it entered: a mark that no folder change follows is the user's.
        const int folders = folders_;
        QTimer::singleShot(0, this, [this, folders, name = info.fileName()] {
            if (folders_ == folders && own_->property("fileName").toString() == name) name_ = name;
        });
    }
    void typed() {
        if (auto* field = own_->findChild<QObject*>(QStringLiteral("fileNameTextField")))
            name_ = field->property("text").toString();
    }

private:
    void put_back() {
        if (name_.isEmpty() || own_->property("fileName").toString() == name_) return;
        restoring_ = true;
        name_file(own_, name_);
        restoring_ = false;
    }

    QObject* own_;
    QString name_;
    int folders_ = 0;
    bool restoring_ = false;
};

// Qt's own file dialog, open in `parent`; none when the platform showed its own.
QObject* own_file_dialog(QWindow* parent) {
    if (!parent) return nullptr;
    QObject* own = nullptr;
    for (QObject* o : parent->findChildren<QObject*>())
        if (o->inherits("QQuickFileDialogImpl") && o->property("visible").toBool()) own = o;
    return own;
}

void keep_save_name(QObject* own, const QString& name) {
    auto* keeper = new SaveNameKeeper(own, name);
    QObject::connect(own, SIGNAL(currentFolderChanged(QUrl)), keeper, SLOT(entered()));
    QObject::connect(own, SIGNAL(selectedFileChanged(QUrl)), keeper, SLOT(marked(QUrl)));
    if (auto* field = own->findChild<QObject*>(QStringLiteral("fileNameTextField")))
        QObject::connect(field, SIGNAL(textEdited()), keeper, SLOT(typed()));
}

// Qt's own folder dialog marks the first subfolder of every folder it enters
// (Qt 6.4), so a path typed into it and answered with Open would give that
// subfolder instead of the typed one. Until the user marks a subfolder, the
// folder shown is the answer.
// The list's mark is the mark follower's (it marks none of its own accord,
// the folder left when going up).
void answer_with_shown_folder(QObject* own) {
    own->setProperty("selectedFolder", own->property("currentFolder"));
}

// Lives on the dialog; each folder entered is answered as the shown folder
// once the dialog has marked its own pick.
class ShownFolderKeeper final : public QObject {
    Q_OBJECT
public:
    explicit ShownFolderKeeper(QObject* own) : QObject(own) {}

public Q_SLOTS:
    void entered() {
        QTimer::singleShot(0, this, [this] { answer_with_shown_folder(parent()); });
    }
};

// Qt's own folder dialog, open in `parent`; none when the platform showed its own.
QObject* own_folder_dialog(QWindow* parent) {
    if (!parent) return nullptr;
    QObject* own = nullptr;
    for (QObject* o : parent->findChildren<QObject*>())
        if (o->inherits("QQuickFolderDialogImpl") && o->property("visible").toBool()) own = o;
    return own;
}

void keep_shown_folder(QObject* own) {
    if (own->findChild<ShownFolderKeeper*>()) return;
    answer_with_shown_folder(own);
    auto* keeper = new ShownFolderKeeper(own);
    QObject::connect(own, SIGNAL(currentFolderChanged(QUrl)), keeper, SLOT(entered()));
}

// Qt's own rows write a file's size and date in Qt's default locale, not the
// program's language, at three quarters of a size, and lay the date over
// the size in a narrow dialog. The list takes rows of the program's own,
// made in the dialog's engine, which bind each text to the row's entry.
void give_own_rows(QObject* own, QQuickItem* list, bool folders) {
    QQmlEngine* engine = qmlEngine(list);
    if (!engine) return;
    QQuickItem* bar = nullptr;
    QQuickItem* after = nullptr;
    for (QObject* o : own->findChildren<QObject*>()) {
        if (o->inherits("QQuickFolderBreadcrumbBar")) bar = qobject_cast<QQuickItem*>(o);
        if (!folders && !after && o->inherits("QQuickComboBox"))
            after = qobject_cast<QQuickItem*>(o);
    }
    if (folders) after = own->property("footer").value<QQuickItem*>();
    QQmlComponent component(
        engine, QUrl(QStringLiteral("qrc:/qt/qml/Zyv/PanelApi/qml/FileDialogRows.qml")));
    QObject* rows = component.isReady()
                        ? component.createWithInitialProperties(
                              {{QStringLiteral("dialog"), QVariant::fromValue(own)},
                               {QStringLiteral("folders"), folders},
                               {QStringLiteral("tabBefore"), QVariant::fromValue(bar)},
                               {QStringLiteral("tabAfter"), QVariant::fromValue(after)}})
                        : nullptr;
    if (!rows) {
        base::log_warn(kPanelTarget, "the file dialog's rows did not open: {}",
                       component.errorString().toStdString());
        return;
    }
    QQmlEngine::setObjectOwnership(rows, QQmlEngine::CppOwnership);
    // The list's child: the list lets its rows go before its children, so
    // no row outlives what it reads.
    rows->setParent(list);
    list->setProperty("delegate", rows->property("row"));
    if (bar)
        file_dialog::fill_own_crumbs(own, bar, rows->property("crumb").value<QQmlComponent*>());
}

QObject* open_chooser(QVariantMap properties, const QString& name, FileAnswer answer,
                      bool folders = false) {
    QQmlEngine* engine = panel_windows_engine();
    QWindow* parent = dialog_parent();
    QString error;
    QObject* dialog = nullptr;
    if (!engine) {
        error = QStringLiteral("no QML engine is installed");
    } else {
        QQmlComponent component(
            engine, QUrl(folders ? QStringLiteral("qrc:/qt/qml/Zyv/PanelApi/qml/FolderChooser.qml")
                                 : QStringLiteral("qrc:/qt/qml/Zyv/PanelApi/qml/FileChooser.qml")));
        if (parent) properties.insert(QStringLiteral("parentWindow"), QVariant::fromValue(parent));
        if (component.isReady()) dialog = component.createWithInitialProperties(properties);
        if (!dialog) error = component.errorString();
    }
    if (!dialog) {
        base::log_warn(kPanelTarget, "the file dialog did not open: {}", error.toStdString());
        answer(std::nullopt);
        return nullptr;
    }
    auto* sink = new FileAnswerSink(std::move(answer));
    if (folders) sink->answer_property = "selectedFolder";
    sink->window = parent;
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(sink);
    sink->dialog = dialog;
    QObject::connect(dialog, SIGNAL(accepted()), sink, SLOT(accepted()));
    QObject::connect(dialog, SIGNAL(rejected()), sink, SLOT(rejected()));
    QMetaObject::invokeMethod(dialog, "open");
    // Qt's own dialog, where the platform shows none of its own.
    QObject* own = folders ? own_folder_dialog(parent) : own_file_dialog(parent);
    if (!own) return dialog;
    // The platform's own save dialogs ask before replacing a file; Qt's does not.
    sink->saving = properties.value(QStringLiteral("saving")).toBool();
    file_dialog::dress_own_dialog(own, parent);
    if (auto* window = qobject_cast<QQuickWindow*>(parent)) {
        file_dialog::press_buttons_on_enter(own, window);
        if (auto* list =
                own->findChild<QQuickItem*>(folders ? QStringLiteral("folderDialogListView")
                                                    : QStringLiteral("fileDialogListView"))) {
            file_dialog::keep_list_steady(list);
            give_own_rows(own, list, folders);
            using file_dialog::ListKind;
            const auto kind = folders ? ListKind::folders
                              : properties.value(QStringLiteral("saving")).toBool()
                                  ? ListKind::save
                                  : ListKind::open;
            file_dialog::tend_list(own, list, kind, folders ? "selectedFolder" : "selectedFile");
            file_dialog::keep_typed_path(own);
        }
        if (folders) {
            file_dialog::add_folder_path(own, panel_kit::theme_of(window->contentItem()));
            sink->typed_folder = file_dialog::typed_folder_answer(own);
        } else {
            file_dialog::elide_file_type(own);
        }
    }
    if (folders) {
        keep_shown_folder(own);
    } else if (!name.isEmpty()) {
        // It takes no selected file that does not exist yet (Qt 6.4), so a
        // proposed name goes into its name field.
        name_file(own, name);
        keep_save_name(own, name);
    }
    return dialog;
}

// A file dialog's mode, its buttons in the program's words (Qt's own dialog
// says Open whatever its mode) and its list of types.
QVariantMap file_properties(bool saving, const std::vector<FileFilter>& filters) {
    QVariantMap properties{
        {QStringLiteral("saving"), saving},
        {QStringLiteral("acceptLabel"),
         QString::fromStdString(i18n::tr(saving ? "file-chooser-save" : "file-chooser-open"))},
        {QStringLiteral("rejectLabel"),
         QString::fromStdString(i18n::tr("settings-common-cancel"))}};
    // Without types of its own a dialog offers every file, in the program's
    // words rather than Qt's "All Files (*)".
    QStringList list;
    for (const auto& f : name_filters(
             filters.empty() ? std::vector<FileFilter>{{i18n::tr("file-chooser-all-files"), {"*"}}}
                             : filters))
        list.push_back(QString::fromStdString(f));
    properties.insert(QStringLiteral("nameFilters"), list);
    return properties;
}

}  // namespace

std::vector<std::string> name_filters(const std::vector<FileFilter>& filters) {
    std::vector<std::string> out;
    for (const auto& f : filters) {
        std::string text = f.label + " (";
        for (std::size_t i = 0; i < f.patterns.size(); ++i) text += (i ? " " : "") + f.patterns[i];
        out.push_back(text + ")");
    }
    return out;
}

std::vector<FileFilter> image_file_types() {
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    FileFilter images{i18n::tr("file-chooser-images"), {}};
    for (const char* type : {"jpg", "jpeg", "png", "webp", "gif", "bmp", "tif", "tiff"})
        if (readable.contains(QByteArray(type)))
            images.patterns.push_back(std::string("*.") + type);
    return {std::move(images), {i18n::tr("file-chooser-all-files"), {"*"}}};
}

QObject* pick_file_to_open(FileAnswer answer, const std::vector<FileFilter>& filters,
                           const std::string& prompt,
                           const std::optional<std::filesystem::path>& folder) {
    // From the folder asked for while it is there, else the home folder, not
    // wherever the program was started.
    QVariantMap properties = file_properties(false, filters);
    std::error_code error;
    const QString start = folder && std::filesystem::is_directory(*folder, error)
                              ? QString::fromStdString(folder->string())
                              : QDir::homePath();
    properties.insert(QStringLiteral("currentFolder"), QUrl::fromLocalFile(start));
    // Headed as the save dialog is, by the caller's words or the common ones.
    properties.insert(
        QStringLiteral("title"),
        QString::fromStdString(prompt.empty() ? i18n::tr("file-chooser-open") : prompt));
    return open_chooser(std::move(properties), {}, std::move(answer));
}

QObject* pick_folder(FileAnswer answer, const std::string& title) {
    // Its buttons in the program's words, as the file dialogs' are.
    return open_chooser(
        {{QStringLiteral("currentFolder"), QUrl::fromLocalFile(QDir::homePath())},
         {QStringLiteral("title"),
          QString::fromStdString(title.empty() ? i18n::tr("picker-choose-folder") : title)},
         {QStringLiteral("acceptLabel"), QString::fromStdString(i18n::tr("file-chooser-open"))},
         {QStringLiteral("rejectLabel"),
          QString::fromStdString(i18n::tr("settings-common-cancel"))}},
        {}, std::move(answer), true);
}

QObject* pick_file_to_save(std::optional<std::filesystem::path> folder, std::string name,
                           FileAnswer answer, const std::vector<FileFilter>& filters,
                           const std::string& prompt) {
    QVariantMap properties = file_properties(true, filters);
    // Headed as the other dialogs are ("Choose Image", "Choose a Folder").
    properties.insert(
        QStringLiteral("title"),
        QString::fromStdString(prompt.empty() ? i18n::tr("file-chooser-save-as") : prompt));
    if (folder)
        properties.insert(QStringLiteral("currentFolder"),
                          QUrl::fromLocalFile(QString::fromStdString(folder->string())));
    return open_chooser(std::move(properties), QString::fromStdString(name), std::move(answer));
}

}  // namespace zyv::panel_api

#include "file_dialogs.moc"
