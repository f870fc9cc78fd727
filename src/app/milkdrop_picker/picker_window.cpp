/*
 * Runs a picker window over whichever host it is given: a PickerWindow pulls the library, current
 * preset and name from its PickerHost, hands them to its PresetBrowser and emits changed() so the
 * view rereads its properties. Host callbacks and browser picks meet in schedule(), which queues a
 * single render(), while the favourite and random commands render at once. A timer compares the
 * settings revision to catch changes made elsewhere. open_milkdrop_picker keeps the window and
 * controller in static guarded pointers and retargets them while they live. View switches and
 * window size go to the settings, from which the next opening restores them.
 */
#include "app/milkdrop_picker/picker_window.h"

#include <QQuickWindow>
#include <QUrl>

#include <system_error>
#include <utility>

#include "app/actions/action_targets.h"
#include "app/backdrop_visual/backdrop_visual.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/i18n/i18n.h"

namespace zyv::milkdrop_picker {

namespace fs = std::filesystem;
using panel_api::preset_browser::ThumbnailState;

namespace {

constexpr int kRevisionPollMs = 500;

// Adapts the service, which works in filesystem paths, to the browser's string interface. Shared
// ownership keeps the service alive for as long as a browser may still ask.
class ThumbsSource final : public PresetThumbnailSource {
public:
    explicit ThumbsSource(std::shared_ptr<zyv::milkdrop::PresetThumbService> service)
        : service_(std::move(service)) {}

