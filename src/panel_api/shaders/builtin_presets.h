#pragma once
// The ten example shaders that ship inside the program, and the small tests
// every shader chooser shares: whether a source is one of them, the name a
// shader without one is shown under, and the build error of a renderer that
// has no shader pipeline. The table is fixed: its index (0 to 9) is how a
// built-in is stored and picked. Any thread.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zyv::panel_api {

struct BuiltinShader {
    std::string_view name;    // shown as it is, never translated
    std::string_view blurb;   // message id of its one-line note
    std::string_view source;  // WGSL with its directive lines
};

inline constexpr std::size_t kBuiltinShaderCount = 10;
extern const std::array<BuiltinShader, kBuiltinShaderCount> BUILTIN_SHADERS;
/// The pick menu's and the settings pages' name for the same table.
inline constexpr const std::array<BuiltinShader, kBuiltinShaderCount>& EXAMPLE_SHADERS =
    BUILTIN_SHADERS;

/// True when the trimmed source equals the trimmed source of a built-in.
bool is_builtin_shader_source(std::string_view source);
/// The trimmed name, or "shader-" and the first 8 digits of the source's
/// digest when the name is blank.
std::string shader_display_name(std::string_view name, std::string_view source);
/// "unsupported" or a text ending in ": unsupported": what a build answers
/// on a renderer without shaders, told apart from a compile error.
bool is_unsupported_shader_error(std::string_view message);

/// The fixed English note of that refusal, shown as written in every
/// locale: the title (a caller that ends it as a sentence adds the period)
/// and the sentence under it, 151 characters.
inline constexpr std::string_view kUnsupportedShaderTitle = "Shaders don't run on this build";
inline constexpr std::string_view kUnsupportedShaderSentence =
    "This build renders through a graphics backend that has no shader pipeline, so every shader "
    "source is turned down here, whatever the code says or wants.";

}  // namespace zyv::panel_api
