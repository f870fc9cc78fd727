#include "panel_api/shaders/shader_surface.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QUrl>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "core/store/live_settings.h"
#include "panel_api/panel/panel_view.h"
#include "panel_api/shaders/cover_binding.h"
#include "panel_api/shaders/cursor_input.h"
#include "panel_api/shaders/shader_files.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_kit/windows/window_registry.h"
#include "services/player/player.h"
#include "viz/signals/shader_slots.h"
#include "viz/signals/signal_router.h"

namespace zyv::panel_api {

namespace {

constexpr double kMaxDelta = 0.1;  // seconds; a stalled frame does not jump the shader

bool software_scene(const QQuickWindow* window) {
    return window->rendererInterface() &&
           window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

void ensure_image_provider(QObject* owner) {
    QQmlEngine* engine = qmlEngine(owner);
    if (engine && !engine->imageProvider(QLatin1String(kShaderImageProviderId)))
        engine->addImageProvider(QLatin1String(kShaderImageProviderId), new ShaderImageProvider);
}

}  // namespace

ShaderSurfaceState::ShaderSurfaceState(QObject* parent) : QObject(parent) {}

void ShaderSurfaceState::classBegin() {
    ensure_image_provider(this);
}

ShaderSurfaceState::~ShaderSurfaceState() {
    release();
    if (panel_id_ != 0) set_panel_shader_error(panel_id_, std::nullopt);
}

void ShaderSurfaceState::keepLayer(QObject* layer) {
    if (layer && item_ && layer != item_) layer->setParent(item_);
}

void ShaderSurfaceState::set_item(QQuickItem* item) {
    if (item_ == item) return;
    if (item_) item_->disconnect(this);
    item_ = item;
    if (item_) {
        connect(item_, &QQuickItem::windowChanged, this, [this] { follow_window(); });
        connect(item_, &QQuickItem::visibleChanged, this, [this] { follow_window(); });
        for (auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
            connect(item_, signal, this, [this] {
                ++prev_generation_;
                Q_EMIT prevGenerationChanged();
                Q_EMIT paintRectChanged();
                if (window_) window_->update();
            });
    }
    follow_window();
    Q_EMIT itemChanged();
}

void ShaderSurfaceState::set_source(const QString& source) {
    if (source_ == source) return;
    source_ = source;
    binds_cover_ = shader_binds_cover(source_.toStdString());
    uses_cursor_ = shader_uses_cursor(source_.toStdString());
    rebuild();
    Q_EMIT sourceChanged();
}

void ShaderSurfaceState::set_origin_name(const QString& name) {
    if (origin_name_ == name) return;
    origin_name_ = name;
    rebuild();
    Q_EMIT sourceChanged();
}

void ShaderSurfaceState::set_origin_path(const QString& path) {
    if (origin_path_ == path) return;
    origin_path_ = path;
    rebuild();
    Q_EMIT sourceChanged();
}

QVariantList ShaderSurfaceState::slot_values() const {
    QVariantList out;
    for (float v : slots_) out.push_back(double(v));
    return out;
}

void ShaderSurfaceState::set_slot_values(const QVariantList& values) {
    std::array<float, 16> slots{};
    for (int i = 0; i < std::min<int>(values.size(), 16); ++i) slots[i] = values[i].toFloat();
    set_slots(slots);
    Q_EMIT slotValuesChanged();
}

void ShaderSurfaceState::set_slots(const std::array<float, 16>& slots) {
    if (slots_ == slots) return;
    slots_ = slots;
    slots_dirty_ = true;
    if (window_) window_->update();
}

void ShaderSurfaceState::set_running(bool running) {
    if (running_ == running) return;
    running_ = running;
    if (running_ && window_) window_->update();
    Q_EMIT runningChanged();
}

void ShaderSurfaceState::set_cover_window(WindowId window) {
    if (cover_window_ == window) return;
    cover_window_ = window;
    if (binds_cover_) rebuild();
}

bool ShaderSurfaceState::reads_mask() const {
    return source_.contains(QLatin1String("mask"));
}

QVector4D ShaderSurfaceState::signal_vector(int i) const {
    return QVector4D(slots_[4 * i], slots_[4 * i + 1], slots_[4 * i + 2], slots_[4 * i + 3]);
}

void ShaderSurfaceState::follow_window() {
    QQuickWindow* window = item_ ? item_->window() : nullptr;
    if (window != window_) {
        QObject::disconnect(frame_connection_);
        window_ = window;
        if (window_)
            frame_connection_ =
                connect(window_, &QQuickWindow::afterAnimating, this, [this] { on_frame(); });
        // A panel's shader is built by its first frame in the new window.
        if (panel_)
            clear_program();
        else
            rebuild();
    }
    if (window_) window_->update();
}

// A track change reaches a surface at rest through its player; a window
// that gets its player after the surface was built is seen on a frame.
void ShaderSurfaceState::follow_player(WindowId window) {
    QObject* player = window_player(window);
    if (player == cover_player_) return;
    QObject::disconnect(player_connection_);
    cover_player_ = player;
    if (player)
        player_connection_ = connect(static_cast<services::Player*>(player),
                                     &services::Player::changed, this, [this] {
                                         // A panel's surface at rest looks again when playback
                                         // starts or the track changes.
                                         if (panel_) {
                                             if (window_) window_->update();
                                         } else {
                                             sync_cover();
                                         }
                                     });
}

void ShaderSurfaceState::sync_cover() {
    if (!binds_cover_ || !window_ || built_window_ == kNoWindow) return;
    const WindowId from = cover_window_ != kNoWindow ? cover_window_ : built_window_;
    follow_player(from);
    if (shader_cover_image(from) != cover_generation_) rebuild();
}

void ShaderSurfaceState::release() {
    if (program_) release_shader_program(built_window_, *program_);
    program_.reset();
}

void ShaderSurfaceState::clear_program() {
    release();
    error_.clear();
    passes_.clear();
    images_.clear();
    in_scene_ = reads_screen_ = reads_prev_ = false;
    Q_EMIT programChanged();
    if (window_) window_->update();
}

void ShaderSurfaceState::rebuild() {
    build(false);
}

bool ShaderSurfaceState::build(bool keep_old) {
    const std::string text = source_.toStdString();
    std::optional<base::Result<std::size_t>> built;
    WindowId window = kNoWindow;
    QString unsupported;
    if (window_ && !text.empty()) {
        if (software_scene(window_)) {
            unsupported = QStringLiteral("unsupported");
        } else {
            window = panel_kit::register_window(window_);
            std::shared_ptr<const QImage> cover;
            if (binds_cover_) {
                const WindowId from = cover_window_ != kNoWindow ? cover_window_ : window;
                follow_player(from);
                cover_generation_ = shader_cover_image(from);
                cover = cover_image_for_window(from);
            }
            const ShaderOrigin origin = panel_shader_from_parts(
                origin_name_.isEmpty() ? std::nullopt
                                       : std::optional<std::string>(origin_name_.toStdString()),
                origin_path_.isEmpty()
                    ? std::nullopt
                    : std::optional<std::filesystem::path>(origin_path_.toStdString()));
            built = build_shader_program(window, text, origin,
                                         cover ? std::optional<QImage>(*cover) : std::nullopt);
        }
    }
    const bool failed = !unsupported.isEmpty() || (built && !*built);
    if (failed && keep_old && program_) {
        // The last good program keeps drawing; only the error is new.
        error_ =
            !unsupported.isEmpty() ? unsupported : QString::fromStdString((*built).error().message);
        Q_EMIT programChanged();
        return false;
    }
    const std::optional<std::size_t> old = program_;
    const WindowId old_window = built_window_;
    program_.reset();
    error_ = unsupported;
    passes_.clear();
    images_.clear();
    in_scene_ = reads_screen_ = reads_prev_ = false;
    if (window != kNoWindow) built_window_ = window;
    if (built) {
        {
            if (!*built) {
                error_ = QString::fromStdString((*built).error().message);
            } else {
                program_ = **built;
                ++build_generation_;
                const ShaderProgram* program = shader_program(built_window_, *program_);
                const QString prefix = QStringLiteral("image://%1/%2/%3/")
                                           .arg(QLatin1String(kShaderImageProviderId))
                                           .arg(built_window_)
                                           .arg(*program_);
                for (const auto& [name, image] : program->images)
                    images_.push_back(
                        QVariantMap{{"name", QString::fromStdString(name)},
                                    {"url", prefix + QString::fromStdString(name) + "?" +
                                                QString::number(build_generation_)}});
                bool textures = false;
                for (const BuiltPass& pass : program->passes) {
                    QStringList names;
                    for (const std::string& t : pass.textures)
                        names.push_back(QString::fromStdString(t));
                    // Every pass declares the template's textures; a layer is
                    // made only for those its code reads (a live one repaints
                    // the window on every frame, idle or not).
                    for (const std::string& t : pass.reads) {
                        reads_screen_ = reads_screen_ || t == "screen";
                        reads_prev_ = reads_prev_ || t == "prev";
                    }
                    textures = textures || !pass.reads.empty();
                    passes_.push_back(
                        QVariantMap{{"name", QString::fromStdString(pass.name)},
                                    {"scale", double(pass.scale)},
                                    {"vertex", QUrl::fromLocalFile(program->vertex_qsb)},
                                    {"fragment", QUrl::fromLocalFile(pass.fragment_qsb)},
                                    {"textures", names}});
                }
                // A single pass of uniforms alone is one effect in the scene;
                // anything that reads a texture needs its layers.
                in_scene_ = program->passes.size() == 1 && !textures;
            }
        }
    }
    if (old) release_shader_program(old_window, *old);
    first_frame_ = true;
    slots_dirty_ = true;
    time_ = 0;
    Q_EMIT programChanged();
    if (window_) window_->update();
    return program_.has_value();
}

void ShaderSurfaceState::on_frame() {
    if (panel_ && item_ && item_->isVisible() && window_) {
        panel_frame();
        if (program_) paint_shader_surface(*this);
        return;
    }
    if (!item_ || !item_->isVisible() || !program_) return;
    sync_cover();
    if (!program_) return;
    paint_shader_surface(*this);
}

QObject* ShaderSurfaceState::panel() const {
    return panel_;
}

void ShaderSurfaceState::set_panel(QObject* panel) {
    if (panel_ == panel) return;
    QObject::disconnect(panel_connection_);
    if (panel_id_ != 0) set_panel_shader_error(panel_id_, std::nullopt);
    panel_ = panel;
    auto* view = qobject_cast<PanelView*>(panel);
    panel_id_ = view ? view->panel_id() : 0;
    if (view)
        panel_connection_ = connect(view, &PanelView::changed, this, [this] { follow_setting(); });
    follow_setting();
    Q_EMIT panelChanged();
}

void ShaderSurfaceState::set_body_shader(bool on) {
    if (body_shader_ == on) return;
    body_shader_ = on;
    follow_setting();
    Q_EMIT panelChanged();
}

void ShaderSurfaceState::set_insets(ShaderInsets insets) {
    if (insets_ == insets) return;
    insets_ = insets;
    follow_setting();
    Q_EMIT paintRectChanged();
}

QRectF ShaderSurfaceState::paint_rect() const {
    if (!item_) return {};
    const PaintRect r =
        shader_paint_rect(PaintRect{0, 0, float(item_->width()), float(item_->height())}, insets_);
    return QRectF(r.x, r.y, r.width, r.height);
}

// The panel's setting read again: on every change of the panel and when
// the pool a named shader comes from has moved.
void ShaderSurfaceState::follow_setting() {
    auto* view = qobject_cast<PanelView*>(panel_.data());
    pool_revision_ = core::shader_pool_revision();
    std::optional<ShaderSurfaceSetting> next =
        view ? shader_surface_state(body_shader_ ? view->body_shader() : view->panel_shader(),
                                    insets_)
             : std::nullopt;
    if (next) next->body = body_shader_;
    if (next == setting_) {
        watch_file();  // the pool may bind the named shader to a file
        return;
    }
    const bool was_active = setting_.has_value();
    setting_ = std::move(next);
    watch_file();
    if (!setting_) {
        source_.clear();
        binds_cover_ = uses_cursor_ = false;
        set_running(false);
        clear_program();
        if (panel_id_ != 0) set_panel_shader_error(panel_id_, std::nullopt);
    }
    if (was_active != setting_.has_value()) Q_EMIT activeChanged();
    Q_EMIT sourceChanged();
    if (window_) window_->update();
}

// The panel's own bound file, or the file its pool shader is bound to.
void ShaderSurfaceState::watch_file() {
    std::optional<std::filesystem::path> path = setting_ ? setting_->path : std::nullopt;
    if (!path && setting_ && setting_->name)
        if (auto pooled = core::shader_by_name(*setting_->name)) path = pooled->path;
    if (!path) {
        file_watch_.reset();
        file_saved_ = false;
        return;
    }
    if (file_watch_ && file_watch_->path() == *path) return;
    file_watch_ = std::make_unique<WatchedShaderFile>(*path, [this] {
        file_saved_ = true;
        if (window_) window_->update();
    });
    // A save between the binding and this watch told no one: the next frame
    // reads the file once as if it had been told.
    file_saved_ = true;
    if (window_) window_->update();
}

void ShaderSurfaceState::panel_frame() {
    // Pool shaders bound to files take their saved texts first, so a reload
    // is followed in the same frame (a sweep runs at most every 0.5 s, or at
    // once after a save).
    const bool saved = std::exchange(file_saved_, false);
    reload_pool_shaders(clock_->now(), saved);
    if (core::shader_pool_revision() != pool_revision_) follow_setting();
    if (!setting_) return;
    const ShaderSurfaceSetting& setting = *setting_;
    const WindowId window = panel_kit::register_window(window_);
    const PanelShaderFrame step = begin_panel_shader_frame(
        window, panel_id_, setting,
        [&] {
            follow_player(window);
            return shader_cover_image(window);
        },
        *clock_, saved);
    // A surface made again for a panel (a frame rebuilt by the dock) builds
    // its own program even when the state holds one of this key.
    if (!step.current || !program_) {
        if (auto failed = failed_shader_build(window, step.build_key)) {
            // Built once in this window and failed: the error, no new build.
            const QString text = QString::fromStdString(*failed);
            if (text != error_) {
                error_ = text;
                Q_EMIT programChanged();
            }
            set_panel_shader_error(panel_id_, std::move(*failed));
        } else {
            source_ = QString::fromStdString(step.source);
            origin_name_ = setting.name ? QString::fromStdString(*setting.name) : QString();
            origin_path_ =
                setting.path ? QString::fromStdString(setting.path->string()) : QString();
            binds_cover_ = shader_binds_cover(step.source);
            uses_cursor_ = shader_uses_cursor(step.source);
            Q_EMIT sourceChanged();
            if (build(true)) {
                set_panel_shader_error(panel_id_, std::nullopt);
                record_panel_shader_build(window, panel_id_, step.build_key, *program_, *clock_);
            } else {
                record_failed_shader_build(window, step.build_key, error_.toStdString());
                set_panel_shader_error(panel_id_, error_.toStdString());
            }
        }
    } else if (!error_.isEmpty()) {
        // The program held was built from these very inputs: the error of a
        // build of others (a broken edit put back as it was) is stale. An
        // operation's message (a file that could not be read or written out)
        // is not this build's: it stays for the user to read until a build
        // they ask for answers it.
        if (panel_shader_error(panel_id_) == error_.toStdString())
            set_panel_shader_error(panel_id_, std::nullopt);
        error_.clear();
        Q_EMIT programChanged();
    }
    if (!program_) return;
    // Routed slots follow their signals over the hand-set values.
    bool animate = false;
    std::array<float, 16> slots{};
    if (auto context = window_audio_context(window); context && context->router) {
        slots = viz::compute_slot_values(setting.manual, setting.routes, *context->router).values;
        animate = context->router->feed_recently_fed() || context->router->signals_active();
    } else {
        viz::ShaderSlots manual = viz::shader_slots_new();
        viz::apply_manual_slots(manual, setting.manual);
        slots = manual.values;
    }
    set_slots(slots);
    const std::array<float, 8> meta = shader_user_meta(window);
    const QVector4D meta0(meta[0], meta[1], meta[2], meta[3]);
    if (meta0 != user_meta0_) {
        user_meta0_ = meta0;
        slots_dirty_ = true;
    }
    user_meta1_ = QVector4D(meta[4], meta[5], user_meta1_.z(), panel_shader_value(panel_id_));
    // While the player plays, the feed is about to be fed.
    set_running(animate || meta[2] > 0 || setting.run_when_idle);
}

void paint_shader_surface(ShaderSurfaceState& s) {
    QQuickItem* item = s.item_;
    QQuickWindow* window = s.window_;
    if (!item || !window) return;
    // Time runs only while the surface runs (the music plays, or it runs
    // when idle), so a still panel shows its last frame.
    const auto now = std::chrono::steady_clock::now();
    const auto before = std::make_tuple(s.time_, s.delta_, s.resolution_, s.mouse_, s.user_meta1_);
    if (s.first_frame_ || !s.running_) {
        s.delta_ = 0;
        s.first_frame_ = false;
    } else {
        s.delta_ = std::min(kMaxDelta, std::chrono::duration<double>(now - s.last_frame_).count());
    }
    s.last_frame_ = now;
    s.time_ += s.delta_;
    const double dpr = window->effectiveDevicePixelRatio();
    const QRectF rect = s.paint_rect();
    s.resolution_ = QSizeF(rect.width() * dpr, rect.height() * dpr);
    const QPointF pointer = item->mapFromScene(pointer_in_window(window)) - rect.topLeft();
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    s.mouse_ =
        QVector4D(float(pointer.x() * dpr), float(pointer.y() * dpr),
                  buttons & Qt::LeftButton ? 1.0f : 0.0f, buttons & Qt::RightButton ? 1.0f : 0.0f);
    // A shader that reads the pointer is drawn again on every pointer move
    // in its window and when it leaves; the presence fades in user_meta[1].z.
    float presence = 0;
    if (s.uses_cursor_) {
        QPointer<QQuickWindow> redraw = window;
        track_pointer(window, &s, [redraw] {
            if (redraw) redraw->update();
        });
        presence = cursor_presence(window);
        s.user_meta1_.setZ(presence);
    }
    // Unchanged values redraw nothing, so a still surface lets its window rest.
    if (before != std::make_tuple(s.time_, s.delta_, s.resolution_, s.mouse_, s.user_meta1_) ||
        s.slots_dirty_) {
        s.slots_dirty_ = false;
        Q_EMIT s.frame();
    }
    // A shader that stands still costs nothing until something changes.
    if (s.running_ || presence > 0) window->update();
}

ShaderImageProvider::ShaderImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ShaderImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    QImage image;
    const QStringList parts = id.section('?', 0, 0).split('/');
    if (parts.size() == 3) {
        const ShaderProgram* program =
            shader_program(parts[0].toULongLong(), parts[1].toULongLong());
        if (program)
            for (const auto& [name, texture] : program->images)
                if (QString::fromStdString(name) == parts[2]) image = texture;
    }
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_RGBA8888_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (size) *size = image.size();
    return image;
}

}  // namespace zyv::panel_api
