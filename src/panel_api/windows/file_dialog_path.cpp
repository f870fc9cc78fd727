#include "panel_api/windows/file_dialog_path.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

#include <vector>

#include "base/log.h"
#include "i18n/messages.h"
#include "panel_api/panel/panel_config.h"
#include "panel_kit/theme/theme.h"

namespace zyv::panel_api::file_dialog {

namespace {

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

}  // namespace

void keep_typed_path(QObject* own) {
    for (QObject* bar : own->findChildren<QObject*>())
        if (bar->inherits("QQuickFolderBreadcrumbBar"))
            if (auto* field = bar->property("textField").value<QQuickItem*>())
                new TypedPathKeeper(own, field);
}

namespace {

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

}  // namespace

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

void fill_own_crumbs(QObject* own, QQuickItem* bar, QQmlComponent* crumb) {
    new OwnCrumbs(own, bar, crumb);
}

std::function<std::optional<std::optional<QString>>()> typed_folder_answer(QObject* own) {
    auto* typed = own->findChild<FolderPath*>();
    if (!typed) return {};
    return [typed = QPointer<FolderPath>(typed)] {
        return typed ? typed->typed_answer() : std::nullopt;
    };
}

}  // namespace zyv::panel_api::file_dialog

#include "file_dialog_path.moc"
