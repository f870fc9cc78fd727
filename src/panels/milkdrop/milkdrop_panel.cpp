/*
 * Runs a renderer for each panel and shows its newest frame with a fade, a colour grade and a text
 * overlay. render() drives it all: it starts the renderer once there is a size to paint, polls
 * status, events and frames, applies the idle rule and then decides whether more renders are
 * wanted. Control goes the other way as commands through send_command(). Stopping has two steps:
 * stand_down() asks the renderer to stop and hands it out as a task, and finish_stand_down() waits
 * for it.
 */
#include "panels/milkdrop/milkdrop_panel.h"

#include <QPainter>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/log.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "design/oklch.h"
#include "i18n/messages.h"
#include "milkdrop/renderer.h"
#include "milkdrop/thumbs.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/milkdrop/feed_source.h"
#include "panels/milkdrop/milkdrop_empty.h"
#include "panels/milkdrop/milkdrop_paths.h"

namespace zyv::panels::milkdrop {

namespace {

constexpr std::string_view kTarget = "zyv_panels::milkdrop";

constexpr float kPi = 3.14159265f;

// A hue difference folded into -pi..pi, the short way round.
float fold_hue(float d) {
    // Going from 3.0 to -3.0 is -6.0 raw; that is nearest to minus one full turn, so adding 2 pi
    // leaves about 0.283.
    return d - 2 * kPi * std::nearbyint(d / (2 * kPi));
}

/// The panels alive, for the quit hook. UI thread.
std::vector<MilkdropPanel*>& live_panels() {
    static std::vector<MilkdropPanel*> list;
    return list;
}

}  // namespace

// Gives a null image when the buffer is missing or too short, since QImage would otherwise read
// past its end. A 640 by 480 frame needs 1,228,800 bytes.
QImage image_of_frame(const md::RenderedFrame& frame) {
    if (!frame.pixels || frame.pixels->size() < std::size_t(frame.width) * frame.height * 4) return {};
    // No copy: the image holds the frame's buffer, which no one writes again
    // while it is held, and lets go of it with its last copy.
    auto* held = new std::shared_ptr<const md::PixelBuffer>(frame.pixels);
    return QImage(
        (*held)->data(), int(frame.width), int(frame.height), int(frame.width) * 4, QImage::Format_RGBA8888,
        [](void* info) { delete static_cast<std::shared_ptr<const md::PixelBuffer>*>(info); }, held);
}

// Asks all live panels to stop before anything waits, so their engines can wind down side by side
// under one deadline. Panels without a renderer add no task.
std::vector<StandDownTask> stand_down_milkdrop_panels() {
    std::vector<StandDownTask> out;
    for (MilkdropPanel* p : live_panels())
        if (auto task = p->stand_down()) out.push_back(std::move(*task));
    return out;
}

// Returns false when the engine has not stopped by the deadline. The time logged counts from the
// stop request in stand_down(), not from this call.
bool finish_stand_down(StandDownTask task, std::chrono::steady_clock::time_point deadline) {
    const bool stopped = md::wait_renderer_stopped_until(task.renderer, deadline);
    if (stopped) {
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                              task.hung_up);
        base::log_info(kTarget, "milkdrop panel: engine stood down {} us after the hang-up", us.count());
    } else {
        base::log_warn(kTarget, "milkdrop panel: engine still up at quit");
    }
    return stopped;
}

// Absent values are written as null, so the keys are the same in every snapshot. The one failure
// passed on is a preset path that cannot be written as JSON.
base::Result<core::Json> snapshot_to_json(const Snapshot& s) {
    auto opt = [](const std::optional<std::string>& v) { return v ? core::Json(*v) : core::Json(nullptr); };
    core::Json j = core::Json::object();
    j["preset"] = nullptr;
    if (s.preset) {
        auto preset = core::Codec<md::fs::path>::write(*s.preset, {});
        if (!preset) return base::fail(preset.error());
        j["preset"] = std::move(*preset);
    }
    j["locked"] = s.locked;
    j["presets"] = s.presets;
    j["rotation"] = s.rotation;
    j["failed"] = opt(s.failed);
    j["error"] = opt(s.error);
    j["engine"] = s.engine;
    j["renderer"] = opt(s.renderer);
    j["projectm_version"] = opt(s.projectm_version);
    j["frames"] = s.frames;
    return j;
}

