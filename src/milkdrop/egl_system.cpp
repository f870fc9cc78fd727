// The driver's libEGL behind EglBackend.

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <fmt/format.h>
#include <string>

#include "milkdrop/context.h"

namespace zyv::milkdrop {

namespace {

// The code is appended in hex, so a value outside the switch can still be looked up:
// EGL_BAD_DISPLAY gives "EGL_BAD_DISPLAY (0x3008)". EGL_SUCCESS has no case and reads as an
// unknown error (0x3000).
std::string egl_error_text(EGLint code) {
    const char* name = "an unknown EGL error";
    switch (code) {
        case EGL_NOT_INITIALIZED: name = "EGL_NOT_INITIALIZED"; break;
        case EGL_BAD_ACCESS: name = "EGL_BAD_ACCESS"; break;
        case EGL_BAD_ALLOC: name = "EGL_BAD_ALLOC"; break;
        case EGL_BAD_ATTRIBUTE: name = "EGL_BAD_ATTRIBUTE"; break;
        case EGL_BAD_CONFIG: name = "EGL_BAD_CONFIG"; break;
        case EGL_BAD_CONTEXT: name = "EGL_BAD_CONTEXT"; break;
        case EGL_BAD_CURRENT_SURFACE: name = "EGL_BAD_CURRENT_SURFACE"; break;
        case EGL_BAD_DISPLAY: name = "EGL_BAD_DISPLAY"; break;
        case EGL_BAD_MATCH: name = "EGL_BAD_MATCH"; break;
        case EGL_BAD_NATIVE_PIXMAP: name = "EGL_BAD_NATIVE_PIXMAP"; break;
        case EGL_BAD_NATIVE_WINDOW: name = "EGL_BAD_NATIVE_WINDOW"; break;
        case EGL_BAD_PARAMETER: name = "EGL_BAD_PARAMETER"; break;
        case EGL_BAD_SURFACE: name = "EGL_BAD_SURFACE"; break;
        case EGL_CONTEXT_LOST: name = "EGL_CONTEXT_LOST"; break;
        default: break;
    }
    return fmt::format("{} ({:#x})", name, code);
}

// eglGetError reports on the thread's most recent EGL call and resets the error, so call this
// right after the failing call, with no other EGL call between.
base::Unexpected<base::Error> egl_fail(std::string_view what) {
    return base::fail(fmt::format("{} ({})", egl_error_text(eglGetError()), what));
}

template <class F>
F ext(const char* name) {
    return reinterpret_cast<F>(eglGetProcAddress(name));
}

// Compares whole space-separated names, because a plain substring search would also accept a
// longer name that merely begins with `want`: in "A BC", "B" is not found. A null list, which
// eglQueryString returns on failure, counts as having no extensions.
bool has_extension(const char* list, std::string_view want) {
    if (!list) return false;
    std::string_view all(list);
    std::size_t pos = 0;
    while (pos < all.size()) {
        std::size_t end = all.find(' ', pos);
        if (end == std::string_view::npos) end = all.size();
        if (all.substr(pos, end - pos) == want) return true;
        pos = end + 1;
    }
    return false;
}

// EGL allows initialising a display that is already initialised, so several render threads may
// pass the same one. A missing display need not set an EGL error, in which case the text carries
// the success code and "no display".
base::Result<void*> initialise(EGLDisplay display) {
    if (display == EGL_NO_DISPLAY) return egl_fail("no display");
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) return egl_fail("eglInitialize");
    return static_cast<void*>(display);
}

class SystemEgl final : public EglBackend {
public:
    base::Result<void*> open_x11_display() override {
        const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        // Checked before the lookup because eglGetProcAddress may return a non-null pointer even
        // for a function the driver does not support.
        if (!has_extension(client, "EGL_EXT_platform_x11") && !has_extension(client, "EGL_KHR_platform_x11"))
            return base::fail("EGL has no X11 platform (EGL_EXT_platform_x11)");
        auto get = ext<PFNEGLGETPLATFORMDISPLAYEXTPROC>("eglGetPlatformDisplayEXT");
        if (!get) return base::fail("EGL has no eglGetPlatformDisplayEXT");
        const EGLint attrs[] = {EGL_PLATFORM_X11_SCREEN_EXT, 0, EGL_NONE};
        // With EGL_DEFAULT_DISPLAY, EGL opens its own X connection to the default display, so
        // there is no Xlib handle here to keep or close.
        return initialise(get(EGL_PLATFORM_X11_EXT, EGL_DEFAULT_DISPLAY, attrs));
    }

    base::Result<std::vector<Device>> query_devices() override {
        auto query = ext<PFNEGLQUERYDEVICESEXTPROC>("eglQueryDevicesEXT");
        auto string = ext<PFNEGLQUERYDEVICESTRINGEXTPROC>("eglQueryDeviceStringEXT");
        if (!query || !string) return base::fail("EGL cannot list devices (EGL_EXT_device_enumeration)");
        EGLint count = 0;
        if (!query(0, nullptr, &count)) return egl_fail("eglQueryDevicesEXT");
        std::vector<EGLDeviceEXT> handles(std::size_t(count > 0 ? count : 0));
        if (count > 0 && !query(count, handles.data(), &count)) return egl_fail("eglQueryDevicesEXT");
        // The second query writes the number actually returned into `count`. If the first said 3
        // and the second 2, the unused third handle is cut off here.
        handles.resize(std::size_t(count > 0 ? count : 0));
        std::vector<Device> devices;
        for (EGLDeviceEXT h : handles)
            devices.push_back({h, has_extension(string(h, EGL_EXTENSIONS), "EGL_MESA_device_software")});
        return devices;
    }

