// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include "app/eq_window/eq_window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include "app/actions/action_targets.h"
#include "app/autoeq_window/autoeq_window.h"
#include "base/atomic_file.h"
#include "base/log.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/windows/file_dialogs.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "playback/dsp/eq.h"
#include "playback/engine/engine.h"
#include "services/player/eq_control.h"
#include "services/player/player.h"

namespace zyv::eq_window {
namespace {

constexpr std::string_view kTarget = "zyv::eq_window";

double steady_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

using panel_kit::qt_text;

// Index 255 of the profile select: the impulse response loaded from a file.
constexpr int kFileEntry = 255;

// Indexed by the profile number, which selectProfile casts straight to BuiltinHesuviProfile, so
// the order here must follow that enum. Entry 0 is null because the no-file choice has a
// translated label.
const char* const kProfileLabels[] = {nullptr,           "Dolby Atmos",      "Sennheiser GSX",
                                      "DTS Headphone:X", "Creative CMSS-3D", "Sound BlasterX",
                                      "Razer Surround",  "Windows Sonic",    "Dolby Headphone"};

}  // namespace

// clock_ is called while analyzer_ is being built, so it must be declared before analyzer_ in the
// class. The style and size given here hold only until the saved settings are read in the body.
EqWindow::EqWindow(QPointer<services::Player> player, Clock clock, QObject* parent)
    : QObject(parent),
      player_(std::move(player)),
      clock_(clock ? std::move(clock) : Clock(steady_seconds)),
      analyzer_(core::AnalyzerStyle::wave, 8192, clock_()) {
    if (player_) connect(player_.data(), &services::Player::changed, this, &EqWindow::changed);
    const auto settings = core::load_settings();
    analyzer_ = Analyzer(settings.eq.analyzer, settings.eq.fft_size, clock_());
    relist();
    auto& signals = services::EqSignals::instance();
    connect(&signals, &services::EqSignals::changed, this, &EqWindow::changed);
    // The list is reread before changed goes out, so a view that responds at once already sees the
    // new names.
    connect(&signals, &services::EqSignals::presets_changed, this, [this] {
        relist();
        Q_EMIT changed();
    });
    // Counted up for the life of this object and down again in the destructor; the two must stay
    // paired or the counter drifts.
    ++playback::low_latency_counter();
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
}

EqWindow::~EqWindow() {
    --playback::low_latency_counter();
}

QObject* EqWindow::player_object() const {
    return player_.data();
}

bool EqWindow::eq_enabled() const {
    return services::eq_enabled();
}

std::array<PlotPoint, 10> EqWindow::point_pixels() const {
    std::array<PlotPoint, 10> out{};
    const PlotRect r = bounds_.value_or(PlotRect{});
    for (std::size_t i = 0; i < out.size(); ++i) {
        const PlotPoint f = band_fraction(services::eq_band_freq(i), services::eq_band_gain(i));
        out[i] = {r.x + f.x * r.w, r.y + f.y * r.h};
    }
    return out;
}

QVariantList EqWindow::points() const {
    QVariantList out;
    for (std::size_t i = 0; i < 10; ++i) {
        const float gain = services::eq_band_gain(i);
        const PlotPoint f = band_fraction(services::eq_band_freq(i), gain);
        // The selected or dragged band is opaque; otherwise a gain beyond 0.05 dB shows at 0.8 and
        // a flat band at 0.4.
        const bool strong = (drag_ && drag_->band == i) || selected_ == i;
        const double alpha = strong ? 1.0 : std::abs(gain) > 0.05f ? 204.0 / 255 : 102.0 / 255;
        out.push_back(QVariantMap{{"x", f.x}, {"y", f.y}, {"alpha", alpha}, {"label", int(i + 1)}});
    }
    return out;
}

QString EqWindow::band_heading() const {
    return qt_text(i18n::tr("eq-band-label",
                            {{"number", std::int64_t(std::min<std::size_t>(selected_, 9) + 1)}}));
}

double EqWindow::freq_fraction() const {
    return band_fraction(services::eq_band_freq(selected_), 0).x;
}

QString EqWindow::freq_readout() const {
    return qt_text(i18n::format_integer(std::lround(services::eq_band_freq(selected_))) + " Hz");
}

QString EqWindow::freq_edit_text() const {
    return QString::number(std::lround(services::eq_band_freq(selected_)));
}

double EqWindow::gain() const {
    return services::eq_band_gain(selected_);
}
double EqWindow::q() const {
    return services::eq_band_q(selected_);
}

QVariantList EqWindow::fft_choices() const {
    QVariantList out;
    for (std::size_t n : kFftSizes)
        out.push_back(QVariantMap{{"value", int(n)}, {"label", qt_text(fft_label(n))}});
    return out;
}

QVariantList EqWindow::axis_label_list() const {
    QVariantList out;
    for (const auto& l : axis_labels())
        out.push_back(QVariantMap{{"text", qt_text(l.text)}, {"x", l.x}, {"align", l.align}});
    return out;
}

QStringList EqWindow::preset_names() const {
    QStringList out;
    for (const auto& n : presets_) out.push_back(qt_text(n));
    return out;
}

QString EqWindow::current_preset_name() const {
    return qt_text(current_eq_preset().value_or(""));
}

eq_presets::Bands EqWindow::player_bands() const {
    eq_presets::Bands out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {services::eq_band_freq(i), services::eq_band_gain(i), services::eq_band_q(i)};
    return out;
}

// A preset counts as current only while the live bands still match those noted when it was loaded
// or saved. Moving a gain from 3.0 to 3.5 drops the name, and moving it back brings it up again,
// with nothing stored in between.
std::optional<std::string> EqWindow::current_eq_preset() const {
    if (!current_ || !eq_presets::same_bands(current_->second, player_bands())) return std::nullopt;
    return current_->first;
}

// A typed name wins over the current preset's; when neither exists the result is empty, on which
// savePreset stops and the export falls back to a default name.
std::string EqWindow::preset_name_for_action() const {
    const QString typed = preset_input_.trimmed();
    if (!typed.isEmpty()) return typed.toStdString();
    return current_eq_preset().value_or("");
}

void EqWindow::relist() {
    presets_ = eq_presets::list_eq_presets();
}

void EqWindow::selectTab(int tab) {
    tab_ = tab == 1 ? 1 : 0;
    Q_EMIT changed();
}

void EqWindow::toggleEnabled() {
    services::set_eq_enabled(!services::eq_enabled());
}

void EqWindow::setPlotBounds(double width, double height) {
    bounds_ = PlotRect{0, 0, float(width), float(height)};
}

// Selects the nearest band within reach; a single click also starts a drag, and a double click
// resets the band. A press on empty space leaves the selection as it was.
void EqWindow::press(double x, double y, int clicks) {
    const auto hit = hit_band(point_pixels(), {float(x), float(y)});
    if (!hit) return;
    selected_ = *hit;
    if (clicks < 2) {
        PlotPoint grab{0, 0};
        if (bounds_) {
            // The grab offset keeps the point from jumping to the pointer. With the point at (100,
            // 50) and a press at (108, 47) the offset is (8, -3), so a move to (118, 47) puts the
            // point at (110, 50).
            const PlotPoint at = point_pixels()[*hit];
            grab = {float(x) - at.x, float(y) - at.y};
        }
        drag_ = Drag{*hit, grab};
        Q_EMIT changed();
    } else {
        drag_.reset();
        services::reset_eq_band(*hit);  // announces the change
    }
}

void EqWindow::move(double x, double y) {
    if (!drag_) return;
    const auto v = drag_values({float(x), float(y)}, drag_->grab, bounds_);
    if (!v) return;
    services::set_eq_band_freq(drag_->band, v->freq);
    services::set_eq_band_gain(drag_->band, v->gain);
}

void EqWindow::release() {
    if (!drag_) return;
    drag_.reset();
    Q_EMIT changed();
}

void EqWindow::wheel(double x, double y, double delta, bool pixels) {
    std::optional<std::size_t> band;
    // A band being dragged keeps the wheel even when the pointer has gone past the hit radius, as
    // can happen once the gain reaches its limit.
    if (drag_)
        band = drag_->band;
    else
        band = hit_band(point_pixels(), {float(x), float(y)});
    if (!band || delta == 0) return;
    selected_ = *band;
    services::set_eq_band_q(*band, wheel_q(services::eq_band_q(*band), float(delta), pixels));
}

void EqWindow::setFreqPosition(double x) {
    services::set_eq_band_freq(selected_, freq_at(float(std::clamp(x, 0.0, 1.0))));
}

double EqWindow::typedFreqPosition(double hz) const {
    // The negated test also turns away NaN. 2000 Hz is two decades above 20 Hz and gives 2/3.
    if (!(hz > 0)) return 0;
    return std::clamp((std::log10(hz) - std::log10(20.0)) / 3.0, 0.0, 1.0);
}

void EqWindow::setGain(double db) {
    // Rounded to a tenth of a dB: 3.14 becomes 3.1.
    services::set_eq_band_gain(selected_, float(std::round(db * 10) / 10));
}
void EqWindow::setQ(double value) {
    services::set_eq_band_q(selected_, float(std::round(value * 100) / 100));
}
void EqWindow::flatten() {
    services::flatten_eq();
}
void EqWindow::resetBands() {
    services::reset_eq_shape();
}

void EqWindow::setAnalyzer(int mode) {
    // Clamped before the cast, so a number from outside 0..2 cannot be stored in the settings as a
    // style.
    const auto m = static_cast<core::AnalyzerStyle>(std::clamp(mode, 0, 2));
    analyzer_.set_mode(m);
    core::update_settings([&](core::Settings& s) { s.eq.analyzer = m; });
    Q_EMIT changed();
}

void EqWindow::setFftSize(int size) {
    // Negative sizes are refused before the unsigned cast, which would make them huge and then
    // clamp them to 16384. An unchanged size writes no settings.
    if (size <= 0 || !analyzer_.set_fft_size(std::uint64_t(size))) return;
    const auto n = analyzer_.fft_size();
    core::update_settings([&](core::Settings& s) { s.eq.fft_size = n; });
    Q_EMIT changed();
}

void EqWindow::loadPreset(const QString& name) {
    const std::string n = name.toStdString();
    if (n.empty()) return;
    auto bands = eq_presets::read_eq_preset(n);
    if (!bands) {
        // The file may have gone since the listing, so the names are read again and the player's
        // bands stay as they are.
        relist();
        Q_EMIT changed();
        return;
    }
    std::vector<std::tuple<float, float, float>> list;
    for (const auto& b : *bands) list.emplace_back(b.freq, b.gain, b.q);
    services::apply_eq_bands(list);
    services::set_eq_enabled(true);
    // Notes the bands as the service now reports them, not as the file gave them, because
    // current_eq_preset compares against those same readings later.
    current_ = {n, player_bands()};
    Q_EMIT changed();
}

// Works only while the bands still match the preset; once they are edited there is no current name
// and nothing is deleted.
void EqWindow::deleteCurrentPreset() {
    auto name = current_eq_preset();
    if (!name) return;
    eq_presets::delete_eq_preset(*name);
    relist();
    current_.reset();
    Q_EMIT changed();
}

void EqWindow::setPresetName(const QString& text) {
    if (text == preset_input_) return;
    preset_input_ = text;
    Q_EMIT changed();
}

void EqWindow::savePreset() {
    const std::string name = preset_name_for_action();
    if (name.empty()) return;
    const auto bands = player_bands();
    auto stem = eq_presets::save_eq_preset(name, {bands.begin(), bands.end()}, std::nullopt);
    if (!stem) return;
    relist();
    // Keeps the stem that was written, not the typed name, since the listing and the file path use
    // stems.
    current_ = {*stem, player_bands()};
    Q_EMIT changed();
}

std::string EqWindow::export_text() const {
    std::string name = preset_name_for_action();
    if (name.empty()) name = i18n::tr("eq-preset-export-default");
    const auto bands = player_bands();
    return net::format_eq_preset_text(name, {bands.begin(), bands.end()}, false, 0);
}

void EqWindow::exportPreset() {
    std::string name = preset_name_for_action();
    if (name.empty()) name = i18n::tr("eq-preset-export-default");
    // The text is made before the dialog opens, so the file holds the bands as they were when the
    // export was asked for.
    std::string text = export_text();
    std::optional<std::filesystem::path> home;
    if (const QString h = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        !h.isEmpty())
        home = std::filesystem::path(h.toStdString());
    // The dialog answers later and the window may be closed by then; the weak pointer lets the
    // callbacks find that out.
    QPointer<EqWindow> self(this);
    panel_api::pick_file_to_save(
        home, name + ".txt", [self, text](std::optional<std::filesystem::path> path) {
            if (!path) return;
            const std::filesystem::path target = *path;
            // The write runs on a pool thread to keep the UI responsive; path and text are copied
            // in, so it does not need the window to live on.
            QThreadPool::globalInstance()->start([self, target, text] {
                auto temp = target;
                temp += ".tmp";
                if (auto r = base::write_file_atomic(target, temp, text); !r)
                    base::log_warn(kTarget, "eq presets: exporting to {}: {}", target.string(),
                                   r.error().message);
                // Posted to the application object, which outlives the window, so self is tested
                // on the UI thread, where the window is used and destroyed.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [self] {
                        if (self) Q_EMIT self->exported();
                    },
                    Qt::QueuedConnection);
            });
        });
}