// Reduces "folder/a.milk" to "a.milk". A path ending in a separator, "." or ".." has no usable
// name and comes back whole.
std::string preset_file_name(const md::fs::path& path) {
    const auto name = path.filename();
    if (name.empty() || name == "." || name == "..") return path_text(path);
    return path_text(name);
}

// Drops only the last extension: "a.b.milk" shows as "a.b".
std::string preset_display_name(const md::fs::path& path) {
    const auto stem = path.stem();
    return stem.empty() ? path_text(path) : path_text(stem);
}

// Linear and held at both ends: from 1 to 0 over 2 s, 0.5 s in gives 0.75. A duration of zero or
// less jumps to the target and avoids the division.
float FadeTween::value(double now, double duration) const {
    if (duration <= 0) return to;
    const double t = std::min((now - began) / duration, 1.0);
    return float(from + (to - from) * std::max(t, 0.0));
}

bool FadeTween::animating(double now, double duration) const {
    return from != to && now - began < duration;
}

// Called on every render with the same target, so the early return matters: without it `began`
// would keep moving and the fade would never finish. A new target starts from the value now
// showing, so a fade turned round at 0.4 goes on from 0.4 without a jump.
void FadeTween::toward(float target, double now, double duration) {
    if (to == target) return;
    from = value(now, duration);
    to = target;
    began = now;
}

MilkdropPanel::MilkdropPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                             MilkdropConfig config, std::function<double()> now, Starter start)
    : VizPanelBase(kind, std::move(context), std::move(config), std::move(now), "MilkdropPanel"),
      start_(start ? std::move(start) : Starter(&md::start_renderer)) {
    wire(this);
    // Kept as a bare file name because start_if_painted() compares it with the file names in the
    // library.
    if (auto& p = mutable_config().preset) p = preset_file_name(*p);
    revision_seen_ = core::milkdrop_revision();
    fade_.began = now_();
    // The first tint step is measured from here; measured from a clock value of zero it could
    // count as a full step and snap the tint in.
    last_render_at_ = fade_.began;
    // The list holds plain pointers, so the destructor must take this one out again.
    live_panels().push_back(this);
}

MilkdropPanel::~MilkdropPanel() {
    auto& live = live_panels();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // A closed panel's renderer goes with the task: its release waits for the thread.
    stand_down();
}

std::shared_ptr<panel_api::PanelView> MilkdropPanel::duplicate() const {
    // The copy shares the configuration, clock and starter but not the renderer; it starts its own
    // when it is first rendered with a size.
    return std::make_shared<MilkdropPanel>(kind(), context_, config(), now_, start_);
}

void MilkdropPanel::send_command(md::RenderCommand command) {
    // Commands sent while there is no renderer are dropped. Settings survive that because
    // start_if_painted() sends them from the configuration after each start.
    if (renderer_) md::send_render_command(renderer_, std::move(command));
}

void MilkdropPanel::milkdrop_next_preset() {
    send_command(md::cmd::Next{false});
}
void MilkdropPanel::milkdrop_previous_preset() {
    send_command(md::cmd::Previous{false});
}
void MilkdropPanel::next() {
    send_command(md::cmd::Next{true});
}
void MilkdropPanel::previous() {
    send_command(md::cmd::Previous{true});
}
void MilkdropPanel::random() {
    // The same command as milkdrop_next_preset(); next() differs by passing true.
    send_command(md::cmd::Next{false});
}

std::optional<md::RenderedFrame> MilkdropPanel::milkdrop_latest_frame() const {
    if (!renderer_) return std::nullopt;
    // Asks from sequence 0 and leaves last_seq_ alone, so take_frame() goes on from its own place.
    return md::latest_frame(renderer_, 0);
}

