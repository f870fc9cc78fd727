/*
 * Backs a window that searches an index of headphone equaliser profiles and applies, saves or
 * imports one. The index comes from a cache file or, failing that, a background fetch, and a
 * search keeps positions into it from which the rows are built. Fetches run on the thread pool and
 * return to the UI thread, where the object's state is changed and signalled. Messages are stored
 * as identifiers with arguments and worded only when read, so they follow a change of language.
 */
#include "app/autoeq_window/autoeq_window.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "app/eq_presets/eq_presets.h"
#include "base/atomic_file.h"
#include "core/json/json_in.h"
#include "core/settings/paths.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "panel_api/windows/file_dialogs.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/i18n/i18n.h"
#include "services/player/eq_control.h"

namespace zyv::autoeq_window {
namespace {

namespace fs = std::filesystem;
// Caps the rows of one search; a narrower query is the way to reach entries beyond it.
constexpr std::size_t kResultLimit = 100;

fs::path cache_path() {
    return core::data_dir() / "autoeq_index.txt";
}

// Runs `work` on the pool and hands its result to `done` on the UI thread
// while `owner` lives.
template <class T>
void off_thread(QObject* owner, std::function<T()> work, std::function<void(T)> done) {
    // The guard is tested in the queued call, on the thread where the owner is destroyed, so the
    // owner cannot vanish between test and use. The call is posted to the application object
    // because the owner may already be gone when the work ends.
    QPointer<QObject> guard(owner);
    QThreadPool::globalInstance()->start([guard, work = std::move(work), done = std::move(done)] {
        // Shared, so the lambda can move the result out although its own captures are const.
        auto result = std::make_shared<T>(work());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, result, done] {
                if (guard) done(std::move(*result));
            },
            Qt::QueuedConnection);
    });
}

}  // namespace

AutoEqWindow::AutoEqWindow(AutoEqSource source, QObject* parent)
    : QObject(parent), source_(std::move(source)) {
    // Its texts are looked up as they are read: a new language is read again.
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
    connect(&services::EqSignals::instance(), &services::EqSignals::presets_changed, this, [this] {
        // Reloaded whenever presets change elsewhere, so the saved marks on the rows stay right.
        saved_names_ = eq_presets::list_eq_presets();
        Q_EMIT changed();
    });
    saved_names_ = eq_presets::list_eq_presets();
    // A readable cache with at least one entry is used whatever its age, and nothing is fetched. A
    // missing, badly encoded or entryless one falls through to the fetch below.
    if (auto text = base::read_file(cache_path()); text && core::is_valid_utf8(*text)) {
        auto entries = net::parse_autoeq_index(*text);
        if (!entries.empty()) {
            index_ = std::make_shared<const std::vector<net::AutoEqEntry>>(std::move(entries));
            search({});
            return;
        }
    }
    loading_ = true;
    // The fetch function is copied into the work, so the pool thread never touches this object.
    off_thread<base::Result<std::string>>(
        this, [fetch = source_.fetch_index] { return fetch(); },
        [this](base::Result<std::string> got) {
            loading_ = false;
            if (!got)
                error_ = Line{"autoeq-failed", {}, got.error().message};
            else
                take_index(std::move(*got), true);
            Q_EMIT changed();
            Q_EMIT settled();
        });
}

AutoEqWindow::~AutoEqWindow() = default;

std::string AutoEqWindow::Line::words() const {
    // Works on a copy, so repeated reads do not pile up extra arguments in the stored line.
    i18n::MessageArgs all = args;
    if (reason) all.push_back({"reason", i18n::reason_text(*reason)});
    if (error_number) all.push_back({"reason", i18n::system_error_text(error_number)});
    if (untitled) all.push_back({"name", i18n::tr("autoeq-import-untitled")});
    return i18n::tr(id, all);
}

QString AutoEqWindow::error_text() const {
    return error_ ? QString::fromStdString(error_->words()) : QString();
}

QString AutoEqWindow::info_text() const {
    return info_ ? QString::fromStdString(info_->words()) : QString();
}