    base::Result<void*> open_device_display(void* device) override {
        auto get = ext<PFNEGLGETPLATFORMDISPLAYEXTPROC>("eglGetPlatformDisplayEXT");
        if (!get) return base::fail("EGL has no eglGetPlatformDisplayEXT");
        return initialise(get(EGL_PLATFORM_DEVICE_EXT, device, nullptr));
    }

    // EGL hands every caller on the same device the same display, and
    // terminating it would pull it from under the other render threads: it
    // stays initialised until the process ends.
    void close_display(void*) override {}

    base::Result<std::vector<Config>> choose_configs(void* display, bool pbuffer) override {
        // The sizes are minimums, so deeper configurations can match too. EGL_SURFACE_TYPE is a
        // mask: 0 accepts any surface type, whereas leaving the attribute out would make EGL
        // demand window support, which offscreen rendering does not need.
        const EGLint attrs[] = {EGL_RED_SIZE,     8,  EGL_GREEN_SIZE,   8, EGL_BLUE_SIZE,
                                8,                EGL_ALPHA_SIZE,   8,  EGL_DEPTH_SIZE,
                                24,               EGL_STENCIL_SIZE, 8,  EGL_RENDERABLE_TYPE,
                                EGL_OPENGL_BIT,   EGL_SURFACE_TYPE, pbuffer ? EGL_PBUFFER_BIT : 0,
                                EGL_NONE};
        EGLint count = 0;
        if (!eglChooseConfig(display, attrs, nullptr, 0, &count)) return egl_fail("eglChooseConfig");
        std::vector<EGLConfig> handles(std::size_t(count > 0 ? count : 0));
        if (count > 0 && !eglChooseConfig(display, attrs, handles.data(), count, &count))
            return egl_fail("eglChooseConfig");
        handles.resize(std::size_t(count > 0 ? count : 0));
        std::vector<Config> configs;
        for (EGLConfig c : handles) {
            // Preset so that a failed attribute query leaves the configuration counted as not
            // slow.
            EGLint caveat = EGL_NONE;
            eglGetConfigAttrib(display, c, EGL_CONFIG_CAVEAT, &caveat);
            configs.push_back({c, caveat == EGL_SLOW_CONFIG});
        }
        return configs;
    }

    base::Result<void*> create_context(void* display, void* config, Attempt attempt) override {
        // The bound API is per-thread state and starts as OpenGL ES, so it is set before each
        // creation; without it eglCreateContext would not make a desktop OpenGL context.
        if (!eglBindAPI(EGL_OPENGL_API)) return egl_fail("eglBindAPI");
        const bool core = attempt == Attempt::Core33;
        // The core attempt asks for 3.3; the other asks for 2.1, which a driver may answer with a
        // later, backward-compatible version.
        const EGLint attrs[] = {EGL_CONTEXT_MAJOR_VERSION,
                                core ? 3 : 2,
                                EGL_CONTEXT_MINOR_VERSION,
                                core ? 3 : 1,
                                EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                core ? EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT
                                     : EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                EGL_NONE};
        EGLContext c = eglCreateContext(display, config, EGL_NO_CONTEXT, attrs);
        if (c == EGL_NO_CONTEXT) return egl_fail("eglCreateContext");
        return static_cast<void*>(c);
    }

    // EGL_NO_CONTEXT is null and create_context already turns it into an error, so contexts made
    // by this class pass.
    bool is_egl_context(void* context) override { return context != nullptr; }

    base::Result<> make_current_surfaceless(void* display, void* context) override {
        // A driver that cannot bind a context without a surface refuses here, and
        // create_gl_context then turns to a pbuffer.
        if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return egl_fail("eglMakeCurrent");
        return {};
    }

    base::Result<void*> create_pbuffer(void* display, void* config, int width, int height) override {
        // EGL refuses this for a configuration without pbuffer support, which is possible when
        // pick_config had to use its second pass.
        const EGLint attrs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        EGLSurface s = eglCreatePbufferSurface(display, config, attrs);
        if (s == EGL_NO_SURFACE) return egl_fail("eglCreatePbufferSurface");
        return static_cast<void*>(s);
    }

    base::Result<> make_current(void* display, void* surface, void* context) override {
        // One surface serves for both drawing and reading. With surface and context both null, the
        // call releases the thread's current context, as the OffscreenGlContext destructor relies
        // on.
        if (!eglMakeCurrent(display, surface ? surface : EGL_NO_SURFACE, surface ? surface : EGL_NO_SURFACE,
                            context ? context : EGL_NO_CONTEXT))
            return egl_fail("eglMakeCurrent");
        return {};
    }

    void destroy_surface(void* display, void* surface) override { eglDestroySurface(display, surface); }
    void destroy_context(void* display, void* context) override { eglDestroyContext(display, context); }
    // The null test matters: with nothing current, eglGetCurrentContext returns EGL_NO_CONTEXT,
    // which would equal a null `context`.
    bool is_current(void* context) override { return context && eglGetCurrentContext() == context; }
    void* proc_address(const char* name) override { return reinterpret_cast<void*>(eglGetProcAddress(name)); }
};

}  // namespace

std::shared_ptr<EglBackend> system_egl() {
    // Built on the first call, which C++ makes thread-safe, then shared by all callers; the class
    // has no data members, so they share no state through it.
    static std::shared_ptr<EglBackend> egl = std::make_shared<SystemEgl>();
    return egl;
}

}  // namespace zyv::milkdrop