// Sets the flag even without a renderer, which keeps start_if_painted() from starting one
// afterwards. Emptying renderer_ makes a second call return nothing, so a renderer is handed out
// once.
std::optional<StandDownTask> MilkdropPanel::stand_down() {
    stood_down_ = true;
    if (!renderer_) return std::nullopt;
    StandDownTask task{std::exchange(renderer_, {}), std::chrono::steady_clock::now()};
    md::stop_renderer(task.renderer);
    return task;
}

Snapshot MilkdropPanel::status_snapshot() {
    // The counts below dereference library_, so it has to be scanned by now; this is why the
    // method is not const.
    if (!library_) rescan_presets();
    Snapshot s;
    if (current_) s.preset = *current_;
    s.locked = config().preset_locked;
    s.presets = library_->presets.size();
    const auto filter = rotation_filter();
    // Favorites win over a rotation folder when both are set.
    if (config().favorites_only)
        s.rotation = "favorites";
    else if (auto* f = std::get_if<md::RotateFolder>(&filter))
        s.rotation = path_text(f->folder);
    else
        s.rotation = "all";
    s.failed = failure_;
    s.engine = "idle";
    if (renderer_) {
        // Asked afresh, as status_ is only as recent as the last render().
        const auto st = md::renderer_status(renderer_);
        if (auto* f = std::get_if<md::StatusFailed>(&st)) {
            s.engine = "failed";
            s.error = f->message;
        } else if (auto* r = std::get_if<md::StatusRunning>(&st)) {
            s.engine = "running";
            s.renderer = r->renderer;
            s.projectm_version = r->engine_version;
        } else {
            s.engine = "starting";
        }
    }
    s.frames = frames_drawn_;
    return s;
}

// A canvas 800 wide at scale 0.5 on a 1.5 device ratio gives 600 before the renderer's own clamp.
// A scale that is not finite counts as 1, and others are held to 0.25..1.
std::pair<std::uint32_t, std::uint32_t> MilkdropPanel::render_size() const {
    // In the window's device pixels, at the panel's scale.
    const float scale = std::isfinite(config().scale) ? std::clamp(config().scale, 0.25f, 1.0f) : 1.0f;
    const double factor = double(scale) * device_ratio_;
    // No size while the canvas has none; else what a renderer can make.
    const auto side = [factor](float canvas) -> std::uint32_t {
        const double v = std::isfinite(canvas) ? std::round(double(canvas) * factor) : 0.0;
        if (v <= 0) return 0;
        // Capped first because converting a double beyond the range of uint32 is undefined.
        return md::clamp_render_size(std::uint32_t(std::min(v, 4294967295.0)));
    };
    return {side(width_), side(height_)};
}

void MilkdropPanel::set_canvas_size(float width, float height) {
    width_ = width;
    height_ = height;
}

void MilkdropPanel::set_device_ratio(float ratio) {
    device_ratio_ = std::isfinite(ratio) && ratio > 0 ? ratio : 1.0f;
}

// Hiding pauses the renderer at once. Showing sends no Resume itself: it wakes the view, and
// idle_rule() resumes on the next render if the panel should be active.
void MilkdropPanel::set_shown(bool shown) {
    if (shown_ == shown) return;
    shown_ = shown;
    if (!shown && renderer_ && !paused_) {
        paused_ = true;
        send_command(md::cmd::Pause{});
    }
    if (shown) Q_EMIT wake();
}

