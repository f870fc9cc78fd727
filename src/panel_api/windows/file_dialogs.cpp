#include "panel_api/windows/file_dialogs.h"

#include <QtQuick/private/qquickpalette_p.h>
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <functional>
#include <system_error>
#include <utility>
#include <vector>

#include "base/log.h"
#include "i18n/messages.h"
#include "panel_api/panel/panel_config.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api/windows/steady_listing.h"
#include "panel_kit/actions/key_context.h"
#include "panel_kit/theme/theme.h"

namespace zyv::panel_api {

namespace {

constexpr double kOwnDialogWidth = 760;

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

// Qt's path bar makes its crumbs from a button of the style, whose label takes a folder name
// holding markup for markup and, for a name holding an image, fails on a text with no QML
// context under it and brings the program down. It takes no other button once made, so the
// bar is filled here instead, on every folder the dialog enters: a crumb of the program's
// own per folder of the path, Qt's separators between them.
class OwnCrumbs final : public QObject {
    Q_OBJECT
public:
    OwnCrumbs(QObject* dialog, QQuickItem* bar, QQmlComponent* crumb)
        : QObject(bar), dialog_(dialog), bar_(bar), crumb_(crumb) {
        QObject::disconnect(dialog, SIGNAL(currentFolderChanged(QUrl)), bar, nullptr);
        connect(dialog, SIGNAL(currentFolderChanged(QUrl)), this, SLOT(fill()));
        fill();
    }

public Q_SLOTS:
    void fill() {
        if (!crumb_ || !dialog_) return;
        while (bar_->property("count").toInt() > 0) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(bar_, "itemAt", Q_RETURN_ARG(QQuickItem*, item),
                                      Q_ARG(int, 0));
            if (!item) break;
            QMetaObject::invokeMethod(bar_, "removeItem", Q_ARG(QQuickItem*, item));
            item->setParentItem(nullptr);
            item->deleteLater();
        }
        auto* separator = bar_->property("separatorDelegate").value<QQmlComponent*>();
        const auto folders = crumb_paths(dialog_->property("currentFolder").toUrl().toLocalFile());
        for (int i = 0; i < int(folders.size()); ++i) {
            if (i > 0 && separator) add(separator, {});
            const QString& folder = folders[std::size_t(i)];
            const QString name = folder == u"/" ? folder : QFileInfo(folder).fileName();
            auto* button =
                add(crumb_, {{QStringLiteral("index"), i}, {QStringLiteral("folderName"), name}});
            if (!button) continue;
            connect(button, SIGNAL(clicked()), this, SLOT(picked()));
            button->setProperty("zyvFolder", folder);
        }
        bar_->setProperty("currentIndex", bar_->property("count").toInt() - 1);
        if (auto* list = bar_->property("contentItem").value<QQuickItem*>())
            QMetaObject::invokeMethod(list, "positionViewAtEnd");
    }
    void picked() {
        if (QObject* button = sender(); button && dialog_)
            dialog_->setProperty("currentFolder",
                                 QUrl::fromLocalFile(button->property("zyvFolder").toString()));
    }

private:
    // "/", "/a", "/a/b" for /a/b.
    static std::vector<QString> crumb_paths(const QString& folder) {
        std::vector<QString> out;
        if (folder.isEmpty()) return out;
        out.push_back(QStringLiteral("/"));
        QString at;
        for (const QString& part : folder.split(u'/', Qt::SkipEmptyParts)) {
            at += u'/' + part;
            out.push_back(at);
        }
        return out;
    }
    QQuickItem* add(QQmlComponent* component, const QVariantMap& properties) {
        QQmlContext* context = component->creationContext();
        if (!context) context = qmlContext(bar_);
        QObject* made = component->createWithInitialProperties(properties, context);
        auto* item = qobject_cast<QQuickItem*>(made);
        if (!item) {
            delete made;
            return nullptr;
        }
        item->setParent(bar_);
        QMetaObject::invokeMethod(bar_, "addItem", Q_ARG(QQuickItem*, item));
        return item;
    }

    QPointer<QObject> dialog_;
    QQuickItem* bar_;
    QPointer<QQmlComponent> crumb_;
};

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
    if (bar) new OwnCrumbs(own, bar, rows->property("crumb").value<QQmlComponent*>());
}

