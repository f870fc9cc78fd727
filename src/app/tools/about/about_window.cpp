/*
 * Backs the About page: it turns the last check's outcome and the installer's state into a status
 * line and buttons, and carries out what the buttons ask. A check, a download press, the refresh
 * timer and a language change all lead to refresh(), which rebuilds shown_ and emits changed; the
 * page then reads status and actions from shown_. A check fetches in a job, saves its answer to
 * the settings and applies it to the window, and the next window starts from that saved answer.
 * Opening is queued from the action, and a static pointer keeps it to one window.
 */
#include "app/tools/about/about_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QThreadPool>
#include <QUrl>
#include <QVariantMap>

#include <chrono>

#include "app/actions/action_targets.h"
#include "app/workspace/workspace.h"
#include "base/log.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/player/backdrop.h"
#include "services/ui_job.h"

namespace zyv::tools::about {

namespace {

namespace updates = startup::updates;
namespace updater = startup::updater;
constexpr std::string_view kTarget = "zyv::startup::about_window";
constexpr std::chrono::milliseconds kDownloadRefresh{200};
constexpr const char* kRepository = "https://github.com/quellmarrow/zyv";
constexpr const char* kLicence = "https://github.com/quellmarrow/zyv/blob/main/LICENSE";

using panel_kit::qt_text;

// Starts from the release an earlier check saved, so opening the window begins no fetch. With
// nothing saved the kind stays not_checked; a saved release that release_is_offered turns down
// reads as up_to_date.
CheckStatus initial_status() {
    const core::Settings settings = core::load_settings();
    const auto& cache = settings.session.update_cache;
    if (!cache || cache->latest.empty()) return {};
    // A release from the cache carries no assets.
    updates::LatestRelease release{cache->latest, cache->url, {}};
    if (updates::release_is_offered(release, settings))
        return {CheckStatus::available, std::move(release)};
    return {CheckStatus::up_to_date, std::nullopt};
}

void redraw_every_window() {
    // Listing windows needs a GUI application: with a plain QCoreApplication, or none at all, the
    // cast gives null and there is nothing to redraw.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    for (QWindow* w : QGuiApplication::allWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(w)) quick->update();
}

}  // namespace

AboutWindow::AboutWindow(panel_api::PanelContext context, QObject* parent)
    : QObject(parent), context_(std::move(context)), check_(initial_status()) {
    download_timer_.setInterval(kDownloadRefresh);
    connect(&download_timer_, &QTimer::timeout, this, [this] {
        // The timer stops on the first tick that finds the download over, but that tick still
        // refreshes, so the page gets the state the download ended in.
        if (updater::update_status().state != updater::UpdateStatus::State::Downloading)
            download_timer_.stop();
        refresh();
    });
    // Picks up a download that was already running when this window opened, for instance one begun
    // from an earlier About window.
    follow_download();
    // Filled directly and not through refresh(), since nothing can be connected to changed while
    // the constructor still runs.
    shown_ = view();
    // shown_ holds finished strings, so a new language means building them again; the signal alone
    // would redraw the old ones.
    panel_kit::on_language_change(this, [this] { refresh(); });
}

void AboutWindow::refresh() {
    shown_ = view();
    Q_EMIT changed();
}

// Looks at the state just once, so a caller that begins a download must call this after
// begin_download. In any other state the timer is left as it is.
void AboutWindow::follow_download() {
    if (updater::update_status().state == updater::UpdateStatus::State::Downloading)
        download_timer_.start();
}

QString AboutWindow::version_text() const {
    return qt_text(i18n::tr("about-version", {{"version", updates::running_version()}}));
}

// Reads the installer afresh on each call, so two calls can differ while a download runs. The
// getters use the copy in shown_ instead.
UpdateView AboutWindow::view() const {
    return update_view(check_, updater::update_status(), updater::can_self_update());
}

QString AboutWindow::status() const {
    return qt_text(shown_.status);
}

QVariantList AboutWindow::actions() const {
    QVariantList out;
    for (const AboutAction& a : shown_.actions)
        out.push_back(QVariantMap{{"id", qt_text(a.id)},
                                  {"label", qt_text(a.label)},
                                  {"icon", qt_text(a.icon)},
                                  {"enabled", a.enabled}});
    return out;
}

QVariantList AboutWindow::links() const {
    return {QVariantMap{{"lead", qt_text(i18n::tr("about-license-lead"))},
                        {"text", QStringLiteral("github.com/quellmarrow/zyv")},
                        {"url", QString::fromLatin1(kRepository)}},
            QVariantMap{{"lead", qt_text(i18n::tr("about-notice-lead"))},
                        {"text", QStringLiteral("LICENSE")},
                        {"url", QString::fromLatin1(kLicence)}}};
}

QObject* AboutWindow::now_playing_art() const {
    return context_.now_playing_art.data();
}

QString AboutWindow::rights() const {
    return qt_text(i18n::tr("about-copyright")) + QStringLiteral(" \u00a9 2026 quellmarrow");
}

void AboutWindow::check() {
    // The kind stays at checking until the answer replaces it, so a second press meanwhile starts
    // no second job.
    if (check_.kind == CheckStatus::checking) return;
    // Dropping the release also disarms "notes", "get" and "download" in act(), which need one,
    // until the answer is in.
    check_ = {CheckStatus::checking, std::nullopt};
    refresh();
    services::run_then_apply(
        this, "zyv-update-check", [] { return updates::fetch_latest_release(); },
        [](AboutWindow& self, base::Result<updates::LatestRelease> result) {
            if (!result) {
                // A failed fetch leaves the saved cache alone, so the next window still opens on
                // the last answer that came through.
                base::log_warn(kTarget, "update check: {}", result.error().message);
                self.check_ = {CheckStatus::failed, std::nullopt};
            } else {
                // Taken from the result while it is whole; further down the release may be moved
                // out into check_.
                const auto cache = updates::update_cache_from(*result);
                // Saved before the settings are loaded again on the next line, so the reconcile
                // works with the new answer and not the previous one.
                core::update_settings([&](core::Settings& s) { s.session.update_cache = cache; });
                updates::reconcile_update_cache(core::load_settings());
                redraw_every_window();
                // Only the release is weighed here, whereas initial_status also passes the
                // settings to its test, so the two can judge the same release differently.
                if (updates::newer_than_running(*result))
                    self.check_ = {CheckStatus::available, std::move(*result)};
                else
                    self.check_ = {CheckStatus::up_to_date, std::nullopt};
            }
            self.refresh();
            Q_EMIT self.checked();
        });
}

// An unknown id does nothing, and neither does a button that needs a release when check_ holds
// none.
void AboutWindow::act(const QString& id) {
    const auto& ops = panel_api::desktop_ops();
    if (id == "check") {
        check();
    } else if ((id == "notes" || id == "get") && check_.release) {
        if (ops.open_url) ops.open_url(check_.release->url);
    } else if (id == "download" && check_.release) {
        // Refused while a download runs or one is staged; the area follows either way.
        if (auto started = updater::begin_download(*check_.release))
            QThreadPool::globalInstance()->start(
                [release = std::move(started->first), progress = std::move(started->second)] {
                    updater::stage_update(release, progress);
                });
        // Staging goes on in the thread pool while this returns at once, so the timer is what
        // brings its progress to the page.
        follow_download();
        refresh();
    } else if (id == "restart") {
        updater::restart_into_update();
    }
}

void AboutWindow::openLink(const QString& url) {
    if (const auto& ops = panel_api::desktop_ops(); ops.open_url) ops.open_url(url.toStdString());
}

// The text size 16 is scale 1: a size of 20 gives 1.25, so 1200 x 300, and 8 gives 480 x 120.
QSizeF about_window_size(float app_font_size) {
    const double scale = double(app_font_size) / 16.0;
    return QSizeF(960 * scale, 240 * scale);
}

void open_about_window(const panel_api::PanelContext& context) {
    // A closed child window deletes itself, so a live pointer is an open window.
    static QPointer<QQuickWindow> open;
    if (open) {
        open->raise();
        open->requestActivate();
        return;
    }
    const QSizeF size = about_window_size(core::load_settings().app_font_size);
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("about-window-title");
    request.size = size;
    // The minimum equals the size taken from the text scale at opening; a later change of the font
    // size does not reach an open window through this code.
    request.min_size = size;
    request.resizable = false;
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/AboutView.qml"));
    open =
        panel_api::open_child_window(std::move(request), QStringLiteral("about"),
                                    new AboutWindow(context));
}

void install_about_window() {
    app_actions::install_action_target("zyv::OpenAbout", [](workspace::Workspace* w) {
        // Without a main window the action does nothing.
        if (!w) return;
        // The context is captured by value, so the queued call needs nothing from w, which may be
        // gone when it runs.
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [context = w->context()] { open_about_window(context); },
                Qt::QueuedConnection);
    });
}

}  // namespace zyv::tools::about