void MilkdropPanel::start_if_painted() {
    const auto [w, h] = render_size();
    // Checked on every render, so the renderer starts on the first one where the panel is shown
    // and both sides have a size.
    if (renderer_ || stood_down_ || !shown_ || w == 0 || h == 0) return;
    if (!library_) rescan_presets();
    md::RendererConfig rc;
    rc.library = *library_;
    if (const auto& name = config().preset) {
        // The first file with the saved name wins if several folders hold one; with no match the
        // renderer gets no initial preset.
        for (const auto& p : library_->presets)
            if (path_text(p.filename()) == *name) {
                rc.initial_preset = p;
                break;
            }
    }
    if (feed_) rc.feed = std::make_shared<FeedSource>(feed_);
    rc.fps = config().fps;
    rc.width = w;
    rc.height = h;
    renderer_ = start_(std::move(rc));
    // Recorded as already sent, so render() does not follow the start with a needless Resize.
    sent_size_ = {w, h};
    paused_ = false;
    // These must come after renderer_ is assigned, or send_command() would drop them.
    send_command(md::cmd::SetPresetDuration{config().duration_secs});
    send_command(md::cmd::SetBeatSensitivity{config().beat_sensitivity});
    send_command(md::cmd::SetHardCuts{config().hard_cuts});
    send_command(md::cmd::SetLocked{config().preset_locked});
    send_command(md::cmd::SetRotation{rotation_filter()});
    started_at_ = now_();
}

// Needs a renderer. When several events arrive together, the last one to set the overlay is the
// one seen. A failure is put there even with preset names switched off, and its message stays in
// failure_ until a preset loads.
void MilkdropPanel::take_events() {
    for (auto& e : md::take_preset_events(renderer_)) {
        if (auto* l = std::get_if<md::PresetLoaded>(&e)) {
            set_current_preset(l->path);
            failure_.reset();
            // It loads now, so a failed thumbnail of it may be tried again.
            md::preset_thumbs_service(core::milkdrop_dir())->forget_thumb_failure(l->path);
            if (config().show_preset_name) {
                overlay_ = preset_display_name(l->path);
                overlay_at_ = now_();
            }
        } else if (auto* f = std::get_if<md::PresetFailed>(&e)) {
            base::log_warn(kTarget, "milkdrop preset {} failed: {}", f->path, f->message);
            failure_ = f->message;
            overlay_ = f->message;
            overlay_at_ = now_();
        }
    }
}

// Zero means no fade, which makes the tween jump. Otherwise the saved seconds are held to 0..5,
// and a value that is not finite counts as zero.
double MilkdropPanel::fade_duration() const {
    if (!config().fade) return 0;
    const float s = config().fade_secs;
    return std::isfinite(s) ? std::clamp(double(s), 0.0, 5.0) : 0.0;
}

// With fade on, only playback keeps the panel active and focus is ignored. With fade off, playback
// or a focused panel set to run focused does; when that ends the last picture is held, but a panel
// that was never active goes straight to invisible, since its fade lasts zero seconds.
void MilkdropPanel::idle_rule() {
    const double d = fade_duration();
    const double now = now_();
    auto* player = context_.player.data();
    const bool playing = player && player->is_playing();
    const bool focused = config().run_focused && focused_;
    enum class State { Active, Fading, Held } state;
    if (config().fade)
        state = playing ? State::Active : State::Fading;
    else if (playing || focused)
        state = State::Active;
    else
        state = has_been_active_ ? State::Held : State::Fading;
    switch (state) {
    case State::Active:
        has_been_active_ = true;
        fade_.toward(1.0f, now, d);
        if (paused_) {
            paused_ = false;
            // Restarts the five seconds status_title() waits, so time spent paused does not count
            // as a slow start.
            started_at_ = now;
            send_command(md::cmd::Resume{});
        }
        break;
    case State::Fading:
        fade_.toward(0.0f, now, d);
        // Pausing waits until the fade reaches zero, so the picture keeps moving while it fades
        // out.
        if (!paused_ && fade_.value(now, d) <= 0) {
            paused_ = true;
            send_command(md::cmd::Pause{});
        }
        break;
    case State::Held:
        // Both ends at 1 show the held frame at full strength with nothing left to animate.
        fade_ = FadeTween{1.0f, 1.0f, now};
        if (!paused_) {
            paused_ = true;
            send_command(md::cmd::Pause{});
        }
        break;
    }
}