// Qt's folder model reads the folder again on every change inside it (a
// log being written in /tmp) and then tells the list that every row went
// and came back, so the list dropped the row the user had marked, its
// scroll position and the keys, and marked its first row. The list reads
// the folder model through a listing that tells only the changes.
void keep_list_steady(QQuickItem* list) {
    auto* folder = list->property("model").value<QAbstractItemModel*>();
    if (!folder || qobject_cast<SteadyListing*>(folder)) return;
    auto* steady = new SteadyListing(folder, "filePath", list);
    list->setProperty("model", QVariant::fromValue(static_cast<QObject*>(steady)));
}

// The mark of a dialog's list stands on an entry, not on a row number: the
// folder the user came from when going up, the row the user moved to, the
// entry the letters typed name. Qt's own dialog (Qt 6.4) marked going up by
// the folder's place in a listing of its own (folders first, every file,
// read when the folder was entered), which is another row of the list shown
// (folders and files in name order, some files left out by the type) and,
// in a big folder that changes while it lists, rows off even where the
// orders agree; the save dialog, whose answer is the name kept, and the
// folder dialog, whose answer is the folder shown, marked nothing of the
// folder left. Enter then opened the wrong entry. And once the folder had
// listed it handed the keys to that row, out of the path field the user was
// typing into. The mark follows its entry through every row that comes or
// goes and every new read of the folder; only the user's own keys and
// clicks move it elsewhere.
class MarkFollower final : public QObject {
    Q_OBJECT
public:
    enum class Kind { open, save, folders };

    MarkFollower(QObject* own, QQuickItem* list, Kind kind)
        : QObject(own), own_(own), list_(list), kind_(kind) {
        later_.setSingleShot(true);
        later_.setInterval(0);
        connect(&later_, &QTimer::timeout, this, &MarkFollower::mark);
        folder_ = shown_folder();
        wanted_ = kind_ == Kind::open ? own->property("selectedFile").toUrl() : QUrl();
        stop_own_mark();
        connect(own, SIGNAL(currentFolderChanged(QUrl)), this, SLOT(entered()));
        connect(list, SIGNAL(countChanged()), this, SLOT(soon()));
        connect(list, SIGNAL(currentIndexChanged()), this, SLOT(moved()));
        if (auto* model = list->property("model").value<QAbstractItemModel*>()) {
            connect(model, &QAbstractItemModel::rowsInserted, this, &MarkFollower::soon);
            connect(model, &QAbstractItemModel::rowsRemoved, this, &MarkFollower::soon);
            connect(model, &QAbstractItemModel::modelReset, this, &MarkFollower::soon);
            connect(model, &QAbstractItemModel::layoutChanged, this, &MarkFollower::soon);
        }
        if (QQuickWindow* window = list->window()) window->installEventFilter(this);
        soon();
    }

    /// Marks the entry at `url` now, and from now on (the letters typed).
    void follow(const QUrl& url) {
        adopt_ = false;
        wanted_ = url;
        mark();
    }

public Q_SLOTS:
    void soon() { later_.start(); }

    void entered() {
        const QString before = folder_;
        folder_ = shown_folder();
        stop_own_mark();
        adopt_ = false;
        // Going up (by the up button or a crumb further up): the folder on
        // the way to where the user was.
        const QString under = folder_.endsWith(u'/') ? folder_ : folder_ + u'/';
        if (!folder_.isEmpty() && before.startsWith(under) && before.size() > under.size()) {
            wanted_ = QUrl::fromLocalFile(under + before.mid(under.size()).section(u'/', 0, 0));
        } else {
            // The dialog's own pick in the open dialog (its first file); the
            // others mark nothing of their own.
            wanted_ = kind_ == Kind::open ? own_->property("selectedFile").toUrl() : QUrl();
        }
        soon();
    }

    // The user's keys or clicks moved the mark: it follows that entry now.
    // Any other move (the list starting over, a row number set by Qt's own
    // dialog) is put back on the entry.
    void moved() {
        if (marking_) return;
        // Read once the list has taken the rows that came and went.
        if (input_) adopt_ = true;
        soon();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                if (!input_) {
                    input_ = true;
                    // Once this event has been handled.
                    QMetaObject::invokeMethod(
                        this, [this] { input_ = false; }, Qt::QueuedConnection);
                }
                break;
            default: break;
        }
        return false;
    }

