#include "panel_api/windows/file_dialog_list.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <utility>

#include "panel_api/windows/steady_listing.h"
#include "panel_kit/actions/key_context.h"

namespace zyv::panel_api::file_dialog {

namespace {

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
    using Kind = ListKind;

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

}  // namespace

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

void tend_list(QObject* own, QQuickItem* list, ListKind kind, const char* answer) {
    auto* follower = new MarkFollower(own, list, kind);
    new TypeAhead(own, list, answer, follower);
    (new KeysToList(own, list))->opened();
    keep_plain_keys(list);
}

}  // namespace zyv::panel_api::file_dialog

#include "file_dialog_list.moc"
