#pragma once
// The state behind a ShaderSurface item (qml/ShaderSurface.qml): the body
// of a panel or window with a WGSL shader drawn over it. It builds the
// source into its window's program list, says which textures the passes
// read (screen, prev, mask, earlier passes, images) so the item makes only
// those layers, and fills the uniforms every frame while the surface is
// shown: one ShaderEffect in the scene for a shader of uniforms alone,
// layers for the rest. A source that binds "@cover" draws the art of what
// its window's player plays (cover_binding.h), rebuilt when that changes.
// On the software scene graph nothing builds and the error is
// "unsupported". Given a panel, the surface follows that panel's shader
// setting and paints it as a panel's shader paints: the bound file
// followed (a save seen at once, on a surface at rest too), rebuilt only
// when the text, the pool or the cover changes,
// slots from the window's routes and the hand-set values, the player's and
// page's facts in user_meta, and frames asked for only while something can
// move. UI thread; owned by its QML item.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>
#include <QVector4D>

#include <array>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>

#include "panel_api/shaders/panel_shader.h"
#include "panel_api/shaders/shader_file_watch.h"
#include "panel_api/windows/window_id.h"
#include "panel_kit/gestures/clock.h"

namespace zyv::panel_api {

class ShaderSurfaceState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE set_item NOTIFY itemChanged)
    Q_PROPERTY(QString source READ source WRITE set_source NOTIFY sourceChanged)
    Q_PROPERTY(QString originName READ origin_name WRITE set_origin_name NOTIFY sourceChanged)
    Q_PROPERTY(QString originPath READ origin_path WRITE set_origin_path NOTIFY sourceChanged)
    // Moves with the window's cover binding while the source binds it.
    Q_PROPERTY(quint64 coverGeneration READ cover_generation NOTIFY programChanged)
    Q_PROPERTY(
        QVariantList slotValues READ slot_values WRITE set_slot_values NOTIFY slotValuesChanged)
    Q_PROPERTY(QVector4D userMeta0 MEMBER user_meta0_ NOTIFY frame)
    Q_PROPERTY(QVector4D userMeta1 MEMBER user_meta1_ NOTIFY frame)
    Q_PROPERTY(bool running READ running WRITE set_running NOTIFY runningChanged)
    // What the build gave: the error text, and the passes the item draws.
    Q_PROPERTY(QString error READ error NOTIFY programChanged)
    Q_PROPERTY(QVariantList passes READ passes NOTIFY programChanged)
    Q_PROPERTY(QVariantList images READ images NOTIFY programChanged)
    Q_PROPERTY(bool inScene READ in_scene NOTIFY programChanged)
    Q_PROPERTY(bool readsScreen READ reads_screen NOTIFY programChanged)
    Q_PROPERTY(bool readsPrev READ reads_prev NOTIFY programChanged)
    Q_PROPERTY(bool readsMask READ reads_mask NOTIFY sourceChanged)
    // Per frame.
    Q_PROPERTY(double time READ time NOTIFY frame)
    Q_PROPERTY(double delta READ delta NOTIFY frame)
    Q_PROPERTY(QSizeF resolution READ resolution NOTIFY frame)
    Q_PROPERTY(QVector4D mouse READ mouse NOTIFY frame)
    Q_PROPERTY(QVector4D signals0 READ signals0 NOTIFY frame)
    Q_PROPERTY(QVector4D signals1 READ signals1 NOTIFY frame)
    Q_PROPERTY(QVector4D signals2 READ signals2 NOTIFY frame)
    Q_PROPERTY(QVector4D signals3 READ signals3 NOTIFY frame)
    // Raised on every resize, so the item makes its `prev` layer afresh.
    Q_PROPERTY(int prevGeneration READ prev_generation NOTIFY prevGenerationChanged)
    // The panel (a PanelView) whose shader setting the surface paints.
    Q_PROPERTY(QObject* panel READ panel WRITE set_panel NOTIFY panelChanged)
    // Paint the panel's body shader (PanelView::body_shader) rather than its
    // chrome's shader setting: the shader panel's own surface.
    Q_PROPERTY(bool bodyShader READ body_shader WRITE set_body_shader NOTIFY panelChanged)
    // The panel's setting gives a shader to draw.
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    // Where the passes draw: the body inset by the surface's insets.
    Q_PROPERTY(QRectF paintRect READ paint_rect NOTIFY paintRectChanged)