private:
    QString shown_folder() const {
        return QDir::cleanPath(own_->property("currentFolder").toUrl().toLocalFile());
    }
    // Qt's own dialog sets the row number it reckoned once the entered
    // folder lists, and hands that row the keys.
    void stop_own_mark() {
        if (list_) QObject::disconnect(list_, SIGNAL(countChanged()), own_, nullptr);
    }
    QAbstractItemModel* model() const {
        return list_ ? list_->property("model").value<QAbstractItemModel*>() : nullptr;
    }
    QUrl url_at(int row) const {
        QAbstractItemModel* m = model();
        const int url = m ? m->roleNames().key("fileUrl", -1) : -1;
        if (url < 0 || row < 0 || row >= m->rowCount()) return {};
        return m->data(m->index(row, 0), url).toUrl();
    }
    int row_of(const QUrl& wanted) const {
        QAbstractItemModel* m = model();
        const int url = m ? m->roleNames().key("fileUrl", -1) : -1;
        if (url < 0 || wanted.isEmpty()) return -1;
        const int current = list_->property("currentIndex").toInt();
        if (current >= 0 && current < m->rowCount() &&
            m->data(m->index(current, 0), url).toUrl() == wanted)
            return current;
        for (int row = 0; row < m->rowCount(); ++row)
            if (m->data(m->index(row, 0), url).toUrl() == wanted) return row;
        return -1;
    }
    void mark() {
        QAbstractItemModel* m = model();
        if (!m || m->rowCount() == 0) return;
        // The list takes the rows that came and went once a frame: its
        // mark's row number is the model's only once it has.
        QMetaObject::invokeMethod(list_, "forceLayout");
        const int current = list_->property("currentIndex").toInt();
        if (std::exchange(adopt_, false)) {
            wanted_ = url_at(current);
            return;
        }
        const int row = row_of(wanted_);
        // Nothing of its own to mark: the folder dialog's answer is the
        // folder shown, and its list marks none.
        const int target = row >= 0 ? row : kind_ == Kind::folders ? -1 : current;
        // Qt's folder dialog sets the row number of the folder left among
        // its own listing of the folders while the list is still empty:
        // the list then holds that number with no row made for it, nothing
        // drawn as marked and no row to take the keys, at the list's top.
        const bool made = target < 0 || list_->property("currentItem").value<QQuickItem*>();
        const bool show = target >= 0 && (target != current || !made);
        if (target != current || !made) {
            marking_ = true;
            if (target == current) list_->setProperty("currentIndex", -1);
            list_->setProperty("currentIndex", target);
            marking_ = false;
        }
        if (show)
            QMetaObject::invokeMethod(list_, "positionViewAtIndex", Q_ARG(int, target),
                                      Q_ARG(int, 1 /* ListView.Contain */));
    }

    QObject* own_;
    QPointer<QQuickItem> list_;
    const Kind kind_;
    QString folder_;
    QUrl wanted_;
    bool input_ = false;
    bool adopt_ = false;  // the user moved the mark
    bool marking_ = false;
    QTimer later_;
};

// The file dialog's box of types shows the type in force with an ellipsis
// where it is too long for the box, rather than cut off mid-pattern, and
// lists the types in the dialog's type.
void elide_file_type(QObject* own) {
    QQuickItem* box = nullptr;
    for (QObject* o : own->findChildren<QObject*>())
        if (o->inherits("QQuickComboBox")) box = qobject_cast<QQuickItem*>(o);
    QQmlEngine* engine = box ? qmlEngine(box) : nullptr;
    if (!engine) return;
    QQmlComponent component(engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Zyv/PanelApi/qml/FileTypeShown.qml")));
    auto* shown = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("box"), QVariant::fromValue(box)}}));
    if (!shown) {
        base::log_warn(kPanelTarget, "the file dialog's type box did not open: {}",
                       component.errorString().toStdString());
        return;
    }
    QQmlEngine::setObjectOwnership(shown, QQmlEngine::CppOwnership);
    shown->setParent(box);
    box->setProperty("contentItem", QVariant::fromValue(shown));
    // Its list of types is a popup of its own, which takes the window's
    // font rather than the dialog's: it is given the dialog's size.
    const int px = box->property("font").value<QFont>().pixelSize();
    if (auto* list = box->property("popup").value<QObject*>(); list && px > 0) {
        QFont font = list->property("font").value<QFont>();
        font.setPixelSize(px);
        list->setProperty("font", font);
    }
}

