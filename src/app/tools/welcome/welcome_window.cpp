/*
 * Backs the welcome page's QML with a controller object. The constructor reads the settings once
 * and turns each workspace entry into a tile map, while texts and layout numbers are worked out
 * whenever the QML reads them. Actions that alter the shown state change a member, write the
 * settings where the choice is to last, and emit changed() so that the properties are read again;
 * hover has a signal of its own. Workspaces, the folder picker and toasts are reached through the
 * WelcomeSources functions, which live_sources() fills. open_welcome_window() keeps one window at
 * a time and gives each new one a fresh controller.
 */
#include "app/tools/welcome/welcome_window.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QUrl>

#include "app/startup/packaging.h"
#include "app/tools/welcome/welcome_rules.h"
#include "app/workspace/package_apply.h"
#include "base/log.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "panel_api/windows/file_dialogs.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/choices/language_options.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/player/backdrop.h"

namespace zyv::tools::welcome {

namespace {

constexpr const char* kLogTarget = "zyv::welcome";

using panel_kit::qt_text;

// Each segment becomes a map with a single entry, and the name of that entry tells the QML how to
// draw it: "key" for a key cap, "text" for anything else.
QVariantList segments(TourHint hint) {
    QVariantList out;
    for (const auto& s : tour_hint(hint))
        out.push_back(
            QVariantMap{{s.kind == panel_kit::HintKind::key ? "key" : "text", qt_text(s.text)}});
    return out;
}

// Encodes in memory, because make_loaded_image() takes the bytes of an encoded picture and not a
// QImage.
std::vector<std::uint8_t> png_bytes(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {data.begin(), data.end()};
}

}  // namespace

WelcomeSources live_sources() {
    WelcomeSources s;
    s.appimage = startup::appimage_path();
    s.data_home = startup::user_data_home();
    s.assets = startup::built_in_asset;
    s.entries = workspaces::builtin_workspace_entries();
    s.apply_workspace = [](const std::string& name) { workspace::apply_workspace_by_name(name); };
    s.pick_folder = [](std::function<void(std::optional<std::filesystem::path>)> answer) {
        panel_api::pick_folder(std::move(answer));
    };
    s.show_toast = [](panel_api::Toast toast) { panel_api::show_toast_anywhere(std::move(toast)); };
    return s;
}

WelcomeWindow::WelcomeWindow(panel_api::PanelContext context, WelcomeSources sources,
                             QObject* parent)
    : QObject(parent),
      context_(std::move(context)),
      sources_(std::move(sources)),
      shelf_width_(kFirstShelfWidth) {
    const auto settings = core::load_settings();
    language_ = settings.language;
    // Needs the sources already moved into sources_, and the stored "Not Now" answer, so that a
    // declined offer is known from the start.
    menu_offer_ = startup::desktop_entry_status(sources_.appimage, sources_.data_home,
                                                settings.session.appimage_menu_declined);
    check_updates_ = settings.check_updates;
    // The pictures are decoded once; the tiles keep their urls for the window's life.
    auto picture = [this](const std::optional<std::string>& path, QString& url, QString& grey,
                          double& ratio) {
        // Each early return leaves the urls empty and the ratio at 0, which is how a tile without
        // a usable picture reaches the QML.
        if (!path || !sources_.assets) return;
        const auto bytes = sources_.assets(*path);
        if (!bytes) return;
        QImage image;
        // A height of 0 is refused here because the ratio below divides by it.
        if (!image.loadFromData(QByteArray::fromStdString(*bytes)) || image.height() == 0) return;
        // Width over height: a picture of 1600 x 900 gives about 1.78.
        ratio = double(image.width()) / double(image.height());
        auto colour = panel_kit::make_loaded_image({bytes->begin(), bytes->end()}, "png");
        // The grey twin is made once here and encoded again, so the QML can switch between two
        // urls without filtering the picture itself.
        auto grey_image = panel_kit::make_loaded_image(
            png_bytes(image.convertToFormat(QImage::Format_Grayscale8)), "png");
        url = panel_kit::loaded_image_url(colour);
        grey = panel_kit::loaded_image_url(grey_image);
        // The tiles hold only url strings. The images those urls name have to be kept here for as
        // long as the tiles are shown.
        pictures_.push_back(std::move(colour));
        pictures_.push_back(std::move(grey_image));
    };
    for (const auto& entry : sources_.entries) {
        QString light, light_grey, dark, dark_grey;
        double light_ratio = 0, dark_ratio = 0;
        picture(entry.preview_light, light, light_grey, light_ratio);
        picture(entry.preview_dark, dark, dark_grey, dark_ratio);
        // "key" stays the entry's name, since applyTile() hands it to apply_workspace; "name" is
        // what the user reads, the title or, when that is empty, the same name.
        tiles_.push_back(QVariantMap{
            {"key", qt_text(entry.name)},
            {"name", qt_text(entry.title.empty() ? entry.name : entry.title)},
            {"by", entry.author ? qt_text(i18n::tr("welcome-tile-by", {{"author", *entry.author}}))
                                : QString()},
            {"lightUrl", light},
            {"lightGreyUrl", light_grey},
            {"lightRatio", light_ratio},
            {"darkUrl", dark},
            {"darkGreyUrl", dark_grey},
            {"darkRatio", dark_ratio},
        });
    }
    // The hints, the stage texts and each tile's byline are the language's.
    panel_kit::on_language_change(this, [this] {
        // Tile i was built from entry i, so the index alone pairs them. Anything that reorders or
        // filters one list must do the same to the other.
        for (std::size_t i = 0; i < std::size_t(tiles_.size()) && i < sources_.entries.size();
             ++i) {
            const auto& author = sources_.entries[i].author;
            // toMap() gives a copy, so the edited tile has to be stored back into the list. Only
            // the byline is replaced; urls and ratios do not depend on the language.
            QVariantMap tile = tiles_[qsizetype(i)].toMap();
            tile["by"] =
                author ? qt_text(i18n::tr("welcome-tile-by", {{"author", *author}})) : QString();
            tiles_[qsizetype(i)] = tile;
        }
        Q_EMIT changed();
    });
}

WelcomeWindow::~WelcomeWindow() = default;

QString WelcomeWindow::stage_title() const {
    return qt_text(i18n::tr(stage_title_id(WelcomeStage(stage_))));
}

QString WelcomeWindow::stage_lead() const {
    return qt_text(i18n::tr(stage_lead_id(WelcomeStage(stage_))));
}

QVariantList WelcomeWindow::language_items() const {
    QVariantList out;
    for (const auto& o : *panel_kit::language_options()) {
        QVariantMap item{{"label", qt_text(o.label)}};
        if (o.value) item.insert("value", qt_text(*o.value));
        QStringList words;
        for (const auto& k : o.keywords) words << qt_text(k);
        item.insert("keywords", words);
        out.push_back(item);
    }
    return out;
}

// An invalid QVariant, undefined in QML, stands for the system language and also for a stored code
// that is not among the options.
QVariant WelcomeWindow::language_current() const {
    if (!language_) return {};
    for (const auto& o : *panel_kit::language_options())
        if (o.value == language_) return qt_text(*language_);
    return {};
}

// Falls back on the first option's label when no language is chosen or the stored code is not
// offered, in step with language_current() being undefined then.
QString WelcomeWindow::language_label() const {
    const auto options = panel_kit::language_options();
    for (const auto& o : *options)
        if (language_ && o.value == language_) return qt_text(o.label);
    return options->empty() ? QString() : qt_text(options->front().label);
}

QVariantMap WelcomeWindow::hints() const {
    return {
        {"step", segments(TourHint::step)},           {"quickPlay", segments(TourHint::quick_play)},
        {"playback", segments(TourHint::playback)},   {"settings", segments(TourHint::settings)},
        {"rearrange", segments(TourHint::rearrange)}, {"menubar", segments(TourHint::menubar)}};
}

// The three layout getters run the same calculation on the same stored width, so columns, tile and
// block agree with each other within one read.
int WelcomeWindow::columns() const {
    return shelf_layout(shelf_width_).columns;
}

int WelcomeWindow::tile_width() const {
    return shelf_layout(shelf_width_).tile;
}

int WelcomeWindow::block_width() const {
    return shelf_layout(shelf_width_).block;
}

QObject* WelcomeWindow::now_playing_art() const {
    return context_.now_playing_art.data();
}

// Any index is accepted, so back() and next() need no end checks. When the clamped stage is the
// current one nothing is emitted, and the body keeps its scroll position.
void WelcomeWindow::setStage(int index) {
    const int to = clamp_stage(index);
    if (to == stage_) return;
    stage_ = to;
    // The tiles may leave the screen without a leave event, so the hover is dropped before the
    // signals go out.
    hovered_.reset();
    Q_EMIT changed();
    Q_EMIT hoverChanged();
    Q_EMIT stageShown();
}

// Returns true for both arrow keys even if the stage stays where it is; any other key is reported
// as not handled.
bool WelcomeWindow::key(int key, int modifiers) {
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    setStage(stage_after_key(stage_, key, modifiers));
    return true;
}

void WelcomeWindow::toggleCheckUpdates() {
    check_updates_ = !check_updates_;
    const bool on = check_updates_;
    core::update_settings([on](core::Settings& s) { s.check_updates = on; });
    Q_EMIT changed();
}

// Undefined, null and an empty string all end as no value, which is stored as the system language.
void WelcomeWindow::chooseLanguage(const QVariant& value) {
    std::optional<std::string> chosen;
    if (value.isValid() && !value.isNull() && !value.toString().isEmpty())
        chosen = value.toString().toStdString();
    core::set_language(chosen);
    // Set before the closing changed(), so that the selector reads the new choice and not the one
    // before it.
    language_ = chosen;
    core::update_settings([chosen](core::Settings& s) { s.language = chosen; });
    Q_EMIT changed();
}

// Translated on every read from the stored message, so the text follows a language change without
// a new attempt.
QString WelcomeWindow::menu_error() const {
    return menu_error_ ? QString::fromStdString(i18n::reason_text(*menu_error_)) : QString();
}

void WelcomeWindow::addToMenu() {
    auto done =
        startup::install_desktop_entry(sources_.appimage, sources_.data_home, sources_.assets);
    if (done) {
        menu_error_.reset();
    } else {
        // The untranslated message is kept and logged; menu_error() puts it into the user's
        // language.
        menu_error_ = done.error().message;
        base::log_warn(kLogTarget, "desktop entry: {}", done.error().message);
    }
    // The state is asked for again after success and failure alike, so the offer reflects what is
    // installed now and not what the attempt was meant to do.
    menu_offer_ =
        startup::desktop_entry_status(sources_.appimage, sources_.data_home,
                                      core::load_settings().session.appimage_menu_declined);
    Q_EMIT changed();
}

void WelcomeWindow::notNow() {
    core::update_settings([](core::Settings& s) { s.session.appimage_menu_declined = true; });
    // Set directly, without asking again: menu_offer() is true only for NotInstalled, so the offer
    // goes away with the changed() below.
    menu_offer_ = {startup::DesktopEntryState::Declined, {}};
    Q_EMIT changed();
}

void WelcomeWindow::addFolder() {
    if (!context_.library || !sources_.pick_folder) return;
    // The window stays as it is, and the library it feeds is often behind
    // it: a toast says what came of the choice.
    sources_.pick_folder([library = context_.library,
                          show = sources_.show_toast](std::optional<std::filesystem::path> chosen) {
        if (!library || !chosen) return;
        panel_api::Toast toast;
        toast.key = "welcome-folder";
        const std::string folder = chosen->string();
        if (library->idle()) {
            library->catalog_add_root(*chosen);
            toast.message = i18n::tr("welcome-folder-added", {{"folder", folder}});
            toast.kind = panel_api::ToastKind::Success;
        } else {
            // A busy library takes no new folder.
            toast.message = i18n::tr("welcome-folder-busy", {{"folder", folder}});
            toast.kind = panel_api::ToastKind::Warning;
        }
        if (show) show(std::move(toast));
    });
}

// Enter and leave events of neighbouring tiles can come in either order. Going from tile 2 to tile
// 3, if "enter 3" comes first, the later "leave 2" no longer matches the hovered tile and is
// ignored, so tile 3 stays lit.
void WelcomeWindow::hoverTile(int index, bool inside) {
    if (inside) {
        if (hovered_ == index) return;
        hovered_ = index;
    } else {
        if (hovered_ != index) return;
        hovered_.reset();
    }
    Q_EMIT hoverChanged();
}

void WelcomeWindow::measureShelf(double width) {
    if (!shelf_width_moved(shelf_width_, float(width))) return;
    // Written back on the next turn, so a layout pass never re-enters itself.
    QPointer<WelcomeWindow> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, width] {
            // Tested again because several calls can queue up before the first one runs; those
            // whose width has meanwhile been stored end here without another changed().
            if (!self || !shelf_width_moved(self->shelf_width_, float(width))) return;
            self->shelf_width_ = float(width);
            Q_EMIT self->changed();
        },
        Qt::QueuedConnection);
}