void EqWindow::openAutoEq() {
    autoeq_window::open_autoeq_window();
}

void EqWindow::activated() {
    // Files changed outside this program raise no presets_changed, so the folder is read again
    // here.
    relist();
    Q_EMIT changed();
}

// Gathers what one analyzer step needs. With no player or no feed it returns none, and the step
// then leaves the bars as they stand.
std::optional<AnalyzerFeed> EqWindow::feed() const {
    if (!player_) return std::nullopt;
    auto f = player_->analysis_feed();
    if (!f) return std::nullopt;
    AnalyzerFeed out;
    out.rate = f->sample_rate();
    out.generation = f->generation();
    // A queue that has ended does not count as held, so its last bars fall to zero instead of
    // freezing as they do in a pause.
    out.held =
        !player_->is_playing() && player_->now_playing().has_value() && !player_->queue_ended();
    out.spectrum = [f](std::size_t n) { return f->spectrum(n); };
    return out;
}

// Advances the analyzer as well as filling the frame, so it is to be called once per frame: a
// second call would step the bars again.
bool EqWindow::paint_step(float width, float height, PlotFrame& frame) {
    bounds_ = PlotRect{0, 0, width, height};
    const bool falling = analyzer_.step(feed(), clock_());
    frame.eq_on = services::eq_enabled();
    for (std::size_t i = 0; i < kCurvePoints; ++i) {
        const float x = float(i) / float(kCurvePoints - 1);
        const float db = player_ ? player_->eq_response_db(freq_at(x)).second : 0.0f;
        // The same 36 dB scale as band_fraction: +6 dB gives 1/3, which is y = 100 at a height of
        // 300.
        frame.curve[i] = {x * width, std::clamp(0.5f - db / 36.0f, 0.0f, 1.0f) * height};
    }
    // During playback the answer is false even when bars are falling, as the item asks for frames
    // on its own while playing.
    return falling && !playing();
}