void MilkdropPanel::take_frame() {
    auto frame = md::latest_frame(renderer_, last_seq_);
    if (!frame || !frame->pixels) return;
    // Moved on before the image is checked, so an unusable frame is not fetched again.
    last_seq_ = frame->seq;
    QImage image = image_of_frame(*frame);
    if (image.isNull()) return;
    image_ = std::move(image);
    ++frames_drawn_;
}

void MilkdropPanel::step_tint(double now) {
    // Toward the cover's hue at up to half a turn per 1.2 s, in and out over 1.2 s.
    const float step = float(std::clamp((now - last_render_at_) / 1.2, 0.0, 1.0));
    last_render_at_ = now;
    std::optional<float> target;
    if (config().tint_strength > 0)
        if (auto c = panel_kit::playing_cover_colour()) target = design::oklch_from_color(*c).h;
    // Without a cover colour, or with no tint strength, the blend runs down but tint_hue_ stays,
    // so the old hue fades out unchanged.
    if (!target) {
        tint_blend_ = std::max(tint_blend_ - step, 0.0f);
        tint_animating_ = tint_blend_ > 0;
        return;
    }
    if (tint_blend_ > 0) {
        const float diff = fold_hue(*target - tint_hue_);
        // The stored hue is not folded and may run past pi; the differences are folded instead.
        tint_hue_ += std::clamp(diff, -step * kPi, step * kPi);
        tint_blend_ = std::min(tint_blend_ + step, 1.0f);
    } else {
        // Nothing is tinted yet, so the hue can be taken at once instead of turning from a stale
        // one.
        tint_hue_ = *target;
        tint_blend_ = step;
    }
    tint_animating_ = !(tint_blend_ >= 1.0f && std::abs(fold_hue(*target - tint_hue_)) <= 0.001f);
}

// Takes the i-th group of four from the sixteen slots, so `i` must be 0 to 3.
QVector4D MilkdropPanel::grade_vector(int i) const {
    const auto* v = grade_slots_.data() + 4 * i;
    return QVector4D(v[0], v[1], v[2], v[3]);
}

void MilkdropPanel::update_grade() {
    const auto color = config().color;
    const float strength =
        std::isfinite(config().tint_strength) ? std::clamp(config().tint_strength, 0.0f, 1.0f) : 0.0f;
    const bool tinted = color == MilkdropColor::preset || color == MilkdropColor::theme;
    const float amount = tinted ? strength * tint_blend_ : 0.0f;
    const auto theme = panel_kit::grade_theme_from_palette(std::uint8_t(color), panel_kit::playing_cover_colour());
    const std::array<float, 16> slots = panel_api::frame_grade_slots(theme, tint_hue_, amount);
    const bool graded = !panel_kit::grade_is_identity(theme, amount);
    // Signals only on a real change, so a settled grade does not notify on every render.
    if (slots == grade_slots_ && graded == graded_) return;
    grade_slots_ = slots;
    graded_ = graded;
    Q_EMIT gradeChanged();
}

QVariantMap MilkdropPanel::grade_program(QQuickWindow* window) {
    return grade_programs_.program_for(window);
}

void MilkdropPanel::render() {
    step_tint(now_());
    start_if_painted();
    if (renderer_) {
        // Kept for the status texts and the failure check below, which read this copy.
        status_ = md::renderer_status(renderer_);
        take_events();
    }
    revision_watch();
    if (renderer_) {
        idle_rule();
        if (shown_) {
            // A new size is applied once two renders in a row ask for it, so a
            // window dragged to size does not remake the render target at every step.
            const auto size = render_size();
            // Dragging through 800, 810, 820, 820 sends one Resize, at the second 820. Going back
            // to the size already sent drops the pending one.
            if (size.first && size.second && sent_size_ != size) {
                if (pending_size_ == size) {
                    pending_size_.reset();
                    sent_size_ = size;
                    send_command(md::cmd::Resize{size.first, size.second});
                } else {
                    pending_size_ = size;
                }
            } else {
                pending_size_.reset();
            }
        }
        take_frame();
    }
    update_grade();
    const double now = now_();
    const double d = fade_duration();
    const bool failed = std::holds_alternative<md::StatusFailed>(status_);
    // A paused panel stops asking for frames once tint, fade and overlay have settled. A pending
    // size has to count here, or the second render that confirms it might not come.
    wants_frames_ = tint_animating_ || fade_.animating(now, d) || (renderer_ && !paused_ && !failed) ||
                    pending_size_.has_value() ||
                    (overlay_ && !config().name_always && now - overlay_at_ < 2.0);
    wake_if_view_moved();
}

