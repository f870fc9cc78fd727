#pragma once
// The MilkDrop panel (kind "milkdrop"): MilkDrop presets played to the music
// by a renderer of its own, started on the first render after the canvas got
// a real size (a hidden tab never starts one). Each render takes the preset
// events, follows the saved folders and favourites, applies the idle rule
// (pause while idle, fade or hold), and takes a new frame only when its seq
// moved, turning it into the image the paint draws. A hidden view pauses the
// renderer; showing it again lets the idle rule resume it. UI thread.

#include <QImage>
#include <QQuickWindow>
#include <QVariantMap>
#include <QVector4D>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json.h"
#include "milkdrop/renderer.h"
#include "panel_api/preset_browser/picker_host.h"
#include "panel_api/shaders/frame_grade.h"
#include "panel_kit/grade/grade_theme.h"
#include "panels/common/viz_panel.h"
#include "panels/milkdrop/milkdrop_config.h"

namespace zyv::panels::milkdrop {

namespace md = zyv::milkdrop;

/// The status record the control socket answers with.
struct Snapshot {
    /// The file as it is named on disk, so a name that is not UTF-8 is
    /// refused by the writer rather than answered as another name.
    std::optional<md::fs::path> preset;
    bool locked = false;
    std::uint64_t presets = 0;
    std::string rotation;
    std::optional<std::string> failed;
    std::optional<std::string> error;
    std::string engine;
    std::optional<std::string> renderer;
    std::optional<std::string> projectm_version;
    std::uint64_t frames = 0;
};
/// The ten keys in order, a none value as null; fails with "path contains
/// invalid UTF-8 characters" when the preset's path is not UTF-8.
base::Result<core::Json> snapshot_to_json(const Snapshot& s);

/// The file name of `path` as text (the whole text when it has none).
std::string preset_file_name(const md::fs::path& path);
/// The file stem of `path` as text (the whole text when it has none).
std::string preset_display_name(const md::fs::path& path);

/// The opacity tween of the frame: from, to, and when the change began.
struct FadeTween {
    float from = 1.0f, to = 1.0f;
    double began = 0;
    float value(double now, double duration) const;
    bool animating(double now, double duration) const;
    /// Restarts toward `target` from the current value, unless it already goes there.
    void toward(float target, double now, double duration);
};

/// A scan root and its modification time when the file system gave one.
struct RootEntry {
    md::fs::path path;
    std::optional<md::fs::file_time_type> modified;
    bool operator==(const RootEntry&) const = default;
};
/// The scan roots as they are on disk now.
std::vector<RootEntry> read_root_entries();

/// What the quit waits on for one panel: its renderer, hung up at `hung_up`.
struct StandDownTask {
    md::MilkdropRenderer renderer;
    std::chrono::steady_clock::time_point hung_up;
};

class MilkdropPanel : public VizPanelBase<MilkdropConfig> {
    Q_OBJECT
    Q_PROPERTY(QString overlayText READ overlay_text NOTIFY wake)
    Q_PROPERTY(QString statusTitle READ status_title NOTIFY wake)
    Q_PROPERTY(QString statusDetail READ status_detail NOTIFY wake)
    // No preset found: the engine would show only its idle logo, so the
    // frame is left out and the status says where presets go; the action
    // adds the presets the MilkDrop library installed, when there are any.
    Q_PROPERTY(bool noPresets READ no_presets NOTIFY wake)
    Q_PROPERTY(QString statusAction READ status_action NOTIFY wake)
    Q_PROPERTY(bool controlsShown READ controls_shown NOTIFY wake)
    Q_PROPERTY(bool hasCurrent READ has_current NOTIFY wake)
    Q_PROPERTY(bool currentFavorite READ current_is_favorite NOTIFY wake)
    Q_PROPERTY(bool hovered READ hovered NOTIFY wake)
    // The frame shader's colour grade: whether it changes anything, and its
    // sixteen slots four to a vector.
    Q_PROPERTY(bool graded READ graded NOTIFY gradeChanged)
    Q_PROPERTY(QVector4D gradeSignals0 READ grade_signals0 NOTIFY gradeChanged)
    Q_PROPERTY(QVector4D gradeSignals1 READ grade_signals1 NOTIFY gradeChanged)
    Q_PROPERTY(QVector4D gradeSignals2 READ grade_signals2 NOTIFY gradeChanged)
    Q_PROPERTY(QVector4D gradeSignals3 READ grade_signals3 NOTIFY gradeChanged)
public:
    using Starter = std::function<md::MilkdropRenderer(md::RendererConfig)>;
    /// `now` gives seconds on a steady clock; `start` starts renderers (the
    /// host program by default).
    MilkdropPanel(const dock::PanelKind& kind, panel_api::PanelContext context, MilkdropConfig config,
                  std::function<double()> now = {}, Starter start = {});
    ~MilkdropPanel() override;

    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    /// "Tuning" builds the Tuning page; any other name the Presets page.
    std::vector<panel_api::SettingSection> kind_page(std::string_view name,
                                                     const panel_kit::SettingsSearch& search) override;