bool EqWindow::playing() const {
    return player_ && player_->is_playing();
}

// The Spatial tab.

bool EqWindow::spatial_enabled() const {
    return services::convolver_enabled();
}

QString EqWindow::layout_badge() const {
    const auto info = services::virtualizer_profile_info();
    if (!info) return {};
    static const char* const ids[] = {
        "eq-convolver-layout-hesuvi", "eq-convolver-layout-true-stereo",
        "eq-convolver-layout-stereo", "eq-convolver-layout-mono", "eq-convolver-layout-generic"};
    // Layout numbers from 4 up share the generic label, which also keeps the index inside the
    // table.
    return qt_text(i18n::tr(ids[std::min<std::uint8_t>(info->first, 4)]));
}

QVariantList EqWindow::profile_choices() const {
    QVariantList out;
    out.push_back(QVariantMap{{"value", 0}, {"label", qt_text(i18n::tr("eq-convolver-no-file"))}});
    // A loaded file shows as no built-in profile together with a name; profile_value uses the same
    // test, so the value it returns is present in this list.
    const auto name = services::virtualizer_profile_name();
    if (services::virtualizer_profile_kind() == core::BuiltinHesuviProfile::none && name)
        out.push_back(QVariantMap{{"value", kFileEntry}, {"label", qt_text(*name)}});
    for (int v = 1; v <= 8; ++v)
        out.push_back(QVariantMap{{"value", v}, {"label", QString::fromUtf8(kProfileLabels[v])}});
    return out;
}

