#pragma once
// The OpenGL a render thread calls itself, looked up by name through its
// offscreen context (nothing links a GL library for it), and the render
// target: a framebuffer with a colour texture and a depth-stencil buffer,
// read back through two pixel-pack buffers used in turn so the CPU never
// waits on the frame just drawn. Render thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zyv::milkdrop {

using GLenum = unsigned int;
using GLuint = unsigned int;
using GLint = int;
using GLsizei = int;
using GLbitfield = unsigned int;
using GLfloat = float;
using GLboolean = unsigned char;
using GLsizeiptr = std::intptr_t;
using GLintptr = std::intptr_t;

struct GlFunctions {
    void (*GenFramebuffers)(GLsizei, GLuint*) = nullptr;
    void (*DeleteFramebuffers)(GLsizei, const GLuint*) = nullptr;
    void (*BindFramebuffer)(GLenum, GLuint) = nullptr;
    void (*FramebufferTexture2D)(GLenum, GLenum, GLenum, GLuint, GLint) = nullptr;
    void (*FramebufferRenderbuffer)(GLenum, GLenum, GLenum, GLuint) = nullptr;
    GLenum (*CheckFramebufferStatus)(GLenum) = nullptr;
    void (*GenRenderbuffers)(GLsizei, GLuint*) = nullptr;
    void (*DeleteRenderbuffers)(GLsizei, const GLuint*) = nullptr;
    void (*BindRenderbuffer)(GLenum, GLuint) = nullptr;
    void (*RenderbufferStorage)(GLenum, GLenum, GLsizei, GLsizei) = nullptr;
    void (*GenTextures)(GLsizei, GLuint*) = nullptr;
    void (*DeleteTextures)(GLsizei, const GLuint*) = nullptr;
    void (*BindTexture)(GLenum, GLuint) = nullptr;
    void (*TexImage2D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) = nullptr;
    void (*TexParameteri)(GLenum, GLenum, GLint) = nullptr;
    void (*GenBuffers)(GLsizei, GLuint*) = nullptr;
    void (*DeleteBuffers)(GLsizei, const GLuint*) = nullptr;
    void (*BindBuffer)(GLenum, GLuint) = nullptr;
    void (*BufferData)(GLenum, GLsizeiptr, const void*, GLenum) = nullptr;
    void* (*MapBufferRange)(GLenum, GLintptr, GLsizeiptr, GLbitfield) = nullptr;
    GLboolean (*UnmapBuffer)(GLenum) = nullptr;
    void (*ReadPixels)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*) = nullptr;
    void (*PixelStorei)(GLenum, GLint) = nullptr;
    void (*Viewport)(GLint, GLint, GLsizei, GLsizei) = nullptr;
    void (*ClearColor)(GLfloat, GLfloat, GLfloat, GLfloat) = nullptr;
    void (*Clear)(GLbitfield) = nullptr;
    GLenum (*GetError)() = nullptr;
    const unsigned char* (*GetString)(GLenum) = nullptr;
};

inline constexpr GLenum kGlRenderer = 0x1F01;
inline constexpr GLenum kGlVersion = 0x1F02;

/// Fills every entry through `lookup`; the names it could not find, in table
/// order (empty when all are there).
std::vector<std::string> load_gl_functions(GlFunctions& gl, const std::function<void*(const char*)>& lookup);

/// GL_RENDERER or GL_VERSION as text; "unknown" for a null string.
std::string gl_string(const GlFunctions& gl, GLenum name);

/// A frame copied out of the pixel-pack buffer, rows top to bottom.
struct ReadBack {
    enum class Outcome { Nothing, Frame, MapFailed } outcome = Outcome::Nothing;
    std::string error_suffix;  // " (gl error 0x…)" or empty, for MapFailed
};

class RenderTarget {
public:
    explicit RenderTarget(const GlFunctions& gl) : gl_(gl) {}
    ~RenderTarget() { release(); }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// (Re)creates every object at `width` x `height`. On failure nothing is
    /// left and the size stays what it was.
    base::Result<> create(std::uint32_t width, std::uint32_t height);
    void release();

    GLuint framebuffer() const { return fbo_; }
    std::uint32_t width() const { return width_; }
    std::uint32_t height() const { return height_; }

    /// After the frame was drawn into framebuffer(): starts reading it into one
    /// pixel-pack buffer and copies the other (one frame older) into `out`,
    /// flipped so the first row is the top. Nothing the first time after create().
    ReadBack read_back(std::vector<std::uint8_t>& out);

private:
    const GlFunctions& gl_;
    GLuint pbo_[2] = {0, 0};
    int next_ = 0;
    bool filled_[2] = {false, false};
    GLuint fbo_ = 0;
    GLuint texture_ = 0;
    GLuint depth_ = 0;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
};

/// The first time any render thread of the process maps a pixel-pack buffer,
/// `hook` runs once (the render loop installs its exit guard there).
void set_first_map_hook(void (*hook)());

}  // namespace zyv::milkdrop