public:
    explicit ShaderSurfaceState(QObject* parent = nullptr);
    ~ShaderSurfaceState() override;

    // The image provider is there before the item's images load.
    void classBegin() override;
    void componentComplete() override {}

    QQuickItem* item() const { return item_; }
    void set_item(QQuickItem* item);
    QString source() const { return source_; }
    void set_source(const QString& source);
    QString origin_name() const { return origin_name_; }
    void set_origin_name(const QString& name);
    QString origin_path() const { return origin_path_; }
    void set_origin_path(const QString& path);
    quint64 cover_generation() const { return cover_generation_; }
    QVariantList slot_values() const;
    void set_slot_values(const QVariantList& values);
    bool running() const { return running_; }
    void set_running(bool running);
    /// The window whose player's art "@cover" samples; kNoWindow (the
    /// default) for the surface's own window. A window without a player of
    /// its own draws the cover another window plays.
    WindowId cover_window() const { return cover_window_; }
    void set_cover_window(WindowId window);

    QString error() const { return error_; }
    QVariantList passes() const { return passes_; }
    QVariantList images() const { return images_; }
    bool in_scene() const { return in_scene_; }
    bool reads_screen() const { return reads_screen_; }
    bool reads_prev() const { return reads_prev_; }
    /// The source names "mask" anywhere, comments included.
    bool reads_mask() const;
    double time() const { return time_; }
    double delta() const { return delta_; }
    QSizeF resolution() const { return resolution_; }
    QVector4D mouse() const { return mouse_; }
    QVector4D signals0() const { return signal_vector(0); }
    QVector4D signals1() const { return signal_vector(1); }
    QVector4D signals2() const { return signal_vector(2); }
    QVector4D signals3() const { return signal_vector(3); }
    int prev_generation() const { return prev_generation_; }

    /// A layer or pass the item's repeaters made. A dropped one is only
    /// deleted later, by then perhaps after its window: owned by the
    /// surface's item as well, it goes with the item at the latest.
    Q_INVOKABLE void keepLayer(QObject* layer);

    /// The slot values the next frame draws with, slot i at i.
    void set_slots(const std::array<float, 16>& slots);
    const std::array<float, 16>& slots() const { return slots_; }

    QObject* panel() const;
    void set_panel(QObject* panel);
    bool body_shader() const { return body_shader_; }
    void set_body_shader(bool on);
    bool active() const { return setting_.has_value(); }
    /// The frame's insets the panel's shader is drawn inside.
    void set_insets(ShaderInsets insets);
    QRectF paint_rect() const;
    /// The clock file checks and draw states read; tests step it.
    void set_clock(const panel_kit::Clock& clock) { clock_ = &clock; }

    /// One frame's work of the surface; called by the window's frame clock.
    friend void paint_shader_surface(ShaderSurfaceState& surface);

Q_SIGNALS:
    void itemChanged();
    void sourceChanged();
    void slotValuesChanged();
    void runningChanged();
    void programChanged();
    void prevGenerationChanged();
    void panelChanged();
    void activeChanged();
    void paintRectChanged();
    void frame();

private:
    void rebuild();
    /// Builds source_ for the window; with `keep_old`, a failed build leaves
    /// the program that drew before. Whether it built.
    bool build(bool keep_old);
    void clear_program();
    void release();
    void follow_setting();
    void watch_file();
    void panel_frame();
    void follow_window();
    void follow_player(WindowId window);
    void sync_cover();
    void on_frame();
    QVector4D signal_vector(int i) const;

    QPointer<QQuickItem> item_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection frame_connection_;
    QString source_, origin_name_, origin_path_;
    bool binds_cover_ = false;
    bool uses_cursor_ = false;
    quint64 cover_generation_ = 0;
    WindowId cover_window_ = kNoWindow;
    QPointer<QObject> cover_player_;
    QMetaObject::Connection player_connection_;
    std::array<float, 16> slots_{};
    bool slots_dirty_ = true;
    QVector4D user_meta0_, user_meta1_;
    bool running_ = false;  // the caller's say: music playing, or run when idle

    WindowId built_window_ = 0;
    std::optional<std::size_t> program_;
    int build_generation_ = 0;
    QString error_;
    QVariantList passes_, images_;
    bool in_scene_ = false, reads_screen_ = false, reads_prev_ = false;

    std::chrono::steady_clock::time_point last_frame_{};
    bool first_frame_ = true;
    double time_ = 0, delta_ = 0;
    QSizeF resolution_;
    QVector4D mouse_;
    int prev_generation_ = 0;

    QPointer<QObject> panel_;
    bool body_shader_ = false;
    std::uint64_t panel_id_ = 0;
    QMetaObject::Connection panel_connection_;
    std::optional<ShaderSurfaceSetting> setting_;
    // The setting's bound file: a save is looked at on the next frame.
    std::unique_ptr<WatchedShaderFile> file_watch_;
    bool file_saved_ = false;
    ShaderInsets insets_;
    std::uint64_t pool_revision_ = 0;
    const panel_kit::Clock* clock_ = &panel_kit::steady_clock();
};

void paint_shader_surface(ShaderSurfaceState& surface);

/// "image://zyvshader/<window>/<program>/<binding>": the images a built
/// program binds; "image://zyvshader/blank", one transparent pixel for the
/// texture slots a pass leaves unused.
class ShaderImageProvider : public QQuickImageProvider {
public:
    ShaderImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

inline constexpr char kShaderImageProviderId[] = "zyvshader";

}  // namespace zyv::panel_api