// Letters typed while a dialog's list holds the keys go to the first entry
// whose name starts with them, as in a file manager; a pause of a second
// starts a new name. A big folder lists a while after it is entered: letters
// typed before their entry is listed mark it once it is.
class TypeAhead final : public QObject {
    Q_OBJECT
public:
    TypeAhead(QObject* own, QQuickItem* list, const char* answer, MarkFollower* follower)
        : QObject(own), own_(own), list_(list), answer_(answer), follower_(follower) {
        list->installEventFilter(this);
        connect(list, SIGNAL(countChanged()), this, SLOT(listed()));
    }

public Q_SLOTS:
    // After the dialog has marked what it marks of its own accord.
    void listed() {
        if (waiting_.isEmpty()) return;
        QTimer::singleShot(0, this, [this] {
            if (!waiting_.isEmpty() && list_ && list_->hasActiveFocus()) go_to(waiting_);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || watched != list_) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            // The user moved on: a name still unlisted no longer marks.
            waiting_.clear();
            return false;
        }
        // The pause is read from the keys' own times where they carry them,
        // so letters typed in one go stay one name while the program is busy.
        const quint64 at = key->timestamp();
        const bool paused = at && last_key_at_ ? at < last_key_at_ || at - last_key_at_ > 1000
                                               : !typing_.isValid() || typing_.elapsed() > 1000;
        if (paused) typed_.clear();
        typing_.start();
        last_key_at_ = at;
        typed_ += text;
        return go_to(typed_);
    }

private:
    bool go_to(const QString& prefix) {
        auto* model = list_->property("model").value<QAbstractItemModel*>();
        if (!model) return false;
        const QByteArray name_role = "fileName", url_role = "fileUrl";
        int name = -1, url = -1;
        const auto roles = model->roleNames();
        for (auto it = roles.begin(); it != roles.end(); ++it) {
            if (it.value() == name_role) name = it.key();
            if (it.value() == url_role) url = it.key();
        }
        if (name < 0) return false;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex at = model->index(row, 0);
            if (!model->data(at, name).toString().startsWith(prefix, Qt::CaseInsensitive)) continue;
            list_->setProperty("currentIndex", row);
            // The marked row takes the keys, so Enter opens or picks it and
            // not the row that held them before.
            if (auto* current = list_->property("currentItem").value<QQuickItem*>())
                current->forceActiveFocus(Qt::OtherFocusReason);
            QMetaObject::invokeMethod(list_, "positionViewAtIndex", Q_ARG(int, row),
                                      Q_ARG(int, 1 /* ListView.Contain */));
            if (url >= 0) {
                const QUrl entry = model->data(at, url).toUrl();
                own_->setProperty(answer_, entry);
                if (follower_) follower_->follow(entry);
            }
            waiting_.clear();
            return true;
        }
        waiting_ = prefix;
        return true;  // a name nothing starts with: the keys stop here
    }

    QObject* own_;
    QPointer<QQuickItem> list_;
    const char* answer_;
    QPointer<MarkFollower> follower_;
    QString typed_;
    QString waiting_;  // typed, and not listed yet
    QElapsedTimer typing_;
    quint64 last_key_at_ = 0;  // the last letter's event time, 0 when it had none
};

// The path bar's field (Ctrl+L) shows the entry the dialog answers, and Qt's
// own dialog writes it there again whenever that changes: a folder that
// lists while a path is being typed (its first file picked, the save
// dialog's name put back) replaced the half-typed path with the answer's
// address, the rest of the path was typed after it ("…/Road Trip.m3u"
// then "/bigdirs/raven-217"), and Enter saved there. What the user has
// typed stays in the field while it holds the keys.
class TypedPathKeeper final : public QObject {
    Q_OBJECT
public:
    TypedPathKeeper(QObject* own, QQuickItem* field) : QObject(own), field_(field) {
        connect(field, SIGNAL(textEdited()), this, SLOT(edited()));
        connect(field, SIGNAL(textChanged()), this, SLOT(changed()));
        connect(field, &QQuickItem::activeFocusChanged, this, [this] { typing_ = false; });
    }

public Q_SLOTS:
    void edited() {
        typing_ = true;
        typed_ = field_->property("text").toString();
        cursor_ = field_->property("cursorPosition").toInt();
    }
    void changed() {
        if (!typing_ || !field_->hasActiveFocus() || !field_->isVisible()) return;
        if (field_->property("text").toString() == typed_) return;
        field_->setProperty("text", typed_);
        field_->setProperty("cursorPosition", cursor_);
    }

private:
    QQuickItem* field_;
    bool typing_ = false;
    QString typed_;
    int cursor_ = 0;
};

