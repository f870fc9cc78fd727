// The offscreen context: the order of display attempts, device sorting,
// configuration and context fallbacks and their texts, against a scripted
// EGL; then the driver's own EGL with and without a display server.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "base/log.h"
#include "milkdrop/context.h"

namespace zyv::milkdrop {
namespace {

// Handles are small integers cast to pointers.
void* h(std::uintptr_t n) { return reinterpret_cast<void*>(n); }

// Stands in for the driver. A test fills in the answers, passes a shared pointer to
// create_gl_context and keeps its own copy, so it can read `calls` and `context_config`
// afterwards. Out of the box the X server fails, no devices exist, one configuration is offered,
// and every later step succeeds.
struct FakeEgl final : EglBackend {
    // Scripted answers; an empty error text means success.
    std::string x11_error = "no X server";
    std::string devices_error;
    // Given in the order the driver would report them. The second member is true for a software
    // device, which is to be tried after the hardware ones.
    std::vector<Device> devices;
    std::map<void*, std::string> device_errors;  // per device; absent = opens
    // One configuration is ready so that most tests need not script any; a test for a missing
    // configuration has to clear this list.
    std::vector<Config> pbuffer_configs = {{h(50), false}};
    std::vector<Config> any_configs;
    std::string core_error, default_error, surfaceless_error, pbuffer_error, pbuffer_current_error;
    bool egl_kind = true;

    // Steps in the order they were made. Choosing configurations, the EGL kind check, unbinding
    // and all cleanup leave no entry, so the expected lists hold only display, context and surface
    // attempts.
    std::vector<std::string> calls;
    // The configuration of the latest create_context call, recorded even when that call fails.
    void* context_config = nullptr;
    int contexts = 0;

