#include "panel_api/windows/file_dialogs.h"

#include <QtQuick/private/qquickpalette_p.h>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include "base/log.h"
#include "i18n/messages.h"
#include "panel_api/panel/panel_config.h"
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

// Hands a dialog's answer on once, then goes, taking the dialog (its child)
// with it.
class FileAnswerSink final : public QObject {
    Q_OBJECT
public:
    explicit FileAnswerSink(FileAnswer answer)
        : QObject(QCoreApplication::instance()), answer_(std::move(answer)) {}

    QObject* dialog = nullptr;
    const char* answer_property = "selectedFile";

public Q_SLOTS:
    void accepted() {
        finish(local_path(dialog ? dialog->property(answer_property).toUrl() : QUrl()));
    }
    void rejected() { finish(std::nullopt); }

private:
    void finish(std::optional<std::filesystem::path> path) {
        if (!answer_) return;
        FileAnswer answer = std::move(answer_);
        answer_ = nullptr;
        deleteLater();
        answer(std::move(path));
    }

    FileAnswer answer_;
};

// The window the user asked from; a dialog of Qt's own needs one to open in.
QWindow* dialog_parent() {
    if (QWindow* focused = QGuiApplication::focusWindow()) return focused;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && qobject_cast<QQuickWindow*>(w)) return w;
    return nullptr;
}

// The dialog takes no selected file that does not exist yet (Qt 6.4), so a
// proposed name goes into the name field of Qt's own dialog, the one the
// window shows; a platform dialog starts in the folder alone.
void propose_name(QWindow* parent, const QString& name) {
    if (!parent || name.isEmpty()) return;
    QObject* own = nullptr;
    for (QObject* o : parent->findChildren<QObject*>())
        if (o->inherits("QQuickFileDialogImpl") && o->property("visible").toBool()) own = o;
    if (own) own->setProperty("fileName", name);
}

// Qt's own folder dialog marks the first subfolder of every folder it enters
// (Qt 6.4), so a path typed into it and answered with Open would give that
// subfolder instead of the typed one. Until the user marks a subfolder, the
// folder shown is the answer.
void answer_with_shown_folder(QObject* own) {
    if (auto* list = own->findChild<QObject*>(QStringLiteral("folderDialogListView")))
        list->setProperty("currentIndex", -1);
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

// Qt's own dialog draws with the window's controls palette, which follows
// the theme, but its path bar is a bare white box, its dates are three
// quarters of a font size it never set (8 px), and its crumbs start far
// from the up button. It takes the window's text size and the input colours.
void dress_own_dialog(QObject* own, QWindow* parent) {
    auto* window = qobject_cast<QQuickWindow*>(parent);
    if (!window) return;
    const panel_kit::ThemeAttached* theme = panel_kit::theme_of(window->contentItem());
    QFont font = own->property("font").value<QFont>();
    font.setPixelSize(qRound(theme->fontPx()));
    own->setProperty("font", font);
    for (QObject* bar : own->findChildren<QObject*>()) {
        if (!bar->inherits("QQuickFolderBreadcrumbBar")) continue;
        bar->setProperty("upButtonSpacing", 8);
        // Its separators draw in the button colour, which the input colour
        // all but hides.
        if (auto* palette =
                qobject_cast<QQuickPalette*>(bar->property("palette").value<QObject*>()))
            palette->setButton(theme->border());
        auto* ground = bar->property("background").value<QQuickItem*>();
        if (!ground) continue;
        ground->setProperty("color", theme->bgInput());
        ground->setProperty("radius", 5);
        if (auto* edge = ground->property("border").value<QObject*>())
            edge->setProperty("color", theme->border());
    }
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
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(sink);
    sink->dialog = dialog;
    QObject::connect(dialog, SIGNAL(accepted()), sink, SLOT(accepted()));
    QObject::connect(dialog, SIGNAL(rejected()), sink, SLOT(rejected()));
    QMetaObject::invokeMethod(dialog, "open");
    propose_name(parent, name);
    if (QObject* own = folders ? own_folder_dialog(parent) : nullptr) {
        keep_shown_folder(own);
        dress_own_dialog(own, parent);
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
    if (!filters.empty()) {
        QStringList list;
        for (const auto& f : name_filters(filters)) list.push_back(QString::fromStdString(f));
        properties.insert(QStringLiteral("nameFilters"), list);
    }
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

QObject* pick_file_to_open(FileAnswer answer, const std::vector<FileFilter>& filters,
                           const std::string& prompt) {
    // From the home folder, not wherever the program was started.
    QVariantMap properties = file_properties(false, filters);
    properties.insert(QStringLiteral("currentFolder"), QUrl::fromLocalFile(QDir::homePath()));
    if (!prompt.empty()) properties.insert(QStringLiteral("title"), QString::fromStdString(prompt));
    return open_chooser(std::move(properties), {}, std::move(answer));
}

QObject* pick_folder(FileAnswer answer, const std::string& title) {
    return open_chooser(
        {{QStringLiteral("currentFolder"), QUrl::fromLocalFile(QDir::homePath())},
         {QStringLiteral("title"),
          QString::fromStdString(title.empty() ? i18n::tr("picker-choose-folder") : title)}},
        {}, std::move(answer), true);
}

QObject* pick_file_to_save(std::optional<std::filesystem::path> folder, std::string name,
                           FileAnswer answer, const std::vector<FileFilter>& filters) {
    QVariantMap properties = file_properties(true, filters);
    if (folder)
        properties.insert(QStringLiteral("currentFolder"),
                          QUrl::fromLocalFile(QString::fromStdString(folder->string())));
    return open_chooser(std::move(properties), QString::fromStdString(name), std::move(answer));
}

}  // namespace zyv::panel_api

#include "file_dialogs.moc"