    ThumbnailState thumbnail_state(const std::string& preset) override {
        const auto state = service_->thumb_state(fs::path(preset));
        if (auto* ready = std::get_if<zyv::milkdrop::ThumbReady>(&state))
            return {ThumbnailState::Kind::Ready, ready->png, {}};
        if (auto* failed = std::get_if<zyv::milkdrop::ThumbFailed>(&state))
            return {ThumbnailState::Kind::Failed, {}, failed->reason};
        // Neither ready nor failed: the browser gets the default state.
        return {};
    }
    void want_thumbnails(std::vector<std::string> presets) override {
        std::vector<fs::path> paths(presets.begin(), presets.end());
        service_->request_thumbs(std::move(paths));
    }
    std::uint64_t thumbnail_revision() override { return service_->thumbs_revision(); }

private:
    std::shared_ptr<zyv::milkdrop::PresetThumbService> service_;
};

// A path ending in a slash has no stem, so the whole string is shown; "a/b.milk" shows "b".
QString file_stem(const std::string& path) {
    const fs::path p(path);
    const auto stem = p.stem();
    return QString::fromStdString(stem.empty() ? path : stem.string());
}

void store_flags(bool favorites_only, bool nested) {
    core::update_settings([&](core::Settings& s) {
        auto& state = s.windows.milkdrop_picker;
        // The first change creates the record. Its 0 x 0 size is below the minimum, so picker_size
        // ignores it and the picker opens at 560 x 640 until a real size is stored.
        if (!state) state = core::MilkdropPickerWindowState{0, 0, false, true};
        state->favorites_only = favorites_only;
        state->nested = nested;
    });
}

void store_size(float width, float height) {
    core::update_settings([&](core::Settings& s) {
        auto& state = s.windows.milkdrop_picker;
        // A record created here gets the same switches that open_milkdrop_picker assumes when
        // nothing is saved: favorites off, nested on.
        if (!state) state = core::MilkdropPickerWindowState{0, 0, false, true};
        state->width = width;
        state->height = height;
    });
}

class BackdropHost final : public PickerHost {
public:
    std::string name() override { return i18n::tr("milkdrop-picker-backdrop"); }
    std::vector<std::string> library() override {
        std::vector<std::string> out;
        for (const auto& p : backdrop_visual::backdrop_preset_paths()) out.push_back(p.string());
        return out;
    }
    std::optional<std::string> current() override {
        auto now = backdrop_visual::backdrop_current_preset();
        return now ? std::optional(now->string()) : std::nullopt;
    }
    void load(const std::string& preset) override { backdrop_visual::set_backdrop_preset(preset); }
    void random() override { backdrop_visual::random_backdrop_preset(); }
    PickerWatch watch(std::function<void()>, std::function<void()>) override { return {}; }
};

}  // namespace

std::shared_ptr<PickerHost> backdrop_picker_host() {
    return std::make_shared<BackdropHost>();
}

void install_preset_picker_action() {
    // The action defers itself, so this runs after the asking event.
    app_actions::install_action_target("zyv::OpenPresetPicker", [](workspace::Workspace*) {
        open_milkdrop_picker(backdrop_picker_host());
    });
}

QSizeF picker_size(const std::optional<core::MilkdropPickerWindowState>& saved) {
    // Both sides must pass: a saved 900 x 300 is dropped whole, not clamped, and gives 560 x 640.
    if (saved && saved->width >= kMinWidth && saved->height >= kMinHeight)
        return QSizeF(saved->width, saved->height);
    return QSizeF(kMinWidth, 640);
}

std::shared_ptr<PresetThumbnailSource> thumbnail_source(
    std::shared_ptr<zyv::milkdrop::PresetThumbService> service) {
    return std::make_shared<ThumbsSource>(std::move(service));
}

PickerWindow::PickerWindow(std::shared_ptr<PickerHost> host, bool favorites_only, bool nested,
                           std::shared_ptr<PresetThumbnailSource> thumbs, QObject* parent)
    : QObject(parent), host_(std::move(host)) {
    // Its texts are looked up as they are read: a new language is read again.
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
    // The saved switches are set before viewChanged is connected, so restoring them doesn't write
    // them back to the settings.
    browser_.set_favorites_only(favorites_only);
    browser_.set_nested(nested);
    if (thumbs) browser_.set_thumbnail_service(std::move(thumbs));
    connect(&browser_, &PresetBrowser::picked, this, [this](const QString& path) {
        if (host_) host_->load(browser_.preset_path(path));
        // Queued, so the browser isn't handed a new list or active preset while it is still
        // emitting picked.
        schedule();
    });
    connect(&browser_, &PresetBrowser::viewChanged, this,
            [](bool favorites_only, bool nested) { store_flags(favorites_only, nested); });
    revision_poll_.setInterval(kRevisionPollMs);
    connect(&revision_poll_, &QTimer::timeout, this, [this] {
        // A tick costs one comparison while nothing moved; render() records the new value itself.
        if (revision_seen_ != core::milkdrop_revision()) render();
    });
    revision_poll_.start();
    watch_host();
    // revision_seen_ is still empty, and an empty optional differs from every number, so the
    // library is loaded even at revision 0.
    render();
}

PickerWindow::~PickerWindow() = default;

void PickerWindow::watch_host() {
    watch_ = {};
    if (!host_) return;
    // The host holds these callbacks, so they go through a guarded pointer and do nothing once
    // this object is gone.
    QPointer<PickerWindow> self(this);
    watch_ = host_->watch(
        [self] {
            if (self) self->schedule();
        },
        [self] {
            if (!self) return;
            // Just the flag is set here. The queued render() turns it into closeRequested, so the
            // window doesn't close from inside the host's callback.
            self->closing_ = true;
            self->schedule();
        });
}

// The old host's watch ends before host_ is replaced. Clearing revision_seen_ makes render() read
// the new library even at an unchanged revision, and clearing closing_ drops a close the old host
// asked for that no render has carried out yet.
void PickerWindow::retarget(std::shared_ptr<PickerHost> host) {
    watch_ = {};
    host_ = std::move(host);
    watch_host();
    revision_seen_.reset();
    closing_ = false;
    render();
}

// Several calls in one event collapse into one render, since the flag stays up until the queued
// call runs. With this object as context, Qt drops the call if the object dies first.
void PickerWindow::schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Lowered before rendering, so a schedule() made during render() queues another pass
            // instead of being lost.
            scheduled_ = false;
            render();
        },
        Qt::QueuedConnection);
}