    base::Result<void*> open_x11_display() override {
        calls.push_back("x11");
        if (!x11_error.empty()) return base::fail(x11_error);
        return h(1);
    }
    base::Result<std::vector<Device>> query_devices() override {
        calls.push_back("devices");
        if (!devices_error.empty()) return base::fail(devices_error);
        return devices;
    }
    base::Result<void*> open_device_display(void* device) override {
        calls.push_back("device " + std::to_string(reinterpret_cast<std::uintptr_t>(device)));
        // Only devices listed in `device_errors` fail; the attempt is recorded either way.
        if (auto it = device_errors.find(device); it != device_errors.end()) return base::fail(it->second);
        return h(2);
    }
    void close_display(void*) override {}
    base::Result<std::vector<Config>> choose_configs(void*, bool pbuffer) override {
        // The two lists are scripted apart, so a test can leave the pbuffer one empty and see
        // whether the wider choice is asked for.
        return pbuffer ? pbuffer_configs : any_configs;
    }
    base::Result<void*> create_context(void*, void* config, Attempt attempt) override {
        calls.push_back(attempt == Attempt::Core33 ? "core" : "default");
        context_config = config;
        // The error belongs to the kind of attempt and is not used up, so a scripted core failure
        // repeats each time Core33 is asked for.
        const std::string& e = attempt == Attempt::Core33 ? core_error : default_error;
        if (!e.empty()) return base::fail(e);
        // Counting up gives each context its own handle: 101 for the first, 102 for the second.
        return h(100 + std::uintptr_t(++contexts));
    }
    bool is_egl_context(void*) override { return egl_kind; }
    base::Result<> make_current_surfaceless(void*, void*) override {
        calls.push_back("surfaceless");
        if (!surfaceless_error.empty()) return base::fail(surfaceless_error);
        return {};
    }
    base::Result<void*> create_pbuffer(void*, void*, int w, int hh) override {
        calls.push_back("pbuffer " + std::to_string(w) + "x" + std::to_string(hh));
        if (!pbuffer_error.empty()) return base::fail(pbuffer_error);
        return h(200);
    }
    base::Result<> make_current(void*, void* surface, void*) override {
        // A null surface means unbinding. It succeeds without an entry and ignores
        // `pbuffer_current_error`, so that error hits only the real pbuffer step.
        if (!surface) return {};
        calls.push_back("current on pbuffer");
        if (!pbuffer_current_error.empty()) return base::fail(pbuffer_current_error);
        return {};
    }
    void destroy_surface(void*, void*) override {}
    void destroy_context(void*, void*) override {}
    bool is_current(void*) override { return true; }
    // Knows a single name, which lets a test tell a found function from a missing one.
    void* proc_address(const char* name) override { return std::string(name) == "glClear" ? h(7) : nullptr; }
};

// Collects log lines as "LEVEL text" while it lives. The sink holds `this`, so the object must
// stay where it is; the mutex member already rules out copying and moving.
struct LogCapture {
    std::vector<std::string> lines;
    std::mutex lock;
    LogCapture() {
        base::set_log_sink([this](const base::LogRecord& r) {
            std::lock_guard g(lock);
            lines.push_back(std::string(base::level_name(r.level)) + " " + std::string(r.text));
        });
    }
    // Takes the sink away before `lines` and `lock` are gone; a later log call would otherwise
    // write into a destroyed object.
    ~LogCapture() { base::set_log_sink({}); }
    std::vector<std::string> take() {
        std::lock_guard g(lock);
        // Hands over the lines and leaves the buffer empty, so a second call returns only what was
        // logged in between.
        return std::exchange(lines, {});
    }
};

// Must run before any test opens a display in this process.
TEST(GlContext, ProcAddressIsNullBeforeAnyDisplayOpened) {
    EXPECT_EQ(gl_proc_address("glClear"), nullptr);
    EXPECT_EQ(gl_proc_address(nullptr), nullptr);
}

// With a display name, the X server comes first and the devices follow when it fails. An empty
// name counts as unset: the devices come first, and since device 9 opens, the server is not asked
// at all.
TEST(GlContext, DisplayOrderFollowsDisplayVariable) {
    struct Case {
        const char* display;
        std::vector<std::string> calls;
    } cases[] = {
        {":0", {"x11", "devices", "device 9", "core", "surfaceless"}},
        {"", {"devices", "device 9", "core", "surfaceless"}},
        {nullptr, {"devices", "device 9", "core", "surfaceless"}},
    };
    for (const auto& c : cases) {
        auto egl = std::make_shared<FakeEgl>();
        egl->devices = {{h(9), true}};
        auto ctx = create_gl_context(egl, c.display);
        ASSERT_TRUE(ctx) << ctx.error().message;
        EXPECT_EQ(egl->calls, c.calls) << (c.display ? c.display : "unset");
        EXPECT_FALSE((*ctx)->has_pbuffer());
    }
    auto egl = std::make_shared<FakeEgl>();
    // An empty error text makes the X server open, which must end the search before the devices
    // are even listed.
    egl->x11_error.clear();
    ASSERT_TRUE(create_gl_context(egl, ":1"));
    EXPECT_EQ(egl->calls, (std::vector<std::string>{"x11", "core", "surfaceless"})) << "no device enumerated";
    EXPECT_NE(gl_proc_address("glClear"), nullptr) << "a display has opened in this process";
    EXPECT_EQ(gl_proc_address("glMissing"), nullptr);
}

TEST(GlContext, DevicesHardwareFirstAndLastErrorKept) {
    auto egl = std::make_shared<FakeEgl>();
    // Hardware devices move to the front and keep their order, so 2 is tried first, then 4. As 2
    // is busy, 4 supplies the display, and software devices 1 and 3 are not reached.
    egl->devices = {{h(1), true}, {h(2), false}, {h(3), true}, {h(4), false}};
    egl->device_errors = {{h(2), "busy"}};
    ASSERT_TRUE(create_gl_context(egl, nullptr));
    EXPECT_EQ(egl->calls[1], "device 2");
    EXPECT_EQ(egl->calls[2], "device 4") << "the second hardware device opens; no failure reported";

    auto none = std::make_shared<FakeEgl>();
    none->devices = {{h(1), false}, {h(2), true}};
    // Both devices fail, and only the later text, "last broke", is kept. The X server is then
    // still tried although no display name was given, and its error closes the message.
    none->device_errors = {{h(1), "first broke"}, {h(2), "last broke"}};
    auto r = create_gl_context(none, nullptr);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message,
              "Linux (EGL) failed at opening an offscreen EGL device display: last broke, and Linux (EGL) failed at "
              "opening the graphics display: no X server");
}

// The parts of a message follow the order of the attempts, so the server's text comes last without
// a display name and first with ":0". Each script breaks just what its case needs and leaves the
// other steps working.
TEST(GlContext, FailureTexts) {
    struct Case {
        const char* what;
        const char* display;
        std::function<void(FakeEgl&)> script;
        std::string text;
    } cases[] = {
        {"no devices, no server", nullptr, [](FakeEgl&) {},
         "Linux (EGL) found no offscreen device to render on, and Linux (EGL) failed at opening the graphics display: "
         "no X server"},
        {"server first, enumeration fails", ":0", [](FakeEgl& e) { e.devices_error = "no extension"; },
         "Linux (EGL) failed at opening the graphics display: no X server, and Linux (EGL) failed at asking EGL which "
         "devices it can render on: no extension"},
        {"no configuration", nullptr,
         [](FakeEgl& e) {
             e.devices = {{h(1), false}};
             // The wider list is empty by default, so clearing this one leaves nothing to choose
             // from.
             e.pbuffer_configs.clear();
         },
         "Linux (EGL) offers no OpenGL configuration this machine can render into"},
        {"both contexts fail", nullptr,
         [](FakeEgl& e) {
             e.devices = {{h(1), false}};
             e.core_error = "no 3.3";
             e.default_error = "no GL";
         },
         "Linux (EGL) failed at creating an OpenGL 3.3 core context: no 3.3, and the driver's default context failed "
         "too: no GL"},
        {"surfaceless and pbuffer fail", nullptr,
         [](FakeEgl& e) {
             e.devices = {{h(1), false}};
             e.surfaceless_error = "needs a surface";
             e.pbuffer_error = "no pbuffers";
         },
         "Linux (EGL) failed at making the EGL context current without a surface: needs a surface, and the 1x1 "
         "pbuffer fallback failed too: no pbuffers"},
        {"a context that is not EGL", nullptr,
         [](FakeEgl& e) {
             e.devices = {{h(1), false}};
             // The context is created, but the kind check rejects it. That leads to the pbuffer
             // fallback just as a surfaceless failure does, hence the second half of the text.
             e.egl_kind = false;
             e.pbuffer_error = "no pbuffers";
         },
         "Linux (EGL) returned a graphics backend zyv did not ask for, and the 1x1 pbuffer fallback failed too: no "
         "pbuffers"},
        {"pbuffer not current", nullptr,
         [](FakeEgl& e) {
             e.devices = {{h(1), false}};
             e.surfaceless_error = "needs a surface";
             // Here the pbuffer is created but cannot be made current, and the message names only
             // this last step, not the surfaceless error before it.
             e.pbuffer_current_error = "bad match";
         },
         "Linux (EGL) failed at making the context current on a pbuffer: bad match"},
    };
    for (const auto& c : cases) {
        auto egl = std::make_shared<FakeEgl>();
        c.script(*egl);
        auto r = create_gl_context(egl, c.display);
        ASSERT_FALSE(r) << c.what;
        EXPECT_EQ(r.error().message, c.text) << c.what;
    }
}

// Two fallbacks in one run: core fails and the default context takes over, then the surfaceless
// step fails and a pbuffer takes over. The second "default" in the list is the context being made
// again, without another try at core.
TEST(GlContext, FallbacksThatStillGiveAContext) {
    LogCapture log;
    auto egl = std::make_shared<FakeEgl>();
    egl->devices = {{h(1), false}};
    egl->core_error = "no 3.3";
    egl->surfaceless_error = "needs a surface";
    auto r = create_gl_context(egl, nullptr);
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_TRUE((*r)->has_pbuffer());
    EXPECT_EQ(egl->calls, (std::vector<std::string>{"devices", "device 1", "core", "default", "surfaceless", "default",
                                                    "pbuffer 1x1", "current on pbuffer"}))
        << "the pbuffer context is recreated with the attribute set that worked";
    auto lines = log.take();
    // Exactly one warning, even though a context is created twice, because the second creation
    // goes straight to the default attributes.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "WARN milkdrop: Linux (EGL) failed at creating the OpenGL context: no 3.3; asking the driver "
                         "for its default context instead"),
              1);
}