// Depends on the current tile width, so a result goes stale when the shelf is measured anew and
// has to be asked for again after changed().
QVariantMap WelcomeWindow::previewFit(double ratio) const {
    const PreviewFit fit = preview_fit(tile_width(), float(ratio));
    return {{"box", fit.box},
            {"height", fit.height},
            {"pans", fit.pans},
            {"excess", fit.excess},
            {"period", fit.period_s}};
}

int WelcomeWindow::panOffset(int excess, double phase) const {
    return pan_offset(excess, phase);
}

void WelcomeWindow::applyTile(int index) {
    if (index < 0 || index >= tiles_.size()) return;
    const std::string key = tiles_[index].toMap().value("key").toString().toStdString();
    // The key was copied out of the tile first, and the workspace is applied before the window is
    // told to close.
    if (sources_.apply_workspace) sources_.apply_workspace(key);
    close();
}

// The signal goes out even when no window has been set; window_ is also null once the window is
// gone.
void WelcomeWindow::close() {
    Q_EMIT closeRequested();
    if (window_) window_->close();
}

QQuickWindow* open_welcome_window(const panel_api::PanelContext& context) {
    // A closed child window deletes itself, so a live pointer is an open window.
    static QPointer<QQuickWindow> open;
    if (open) {
        open->raise();
        open->requestActivate();
        return open;
    }
    auto* controller = new WelcomeWindow(context, live_sources());
    QPointer<WelcomeWindow> guard(controller);
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("welcome-window-title");
    request.size = QSizeF(1240, 660);
    request.min_size = QSizeF(700, 460);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/WelcomeView.qml"));
    open = panel_api::open_child_window(std::move(request), QStringLiteral("welcome"), controller);
    // Both pointers are checked because the window may not have opened and the controller may have
    // been deleted during the call. Without set_window(), close() would only emit its signal.
    if (open && guard) guard->set_window(open);
    return open;
}

}  // namespace zyv::tools::welcome
