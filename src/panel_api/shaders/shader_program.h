#pragma once
// Window and panel shader programs: the approval test by the digest of a
// source's trimmed text, the directive lines read from a source (the
// overlay mark, the cover asset, pointer use; slot labels are the slot
// helpers' in viz/signals/shader_slots.h), and the program build: a source
// cut into passes (viz/wgsl/chain.h), its declared images resolved, every
// pass translated to GLSL and baked for ShaderEffect. UI thread, except
// check_shader_chain, resolve_shader_images and read_beside_source, which
// need no window.

#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/result.h"
#include "panel_api/windows/window_id.h"
#include "viz/wgsl/chain.h"

namespace zyv::panel_api {

/// Lower-case hex SHA-256 of the source with white space trimmed at both
/// ends: the name an approval is kept under.
std::string shader_source_digest(std::string_view source);
/// Blank and built-in sources always pass; others when their digest was
/// approved on this machine.
bool shader_source_approved(std::string_view source);
/// Remembers the source as approved; blank and built-in sources are left
/// alone, and the persisted list takes a digest only once.
void approve_shader_source(std::string_view source);

/// A line that is the "@overlay" directive.
bool shader_declares_overlay(std::string_view source);
/// The source binds the playing track's cover as an asset ("@cover").
bool shader_binds_cover(std::string_view source);
/// The source reads the pointer: "mouse" anywhere, or "user_meta[1]" other
/// than its content shape ".w".
bool shader_uses_cursor(std::string_view source);

/// Where a source came from, which decides where its images are looked up.
struct ShaderOrigin {
    std::optional<std::string> name;            // a shader of the workspace's pool
    std::optional<std::filesystem::path> path;  // the file it was read from
};
ShaderOrigin panel_shader_from_parts(std::optional<std::string> name,
                                     std::optional<std::filesystem::path> path);

/// One declared image as RGBA8 pixels, rows top to bottom.
struct ResolvedImage {
    std::string name;
    std::vector<std::uint8_t> pixels;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// The bytes of `file` beside `source_path`: the bytes, the system's reason
/// reading failed, or nothing when there is no such file.
using BesideSource = std::variant<std::monostate, std::vector<std::uint8_t>, std::string>;
BesideSource read_beside_source(const std::optional<std::filesystem::path>& source_path,
                                std::string_view file);

/// The images a chain declares, in declaration order, from the pool entry
/// the origin names, the files beside its path, or the cover.
base::Result<std::vector<ResolvedImage>> resolve_shader_images(const viz::wgsl::ShaderChain& chain,
                                                               const ShaderOrigin& origin,
                                                               const std::optional<QImage>& cover);

/// Every check of a build without a window: the chain, its images, each
/// pass's translation and the module-scope variable rule. Nothing when the
/// source compiles, else the first error text.
std::optional<std::string> check_shader_chain(std::string_view source, const ShaderOrigin& origin);

/// One pass of a built program: its baked fragment shader and the binding
/// names of its textures in tex0, tex1, … order.
struct BuiltPass {
    std::string name;
    float scale = 1.0f;
    QString fragment_qsb;
    std::vector<std::string> textures;
    /// Those of the textures its code reads; only these need layers.
    std::vector<std::string> reads;
};

struct ShaderProgram {
    std::vector<BuiltPass> passes;
    QString vertex_qsb;
    std::vector<std::pair<std::string, QImage>> images;  // binding name, texture
};

/// Builds a window's shader program from a source and its origin with the
/// cover image it binds; gives the program's id in the window's programs,
/// or the error text ("pass 'main': wgsl:…" for a WGSL fault). A rebuild of
/// the same source and origin keeps its id and its bakes. Every id a build
/// gives counts one use, handed back with release_shader_program.
base::Result<std::size_t> build_shader_program(WindowId window, std::string_view source,
                                               const ShaderOrigin& origin,
                                               const std::optional<QImage>& cover);

/// A program built for `window`, or null.
const ShaderProgram* shader_program(WindowId window, std::size_t id);
/// Ends one use of a program; the program goes with its last use.
void release_shader_program(WindowId window, std::size_t id);
/// Programs the window holds.
std::size_t shader_programs_held(WindowId window);

}  // namespace zyv::panel_api