// The last configuration with a false flag wins, so 2 is taken from 1, 2 and flagged 3. If all are
// flagged, the last one is taken. The wider list matters only when the pbuffer list is empty, and
// the same rule then picks 5 over flagged 6.
TEST(GlContext, ConfigurationChoice) {
    struct Case {
        std::vector<EglBackend::Config> pbuffer, any;
        void* want;
    } cases[] = {
        {{{h(1), false}, {h(2), false}, {h(3), true}}, {}, h(2)},
        {{{h(1), true}, {h(2), true}}, {}, h(2)},
        {{}, {{h(5), false}, {h(6), true}}, h(5)},
    };
    for (const auto& c : cases) {
        auto egl = std::make_shared<FakeEgl>();
        egl->devices = {{h(1), false}};
        egl->pbuffer_configs = c.pbuffer;
        egl->any_configs = c.any;
        ASSERT_TRUE(create_gl_context(egl, nullptr));
        EXPECT_EQ(egl->context_config, c.want);
    }
}

// Uses the machine's own EGL, so it needs a driver that can render offscreen without a display
// server.
TEST(GlContext, RealDriverWithoutAndWithDisplayServer) {
    auto device = create_gl_context(system_egl(), nullptr);
    ASSERT_TRUE(device) << device.error().message;
    EXPECT_TRUE((*device)->is_current());
    EXPECT_NE((*device)->proc_address("glReadPixels"), nullptr);
    // Lets go of the first context before the second one is opened, so the two do not overlap.
    device->reset();
    const char* display = std::getenv("DISPLAY");
    // The device half has run by now, so a skip here leaves out only the display server half; a
    // failed check above still counts as a failure.
    if (!display || !*display) GTEST_SKIP() << "no display server in this run";
    auto x11 = create_gl_context(system_egl(), display);
    ASSERT_TRUE(x11) << x11.error().message;
    EXPECT_TRUE((*x11)->is_current());
}

}  // namespace
}  // namespace zyv::milkdrop
