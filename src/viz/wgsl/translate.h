#pragma once
// Our WGSL to GLSL 440 translator for panel and window shaders: Debian has
// no WGSL compiler, so a pass module (the template's uniform block, stage
// entry points and bindings in front of the user's code) is checked with
// WGSL's rules and written as a fragment shader that QShaderBaker bakes and
// a ShaderEffect draws. Pure text work, no Qt; any thread.
//
// What the fragment shader looks like to its ShaderEffect:
// - one uniform block `buf`: qt_Matrix, qt_Opacity, then ShaderParams
//   flattened into scalar and vector members (time, delta, resolution,
//   mouse, user_meta0..1, signals0..3), since ShaderEffect fills only those;
//   the shader rebuilds `params` from them in main;
// - textures as `sampler2D tex0…tex17`, numbered by binding order with the
//   one sampler folded into them;
// - the fragment entry point becomes main, with uv = qt_TexCoord0 and
//   position = uv × resolution (gl_FragCoord's origin differs by backend),
//   and its colour multiplied by qt_Opacity.
// WGSL's meaning is kept where GLSL's differs (integer division and
// remainder, float remainder, shift counts, float to integer conversion,
// select, indices out of range); every invocation runs at most
// kLoopBudget loop iterations in all, so an endless loop cannot hang the
// window. Derivatives and texture samples get no uniformity analysis.

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "viz/wgsl/diagnostic.h"

namespace zyv::viz::wgsl {

/// Modules over this many bytes are refused.
inline constexpr std::size_t kMaxModuleBytes = 256 * 1024;
/// Loop iterations one invocation may run in all; then every loop exits.
inline constexpr int kLoopBudget = 65536;
/// Textures a pass can bind (tex0 … tex17).
inline constexpr int kMaxTextures = 18;

struct Translation {
    /// The fragment shader, GLSL 440.
    std::string glsl;
    /// Names of every module-scope variable, in declaration order.
    std::vector<std::string> module_variables;
    /// The texture bindings' names, in tex0, tex1, … order.
    std::vector<std::string> textures;
    /// Those of them the code reads, in the same order.
    std::vector<std::string> reads;
};

/// Translates one pass module. An error is the full diagnostic:
/// "wgsl:{line}:{column}: error: {message}", the line and a caret line;
/// the line is the module's, or the user's when `user` says where that
/// text sits.
base::Result<Translation> translate_to_glsl(std::string_view module_text,
                                            const UserLines* user = nullptr);

/// The vertex shader every pass is drawn with: the same uniform block, uv
/// from ShaderEffect's texture coordinate.
std::string_view vertex_shader_glsl();

}  // namespace zyv::viz::wgsl
