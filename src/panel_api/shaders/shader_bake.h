#pragma once
// Baked shaders for ShaderEffect, which in Qt 6.4 loads only .qsb files:
// GLSL is baked with QShaderBaker into SPIR-V and the GLSL versions the
// OpenGL backends read, and written as <digest>.qsb (SHA-256 of the GLSL
// and its stage) into one folder of this process, made 0700 and removed at
// exit. A bake is reused while its text is unchanged. UI thread.

#include <QByteArray>
#include <QString>

#include <string_view>

#include "base/result.h"

namespace zyv::panel_api {

enum class ShaderStage { Vertex, Fragment };

/// `glsl` baked now, serialized as a .qsb holds it, with no cache or file;
/// the error is the baker's log.
base::Result<QByteArray> bake_shader(std::string_view glsl, ShaderStage stage);

/// The .qsb file of `glsl`, baked now or earlier in this process; the error
/// is the baker's log.
base::Result<QString> baked_shader_file(std::string_view glsl, ShaderStage stage);

/// Bakes done so far in this process (a rebuild of the same text adds none).
int shader_bakes_done();

}  // namespace zyv::panel_api