void AutoEqWindow::take_index(std::string text, bool write_cache) {
    if (write_cache) {
        // Replaced whole: a torn cache would still yield entries and never be fetched again.
        std::error_code ec;
        // Errors here and in the write are ignored: the index still works from memory, and without
        // a cache the next window fetches again.
        fs::create_directories(core::data_dir(), ec);
        auto temp = cache_path();
        temp += ".tmp";
        (void)base::write_file_atomic(cache_path(), temp, text);
    }
    // Positions in the results belong to the old index, so the search is run again at once with
    // the query already typed.
    index_ = std::make_shared<const std::vector<net::AutoEqEntry>>(net::parse_autoeq_index(text));
    search(QString::fromStdString(query_));
}

void AutoEqWindow::search(const QString& text) {
    query_ = text.trimmed().toStdString();
    results_.clear();
    // The search returns pointers into the index; they are stored as offsets, so a pointer to
    // data() + 7 becomes 7.
    if (index_ && !index_->empty())
        for (const net::AutoEqEntry* e : net::search_autoeq_index(*index_, query_, kResultLimit))
            results_.push_back(std::size_t(e - index_->data()));
    Q_EMIT changed();
}

QVariantList AutoEqWindow::rows() const {
    QVariantList out;
    if (!index_) return out;
    for (std::size_t i = 0; i < results_.size(); ++i) {
        const net::AutoEqEntry& e = (*index_)[results_[i]];
        const int row = int(i);
        // Busy goes by row number, done by the entry's path, so the applied mark follows its entry
        // when a new search moves it to another row.
        const QString apply = applying_ == row          ? QStringLiteral("busy")
                              : applied_path_ == e.path ? QStringLiteral("done")
                                                        : QStringLiteral("button");
        // Saved presets are listed by stem, so the entry's name must go through the same
        // conversion before it is compared.
        const std::string stem = eq_presets::preset_stem(preset_name(e));
        const bool saved =
            std::find(saved_names_.begin(), saved_names_.end(), stem) != saved_names_.end();
        const QString save = saving_ == row ? QStringLiteral("busy")
                             : saved        ? QStringLiteral("done")
                                            : QStringLiteral("button");
        out.push_back(QVariantMap{{"name", QString::fromStdString(e.name)},
                                  {"source", QString::fromStdString(e.source)},
                                  {"apply", apply},
                                  {"save", save}});
    }
    return out;
}

QString AutoEqWindow::empty_text() const {
    // The order matters: loading comes first, then rows suppress any text, then a query without
    // matches is named, and the general hint is left for an empty query.
    if (loading_ && index_size() == 0) return QString::fromStdString(i18n::tr("autoeq-loading"));
    if (!results_.empty()) return {};
    if (!query_.empty()) return QString::fromStdString(i18n::tr("autoeq-none", {{"text", query_}}));
    return QString::fromStdString(i18n::tr("autoeq-placeholder"));
}

std::string AutoEqWindow::preset_name(const net::AutoEqEntry& entry) {
    return entry.name + " (" + entry.source + ")";
}

std::string AutoEqWindow::preamp_text(float db) {
    // Rounds to one decimal and signs it: -6.24 gives "-6.2", 3.25 gives "+3.3", and -0.04 gives
    // "+0.0".
    char buf[32];
    // Adding zero turns a preamp that rounds to -0.0 into 0.0, so it never reads "+-0.0".
    const double v = std::round(double(db) * 10) / 10 + 0.0;
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    std::string s(buf, ec == std::errc() ? end : buf);
    return v >= 0 ? "+" + s : s;
}

void AutoEqWindow::apply(int row) {
    fetch(row, true);
}
void AutoEqWindow::save(int row) {
    fetch(row, false);
}

void AutoEqWindow::fetch(int row, bool applying) {
    // Rows come from the view, so a stale or negative number is dropped without a message.
    if (row < 0 || std::size_t(row) >= results_.size() || !index_ ||
        results_[std::size_t(row)] >= index_->size())
        return;
    // Copied, because a new search or index may replace what the row points to before the profile
    // arrives.
    const net::AutoEqEntry entry = (*index_)[results_[std::size_t(row)]];
    (applying ? applying_ : saving_) = row;
    error_.reset();
    Q_EMIT changed();
    off_thread<base::Result<net::AutoEqProfile>>(
        this, [fetch = source_.fetch_profile, entry] { return fetch(entry.path, entry.name); },
        [this, entry, applying](base::Result<net::AutoEqProfile> profile) {
            finish_fetch(entry, applying, std::move(profile));
        });
}

void AutoEqWindow::apply_gains(const net::AutoEqProfile& profile) {
    // Only the gains are passed on; the preamp goes no further than the info line. The equaliser
    // is switched on as well, so the profile is heard at once.
    services::apply_eq_preset({profile.gains.begin(), profile.gains.end()});
    services::set_eq_enabled(true);
}

