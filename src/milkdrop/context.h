#pragma once
// The windowless OpenGL context of one render thread: an EGL display on the
// X11 platform or straight on a GPU device (no display server needed), a
// configuration, a context made current without a surface or on a 1x1
// pbuffer. Created on, and used only by, the render thread that owns it.
// The EGL calls sit behind `EglBackend` so the order of attempts and the
// failure texts can be checked against a scripted driver.

#include <memory>
#include <string>
#include <vector>

#include "base/result.h"

namespace zyv::milkdrop {

/// EGL as the context code uses it. Handles are opaque; each failing call
/// returns the driver's error text.
class EglBackend {
public:
    struct Device {
        void* handle = nullptr;
        bool software = false;  // reports EGL_MESA_device_software
    };
    struct Config {
        void* handle = nullptr;
        bool slow = false;  // EGL_SLOW_CONFIG caveat
    };
    enum class Attempt { Core33, DriverDefault };

    virtual ~EglBackend() = default;
    virtual base::Result<void*> open_x11_display() = 0;
    virtual base::Result<std::vector<Device>> query_devices() = 0;
    virtual base::Result<void*> open_device_display(void* device) = 0;
    /// Releases a display opened above (a no-op for one still shared).
    virtual void close_display(void* display) = 0;
    virtual base::Result<std::vector<Config>> choose_configs(void* display, bool pbuffer) = 0;
    virtual base::Result<void*> create_context(void* display, void* config, Attempt attempt) = 0;
    /// False when the context library handed back something not EGL.
    virtual bool is_egl_context(void* context) = 0;
    virtual base::Result<> make_current_surfaceless(void* display, void* context) = 0;
    virtual base::Result<void*> create_pbuffer(void* display, void* config, int width, int height) = 0;
    virtual base::Result<> make_current(void* display, void* surface, void* context) = 0;
    virtual void destroy_surface(void* display, void* surface) = 0;
    virtual void destroy_context(void* display, void* context) = 0;
    virtual bool is_current(void* context) = 0;
    virtual void* proc_address(const char* name) = 0;
};

/// The driver's libEGL.
std::shared_ptr<EglBackend> system_egl();

class OffscreenGlContext {
public:
    ~OffscreenGlContext();
    OffscreenGlContext(const OffscreenGlContext&) = delete;
    OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

    bool has_pbuffer() const { return surface_ != nullptr; }
    /// True when this context is the calling thread's current one.
    bool is_current() const;
    /// A GL entry point through this context's display.
    void* proc_address(const char* name) const;

private:
    friend base::Result<std::unique_ptr<OffscreenGlContext>> create_gl_context(std::shared_ptr<EglBackend>,
                                                                              const char*);
    OffscreenGlContext() = default;
    std::shared_ptr<EglBackend> egl_;
    std::shared_ptr<void> display_;  // closes the display with the last reference
    void* context_ = nullptr;
    void* surface_ = nullptr;
};

/// Opens a display (X11 first when `display_env` is set and not empty, else a
/// device first), picks a configuration, creates a 3.3 core context (or the
/// driver's default) and makes it current on the calling thread. The error is
/// the whole reason, ready to log. `display_env` is the value of DISPLAY.
base::Result<std::unique_ptr<OffscreenGlContext>> create_gl_context(std::shared_ptr<EglBackend> egl,
                                                                   const char* display_env);
/// The same with the system EGL and the real DISPLAY.
base::Result<std::unique_ptr<OffscreenGlContext>> create_gl_context();

/// GL lookup for C callers: null for a null name and before any display
/// opened in this process. Any thread; never throws.
extern "C" void* gl_proc_address(const char* name) noexcept;

}  // namespace zyv::milkdrop
