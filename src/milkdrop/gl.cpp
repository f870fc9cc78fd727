/*
 * Loads the GL entry points into a table and runs the offscreen render target on top of it.
 * RenderTarget::create builds the texture, depth-stencil buffer, framebuffer and two pixel-pack
 * buffers; read_back then alternates between the two buffers, starting a read into one while
 * copying the previous frame out of the other. Each of these calls needs the owning context
 * current on the calling thread. The only state shared between threads is the hook that runs once
 * before the first buffer mapping.
 */
#include "milkdrop/gl.h"

#include <atomic>
#include <cstring>
#include <fmt/format.h>
#include <mutex>

#include "milkdrop/text.h"

namespace zyv::milkdrop {

namespace {

constexpr GLenum kTexture2D = 0x0DE1, kRgba8 = 0x8058, kRgba = 0x1908, kUnsignedByte = 0x1401;
constexpr GLenum kMinFilter = 0x2801, kMagFilter = 0x2800, kLinear = 0x2601;
constexpr GLenum kWrapS = 0x2802, kWrapT = 0x2803, kClampToEdge = 0x812F;
constexpr GLenum kRenderbuffer = 0x8D41, kDepth24Stencil8 = 0x88F0;
constexpr GLenum kFramebuffer = 0x8D40, kColorAttachment0 = 0x8CE0, kDepthStencilAttachment = 0x821A;
constexpr GLenum kFramebufferComplete = 0x8CD5;
constexpr GLbitfield kColorDepthBits = 0x4100;
constexpr GLenum kPixelPackBuffer = 0x88EB, kStreamRead = 0x88E1, kPackAlignment = 0x0D05;
constexpr GLbitfield kMapReadBit = 0x0001;

std::atomic<void (*)()> g_first_map_hook{nullptr};
std::once_flag g_first_map_once;

}  // namespace

// Install the hook before any frame is mapped: the first mapping uses up the once flag even when
// no hook is set, and one stored later does not run.
void set_first_map_hook(void (*hook)()) { g_first_map_hook.store(hook); }

std::vector<std::string> load_gl_functions(GlFunctions& gl, const std::function<void*(const char*)>& lookup) {
    std::vector<std::string> missing;
    auto load = [&](auto& slot, const char* name) {
        void* p = lookup(name);
        // A missing name leaves its slot null and loading goes on, so one call reports all the
        // gaps. Use the table for rendering only when the returned list is empty.
        if (!p) missing.emplace_back(name);
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(p);
    };
    load(gl.GenFramebuffers, "glGenFramebuffers");
    load(gl.DeleteFramebuffers, "glDeleteFramebuffers");
    load(gl.BindFramebuffer, "glBindFramebuffer");
    load(gl.FramebufferTexture2D, "glFramebufferTexture2D");
    load(gl.FramebufferRenderbuffer, "glFramebufferRenderbuffer");
    load(gl.CheckFramebufferStatus, "glCheckFramebufferStatus");
    load(gl.GenRenderbuffers, "glGenRenderbuffers");
    load(gl.DeleteRenderbuffers, "glDeleteRenderbuffers");
    load(gl.BindRenderbuffer, "glBindRenderbuffer");
    load(gl.RenderbufferStorage, "glRenderbufferStorage");
    load(gl.GenTextures, "glGenTextures");
    load(gl.DeleteTextures, "glDeleteTextures");
    load(gl.BindTexture, "glBindTexture");
    load(gl.TexImage2D, "glTexImage2D");
    load(gl.TexParameteri, "glTexParameteri");
    load(gl.GenBuffers, "glGenBuffers");
    load(gl.DeleteBuffers, "glDeleteBuffers");
    load(gl.BindBuffer, "glBindBuffer");
    load(gl.BufferData, "glBufferData");
    load(gl.MapBufferRange, "glMapBufferRange");
    load(gl.UnmapBuffer, "glUnmapBuffer");
    load(gl.ReadPixels, "glReadPixels");
    load(gl.PixelStorei, "glPixelStorei");
    load(gl.Viewport, "glViewport");
    load(gl.ClearColor, "glClearColor");
    load(gl.Clear, "glClear");
    load(gl.GetError, "glGetError");
    load(gl.GetString, "glGetString");
    return missing;
}

std::string gl_string(const GlFunctions& gl, GLenum name) {
    const unsigned char* s = gl.GetString ? gl.GetString(name) : nullptr;
    return c_text(reinterpret_cast<const char*>(s), "unknown");
}

// Zero means "no object", so this can be repeated, and on a target that was never created it calls
// no GL function. The size and next_ are left alone; create() sets them.
void RenderTarget::release() {
    if (fbo_) gl_.DeleteFramebuffers(1, &fbo_);
    if (texture_) gl_.DeleteTextures(1, &texture_);
    if (depth_) gl_.DeleteRenderbuffers(1, &depth_);
    if (pbo_[0] || pbo_[1]) gl_.DeleteBuffers(2, pbo_);
    fbo_ = texture_ = depth_ = 0;
    pbo_[0] = pbo_[1] = 0;
    filled_[0] = filled_[1] = false;
}

base::Result<> RenderTarget::create(std::uint32_t width, std::uint32_t height) {
    release();
    const auto w = GLsizei(width), h = GLsizei(height);
    gl_.GenTextures(1, &texture_);
    gl_.BindTexture(kTexture2D, texture_);
    gl_.TexImage2D(kTexture2D, 0, GLint(kRgba8), w, h, 0, kRgba, kUnsignedByte, nullptr);
    // The default minifying filter expects mipmaps, and with only level 0 present the texture
    // would be incomplete for sampling.
    gl_.TexParameteri(kTexture2D, kMinFilter, GLint(kLinear));
    gl_.TexParameteri(kTexture2D, kMagFilter, GLint(kLinear));
    gl_.TexParameteri(kTexture2D, kWrapS, GLint(kClampToEdge));
    gl_.TexParameteri(kTexture2D, kWrapT, GLint(kClampToEdge));
    gl_.BindTexture(kTexture2D, 0);

    gl_.GenRenderbuffers(1, &depth_);
    gl_.BindRenderbuffer(kRenderbuffer, depth_);
    gl_.RenderbufferStorage(kRenderbuffer, kDepth24Stencil8, w, h);
    gl_.BindRenderbuffer(kRenderbuffer, 0);

    gl_.GenFramebuffers(1, &fbo_);
    gl_.BindFramebuffer(kFramebuffer, fbo_);
    gl_.FramebufferTexture2D(kFramebuffer, kColorAttachment0, kTexture2D, texture_, 0);
    gl_.FramebufferRenderbuffer(kFramebuffer, kDepthStencilAttachment, kRenderbuffer, depth_);
    // Queried while the framebuffer is still bound, since the check applies to the binding, not to
    // a name.
    GLenum status = gl_.CheckFramebufferStatus(kFramebuffer);
    gl_.ClearColor(0, 0, 0, 1);
    gl_.Clear(kColorDepthBits);
    gl_.BindFramebuffer(kFramebuffer, 0);

    if (status != kFramebufferComplete) {
        release();
        return base::fail(fmt::format(
            "the graphics driver would not give zyv a {}x{} render target (framebuffer status {:#x})", width, height,
            status));
    }
    gl_.GenBuffers(2, pbo_);
    // Widened to 64 bits before multiplying, so large sizes do not wrap at 32 bits; 1920x1080
    // gives 8,294,400 bytes.
    const auto bytes = GLsizeiptr(std::uint64_t(width) * height * 4);
    for (GLuint pbo : pbo_) {
        gl_.BindBuffer(kPixelPackBuffer, pbo);
        gl_.BufferData(kPixelPackBuffer, bytes, nullptr, kStreamRead);
    }
    gl_.BindBuffer(kPixelPackBuffer, 0);
    filled_[0] = filled_[1] = false;
    next_ = 0;
    width_ = width;
    height_ = height;
    return {};
}

ReadBack RenderTarget::read_back(std::vector<std::uint8_t>& out) {
    // First call: frame 1 goes into buffer 0, buffer 1 is still empty, so the outcome is Nothing.
    // Second call: frame 2 goes into buffer 1 and frame 1 is copied from buffer 0. Third call:
    // frame 3 overwrites buffer 0 and frame 2 is copied.
    const int i = next_;
    const std::size_t row = std::size_t(width_) * 4;
    const std::size_t bytes = row * height_;
    gl_.BindFramebuffer(kFramebuffer, fbo_);
    // Rows must be packed without padding to match `row`: with an alignment of 8 left by other
    // code, a width of 3 would take 16 bytes a row instead of 12.
    gl_.PixelStorei(kPackAlignment, 1);
    gl_.BindBuffer(kPixelPackBuffer, pbo_[i]);
    // With a pixel-pack buffer bound, the last argument is an offset into it, so null means its
    // start.
    gl_.ReadPixels(0, 0, GLsizei(width_), GLsizei(height_), kRgba, kUnsignedByte, nullptr);
    filled_[i] = true;
    next_ = 1 - i;

    auto unbind = [&] {
        gl_.BindBuffer(kPixelPackBuffer, 0);
        gl_.BindFramebuffer(kFramebuffer, 0);
    };
    if (!filled_[1 - i]) {
        unbind();
        return {};
    }
    gl_.BindBuffer(kPixelPackBuffer, pbo_[1 - i]);
    std::call_once(g_first_map_once, [] {
        if (auto hook = g_first_map_hook.load()) hook();
    });
    const void* mapped = gl_.MapBufferRange(kPixelPackBuffer, 0, GLsizeiptr(bytes), kMapReadBit);
    if (!mapped) {
        unbind();
        GLenum last = 0;
        // Drains the queued errors and keeps the last one; the limit of 64 stops a driver that
        // keeps reporting errors from holding the thread here. `out` is untouched on this path.
        for (int n = 0; n < 64; ++n) {
            GLenum e = gl_.GetError();
            if (e == 0) break;
            last = e;
        }
        ReadBack r;
        r.outcome = ReadBack::Outcome::MapFailed;
        if (last) r.error_suffix = fmt::format(" (gl error {:#x})", last);
        return r;
    }
    out.resize(bytes);
    const auto* src = static_cast<const std::uint8_t*>(mapped);
    // GL stores the bottom row first, so with a height of 3 source rows 0, 1, 2 land in rows 2, 1,
    // 0.
    for (std::uint32_t r = 0; r < height_; ++r)
        std::memcpy(out.data() + std::size_t(height_ - 1 - r) * row, src + std::size_t(r) * row, row);
    // Unmapped while still bound, because the call acts on the binding, and before a later
    // ReadPixels writes into this buffer again.
    gl_.UnmapBuffer(kPixelPackBuffer);
    unbind();
    ReadBack r;
    r.outcome = ReadBack::Outcome::Frame;
    return r;
}

}  // namespace zyv::milkdrop
