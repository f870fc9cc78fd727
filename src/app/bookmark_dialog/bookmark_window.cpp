/*
 * Backs the dialog that adds a bookmark or edits one. The openers build a target, which is either
 * a new place in a track or the id of a stored bookmark, and hand it with the starting name and
 * colour to a controller shown in a child window. Edits stay in the controller's own name and
 * colour; the library is written only by save(), through pending_write() and apply_write(). Both
 * save() and cancel() end by asking the window to close.
 */
#include "app/bookmark_dialog/bookmark_window.h"

#include <QPointer>
#include <QQuickWindow>
#include <QUrl>
#include <QVariantMap>

#include <array>

#include "design/palette.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/text_trim.h"
#include "panel_api/bookmark_ui/bookmark_marks.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/windows/panel_window_host.h"
#include "services/catalogue/library.h"

namespace zyv::bookmark_dialog {

namespace {

// Touches only A to Z, so the result does not depend on the locale and other bytes, such as UTF-8
// sequences, pass unchanged.
std::string ascii_lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

}  // namespace

// Swatch 0 means "no colour" and the table starts at swatch 1, so index 1 reads entry 0. An index
// outside the table also gives no colour.
std::optional<std::string> swatch_color(int index) {
    const auto& table = panel_api::bookmark_color_table();
    if (index < 1 || std::size_t(index) > table.size()) return std::nullopt;
    return std::string(table[std::size_t(index) - 1].hex);
}

// The inverse of swatch_color(), with three outcomes: 0 for no colour, 1 and up for a table
// colour, and nothing for a custom one. Only the given colour is lowercased, so the table's hex
// strings must be lowercase to match.
std::optional<int> selected_swatch(const std::optional<std::string>& color) {
    if (!color) return 0;
    const std::string lower = ascii_lower(*color);
    const auto& table = panel_api::bookmark_color_table();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (lower == table[i].hex) return int(i) + 1;
    return std::nullopt;
}

// The early return matters: std::get<EditTarget> below would throw on a new target. An edit takes
// two library calls, name first and then colour.
void apply_write(services::Library& library, const BookmarkWrite& write) {
    if (const auto* add = std::get_if<NewTarget>(&write.target)) {
        (void)library.catalog_add_bookmark(add->at, add->position_ms, write.name, write.color);
        return;
    }
    const auto id = std::get<EditTarget>(write.target).id;
    library.catalog_rename_bookmark(id, write.name);
    library.catalog_set_bookmark_color(id, write.color);
}

BookmarkWindow::BookmarkWindow(Target target, std::string name, std::optional<std::string> color,
                               QPointer<services::Library> library, QObject* parent)
    : tasks::ArtPageController(parent),
      target_(std::move(target)),
      name_(std::move(name)),
      color_(std::move(color)),
      library_(std::move(library)) {}

QString BookmarkWindow::title() const {
    return QString::fromStdString(i18n::tr(
        std::holds_alternative<NewTarget>(target_) ? "bookmark-new-title" : "bookmark-edit-title"));
}

QString BookmarkWindow::position_line() const {
    const auto* add = std::get_if<NewTarget>(&target_);
    if (!add) return {};
    return QString::fromStdString(
        i18n::tr("bookmark-position", {{"time", i18n::format_clock(add->position_ms / 1000.0)}}));
}

// With a custom colour, selected is empty and no swatch is marked; custom_color() is true in just
// that case.
QVariantList BookmarkWindow::swatches() const {
    const auto selected = selected_swatch(color_);
    QVariantList out;
    for (int i = 0; i < kSwatchCount; ++i) {
        QVariantMap m;
        m["color"] = QString::fromStdString(swatch_color(i).value_or(""));
        m["selected"] = selected && *selected == i;
        out.push_back(m);
    }
    return out;
}

bool BookmarkWindow::custom_color() const {
    return !selected_swatch(color_).has_value();
}

QString BookmarkWindow::color_text() const {
    return color_ ? QString::fromStdString(*color_) : QString();
}

// Trimming happens here and not in setName(), so a space typed between two words is not taken away
// mid-edit. " Intro " is written as "Intro", and a name of blanks only is written as empty.
BookmarkWrite BookmarkWindow::pending_write() const {
    return {target_, std::string(library::trim_unicode(name_)), color_};
}

void BookmarkWindow::setName(const QString& text) {
    name_ = text.toStdString();
    Q_EMIT changed();
}

// Swatch 0 passes the check and clears the colour.
void BookmarkWindow::chooseSwatch(int index) {
    if (index < 0 || index >= kSwatchCount) return;
    color_ = swatch_color(index);
    Q_EMIT changed();
}

// Text that does not parse leaves the colour alone and emits nothing. Parsed text is stored in the
// form color_hex() gives, so typing a table colour can mark its swatch again.
void BookmarkWindow::pickColor(const QString& text) {
    const auto parsed = design::parse_hex_color(text.toStdString());
    if (!parsed) return;
    color_ = design::color_hex(*parsed);
    Q_EMIT changed();
}

// If the library has gone away meanwhile nothing is written, but the window still closes.
void BookmarkWindow::save() {
    if (library_) apply_write(*library_, pending_write());
    Q_EMIT closeRequested();
}

void BookmarkWindow::cancel() {
    Q_EMIT closeRequested();
}

namespace {

void open_dialog(Target target, std::string name, std::optional<std::string> color,
                 QPointer<services::Library> library,
                 QPointer<services::NowPlayingArt> art) {
    auto* controller =
        new BookmarkWindow(std::move(target), std::move(name), std::move(color), library);
    controller->set_art(art.data());
    panel_api::ChildWindowRequest request;
    // The title is a callback so that it can be asked for again, and it may outlive the
    // controller; the QPointer then yields an empty verb instead of a dangling read.
    request.title_text = [controller = QPointer<BookmarkWindow>(controller)] {
        const std::string verb = controller ? controller->title().toStdString() : std::string();
        return i18n::tr("bookmark-window-title", {{"verb", verb}});
    };
    request.size = QSizeF(400, 250);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/BookmarkWindow.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("dialog"), controller);
    if (!window) return;
    // The window is the connection's context object, so Qt drops the connection when the window is
    // destroyed and the captured pointer is not used after that.
    QObject::connect(controller, &BookmarkWindow::closeRequested, window,
                     [window] { window->close(); });
}

}  // namespace

// The position is turned into milliseconds once, on opening, so it stays put while the dialog is
// up.
void open_new_bookmark_dialog(panel_api::PanelContext context, library::TrackLocation at,
                              double seconds) {
    open_dialog(NewTarget{std::move(at), panel_api::bookmark_position_ms(seconds)}, {},
                std::nullopt, context.library,
                context.now_playing_art);
}

// The stored name and colour are read first to fill the dialog; if the id no longer exists, no
// window opens.
void open_edit_bookmark_dialog(panel_api::PanelContext context, std::int64_t id) {
    if (!context.library) return;
    auto stored = context.library->catalog_bookmark(id);
    if (!stored) return;
    open_dialog(EditTarget{id}, stored->name, stored->color, context.library,
                context.now_playing_art);
}

}  // namespace zyv::bookmark_dialog