int EqWindow::profile_value() const {
    const auto kind = services::virtualizer_profile_kind();
    if (kind == core::BuiltinHesuviProfile::none && services::virtualizer_profile_name())
        return kFileEntry;
    return int(kind);
}

bool EqWindow::profile_active() const {
    return services::virtualizer_profile_name().has_value();
}

bool EqWindow::show_mode() const {
    const auto info = services::virtualizer_profile_info();
    return info && info->first == 0;
}

int EqWindow::spatial_mode() const {
    return int(services::convolver_mode());
}

QVariantList EqWindow::mix() const {
    // The order must match the rows of setMix. The first three are fractions shown as percentages,
    // the fourth is in dB.
    return {services::convolver_wet() * 100.0, services::convolver_stereo_width() * 100.0,
            services::convolver_crossfeed() * 100.0, double(services::convolver_gain_db())};
}

QVariantList EqWindow::speaker_levels() const {
    QVariantList out;
    for (std::size_t i = 0; i < 7; ++i) out.push_back(double(services::channel_gain_db(i)));
    return out;
}

int EqWindow::speaker_count() const {
    if (!profile_active()) return 0;
    return show_mode() && services::convolver_mode() == core::ConvolverMode::surround7_1 ? 7 : 2;
}

void EqWindow::toggleSpatial() {
    services::set_convolver_enabled(!services::convolver_enabled());
}