void PickerWindow::render() {
    ++renders_;
    // A departing host is asked nothing more; the view keeps what was last read until the window
    // closes.
    if (closing_) {
        Q_EMIT closeRequested();
        return;
    }
    // Taken before the library is read, so a revision that moves during the read still counts as
    // new at the next poll.
    const std::uint64_t revision = core::milkdrop_revision();
    if (revision_seen_ != revision) {
        revision_seen_ = revision;
        auto library = host_ ? host_->library() : std::vector<std::string>{};
        empty_ = library.empty();
        browser_.set_presets(std::move(library));
        // Stars are drawn from the revision too, even when the list stayed.
        browser_.refresh();
    }
    // Kept outside the revision check, so picks and host notices that leave the revision alone
    // still show.
    current_ = host_ ? host_->current() : std::nullopt;
    host_name_ = host_ ? host_->name() : std::string();
    browser_.set_active_preset(current_);
    Q_EMIT changed();
}

// The context objects end the connections: the first goes with the window, the second with the
// controller.
void PickerWindow::attach(QQuickWindow* window) {
    if (!window) return;
    QPointer<QQuickWindow> w(window);
    connect(this, &PickerWindow::closeRequested, window, [w] {
        if (w) w->close();
    });
    // A closing window hides first.
    connect(window, &QWindow::visibleChanged, this, [w](bool visible) {
        if (w && !visible) store_size(float(w->width()), float(w->height()));
    });
}

QString PickerWindow::preset_name() const {
    if (!current_) return QString::fromStdString(i18n::tr("milkdrop-no-preset"));
    return file_stem(*current_);
}

// Asked of the store at each read, not cached, so any changed() is enough to bring the star up to
// date.
bool PickerWindow::favorite() const {
    return current_ && core::is_milkdrop_favorite(fs::path(*current_));
}

QString PickerWindow::host_text() const {
    return QString::fromStdString(i18n::tr("milkdrop-picker-host", {{"host", host_name_}}));
}

void PickerWindow::toggleFavorite() {
    if (!current_) return;
    const fs::path preset(*current_);
    core::set_milkdrop_favorite(preset, !core::is_milkdrop_favorite(preset));
    // Rendered at once, so the star follows the click without waiting up to 500 ms for the poll.
    render();
}

void PickerWindow::randomPreset() {
    if (host_) host_->random();
    render();
}

void PickerWindow::revealCurrent() {
    if (current_) panel_api::desktop_ops().reveal_path(fs::path(*current_));
}

void PickerWindow::openPresetsFolder() {
    const fs::path dir = core::milkdrop_dir() / "presets";
    // The error_code overload keeps a failure from throwing out of the click handler; a folder
    // that already exists is no error.
    std::error_code ec;
    fs::create_directories(dir, ec);
    panel_api::desktop_ops().open_file(dir);
}

namespace {

// Turns null by itself when the window is destroyed, so a closed picker needs no reset here.
QPointer<QQuickWindow>& open_window() {
    static QPointer<QQuickWindow> window;
    return window;
}
QPointer<PickerWindow>& open_controller() {
    static QPointer<PickerWindow> controller;
    return controller;
}

}  // namespace

PickerWindow* open_picker() {
    return open_window() ? open_controller().data() : nullptr;
}

QQuickWindow* open_milkdrop_picker(std::shared_ptr<PickerHost> host) {
    // A closed child window deletes itself, and the controller with it.
    if (auto* controller = open_picker()) {
        // The open browser keeps its switches and thumbnail source; the saved ones are read just
        // for a new window.
        controller->retarget(std::move(host));
        open_window()->raise();
        open_window()->requestActivate();
        return open_window();
    }
    const auto saved = core::load_settings().windows.milkdrop_picker;
    const bool favorites_only = saved ? saved->favorites_only : false;
    const bool nested = saved ? saved->nested : true;
    auto* controller =
        new PickerWindow(std::move(host), favorites_only, nested,
                         thumbnail_source(zyv::milkdrop::preset_thumbs_service(core::milkdrop_dir())));
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("milkdrop-picker-title");
    request.size = picker_size(saved);
    request.min_size = QSizeF(kMinWidth, kMinHeight);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/MilkdropPickerView.qml"));
    // The controller is handed over with the request and may be destroyed during a failed opening;
    // the guard tells whether it can still be attached.
    QPointer<PickerWindow> guard(controller);
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("picker"), controller);
    if (!window || !guard) return nullptr;
    controller->attach(window);
    open_window() = window;
    open_controller() = controller;
    return window;
}

}  // namespace zyv::milkdrop_picker
