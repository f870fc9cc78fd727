/*
 * Keeps plain titles and labels in two separate maps keyed by window id and joins them only when a
 * platform title is built. The setters resolve the window to its id, record the change and pass
 * the joined text to setTitle. Readers get the plain title without its label, as a copy made under
 * the lock.
 */
#include "panel_api/windows/window_titles.h"

#include <QWindow>

#include <map>
#include <mutex>
#include <shared_mutex>

#include "panel_api/windows/window_ids.h"

namespace zyv::panel_api {

namespace {

struct Registry {
    std::shared_mutex lock;
    std::map<WindowId, std::string> texts;
};

Registry& titles() {
    static Registry r;
    return r;
}
Registry& labels() {
    static Registry r;
    return r;
}

std::string displayed(WindowId id, const std::string& title) {
    // The label lock is released before the title lock is taken: the two are
    // never held together.
    std::shared_lock read(labels().lock);
    auto it = labels().texts.find(id);
    // The label is appended as it stands, with no separator: "Song" with the label " [2]" gives
    // "Song [2]".
    return it == labels().texts.end() ? title : title + it->second;
}

}  // namespace

std::string record_window_title(WindowId id, const std::string& title) {
    std::string shown = displayed(id, title);
    std::unique_lock write(titles().lock);
    // The map holds the plain title, so a later label change does not stack onto an old label.
    titles().texts[id] = title;
    return shown;
}

std::string record_window_label(WindowId id, std::optional<std::string> label) {
    {
        // The block releases this lock before displayed() takes it again on the same thread; a
        // shared_mutex is not recursive.
        std::unique_lock write(labels().lock);
        if (label)
            labels().texts[id] = std::move(*label);
        else
            labels().texts.erase(id);
    }
    return record_window_title(id, window_title(id).value_or(std::string()));
}

std::optional<std::string> window_title(WindowId id) {
    std::shared_lock read(titles().lock);
    auto it = titles().texts.find(id);
    if (it == titles().texts.end()) return std::nullopt;
    return it->second;
}

std::string window_title_text(WindowId id) {
    return window_title(id).value_or("zyv");
}

void set_window_title(QWindow* window, const std::string& title) {
    if (!window) return;
    window->setTitle(QString::fromStdString(record_window_title(window_id_of(window), title)));
}

void set_window_label(QWindow* window, std::optional<std::string> label) {
    if (!window) return;
    window->setTitle(
        QString::fromStdString(record_window_label(window_id_of(window), std::move(label))));
}

}  // namespace zyv::panel_api