void keep_typed_path(QObject* own) {
    for (QObject* bar : own->findChildren<QObject*>())
        if (bar->inherits("QQuickFolderBreadcrumbBar"))
            if (auto* field = bar->property("textField").value<QQuickItem*>())
                new TypedPathKeeper(own, field);
}

// The window's one-key bindings ("m" sets a bookmark) took the letters
// typed on the list before its type-ahead saw them. As every focused control
// of the kit, the list keeps the plain keys.
void keep_plain_keys(QQuickItem* list) {
    if (auto* keys = qobject_cast<panel_kit::KeyContextAttached*>(
            qmlAttachedPropertiesObject<panel_kit::KeyContext>(list, true)))
        keys->setContext(QStringLiteral("FocusedControl"));
}

// A crumb of the path bar takes the keys when it is clicked, and the path
// bar's field (Ctrl+L) and the folder dialog's own field leave them nowhere
// once they hide or the folder they named is shown, so letters typed next
// marked nothing and Enter did nothing. Each folder entered hands the keys to
// the list, and the row it marks takes them so that Enter opens that row;
// only a name being typed into the save dialog's name field keeps them.
class KeysToList final : public QObject {
    Q_OBJECT
public:
    KeysToList(QObject* own, QQuickItem* list) : QObject(own), own_(own), list_(list) {
        connect(own, SIGNAL(currentFolderChanged(QUrl)), this, SLOT(entered()));
        connect(list, SIGNAL(currentItemChanged()), this, SLOT(marked()));
        for (QObject* o : own->findChildren<QObject*>())
            if (o->inherits("QQuickFolderBreadcrumbBar")) bar_ = qobject_cast<QQuickItem*>(o);
        if (QQuickWindow* window = list->window()) window->installEventFilter(this);
    }

    /// The keys to the list once the dialog shows, as after each folder
    /// entered (type-ahead, Enter; Tab reaches the save dialog's name). Qt's
    /// own dialog left them with whatever held them in the window behind.
    void opened() {
        auto give = [this] {
            if (!list_ || !list_->isVisible()) return;
            list_->forceActiveFocus(Qt::OtherFocusReason);
            marked();
        };
        give();
        // Again once the first folder has listed and laid out its rows.
        QTimer::singleShot(0, this, give);
    }

public Q_SLOTS:
    // At once, for keys typed straight after, and again once the field that
    // named the folder has hidden and let its keys go.
    void entered() {
        QQuickWindow* window = list_ ? list_->window() : nullptr;
        from_ = window ? window->activeFocusItem() : nullptr;
        take();
        QTimer::singleShot(0, this, [this] { take(); });
    }
    void marked() {
        if (!list_ || !list_->hasActiveFocus()) return;
        auto* current = list_->property("currentItem").value<QQuickItem*>();
        if (current && !current->hasActiveFocus()) current->forceActiveFocus(Qt::OtherFocusReason);
    }

protected:
    // A crumb of the folder shown changes no folder, and its click left the
    // keys on the crumb: the letters typed next marked nothing.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QQuickWindow* window = list_ ? list_->window() : nullptr;
                    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
                    if (focused && bar_ && bar_->isAncestorOf(focused) &&
                        focused->inherits("QQuickAbstractButton"))
                        take();
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    void take() {
        QQuickWindow* window = list_ ? list_->window() : nullptr;
        if (!window || !list_->isVisible()) return;
        QQuickItem* focused = window->activeFocusItem();
        auto* name = own_->findChild<QQuickItem*>(QStringLiteral("fileNameTextField"));
        if (name && name->isVisible() && focused == name) return;
        // A field the user went into since (Ctrl+L straight after a crumb)
        // keeps the keys: the path typed goes into it, not to the list.
        if (focused && focused != from_ && focused->isVisible() &&
            focused->inherits("QQuickTextInput"))
            return;
        list_->forceActiveFocus(Qt::OtherFocusReason);
        marked();
    }

    QObject* own_;
    QPointer<QQuickItem> list_;
    QPointer<QQuickItem> from_;  // what held the keys when the folder changed
    QPointer<QQuickItem> bar_;   // the path bar
};

