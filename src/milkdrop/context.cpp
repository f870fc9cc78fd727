/*
 * Opens an EGL display, picks a configuration and makes a context current on the calling thread,
 * with a fallback for several of the steps. create_gl_context drives the helpers in that order,
 * and a failure leaves as a base::Result whose text names the step. The display is held by a
 * shared_ptr whose deleter closes it, so early returns need no cleanup for it, while contexts and
 * surfaces are destroyed by hand until an OffscreenGlContext takes them over. The first display
 * opened is also kept in a process-wide cell that gl_proc_address reads.
 */
#include "milkdrop/context.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fmt/format.h>

#include "base/log.h"

namespace zyv::milkdrop {

namespace {

constexpr std::string_view kLog = "zyv_milkdrop::context";
constexpr std::string_view kPlatform = "Linux (EGL)";

enum class Candidate { X11, Device };

std::string failed_at(std::string_view step, std::string_view error) {
    return fmt::format("{} failed at {}: {}", kPlatform, step, error);
}

// The display of the first successful open in the process, for
// gl_proc_address. Set once and never freed: it lives until the process ends.
struct FirstDisplay {
    std::shared_ptr<EglBackend> egl;
    std::shared_ptr<void> display;
};
std::atomic<FirstDisplay*> g_first_display{nullptr};
std::atomic<bool> g_opened_logged{false};

// Publishes the cell by compare-and-swap: when two threads get past the first check together, one
// pointer is stored and the loser deletes its own cell. The stored copy of `display` keeps the
// reference count above zero, so close_display is not run for that display.
void remember_first_display(const std::shared_ptr<EglBackend>& egl, const std::shared_ptr<void>& display) {
    if (g_first_display.load(std::memory_order_acquire)) return;
    auto* cell = new FirstDisplay{egl, display};
    FirstDisplay* expected = nullptr;
    if (!g_first_display.compare_exchange_strong(expected, cell, std::memory_order_acq_rel)) delete cell;
}

base::Result<void*> open_device(EglBackend& egl) {
    auto devices = egl.query_devices();
    if (!devices) return base::fail(failed_at("asking EGL which devices it can render on", devices.error().message));
    std::vector<EglBackend::Device> list = std::move(*devices);
    // Hardware first, software renderers last; enumeration order otherwise.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return !a.software && b.software; });
    // Stands as the error when the list is empty; otherwise each failed open overwrites it. With
    // devices S (software), A and B the order tried is A, B, S, and if all fail the caller sees
    // the reason for S.
    std::string text = fmt::format("{} found no offscreen device to render on", kPlatform);
    for (const auto& device : list) {
        auto display = egl.open_device_display(device.handle);
        if (display) return *display;
        text = failed_at("opening an offscreen EGL device display", display.error().message);
    }
    return base::fail(std::move(text));
}

base::Result<void*> open_candidate(EglBackend& egl, Candidate c) {
    if (c == Candidate::Device) return open_device(egl);
    auto display = egl.open_x11_display();
    if (!display) return base::fail(failed_at("opening the graphics display", display.error().message));
    return *display;
}

std::string_view phrase(Candidate c) {
    return c == Candidate::X11 ? "the X11 display" : "an offscreen EGL device";
}

base::Result<void*> pick_config(EglBackend& egl, void* display) {
    // Configurations that can back a pbuffer come first, since create_gl_context may need one
    // later; the second pass drops that demand and also follows a failed query. Within a pass the
    // last entry not marked slow wins: for fast A, fast B, slow C it is B. If all three were slow
    // it would be C.
    for (bool pbuffer : {true, false}) {
        auto configs = egl.choose_configs(display, pbuffer);
        if (!configs || configs->empty()) continue;
        for (auto it = configs->rbegin(); it != configs->rend(); ++it)
            if (!it->slow) return it->handle;
        return configs->back().handle;
    }
    return base::fail(fmt::format("{} offers no OpenGL configuration this machine can render into", kPlatform));
}

}  // namespace

// Unbinds first, because EGL puts off destroying a context or surface that is still current. The
// unbinding acts on the calling thread, so this has to run on the render thread. The display
// reference is dropped only after this body, so the destroy calls still have an open display.
OffscreenGlContext::~OffscreenGlContext() {
    if (!egl_) return;
    void* display = display_.get();
    egl_->make_current(display, nullptr, nullptr);
    if (surface_) egl_->destroy_surface(display, surface_);
    if (context_) egl_->destroy_context(display, context_);
}

bool OffscreenGlContext::is_current() const { return egl_->is_current(context_); }

void* OffscreenGlContext::proc_address(const char* name) const {
    return name ? egl_->proc_address(name) : nullptr;
}

base::Result<std::unique_ptr<OffscreenGlContext>> create_gl_context(std::shared_ptr<EglBackend> egl,
                                                                   const char* display_env) {
    bool has_display = display_env && *display_env;
    Candidate order[2] = {Candidate::Device, Candidate::X11};
    if (has_display) std::swap(order[0], order[1]);

    void* raw_display = nullptr;
    Candidate opened = order[0];
    std::vector<std::string> failures;
    for (Candidate c : order) {
        auto display = open_candidate(*egl, c);
        if (display) {
            raw_display = *display;
            opened = c;
            break;
        }
        failures.push_back(display.error().message);
    }
    if (!raw_display) return base::fail(failures[0] + ", and " + failures[1]);

    std::shared_ptr<void> display(raw_display, [egl](void* d) { egl->close_display(d); });
    if (!g_opened_logged.exchange(true))
        base::log_info(kLog, "milkdrop: opened {} through {}", kPlatform, phrase(opened));
    // Done before the later steps, so gl_proc_address has a display from here on even if this call
    // fails further down.
    remember_first_display(egl, display);

    auto config = pick_config(*egl, raw_display);
    if (!config) return base::fail(config.error().message);

    EglBackend::Attempt attempt = EglBackend::Attempt::Core33;
    auto context = egl->create_context(raw_display, *config, attempt);
    if (!context) {
        std::string first = failed_at("creating the OpenGL context", context.error().message);
        base::log_warn(kLog, "milkdrop: {}; asking the driver for its default context instead", first);
        // Kept in `attempt` so that a context recreated for the pbuffer below asks for the kind
        // that worked.
        attempt = EglBackend::Attempt::DriverDefault;
        auto fallback = egl->create_context(raw_display, *config, attempt);
        if (!fallback)
            return base::fail(fmt::format("{}, and the driver's default context failed too: {}",
                                          failed_at("creating an OpenGL 3.3 core context", context.error().message),
                                          fallback.error().message));
        context = fallback;
    }

    std::unique_ptr<OffscreenGlContext> out(new OffscreenGlContext);
    // Filled before anything is made current: if a later step returns an error, the destructor of
    // `out` unbinds on this thread and skips the handles that are still null.
    out->egl_ = egl;
    out->display_ = display;

    std::string surfaceless;
    if (!egl->is_egl_context(*context)) {
        surfaceless = fmt::format("{} returned a graphics backend zyv did not ask for", kPlatform);
        egl->destroy_context(raw_display, *context);
    } else {
        auto current = egl->make_current_surfaceless(raw_display, *context);
        if (current) {
            out->context_ = *context;
            return out;
        }
        surfaceless = failed_at("making the EGL context current without a surface", current.error().message);
        egl->destroy_context(raw_display, *context);
    }

    // The surfaceless try has destroyed its context on both failing paths, so the pbuffer try
    // starts from a new one with the same configuration.
    auto again = egl->create_context(raw_display, *config, attempt);
    if (!again) return base::fail(failed_at("recreating the OpenGL context for a pbuffer", again.error().message));
    auto surface = egl->create_pbuffer(raw_display, *config, 1, 1);
    if (!surface) {
        egl->destroy_context(raw_display, *again);
        return base::fail(fmt::format("{}, and the 1x1 pbuffer fallback failed too: {}", surfaceless,
                                      surface.error().message));
    }
    auto current = egl->make_current(raw_display, *surface, *again);
    if (!current) {
        egl->destroy_surface(raw_display, *surface);
        egl->destroy_context(raw_display, *again);
        return base::fail(failed_at("making the context current on a pbuffer", current.error().message));
    }
    out->context_ = *again;
    out->surface_ = *surface;
    return out;
}

base::Result<std::unique_ptr<OffscreenGlContext>> create_gl_context() {
    return create_gl_context(system_egl(), std::getenv("DISPLAY"));
}

extern "C" void* gl_proc_address(const char* name) noexcept {
    if (!name) return nullptr;
    FirstDisplay* cell = g_first_display.load(std::memory_order_acquire);
    if (!cell) return nullptr;
    // An exception leaving a noexcept function would end the process, so it becomes a null result.
    try {
        return cell->egl->proc_address(name);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace zyv::milkdrop