    void set_canvas_size(float width, float height) override;
    void set_device_ratio(float ratio) override;
    void render() override;
    void paint(QPainter& painter, float width, float height) override;

    /// The view's effective visibility: hiding pauses the renderer.
    Q_INVOKABLE void set_shown(bool shown);
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void random();
    /// The overlay star: flips the current preset's place in the favourites.
    Q_INVOKABLE void toggle_current_favorite();
    /// The status's action: the installed presets' folder becomes a saved root.
    Q_INVOKABLE void add_installed_presets();
    /// The body's hover handler; re-renders only on a change.
    Q_INVOKABLE void set_hovered(bool on);
    /// The body holds the window's focus (the idle rule's "focused").
    Q_INVOKABLE void set_focused(bool on);
    /// The frame shader built for the view's window: "vertex" and "fragment"
    /// (baked shader files; the frame binds as tex0); empty where the scene has no shader pipeline (it then draws the
    /// frame ungraded). Built once per window.
    Q_INVOKABLE QVariantMap grade_program(QQuickWindow* window);

    void send_command(md::RenderCommand command);
    void milkdrop_next_preset();
    void milkdrop_previous_preset();
    std::optional<md::RenderedFrame> milkdrop_latest_frame() const;
    Snapshot status_snapshot();
    void show_preset(const md::fs::path& preset);
    void toggle_lock();
    void set_lock(bool on);
    void toggle_hard_cuts();
    void toggle_favorites_only();
    void set_favorites_only(bool on);
    bool current_is_favorite() const;
    void rescan_presets();
    std::vector<md::fs::path> presets_listing();
    std::optional<std::string> startup_error() const;
    void set_current_preset(const md::fs::path& preset);
    void reveal_current_preset() const;
    /// This panel as the preset picker's host; it holds the panel weakly.
    std::shared_ptr<panel_api::preset_browser::PickerHost> picker_host();
    /// Opens the preset picker for this panel.
    void choose_preset();
    /// The custom title when set, else the kind's title.
    std::string host_name() const;
    /// Creates the default presets folder and opens it with the desktop's handler.
    static void open_presets_folder();
    /// Asks for a folder and adds it to the saved roots.
    void add_root_prompt();
    /// Adds `folder` to the saved roots unless one equals it.
    void add_root(const md::fs::path& folder);
    /// Removes the saved root at `position`; a position past the end changes nothing.
    void remove_root(std::size_t position);
    /// Rescans when the scan roots on disk differ from those of the last scan
    /// (added, removed, or modified since).
    void folder_check();
    const std::vector<RootEntry>& root_entries() const { return root_entries_; }
    md::RotationFilter rotation_filter() const;
    /// One (folder, label) per folder holding library presets, in path order;
    /// the label is the folder below the first scan root holding it.
    std::vector<std::pair<md::fs::path, std::string>> rotation_choices() const;
    void set_rotation_all();
    void set_rotation_folder(const md::fs::path& folder);
    void clear_overlay();
    /// Stops the renderer and hands it over; no renderer starts afterwards.
    /// None without a renderer.
    std::optional<StandDownTask> stand_down();