// A typed path under the folder dialog's path bar, as the save dialog has a
// typed name: it shows the folder shown, and Enter opens the folder typed,
// "~" for the home folder; a path that is no folder is named under it and
// nothing changes.
class FolderPath final : public QObject {
    Q_OBJECT
public:
    FolderPath(QObject* own, QQuickItem* row) : QObject(own), own_(own), row_(row) {
        row->setProperty("label", QString::fromStdString(i18n::tr("file-chooser-folder")));
        connect(own, SIGNAL(currentFolderChanged(QUrl)), this, SLOT(shown()));
        connect(row, SIGNAL(typed(QString)), this, SLOT(typed(QString)));
        connect(row, SIGNAL(edited()), this, SLOT(edited()));
        connect(own, SIGNAL(selectedFolderChanged(QUrl)), this, SLOT(marked()));
        shown();
    }

    /// What Open answers with while the field holds a path the user typed
    /// since the folder was shown: that folder, or none when it names no
    /// folder (said under the field). Nothing while the field shows the
    /// folder shown, or once a subfolder was marked after the typing.
    std::optional<std::optional<QString>> typed_answer() {
        if (!edited_ || !row_) return std::nullopt;
        return std::optional<QString>(folder_of(row_->property("path").toString()));
    }

public Q_SLOTS:
    void shown() {
        edited_ = false;
        if (!row_) return;
        row_->setProperty("path", own_->property("currentFolder").toUrl().toLocalFile());
        row_->setProperty("problem", QString());
    }
    void typed(const QString& text) {
        const std::optional<QString> folder = folder_of(text);
        if (!folder) return;
        own_->setProperty("currentFolder", QUrl::fromLocalFile(*folder));
        shown();
    }
    void edited() { edited_ = true; }
    // A subfolder the user marks after typing is the answer again.
    void marked() {
        const QUrl marked = own_->property("selectedFolder").toUrl();
        if (!marked.isEmpty() && marked != own_->property("currentFolder").toUrl()) edited_ = false;
    }

private:
    // The folder a typed path names, "~" for the home folder; none when it
    // names none, which is said under the field.
    std::optional<QString> folder_of(const QString& text) {
        QString path = text.trimmed();
        if (path.isEmpty() || !row_) return std::nullopt;
        if (path == u"~" || path.startsWith(QStringLiteral("~/")))
            path = QDir::homePath() + path.mid(1);
        const QFileInfo info(path);
        if (!info.isDir()) {
            row_->setProperty("problem",
                              QString::fromStdString(i18n::tr("file-chooser-no-such-folder",
                                                              {{"path", path.toStdString()}})));
            return std::nullopt;
        }
        return QDir::cleanPath(info.absoluteFilePath());
    }

    QObject* own_;
    QPointer<QQuickItem> row_;
    bool edited_ = false;  // the field holds a path typed since the folder was shown
};