void AutoEqWindow::finish_fetch(const net::AutoEqEntry& entry, bool applying,
                                base::Result<net::AutoEqProfile> profile) {
    applying_.reset();
    saving_.reset();
    if (!profile) {
        // A failed fetch leaves the applied path alone, so the profile still in use keeps its
        // mark.
        error_ = Line{"autoeq-failed", {}, profile.error().message};
    } else if (applying) {
        apply_gains(*profile);
        applied_path_ = entry.path;
        i18n::MessageArgs args{{"name", entry.name}, {"source", entry.source}};
        if (profile->has_preamp) args.push_back({"db", preamp_text(profile->preamp)});
        info_ = Line{profile->has_preamp ? "autoeq-applied-info-preamp" : "autoeq-applied-info",
                     std::move(args)};
    } else {
        // Pairs gain b with band frequency b, all with the same default Q. A missing preamp is
        // passed as none, which stays distinct from 0 dB.
        std::vector<eq_presets::Band> bands;
        for (std::size_t b = 0; b < 10; ++b)
            bands.push_back({net::kAutoEqBands[b], profile->gains[b], net::kDefaultFilterQ});
        auto stem = eq_presets::save_eq_preset(
            preset_name(entry), bands,
            profile->has_preamp ? std::optional<float>(profile->preamp) : std::nullopt);
        if (!stem) {
            error_ = Line{"autoeq-save-failed"};
        } else {
            info_ = Line{"autoeq-saved-info", {{"name", *stem}}};
            saved_names_ = eq_presets::list_eq_presets();
        }
    }
    Q_EMIT changed();
    Q_EMIT settled();
}

void AutoEqWindow::importFile() {
    error_.reset();
    Q_EMIT changed();
    // The window may close while the chooser is open, so the callback checks that it still exists.
    // Cancelling gives no path and changes nothing.
    QPointer<AutoEqWindow> self(this);
    panel_api::pick_file_to_open([self](std::optional<fs::path> path) {
        if (self && path) self->importPath(QString::fromStdString(path->string()));
    });
}

void AutoEqWindow::importPath(const QString& path) {
    error_.reset();
    const fs::path file(path.toStdString());
    std::string name = file.stem().string();
    const bool untitled = name.empty() || !core::is_valid_utf8(name);
    // This translated name serves the parser only; the info line carries the untitled flag
    // instead, so its wording follows the language.
    if (untitled) name = i18n::tr("autoeq-import-untitled");
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            // Read before another call can overwrite it. EIO stands in for 0, which a line takes
            // to mean no error number.
            const int err = errno;
            error_ = Line{"autoeq-read-failed", {}, std::nullopt, err ? err : EIO};
            Q_EMIT changed();
            return;
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!core::is_valid_utf8(text)) {
        error_ = Line{"autoeq-read-failed", {}, std::string("stream did not contain valid UTF-8")};
        Q_EMIT changed();
        return;
    }
    auto profile = net::parse_autoeq_profile(name, text);
    if (!profile) {
        error_ = Line{"autoeq-parse-failed", {}, profile.error().message};
        Q_EMIT changed();
        return;
    }
    apply_gains(*profile);
    // The imported curve replaces any applied entry, so no row may stay marked as applied.
    applied_path_.reset();
    i18n::MessageArgs args;
    if (!untitled) args.push_back({"name", name});
    if (profile->has_preamp) args.push_back({"db", preamp_text(profile->preamp)});
    info_ = Line{profile->has_preamp ? "autoeq-imported-info-preamp" : "autoeq-imported-info",
                 std::move(args), std::nullopt, 0, untitled};
    Q_EMIT changed();
}

QQuickWindow* open_autoeq_window() {
    // Clears itself when the window is destroyed, so the next call builds a new one; until then
    // the open one is brought forward.
    static QPointer<QQuickWindow> open;
    if (open) {
        open->raise();
        open->requestActivate();
        return open;
    }
    auto* controller = new AutoEqWindow;
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("autoeq-window-title");
    request.size = QSizeF(560, 680);
    request.min_size = QSizeF(420, 320);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/AutoEqView.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("autoeq"), controller);
    if (!window) return nullptr;
    open = window;
    return window;
}

}  // namespace zyv::autoeq_window