void EqWindow::selectProfile(int value) {
    if (value == kFileEntry || value < 0 || value > 8) return;
    services::select_builtin_profile(static_cast<core::BuiltinHesuviProfile>(value));
    // Choosing a built-in profile also switches the effect on, which choosing 0 does not do here.
    if (value != 0) services::set_convolver_enabled(true);
    load_error_.clear();
    Q_EMIT changed();
}

void EqWindow::loadImpulseFile() {
    QPointer<EqWindow> self(this);
    panel_api::pick_file_to_open([self](std::optional<std::filesystem::path> path) {
        if (self && path) self->loadImpulsePath(QString::fromStdString(path->string()));
    });
}

void EqWindow::loadImpulsePath(const QString& path) {
    auto loaded = services::load_impulse_response(std::filesystem::path(path.toStdString()));
    if (loaded) {
        load_error_.clear();
        services::set_convolver_enabled(true);
    } else {
        // A failure only sets the message; the convolver is not switched on here, and the next
        // successful load or profile choice clears the text.
        load_error_ = qt_text(i18n::tr("eq-convolver-error-load",
                                       {{"reason", i18n::reason_text(loaded.error().message)}}));
    }
    Q_EMIT changed();
}

void EqWindow::clearProfile() {
    services::clear_impulse_response();
}
void EqWindow::resetMix() {
    services::reset_convolver_mix();
}
void EqWindow::setSpatialMode(int mode) {
    services::set_convolver_mode(mode == 1 ? core::ConvolverMode::surround7_1
                                           : core::ConvolverMode::virtual_stereo);
}

void EqWindow::setMix(int row, double shown) {
    switch (row) {
        case 0: services::set_convolver_wet(float(std::round(shown) / 100)); break;
        case 1: services::set_convolver_stereo_width(float(std::round(shown) / 100)); break;
        case 2: services::set_convolver_crossfeed(float(std::round(shown) / 100)); break;
        case 3: services::set_convolver_gain_db(float(std::round(shown * 10) / 10)); break;
        default: break;
    }
}

void EqWindow::setSpeaker(int index, double db) {
    // Seven channels, matching speaker_levels; the check comes before the unsigned cast, which
    // would turn -1 into a huge index.
    if (index < 0 || index > 6) return;
    services::set_channel_gain_db(std::size_t(index), float(std::round(db * 10) / 10));
}

void EqWindow::resetSpeakers() {
    services::reset_channel_gains();
}

void install_eq_window_target() {
    // Through the opener slot, which the equaliser buttons of the panels call too.
    app_actions::install_action_target(
        "zyv::OpenEqualizer", [](workspace::Workspace*) { panel_api::open_equalizer_window(); });
}

QQuickWindow* open_eq_window(QPointer<services::Player> player) {
    // A closed child window deletes itself, so a live pointer is an open window.
    static QPointer<QQuickWindow> open;
    if (open) {
        open->raise();
        open->requestActivate();
        return open;
    }
    QSizeF size(620, 660);
    // A saved size is used only if it meets the minimum below in both directions; 700 x 380 falls
    // back to 620 x 660.
    if (const auto& saved = core::load_settings().windows.eq;
        saved && saved->width >= 560 && saved->height >= 400)
        size = QSizeF(saved->width, saved->height);
    auto* controller = new EqWindow(std::move(player));
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("eq-window-title");
    request.size = size;
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/EqWindowView.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("eq"), controller);
    if (!window) return nullptr;
    open = window;
    return window;
}

}  // namespace zyv::eq_window