// The typed path row, made in the dialog's own engine and set under its path bar.
void add_folder_path(QObject* own, const panel_kit::ThemeAttached* theme) {
    const double px = theme->fontPx();
    if (own->findChild<FolderPath*>()) return;
    QQuickItem* bar = nullptr;
    for (QObject* o : own->findChildren<QObject*>())
        if (o->inherits("QQuickFolderBreadcrumbBar")) bar = qobject_cast<QQuickItem*>(o);
    QQmlEngine* engine = bar ? qmlEngine(bar) : nullptr;
    QQuickItem* column = bar ? bar->parentItem() : nullptr;
    if (!engine || !column) return;
    QQmlComponent component(engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Zyv/PanelApi/qml/FolderPathRow.qml")));
    auto* row = qobject_cast<QQuickItem*>(component.create());
    if (!row) {
        base::log_warn(kPanelTarget, "the folder dialog's path field did not open: {}",
                       component.errorString().toStdString());
        return;
    }
    QQmlEngine::setObjectOwnership(row, QQmlEngine::CppOwnership);
    row->setParent(own);
    row->setParentItem(column);
    for (QObject* o : row->findChildren<QObject*>()) {
        if (!o->inherits("QQuickLabel") && !o->inherits("QQuickTextField")) continue;
        QFont f = o->property("font").value<QFont>();
        f.setPixelSize(qRound(px));
        o->setProperty("font", f);
        // The field in the input colours, as the path bar above it.
        if (auto* ground = o->inherits("QQuickTextField")
                               ? o->property("background").value<QQuickItem*>()
                               : nullptr) {
            ground->setProperty("color", theme->bgInput());
            if (auto* edge = ground->property("border").value<QObject*>())
                edge->setProperty("color", theme->border());
        }
    }
    row->setWidth(column->width());
    QObject::connect(column, &QQuickItem::widthChanged, row,
                     [row, column] { row->setWidth(column->width()); });
    new FolderPath(own, row);
}

// Qt's own dialog draws with the window's controls palette, which follows
// the theme, but its path bar is a bare white box, its sizes and dates are
// three quarters of a font size it never set (8 px), its crumbs start far
// from the up button and its picked row is white on a pale tint. It takes
// the window's text size, the input colours and the bright text.
void dress_own_dialog(QObject* own, QWindow* parent) {
    auto* window = qobject_cast<QQuickWindow*>(parent);
    if (!window) return;
    const panel_kit::ThemeAttached* theme = panel_kit::theme_of(window->contentItem());
    QFont font = own->property("font").value<QFont>();
    font.setPixelSize(qRound(theme->fontPx()));
    own->setProperty("font", font);
    // Wide enough at that size for a list of types such as the playlists'
    // in its box, inside the window.
    own->setProperty("width", std::min(kOwnDialogWidth, window->width() - 48.0));
    // The picked row is tinted only a little with the highlight, so its name,
    // size and date read in the bright text, not in white.
    if (auto* palette = qobject_cast<QQuickPalette*>(own->property("palette").value<QObject*>()))
        palette->setHighlightedText(theme->textBright());
    // The labels of its footer are Qt's own English words.
    for (QObject* label : own->findChildren<QObject*>()) {
        if (!label->inherits("QQuickLabel")) continue;
        const QString text = label->property("text").toString();
        if (text == u"File name")
            label->setProperty("text", QString::fromStdString(i18n::tr("file-chooser-file-name")));
        else if (text == u"Filter")
            label->setProperty("text", QString::fromStdString(i18n::tr("file-chooser-filter")));
    }
    // The buttons at the foot hold their words with the room the program's
    // own dialog buttons give them, not Qt's 4 px. The folder dialog's stand
    // in a bare box laid out for Qt's words and type before the dialog took
    // the program's, so its last button ran to the dialog's edge: it keeps
    // the file dialog's margin and is laid out again as the buttons grow.
    for (QObject* o : own->findChildren<QObject*>()) {
        auto* box = qobject_cast<QQuickItem*>(o);
        if (!box || !o->inherits("QQuickDialogButtonBox")) continue;
        for (QObject* button : box->findChildren<QObject*>())
            if (button->inherits("QQuickAbstractButton")) {
                button->setProperty("leftPadding", 12);
                button->setProperty("rightPadding", 12);
            }
        if (box != own->property("footer").value<QQuickItem*>()) continue;
        box->setProperty("leftPadding", 20);
        box->setProperty("rightPadding", 20);
        if (auto* row = box->property("contentItem").value<QQuickItem*>()) {
            // A change of padding is what makes the box place its row anew.
            const auto again = [box] {
                box->setProperty("rightPadding", 19);
                box->setProperty("rightPadding", 20);
            };
            QObject::connect(row, &QQuickItem::implicitWidthChanged, box, again);
            again();
        }
    }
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
    dress_own_dialog(own, parent);
    if (auto* window = qobject_cast<QQuickWindow*>(parent)) {
        if (auto* list =
                own->findChild<QQuickItem*>(folders ? QStringLiteral("folderDialogListView")
                                                    : QStringLiteral("fileDialogListView"))) {
            keep_list_steady(list);
            give_own_rows(own, list, folders);
            const auto kind = folders ? MarkFollower::Kind::folders
                              : properties.value(QStringLiteral("saving")).toBool()
                                  ? MarkFollower::Kind::save
                                  : MarkFollower::Kind::open;
            auto* follower = new MarkFollower(own, list, kind);
            new TypeAhead(own, list, folders ? "selectedFolder" : "selectedFile", follower);
            (new KeysToList(own, list))->opened();
            keep_plain_keys(list);
            keep_typed_path(own);
        }
        if (folders) {
            add_folder_path(own, panel_kit::theme_of(window->contentItem()));
            if (auto* typed = own->findChild<FolderPath*>())
                sink->typed_folder = [typed = QPointer<FolderPath>(typed)] {
                    return typed ? typed->typed_answer() : std::nullopt;
                };
        } else {
            elide_file_type(own);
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