// Some of these texts change by time alone, such as an overlay running out, so they are computed
// anew and compared on each render. The new facts are stored before the signal, so a handler that
// comes back here finds no difference.
void MilkdropPanel::wake_if_view_moved() {
    ViewFacts facts{overlay_text(), status_title(),   status_detail(), status_action(),
                    no_presets(),   controls_shown(), has_current(),   current_is_favorite()};
    if (facts == view_facts_) return;
    view_facts_ = std::move(facts);
    Q_EMIT wake();
}

float MilkdropPanel::opacity() const {
    const float v = std::clamp(fade_.value(now_(), fade_duration()), 0.0f, 1.0f);
    // Leaves 0 and 1 as they are and lowers what lies between: a fade value of 0.5 is drawn at
    // about 0.39.
    return std::pow(v, 1.3636364f);
}

QString MilkdropPanel::overlay_text() const {
    if (!overlay_) return {};
    // The same two seconds as in render(), which keeps frames coming until the text has gone;
    // change both together.
    if (!config().name_always && now_() - overlay_at_ >= 2.0) return {};
    return QString::fromStdString(*overlay_);
}

bool MilkdropPanel::no_presets() const {
    // False until the library has been scanned, so no empty note appears before that.
    return library_ && library_->presets.empty();
}

QString MilkdropPanel::status_action() const {
    if (startup_error() || !no_presets()) return {};
    const auto note = empty_library_note(scan_roots(), md::installed_presets_folder());
    if (!note.installed) return {};
    return QString::fromStdString(
        i18n::tr("milkdrop-add-installed", {{"folder", note.installed->string()}}));
}

void MilkdropPanel::add_installed_presets() {
    // Worked out again at the click, so a folder that a scan root has come to cover since the
    // label was made is not added.
    const auto note = empty_library_note(scan_roots(), md::installed_presets_folder());
    if (note.installed) add_root(*note.installed);
}

// A startup error comes first, then an empty library. The slow start and missing frame notes wait
// until an unpaused renderer has had five seconds.
QString MilkdropPanel::status_title() const {
    if (startup_error()) return QString::fromStdString(i18n::tr("milkdrop-no-gl"));
    if (no_presets()) return QString::fromStdString(i18n::tr("milkdrop-empty"));
    if (!renderer_ || paused_ || !started_at_ || now_() - *started_at_ < 5.0) return {};
    if (std::holds_alternative<md::StatusStarting>(status_))
        return QString::fromStdString(i18n::tr("milkdrop-still-starting"));
    if (frames_drawn_ == 0) return QString::fromStdString(i18n::tr("milkdrop-no-frames"));
    return {};
}

QString MilkdropPanel::status_detail() const {
    if (auto error = startup_error()) return QString::fromStdString(*error);
    if (no_presets())
        return QString::fromStdString(
            empty_library_note(scan_roots(), md::installed_presets_folder()).detail);
    // Past this point a detail appears only beside a title, so the five second wait need not be
    // repeated here.
    if (status_title().isEmpty()) return {};
    if (std::holds_alternative<md::StatusStarting>(status_))
        return QString::fromStdString(i18n::tr("milkdrop-still-starting-detail"));
    if (auto* r = std::get_if<md::StatusRunning>(&status_))
        return QString::fromStdString(
            i18n::tr("milkdrop-no-frames-detail", {{"renderer", r->renderer}, {"version", r->gl_version}}));
    return {};
}

