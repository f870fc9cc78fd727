/*
 * Writes each edit of the field straight into the panel's chrome, so there is no pending text to
 * commit or discard on closing. The field's starting text and the panel's kind are copied once at
 * construction, which lets the placeholder work after the panel is gone. Closing only emits
 * closeRequested; the code that opened the window is connected to it and closes the window.
 */
#include "panel_api/panel_settings/rename_window.h"

#include "i18n/text_util.h"
#include "panel_api/panel/panel_view.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/panel_kind_title.h"
#include "services/player/backdrop.h"

namespace zyv::panel_api {

bool commit_rename(const std::weak_ptr<PanelView>& panel, std::string_view text) {
    auto live = panel.lock();
    if (!live) return false;
    // A view into `text`, hence the string copy below. "  Live " is stored as "Live", while "   "
    // clears the title.
    const std::string_view trimmed = i18n::text::trim(text);
    live->update_chrome([&](core::PanelChrome& chrome) {
        if (trimmed.empty())
            chrome.title.reset();
        else
            chrome.title = std::string(trimmed);
    });
    return true;
}

RenameWindow::RenameWindow(const std::shared_ptr<PanelView>& panel, PanelContext context,
                           QObject* parent)
    : QObject(parent), panel_(panel), context_(std::move(context)) {
    if (panel) {
        text_ = QString::fromStdString(panel->custom_title().value_or(std::string()));
        kind_ = panel->panel_name();
    }
    // The tab it stands for changes language with the rest of the program.
    panel_kit::on_language_change(this, [this] { Q_EMIT placeholderChanged(); });
    if (context_.now_playing_art)
        connect(context_.now_playing_art.data(), &services::NowPlayingArt::changed, this,
                &RenameWindow::backdropChanged);
}

QString RenameWindow::placeholder() const {
    return kind_.empty() ? QString() : QString::fromStdString(panel_kit::panel_kind_title(kind_));
}

QImage RenameWindow::backdrop_image() const {
    // No artwork source and no current picture look the same to the view: a null image here and id
    // 0 below.
    const auto picture = context_.now_playing_art ? context_.now_playing_art->backdrop() : nullptr;
    return picture ? picture->pixels : QImage();
}

double RenameWindow::backdrop_id() const {
    const auto picture = context_.now_playing_art ? context_.now_playing_art->backdrop() : nullptr;
    return picture ? double(picture->id) : 0.0;
}

void RenameWindow::edited(const QString& text) {
    commit_rename(panel_, text.toStdString());
}

void RenameWindow::close() {
    Q_EMIT closeRequested();
}

}  // namespace zyv::panel_api