    QString overlay_text() const;
    QString status_title() const;
    QString status_detail() const;
    /// A library is held and it has no preset.
    bool no_presets() const;
    QString status_action() const;
    /// The overlay buttons: asked for and no start error.
    bool controls_shown() const;
    bool has_current() const { return current_.has_value(); }
    bool hovered() const { return hovered_; }
    bool focused() const { return focused_; }
    bool has_renderer() const { return bool(renderer_); }
    bool paused() const { return paused_; }
    const std::optional<md::fs::path>& current_preset() const { return current_; }
    const std::optional<std::string>& last_failure() const { return failure_; }
    const std::optional<md::PresetLibrary>& library() const { return library_; }
    /// Frames taken from the renderer and turned into the image.
    std::uint64_t frames_drawn() const { return frames_drawn_; }
    std::uint64_t last_seq() const { return last_seq_; }
    /// The newest frame taken, as the canvas paints it (the view's frame
    /// shader grades it on the way to the screen).
    const QImage& frame_image() const { return image_; }
    float opacity() const;
    /// The album tint: the hue the frame turns toward and how far it is in.
    float tint_hue() const { return tint_hue_; }
    float tint_blend() const { return tint_blend_; }
    /// The frame shader's slots as this render left them: slot 1 the tint
    /// hue, 2 its amount (`tint_strength` times the blend, 0 for palette and
    /// cover), 3 to 12 the colour treatment from the palette and the playing
    /// cover (write_grade_slots); the rest 0.
    const std::array<float, 16>& grade_slots() const { return grade_slots_; }
    /// The grade changes something (else the frame is drawn as it is).
    bool graded() const { return graded_; }
    QVector4D grade_signals0() const { return grade_vector(0); }
    QVector4D grade_signals1() const { return grade_vector(1); }
    QVector4D grade_signals2() const { return grade_vector(2); }
    QVector4D grade_signals3() const { return grade_vector(3); }

Q_SIGNALS:
    void wake();
    /// The current preset moved.
    void presetChanged();
    void gradeChanged();

private:
    void start_if_painted();
    void take_events();
    void revision_watch();
    void idle_rule();
    void take_frame();
    void step_tint(double now);
    void update_grade();
    QVector4D grade_vector(int i) const;
    double fade_duration() const;
    /// Wakes the view when a render changed what its texts, buttons and
    /// status read (a rescan, a name shown long enough, a status due).
    void wake_if_view_moved();
    std::pair<std::uint32_t, std::uint32_t> render_size() const;

    Starter start_;
    std::optional<md::PresetLibrary> library_;
    std::optional<md::fs::path> current_;
    std::optional<std::string> overlay_;
    double overlay_at_ = 0;
    std::optional<std::string> failure_;
    FadeTween fade_;
    std::optional<double> started_at_;
    md::MilkdropRenderer renderer_;
    md::RendererStatus status_ = md::StatusStarting{};
    std::uint64_t revision_seen_ = 0;
    bool paused_ = false;
    bool shown_ = true;
    bool has_been_active_ = false;
    bool hovered_ = false;
    bool focused_ = false;
    std::vector<RootEntry> root_entries_;
    bool stood_down_ = false;
    float width_ = 0, height_ = 0;
    float device_ratio_ = 1;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> sent_size_;
    // A new render size seen by one render and not applied yet.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> pending_size_;
    std::uint64_t last_seq_ = 0;
    std::uint64_t frames_drawn_ = 0;
    QImage image_;
    std::array<float, 16> grade_slots_{};
    bool graded_ = false;
    panel_api::FrameGradePrograms grade_programs_;
    double last_render_at_ = 0;
    float tint_hue_ = 0, tint_blend_ = 0;
    bool tint_animating_ = false;
    // What the view read at the last wake.
    struct ViewFacts {
        QString overlay, title, detail, action;
        bool no_presets = false, controls = false, has_current = false, favorite = false;
        bool operator==(const ViewFacts&) const = default;
    };
    ViewFacts view_facts_;
};

/// A frame as the panel draws it before grading, over the frame's own
/// buffer (kept while the image lives); null when the buffer is short of
/// the stated size.
QImage image_of_frame(const md::RenderedFrame& frame);

/// The quit hook of every MilkDrop panel alive: each stands down, its
/// renderer hung up now, and hands over what the quit waits on. UI thread.
std::vector<StandDownTask> stand_down_milkdrop_panels();
/// The quit's wait on one task, at most until `deadline`: logged at Info
/// with the microseconds since the hang-up, or at Warn when the engine is
/// still up. The handle goes with the task. True when it stood down.
bool finish_stand_down(StandDownTask task, std::chrono::steady_clock::time_point deadline);

/// What the settings sliders store for a slider value: frame rate 10..240
/// whole, duration 1..120 s, scale 0.25..1 in hundredths, fade 0..5 s in
/// tenths, and 0..hi in hundredths.
float fps_for_slider(float v);
double duration_for_slider(float v);
float scale_for_slider(float v);
float fade_for_slider(float v);
float hundredths_for_slider(float v, float hi);

}  // namespace zyv::panels::milkdrop
