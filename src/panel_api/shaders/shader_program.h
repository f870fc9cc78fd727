#pragma once
// What the window and panel shaders need before the WGSL translator exists:
// the approval test by the digest of a source's trimmed text, the directive
// lines read from a source (the overlay mark, the cover asset, pointer use;
// slot labels are the slot helpers' in viz/signals/shader_slots.h), and the
// program builder, which in this build refuses every source with one fixed
// reason.

#include <QImage>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panel_api {

/// Lower-case hex SHA-256 of the source with white space trimmed at both
/// ends: the name an approval is kept under.
std::string shader_source_digest(std::string_view source);
/// Built-in sources always pass; others when their digest was approved on
/// this machine.
bool shader_source_approved(std::string_view source);

/// A line whose text after trimming is "// @overlay".
bool shader_declares_overlay(std::string_view source);
/// The source binds the playing track's cover as an asset ("@cover").
bool shader_binds_cover(std::string_view source);
/// The source reads the pointer ("mouse" or "user_meta[1]").
bool shader_uses_cursor(std::string_view source);

/// Why no program is built in this build.
inline constexpr std::string_view kShadersNotBuilt =
    "WGSL shaders can't be compiled in this build yet";

/// Builds a window's shader program from a source and its origin (pool name
/// or file path) with the cover image it binds; gives the program's index in
/// the window's user shaders, or the error text. Until the WGSL translator
/// lands every call gives kShadersNotBuilt.
base::Result<std::size_t> build_shader_program(WindowId window, std::string_view source,
                                               std::string_view origin,
                                               const std::optional<QImage>& cover);

}  // namespace zyv::panel_api
