/*
 * Keeps one replaceable set of desktop services in a function-local static, which desktop_ops
 * reads and set_desktop_ops overwrites as a whole. The platform set goes through Qt: its
 * clipboard, QDesktopServices, and a session bus call for showing a file in its folder. That call
 * is answered later, and its error path opens the folder instead. is_web_link uses none of this
 * state and only tests the text of a link.
 */
#include "panel_api/desktop/desktop_ops.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include <cctype>

namespace zyv::panel_api {

namespace {

// A folder opens itself; a file opens the folder that holds it, never the
// file.
void open_holding_folder(const std::filesystem::path& path, bool folder) {
    const std::filesystem::path open = folder ? path : path.parent_path();
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(open.string())));
}

void reveal_in_file_manager(const std::filesystem::path& path) {
    std::error_code ec;
    // A path that does not exist gives false through the error_code instead of throwing, so the
    // fallback then opens its parent.
    const bool folder = std::filesystem::is_directory(path, ec);
    const QString file = QString::fromStdString(path.string());
    // The freedesktop file-manager interface selects the file in its folder;
    // without one, the folder is opened. Asked without waiting: a bus that
    // is slow to answer must not hold the window.
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1",
                                                       "/org/freedesktop/FileManager1",
                                                       "org.freedesktop.FileManager1", "ShowItems");
    call << QStringList{QUrl::fromLocalFile(file).toString()} << QString();
    // The 2000 ms timeout also finishes the watcher with an error, so a silent bus still leads to
    // the fallback.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 2000),
                                                QCoreApplication::instance());
    // path and folder are captured by copy because the reply arrives after this function has
    // returned.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, path, folder] {
                         if (watcher->isError()) open_holding_folder(path, folder);
                         watcher->deleteLater();
                     });
}

DesktopOps platform_ops() {
    DesktopOps ops;
    ops.copy_text = [](const std::string& text) {
        if (auto* clip = QGuiApplication::clipboard()) clip->setText(QString::fromStdString(text));
    };
    ops.open_url = [](const std::string& url) {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    };
    ops.open_file = [](const std::filesystem::path& path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path.string())));
    };
    ops.reveal_path = reveal_in_file_manager;
    return ops;
}

DesktopOps& current() {
    static DesktopOps ops = platform_ops();
    return ops;
}

}  // namespace

bool is_web_link(std::string_view link) {
    auto starts = [&](std::string_view scheme) {
        if (link.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(link[i])) != scheme[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

const DesktopOps& desktop_ops() {
    return current();
}

void set_desktop_ops(DesktopOps ops) {
    current() = std::move(ops);
}

}  // namespace zyv::panel_api