void MilkdropPanel::paint(QPainter& painter, float width, float height) {
    if (image_.isNull() || width <= 0 || height <= 0) return;
    painter.save();
    painter.setOpacity(opacity());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A scale of -1 mirrors to the negative side, so the origin moves to the far edge first: at
    // width 400, x = 100 lands at 300.
    painter.translate(config().flip_horizontal ? width : 0, config().flip_vertical ? height : 0);
    painter.scale(config().flip_horizontal ? -1 : 1, config().flip_vertical ? -1 : 1);
    painter.drawImage(QRectF(0, 0, width, height), image_);
    painter.restore();
}

panel_api::Menu MilkdropPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    // The entries may outlive the panel, so they hold it weakly: an action then does nothing and a
    // check reads false.
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    auto with = [weak](auto f) {
        return [weak, f] {
            if (auto p = std::static_pointer_cast<MilkdropPanel>(weak.lock())) f(*p);
        };
    };
    auto checked = [weak](auto f) -> std::function<bool()> {
        return [weak, f] {
            auto p = std::static_pointer_cast<MilkdropPanel>(weak.lock());
            return p && f(*p);
        };
    };
    panel_api::Menu own;
    auto add = [&](const char* id, const char* icon, std::function<void()> run,
                   std::function<bool()> check = {}, bool enabled = true) {
        panel_api::MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        e.icon = icon;
        e.action = std::move(run);
        e.checked = std::move(check);
        e.enabled = enabled;
        own.add(std::move(e));
    };
    add("milkdrop-next", "icons/skip-forward.svg", with([](MilkdropPanel& p) { p.next(); }));
    add("milkdrop-previous", "icons/skip-back.svg", with([](MilkdropPanel& p) { p.previous(); }));
    add("milkdrop-random", "icons/shuffle.svg", with([](MilkdropPanel& p) { p.random(); }));
    add("milkdrop-choose", "icons/search.svg", with([](MilkdropPanel& p) { p.choose_preset(); }));
    add("milkdrop-locked", "icons/lock.svg", with([](MilkdropPanel& p) { p.toggle_lock(); }),
        checked([](MilkdropPanel& p) { return p.config().preset_locked; }));
    own.separator();
    add("milkdrop-favorite", "icons/star.svg", with([](MilkdropPanel& p) { p.toggle_current_favorite(); }),
        checked([](MilkdropPanel& p) { return p.current_is_favorite(); }));
    add("milkdrop-favorites-only", "icons/star-filled.svg",
        with([](MilkdropPanel& p) { p.toggle_favorites_only(); }),
        checked([](MilkdropPanel& p) { return p.config().favorites_only; }));
    own.separator();
    add("milkdrop-flip-horizontal", "icons/flip-horizontal.svg",
        with([](MilkdropPanel& p) { p.edit_config([](MilkdropConfig& c) { c.flip_horizontal = !c.flip_horizontal; }); }),
        checked([](MilkdropPanel& p) { return p.config().flip_horizontal; }));
    add("milkdrop-flip-vertical", "icons/flip-vertical.svg",
        with([](MilkdropPanel& p) { p.edit_config([](MilkdropConfig& c) { c.flip_vertical = !c.flip_vertical; }); }),
        checked([](MilkdropPanel& p) { return p.config().flip_vertical; }));
    own.separator();
    add("milkdrop-reveal", "icons/external-link.svg",
        with([](MilkdropPanel& p) { p.reveal_current_preset(); }), {}, current_.has_value());
    add("milkdrop-open-folder", "icons/folder.svg", [] { open_presets_folder(); });
    for (auto& e : own.entries())
        if (e.checked) e.watch = this;
    // The panel's own entries come first and the given ones follow, parted by a separator only
    // when there are some.
    if (!menu.empty()) own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::milkdrop
