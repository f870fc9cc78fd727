#pragma once
// Shader texts and their files: saving a panel's shader into the
// workspace's pool, the hot reload that keeps pool shaders bound to a file
// in step with it and with the images beside it, writing a stored text out
// as a file to edit (Edit as File), and the editor's document of a pool
// shader. A stored text works without any file; a file is only where the
// user edits it. UI thread, except where noted.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "core/settings/shaders.h"

namespace zyv::panel_api {

class EditedPanel;

// ---- the pool

/// Adds or replaces the pool shader `name` (approving `source`). With a
/// path, the images the source declares are read from beside it and merged
/// into the entry's assets by file name. True when an entry was replaced.
/// The caller trims the name and refuses a blank name or source.
bool save_shader_to_pool(const std::string& name, const std::string& source,
                         const std::optional<std::filesystem::path>& path);

/// The least time between two sweeps of reload_pool_shaders.
inline constexpr std::chrono::milliseconds kShaderFileCheckInterval{500};

/// One hot-reload sweep: pool shaders bound to a file take its text when it
/// changed on disk (approved, as the user saved it), and their images when
/// those changed; the pool is stored once when anything did. Does nothing
/// when the last sweep is less than 0.5 s before `now` or another sweep
/// runs. With `saved` (a watched file told of a save) it sweeps at once and
/// reads each bound file even under a stamp seen before. Any thread.
void reload_pool_shaders(std::chrono::steady_clock::time_point now, bool saved = false);
void reload_pool_shaders();

// ---- writing a text out as a file

/// Why a shader file was not written.
struct ShaderFileError {
    enum class Kind { NotFound, AlreadyExists, InvalidData, Io };
    Kind kind = Kind::Io;
    std::string text;
};
template <class T>
using ShaderFileResult = base::Expected<T, ShaderFileError>;

/// How many names a text may take: the plain one and numbered copies 2..99.
inline constexpr int kShaderFileNames = 99;

/// Writes `source` as "<folder>/<bundle stem>/<name stem>.wgsl", or as the
/// first numbered copy ("<name>-2" … "<name>-99") whose file is missing or
/// holds the same text (by digest); a file that holds anything else, text
/// or not, is never overwritten. Assets go beside it under their names;
/// only plain file names are written (others are skipped with a warning).
ShaderFileResult<std::filesystem::path> write_shader_file(
    const std::filesystem::path& folder, std::string_view bundle, std::string_view name,
    const std::string& source, const std::vector<core::ShaderAsset>& assets);

/// The name of the workspace package in use.
std::string active_bundle_name();
/// Writes the pool shader `name` with its assets into the shaders folder and
/// binds the written file as its path.
ShaderFileResult<std::filesystem::path> eject_shader(const std::string& name);
/// Writes a loose text under `name`; nothing else changes.
ShaderFileResult<std::filesystem::path> eject_shader_named(const std::string& name,
                                                           const std::string& source);

/// The settings window's "Edit as File" for a panel: writes its shader out
/// (the pool entry it names, else its own text under its title), binds the
/// file and opens it with the desktop's application. A failure becomes the
/// panel's shader error. Nothing when the panel is gone.
void edit_shader_as_file(const std::weak_ptr<EditedPanel>& panel);

// ---- the shader editor's document of a pool shader

struct ShaderEditDocument {
    std::string title;
    std::optional<std::string> pool_name;
    std::string text;
    std::optional<std::filesystem::path> path;  // the working copy on disk
    std::function<void(const std::string& text)> apply;
};

/// The document that edits the pool shader of exactly this name, or none.
std::optional<ShaderEditDocument> pool_shader_edit_target(const std::string& name);
/// The edited text becomes the source of the first pool entry of that name;
/// nothing when there is none any more.
void apply_to_pool_shader(const std::string& name, const std::string& text);

/// One path part to write an asset under: not empty, not "." or "..", no
/// "/", "\" or NUL.
bool plain_asset_name(std::string_view name);

}  // namespace zyv::panel_api
